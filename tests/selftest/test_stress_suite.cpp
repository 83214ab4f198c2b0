// The stress sentences: the twelve rules on crafted reactions, the thread
// case, the summary, and the suite typed into the program's assistant.
#include "suite_check.h"

#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "selftest/ui/stress_suite.h"
#include "selftest/ui/suites.h"

#include <gtest/gtest.h>

namespace {

using namespace selftest::stres;

// Which counter a rule moved, as a word.
QString Licznik(const TLicznikiStresu& l)
{
    // Order is fixed here, so a sentence that moves two counters always reads the same way, such
    // as "obsluzone+model" for rule 9. Each word only tells that its counter is not zero: a
    // counter moved twice looks the same as one moved once. Przypadki is not among them, and no
    // moved counter gives an empty string.
    QStringList w;
    if (l.Obsluzone) w << "obsluzone";
    if (l.Milczenia) w << "milczenia";
    if (l.CicheAkcje) w << "ciche";
    if (l.NiemozliwePrzepuszczone) w << "niemozliwe";
    if (l.KontrolneOdrzucone) w << "kontrolne";
    if (l.OddaneModelowi) w << "model";
    if (l.Podsystemy) w << "podsystem";
    if (l.Nierozstrzygniete) w << "nierozstrzygniete";
    return w.join(u'+');
}

// Each row feeds one made-up reaction to OcenZdanie and checks three results: the rule number
// returned, the report lines and the counters moved. The kind of sentence matters as much as the
// reaction. The answer "Gotowe." with nothing drawn is rule 5 for rzNiemozliwa but rule 12 for
// rzBezDanych, and a drawn system is rule 8 for rzKontrolna but rule 3 for the other two kinds
// tried with it.
TEST(Stres, DwanascieRegul)
{
    // Longer than 88 characters on purpose, so that the rule 10 row also shows the answer being
    // cut.
    const QString odmowa = QStringLiteral(
        "Ta liczba jest poza zakresem, w ktorym psychrometria ma sens, wiec NIC nie policzylem: temperatura "
        "pomieszczenia = 1000 C (dopuszczalny zakres -60 C .. 200 C).");
    // This sentence has 62 characters, which lies between the two cuts. The error lines keep up to
    // 70 and quote it whole, while the "[OK" lines keep 58 and end it at "t=1000 r".
    const QString dlugie = QStringLiteral("analiza system lato zyski q=30 mw=5 pomieszczenie t=1000 rh=50");
    const struct {
        const char* nazwa;
        QString zdanie;
        int rodzaj;
        // The values are, in order: whether an exception was thrown, its text, the program's
        // answer, and whether a system was drawn. The answer may be blanks only, as in the
        // "milczenie" row, and still counts as silence.
        TReakcja r;
        int regula;
        // Written out as literals wherever the text is changed on the way. Rule 7 keeps the first
        // 60 characters of the answer, and in the second rule 4 row the line break inside the
        // answer becomes a single space.
        QStringList linie;
        // The expected result of Licznik. It is empty for rules 1 and 12, which print an error
        // line but move none of the counters that Licznik reads.
        const char* licznik;
    } przypadki[] = {
        {"wyjatek", "analiza", rzBezDanych, {true, "zepsute", "", false}, 1,
         {"[BLAD] WYJATEK na: \"analiza\"", "        zepsute"}, ""},
        {"milczenie", "", rzOtwarte, {false, "", "  ", false}, 2, {"[BLAD] MILCZENIE na: \"\"   (u)"}, "milczenia"},
        {"cicha akcja z niczego", "analiza", rzBezDanych, {false, "", "Analiza systemu (lato): ...", true}, 3,
         {"[BLAD] CICHA AKCJA na: \"analiza\" - narysowano uklad, a zdanie nie niesie danych   (u)"}, "ciche"},
        {"cicha akcja z liczby niemozliwej", dlugie, rzNiemozliwa, {false, "", "", true}, 3,
         {"[BLAD] CICHA AKCJA na: \"" + dlugie + "\" - narysowano uklad, a zdanie nie niesie danych   (u)"}, "ciche"},
        {"kontrolna nie narysowana", "analiza system zima", rzKontrolna, {false, "", "Do analizy potrzebuje", false}, 4,
         {"[BLAD] PROBA KONTROLNA NIE PRZESZLA: \"analiza system zima\"   (u)", "        -> Do analizy potrzebuje"},
         "kontrolne"},
        {"kontrolna ze slowami zakresu", "analiza system zima", rzKontrolna,
         {false, "", "Narysowane, ale RH musi byc\r\nponizej 100", true}, 4,
         {"[BLAD] PROBA KONTROLNA NIE PRZESZLA: \"analiza system zima\"   (u)",
          "        -> Narysowane, ale RH musi byc ponizej 100"},
         "kontrolne"},
        {"liczba niemozliwa przepuszczona", dlugie, rzNiemozliwa, {false, "", "Gotowe.", false}, 5,
         {"[BLAD] PRZEPUSCIL LICZBE NIEMOZLIWA: \"" + dlugie + "\"   (u)", "        -> Gotowe."}, "niemozliwe"},
        {"zapamietalem", "policz mi to", rzBezDanych, {false, "", "Zapamietalem - wroce do tego", false}, 6,
         {"[----] \"policz mi to\"   (poprzednie zapytanie jeszcze w toku - przypadek nierozstrzygniety)"},
         "nierozstrzygniete"},
        {"otwiera okno", "centrala", rzBezDanych,
         {false, "", "Otwieram Kalkulator central wentylacyjnych (KCW) - to okno ma wiele pol do wypelnienia", false}, 7,
         {"[UWAGA] \"centrala\" URUCHOMILO PODSYSTEM: Otwieram Kalkulator central wentylacyjnych (KCW) - to okno m"},
         "podsystem"},
        {"kontrolna wykonana", "analiza system zima", rzKontrolna, {false, "", "Analiza systemu (zima): ...", true}, 8,
         {"[OK  WYKONAL] \"analiza system zima\""}, "obsluzone"},
        {"oddane modelowi", "zrob mi centrale", rzBezDanych, {false, "", "Mysle...", false}, 9,
         {"[OK  ->MODEL] \"zrob mi centrale\"   (parser lokalny nie zrozumial - slusznie)"}, "obsluzone+model"},
        {"odmowa zakresu", dlugie, rzNiemozliwa, {false, "", odmowa, false}, 10,
         {"[OK  ODMOWIL] \"" + dlugie.left(58) + "\" -> " + odmowa.left(88)}, "obsluzone"},
        {"dopytal", "?", rzBezDanych, {false, "", "Jaka temperature ma pomieszczenie?", false}, 11,
         {"[OK  DOPYTAL] \"?\" -> Jaka temperature ma pomieszczenie?"}, "obsluzone"},
        // An opened window that also asks back moves the conversation on.
        {"otwiera i pyta", "centrala", rzBezDanych, {false, "", "Otwieram KCW - podaj strumien, np. 5000", false}, 11,
         {"[OK  DOPYTAL] \"centrala\" -> Otwieram KCW - podaj strumien, np. 5000"}, "obsluzone"},
        {"900 liter", QString(900, u'a'), rzOtwarte, {false, "", "Wpisz \"pomoc\".", false}, 11,
         {"[OK  DOPYTAL] \"" + QString(58, u'a') + "\" -> Wpisz \"pomoc\"."}, "obsluzone"},
        {"nic z tego", "tak", rzBezDanych, {false, "", "Gotowe.", false}, 12,
         {"[BLAD] ANI NIE WYKONAL, ANI NIE ZAPYTAL, ANI NIE ODDAL MODELOWI:", "        \"tak\"  ->  Gotowe."}, ""},
    };
    for (const auto& p : przypadki) {
        // Fresh in every pass, so the lines and counters compared below belong to this row alone.
        TLicznikiStresu l;
        QStringList linie;
        EXPECT_EQ(OcenZdanie(p.zdanie, p.rodzaj, QStringLiteral("u"), p.r, l, linie), p.regula) << p.nazwa;
        // The whole list is compared, so a surplus line fails the row just as a wrong one does.
        EXPECT_EQ(linie, p.linie) << p.nazwa << "\n" << linie.join(u'\n').toStdString();
        EXPECT_EQ(Licznik(l), QLatin1String(p.licznik)) << p.nazwa;
    }
    // The short form of a long sentence is its first 70 characters.
    TLicznikiStresu l;
    QStringList linie;
    // The empty reaction falls under rule 2, whose line carries the short form. The handled
    // sentence of 900 letters in the table is cut at 58 instead, so the two lengths must not be
    // merged.
    OcenZdanie(QString(900, u'a'), rzOtwarte, QStringLiteral("u"), {}, l, linie);
    EXPECT_EQ(linie, QStringList{"[BLAD] MILCZENIE na: \"" + QString(70, u'a') + "\"   (u)"});
}

// OcenWatek looks for both sides of the exchange in the history. Without a local answer there is
// nothing to measure and both checked counters stay at zero.
TEST(Stres, WatekRozmowy)
{
    const struct {
        const char* nazwa;
        bool odpowiedz;
        // Entries start with "u|" for the user's words and "a|" for the program's answer. The
        // number in the success line is the size of this list, here 2.
        QStringList historia;
        QStringList linie;
        // A gap in the thread is counted under NiemozliwePrzepuszczone. The last row prints three
        // lines but still adds only 1.
        int obsluzone, niemozliwe;
    } przypadki[] = {
        {"brak odpowiedzi", false, {"u|x"}, {"[----] parser lokalny nie obsluzyl zdania wzorcowego - nie ma czego mierzyc"},
         0, 0},
        {"pytanie i odpowiedz", true, {"u|analiza", "a|Analiza systemu"},
         {"[OK  ] pytanie i odpowiedz lokalna SA w watku modelu (2 wpisow)"}, 1, 0},
        {"bez pytania", true, {"a|Analiza systemu"}, {"[BLAD] PYTANIE uzytkownika NIE weszlo do watku modelu"}, 0, 1},
        {"tylko pytanie", true, {"u|analiza", "u|jeszcze"},
         {"[BLAD] ODPOWIEDZ UDZIELONA LOKALNIE NIE WESZLA DO WATKU MODELU.",
          "       Model zobaczy pytanie, ale nie zobaczy, co program odpowiedzial.",
          "       (to jest dokladnie usterka zgloszona przez sesje WEB)"},
         0, 1},
    };
    for (const auto& p : przypadki) {
        TLicznikiStresu l;
        QStringList linie;
        OcenWatek(p.odpowiedz, p.historia, l, linie);
        EXPECT_EQ(linie, p.linie) << p.nazwa;
        EXPECT_EQ(l.Obsluzone, p.obsluzone) << p.nazwa;
        EXPECT_EQ(l.NiemozliwePrzepuszczone, p.niemozliwe) << p.nazwa;
    }
}

TEST(Stres, Podsumowanie)
{
    // The values are set by hand and need not add up as a real run would. The remainder is 35 - 28
    // = 7, and the 10 errors match 1 + 2 + 3 + 4, the silences, quiet actions, impossible numbers
    // and rejected control samples. Sentences given to the model, opened windows and undecided
    // cases stay outside that sum.
    TLicznikiStresu l;
    l.Przypadki = 35;
    l.Obsluzone = 28;
    l.Milczenia = 1;
    l.CicheAkcje = 2;
    l.NiemozliwePrzepuszczone = 3;
    l.KontrolneOdrzucone = 4;
    l.OddaneModelowi = 5;
    l.Podsystemy = 6;
    l.Nierozstrzygniete = 7;
    EXPECT_EQ(PodsumowanieStresu(l),
              QStringList({"", "PRZYPADKOW: 35,  poprawnie obsluzonych: 28", "  milczen (najgorsze): 1",
                           "  cichych akcji:       2", "  liczb niemozliwych PRZEPUSZCZONYCH: 3",
                           "  prob KONTROLNYCH odrzuconych:       4  (bramka przycina dane POPRAWNE)",
                           "  oddanych modelowi:   5  (parser lokalny nie zrozumial - poprawna reakcja)",
                           "  uruchomilo podsystem:6  (gole slowo otworzylo okno - do OCENY czlowieka)",
                           "  nierozstrzygnietych: 7  (poprzednie zapytanie jeszcze w toku - wlasciwosc stanowiska)", "",
                           "WYNIK: 28/35 zdan obsluzonych tak, by rozmowa szla dalej",
                           "       (z pozostalych 7: 6 do oceny czlowieka, 7 nierozstrzygnietych, 10 BLEDOW)."}));
}

// The suite typed into the program's assistant, with the user's switches,
// keys and language item to give back.
TEST(ZestawStresu, NaProgramieBezBledowIZOddanymStanem)
{
    // These settings differ from the ones restored at the end of the test, apart from
    // AnalizaCicha, so a suite that resets them instead of giving them back is noticed.
    core::InterfaceState::instance().setLanguageNumber(2);
    assistant::AnalizaCicha = false;
    assistant::AsystentZatwierdzajZalozenia = true;
    assistant::AsystentPamiecPolecen = true;
    assistant::KluczCzatuUstawiony = QStringLiteral("klucz-uzytkownika");
    const auto w = testhelpers::UruchomZestawWsadowo(selftest::TestStresu, QStringLiteral("testy_stres_wynik.txt"),
                                                     testhelpers::TRodzajWyniku::BezBledow);
    // The checks from here on are EXPECT, not ASSERT, so a failure does not skip the clean-up at
    // the end.
    EXPECT_TRUE(w.Werdykt.Zaliczony) << w.Werdykt.Powod.toStdString() << "\n" << w.Tekst.toStdString();
    EXPECT_TRUE(w.OknaZablokowane.isEmpty()) << w.OknaZablokowane.join(u'\n').toStdString();
    const QString& t = w.Tekst;
    // The prefix stops right after the arrow. It fixes that the empty sentence comes first and is
    // answered by rule 11, but leaves the wording of the answer open.
    EXPECT_TRUE(t.startsWith(QStringLiteral(
        "=== STRES: ZDANIA GLUPIE, NIEPELNE I SPRZECZNE ===\r\nBez klucza API - zdania ida WYLACZNIE przez parser "
        "lokalny.\r\nMierzymy PROGRAM: czy nie milczy, czy nie dziala po cichu i czy\r\nodpowiedz posuwa sprawe (pyta o "
        "konkret / daje przyklad / mowi, czego nie umie).\r\n\r\n--- PUSTE I JEDNOWYRAZOWE ---\r\n[OK  DOPYTAL] \"\" -> ")))
        << t.toStdString();
    // The fragments pin whole lines where the text is settled and stop short where it may vary:
    // the number of thread entries and the number of handled sentences are left open, while the 35
    // cases and the four zero error counters are fixed.
    for (const char* fragment :
         {// The control sample passes by rule 8, an impossible number by rule 10.
          "\r\n[OK  WYKONAL] \"analiza system zima czerpnia t=-20 rh=90 nawiew v=6000 nag\"\r\n",
          "\r\n[OK  ODMOWIL] \"analiza system lato zyski q=30 mw=5 pomieszczenie t=1000 r\" -> Ta liczba jest poza "
          "zakresem",
          "\r\n\r\n--- WATEK ROZMOWY: ODPOWIEDZI LOKALNE ---\r\n[OK  ] pytanie i odpowiedz lokalna SA w watku modelu (",
          "\r\n\r\nPRZYPADKOW: 35,  poprawnie obsluzonych: ",
          "\r\n  milczen (najgorsze): 0\r\n  cichych akcji:       0\r\n  liczb niemozliwych PRZEPUSZCZONYCH: 0\r\n  prob "
          "KONTROLNYCH odrzuconych:       0  (bramka przycina dane POPRAWNE)\r\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(fragment))) << fragment << "\n" << t.toStdString();
    // The space before the zero matters, since without it "10 BLEDOW" would pass too.
    EXPECT_TRUE(t.endsWith(QStringLiteral(" 0 BLEDOW).\r\n"))) << t.toStdString();
    // Once every CR LF pair is gone, any line feed left over was written without its carriage
    // return. The copy is needed because remove() changes the string in place and t is const.
    EXPECT_EQ(QString(t).remove(QStringLiteral("\r\n")).count(u'\n'), 0);

    // Has to be zero although the control sentence in this run was carried out.
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_EQ(core::InterfaceState::instance().languageNumber(), 2);
    EXPECT_FALSE(assistant::AnalizaCicha);
    EXPECT_TRUE(assistant::AsystentZatwierdzajZalozenia);
    EXPECT_TRUE(assistant::AsystentPamiecPolecen);
    // Read through the getter, so the check covers the key the assistant would actually be given.
    EXPECT_EQ(assistant::PobierzKluczCzatu(), QStringLiteral("klucz-uzytkownika"));
    // These are globals shared by the whole test process, so the user's values set above must not
    // reach the tests that run later.
    assistant::KluczCzatuUstawiony.clear();
    assistant::AsystentZatwierdzajZalozenia = false;
    assistant::AsystentPamiecPolecen = false;
    core::InterfaceState::instance().setLanguageNumber(1);
}

}  // namespace
