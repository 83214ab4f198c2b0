// The English-commands suite: its judge and result line as a table of crafted
// replies, the command table, and the suite on the program's dispatcher with
// keys set: nothing reaches a model and every key and switch is back after it.
#include "suite_check.h"

#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "selftest/english_commands.h"
#include "selftest/ui/english_commands_suite.h"
#include "selftest/ui/suites.h"

#include <gtest/gtest.h>

namespace {

using namespace selftest;

QString L(const char* t) { return QString::fromUtf8(t); }

TEST(KomendyAngielskie, JudgeAndLine)
{
    // Holds a CR LF in the middle and is longer than the excerpt, so one reply tests both the
    // joining of lines and the cut.
    const QString dluga = L("Punkt P1 ogrzany do 30 C.\r\n") + QString(80, u'y');
    // The words for "thinking" count only at the start of the trimmed reply: the first row has
    // spaces before them and goes to the model, the last has "mysle" in the middle and is a local
    // success. The refusals are found in either letter case and also inside the text, as "do NOT
    // understand" shows.
    const struct {
        const char* odpowiedz;
        TWerdyktAngielski werdykt;
        const char* ogon;  // after the padded command and " -> "
    } przypadki[] = {
        {"  Mysle...  ", TWerdyktAngielski::Modelowi, "ODDANE MODELOWI (platne!)"},
        {"Thinking (model)", TWerdyktAngielski::Modelowi, "ODDANE MODELOWI (platne!)"},
        {"Nie rozumiem polecenia: heat", TWerdyktAngielski::Blad, "Nie rozumiem polecenia: heat"},
        {"Sorry, I do NOT understand", TWerdyktAngielski::Blad, "Sorry, I do NOT understand"},
        {"Command not recognised", TWerdyktAngielski::Blad, "Command not recognised"},
        {"Nie rozpoznalem punktu", TWerdyktAngielski::Blad, "Nie rozpoznalem punktu"},
        {"", TWerdyktAngielski::Blad, ""},  // a silent success is no success
        {"   ", TWerdyktAngielski::Blad, ""},
        {"Dodano punkt P9 (mysle, ze dobrze)", TWerdyktAngielski::Lokalnie, "Dodano punkt P9 (mysle, ze dobrze)"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.odpowiedz);
        const TWerdyktAngielski w = OcenOdpowiedzAngielska(L(p.odpowiedz));
        EXPECT_EQ(w, p.werdykt);
        // A reply handed to the model carries the same mark as a failure. Only the words after the
        // arrow tell the two apart.
        const QString poczatek = w == TWerdyktAngielski::Lokalnie ? L("[OK  ] ") : L("[BLAD] ");
        // The command has 13 characters and its column 42, so 29 spaces follow it before the
        // arrow.
        EXPECT_EQ(LiniaKomendyAngielskiej(L("heat P1 to 30"), L(p.odpowiedz), w),
                  poczatek + L("heat P1 to 30") + QString(42 - 13, u' ') + L(" -> ") + L(p.ogon));
    }
    // The excerpt: 74 characters on one line.
    EXPECT_EQ(LiniaKomendyAngielskiej(L("heat P1 to 30"), dluga, TWerdyktAngielski::Lokalnie).mid(7 + 42 + 4),
              (L("Punkt P1 ogrzany do 30 C. ") + QString(80, u'y')).left(74));
    // A command longer than the column is not cut.
    EXPECT_EQ(LiniaKomendyAngielskiej(QString(50, u'c'), L("ok"), TWerdyktAngielski::Lokalnie),
              L("[OK  ] ") + QString(50, u'c') + L(" -> ok"));

    // One reply of each kind: to the model, local, and empty. The empty one is counted among the 3
    // checked but in neither of the other two numbers, so those need not add up to the total.
    TStanAngielski s;
    s.Ocen(L("a"), L("Mysle"));
    s.Ocen(L("b"), L("Gotowe"));
    s.Ocen(L("c"), QString());
    EXPECT_EQ(PodsumowanieKomendAngielskich(s),
              (QStringList{QString(), L("Polecen sprawdzonych: 3, zrozumianych lokalnie: 1"),
                           L("Oddanych modelowi (czyli PLATNYCH dla obcojezycznego uzytkownika): 1"), QString(),
                           L("WYNIK: 1/3 polecen po angielsku obsluzonych lokalnie.")}));
}

TEST(KomendyAngielskie, CommandTable)
{
    // The total over the groups is the same 34 that the suite's summary must show in the next
    // test; a command added to the table changes both.
    int n = 0;
    for (const TGrupaAngielska& g : GrupyKomendAngielskich()) n += int(g.Komendy.size());
    EXPECT_EQ(n, 34);
    // The places are fixed by index, so a group or command put in before them moves these checks
    // as well.
    EXPECT_EQ(GrupyKomendAngielskich()[3].Komendy[2], L("text 20 5 \"test\""));
    EXPECT_EQ(GrupyKomendAngielskich()[4].Objasnienie.size(), 2);
    EXPECT_EQ(GrupyKomendAngielskich().back().Komendy.back(), L("clear chart"));
}

TEST(KomendyAngielskie, SuiteSendsNothingAndPutsKeysBack)
{
    assistant::WyczyscSasiadowDyspozytora();  // forgets the pool too: before the keys are set
    // Keys are set in each of the places compared after the run: the chosen key, the pool and the
    // two saved ones. A key that the suite forgot to hide could otherwise lead to a real request.
    assistant::KluczCzatuUstawiony = L("sk-uzytkownika");
    assistant::PulaKluczy = {L("pula1"), L("pula2")};
    assistant::KluczZapisany1 = L("zapisany1");
    assistant::KluczZapisany2 = L("zapisany2");
    assistant::AnalizaCicha = false;
    // The two switches are set to true, and cleared again at the end of the test, so a suite that
    // merely left them off would be caught.
    assistant::AsystentZatwierdzajZalozenia = true;
    assistant::AsystentPamiecPolecen = true;

    const testhelpers::TWynikUruchomienia w = testhelpers::UruchomZestawWsadowo(
        TestKomendAngielskich, L("testy_angielski_wynik.txt"), testhelpers::TRodzajWyniku::BezBledow);
    EXPECT_TRUE(w.OknaZablokowane.isEmpty()) << w.OknaZablokowane.join(u'\n').toStdString();
    EXPECT_TRUE(w.Tekst.startsWith(L("=== KOMENDY PO ANGIELSKU: CZY PARSER LOKALNY JE ROZUMIE ===\r\n"))) << w.Tekst.toStdString();
    // The text stops before the second number on purpose: the test fixes that 34 commands were
    // tried, not how many of them the local parser understands. The verdict is not checked here
    // either.
    EXPECT_TRUE(w.Tekst.contains(L("\r\n\r\nPolecen sprawdzonych: 34, zrozumianych lokalnie: "))) << w.Tekst.toStdString();
    // The bracket at the end is the start of a result line, which shows that at least one control
    // command was run under this heading.
    EXPECT_TRUE(w.Tekst.contains(L("\r\n--- PROBY KONTROLNE PO POLSKU ---\r\n"
                                   "  (jesli polska forma TEZ nie dziala, to nie jest problem angielskiego,\r\n"
                                   "   tylko samej komendy - i naprawiac trzeba co innego)\r\n[")));
    // No key during the run: nothing was asked of a model.
    EXPECT_TRUE(assistant::ZapytaniaDoModelu().isEmpty()) << assistant::ZapytaniaDoModelu().join(u'\n').toStdString();
    // A second witness beside the list of requests: the judge would have written these words for a
    // reply that begins like the model's "thinking" message.
    EXPECT_FALSE(w.Tekst.contains(L("ODDANE MODELOWI")));

    EXPECT_EQ(assistant::KluczCzatuUstawiony, L("sk-uzytkownika"));
    EXPECT_EQ(assistant::PulaKluczy, (QStringList{L("pula1"), L("pula2")}));
    EXPECT_EQ(assistant::KluczZapisany1, L("zapisany1"));
    EXPECT_EQ(assistant::KluczZapisany2, L("zapisany2"));
    EXPECT_FALSE(assistant::AnalizaCicha);
    EXPECT_TRUE(assistant::AsystentZatwierdzajZalozenia);
    EXPECT_TRUE(assistant::AsystentPamiecPolecen);
    // There is no fixture to tidy up, so the test does it itself. The checks above are EXPECT and
    // let the test go on, so these lines are reached after a failed one too.
    assistant::WyczyscStanKluczy();
    assistant::AsystentZatwierdzajZalozenia = false;
    assistant::AsystentPamiecPolecen = false;
}

}  // namespace
