// The console words (key, model, model note, menu) and the interpreter's first
// nine families (language, tutorial, calculator windows, bad-interpretation
// report, undo, help), run through the dispatcher as the user's or the model's
// lines, with the windows and the control catalogue replaced by recorders.
#include "assistant/confirmation.h"
#include "assistant/control_catalogue.h"
#include "assistant/model_keys.h"
#include "assistant/session/session.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/console_commands.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/program_commands.h"
#include "chart/chart_fixture.h"
#include "chart/undo.h"
#include "core/interface_state.h"
#include "platform/keyring.h"
#include "platform/settings_store.h"
#include "selftest/batch_mode.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace assistant;

// Feeds console and interpreter lines through the dispatcher and checks the reply together with
// what the line did. wpisz clears the session and the window list, runs one line as the user or
// the model, and returns the last reply; hooks write opened windows into okna and count consent
// questions in pytania. Keys, settings, the log file and the undo history are process-wide state,
// so SetUp points them at a temporary folder or a test store and TearDown undoes this in an order
// that matters for the log path.
class Console : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // The log lives in a data folder of this test's own: Qt's test-mode folder
        // is shared by every test process running at the same time.
        staryXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path() + QStringLiteral("/data")));
        // Must follow the change of XDG_DATA_HOME, because the log path is derived from it;
        // earlier it would name a file in the shared folder.
        QFile::remove(PlikDziennikaAsystenta());
        core::InterfaceState::instance().setLanguageNumber(1);
        platform::SetSettingsFolders(folder.path() + QStringLiteral("/user"), folder.path() + QStringLiteral("/machine"));
        // Keys go to a test store, so a run leaves the keyring of the person running it alone. The
        // store is marked available again here because one test switches it off.
        platform::UstawSejfTestowy(true);
        platform::UstawSejfDostepny(true);
        WyczyscStanKluczy();
        IleCofniec = 0;
        PrzywrocRodzinyPolecen();
        WyczyscSesje();
        WyczyscSasiadowDyspozytora();
        WyczyscStanDyspozytora();
        selftest::TrybWsadowy = true;  // model requests are recorded, never sent
        // Stands in for the OK/Cancel box. The default answer is Cancel, so a test that expects a
        // consent must set zgoda itself.
        ZapytajOKAnuluj = [this](const QString&) {
            ++pytania;
            return zgoda;
        };
        auto& h = OknaAsystentaHooks;
        // Windows are recorded by a short name instead of being opened. The language hook records
        // the menu item it was given, which lets a test see which language was chosen.
        h.wybierzJezyk = [this](const QString& p) { okna << p; };
        h.samouczek = [this] { okna << QStringLiteral("samouczek"); };
        h.kalkulatorCentrali = [this] { okna << QStringLiteral("kcw"); };
        h.kalkulatorEnergii = [this] { okna << QStringLiteral("kze"); };
        h.symulacja = [this] { okna << QStringLiteral("mes"); };
        h.kalkulatorStrat = [this] { okna << QStringLiteral("straty"); };
    }
    void TearDown() override
    {
        // These hooks and the question callback capture the fixture or locals of a finished test,
        // so they are cleared before anything else runs.
        OknaAsystentaHooks = {};
        KatalogKontrolekHooks = {};
        ZapytajOKAnuluj = nullptr;
        selftest::TrybWsadowy = false;
        WyczyscStanKluczy();
        WyczyscSasiadowDyspozytora();
        WyczyscStanDyspozytora();
        WyczyscSesje();
        LiniaOdUzytkownika = false;
        platform::UstawSejfTestowy(false);
        platform::SetSettingsFolders(QString(), QString());
        // Removes the log while XDG_DATA_HOME still points at the test folder; after the next line
        // the path would be the shared one.
        QFile::remove(PlikDziennikaAsystenta());
        qputenv("XDG_DATA_HOME", staryXdg);
        ChartTest::TearDown();
    }
    // Runs the line and returns its last reply (empty when none).
    QString wpisz(const QString& linia, bool zModelu = false)
    {
        // Clearing first ties the returned reply, the chat lines and okna to this one line, so
        // calls in a loop do not see each other's results.
        WyczyscSesje();
        okna.clear();
        AsystentWejscie(linia, zModelu);
        return OdpowiedziAsystenta().isEmpty() ? QString() : OdpowiedziAsystenta().last();
    }
    // Reads the literal as UTF-8, which lines with Polish letters such as "Pokaż mapę" need.
    QString wpisz(const char* linia, bool zModelu = false) { return wpisz(QString::fromUtf8(linia), zModelu); }

    QTemporaryDir folder;
    QByteArray staryXdg;
    QStringList okna;
    int pytania = 0;
    bool zgoda = false;
};

TEST_F(Console, KeyIsStoredFromTwentyCharactersAndRemoved)
{
    // The limit is tested from both sides: 4 + 15 = 19 characters are refused and one more is
    // accepted.
    const QString krotki = QStringLiteral("gsk_") + QString(15, u'x');  // 19 characters
    EXPECT_TRUE(wpisz(QStringLiteral("klucz ") + krotki).startsWith(u"Za krotki klucz. Uzycie: klucz <twoj_klucz>"));
    // A refused key must be absent from both places that hold one, the running session and the
    // store.
    EXPECT_TRUE(KluczCzatuUstawiony.isEmpty());
    EXPECT_FALSE(platform::CzytajSekret(QStringLiteral("ASYSTENT_KLUCZ")).has_value());

    const QString klucz = krotki + u'y';  // 20 characters, a Groq key by its form
    const QString r = wpisz(QStringLiteral("klucz ") + klucz);
    EXPECT_EQ(platform::CzytajSekret(QStringLiteral("ASYSTENT_KLUCZ")).value_or(QString()), klucz);
    EXPECT_TRUE(r.startsWith(QStringLiteral("Klucz API zapisany. Dostawca: Groq, model: ") + PodajModelCzatu())) << r.toStdString();
    // The reply stays visible in the chat, so it may name the provider and model but not repeat
    // the key.
    EXPECT_FALSE(r.contains(klucz));
    // A model's "klucz ..." is no key command.
    wpisz(QStringLiteral("klucz ") + QString(25, u'z'), true);
    // The model's line carried 25 characters, long enough for a valid key, so it was refused for
    // its origin and not for its length.
    EXPECT_EQ(KluczCzatuUstawiony, klucz);

    EXPECT_EQ(wpisz("klucz usun"), QStringLiteral("Klucz API usuniety - dzialam tylko lokalnie."));
    EXPECT_TRUE(KluczCzatuUstawiony.isEmpty());
    EXPECT_FALSE(platform::CzytajSekret(QStringLiteral("ASYSTENT_KLUCZ")).has_value());
}

TEST_F(Console, KeyWithoutKeyringWorksForTheRun)
{
    // With the store unavailable the key is still accepted and used in memory, and the last chat
    // line tells the user about the missing keyring.
    platform::UstawSejfDostepny(false);
    const QString klucz = QStringLiteral("gsk_") + QString(20, u'k');
    EXPECT_TRUE(wpisz(QStringLiteral("key ") + klucz).startsWith(u"Klucz API zapisany."));
    EXPECT_EQ(PobierzKluczCzatu(), klucz);
    ASSERT_FALSE(LinieCzatu().isEmpty());
    EXPECT_EQ(LinieCzatu().last().first, KomunikatBrakSejfu());
}

TEST_F(Console, ModelChoiceAndReset)
{
    EXPECT_EQ(wpisz("model llama-test-1"), QStringLiteral("Model LLM: llama-test-1"));
    EXPECT_EQ(ModelCzatuUstawiony, QStringLiteral("llama-test-1"));
    const QString r = wpisz("model reset");
    // Reset empties the user's choice, and PodajModelCzatu then falls back to a default. The reply
    // names that default, not the empty setting.
    EXPECT_TRUE(ModelCzatuUstawiony.isEmpty());
    EXPECT_EQ(r, QStringLiteral("Model LLM: ") + PodajModelCzatu());
    EXPECT_NE(PodajModelCzatu(), QStringLiteral("llama-test-1"));
}

TEST_F(Console, ModelNoteSwitches)
{
    // The bare word flips the switch, so it appears with both starting states. "on" gives on from
    // either state, "off" and "wylacz" give off, and a trailing "llm" counts as the bare form.
    struct Wiersz {
        const char* linia;
        bool przed, po;
    } const wiersze[] = {
        {"show_llm", false, true},      {"show_llm", true, false},       {"show_llm on", true, true},
        {"show_llm on", false, true},   {"showllm off", true, false},    {"pokaz llm", false, true},
        {"show llm", true, false},      {"show_llm wylacz", true, false}, {"show_llm llm", true, false},
    };
    for (const Wiersz& w : wiersze) {
        PokazLLM = w.przed;
        const QString r = wpisz(w.linia);
        EXPECT_EQ(PokazLLM, w.po) << w.linia;
        // The reply must report the state after the command, so its opening is compared with the
        // new value and not with the old one.
        EXPECT_EQ(r.startsWith(u"Dopisek o modelu WLACZONY"), w.po) << w.linia;
    }
    // "pokaz llm on" is no console command: it goes on to routing.
    PokazLLM = false;
    wpisz("pokaz llm on");
    EXPECT_FALSE(PokazLLM);
    EXPECT_FALSE(KomendyKonsoli().contains(QStringLiteral("pokaz llm on")));
}

TEST_F(Console, MenuFindsItemThenButton)
{
    // The menu item carries an accelerator mark and the button has no text. That shows two rules:
    // the reply drops the "&", and a button without text is named by its object name.
    QObject pozycja, przycisk;
    pozycja.setProperty("text", QStringLiteral("Zapisz &jako..."));
    przycisk.setObjectName(QStringLiteral("CheckBox9"));
    QStringList szukane;
    QList<QObject*> klikniete;
    // The search gets the text already trimmed, in lower case and without Polish accents. Null
    // means not found and sends the command on to the buttons. The lambdas refer to locals of this
    // test, and TearDown drops them.
    KatalogKontrolekHooks.znajdzMenu = [&](const QString& t) -> QObject* {
        szukane << t;
        return t == u"zapisz jako" ? &pozycja : nullptr;
    };
    KatalogKontrolekHooks.znajdzPrzycisk = [&](const QString& t) -> QObject* {
        return t == u"pokaz mape" ? &przycisk : nullptr;
    };
    KatalogKontrolekHooks.kliknij = [&](QObject* o) { klikniete << o; };

    EXPECT_EQ(wpisz("menu  Zapisz jako "), QStringLiteral("Wywoluje z menu: Zapisz jako..."));
    // The two blanks after "menu" and the one at the end must not reach the search.
    EXPECT_EQ(szukane, QStringList{"zapisz jako"});
    EXPECT_EQ(klikniete, QList<QObject*>{&pozycja});
    EXPECT_EQ(wpisz("menu Pokaż mapę"), QStringLiteral("Klikam przycisk: CheckBox9"));
    EXPECT_EQ(klikniete.last(), &przycisk);
    EXPECT_EQ(wpisz("menu xyz"), QStringLiteral("Nie znalazlem takiej pozycji menu ani przycisku: xyz"));
    // The unknown name clicked nothing, so the count stays at one menu item and one button.
    EXPECT_EQ(klikniete.size(), 2);
}

TEST_F(Console, LanguageWordsChooseTheirItem)
{
    // A language the program knows leads to its menu item, given in Polish or English. An unknown
    // word and a language it does not offer, such as Russian, both get the hint, and no item is
    // chosen.
    struct Wiersz {
        const char* linia;
        const char* pozycja;  // nullptr: the hint
    } const wiersze[] = {
        {"jezyk niemiecki", "DE1"}, {"jezyk turecki", "R1"}, {"jezyk english", "Angielski1"},
        {"jezyk klingonski", nullptr}, {"jezyk rosyjski", nullptr},
    };
    for (const Wiersz& w : wiersze) {
        const QString r = wpisz(w.linia);
        if (w.pozycja) {
            EXPECT_EQ(r, QStringLiteral("Przelaczam jezyk programu.")) << w.linia;
            EXPECT_EQ(okna, QStringList{w.pozycja}) << w.linia;
        } else {
            EXPECT_TRUE(r.startsWith(u"Nie rozpoznalem jezyka.") && r.contains(u"tr...")) << w.linia;
            EXPECT_TRUE(okna.isEmpty()) << w.linia;
        }
    }
}

TEST_F(Console, WindowsOpenAfterTheirReply)
{
    // The same calculator is reached by "otworz kcw" and by the bare "kcw". Comparing okna as a
    // whole list also proves that no second window was opened.
    struct Wiersz {
        const char *linia, *okno, *odpowiedz;
    } const wiersze[] = {
        {"otworz kcw", "kcw", "Otwieram Kalkulator central wentylacyjnych (KCW)."},
        {"kcw", "kcw", "Otwieram Kalkulator central wentylacyjnych (KCW)."},
        {"otworz kze", "kze", "Otwieram Kalkulator zuzycia energii (KZE)."},
        {"otworz mes", "mes", "Otwieram Symulacje MES wymiennika."},
        {"otworz straty", "straty", "Otwieram Kalkulator strat cisnienia."},
        {"samouczek", "samouczek", "Uruchamiam samouczek."},
    };
    for (const Wiersz& w : wiersze) {
        EXPECT_EQ(wpisz(w.linia), QString::fromUtf8(w.odpowiedz)) << w.linia;
        EXPECT_EQ(okna, QStringList{w.okno}) << w.linia;
    }
    // A window that fails while opening leaves the reply standing.
    OknaAsystentaHooks.kalkulatorCentrali = [] { throw std::runtime_error("okno"); };
    // An exception that escaped the dispatcher would end the test here, so the comparison also
    // proves that it was caught.
    EXPECT_EQ(wpisz("otworz kcw"), QStringLiteral("Otwieram Kalkulator central wentylacyjnych (KCW)."));
}

TEST_F(Console, BadInterpretationReportKeepsTheLastSixLines)
{
    // Short complaints write a report to the log file. The longer sentence that also starts with
    // "zle" does not, so an ordinary remark is not taken for a report.
    struct Wiersz {
        const char* linia;
        bool raport;
    } const wiersze[] = {{"zle", true}, {"zle bylo", true}, {"wrong", true}, {"zle to bylo zupelnie", false}};
    for (const Wiersz& w : wiersze) {
        // Removed before each row, so that the file's existence says something about this row and
        // not about the one before.
        QFile::remove(PlikDziennikaAsystenta());
        wpisz(w.linia);
        EXPECT_EQ(QFile::exists(PlikDziennikaAsystenta()), w.raport) << w.linia;
    }
    QFile::remove(PlikDziennikaAsystenta());
    WyczyscSesje();
    // Ten entries plus the "zle" line make eleven; the last six are entries 6 to 10 and "zle", so
    // "linia 5" is the first that must be missing. AsystentWejscie is called directly because
    // wpisz would clear the session first.
    for (int i = 1; i <= 10; ++i) HistoriaRozmowy << QStringLiteral("u|linia %1").arg(i);
    AsystentWejscie(QStringLiteral("zle"), false);
    QFile plik(PlikDziennikaAsystenta());
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(plik.readAll());
    // The dispatcher adds the "zle" line itself, so the last six end with it.
    EXPECT_TRUE(tekst.contains(u"[ZLE] u|linia 6  ||  u|linia 7  ||  u|linia 8  ||  u|linia 9  ||  u|linia 10  ||  u|zle  ||  "))
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(u"linia 5"));
    EXPECT_TRUE(OdpowiedziAsystenta().last().contains(PlikDziennikaAsystenta()));
}

TEST_F(Console, UndoAsksOnlyForTheModel)
{
    selftest::TrybWsadowy = false;  // a batch run has nobody to ask
    punkt(QStringLiteral("P1"), 20, 0.008);
    // The saved counts are zero although P1 is already there, so undoing this state leaves a chart
    // without points.
    ZapiszStanCofania(Wykres, 0, 0, 0);  // the empty chart before P1
    // The model's "cofnij": Cancel leaves the chart, OK undoes.
    zgoda = false;
    EXPECT_TRUE(wpisz("cofnij", true).startsWith(u"Anulowano"));
    EXPECT_EQ(pytania, 1);
    // Cancel must keep both the point and the saved state; the next line proves the second by
    // undoing successfully.
    EXPECT_EQ(IlePunktow, 1);
    zgoda = true;
    EXPECT_EQ(wpisz("cofnij", true), QStringLiteral("Cofnieto ostatnia operacje (Ctrl+Z)."));
    EXPECT_EQ(IlePunktow, 0);
    // The user's own undo runs at once, and replies with an empty history too.
    EXPECT_EQ(wpisz("cofnij"), QStringLiteral("Cofnieto ostatnia operacje (Ctrl+Z)."));
    // The two model lines asked once each and the user's line added no question.
    EXPECT_EQ(pytania, 2);
}

TEST_F(Console, HelpListsEveryLineAndTheStatus)
{
    EXPECT_EQ(wpisz("pomoc"), QStringLiteral("Rozumiem m.in.:"));
    // The header reply is printed first.
    const QList<QPair<QString, bool>> linie = LinieCzatu().mid(1);
    // 64 lines of examples and two of status. The first status line asks for a key here, because
    // none is set.
    ASSERT_EQ(linie.size(), 64 + 2);
    EXPECT_EQ(linie.first().first, QStringLiteral("   wstaw punkt t=20 rh=50 [nazwa=P1]   (dowolne 2 z: t, rh, x, h)"));
    EXPECT_EQ(linie.at(51).first,
              QStringLiteral("   eksportuj porownanie do excela   (tabela porownawcza systemow w arkuszu)"));
    EXPECT_TRUE(linie.at(64).first.contains(u"klucz <klucz>") && linie.at(64).first.contains(StronaKluczyGroq()));
    EXPECT_TRUE(linie.at(65).first.startsWith(u"   AI w tym miesiacu: "));

    core::InterfaceState::instance().setLanguageNumber(2);
    // With a key set, the status line shows the active provider instead of the advice on getting a
    // key. The provider is again told from the form of the key.
    KluczCzatuUstawiony = QStringLiteral("gsk_") + QString(20, u'k');
    EXPECT_EQ(wpisz("help"), QStringLiteral("I understand e.g.:"));
    const QList<QPair<QString, bool>> angielskie = LinieCzatu().mid(1);
    // The English help is one line shorter, so the positions after the examples shift: its status
    // starts at 63, not 64.
    ASSERT_EQ(angielskie.size(), 63 + 2);
    EXPECT_EQ(angielskie.at(49).first,
              QStringLiteral("   export comparison to excel   (professional system-comparison sheet)"));
    EXPECT_TRUE(angielskie.at(63).first.startsWith(u"   LLM: ACTIVE (Groq, "));
}

}  // namespace
