// The .fem project file over a registry of controls kept in memory: escaping,
// wall and climate lines, what the reader skips, and a write-read-write round trip.
#include "simulation/engine/climate_state.h"
#include "simulation/engine/fem_project.h"
#include "simulation/engine/walls.h"

#include "platform/codepage.h"

#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace simulation;

namespace {

// Controls held in memory, with a log of the handlers the reader ran.
struct Okno {
    // A name never set reads as empty text here and as false in stany, because the getters use
    // value(), which returns a default for a missing key.
    QHash<QString, QString> teksty;
    QHash<QString, bool> stany;
    QVector<bool> lista = QVector<bool>(4, false);
    // Three rows of four cells; the skip test depends on this size, since its row 7 and its fifth
    // cell must fall outside.
    QVector<QStringList> siatka = QVector<QStringList>(3, QStringList(4));
    // Only the text and tick setters append here. The list and grid setters leave no entry, so an
    // expected log must not count them.
    QStringList zdarzenia;
};

// The callbacks keep a reference to o, so the Okno must outlive the registry. The order in which
// controls are added is the order of the written lines: ComboBox3 is added fourth and is expected
// at linie[3].
RejestrFEM Rejestr(Okno& o, const QString& nazwa = QStringLiteral("Form48"))
{
    OknoFEM okno{nazwa, {}};
    const auto edit = [&](const QString& n, KontrolkaFEM::Rodzaj r) {
        KontrolkaFEM k;
        k.rodzaj = r;
        k.nazwa = n;
        // The name is captured by value because n belongs to a call that has ended by the time the
        // callback runs.
        k.tekst = [&o, n] { return o.teksty.value(n); };
        k.ustawTekst = [&o, n](const QString& t) {
            o.teksty[n] = t;
            o.zdarzenia << n;
        };
        okno.kontrolki << k;
    };
    const auto pudelko = [&](const QString& n, KontrolkaFEM::Rodzaj r) {
        KontrolkaFEM k;
        k.rodzaj = r;
        k.nazwa = n;
        k.zaznaczony = [&o, n] { return o.stany.value(n); };
        k.zaznacz = [&o, n](bool b) {
            o.stany[n] = b;
            o.zdarzenia << n;
        };
        okno.kontrolki << k;
    };
    edit("Edit1", KontrolkaFEM::Rodzaj::Edit);
    edit("Edit2", KontrolkaFEM::Rodzaj::Edit);
    pudelko("CheckBox1", KontrolkaFEM::Rodzaj::CheckBox);
    edit("ComboBox3", KontrolkaFEM::Rodzaj::ComboBox);
    pudelko("RadioButton2", KontrolkaFEM::Rodzaj::RadioButton);
    KontrolkaFEM lista;
    lista.rodzaj = KontrolkaFEM::Rodzaj::CheckListBox;
    lista.nazwa = "CheckListBox1";
    lista.pozycje = [&o] { return o.lista; };
    // The index goes straight into the vector, so the reader has to keep it within the size of
    // pozycje(). The same holds for the row and column passed to ustawKomorke.
    lista.zaznaczPozycje = [&o](int i, bool b) { o.lista[i] = b; };
    okno.kontrolki << lista;
    KontrolkaFEM siatka;
    siatka.rodzaj = KontrolkaFEM::Rodzaj::StringGrid;
    siatka.nazwa = "StringGrid1";
    siatka.wiersze = [&o] { return int(o.siatka.size()); };
    // The width is taken from row 0, so the grid needs at least one row and rows of equal length.
    siatka.kolumny = [&o] { return int(o.siatka[0].size()); };
    siatka.komorka = [&o](int w, int k) { return o.siatka[w][k]; };
    siatka.ustawKomorke = [&o](int w, int k, const QString& t) { o.siatka[w][k] = t; };
    okno.kontrolki << siatka;
    RejestrFEM r;
    r.okna << okno;
    return r;
}

// Walls and climate live in globals that the reader fills, so they are reset before and after each
// test; otherwise one test's project would show up in the next.
class PlikFEM : public ::testing::Test {
protected:
    void SetUp() override { Wyczysc(); }
    void TearDown() override { Wyczysc(); }
    static void Wyczysc()
    {
        Walls = {};
        WallDefined = {};
        for (auto& g : KlimatSymulacji) g = {};
        IleGodzinKlimatu = kGodzinRoku;
        SciezkaEPW48.clear();
        SciezkaEPWProjektu.clear();
        KlimatWczytany = KlimatZProjektu = CisnienieZPliku = CisnienieZProjektu = false;
    }
};

TEST_F(PlikFEM, FreeTextIsEscapedAndRestoredExactly)
{
    Okno o;
    o.teksty["Edit1"] = "a=b\r\n";
    o.teksty["ComboBox3"] = QString::fromUtf8("Łódź=1");
    const QStringList linie = LinieProjektuFEM(Rejestr(o));
    // An equals sign, a carriage return and a line feed inside a value become \e, \r and \n, so
    // the value stays on one line and holds no second "=".
    EXPECT_EQ(linie[0], "Form48:Edit:Edit1=a\\eb\\r\\n");
    EXPECT_EQ(linie[3], QString::fromUtf8("Form48:ComboBox:ComboBox3=Łódź\\e1"));
    Okno n;
    const WyborKlimatuFEM w = WczytajProjektFEM(BajtyProjektuFEM(linie), Rejestr(n));
    EXPECT_EQ(n.teksty["Edit1"], "a=b\r\n");
    // The returned climate choice carries the ComboBox3 text, already unescaped.
    EXPECT_EQ(w.kraj, QString::fromUtf8("Łódź=1"));
}

TEST_F(PlikFEM, WallLayersInBothFormsAndTheirElement)
{
    Okno o;
    // Elements count from 0 and layers from 1, so "2,3" lands in Walls[2].Layers[2]. Fields are
    // split by semicolons and the comma is the decimal mark. Seven fields include the material
    // index after the enabled flag; the six-field form of "0,1" lacks it, and the index stays 0.
    WczytajProjektFEM("Walls:Meta:2=0;1;0;0\r\n"
                      "Walls:Layer:2,3=1;7;0,12;0,04;840;40;2E-11\r\n"
                      "Walls:Layer:0,1=1;0,2;1,5;900;1800;3E-12\r\n"
                      "walls:layer:1,2=1;0,2;1,5\r\n"       // too few fields: left cleared
                      "Walls:Layer:6,1=1;7;1;1;1;1;1\r\n"   // no element 6
                      "Walls:Layer:3,0=1;7;1;1;1;1;1\r\n",  // no layer 0
                      Rejestr(o));
    const TWallLayer& l = Walls[2].Layers[2];
    EXPECT_TRUE(l.Enabled);
    EXPECT_EQ(l.MaterialIdx, 7);
    EXPECT_DOUBLE_EQ(l.d, 0.12);
    EXPECT_DOUBLE_EQ(l.lambda, 0.04);
    EXPECT_DOUBLE_EQ(l.c, 840);
    EXPECT_DOUBLE_EQ(l.ro, 40);
    EXPECT_DOUBLE_EQ(l.delta, 2e-11);
    EXPECT_TRUE(WallDefined[2]);
    EXPECT_TRUE(Walls[2].IsExternal);
    EXPECT_GT(Walls[2].U, 0);  // surface values and equivalents recomputed
    EXPECT_EQ(Walls[0].Layers[0].MaterialIdx, 0);
    EXPECT_DOUBLE_EQ(Walls[0].Layers[0].d, 0.2);
    EXPECT_DOUBLE_EQ(Walls[0].Layers[0].delta, 3e-12);
    // Element 0 has no Meta line, so its layer line alone marks it as defined. The rejected lines
    // for elements 1 and 3 must not do so.
    EXPECT_TRUE(WallDefined[0]);
    EXPECT_FALSE(WallDefined[1]);
    EXPECT_FALSE(WallDefined[3]);
}

TEST_F(PlikFEM, ClimateHoursAndTheirCount)
{
    Okno o;
    // Hour lines hold month, day, hour, temperature, humidity and pressure, with a decimal point,
    // unlike the wall lines. Valid hours run from 1 to 8760, so H0 and H8761 are dropped, and the
    // announced 99999 is cut to 8760.
    WczytajProjektFEM("Klimat:Dane:Meta=99999;Warszawa\\e;52.1;106;100500.5;1\r\n"
                      "klimat:dane:h5=1;1;5;-2.5;80;98000\r\n"
                      "Klimat:Dane:H0=1;1;1;99;99;99\r\n"
                      "Klimat:Dane:H8761=1;1;1;99;99;99\r\n"
                      "Klimat:EPW:Sciezka=/tmp/a\\eb.epw\r\n",
                      Rejestr(o));
    EXPECT_EQ(IleGodzinKlimatu, 8760);
    EXPECT_EQ(LokalizacjaKlimatu, "Warszawa=");
    EXPECT_DOUBLE_EQ(SrednieCisnienieKlimatu, 100500.5);
    EXPECT_TRUE(CisnienieZPliku && CisnienieZProjektu && KlimatZProjektu && KlimatWczytany);
    const climate::TGodzinaEPW& h = KlimatSymulacji[5];
    // The number comes from the key "h5", not from a field.
    EXPECT_EQ(h.Nr, 5);
    EXPECT_EQ(h.Miesiac, 1);
    EXPECT_EQ(h.Dzien, 1);
    EXPECT_EQ(h.Godzina, 5);
    EXPECT_DOUBLE_EQ(h.T, -2.5);
    EXPECT_DOUBLE_EQ(h.RH, 80);
    EXPECT_DOUBLE_EQ(CisnieniaKlimatu[5], 98000);
    EXPECT_EQ(KlimatSymulacji[0].Miesiac, 0);
    EXPECT_EQ(SciezkaEPWProjektu, "/tmp/a=b.epw");

    // A negative count is held at 0, and the project then no longer counts as a source of climate.
    WczytajProjektFEM("Klimat:Dane:Meta=-5;x\r\n", Rejestr(o));
    EXPECT_EQ(IleGodzinKlimatu, 0);
    EXPECT_FALSE(KlimatZProjektu);
    EXPECT_TRUE(SciezkaEPWProjektu.isEmpty());  // forgotten at every opening
}

// A damaged project that announces more hours than it gives keeps none of the
// year held before it: the hours it lacks are empty, not the previous file's.
TEST_F(PlikFEM, ClimateHoursOfTheFileBeforeDoNotStay)
{
    Okno o;
    WczytajProjektFEM("Klimat:Dane:Meta=3;A;50;100;99000;1\r\n"
                      "Klimat:Dane:H1=1;1;1;-1;81;99100\r\nKlimat:Dane:H2=1;1;2;-2;82;99200\r\n"
                      "Klimat:Dane:H3=1;1;3;-3;83;99300\r\n",
                      Rejestr(o));
    // Stops the test if the first year did not load, since the zeros expected below would then
    // prove nothing.
    ASSERT_DOUBLE_EQ(KlimatSymulacji[3].T, -3);
    WczytajProjektFEM("Klimat:Dane:Meta=3;B;50;100;99000;1\r\nKlimat:Dane:H1=7;1;1;25;40;99500\r\n", Rejestr(o));
    EXPECT_DOUBLE_EQ(KlimatSymulacji[1].T, 25);
    for (int h : {2, 3}) {
        EXPECT_EQ(KlimatSymulacji[h].Nr, 0) << h;
        EXPECT_EQ(KlimatSymulacji[h].Miesiac, 0) << h;
        EXPECT_DOUBLE_EQ(KlimatSymulacji[h].T, 0) << h;
        EXPECT_DOUBLE_EQ(CisnieniaKlimatu[h], 0) << h;
    }
    // A project without climate hours leaves the year held as it was.
    WczytajProjektFEM("Form48:Edit:Edit1=x\r\n", Rejestr(o));
    EXPECT_DOUBLE_EQ(KlimatSymulacji[1].T, 25);
}

TEST_F(PlikFEM, ControlLinesThatDoNotFitAreSkipped)
{
    Okno o;
    o.teksty["Edit2"] = "stay";
    WczytajProjektFEM("FORM48:edit:EDIT1=x\r\n"               // first part and names without regard to case
                      "Form48:CheckBox:Edit2=True\r\n"        // kind of another control
                      "Form48:Edit:Edit9=y\r\n"               // no such control
                      "Form52:Edit:Edit1=z\r\n"               // another window
                      "Form99:Edit:Edit1=z\r\n"
                      "Form48:Edit:Edit2\r\n"                 // no "="
                      "no colon\r\n\r\n"
                      "Form48:RadioButton:RadioButton2=TRUE\r\n"
                      "Form48:CheckListBox:CheckListBox1=[1;0;1]\r\n"
                      "Form48:StringGrid:StringGrid1:R1=[a;b\\e;c;d;e]\r\n"  // a fifth cell lies outside
                      "Form48:StringGrid:StringGrid1:R7=[q]\r\n"             // so does row 7
                      "Form48:StringGrid:StringGrid1:X2=[q]\r\n",
                      Rejestr(o));
    EXPECT_EQ(o.teksty["Edit1"], "x");
    EXPECT_EQ(o.teksty["Edit2"], "stay");
    EXPECT_TRUE(o.stany["RadioButton2"]);
    // The line gives three marks for four positions; the last one keeps its state.
    EXPECT_EQ(o.lista, (QVector<bool>{true, false, true, false}));
    EXPECT_EQ(o.siatka[1], (QStringList{"a", "b=", "c", "d"}));
    // Rows count from 0, so R1 is siatka[1]. Row 2 stays empty because the X2 line lacks the R
    // prefix.
    EXPECT_EQ(o.siatka[2], QStringList(4));
    // The line written as EDIT1 reaches the control under its registered name, and no skipped line
    // ran a handler.
    EXPECT_EQ(o.zdarzenia, (QStringList{"Edit1", "RadioButton2"}));
}

TEST_F(PlikFEM, WriteReadWriteGivesTheSameFile)
{
    Okno o;
    o.teksty = {{"Edit1", "0,1"}, {"Edit2", "x;y"}, {"ComboBox3", "Polska"}};
    o.stany = {{"CheckBox1", true}, {"RadioButton2", false}};
    o.lista = {true, false, false, true};
    o.siatka[0] = QStringList{"Hour", "1", "2", "3"};
    o.siatka[2] = QStringList{"", "0,5", "a\nb", "-1"};
    for (int e = 0; e < kLiczbaPrzegrod; ++e) {
        WallDefined[std::size_t(e)] = e != 3;
        Walls[std::size_t(e)].IsExternal = e < 2;
        UstawWartosciPowierzchni(Walls[std::size_t(e)], e);
        // 0.1 + 0.2 is 0.30000000000000004 as a double and 1/3 has no finite decimal form, so the
        // written digits must read back to numbers that print the same.
        Walls[std::size_t(e)].Layers[1] = {true, 5 + e, 0.1 + 0.2, 1.0 / 3, 840, 1800, 2.5e-12};
    }
    // The loop gave every element a layer, so element 3 is emptied again to carry an undefined
    // wall through the file.
    WallDefined[3] = false;
    Walls[3].Layers[1] = {};
    SciezkaEPW48 = "/data/x=y.epw";
    IleGodzinKlimatu = 48;
    LokalizacjaKlimatu = "Kraków, Polska";
    SzerokoscKlimatu = 50.0777;
    WysokoscKlimatu = 237;
    SrednieCisnienieKlimatu = 98876.123;
    CisnienieZPliku = true;
    for (int h = 1; h <= 48; ++h) {
        // Hours run 1 to 24 within a day: h = 24 is day 1, hour 24, and h = 25 is day 2, hour 1.
        KlimatSymulacji[h] = {h, 1, 1 + (h - 1) / 24, 1 + (h - 1) % 24, -3.3 + h * 0.1, 70 + h / 7.0, 0};
        CisnieniaKlimatu[h] = 98000 + h / 3.0;
    }
    const QByteArray pierwszy = BajtyProjektuFEM(LinieProjektuFEM(Rejestr(o)));
    EXPECT_FALSE(pierwszy.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(pierwszy.endsWith("\r\n"));

    QTemporaryDir d;
    const QString plik = d.filePath("p.fem");
    ASSERT_TRUE(ZapiszProjektFEM(plik, Rejestr(o)));
    // Empties the walls, hours and path, so what the second writing finds of them can only come
    // from the file.
    Wyczysc();
    Okno n;
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    WczytajProjektFEM(f.readAll(), Rejestr(n));
    // The reader puts the path in SciezkaEPWProjektu, while the writer takes it from SciezkaEPW48;
    // without this copy the path line would differ.
    SciezkaEPW48 = SciezkaEPWProjektu;
    EXPECT_EQ(BajtyProjektuFEM(LinieProjektuFEM(Rejestr(n))), pierwszy);
}

TEST_F(PlikFEM, TextOfTheFileByItsBytes)
{
    const QString polskie = QString::fromUtf8("Łódź");
    EXPECT_EQ(TekstProjektuFEM("\xEF\xBB\xBF" + polskie.toUtf8()), polskie);
    EXPECT_EQ(TekstProjektuFEM(polskie.toUtf8()), polskie);
    // In code page 1250 the word starts with byte A3, which cannot begin a UTF-8 character, so the
    // text has to be read as 1250 instead.
    EXPECT_EQ(TekstProjektuFEM(platform::FromUnicode(polskie, 1250)), polskie);
}

}  // namespace
