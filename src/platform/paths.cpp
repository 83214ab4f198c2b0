// Installation folder resolution and safe, case-insensitive name look-up: the
// original addressed its files by a fixed Windows path in any letter case; here
// those paths land in the installation data folder, name by name.
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifndef VYGRAF_SOURCE_DATA_DIR
// Used only when the build does not define the macro; InstallationFolder takes its value as the
// last choice.
#define VYGRAF_SOURCE_DATA_DIR ""
#endif

namespace platform {
namespace {

// Kept in '/' form and without a trailing separator: IsFixedInstallationPath converts '\' to '/'
// before comparing, and MapInstallationPath cuts off exactly this many characters.
const QString kFixedFolder = QStringLiteral("c:/program files/vy graf");

QString executableFolder()
{
    // applicationDirPath needs an application object; before one exists, the Linux link to the
    // running binary is resolved and its last path part dropped.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

// The entry of `folder` named `name` without regard to case; an exact match
// wins; empty when none.
QString matchEntry(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // Tested before listing, so where "A.bmp" and "a.bmp" both exist the spelling asked for is the
    // one returned.
    if (QFileInfo::exists(dir.filePath(name))) return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

// Writable test by creating and removing a file, as permissions alone do not
// tell (read-only mounts, ACLs).
bool canCreateFileIn(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    // The X's become a random part, so no existing file is touched; the destructor removes the
    // probe on return.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".vygraf-write-test-XXXXXX")));
    return probe.open();
}

}  // namespace

QString InstallationFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("VYGRAF_DATA");
    // The variable wins even when its folder does not exist; a relative value is taken from the
    // current directory.
    if (!fromEnvironment.isEmpty()) return QDir::cleanPath(QDir(fromEnvironment).absolutePath());
    const QString installed = QDir::cleanPath(executableFolder() + QStringLiteral("/../share/vy-graf"));
    if (QFileInfo(installed).isDir()) return installed;
    return QDir::cleanPath(QStringLiteral(VYGRAF_SOURCE_DATA_DIR));
}

bool IsFixedInstallationPath(const QString& path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    if (!p.startsWith(kFixedFolder, Qt::CaseInsensitive)) return false;
    // The prefix must end at a name boundary: "C:\Program Files\VY GRAF2\a" starts alike, but '2'
    // follows, so it is not a match. The size test comes first to keep the index in range.
    return p.size() == kFixedFolder.size() || p[kFixedFolder.size()] == u'/';
}

QString MapInstallationPath(const QString& path)
{
    if (!IsFixedInstallationPath(path)) return path;
    // Swapping separators keeps the length, so the prefix length also fits the unconverted path.
    // The rest, such as "\calc\RHE.bmp", keeps its leading separator, which the split later drops.
    const QString rest = path.mid(kFixedFolder.size());
    return ResolveRelativeInFolder(InstallationFolder(), rest);
}

bool IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

QString ResolveInFolder(const QString& folder, const QString& name)
{
    if (!IsPlainFileName(name)) return {};
    const QString match = matchEntry(folder, name);
    // Without a match the name stays as written, so the result can also name a file yet to be
    // created.
    return QDir(folder).filePath(match.isEmpty() ? name : match);
}

QString ResolveRelativeInFolder(const QString& folder, const QString& relativePath)
{
    QString rel = relativePath;
    rel.replace(u'\\', u'/');
    // Noted before the split, which discards empty parts and with them the trailing separator.
    const bool trailing = rel.endsWith(u'/');
    const QStringList names = rel.split(u'/', Qt::SkipEmptyParts);
    QString current = folder;
    bool existing = true;  // once a name is missing, the rest is taken as written
    for (const QString& name : names) {
        if (!IsPlainFileName(name)) return {};
        QString actual = name;
        if (existing) {
            // Looked up in the folder resolved so far, so each level gets its real spelling before
            // the next is searched.
            const QString match = matchEntry(current, name);
            if (match.isEmpty()) existing = false;
            else actual = match;
        }
        current = QDir(current).filePath(actual);
    }
    if (trailing && !current.endsWith(u'/')) current += u'/';
    return current;
}

QString InstallationFile(const QString& relativePath)
{
    return ResolveRelativeInFolder(InstallationFolder(), relativePath);
}

QString ProgramFolder()
{
    const QString installation = InstallationFolder();
    if (canCreateFileIn(installation)) return installation;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data)) return {};
    return data;
}

QString KatalogTemp()
{
    QString t = QDir::toNativeSeparators(QDir::tempPath());
    // Must precede the appending below, which would turn an empty path into the root folder.
    if (t.isEmpty()) return {};
    if (!t.endsWith(QDir::separator())) t += QDir::separator();
    return t;
}

std::unique_ptr<QTemporaryDir> NowyFolderTymczasowy(const QString& przedrostek)
{
    const QString temp = KatalogTemp();
    if (temp.isEmpty()) return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(temp + przedrostek + QStringLiteral("XXXXXX"));
    if (!folder->isValid()) return nullptr;
    return folder;
}

namespace {

struct TKatalogPrywatny {
    QMutex blokada;
    std::unique_ptr<QTemporaryDir> katalog;
};

TKatalogPrywatny& Prywatny()
{
    // Built on first use and destroyed at normal program exit, which deletes the folder while
    // auto-removal is on.
    static TKatalogPrywatny k;
    return k;
}

}  // namespace

QString KatalogPrywatny()
{
    TKatalogPrywatny& p = Prywatny();
    QMutexLocker lock(&p.blokada);
    // A failed attempt leaves the pointer null, so the next call tries again. The lock keeps two
    // first calls from each making a folder, the second replacing and deleting the first.
    if (!p.katalog || !p.katalog->isValid()) {
        p.katalog = NowyFolderTymczasowy(QStringLiteral("vy-graf-"));
        if (!p.katalog) return {};
    }
    return p.katalog->path();
}

void ZachowajKatalogPrywatny()
{
    TKatalogPrywatny& p = Prywatny();
    QMutexLocker lock(&p.blokada);
    // Affects only a folder already made; called before KatalogPrywatny, it does nothing.
    if (p.katalog) p.katalog->setAutoRemove(false);
}

}  // namespace platform
