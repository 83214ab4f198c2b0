// The operating-system utilities: version code table, the freedesktop file
// association (MIME package + desktop entry) and the connect-only probe through
// the program's network layer.
#include "shell/platform_utils.h"

#include "platform/net/net.h"
#include "platform/save_file.h"
#include "platform/program_settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

namespace shell {

// Maps a system product name to a numeric code, registers a file extension with a freedesktop
// desktop and probes an address by connecting to it. The registration composes a MIME package and
// a desktop entry in memory, writes each through a compare-first helper, and starts the matching
// cache tool for a file whose text changed. The two files are tied together by the MIME type
// string, so it must be the same in both. The probe that takes an address turns errors and
// exceptions alike into false.
int KodWersjiWindows = 0;
bool SkojarzenieWlaczone = false;

namespace {

// Writes the file only when its text differs; false when the write fails.
bool ZapiszGdyInny(const QString& plik, const QByteArray& tresc, bool& zmieniono)
{
    QFile f(plik);
    // Equal bytes return before `zmieniono` is touched, so the caller's flag stays false and no
    // cache tool starts. A missing or unreadable file goes on to the write, just like a differing
    // one.
    if (f.open(QIODevice::ReadOnly) && f.readAll() == tresc) return true;
    f.close();
    if (!QDir().mkpath(QFileInfo(plik).absolutePath())) return false;
    QString blad;
    if (!platform::SaveFile(plik, tresc, &blad)) return false;
    zmieniono = true;
    return true;
}

// An argument of a desktop entry's Exec line: quoted, with the reserved
// characters escaped, then the backslashes of the entry's string syntax doubled.
QString ArgumentExec(const QString& s)
{
    // Two passes, in this order: the first escapes for the quoted argument, the second doubles the
    // backslashes, including those the first has just added. The path /opt/a$b becomes "/opt/a\$b"
    // and then "/opt/a\\$b"; a backslash in the path ends up as four.
    QString q;
    for (const QChar c : s) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            q += QLatin1Char('\\');
        q += c;
    }
    q = QLatin1Char('"') + q + QLatin1Char('"');
    q.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return q;
}

// Runs a desktop cache tool on its own: the first refresh of the main window
// registers the chart files and must not wait for the desktop's caches.
void Uruchom(const QString& narzedzie, const QString& katalog)
{
    const QString program = QStandardPaths::findExecutable(narzedzie);
    // A desktop without the tool is no error: the refresh is skipped.
    if (program.isEmpty()) return;
    QProcess p;
    p.setProgram(program);
    p.setArguments({katalog});
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // The detached process outlives the local QProcess, which is destroyed on return.
    p.startDetached();
}

}  // namespace

int WersjaWindowsZNazwy(const QString& nazwa)
{
    static const struct { const char* tekst; int kod; } kTabela[] = {
        {"Windows XP", 51}, {"Windows Vista", 60}, {"Windows 7", 61},
        {"Windows 8", 63},  {"Windows 10", 100},   {"Windows 11", 110},
    };
    int kod = 0;
    // There is no break, so a later match replaces an earlier one. The text may stand anywhere in
    // the name: "Windows 8.1 Pro" contains "Windows 8" and gives 63.
    for (const auto& w : kTabela)
        if (nazwa.contains(QLatin1String(w.tekst), Qt::CaseSensitive)) kod = w.kod;
    return kod;
}

int WersjaWindows() { return WersjaWindowsZNazwy(QSysInfo::prettyProductName()); }

bool ZarejestrujRozszerzenie(const QString& rozszerzenie, const QString& progId, const QString& programPath,
                             const QString& ikona, const QString& katalogDanych)
{
    // One leading dot is dropped, so ".abc" and "abc" register the same glob.
    QString ext = rozszerzenie.startsWith(QLatin1Char('.')) ? rozszerzenie.mid(1) : rozszerzenie;
    QString id = progId.toLower();
    id.replace(QLatin1Char('_'), QLatin1Char('-'));
    // Accepts non-empty ASCII letters, digits and hyphens. The extension and the id are inserted
    // unescaped into the XML, and the id into the file names and the entry too, so nothing with a
    // meaning there may pass. The bound of 128 excludes letters such as "ł", which
    // isLetterOrNumber accepts.
    const auto zwykly = [](const QString& s) {
        if (s.isEmpty()) return false;
        for (const QChar c : s)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-')) return false;
        return true;
    };
    if (!zwykly(ext) || !zwykly(id) || programPath.isEmpty()) return false;
    const QString dane =
        katalogDanych.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : katalogDanych;
    if (dane.isEmpty()) return false;
    const QString typ = QStringLiteral("application/x-") + id;

    const QByteArray mime = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"%1\">\n"
        "    <comment>VY GRAF</comment>\n"
        "    <glob pattern=\"*.%2\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n").arg(typ, ext.toLower()).toUtf8();
    // QString::arg replaces numbered markers, so %f stays in the text for the desktop to fill with
    // the opened file.
    QString wpis = QStringLiteral("[Desktop Entry]\nType=Application\nName=VY GRAF\nExec=%1 %f\nMimeType=%2;\n"
                                  "NoDisplay=true\nTerminal=false\n")
                       .arg(ArgumentExec(programPath), typ);
    // A line break in the icon name would start another line of the entry, so such an icon is left
    // out and the registration goes on without it.
    if (!ikona.isEmpty() && !ikona.contains(QLatin1Char('\n'))) wpis += QStringLiteral("Icon=") + ikona + QLatin1Char('\n');

    const QString katalogMime = dane + QStringLiteral("/mime");
    const QString katalogAplikacji = dane + QStringLiteral("/applications");
    bool zmienionoMime = false, zmienionoWpis = false;
    if (!ZapiszGdyInny(katalogMime + QStringLiteral("/packages/") + id + QStringLiteral(".xml"), mime, zmienionoMime))
        return false;
    if (!ZapiszGdyInny(katalogAplikacji + QLatin1Char('/') + id + QStringLiteral(".desktop"), wpis.toUtf8(), zmienionoWpis))
        return false;
    // The tool is given the `mime` folder, not `packages` below it where the file was written: it
    // reads the packages there and builds the cache beside them.
    if (zmienionoMime) Uruchom(QStringLiteral("update-mime-database"), katalogMime);
    if (zmienionoWpis) Uruchom(QStringLiteral("update-desktop-database"), katalogAplikacji);
    return true;
}

bool CzyJestInternet(const QString& adres)
{
    try {
        QString a = adres.trimmed();
        if (a.isEmpty()) return false;
        // A bare host name gets a scheme; an address that already has one keeps it.
        if (!a.contains(QLatin1String("://"))) a = QStringLiteral("https://") + a;
        platform::net::Zadanie z;
        z.adres = a;
        z.metoda = platform::net::Metoda::Polacz;
        z.limitPolaczeniaMs = 2000;
        z.limitOdpowiedziMs = 2000;
        return platform::net::Wykonaj(z).blad == platform::net::RodzajBledu::Brak;
    } catch (...) {
        return false;
    }
}

bool CzyJestInternet()
{
    // Each fallback is used when the one before it is empty, so the probe has an address even
    // without settings.
    QString adres = platform::UstawienieProgramu(QStringLiteral("AdresSondy"));
    if (adres.isEmpty()) adres = platform::UstawienieProgramu(QStringLiteral("ADRESWWW"));
    if (adres.isEmpty()) adres = QStringLiteral("https://www.vy-graf.com");
    return CzyJestInternet(adres);
}

}  // namespace shell
