// The built program runs its batch test unattended: started with
// "/testfizyki" on the offscreen platform, with its own copy of the
// installation data (and the sources beside it, which suites scan) and
// settings of its own that point every host at this machine, it must end by
// itself with exit code 0, leave a clean guard report, a complete trace and the
// prompt dump, and every suite's result file must pass.
#include "platform/settings_store.h"
#include "program_run.h"
#include "suite_check.h"
#include "test_servers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

using testhelpers::TRodzajWyniku;

// Each suite's own work adds its row: its result file and how it is judged.
const std::vector<std::pair<const char*, TRodzajWyniku>> kPlikiZestawow = {
    {"testy_rurovia_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"symulacja_rurovia_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"symulacja_edycji_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"symulacja_interfejsu_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"symulacja_systemow_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_jednostki_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_mieszanie_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_zrodla_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_obraz_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_rozmowa_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_bramka_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_karta_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_fizyka_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_narysowane_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_granice_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_zaleganie_wynik.txt", TRodzajWyniku::Sprawdzenia},
    // Undecided and opened-window cases count neither way: no error line is the verdict.
    {"testy_stres_wynik.txt", TRodzajWyniku::BezBledow},
    {"testy_jezyka_wynik.txt", TRodzajWyniku::Sprawdzenia},
    {"testy_angielski_wynik.txt", TRodzajWyniku::Sprawdzenia},
};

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
    ASSERT_TRUE(testhelpers::KopiujFolder(QStringLiteral(VY_SOURCE_DIR "/data"), dane));
    ASSERT_TRUE(QFile::link(QStringLiteral(VY_SOURCE_DIR "/src"), dir.filePath("src")));

    // Settings of the run's own: the key list and every provider on a server
    // of this machine that records what reaches it.
    testservers::Serwer serwer;
    QDir().mkpath(dir.filePath("www"));
    ASSERT_TRUE(testservers::UruchomHttp(serwer, dir.filePath("www"), QString(), nullptr, dir.filePath("serwer.log")));
    const QString host = QStringLiteral("127.0.0.1:%1").arg(serwer.Port());
    const QString uzytkownik = dir.filePath("home/config/vy-graf");
    platform::SetSettingsFolders(uzytkownik, dir.filePath("machine/vy-graf"));
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF\\SETTINGS"), true));
        s.WriteString(QStringLiteral("HostPobierania"), host);
        ASSERT_TRUE(s.CloseKey());
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF\\ASYSTENT_DOSTAWCY"), true));
        for (int rodzaj = 1; rodzaj <= 9; ++rodzaj)
            s.WriteString(QStringLiteral("HOST%1").arg(rodzaj), QStringLiteral("http://") + host);
        ASSERT_TRUE(s.CloseKey());
    }
    platform::SetSettingsFolders({}, {});
    const QString plikUstawien = QDir(uzytkownik).filePath("settings.ini");
    const QString ustawieniaPrzed = Tekst(plikUstawien);
    ASSERT_FALSE(ustawieniaPrzed.isEmpty());

    QProcess program;
    const QProcessEnvironment env = testhelpers::SrodowiskoProgramu(dir, dane);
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
    // The start made the knowledge folder beside the program.
    EXPECT_TRUE(QFileInfo(wyniki.filePath("wiedza")).isDir());
    EXPECT_EQ(Tekst(wyniki.filePath("testy_modalne_wynik.txt")),
              QStringLiteral("=== STRAZNIK OKIEN MODALNYCH W TRYBIE WSADOWYM ===\r\n"
                             "WYNIK: 0 okien modalnych - zaden test nie probowal zapytac czlowieka\r\n"));
    const QString slad = Tekst(wyniki.filePath("testy_fizyka_slad.txt"));
    EXPECT_TRUE(slad.contains(QStringLiteral("  BATCH: start testu (tik "))) << slad.toStdString();
    EXPECT_TRUE(slad.contains(QStringLiteral("  BATCH: koniec testu (okien modalnych: 0)\r\n"))) << slad.toStdString();
    EXPECT_FALSE(slad.contains(QStringLiteral("BATCH: WYJATEK"))) << slad.toStdString();
    // The unit-system suite, the last one, left the program in SI: the pin after it found nothing to do.
    EXPECT_FALSE(slad.contains(QStringLiteral("BATCH: po tescie jednostek - program byl w jednostkach IP")))
        << slad.toStdString();
    for (const char* gotowe : {"  BATCH: test bramki gotowy\r\n", "  BATCH: test fizyki gotowy\r\n",
                               "  BATCH: test obrazu gotowy\r\n", "  BATCH: test rozmowy gotowy\r\n",
                               "  BATCH: test stanow narysowanych gotowy\r\n", "  BATCH: test stresu gotowy\r\n",
                               "  BATCH: test granic gotowy\r\n", "  BATCH: test zalegania gotowy\r\n",
                               "  BATCH: test karty gotowy\r\n"})
        EXPECT_TRUE(slad.contains(QLatin1String(gotowe))) << gotowe;
    const QString zrzut = Tekst(wyniki.filePath("prompt_zrzut.txt"));
    EXPECT_TRUE(zrzut.startsWith(QStringLiteral("=== PROMPT SYSTEMOWY (czesc \"system\") ===")));
    EXPECT_TRUE(zrzut.contains(QStringLiteral("=== PYTANIE UZYTKOWNIKA (czesc \"user\") ===")));

    for (const auto& [plik, rodzaj] : kPlikiZestawow) {
        const testhelpers::TWerdykt w = testhelpers::SprawdzWynikZestawu(wyniki.filePath(plik), rodzaj);
        EXPECT_TRUE(w.Zaliczony) << plik << ": " << w.Powod.toStdString() << "\n"
                                 << w.Bledy.join(u'\n').toStdString();
    }

    // The network engine's three suites ran every check of theirs in the program too.
    for (const auto& [plik, wynik] : {std::pair{"testy_rurovia_wynik.txt", "WYNIK: 26/26 sprawdzen poprawnych"},
                                      std::pair{"symulacja_rurovia_wynik.txt", "WYNIK: 445/445 sprawdzen poprawnych"},
                                      std::pair{"symulacja_systemow_wynik.txt", "WYNIK: 249/249 sprawdzen poprawnych"}})
        EXPECT_EQ(Tekst(wyniki.filePath(QLatin1String(plik))).section(QStringLiteral("\r\n"), 1, 1), QLatin1String(wynik))
            << plik;

    // The sources beside the program are scanned, not skipped.
    const QString zrodla = Tekst(wyniki.filePath("testy_zrodla_wynik.txt"));
    EXPECT_TRUE(zrodla.endsWith(QStringLiteral("\r\nWYNIK: 3/3 poprawnych, trafien: 0\r\n"))) << zrodla.toStdString();

    // The simulated conversation and every other suite sent the model nothing.
    serwer.Zatrzymaj();
    EXPECT_FALSE(serwer.Log().contains("\"POST\"")) << serwer.Log().toStdString();
    EXPECT_TRUE(Tekst(wyniki.filePath("testy_obraz_wynik.txt")).contains(QStringLiteral("\r\nWYNIK: 14 z 14 zaliczonych\r\n")));
    EXPECT_TRUE(Tekst(wyniki.filePath("testy_bramka_wynik.txt")).endsWith(QStringLiteral("\r\n\r\nWYNIK: 37 z 37 zaliczonych\r\n")));
    // The physics scenarios on the corpus the run wrote, which says so twice;
    // the same scenarios drawn meet every invariant.
    EXPECT_TRUE(QFileInfo(wyniki.filePath("testy_fizyka.txt")).isFile());
    const QString fizyka = Tekst(wyniki.filePath("testy_fizyka_wynik.txt"));
    EXPECT_TRUE(fizyka.startsWith(QStringLiteral(
        "=== TEST FIZYKI (scenariusze doboru, tryb probny) ===\r\n"
        "WYNIK: 30/30 scenariuszy poprawnych   [UWAGA: KORPUS ODTWORZONY Z WERSJI WBUDOWANEJ - to NIE jest Twoj dorobek]\r\n"
        "[UWAGA] Pliku testy_fizyka.txt NIE BYLO - korpus\r\n"
        "        odtworzony z WERSJI WBUDOWANEJ (42 linii). Wynik ponizej\r\n"
        "        dotyczy TYLKO scenariuszy domyslnych - dopisane wczesniej przypadki ZGINELY.\r\n"
        "        Odtworz plik z kopii, zanim uznasz zielony raport za potwierdzenie.\r\n")))
        << fizyka.toStdString();
    const QString narysowane = Tekst(wyniki.filePath("testy_narysowane_wynik.txt"));
    EXPECT_TRUE(narysowane.startsWith(QStringLiteral("=== NIEZMIENNIKI NA STANACH NARYSOWANYCH ===\r\n")));
    EXPECT_FALSE(narysowane.contains(QStringLiteral("Ukladow narysowanych: 0,"))) << narysowane.toStdString();
    const QString karta = Tekst(wyniki.filePath("testy_karta_wynik.txt"));
    EXPECT_TRUE(karta.startsWith(QStringLiteral("=== TEST KARTY ZADANIA (pochodzenie liczb, zamki, dryf, typologia) ===\r\n"
                                                "WYNIK: 173/173 sprawdzen poprawnych\r\n")))
        << karta.toStdString();
    EXPECT_TRUE(Tekst(wyniki.filePath("testy_rozmowa_wynik.txt"))
                    .endsWith(QStringLiteral("\r\nWYNIK: 35/35 poprawnych.\r\nZapytan do API w tym przebiegu: 0.\r\n")));

    // The assistant without a model: every declared limit kept, no sentence met
    // with silence or a silent drawing, and a clearing that clears.
    const QString granice = Tekst(wyniki.filePath("testy_granice_wynik.txt"));
    for (const char* fragment : {"\r\n  t gora     [C]      200           OK\r\n  t gora     [C]      200.1         X \r\n",
                                 "\r\n\r\nWYNIK: 38/38 odczytow zgodnych z deklaracja.\r\n"})
        EXPECT_TRUE(granice.contains(QLatin1String(fragment))) << fragment << "\n" << granice.toStdString();
    const QString stres = Tekst(wyniki.filePath("testy_stres_wynik.txt"));
    for (const char* fragment : {"\r\n[OK  WYKONAL] \"analiza system zima czerpnia t=-20 rh=90 nawiew v=6000 nag\"\r\n",
                                 "\r\n[OK  ] pytanie i odpowiedz lokalna SA w watku modelu ("})
        EXPECT_TRUE(stres.contains(QLatin1String(fragment))) << fragment << "\n" << stres.toStdString();
    const QString zaleganie = Tekst(wyniki.filePath("testy_zaleganie_wynik.txt"));
    EXPECT_TRUE(zaleganie.endsWith(QStringLiteral("\r\n\r\nWYNIK: 13/13 sprawdzen poprawnych.\r\n"))) << zaleganie.toStdString();
    // Understanding without the model, starting without a corpus: the built-in
    // one is written, kept, and every case of it passes.
    const QString jezyk = Tekst(wyniki.filePath("testy_jezyka_wynik.txt"));
    EXPECT_TRUE(jezyk.startsWith(QStringLiteral(
        "=== TEST ROZUMIENIA BEZ MODELU ===\r\nWYNIK: 25/25 zdan obsluzonych poprawnie   [UWAGA: KORPUS ODTWORZONY Z "
        "WERSJI WBUDOWANEJ - to NIE jest Twoj dorobek]\r\n[UWAGA] Pliku testy_jezyka.txt NIE BYLO - korpus\r\n"
        "        odtworzony z WERSJI WBUDOWANEJ (39 linii). Wynik ponizej\r\n")))
        << jezyk.toStdString();
    EXPECT_TRUE(jezyk.contains(QStringLiteral("\r\n[OK]   (oddane modelowi) dodaj punkt t=20 rh=50\r\n       powod: ")));
    EXPECT_EQ(Tekst(wyniki.filePath("testy_jezyka.txt")).count(QStringLiteral("\r\n")), 39);
    const QString angielski = Tekst(wyniki.filePath("testy_angielski_wynik.txt"));
    EXPECT_TRUE(angielski.endsWith(QStringLiteral("\r\nWYNIK: 34/34 polecen po angielsku obsluzonych lokalnie.\r\n")))
        << angielski.toStdString();

    // Ended by the run: no settings written, no zone list.
    EXPECT_EQ(Tekst(plikUstawien).toStdString(), ustawieniaPrzed.toStdString());
    QDirIterator strefy(dir.filePath("home"), {QStringLiteral("strefy_ostatnie.vyz")}, QDir::Files,
                        QDirIterator::Subdirectories);
    EXPECT_FALSE(strefy.hasNext());
}

}  // namespace
