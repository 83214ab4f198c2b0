// The data sheet's engine on the test chart: state lines in SI and IP, the
// design assumptions, the chains' seasons and stored analyses, word wrap, the
// source-type list with the input dialog's limits, and the capacity summary
// with the variant verdict.
#include "data_sheet_fixture.h"

#include "physics/converters.h"
#include "platform/numtext.h"

#include <cmath>
#include <limits>

using namespace reports;

namespace {

// The expected strings use decimal commas, and each quantity has its own number of decimals.
// WypiszStanPunktu takes the airflow from its last argument, while the state comes from the
// point's index in the chart table.
TEST_F(DataSheetTest, StateLineOfAPointInSiAndIp)
{
    WypiszStanPunktu(s, "intake air:", 1, 3600);
    EXPECT_TRUE(napisano("   - intake air:  t=30 oC   RH=45 %   X=12,00 g/kg   h=60,8 kJ/kg   ro=1,16 kg/m3   V=3600 m3/h"))
        << teksty.join('\n').toStdString();

    // The IP values come from the unrounded state: 0,0722 lb/ft3 is about 1.157 kg/m3, while the
    // printed 1,16 would give 0,0724. Enthalpy is no plain rescaling either: 60.8 / 2.326 is 26.1
    // Btu/lb, and the different zero points of the two scales add about 7.7 to reach 33,8. The
    // airflow is 3600 / 1.699 = 2119 CFM.
    s.UstawJednostki(false);
    teksty.clear();
    WypiszStanPunktu(s, "intake air:", 1, 3600);
    ASSERT_EQ(teksty.size(), 1);
    for (const char* f : {"t=86 F", "X=84,0 gr/lb", "h=33,8 Btu/lb", "ro=0,0722 lb/ft3", "V=2119 CFM"})
        EXPECT_TRUE(teksty[0].contains(f)) << f << " in " << teksty[0].toStdString();

    // Point 0 writes nothing.
    teksty.clear();
    // Index 0 is what the name lookup returns for an unknown point, so callers can pass a failed
    // lookup straight on without printing an invented state.
    WypiszStanPunktu(s, "none:", 0, 3600);
    EXPECT_TRUE(teksty.isEmpty());
}

TEST_F(DataSheetTest, AssumptionsOfTheDiagramWithoutAnalysis)
{
    // Chain number -1 loads the diagram itself (We.Schemat), and numbers from 0 up pick an entry
    // of We.Lancuchy. ZalozeniaDoboru works on the loaded chain, so the load has to come first and
    // be repeated after each change of s.We.
    WczytajLancuchKarty(s, -1);
    ZalozeniaDoboru(s);
    for (const char* linia : {"DESIGN ASSUMPTIONS",
                              "- Required room air parameters: t=24 oC, RH=57 %;  supply: V=3600 m3/h, t=20 oC.",
                              "- Room heat gains (from the analysis): 7,94 kW.",
                              "- Room moisture gains (from the analysis): 4,31 kg/h.",
                              "- Outdoor air (OA): t=30 oC,  RH=45 %,  X=12,00 g/kg,  h=60,8 kJ/kg,  ro=1,16 kg/m3",
                              "- Section layout: OA -> CC -> HC -> RA."})
        EXPECT_TRUE(napisano(linia)) << linia << "\n--\n" << teksty.join('\n').toStdString();
    EXPECT_TRUE(z("Design season").isEmpty());

    // The last analysis' room data and gains replace the points' on its chain.
    s.We.DanePomieszczenia = true;
    s.We.TPomieszczenia = 22;
    s.We.RHPomieszczenia = 50.4;
    s.We.TNawiewu = 16;
    s.We.PrzeplywNawiewu = 4000;
    s.We.ZyskiCiepla = 12.5;
    // The moisture text keeps following the points but scales with the new airflow: 4.31 * 4000 /
    // 3600 is about 4.79 kg/h, hence the prefix 4,7 expected below. The heat gain of 12.5 kW is
    // large enough to be taken over as it stands.
    s.We.ZyskiWilgoci = 0.004;  // too small to replace the points' value
    s.We.SezonOstatniejAnalizy = 1;
    WczytajLancuchKarty(s, -1);
    teksty.clear();
    ZalozeniaDoboru(s);
    EXPECT_TRUE(napisano("- Design season: SUMMER."));
    EXPECT_TRUE(napisano("- Required room air parameters: t=22 oC, RH=50 %;  supply: V=4000 m3/h, t=16 oC."));
    EXPECT_TRUE(napisano("- Room heat gains (from the analysis): 12,5 kW."));
    EXPECT_TRUE(z("Room moisture gains").startsWith("- Room moisture gains (from the analysis): 4,7"));
    EXPECT_TRUE(napisano("- Outdoor air (SUMMER): t=30 oC,  RH=45 %,  X=12,00 g/kg,  h=60,8 kJ/kg,  ro=1,16 kg/m3"));
}

TEST_F(DataSheetTest, StoredDensityOutsideItsRangeAndNamesWithoutPoints)
{
    // A density of 0 cannot belong to real air, so the line falls back to 1.2 kg/m3 instead of
    // printing the stored value.
    Wykres.Punkty[1].Ro = 0;
    WypiszPowietrzeZewnetrzne(s, "- ", "oa ", -1);
    EXPECT_TRUE(z("Outdoor air").endsWith("ro=1,2 kg/m3")) << z("Outdoor air").toStdString();

    // A chain whose blocks have no chart points: the heading and the layout only.
    s.We.Schemat = {{"XA", "XC", "XR"}, {0, 3, 9}, 3600};
    WczytajLancuchKarty(s, -1);
    teksty.clear();
    ZalozeniaDoboru(s);
    // Comparing the whole list, not single lines, also proves that no line with made-up room or
    // outdoor data slips in when the lookups fail.
    EXPECT_EQ(teksty, QStringList({"DESIGN ASSUMPTIONS", "- Section layout: XA -> XC -> XR."}));

    // Fewer than two blocks: nothing.
    s.We.Schemat = {{"OA"}, {0}, 3600};
    WczytajLancuchKarty(s, -1);
    teksty.clear();
    ZalozeniaDoboru(s);
    EXPECT_TRUE(teksty.isEmpty());
}

TEST_F(DataSheetTest, NumberTextsRoundHalvesToEven)
{
    // Exact ties show the rounding rule: 20.25 becomes 20,2 and 7.125 becomes 7,12, while 249.5
    // goes up to 250 because 250 is the even neighbour. A value that rounds to zero loses its
    // minus sign. Power drops trailing zeros (26 kW), but moisture content keeps them (9,50 g/kg).
    struct {
        QString tekst, oczekiwany;
    } const przypadki[] = {
        {TekstTemperatury(s, 20.25), "20,2 oC"},  {TekstTemperatury(s, -0.04), "0 oC"},
        {TekstWilgoci(s, 0.0095), "9,50 g/kg"},   {TekstMocy(s, 7.125), "7,12 kW"},
        {TekstMocy(s, 26), "26 kW"},              {TekstStrumieniaMasy(s, 10.284), "10,28 kg/h"},
        {TekstPrzeplywu(s, 3600.5), "3600 m3/h"}, {TekstCisnieniaPa(249.5), "250 Pa"},
        {TekstGestosci(s, 1.155), "1,16 kg/m3"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(p.tekst, p.oczekiwany);
    // Saturated air at 20 oC holds roughly 0.015 kg/kg, so 0.05 would come out far above 100 % and
    // is limited to 100.
    EXPECT_DOUBLE_EQ(WilgotnoscProcent(0.05, 20), 100);
    EXPECT_DOUBLE_EQ(WilgotnoscProcent(0, 20), 0);
}

TEST_F(DataSheetTest, ChainsSeasonsVariantsAndLookups)
{
    // Two chains, the last analysis a winter one with the "_2" points.
    s.We.SezonOstatniejAnalizy = 0;
    s.We.Lancuchy = {{{"OA", "CC", "HC", "RA"}, {0, 3, 4, 9}, 0}, {{"OA_2", "HC_2", "RA_2"}, {0, 4, 9}, 2400}};
    s.We.Analizy = {{"", "Summer design", 1}, {"_2", "", 0}};
    // The chain with the "_2" points takes the last analysis' season, here winter, and the other
    // chain gets the opposite one.
    EXPECT_EQ(SezonLancucha(s, 1), 0);
    EXPECT_EQ(SezonLancucha(s, 0), 1);
    EXPECT_EQ(NazwaSezonu(s, SezonLancucha(s, 1)), "WINTER");
    s.Polski = true;
    EXPECT_EQ(NazwaSezonu(s, SezonLancucha(s, 1)), "ZIMA");
    EXPECT_EQ(NazwaSezonu(s, SezonLancucha(s, 0)), "LATO");
    EXPECT_EQ(AnalizaLancucha(s, 1), 1);
    EXPECT_EQ(AnalizaLancucha(s, 0), 0);  // no suffix matches the entry stored without one
    EXPECT_EQ(AnalizaLancucha(s, 2), -1);
    EXPECT_EQ(NazwaWariantu(s, 0), "Summer design");
    // The fallback name counts from 1, so index 1 reads "Wariant 2"; it is Polish because s.Polski
    // was switched on above.
    EXPECT_EQ(NazwaWariantu(s, 1), "Wariant 2");  // stored without a name

    WczytajLancuchKarty(s, 1);
    EXPECT_EQ(s.Sezon, 0);
    // The loaded chain's number is its index plus one, and the summary entries use this one-based
    // number.
    EXPECT_EQ(s.NumerLancucha, 2);
    EXPECT_EQ(s.Przeplyw, 2400);
    EXPECT_FALSE(s.OstatnioAnalizowany);
    // Airflow 0 takes the diagram's; the same names as the diagram mark the last analysed chain.
    WczytajLancuchKarty(s, 0);
    EXPECT_EQ(s.Przeplyw, 3600);
    EXPECT_TRUE(s.OstatnioAnalizowany);
    // The match with the diagram ignores case and passes over the suggested block "HC?" of kind
    // 10. What remains is OA, CC, HC, RA, which equals chain 0.
    s.We.Schemat = {{"oa", "cc", "HC?", "hc", "ra"}, {0, 3, 10, 4, 9}, 3600};
    WczytajLancuchKarty(s, 0);
    EXPECT_TRUE(s.OstatnioAnalizowany);

    // Without a "_" point the seasons are unknown; one chain has the last analysis' season.
    s.We.Lancuchy[1].Nazwy[0] = "OB";
    EXPECT_EQ(SezonLancucha(s, 1), -1);
    s.We.Lancuchy.resize(1);
    EXPECT_EQ(SezonLancucha(s, 0), 0);

    // 30 blocks load as 27, trimmed.
    TBlokiKarty dlugi;
    // Blocks B0 to B26 fit and the last three are dropped. The blanks around the names check that
    // loading trims them, since later lookups compare names.
    for (int i = 0; i < 30; ++i) {
        dlugi.Nazwy << QStringLiteral(" B%1 ").arg(i);
        dlugi.Rodzaje.push_back(12);
    }
    s.We.Lancuchy = {dlugi};
    WczytajLancuchKarty(s, 0);
    EXPECT_EQ(s.IleBlokow, 27);
    EXPECT_EQ(s.Nazwy[26], "B26");

    // Point and process tables count from 1, which leaves 0 free to mean "not found". Lookups trim
    // the name and ignore case.
    EXPECT_EQ(IndeksPunktuONazwie(" ra "), 4);
    EXPECT_EQ(IndeksPunktuONazwie("XX"), 0);
    Punkt(5, "ra", 25, 0.01);
    IlePunktow = 5;
    EXPECT_EQ(IndeksPunktuONazwie("RA"), 5);  // the last match wins
    EXPECT_EQ(PrzemianaKonczacaSieW("hc "), 2);
    // A process that is not drawn no longer counts as ending in HC, so hiding one in the chart
    // also takes it out of the sheet's lookup.
    Wykres.Przemiany[2].Rysuj = false;
    EXPECT_EQ(PrzemianaKonczacaSieW("HC"), 0);
}

TEST_F(DataSheetTest, WrapFillsTheContentWidthAndCutsAWordWiderThanThePage)
{
    // One word of 300 letters without a blank leaves no place for a normal break, so the wrap has
    // to cut inside the word. Joining the pieces without a separator must give the word back, with
    // no letter lost or repeated.
    const QString slowo = QString("ABCDEFGHIJ").repeated(30);
    TekstZawijany(s, slowo, 9);
    ASSERT_GT(teksty.size(), 1);
    for (const QString& t : teksty) {
        EXPECT_LE(doc->SzerokoscTekstu(t, 9), doc->SzerokoscUzytkowa());
        EXPECT_GE(t.size(), 5);
    }
    EXPECT_EQ(teksty.join(QString()), slowo);
    // Each full piece is the longest that fits.
    EXPECT_GT(doc->SzerokoscTekstu(teksty[0] + slowo.at(teksty[0].size()), 9), doc->SzerokoscUzytkowa());

    // Words are kept whole, runs of blanks give no empty words.
    teksty.clear();
    QStringList slowa;
    for (int i = 0; i < 60; ++i) slowa << QStringLiteral("word%1").arg(i);
    TekstZawijany(s, "  " + slowa.join("   ") + " ", 9);
    ASSERT_GT(teksty.size(), 1);
    EXPECT_EQ(teksty.join(' '), slowa.join(' '));
    // Each line plus a blank and the next line's first word must be too wide; otherwise the wrap
    // broke too early. The last line is left out because nothing follows it.
    for (int i = 0; i + 1 < teksty.size(); ++i)
        EXPECT_GT(doc->SzerokoscTekstu(teksty[i] + ' ' + teksty[i + 1].section(' ', 0, 0), 9), doc->SzerokoscUzytkowa());
}

TEST_F(DataSheetTest, FieldNumbersAndTheDialogsLimits)
{
    // Comma and dot both work as decimal sign, and blanks inside a number are skipped. Text that
    // is no number gives the default. The sign survives (-5 stays -5), so limits are applied
    // later, by PrzyjmijPolaKarty.
    struct {
        const char* tekst;
        double domyslna, wynik;
    } const liczby[] = {{"1 234,5", 400, 1234.5}, {" 12.5 ", 0, 12.5}, {"abc", 400, 400}, {"", 300, 300}, {"-5", 1, -5}};
    for (const auto& l : liczby) EXPECT_DOUBLE_EQ(LiczbaZPolaKarty(l.tekst, l.domyslna), l.wynik) << l.tekst;

    IleZrodelKarty = 3;
    // An entry holds the section name, its type (3 cooling, 4 heating, 5 humidifier), the chosen
    // source and the EER or COP factor.
    ZrodlaKarty[0] = {"CC", 3, 0, 2.5};
    ZrodlaKarty[1] = {"HC", 4, 1, 3.0};
    ZrodlaKarty[2] = {"HU", 5, 2, 3.0};
    struct {
        const char *sprezN, *sprawN, *sprezW, *sprawW, *eer, *cop;
        double eSprezN, eSprawN, eSprezW, eSprawW, eEer, eCop;
    } const pola[] = {
        {"-5", "3", "abc", "150", "0,5", "20", 0, 5, 300, 100, 1, 12},
        {"6000", "65", "250", "80,5", "abc", "4.2", 5000, 65, 250, 80.5, 1, 4.2},  // a text keeps the old EER
        {"abc", "abc", "-1", "abc", 0, 0, 400, 65, 0, 65, 1, 4.2},                 // no field keeps both
    };
    for (const auto& p : pola) {
        TPolaKarty f{" Hala ", "", "Inw", "Proj", " AHU-1 ", p.sprezN, p.sprawN, p.sprezW, p.sprawW, {-1, 3, 0},
                     {p.eer ? p.eer : "", p.cop ? p.cop : "", "99"}};
        // A null text in the table stands for a missing field, so the whole factor list is emptied
        // and both factors must stay as the row before left them.
        if (!p.eer) f.Wsp.clear();
        QString projekt, etap, inwestor, projektant;
        PrzyjmijPolaKarty(f, projekt, etap, inwestor, projektant);
        EXPECT_EQ(projekt, "Hala");
        EXPECT_EQ(NazwaSystemu, "AHU-1");
        EXPECT_DOUBLE_EQ(SprezNawiewu, p.eSprezN) << p.sprezN;
        EXPECT_DOUBLE_EQ(SprawnoscNawiewu, p.eSprawN) << p.sprawN;
        EXPECT_DOUBLE_EQ(SprezWywiewu, p.eSprezW) << p.sprezW;
        EXPECT_DOUBLE_EQ(SprawnoscWywiewu, p.eSprawW) << p.sprawW;
        EXPECT_DOUBLE_EQ(ZrodlaKarty[0].Wsp, p.eEer);
        EXPECT_DOUBLE_EQ(ZrodlaKarty[1].Wsp, p.eCop);
        EXPECT_EQ(ZrodlaKarty[0].Wyb, 0);  // nothing selected keeps the choice
        EXPECT_EQ(ZrodlaKarty[1].Wyb, 3);
        EXPECT_DOUBLE_EQ(ZrodlaKarty[2].Wsp, 3.0);  // a humidifier has no factor
    }
    // These globals outlive the test object, so they go back to the values that unreadable fields
    // fall back to.
    NazwaSystemu.clear();
    SprezNawiewu = 400;
    SprezWywiewu = 300;
    SprawnoscNawiewu = SprawnoscWywiewu = 65;
}

TEST_F(DataSheetTest, SourceListFromDiagramAndChains)
{
    EXPECT_DOUBLE_EQ(NajnizszaTemperaturaPunktow(), 14);
    // The diagram first, then the chains; names unique without case; kinds 3..5 only.
    s.We.Schemat = {{"OA", "CC", "HC", "RA"}, {0, 3, 4, 9}, 3600};
    s.We.Lancuchy = {{{"OA_2", "cc", "HU_2", "DH_2", "RA_2"}, {0, 4, 5, 6, 9}, 0}};
    // From the diagram come CC and HC. The chain's "cc" is the same name again and is dropped
    // despite its kind 4, HU_2 is added, and DH_2 of kind 6 is no source. New cooling entries
    // start at EER 2.5, the others at 3.0.
    ZbierzZrodlaKarty(s);
    ASSERT_EQ(IleZrodelKarty, 3);
    EXPECT_EQ(ZrodlaKarty[0].Naz, "CC");
    EXPECT_EQ(ZrodlaKarty[0].Typ, 3);  // the first found decides the type
    EXPECT_DOUBLE_EQ(ZrodlaKarty[0].Wsp, 2.5);
    EXPECT_EQ(ZrodlaKarty[1].Naz, "HC");
    EXPECT_DOUBLE_EQ(ZrodlaKarty[1].Wsp, 3.0);
    EXPECT_EQ(ZrodlaKarty[2].Naz, "HU_2");
    EXPECT_EQ(IndeksZrodlaKarty(" hu_2 "), 2);
    EXPECT_EQ(IndeksZrodlaKarty("DH_2"), -1);

    // A choice survives a rebuild while its section (name and type) stays.
    ZrodlaKarty[1].Wyb = 2;
    ZrodlaKarty[1].Wsp = 4.5;
    ZrodlaKarty[2].Wyb = 1;
    ZbierzZrodlaKarty(s);
    EXPECT_EQ(ZrodlaKarty[1].Wyb, 2);
    EXPECT_DOUBLE_EQ(ZrodlaKarty[1].Wsp, 4.5);
    // Same name but another type is a different section: the choice 2 and the factor 4.5 chosen
    // for a heating coil must not pass to a humidifier, so both return to their defaults.
    s.We.Schemat.Rodzaje[2] = 5;  // HC is a humidifier now
    s.We.Lancuchy.clear();
    ZbierzZrodlaKarty(s);
    ASSERT_EQ(IleZrodelKarty, 2);
    EXPECT_EQ(ZrodlaKarty[1].Wyb, 0);
    EXPECT_DOUBLE_EQ(ZrodlaKarty[1].Wsp, 3.0);

    // 25 distinct coils keep the first 24.
    TBlokiKarty wiele;
    for (int i = 0; i < 25; ++i) {
        wiele.Nazwy << QStringLiteral("C%1").arg(i);
        // The kinds cycle through 3, 4 and 5 so that each of the 25 blocks qualifies and the limit
        // alone drops C24.
        wiele.Rodzaje.push_back(3 + i % 3);
    }
    s.We.Schemat = {};
    s.We.Lancuchy = {wiele};
    ZbierzZrodlaKarty(s);
    EXPECT_EQ(IleZrodelKarty, 24);
    EXPECT_EQ(ZrodlaKarty[23].Naz, "C23");

    // With no points there is no minimum to find, and 0 oC is returned.
    IlePunktow = 0;
    EXPECT_DOUBLE_EQ(NajnizszaTemperaturaPunktow(), 0);
}

// ---- summary ---------------------------------------------------------------------

class DataSheetSummary : public DataSheetTest {
protected:
    // The last four numbers of an entry are electric power, moisture, sensible load and total
    // load, with cooling and drying negative. DodajDoPodsumowania stamps each entry with the
    // current s.Sezon and s.NumerLancucha, so both must be set before the call. The fan gets
    // season -1, which belongs to both seasons, and s.Sezon is left at -1 afterwards.
    void Wpisy(int sezon)
    {
        s.Sezon = sezon;
        s.NumerLancucha = 1;
        DodajDoPodsumowania(s, 3, "CC", "cooling coil", 10.4, -10, -18, -26);
        DodajDoPodsumowania(s, 4, "HC", "heating coil", 7.5, 0, 7.5, 7.5);
        s.Sezon = -1;
        DodajDoPodsumowania(s, kRodzajWentylatoraNawiewu, "SF", "supply fan", 1.5, 0, 0, 0);
    }
};

TEST_F(DataSheetSummary, TotalsOfOneTable)
{
    Wpisy(1);
    // The totals split by sign: +7.5 counts as heating, -26 as 26 kW of cooling, and moisture -10
    // as condensate. Electric power is 10.4 + 7.5 + 1.5 = 19.4 kW.
    EXPECT_TRUE(TabelaMocySekcji(s, std::nullopt, "All unit sections", std::nullopt));
    EXPECT_TRUE(napisano("   TOTAL heating capacity to install: 7,5 kW;   cooling capacity: 26 kW"))
        << teksty.join('\n').toStdString();
    EXPECT_TRUE(napisano("   TOTAL humidification: 0 kg/h;   moisture removed (condensate): 10 kg/h"));
    EXPECT_TRUE(napisano("   TOTAL estimated electric power input: 19,4 kW  (according to the source types selected in "
                         "the input dialog)"));
    EXPECT_TRUE(z("natural gas").isEmpty());
    // Rows: name, type, the values without their units.
    for (const char* k : {"Qt [kW]", "wt [kg/h]", "P el. [kW]", "-26", "-18", "-10", "10,4", "1,5"})
        EXPECT_TRUE(napisano(k)) << k;

    // Gas of the last entry, shown above 0.001 m3/h.
    UstawGazOstatniego(s, 0.456);
    teksty.clear();
    TabelaMocySekcji(s, std::nullopt, "All", std::nullopt);
    EXPECT_TRUE(napisano("   TOTAL natural gas consumption (gas-fired steam humidification): 0,46 m3/h"));

    // A filter nothing matches writes nothing.
    teksty.clear();
    EXPECT_FALSE(TabelaMocySekcji(s, std::nullopt, "Chain 5", 5));
    EXPECT_TRUE(teksty.isEmpty());
}

TEST_F(DataSheetSummary, SeasonsListBoundsAndNotANumber)
{
    Wpisy(1);
    s.Sezon = 0;
    DodajDoPodsumowania(s, 4, "HC_2", "heating coil", 20, 0, 20, 20);
    PodsumowanieKarty(s);
    EXPECT_TRUE(napisano("SUMMARY - SECTION CAPACITIES"));
    ASSERT_GE(teksty.indexOf("SUMMER"), 0);
    ASSERT_GT(teksty.indexOf("WINTER"), teksty.indexOf("SUMMER"));
    // The fan (every season) is in both tables.
    EXPECT_EQ(teksty.count("SF"), 2);
    // The list counts whole texts, so "HC_2" does not match and the zero proves that the summer
    // coil stays out of the winter table.
    EXPECT_EQ(teksty.mid(teksty.indexOf("WINTER")).count("HC"), 0);
    EXPECT_TRUE(teksty.mid(teksty.indexOf("WINTER")).contains("   TOTAL heating capacity to install: 20 kW;   cooling capacity: 0 kW"));

    s.Podsumowanie.clear();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is stored as 0, since a single NaN would spoil each total it is added to. The list stops
    // at 64 entries, so H64 is dropped without an error.
    for (int i = 0; i < 65; ++i) DodajDoPodsumowania(s, 4, QStringLiteral("H%1").arg(i), "", nan, nan, nan, nan);
    EXPECT_EQ(s.Podsumowanie.size(), 64u);
    EXPECT_EQ(s.Podsumowanie.back().Nazwa, "H63");
    EXPECT_EQ(s.Podsumowanie[0].Qt, 0);
    EXPECT_EQ(s.Podsumowanie[0].Pel, 0);
    DodajDoPodsumowania(s, 4, "H64", "", -3, 0, 0, 0);
    // The full list took no new entry, so this reaches H63. A negative consumption is stored as 0.
    UstawGazOstatniego(s, -1);
    EXPECT_EQ(s.Podsumowanie.back().Gaz, 0);

    // An empty list writes no summary.
    s.Podsumowanie.clear();
    teksty.clear();
    PodsumowanieKarty(s);
    EXPECT_TRUE(teksty.isEmpty());
}

TEST_F(DataSheetSummary, VariantVerdictAndUnmatchedSections)
{
    s.Wariantowa = true;
    s.We.Lancuchy = {{{"OA", "CC", "RA"}, {0, 3, 9}, 0}, {{"OA_2", "CC_2", "RA_2"}, {0, 3, 9}, 0}};
    s.We.Analizy = {{"", "Variant A", 1}, {"_2", "Variant B", 1}};
    struct {
        double a, b;
        const char* werdykt;
    } const przypadki[] = {
        {10.0, 10.04, "   VERDICT: both variants have practically identical total section load."},
        {10.0, 10.06, "   VERDICT: Variant A is the more energy-efficient system."},
        {10.06, 10.0, "   VERDICT: Variant B is the more energy-efficient system."},
    };
    for (const auto& p : przypadki) {
        s.Podsumowanie.clear();
        s.Sezon = 1;
        s.NumerLancucha = 1;
        DodajDoPodsumowania(s, 3, "CC", "", 0, 0, 0, -p.a);
        s.NumerLancucha = 2;
        DodajDoPodsumowania(s, 3, "CC_2", "", 0, 0, 0, -p.b);
        teksty.clear();
        PorownanieWariantow(s);
        EXPECT_TRUE(napisano(p.werdykt)) << p.a << " / " << p.b << "\n" << teksty.join('\n').toStdString();
    }

    // A dehumidifier compares by |Qs| / 0.75; a humidifier only in variant 2 comes last.
    s.Podsumowanie.clear();
    s.NumerLancucha = 1;
    // |-4| / 0.75 = 5.33 kW for drying, plus 5 kW for HC, makes 10.33 kW for variant A. Variant B
    // has 5.33 + 2 = 7.33 kW.
    DodajDoPodsumowania(s, 6, "DH", "", 0, -2, -4, 1);
    DodajDoPodsumowania(s, 4, "HC", "", 0, 0, 5, 5);
    s.NumerLancucha = 2;
    DodajDoPodsumowania(s, 5, "HU_2", "", 0, 3, 0, 2);
    DodajDoPodsumowania(s, 6, "dh_2", "", 0, -2, -4, 1);
    teksty.clear();
    PodsumowanieKarty(s);
    EXPECT_TRUE(napisano("VARIANT: Variant A"));
    EXPECT_TRUE(napisano("VARIANT: Variant B"));
    const int glowa = teksty.indexOf("SYSTEM COMPARISON - SECTION LOADS (absolute values)");
    ASSERT_GE(glowa, 0);
    const QStringList tabela = teksty.mid(glowa);
    // Each row has five cells: name, kind of load, both variants and their difference. Sections
    // pair up by name without suffix and case, so "dh_2" meets "DH" with a difference of 0,00. A
    // section missing on one side gets dashes there and in the difference.
    const QStringList oczekiwane = {"DH", "drying (regen.)", "5,33", "5,33", "0,00",
                                    "HC", "heating", "5,00", "-", "-",
                                    "HU", "humidification", "-", "2,00", "-"};
    const int start = tabela.indexOf("DH");
    ASSERT_GE(start, 0);
    EXPECT_EQ(tabela.mid(start, oczekiwane.size()), oczekiwane);
    EXPECT_TRUE(napisano("   TOTAL section loads:  Variant A = 10,33 kW;   Variant B = 7,33 kW"));
    EXPECT_TRUE(napisano("   VERDICT: Variant B is the more energy-efficient system."));

    // IP: loads in Btu/h with 2 decimals.
    s.UstawJednostki(false);
    teksty.clear();
    PorownanieWariantow(s);
    EXPECT_TRUE(napisano("Variant A [Btu/h]"));
    EXPECT_TRUE(napisano(numtext::FixedStr(Q2BTU(5), 2))) << teksty.join('\n').toStdString();
}

}  // namespace
