// Learned commands through the dispatcher: a request seen before runs again
// at once with its new numbers while the command memory is on, and a
// remembered destructive line still needs the user's consent.
#include "assistant/confirmation.h"
#include "assistant/learning/learned_examples.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"
#include "selftest/batch_mode.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace assistant;

// Feeds typed lines to AsystentWejscie and checks what they leave in global state: recorded
// replies, recorded model requests, chart points and report dialogs. The fixture points
// XDG_DATA_HOME at a temporary folder, resets the shared state around each test and replaces the
// OK/Cancel question with a counter whose answer the test picks. With batch mode on, the list of
// model requests shows whether a line was handled locally or passed on. The report tests reuse the
// fixture through an alias, and the last of them calls the formatting functions directly.
class LearnedCommands : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        staryXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
        core::InterfaceState::instance().setLanguageNumber(1);
        PrzywrocRodzinyPolecen();
        WyczyscSesje();
        WyczyscSasiadowDyspozytora();
        WyczyscStanDyspozytora();
        KluczCzatuUstawiony = QStringLiteral("sk-1");
        selftest::TrybWsadowy = true;  // model requests are recorded, never sent
        AsystentPamiecPolecen = true;
        // Reads odpowiedzOK when the question is asked, not when the hook is installed, so a test
        // can change the answer between two lines.
        ZapytajOKAnuluj = [this](const QString&) {
            ++pytania;
            return odpowiedzOK;
        };
    }
    void TearDown() override
    {
        // The hook captures this, so it must be gone before the fixture object is destroyed.
        ZapytajOKAnuluj = nullptr;
        KluczCzatuUstawiony.clear();
        AsystentPamiecPolecen = true;
        WyczyscSasiadowDyspozytora();
        WyczyscStanDyspozytora();
        WyczyscSesje();
        LiniaOdUzytkownika = false;
        selftest::TrybWsadowy = false;
        qputenv("XDG_DATA_HOME", staryXdg);
        ChartTest::TearDown();
    }
    QTemporaryDir folder;
    QByteArray staryXdg;
    int pytania = 0;
    bool odpowiedzOK = false;
};

TEST_F(LearnedCommands, ARequestSeenBeforeRunsAtOnceOnlyWithTheMemoryOn)
{
    // The numbers 20, 30 and 50 stand in both the request and its two commands, which is what lets
    // a later request put its own numbers in their places.
    NaukaZapamietaj(QStringLiteral("pokaz mi przyklad 20 oraz 30 przy 50"),
                    QStringLiteral("wstaw punkt t=20 rh=50 nazwa=A|wstaw punkt t=30 rh=50 nazwa=B"));
    AsystentPamiecPolecen = false;
    AsystentWejscie(QStringLiteral("pokaz mi przyklad 21 oraz 31 przy 50"), false);
    // With the memory off, the matching example is ignored: no point appears and the line goes to
    // the model.
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(ZapytaniaDoModelu(), QStringList{"pokaz mi przyklad 21 oraz 31 przy 50"});

    AsystentPamiecPolecen = true;
    // The capital letter must not prevent the match. Here 20 becomes 22 and 30 becomes 32, so the
    // points land at those temperatures.
    AsystentWejscie(QStringLiteral("Pokaz mi przyklad 22 oraz 32 przy 40"), false);
    EXPECT_TRUE(OdpowiedziAsystenta().contains(QStringLiteral("Znam juz to polecenie - wykonuje od razu.")));
    // Stops the test before the reads below if the points are missing; they are numbered from 1.
    ASSERT_EQ(IlePunktow, 2);
    EXPECT_NEAR(Wykres.Punkty[1].T, 22.0, 1e-9);
    EXPECT_NEAR(Wykres.Punkty[2].T, 32.0, 1e-9);
    // Still the single request from the first half, so the second line never reached the model.
    EXPECT_EQ(ZapytaniaDoModelu().size(), 1);
}

TEST_F(LearnedCommands, ARememberedDestructiveLineWaitsForTheUser)
{
    // Learned from a reply that may have been injected: memory makes it no safer.
    NaukaZapamietaj(QStringLiteral("posprzataj wykres 1"), QStringLiteral("cmd=clear_chart confirm=yes"));
    selftest::TrybWsadowy = false;  // a person is there to answer the question
    punkt(QStringLiteral("P1"), 20, 0.008);
    // Refusal has to come first: it leaves the point on the chart, so the second pass still has
    // something to clear.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        odpowiedzOK = ok;
        pytania = 0;
        AsystentWejscie(QStringLiteral("posprzataj wykres 2"), false);
        // The stored line already carries confirm=yes, yet the question must be asked exactly
        // once.
        EXPECT_EQ(pytania, 1);
        EXPECT_EQ(IlePunktow, ok ? 0 : 1);
    }
}

using TrainingReport = LearnedCommands;

TEST_F(TrainingReport, OfferAnswers)
{
    struct Case {
        const char* linia;
        bool okno;           // the dialog opened with the offer's text
        const char* odpowiedz;  // the reply, or nullptr
        bool dalej;          // the line went on to the model
    } cases[] = {
        {" Tak ", true, nullptr, false},
        {"zgadzam sie", true, nullptr, false},
        {"nie", false, "OK, nie wysylam. Dziekuje!", false},
        {"nie, dziekuje", false, "OK, nie wysylam. Dziekuje!", false},
        {"pokaz mi przyklad", false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        WyczyscSesje();
        WyczyscSasiadowDyspozytora();
        // This reply is what raises the offer, so each case starts with a fresh one pending.
        AsystentOdpowiedz(QStringLiteral("Nie rozumiem tego polecenia."));
        ASSERT_TRUE(OfertaZgloszenia);
        // Copied before the answer is typed, because answering ends the offer and the dialog's
        // text is compared afterwards.
        const QString oferta = TrescOfertyZgloszenia;
        EXPECT_FALSE(oferta.isEmpty());
        const qsizetype odpowiedzi = OdpowiedziAsystenta().size();
        AsystentWejscie(QString::fromUtf8(c.linia), false);
        // Whatever the answer, the offer is used up, even by an unrelated line that goes on to the
        // model.
        EXPECT_FALSE(OfertaZgloszenia);
        EXPECT_EQ(ZgloszeniaPokazane(), c.okno ? QStringList{oferta} : QStringList{});
        if (c.odpowiedz) {
            EXPECT_EQ(OdpowiedziAsystenta().last(), QString::fromUtf8(c.odpowiedz));
        } else if (!c.dalej) {
            // Accepting only opens the dialog; no chat reply is added.
            EXPECT_EQ(OdpowiedziAsystenta().size(), odpowiedzi);
        }
        EXPECT_EQ(ZapytaniaDoModelu().size(), c.dalej ? 1 : 0);
    }
}

TEST_F(TrainingReport, ReportWordsShowTheLastEightEntries)
{
    AsystentWejscie(QStringLiteral(" Zglos "), false);
    // One dialog with empty text: the report words work without any conversation.
    EXPECT_EQ(ZgloszeniaPokazane(), QStringList{QString()});
    // Six rounds give twelve entries, indices 0 to 11. The last eight are 4 to 11, so the report
    // starts at question 3.
    for (int i = 1; i <= 6; ++i) {
        HistoriaRozmowy << QStringLiteral("u|pytanie %1").arg(i) << QStringLiteral("a|odpowiedz %1").arg(i);
    }
    // An entry with neither the u| nor the a| prefix is kept in the report, without a speaker
    // label.
    HistoriaRozmowy[11] = QStringLiteral("inny wpis");
    core::InterfaceState::instance().setLanguageNumber(2);
    ZgloszeniaPokazane().clear();
    AsystentWejscie(QStringLiteral("report error"), false);
    EXPECT_EQ(ZgloszeniaPokazane(),
              QStringList{"User: pytanie 3\r\nAssistant: odpowiedz 3\r\nUser: pytanie 4\r\nAssistant: odpowiedz 4\r\n"
                          "User: pytanie 5\r\nAssistant: odpowiedz 5\r\nUser: pytanie 6\r\ninny wpis\r\n"});
    // The labels follow the language at the time the text is built, so the same history now reads
    // in Polish.
    core::InterfaceState::instance().setLanguageNumber(1);
    EXPECT_TRUE(TekstRozmowyDoZgloszenia().startsWith(QStringLiteral("Uzytkownik: pytanie 3\r\nAsystent: ")));
}

TEST_F(TrainingReport, ReportFileForm)
{
    // Single-digit parts show the zero padding in both the date line and the file name.
    const QDateTime czas(QDate(2026, 3, 4), QTime(5, 6, 7));
    // The bare \n must come out as \r\n, and an empty expected result still keeps its heading.
    const QString tresc = TrescZgloszenia(QStringLiteral("User: a\nAssistant: b"), QString());
    EXPECT_EQ(tresc, QStringLiteral("=== ZAPYTANIE I DIALOG ===\r\nUser: a\r\nAssistant: b\r\n\r\n\r\n"
                                    "=== OCZEKIWANY REZULTAT ===\r\n"));
    // Line ends that are already \r\n are not doubled, and an address of spaces only leaves out
    // the e-mail line.
    EXPECT_EQ(PlikZgloszenia(QStringLiteral("x\r\ny"), QStringLiteral("  "), czas),
              QByteArray("\xEF\xBB\xBF=== ZGLOSZENIE TRENINGOWE ASYSTENTA AI VY-GRAF ===\r\n"
                         "data: 2026-03-04 05:06:07\r\n\r\nx\r\ny\r\n"));
    // The address is trimmed and its line sits between the date and the blank line.
    EXPECT_TRUE(PlikZgloszenia(QString(), QStringLiteral(" a@b.pl "), czas)
                    .contains("\r\nemail zwrotny: a@b.pl\r\n\r\n"));
    EXPECT_EQ(NazwaZdalnaZgloszenia(czas), QStringLiteral("ai_trening_20260304_050607.txt"));
}

}  // namespace
