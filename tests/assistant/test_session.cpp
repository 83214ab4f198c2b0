// The answer path: chat lines and their colours, the mascot's mood, the report
// offer, the conversation history, the two log files and the Polish letters.
#include "session_fixture.h"

#include "assistant/chart_services.h"
#include "assistant/diacritics.h"
#include "chart/chart_settings.h"
#include "platform/keyring.h"
#include "selftest/batch_mode.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using namespace assistant;

// Answers are given through AsystentOdpowiedz, and the tests then look at what each one leaves
// behind: chat lines, mascot state, report offer, history, spoken text and log entries. These
// share global state, so one answer can influence the next, as when a pending report offer holds
// back a second one. The log files are read back as raw bytes, which keeps line endings and a
// possible byte order mark visible. A file that cannot be opened reads as empty.
QByteArray Czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whole words are looked up without regard to case, and the replacement then takes over the case
// pattern of the original: BLAD in capitals gives BŁĄD, while a mixed word with a capital first
// gives only a capital first letter. The replacement may differ in length, as "Zaloznie" shows.
TEST(Diacritics, WordsAreRestoredInTheirCasePattern)
{
    struct Case {
        const char* ascii;
        const char* polski;
    } cases[] = {
        {"Sie juz dziala, BLAD usunalem.", "Się już działa, BŁĄD usunąłem."},
        {"Zaloznie", "Założenie"},
        {"chlodnica2", "chłodnica2"},     // a digit ends the word
        {"ChLoDnIcA", "Chłodnica"},       // capital first, lower case present
        {"xsie sie_sa", "xsie się_są"},   // only whole words; "_" separates
        {"już juz", "już już"},           // Polish letters end a word and stay
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrzywrocDiakrytyki(QString::fromUtf8(c.ascii)), QString::fromUtf8(c.polski)) << c.ascii;
    // A replacement of one letter comes out the same under the all-capitals and the capital-first
    // pattern.
    EXPECT_EQ(DopasujWielkoscLiter(QStringLiteral("A1"), QStringLiteral("ą")), QStringLiteral("Ą"));
}

// An answer is split at its warning marker. The part before it keeps the normal colour and the
// time, the rest goes on a new line, indented by three blanks and in the warning colour.
TEST_F(SessionTest, WarningPartIsPrintedInTheWarningColour)
{
    AsystentOdpowiedz(QStringLiteral("Dodano punkt P1. UWAGA: lezy poza wykresem."));
    // The line count is asserted, not just expected, because the checks below read lines by
    // number.
    ASSERT_EQ(ileLinii(), 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] ☼ Dodano punkt P1\\.$"))
                    .match(linia(0)).hasMatch()) << linia(0).toStdString();
    EXPECT_EQ(kolor(0), QColor(204, 102, 0));
    EXPECT_EQ(linia(1), QStringLiteral("   UWAGA: lezy poza wykresem."));
    EXPECT_EQ(kolor(1), QColor(255, 0, 0));
    // A success word in the answer puts the mascot in state 5 for a count of 60; a failure gives 4
    // and 70, as a later test shows.
    EXPECT_EQ(StanMaskotki, 5);
    EXPECT_EQ(CzasStanuMaskotki, 60);
    EXPECT_EQ(DymkiAsystenta().last(), QStringLiteral("Understood - done :)"));

    // Whole in the warning colour when it starts with a marker; the earliest marker splits.
    UsunDziennikCzatu();
    // A new chat log starts empty, so line numbers begin at 0 again for the second half.
    UtworzDziennikCzatu();
    // The dark theme swaps both colours for lighter ones, which the checks below compare exactly.
    CiemnyMotyw = true;
    AsystentOdpowiedz(QStringLiteral("WARNING the point is outside."));
    AsystentOdpowiedz(QStringLiteral("Done (note: fast) WARNING again"));
    ASSERT_EQ(ileLinii(), 3);
    // An answer that is a warning from its first word is printed without the time, unlike the
    // split answer after it.
    EXPECT_EQ(linia(0), QStringLiteral("☼ WARNING the point is outside."));
    EXPECT_EQ(kolor(0), QColor(255, 88, 88));
    EXPECT_TRUE(linia(1).endsWith(QStringLiteral("] ☼ Done")));
    EXPECT_EQ(kolor(1), QColor(255, 200, 80));
    // The marker "(note:" stands before WARNING, so the split happens there and the later marker
    // stays inside the second line.
    EXPECT_EQ(linia(2), QStringLiteral("   (note: fast) WARNING again"));
}

// One text may hold several lines, broken by CR LF or by LF alone, and only the first gets the
// time. A line that starts with a bar is taken as a table row and printed in the fixed-width font,
// so its columns line up. Polish letters are restored only while the language is Polish.
TEST_F(SessionTest, ChatLinesTimeFontAndPolishLetters)
{
    jezyk(1, QStringLiteral("pl.lng"));
    DopiszDoCzatu(QStringLiteral("jan> sie juz dziala\r\n| tabela sie\nkoniec"), true);
    ASSERT_EQ(ileLinii(), 3);
    EXPECT_TRUE(linia(0).startsWith(u'[') && linia(0).endsWith(QStringLiteral("] jan> się już działa")));
    EXPECT_EQ(linia(1), QStringLiteral("| tabela się"));
    EXPECT_EQ(linia(2), QStringLiteral("koniec"));
    EXPECT_EQ(kolor(0), QColor(0, 0, 128));
    // Block 1 is the table row and block 2 the plain line after it. The format is read from the
    // first fragment, since the font belongs to the characters and not to the block.
    const QTextCharFormat stala = DziennikCzatu()->findBlockByNumber(1).begin().fragment().charFormat();
    const QTextCharFormat zwykla = DziennikCzatu()->findBlockByNumber(2).begin().fragment().charFormat();
    EXPECT_EQ(stala.fontFamilies().toStringList(), QStringList{"DejaVu Sans Mono"});
    EXPECT_TRUE(stala.fontFixedPitch());
    EXPECT_EQ(zwykla.fontFamilies().toStringList(), QStringList{"DejaVu Sans"});
    EXPECT_EQ(zwykla.fontPointSize(), 10);

    // English prints as typed; without a chat log nothing is printed.
    jezyk(2, QString());
    DopiszDoCzatu(QStringLiteral("sie juz"), true);
    EXPECT_TRUE(linia(3).endsWith(QStringLiteral("] sie juz")));
    UsunDziennikCzatu();
    AsystentOdpowiedz(QStringLiteral("Nie rozumiem."));
    // With no chat log this call has nothing to print to, and the check is simply that it returns.
    DopiszDoCzatuKolorem(QStringLiteral("x"), Qt::red);
    // The last answer is stored independently of the chat log, so it is known even when nothing
    // was printed.
    EXPECT_EQ(OstatniaOdpowiedz, QStringLiteral("Nie rozumiem."));
    EXPECT_EQ(TrescOfertyZgloszenia, QStringLiteral("Nie rozumiem."));  // the answer stands for the missing log
}

TEST_F(SessionTest, FailureMoodAndOneReportOfferWhilePending)
{
    // The question has to be in the chat before the answer, because the offer text is taken from
    // the chat and must contain both.
    DopiszDoCzatu(QStringLiteral("> zrob cos"), true);
    AsystentOdpowiedz(QStringLiteral("Nie rozumiem polecenia."));
    EXPECT_EQ(StanMaskotki, 4);
    EXPECT_EQ(CzasStanuMaskotki, 70);
    EXPECT_EQ(OdliczaniePodniecenia, 0);
    EXPECT_TRUE(OfertaZgloszenia);
    EXPECT_TRUE(TrescOfertyZgloszenia.contains(QStringLiteral("> zrob cos")));
    EXPECT_TRUE(TrescOfertyZgloszenia.contains(QStringLiteral("Nie rozumiem polecenia.")));
    // The count already includes the line with the offer, which is printed last.
    const int poPierwszej = ileLinii();
    EXPECT_TRUE(linia(poPierwszej - 1).contains(QStringLiteral("May I send this query to the kaventra team")));

    // The first offer is still open, so this failure adds one line and not two.
    AsystentOdpowiedz(QStringLiteral("Nie rozumiem znowu."));
    EXPECT_EQ(ileLinii(), poPierwszej + 1);  // the answer only, no second offer

    // A success word next to a failure word counts as a failure; the offer text is the chat's tail.
    OfertaZgloszenia = false;
    AsystentOdpowiedz(QStringLiteral("Dodano nic - not found") + QString(5000, u'x') + QStringLiteral(" do not understand"));
    EXPECT_EQ(StanMaskotki, 4);
    // The text is cut from the front: 5000 filler letters exceed the limit of 4000, and the end of
    // the chat with the newest answer is what remains, its line break included.
    EXPECT_EQ(TrescOfertyZgloszenia.size(), 4000);
    EXPECT_TRUE(TrescOfertyZgloszenia.endsWith(QStringLiteral("do not understand\n")));
}

TEST_F(SessionTest, TheProgramsOwnTextOffersNoReport)
{
    // The English welcome says "when I do not understand": it answers no query.
    const int przed = StanMaskotki;
    // With false as the second argument the answer is not judged by its words, so the phrase sets
    // neither the offer nor the mood.
    AsystentOdpowiedz(QStringLiteral("When offline, or when I do not understand, simple commands work."), false);
    EXPECT_FALSE(OfertaZgloszenia);
    EXPECT_EQ(StanMaskotki, przed);
}

TEST_F(SessionTest, HistoryKeepsThirtyAnswersCutTo1200WithoutProgressPhrases)
{
    AsystentOdpowiedz(QString(5000, u'a'));
    ASSERT_EQ(HistoriaRozmowy.size(), 1);
    // The limit of 1200 applies to the answer alone; the two characters of the prefix come on top.
    EXPECT_EQ(HistoriaRozmowy[0], QStringLiteral("a|") + QString(1200, u'a'));
    // Progress phrases are found anywhere in the answer, as the row starting with "x" shows, and
    // they keep the whole answer out of the history.
    for (const char* s : {"Mysle...", "Thinking...", "x Ta analiza jest trudniejsza", "This analysis is harder",
                          "Dobor dwusezonowy: licze", "Two-season sizing: computing"})
        AsystentOdpowiedz(QString::fromUtf8(s));
    EXPECT_EQ(HistoriaRozmowy.size(), 1);
    EXPECT_EQ(OdpowiedziAsystenta().size(), 7);  // printed and logged all the same
    // The long answer is still in the history, so thirty more make 31 and the oldest drops out,
    // which leaves "1" at the front.
    for (int i = 1; i <= 30; ++i) AsystentOdpowiedz(QString::number(i));
    ASSERT_EQ(HistoriaRozmowy.size(), 30);
    EXPECT_EQ(HistoriaRozmowy.first(), QStringLiteral("a|1"));

    // The silent flag keeps the answer out of the chat, the voice and the history.
    GlosAsystenta = true;
    AnalizaCicha = true;
    const int linie = ileLinii();
    AsystentOdpowiedz(QStringLiteral("cicho"));
    EXPECT_EQ(ileLinii(), linie);
    EXPECT_TRUE(ZapisMowy().powiedziane.isEmpty());
    EXPECT_EQ(HistoriaRozmowy.last(), QStringLiteral("a|30"));
    // A silent answer is still stored as the last one, so code that asked for it can read it
    // there.
    EXPECT_EQ(OstatniaOdpowiedz, QStringLiteral("cicho"));
}

// A long answer is replaced by a short spoken phrase that points to the dialog window. The phrase
// depends on the content: a word for analysis, a word for an error, or neither. A long answer that
// ends in a question mark is spoken whole, since the user has to hear what is being asked.
TEST_F(SessionTest, SpokenTextOfLongAnswers)
{
    GlosAsystenta = true;
    core::KodJezyka = QStringLiteral("de.lng");
    const QString dlugi(330, u'.');
    struct Case {
        QString odpowiedz;
        // Here nullptr means that the answer is spoken unchanged.
        const char* mowa;
    } cases[] = {
        {QStringLiteral("Krotko."), "Krotko."},
        {dlugi + QStringLiteral("?"), nullptr},
        {QStringLiteral("Analiza System ") + dlugi, "Analysis completed. Details are in the dialog window."},
        {QStringLiteral("mam BLAD ") + dlugi, "It did not succeed. Details are in the dialog window."},
        {dlugi, "Done. Details are in the dialog window."},
    };
    // The assistant's language picks the voice.
    ZapisMowy().glosy = {{QStringLiteral("Tom"), QLocale(QLocale::English, QLocale::UnitedStates), true},
                         {QStringLiteral("Hans"), QLocale(QLocale::German, QLocale::Germany), true}};
    for (const Case& c : cases) {
        // Both records are emptied per row, so index 0 belongs to the answer just given.
        ZapisMowy().powiedziane.clear();
        ZapisMowy().glosPrzyMowie.clear();
        AsystentOdpowiedz(c.odpowiedz);
        ASSERT_EQ(ZapisMowy().powiedziane.size(), 1);
        EXPECT_EQ(ZapisMowy().powiedziane[0], c.mowa ? QString::fromUtf8(c.mowa) : c.odpowiedz);
        EXPECT_EQ(ZapisMowy().glosPrzyMowie[0], QStringLiteral("Hans"));
    }
    core::KodJezyka.clear();
}

TEST_F(SessionTest, AssistantLogEntriesAndRunHeader)
{
    AsystentOdpowiedz(QString(5000, u'z'));
    ZapiszLogAsystenta(QStringLiteral("TEST"), QStringLiteral("a\r\nb\nc\rd"));
    DopiszDoDziennika(QStringLiteral("BLAD"), QStringLiteral("zle"));
    const QString log = QString::fromUtf8(Czytaj(PlikLoguAsystenta()));
    EXPECT_TRUE(PlikLoguAsystenta().startsWith(folder->path()));
    const QStringList linie = log.split(QStringLiteral("\r\n"));
    // The file holds four lines: a blank one, the run header and two entries. The fifth piece is
    // the empty rest after the last CR LF.
    ASSERT_EQ(linie.size(), 5) << log.toStdString();
    EXPECT_EQ(linie[0], QString());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^========== SESJA \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ==========$"))
                    .match(linie[1]).hasMatch());
    EXPECT_TRUE(linie[2].endsWith(QStringLiteral("  ODP: ") + QString(1800, u'z') + QStringLiteral(" ...[obciete]")));
    // The entry is made of 8 characters of time, 7 for the tag with its blanks and colon, 1800 of
    // text and 13 for the mark that it was cut.
    EXPECT_EQ(linie[2].size(), 8 + 7 + 1800 + 13);
    // CR LF and LF inside a text both become a bar with blanks, so an entry keeps to one line of
    // the file. A lone CR is left as it is.
    EXPECT_TRUE(linie[3].endsWith(QStringLiteral("  TEST: a  |  b  |  c\rd")));
    // The second file has its own format, with the full date in each entry and the tag in square
    // brackets.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[BLAD\\] zle\r\n$"))
                    .match(QString::fromUtf8(Czytaj(PlikDziennikaAsystenta()))).hasMatch());
    EXPECT_FALSE(Czytaj(PlikLoguAsystenta()).startsWith("\xEF\xBB\xBF"));

    // The batch test mode writes nothing but still captures the answers.
    const qint64 rozmiar = QFileInfo(PlikLoguAsystenta()).size();
    selftest::TrybWsadowy = true;
    AsystentOdpowiedz(QStringLiteral("raz"));
    AsystentOdpowiedz(QStringLiteral("dwa"));
    selftest::TrybWsadowy = false;
    EXPECT_EQ(QFileInfo(PlikLoguAsystenta()).size(), rozmiar);
    // Captured answers are appended one after another, each closed by CR LF, and not overwritten
    // like the last answer.
    EXPECT_EQ(TekstPrzechwycony, QStringLiteral("raz\r\ndwa\r\n"));
}

TEST_F(SessionTest, NoLogHoldsASecretReadThisRun)
{
    // A password read from the settings, then quoted by a caller that forgot to mask it.
    platform::ZnanySekret(QStringLiteral("ftp-haslo-7x"));
    ZapiszLogAsystenta(QStringLiteral("FTP"), QStringLiteral("login with ftp-haslo-7x refused"));
    DopiszDoDziennika(QStringLiteral("BLAD"), QStringLiteral("pass=ftp-haslo-7x"));
    const QByteArray log = Czytaj(PlikLoguAsystenta()), dziennik = Czytaj(PlikDziennikaAsystenta());
    EXPECT_TRUE(log.contains("FTP: login with *** refused")) << log.toStdString();
    EXPECT_TRUE(dziennik.contains("[BLAD] pass=***")) << dziennik.toStdString();
    platform::UstawSejfTestowy(false);  // forgets the secrets seen
}

// Exactly 1000000 bytes are still kept, and one byte more deletes the file. Only a new run looks
// at the old size, and the header is then written once however many entries follow.
TEST_F(SessionTest, OversizedLogOfAnEarlierRunIsDeleted)
{
    for (qint64 rozmiar : {1000000LL, 1000001LL}) {
        SCOPED_TRACE(rozmiar);
        {
            // The inner block closes the file before logging starts, so all bytes are on disk and
            // the size is final.
            QFile f(PlikLoguAsystenta());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(rozmiar, 'q'));
        }
        // Without this call the log would count as already started, and neither the size check nor
        // a new header would come for the second size.
        ZacznijNowyPrzebiegLogu();
        ZapiszLogAsystenta(QStringLiteral("T"), QStringLiteral("x"));
        ZapiszLogAsystenta(QStringLiteral("T"), QStringLiteral("y"));
        const QByteArray log = Czytaj(PlikLoguAsystenta());
        // The filler letters at the start survive only if the old file was kept and the new run
        // was appended to it.
        EXPECT_EQ(log.startsWith("qqq"), rozmiar == 1000000);
        EXPECT_EQ(log.count("SESJA"), 1);
        EXPECT_TRUE(log.endsWith("  T: y\r\n"));
    }
}

// Only the first word of the label is used, in lower case with a capital first letter: "jAN" gives
// "Jan". An accented first letter stays small. A blank label gives an empty first name, while the
// other function falls back to "my user".
TEST_F(SessionTest, UserNameFromTheMainWindow)
{
    struct Case {
        const char* etykieta;
        const char* imie;
        const char* nazwa;
    } cases[] = {
        {"  jAN kowalski ", "Jan", "Jan"},
        {"éva", "éva", "éva"},
        {"   ", "", "my user"},
    };
    for (const Case& c : cases) {
        StanOknaGlownego.Label36 = QString::fromUtf8(c.etykieta);
        EXPECT_EQ(PodajImieUzytkownika(), QString::fromUtf8(c.imie));
        EXPECT_EQ(PodajNazweUzytkownika(), QString::fromUtf8(c.nazwa));
    }
    // The label is a global of the main window, so it is emptied again for the tests that follow.
    StanOknaGlownego.Label36.clear();
}

}  // namespace
