// The interpreter's process-table families: which process a line picks, what
// follows a new end or name, airflows in either unit system, and deletion.
#include "chart_command_fixture.h"
#include "platform/qstring_print.h"

#include "physics/converters.h"

namespace {

// Exercises the commands that change the process table: deleting, editing by number, moving an end
// to another point and setting airflows. SetUp names the points 1 to 5 and chains the first four
// into three processes, so a bare digit can mean a point or a row of the table. A line may pick
// its process by number, by its two ends or by its kind, and the tests then check both the reply
// and the data tied to that process: name, colour, anchored points and the flow automaton.
class ProcessTable : public ChartCommands {
protected:
    void SetUp() override
    {
        ChartCommands::SetUp();
        for (int i = 1; i <= 5; ++i) punkt(QString::number(i), 15 + 3 * i, 0.007);
        przemiana("1", "2");
        przemiana("2", "3");
        przemiana("3", "4");
    }
    static QString nazwa(int k) { return Wykres.Przemiany[k].Nazwa.str(); }
};

TEST_F(ProcessTable, NumberOrPointAndDelete)
{
    // A lone digit fits both a point and a table row, so nothing is deleted until the line says
    // which is meant. The word nr settles it.
    EXPECT_EQ(wykonaj("usun przemiana 2"),
              QStringLiteral("Na wykresie jest PUNKT o nazwie \"2\" oraz PRZEMIANA nr 2 w tabeli. Doprecyzuj: dopisz "
                             "slowo \"numer\" (np. \"usun przemiana numer 2\") dla przemiany z tabeli, albo napisz "
                             "\"... punkt 2\" dla punktu."));
    EXPECT_EQ(IlePrzemian, 3);
    KoloryPrzemian[3] = 7;
    EXPECT_EQ(wykonaj("usun przemiana nr 2"), QStringLiteral("Usunieto przemiane 2-3 (punkty zostaly)."));
    EXPECT_EQ(IlePrzemian, 2);
    // Deleting row 2 moves row 3 up, so the numbers of later rows change after each deletion.
    EXPECT_EQ(nazwa(2), QStringLiteral("3-4"));
    EXPECT_EQ(KoloryPrzemian[2], 7);  // the colour moved with its process
    EXPECT_EQ(KoloryPrzemian[3], 0);
    // The vacated last row returns to its default value, and its colour to 0, so a process added
    // later starts clean.
    EXPECT_EQ(Wykres.Przemiany[3], TPrzemianaWykresu{});
    // Two digits are read as the two ends, in either order. Points 4 and 5 exist, but no process
    // joins them.
    EXPECT_EQ(wykonaj("usun przemiana 4 5"),
              QStringLiteral("Nie znalazlem takiej przemiany - podaj jej numer z tabeli albo oba konce."));
    EXPECT_EQ(wykonaj("usun przemiana 4 3"), QStringLiteral("Usunieto przemiane 3-4 (punkty zostaly)."));
    EXPECT_EQ(wykonaj("usun przemiana 1 2"), QStringLiteral("Usunieto przemiane 1-2 (punkty zostaly)."));
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_EQ(IlePunktow, 5);
    EXPECT_EQ(pytania, 0);
}

TEST_F(ProcessTable, EditByNumber)
{
    const TRekordWykresu przed = Wykres;
    // The unknown name is found before anything is written, and the comparison of the whole chart
    // confirms it. The reply shows the name in lower case.
    EXPECT_EQ(wykonaj("edytuj przemiane nr 2 punkt1=XX"), QStringLiteral("Nie ma punktu \"xx\"."));
    EXPECT_EQ(Wykres, przed);
    // Both fields are applied by one line, and the reply already shows the automatic name built
    // from the new end, 2-5.
    EXPECT_EQ(wykonaj("edytuj przemiane nr 2 punkt2=5 v=2500"),
              QStringLiteral("Zmieniono przemiane nr 2 (2-5): punkt2=5  V=2500 m3/h"));
    EXPECT_EQ(Wykres.Przemiany[2].Punkt2.str(), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(Wykres.Przemiany[2].V, 2500);
    EXPECT_EQ(wykonaj("edytuj przemiane nr 3"),
              QStringLiteral("Przemiana nr 3 (3-4): podaj punkt1=<nazwa>, punkt2=<nazwa> i/lub v=<przeplyw>. Np.: "
                             "edytuj przemiane 3 punkt1=M6 v=2000."));
    EXPECT_TRUE(wykonaj("edytuj przemiane").startsWith(QStringLiteral("Ktora przemiane edytowac?")));
}

TEST_F(ProcessTable, ReanchorFollowsAutomaticNames)
{
    WyczyscTabeleWykresu();
    punkt("P1", 20, 0.007);
    punkt("P2", 30, 0.007);
    punkt("P3", 35, 0.007);
    punkt("P4", 12, 0.007);
    punkt("M", 25, 0.007);
    przemiana("P1", "P2");
    przemiana("P2", "P4");
    Wykres.Przemiany[2].Nazwa = QStringLiteral("NAWIEW");
    Wykres.Punkty[5].NaPrzemianie = true;
    Wykres.Punkty[5].Przemiana = QStringLiteral("P1-P2");
    AutomatPrzeplywu._nazwa_przemiany = QStringLiteral("P1-P2");
    // The kind belongs to the end point: P1-P2 counts as heating because of P2, and P2-P4 as
    // cooling because of P4.
    Wykres.Punkty[2].KodPrzemiany = QStringLiteral("GRZANIE");
    Wykres.Punkty[4].KodPrzemiany = QStringLiteral("CHLODZENIE");

    // P2 is the end of one process and the start of another, so the line is refused until a kind
    // such as grzanie singles one out.
    EXPECT_EQ(wykonaj("zmien przemiana P2 P3"),
              QStringLiteral("Punkt P2 nalezy do kilku przemian - dodaj rodzaj, np.: zmien przemiana chlodzenie P2 P3."));
    EXPECT_EQ(wykonaj("zmien przemiana grzanie P2 P3"), QStringLiteral("Zmieniono przemiane: P1-P2 -> P1-P3"));
    EXPECT_EQ(nazwa(1), QStringLiteral("P1-P3"));
    EXPECT_EQ(Wykres.Punkty[5].Przemiana.str(), QStringLiteral("P1-P3"));
    EXPECT_EQ(AutomatPrzeplywu._nazwa_przemiany, QStringLiteral("P1-P3"));
    EXPECT_EQ(Wykres.Punkty[3].KodPrzemiany.str(), QStringLiteral("GRZANIE"));  // the kind moved to the new end
    EXPECT_EQ(nazwa(2), QStringLiteral("NAWIEW"));

    // P4 belongs to a single process, so no kind is needed. The reply shows the new ends, while
    // the name given by hand stays in the table.
    EXPECT_EQ(wykonaj("zmien przemiana P4 M"), QStringLiteral("Zmieniono przemiane: NAWIEW -> P2-M"));
    EXPECT_EQ(nazwa(2), QStringLiteral("NAWIEW"));
    // The previous line took P4 out of its only process, so nothing is left to re-anchor.
    EXPECT_EQ(wykonaj("zmien przemiana P4 P1"), QStringLiteral("Nie znalazlem przemiany z punktem P4."));
}

TEST_F(ProcessTable, Airflow)
{
    // Letters, so that a table number is not also a point name.
    for (int i = 1; i <= 5; ++i) Wykres.Punkty[i].Nazwa = QString(QChar(u'A' + i - 1));
    // The ends refer to points by name, so they have to be rewritten along with the renamed
    // points.
    for (int k = 1; k <= 3; ++k) {
        Wykres.Przemiany[k].Punkt1 = Wykres.Punkty[k].Nazwa.str();
        Wykres.Przemiany[k].Punkt2 = Wykres.Punkty[k + 1].Nazwa.str();
    }
    // Makes the first and third processes heating, so the word ogrzewanie selects two rows and
    // leaves the middle one at 1000.
    Wykres.Punkty[2].KodPrzemiany = QStringLiteral("GRZANIE");
    Wykres.Punkty[3].KodPrzemiany = QStringLiteral("CHLODZENIE");
    Wykres.Punkty[4].KodPrzemiany = QStringLiteral("GRZANIE");
    // The table stores m³/h whatever units are selected: 2000 cfm becomes 2000 · 1.699 = 3398, and
    // the reply repeats the number as it was typed. A line without a number changes nothing.
    struct Case {
        const char* linia;
        bool ip;
        double v1, v2, v3;  // m³/h afterwards, from 1000 each
        const char* odpowiedz;
    } cases[] = {
        {"przeplyw przemiany 2 v=3000", false, 1000, 3000, 1000, "Ustawiono przeplyw 1 przemian(y) na 3000 m3/h"},
        {"przeplyw wszystkie 3000", false, 3000, 3000, 3000, "Ustawiono przeplyw 3 przemian(y) na 3000 m3/h"},
        {"przeplyw ogrzewanie v=3000", false, 3000, 1000, 3000, "Ustawiono przeplyw 2 przemian(y) na 3000 m3/h"},
        {"przeplyw D C 2500", false, 1000, 1000, 2500, "Ustawiono przeplyw 1 przemian(y) na 2500 m3/h"},
        {"przeplyw wszystkie 2000", true, 3398, 3398, 3398, "Ustawiono przeplyw 3 przemian(y) na 2000 cfm"},
        {"przeplyw przemiany 3 v=1000", true, 1000, 1000, 1699, "Ustawiono przeplyw 1 przemian(y) na 1000 cfm"},
        {"przeplyw wszystkie", false, 1000, 1000, 1000,
         "Podaj przeplyw, np.: zmien przeplyw wszystkich przemian na 3000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        core::InterfaceState::instance().setUnitSystem(c.ip ? 1 : 0);
        // Restores the common starting value, so the columns also show which rows a line left
        // alone.
        for (int k = 1; k <= 3; ++k) Wykres.Przemiany[k].V = 1000;
        EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz));
        EXPECT_NEAR(Wykres.Przemiany[1].V, c.v1, 0.5);
        EXPECT_NEAR(Wykres.Przemiany[2].V, c.v2, 0.5);
        EXPECT_NEAR(Wykres.Przemiany[3].V, c.v3, 0.5);
    }
}

}  // namespace
