// The registry stand-in over QSettings INI files: each key path becomes a
// group, each value a string entry. Names are looked up without regard to
// case, and a new name keeps the spelling it was first written with. The
// user's file and its folder are kept private (0600 in 0700), whatever the umask.
#include "platform/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QMutex foldersMutex;
QString userFolderOverride;
QString machineFolderOverride;

const QString kFileName = QStringLiteral("settings.ini");
const QString kProgramFolderName = QStringLiteral("vy-graf");

QString defaultUserFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(kProgramFolderName);
}

QString defaultMachineFolder()
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        if (folder != user) return QDir(folder).filePath(kProgramFolderName);
    return QStringLiteral("/etc/xdg/") + kProgramFolderName;
}

// Key path → names; empty optional when a name is empty or holds '/'.
std::optional<QStringList> splitKey(const QString& key)
{
    QString k = key;
    while (k.startsWith(u'\\')) k.remove(0, 1);
    while (k.endsWith(u'\\')) k.chop(1);
    if (k.isEmpty()) return std::nullopt;
    const QStringList names = k.split(u'\\');
    for (const QString& n : names)
        if (n.isEmpty() || n.contains(u'/')) return std::nullopt;
    return names;
}

// Value names may hold any character, as registry value names do (the
// assistant's memory names its values by the user's own words, "m3/h"
// included). QSettings reads '/' and '\\' in a name as a group path, so the
// store writes these two, and '%' that introduces them, as %2F, %5C and %25.
bool validValueName(const QString& name)
{
    return !name.isEmpty();
}

QString encodeValueName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c == u'%') out += QStringLiteral("%25");
        else if (c == u'/') out += QStringLiteral("%2F");
        else if (c == u'\\') out += QStringLiteral("%5C");
        else out += c;
    }
    return out;
}

QString decodeValueName(const QString& stored)
{
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] == u'%' && i + 2 < stored.size()) {
            const QString code = stored.mid(i + 1, 2).toUpper();
            const QChar c = code == u"25" ? QChar(u'%') : code == u"2F" ? QChar(u'/') : code == u"5C" ? QChar(u'\\') : QChar();
            if (!c.isNull()) {
                out += c;
                i += 2;
                continue;
            }
        }
        out += stored[i];
    }
    return out;
}

QString findNoCase(const QStringList& list, const QString& name)
{
    for (const QString& entry : list)
        if (entry == name) return entry;
    for (const QString& entry : list)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

QStringList childGroupsOf(QSettings& s, const QString& group)
{
    s.beginGroup(group);
    const QStringList groups = s.childGroups();
    s.endGroup();
    return groups;
}

QStringList childKeysOf(QSettings& s, const QString& group)
{
    s.beginGroup(group);
    const QStringList keys = s.childKeys();
    s.endGroup();
    return keys;
}

// The user's file and its folder lose every group and other bit they have.
void narrowModes(const QString& file)
{
    struct stat st {};
    const QByteArray folderPath = QFile::encodeName(QFileInfo(file).absolutePath());
    if (::stat(folderPath.constData(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)))
        ::chmod(folderPath.constData(), st.st_mode & S_IRWXU);
    const QByteArray filePath = QFile::encodeName(file);
    if (::stat(filePath.constData(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)))
        ::chmod(filePath.constData(), S_IRUSR | S_IWUSR);
}

// Before a write: the folder exists and is 0700, the file exists and is 0600.
// The replacing write copies the mode of the file it replaces, so a file made
// private here stays private; the umask only applies to files made afresh,
// which is why the file is made here, by us, with no group or other bits.
void makePrivate(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(folder);
    const QByteArray folderPath = QFile::encodeName(folder);
    ::chmod(folderPath.constData(), S_IRWXU);
    const QByteArray filePath = QFile::encodeName(file);
    const int fd = ::open(filePath.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::fchmod(fd, S_IRUSR | S_IWUSR);
        ::close(fd);
    }
}

}  // namespace

void SetSettingsFolders(const QString& userFolder, const QString& machineFolder)
{
    QMutexLocker lock(&foldersMutex);
    userFolderOverride = userFolder;
    machineFolderOverride = machineFolder;
}

QString SettingsFile(SettingsRoot root)
{
    QMutexLocker lock(&foldersMutex);
    QString folder = root == SettingsRoot::CurrentUser ? userFolderOverride : machineFolderOverride;
    if (folder.isEmpty()) folder = root == SettingsRoot::CurrentUser ? defaultUserFolder() : defaultMachineFolder();
    return QDir(folder).filePath(kFileName);
}

SettingsStore::SettingsStore(SettingsRoot root)
    : root_(root), settings_(std::make_unique<QSettings>(SettingsFile(root), QSettings::IniFormat))
{
    // A file an older version left readable by others is narrowed at once,
    // not only at its next write.
    if (root_ == SettingsRoot::CurrentUser) narrowModes(settings_->fileName());
}

SettingsStore::~SettingsStore()
{
    if (root_ == SettingsRoot::CurrentUser) Flush();
}

std::optional<QString> SettingsStore::resolveKey(const QString& key, bool create) const
{
    const auto names = splitKey(key);
    if (!names) return std::nullopt;
    QString path;
    bool existing = true;
    for (const QString& name : *names) {
        QString stored = name;
        if (existing) {
            const QString match = findNoCase(childGroupsOf(*settings_, path), name);
            if (!match.isEmpty()) stored = match;
            else if (!create) return std::nullopt;
            else existing = false;
        }
        path = path.isEmpty() ? stored : path + u'/' + stored;
    }
    return path;
}

bool SettingsStore::OpenKey(const QString& key, bool canCreate)
{
    CloseKey();
    error_.clear();
    if (canCreate && root_ == SettingsRoot::LocalMachine) {
        const auto existing = resolveKey(key, false);
        if (!existing) {
            error_ = QStringLiteral("Machine-wide settings are read only: key \"%1\" cannot be created").arg(key);
            return false;
        }
    }
    const auto path = resolveKey(key, canCreate && root_ == SettingsRoot::CurrentUser);
    if (!path) {
        error_ = QStringLiteral("Settings key \"%1\" not found").arg(key);
        return false;
    }
    group_ = *path;
    open_ = true;
    readOnly_ = root_ == SettingsRoot::LocalMachine;
    return true;
}

bool SettingsStore::OpenKeyReadOnly(const QString& key)
{
    const bool ok = OpenKey(key, false);
    readOnly_ = true;
    return ok;
}

bool SettingsStore::CloseKey()
{
    const bool wasOpen = open_;
    open_ = false;
    readOnly_ = false;
    group_.clear();
    return wasOpen && root_ == SettingsRoot::CurrentUser ? Flush() : true;
}

QString SettingsStore::CurrentPath() const
{
    QString p = group_;
    return p.replace(u'/', u'\\');
}

bool SettingsStore::KeyExists(const QString& key) const
{
    return resolveKey(key, false).has_value();
}

bool SettingsStore::DeleteKey(const QString& key)
{
    error_.clear();
    if (root_ == SettingsRoot::LocalMachine) {
        error_ = QStringLiteral("Machine-wide settings are read only");
        return false;
    }
    const auto path = resolveKey(key, false);
    if (!path) {
        error_ = QStringLiteral("Settings key \"%1\" not found").arg(key);
        return false;
    }
    settings_->remove(*path);
    changed_ = true;
    return Flush();
}

std::optional<QString> SettingsStore::storedValueName(const QString& name) const
{
    if (!open_ || !validValueName(name)) return std::nullopt;
    const QStringList stored = childKeysOf(*settings_, group_);
    for (const QString& entry : stored)
        if (decodeValueName(entry) == name) return entry;
    for (const QString& entry : stored)
        if (decodeValueName(entry).compare(name, Qt::CaseInsensitive) == 0) return entry;
    return std::nullopt;
}

QString SettingsStore::fullName(const QString& storedName) const
{
    return group_ + u'/' + storedName;
}

bool SettingsStore::ValueExists(const QString& name) const
{
    return storedValueName(name).has_value();
}

QString SettingsStore::ReadString(const QString& name) const
{
    const auto stored = storedValueName(name);
    if (!stored) return {};
    const QVariant v = settings_->value(fullName(*stored));
    // A hand-edited file with an unquoted comma reads as a list (the blanks
    // around the commas are lost); the store itself always writes quoted text.
    if (v.metaType().id() == QMetaType::QStringList) return v.toStringList().join(u',');
    return v.toString();
}

std::optional<int> SettingsStore::ReadInteger(const QString& name) const
{
    if (!ValueExists(name)) return std::nullopt;
    bool ok = false;
    const int value = ReadString(name).trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<bool> SettingsStore::ReadBool(const QString& name) const
{
    const auto value = ReadInteger(name);
    if (!value) return std::nullopt;
    return *value != 0;
}

bool SettingsStore::checkWritable(const QString& name)
{
    error_.clear();
    if (!open_) error_ = QStringLiteral("No settings key is open");
    else if (readOnly_) error_ = QStringLiteral("Settings key \"%1\" is open for reading only").arg(CurrentPath());
    else if (!validValueName(name)) error_ = QStringLiteral("Invalid settings value name \"%1\"").arg(name);
    else if (!settings_->isWritable())
        error_ = QStringLiteral("The settings file \"%1\" cannot be written").arg(settings_->fileName());
    return error_.isEmpty();
}

bool SettingsStore::WriteString(const QString& name, const QString& value)
{
    if (!checkWritable(name)) return false;
    const auto stored = storedValueName(name);
    settings_->setValue(fullName(stored ? *stored : encodeValueName(name)), value);
    changed_ = true;
    return true;
}

bool SettingsStore::WriteInteger(const QString& name, int value)
{
    return WriteString(name, QString::number(value));
}

bool SettingsStore::WriteBool(const QString& name, bool value)
{
    return WriteInteger(name, value ? 1 : 0);
}

bool SettingsStore::DeleteValue(const QString& name)
{
    if (!checkWritable(name)) return false;
    const auto stored = storedValueName(name);
    if (!stored) {
        error_ = QStringLiteral("Settings value \"%1\" not found").arg(name);
        return false;
    }
    settings_->remove(fullName(*stored));
    changed_ = true;
    return true;
}

QStringList SettingsStore::GetValueNames() const
{
    QStringList names;
    if (open_)
        for (const QString& entry : childKeysOf(*settings_, group_)) names += decodeValueName(entry);
    return names;
}

QStringList SettingsStore::GetKeyNames() const
{
    return open_ ? childGroupsOf(*settings_, group_) : QStringList();
}

bool SettingsStore::Flush()
{
    if (root_ == SettingsRoot::LocalMachine) return true;
    if (changed_) makePrivate(settings_->fileName());
    changed_ = false;
    settings_->sync();
    switch (settings_->status()) {
    case QSettings::NoError: return true;
    case QSettings::AccessError:
        error_ = QStringLiteral("The settings file \"%1\" could not be written").arg(settings_->fileName());
        return false;
    case QSettings::FormatError:
        error_ = QStringLiteral("The settings file \"%1\" is malformed").arg(settings_->fileName());
        return false;
    }
    return true;
}

}  // namespace platform
