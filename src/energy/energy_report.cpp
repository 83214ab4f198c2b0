// The energy calculator's workbook report: a sheet built in code for the
// interface language and unit system, with our captions beside the fixed cells
// the report fills (header, inputs, curves, schedule, results, monthly sums,
// unit texts, energy sources) and the window's picture at A80, 670 pt wide.
#include "energy/energy_report.h"

#include "physics/converters.h"
#include "platform/numtext.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"

namespace energy {

// Looks the number up with find, because operator[] would insert a missing key and isn't available
// in a const method. An unknown number gives an empty text, which the results part of
// ZapiszRaportKZE takes as "write no cell".
QString TDaneRaportuKZE::Etykieta(int n) const
{
    const auto i = Etykiety.find(n);
    return i == Etykiety.end() ? QString() : i->second;
}

// Three rows each for heating, cooling, humidification and fans: demand, use, CO2. ZapiszRaportKZE
// pairs row i here with entry i of kWierszeArkusza, so a row moved or added here needs the same
// change there. The first member picks the row of d.Miesiace, the second the conversion and the
// unit text.
const TWierszMiesieczny21 kWierszeMiesieczne21[12] = {
    {kZapotrzebowanieGrzania, TRodzajMiesieczny::Energia, "Zapotrzebowanie - grzanie", "Demand - heating"},
    {kZuzycieGrzania, TRodzajMiesieczny::Energia, "Zuzycie - grzanie", "Use - heating"},
    {kCO2Grzania, TRodzajMiesieczny::CO2, "Emisja CO2 - grzanie", "CO2 emission - heating"},
    {kZapotrzebowanieChlodzenia, TRodzajMiesieczny::Energia, "Zapotrzebowanie - chlodzenie", "Demand - cooling"},
    {kZuzycieChlodzenia, TRodzajMiesieczny::Energia, "Zuzycie - chlodzenie", "Use - cooling"},
    {kCO2Chlodzenia, TRodzajMiesieczny::CO2, "Emisja CO2 - chlodzenie", "CO2 emission - cooling"},
    {kZapotrzebowanieNawilzania, TRodzajMiesieczny::Energia, "Zapotrzebowanie - nawilzanie", "Demand - humidification"},
    {kZuzycieNawilzania, TRodzajMiesieczny::Energia, "Zuzycie - nawilzanie", "Use - humidification"},
    {kCO2Nawilzania, TRodzajMiesieczny::CO2, "Emisja CO2 - nawilzanie", "CO2 emission - humidification"},
    {kZapotrzebowanieWentylatorow, TRodzajMiesieczny::Energia, "Zapotrzebowanie - wentylatory", "Demand - fans"},
    {kZuzycieWentylatorow, TRodzajMiesieczny::Energia, "Zuzycie - wentylatory", "Use - fans"},
    {kCO2Wentylatorow, TRodzajMiesieczny::CO2, "Emisja CO2 - wentylatory", "CO2 emission - fans"},
};

// Converts first and rounds last, so the rounding applies to the unit shown. CO2 comes in tonnes:
// a monthly row of 0.0123 becomes 12.3 kg, while the total stays in tonnes with two decimals,
// 1.234 giving 1.23. In IP both go through kilograms to pounds, hence the factor 1000 in both
// branches.
double WartoscMiesieczna21(double v, TRodzajMiesieczny rodzaj, bool ip)
{
    switch (rodzaj) {
    case TRodzajMiesieczny::Energia:
        return numtext::RoundHalfEven(ip ? Q2BTU(v) : v, 1);
    case TRodzajMiesieczny::CO2:
        return numtext::RoundHalfEven(ip ? KGH2LBH(v * 1000) : v * 1000, 1);
    case TRodzajMiesieczny::CO2Razem:
        return numtext::RoundHalfEven(ip ? KGH2LBH(v * 1000) : v, 2);
    }
    // Reached only by a value outside the enumerators; it passes through unconverted and
    // unrounded.
    return v;
}

// One schedule cell: empty when the day or the hour is off, "x" for a CAV system, otherwise two
// field texts joined by a slash. The fields run day by day in two blocks of 168, 34..201 and
// 202..369: day 2, hour 5 gives i = 29 and so the fields 63 and 231.
QString KomorkaHarmonogramu21(const TDaneRaportuKZE& d, int dzien, int godzina)
{
    // Must stay ahead of the next test, which indexes CheckListBox directly with the day and hour.
    if (dzien < 1 || dzien > 7 || godzina < 0 || godzina > 23) return {};
    if (!d.Okno.CheckBox(dzien) || !d.Okno.CheckListBox[dzien][godzina]) return {};
    if (d.CAV()) return QStringLiteral("x");
    const int i = 24 * (dzien - 1) + godzina;
    return d.Okno.EditText(34 + i) + QLatin1Char('/') + d.Okno.EditText(202 + i);
}

// The marker goes into the name unchanged, so the caller has to pass characters a file name can
// hold.
QString NazwaRaportuKZE(const QString& znacznik)
{
    return QStringLiteral("VY_GRAF_KZE_RAPORT-") + znacznik + QStringLiteral(".xlsx");
}

namespace {

// Decodes as UTF-8 because the captions are narrow literals with Polish letters; the source has to
// stay in that encoding.
QString PL(bool pl, const char* p, const char* e) { return QString::fromUtf8(pl ? p : e); }

// Column letters as 0-based indices.
enum { A, B, C, D, E, F, G, H, I, J, K, L };

}  // namespace

// Puts captions first and values second into one workbook object, and saves only in the last
// statement, whose result is returned. The blad pointer is just handed on to that save.
bool ZapiszRaportKZE(const QString& plik, const TDaneRaportuKZE& d, QString* blad)
{
    const bool pl = d.Polski;
    const bool ip = d.IP;
    // These texts only label the cells. Field texts are copied without conversion, so d.IP must
    // match the units the window's fields are in; the monthly sums alone are converted here.
    const QString uA = ip ? QStringLiteral("CFM") : QStringLiteral("m3/h");
    const QString uT = ip ? QStringLiteral("F") : QStringLiteral("oC");
    const QString uP = ip ? QStringLiteral("in.wg") : QStringLiteral("Pa");
    const QString uE = ip ? QStringLiteral("BTU") : QStringLiteral("kWh");
    const QString uM = ip ? QStringLiteral("lb") : QStringLiteral("kg");
    const QString cur = d.Waluta();
    platform::TSkoroszyt s(pl ? QStringLiteral("Raport KZE") : QStringLiteral("Energy report"));
    const reports::TFormatyRaportu f = reports::FormatyRaportu();
    // Rows 1-based, as the sheet shows them.
    auto tekst = [&](int w, int k, const QString& t, const platform::TFormatKomorki& fm = {}) { s.Tekst(w - 1, k, t, fm); };
    // Like the text helper, takes a 1-based row and a 0-based column. Calls that bypass these
    // helpers, for the date and the picture, subtract the 1 themselves.
    auto num = [&](int w, int k, double v) { s.Liczba(w - 1, k, v); };
    auto glowy = [&](int w, int k0, const QStringList& t) {
        for (int i = 0; i < t.size(); ++i) tekst(w, k0 + i, t[i], f.glowa);
    };
    s.Kolumny(A, L, 13);

    // Our captions (the template) around the cells the report fills.
    tekst(1, A,
          PL(pl, "VY GRAF - analiza zużycia energii i emisji CO2 przez układ wentylacyjny",
             "VY GRAF - ventilation system energy use and CO2 emission analysis"),
          f.tytul);
    const char* const etykietyNaglowka[5][2] = {
        {"Projekt:", "Project:"}, {"Data:", "Date:"}, {"Inwestor:", "Investor:"}, {"Projektant:", "Designer:"},
        {"Ciśnienie [hPa]:", "Pressure [hPa]:"}};
    for (int i = 0; i < 5; ++i) tekst(3 + i, A, PL(pl, etykietyNaglowka[i][0], etykietyNaglowka[i][1]), f.etykieta);
    tekst(4, F, PL(pl, "Rodzaj systemu:", "System type:"), f.etykieta);
    tekst(7, E, PL(pl, "Miasto:", "City:"), f.etykieta);
    tekst(11, A, PL(pl, "Dane wejściowe", "Input data"), f.etykieta);
    glowy(12, A,
          {"Vs [" + uA + "]", "Vex [" + uA + "]", "nrec [%]", "Vfa [" + uA + "]", "tsw [" + uT + "]", "teh [" + uT + "]",
           "tss [" + uT + "]", "tccs [" + uT + "]", "tsc [" + uT + "]", "tis [" + uT + "]", "tac [" + uT + "]",
           "tdr [" + uT + "]"});
    glowy(15, A,
          {"fs [%]", "fw [%]", "htw [%]", "hts [%]", "hvm [%]", "ha [%]", "hsf [%]", "hexf [%]", "Dps [" + uP + "]",
           "Dpex [" + uP + "]"});
    glowy(17, A, {"Ch", "Cc", "Cvm", "CH2O", "Cfan"});
    glowy(17, G, {"hhs [%]", "hcs [%]", "hms [%]", "hfs [%]"});
    tekst(20, A, PL(pl, "Krzywa grzewcza", "Heating curve"), f.etykieta);
    tekst(21, A, "te [" + uT + "]", f.etykieta);
    tekst(22, A, "tsw [" + uT + "]", f.etykieta);
    tekst(23, A, PL(pl, "Krzywa chłodzenia", "Cooling curve"), f.etykieta);
    tekst(24, A, "te [" + uT + "]", f.etykieta);
    tekst(25, A, "tss [" + uT + "]", f.etykieta);
    glowy(27, A,
          pl ? QStringList{"GODZINA", "PON.", "WT.", "ŚR.", "CZW.", "PT.", "SO.", "NIEDZ."}
             : QStringList{"HOUR", "MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"});
    for (int h = 0; h < 24; ++h) tekst(28 + h, A, QString::number(h) + QStringLiteral(":00"), f.etykieta);
    tekst(53, A, PL(pl, "Wyniki roczne", "Annual results"), f.etykieta);
    glowy(54, A,
          {"Eh(u)", "Kh", "Ec(u)", "Kc", "Em(u)", "Km", "Ef(u)", "Kf", "mH2O", "KH2O",
           PL(pl, "Suma", "Total")});
    for (int k : {A, C, E, G}) tekst(55, k, QStringLiteral("kWh"), f.etykieta);
    tekst(55, I, QStringLiteral("kg"), f.etykieta);
    glowy(60, A,
          {"ECO2h [t]", "ECO2c [t]", "ECO2m [t]", "ECO2f [t]", "TCO2 [t]", "TOE", "Eh(e) [kWh]", "Ec(e) [kWh]",
           "Em(e) [kWh]", "Ef(e) [kWh]"});
    tekst(78, A, PL(pl, "Okno kalkulatora", "The calculator window"), f.etykieta);
    tekst(98, A, PL(pl, "Sumy miesięczne (miesiące 1..12)", "Monthly sums (months 1..12)"), f.etykieta);
    // Has to agree with the CO2Razem branch of WartoscMiesieczna21: pounds in IP, tonnes
    // otherwise.
    const QString razem = ip ? QStringLiteral("lb") : (pl ? QStringLiteral("tony") : QStringLiteral("t"));
    // Sheet rows of the twelve monthly rows, then of the total CO2.
    const int kWierszeArkusza[13] = {101, 103, 105, 109, 111, 113, 116, 118, 120, 123, 125, 127, 131};
    // Each caption stands one row above its values: the first in row 100, its twelve months in row
    // 101.
    for (int i = 0; i < 12; ++i) {
        const TWierszMiesieczny21& m = kWierszeMiesieczne21[i];
        tekst(kWierszeArkusza[i] - 1, A,
              PL(pl, m.pl, m.en) + " [" + (m.rodzaj == TRodzajMiesieczny::Energia ? uE : uM) + "]", f.etykieta);
    }
    tekst(kWierszeArkusza[12] - 1, A, PL(pl, "Calkowita emisja CO2", "Total CO2 emission") + " [" + razem + "]",
          f.etykieta);
    tekst(135, A, PL(pl, "Jednostki cen i kosztów", "Units of prices and costs"), f.etykieta);
    for (int w = 136; w <= 138; ++w) tekst(w, K, PL(pl, "Cena:", "Price:"), f.etykieta);
    tekst(160, C, PL(pl, "Cena:", "Price:"), f.etykieta);
    tekst(161, C, PL(pl, "Cena:", "Price:"), f.etykieta);
    // Written for English only, and the row list must match the one that later fills column L with
    // the currency per year.
    if (!pl)
        for (int w : {143, 146, 149, 152, 154, 156}) tekst(w, K, QStringLiteral("Cost:"), f.etykieta);
    const char* const zrodla[4][2] = {{"Źródło energii grzewczej:", "Heating energy source:"},
                                      {"Źródło energii chłodniczej:", "Cooling energy source:"},
                                      {"Źródło energii nawilżania:", "Humidification energy source:"},
                                      {"Źródło energii wentylatorów:", "Fan energy source:"}};
    for (int i = 0; i < 4; ++i) tekst(162 + i, E, PL(pl, zrodla[i][0], zrodla[i][1]), f.etykieta);

    // The report's own cells, in the order of its tables.
    const TForm21Model& o = d.Okno;
    tekst(3, B, d.Projekt);
    s.Data(4 - 1, B, d.Chwila, f.data);
    tekst(5, B, d.Inwestor);
    tekst(6, B, d.Projektant);
    // Pascals to hectopascals: 101325 is shown as 1013.25.
    tekst(7, B, numtext::FloatToStr(d.Cisnienie / 100));
    tekst(7, F, o.ComboBox1);
    tekst(4, G, d.RodzajSystemu());
    // Field numbers in the order of the captions in row 12, so entry k fills column k: the third,
    // field 27, lands in C13 under "nrec". The next list does the same for row 15.
    const int wejscia13[12] = {1, 30, 27, 28, 2, 22, 8, 23, 9, 13, 24, 380};
    for (int k = 0; k < 12; ++k) tekst(13, A + k, o.EditText(wejscia13[k]));
    const int wejscia16[10] = {29, 14, 7, 12, 15, 25, 18, 21, 17, 20};
    for (int k = 0; k < 10; ++k) tekst(16, A + k, o.EditText(wejscia16[k]));
    for (int k = A; k <= E; ++k) tekst(18, k, cur);
    for (int k = 0; k < 4; ++k) tekst(18, G + k, o.EditText(370 + k));
    const int wejscia19[5] = {10, 11, 16, 26, 19};
    for (int k = 0; k < 5; ++k) tekst(19, A + k, o.EditText(wejscia19[k]));
    // For each curve: its first sheet row, its window, whether the curve is in use, and the field
    // with the constant temperature that replaces it when it isn't.
    const struct {
        int wiersz;
        const TFormKrzywejModel& krzywa;
        bool zKrzywej;
        int stale;
    } kKrzywe[2] = {{21, d.Okno41, o.CheckBox(21), 2}, {24, d.Okno42, o.CheckBox(22), 8}};
    for (const auto& kr : kKrzywe)
        for (int k = 0; k < 10; ++k) {
            // A point's supply temperature sits 12 fields after its outdoor temperature, so k = 0
            // puts Edit2 in column B and Edit14 below it. With the curve off, the lower row
            // repeats the constant in all ten columns while the outdoor temperatures are still
            // written.
            tekst(kr.wiersz, B + k, kr.krzywa.EditText(k + 2));
            tekst(kr.wiersz + 1, B + k, kr.zKrzywej ? kr.krzywa.EditText(k + 14) : o.EditText(kr.stale));
        }
    for (int h = 0; h < 24; ++h)
        for (int dzien = 1; dzien <= 7; ++dzien) tekst(28 + h, B + dzien - 1, KomorkaHarmonogramu21(d, dzien, h));
    for (int k : {B, D, F, H, J, K}) tekst(55, k, cur);
    // A label that holds no number is written as it stands, so nothing shown is lost.
    const auto wynik = [&](int w, int k, int etykieta) {
        // The trimmed text is only for the number test; text that fails it is written untrimmed,
        // and an empty label leaves the cell alone.
        const QString t = d.Etykieta(etykieta);
        double v = 0;
        if (numtext::TryStrToFloat(t.trimmed(), v, numtext::kProgramSeparator, true)) num(w, k, v);
        else if (!t.isEmpty()) tekst(w, k, t);
    };
    // Label numbers in the order of the captions in row 54; the next list follows those in row 60.
    const int wyniki56[11] = {71, 79, 72, 80, 95, 96, 110, 111, 136, 137, 106};
    for (int k = 0; k < 11; ++k) wynik(56, A + k, wyniki56[k]);
    const int wyniki61[10] = {186, 187, 188, 189, 196, 198, 124, 125, 181, 182};
    for (int k = 0; k < 10; ++k) wynik(61, A + k, wyniki61[k]);
    // The thirteenth pass is the CO2 total, which has no row in kWierszeMiesieczne21 and so takes
    // its data row and kind from constants.
    for (int i = 0; i < 13; ++i) {
        const int rzad = i < 12 ? kWierszeMiesieczne21[i].rzad : kCO2Razem;
        const TRodzajMiesieczny rodzaj = i < 12 ? kWierszeMiesieczne21[i].rodzaj : TRodzajMiesieczny::CO2Razem;
        for (int mies = 0; mies < 12; ++mies)
            num(kWierszeArkusza[i], A + mies, WartoscMiesieczna21(d.Miesiace[static_cast<size_t>(rzad)][static_cast<size_t>(mies)], rodzaj, ip));
    }
    const QString naKWh = cur + (ip ? QStringLiteral("/BTU/h") : QStringLiteral("/kWh"));
    tekst(160, D, naKWh);
    tekst(161, D, naKWh);
    for (int w = 136; w <= 138; ++w) tekst(w, L, naKWh);
    if (!pl)
        for (int w : {143, 146, 149, 152, 154, 156}) tekst(w, L, cur + QStringLiteral("/year"));
    for (int i = 0; i < 4; ++i) tekst(162 + i, F, d.Zrodla[i]);
    // The row is 0-based here, so 79 is sheet row 80. No cells are written in rows 79 to 97, which
    // leaves the picture room above the monthly sums.
    reports::WstawObrazRaportu(s, 80 - 1, d.ObrazOkna, 670);
    return s.Zapisz(plik, blad);
}

}  // namespace energy
