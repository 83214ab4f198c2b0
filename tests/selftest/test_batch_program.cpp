// The built program runs its batch test unattended: started with
// "/testfizyki" on the offscreen platform, with its own copy of the
// installation data (and the sources beside it, which suites scan) and
// settings of its own that point every host at this machine, it must end by
// itself with exit code 0, leave a clean guard report, a complete trace and the
// prompt dump, and every suite's result file must pass.
#include "platform/settings_store.h"
#include "suite_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

using testhelpers::TRodzajWyniku;

// Each suite's own work adds its row: its result file and how it is judged.
const std::vector<std::pair<const char*, TRodzajWyniku>> kPlikiZestawow = {};

bool KopiujFolder(const QString& z, const QString& do_)
{
    if (!QDir().mkpath(do_)) return false;
    QDirIterator it(z, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString zrodlo = it.next();
        const QString cel = QDir(do_).filePath(QDir(z).relativeFilePath(zrodlo));
        if (it.fileInfo().isDir() ? !QDir().mkpath(cel) : !QFile::copy(zrodlo, cel)) return false;
    }
    return true;
}

QString Tekst(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray b = f.readAll();
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    return QString::fromUtf8(b);
}

TEST(ProgramWsadowo, TestFizykiKonczySieSamIZostawiaCzysteWyniki)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    const QString dane = dir.filePath("data");
    ASSERT_TRUE(KopiujFolder(QStringLiteral(VY_SOURCE_DIR "/data"), dane));
    ASSERT_TRUE(QFile::link(QStringLiteral(VY_SOURCE_DIR "/src"), dir.filePath("src")));

    // Settings of the run's own: the key list and every provider on a port of
    // this machine where nobody listens.
    const QString uzytkownik = dir.filePath("home/config/vy-graf");
    platform::SetSettingsFolders(uzytkownik, dir.filePath("machine/vy-graf"));
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF\\SETTINGS"), true));
        s.WriteString(QStringLiteral("HostPobierania"), QStringLiteral("127.0.0.1:9"));
        ASSERT_TRUE(s.CloseKey());
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF\\ASYSTENT_DOSTAWCY"), true));
        for (int rodzaj = 1; rodzaj <= 9; ++rodzaj)
            s.WriteString(QStringLiteral("HOST%1").arg(rodzaj), QStringLiteral("http://127.0.0.1:9"));
        ASSERT_TRUE(s.CloseKey());
    }
    platform::SetSettingsFolders({}, {});
    const QString plikUstawien = QDir(uzytkownik).filePath("settings.ini");
    const QString ustawieniaPrzed = Tekst(plikUstawien);
    ASSERT_FALSE(ustawieniaPrzed.isEmpty());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VYGRAF_DATA", dane);
    env.insert("HOME", dir.filePath("home"));
    env.insert("XDG_CONFIG_HOME", dir.filePath("home/config"));
    env.insert("XDG_CONFIG_DIRS", dir.filePath("machine"));
    env.insert("XDG_DATA_HOME", dir.filePath("home/data"));
    env.insert("XDG_CACHE_HOME", dir.filePath("home/cache"));
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(tmp.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(VY_PROGRAM), {QStringLiteral("/testfizyki")});
    ASSERT_TRUE(program.waitForStarted());
    // No time limit of its own: CTest's bounds a run that hangs.
    ASSERT_TRUE(program.waitForFinished(-1));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QDir wyniki(dane);
    EXPECT_EQ(Tekst(wyniki.filePath("testy_modalne_wynik.txt")),
              QStringLiteral("=== STRAZNIK OKIEN MODALNYCH W TRYBIE WSADOWYM ===\r\n"
                             "WYNIK: 0 okien modalnych - zaden test nie probowal zapytac czlowieka\r\n"));
    const QString slad = Tekst(wyniki.filePath("testy_fizyka_slad.txt"));
    EXPECT_TRUE(slad.contains(QStringLiteral("  BATCH: start testu (tik "))) << slad.toStdString();
    EXPECT_TRUE(slad.contains(QStringLiteral("  BATCH: koniec testu (okien modalnych: 0)\r\n"))) << slad.toStdString();
    EXPECT_FALSE(slad.contains(QStringLiteral("BATCH: WYJATEK"))) << slad.toStdString();
    const QString zrzut = Tekst(wyniki.filePath("prompt_zrzut.txt"));
    EXPECT_TRUE(zrzut.startsWith(QStringLiteral("=== PROMPT SYSTEMOWY (czesc \"system\") ===")));
    EXPECT_TRUE(zrzut.contains(QStringLiteral("=== PYTANIE UZYTKOWNIKA (czesc \"user\") ===")));

    for (const auto& [plik, rodzaj] : kPlikiZestawow) {
        const testhelpers::TWerdykt w = testhelpers::SprawdzWynikZestawu(wyniki.filePath(plik), rodzaj);
        EXPECT_TRUE(w.Zaliczony) << plik << ": " << w.Powod.toStdString() << "\n"
                                 << w.Bledy.join(u'\n').toStdString();
    }

    // Ended by the run: no settings written, no zone list.
    EXPECT_EQ(Tekst(plikUstawien).toStdString(), ustawieniaPrzed.toStdString());
    QDirIterator strefy(dir.filePath("home"), {QStringLiteral("strefy_ostatnie.vyz")}, QDir::Files,
                        QDirIterator::Subdirectories);
    EXPECT_FALSE(strefy.hasNext());
}

}  // namespace
