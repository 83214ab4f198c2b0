// The energy calculator's PDF report on the PDF writer: header rows, the
// input, curve, schedule and result tables with the window's texts, the four
// pies, a bar chart of the monthly use drawn on the page, the monthly table and
// the legend of the symbols.
#include "energy/energy_report.h"

#include "physics/converters.h"
#include "platform/numtext.h"
#include "reports/pdf_document.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace energy {

namespace {

// Lays out the whole PDF report from top to bottom on one shared writer, whose write position
// links the sections. PiszRaportPdfKZE drives the order: it picks the unit texts and the language
// once and hands them to small helpers, which open a table, add its rows and close it. Texts of
// fields and labels pass through unchanged, while monthly sums are converted on their way out. The
// bar chart is the exception to the table flow: it paints on the writer's canvas itself, so it
// must reserve its height first and set the write position afterwards.
QString PL(bool pl, const char* p, const char* e) { return QString::fromUtf8(pl ? p : e); }

// Unit texts of the report: airflow, temperature, pressure, energy, mass.
struct TJednostki {
    QString uA, uT, uP, uE, uM;
};
// The braces fill TJednostki by position, so both lists must keep the order uA, uT, uP, uE, uM. A
// new unit needs a value at the same place in both lists, or the later texts shift to the wrong
// quantity.
TJednostki Jednostki(bool ip)
{
    if (ip) return {"CFM", "F", "in.wg", "BTU", "lb"};
    return {"m3/h", "oC", "Pa", "kWh", "kg"};
}

// Joins a symbol and its unit for a header cell: "Vs" with "m3/h" gives "Vs [m3/h]". The currency
// goes through the same path, so "Ch" shows whatever currency text the window holds.
QString Nawias(const char* symbol, const QString& jednostka)
{
    return QString::fromLatin1(symbol) + QStringLiteral(" [") + jednostka + QLatin1Char(']');
}

// Section titles share this one style, so a change here reaches all of them; the legend's heading
// calls Tekst directly with the smaller size 10.
void Tytul(reports::TPdfDoc& doc, const QString& t) { doc.Tekst(t, 11, true, Qt::black); }

// A one-row table of field or label texts under their headers, equal columns, 7 pt, zebra.
void TabelaJednegoWiersza(reports::TPdfDoc& doc, const QStringList& glowy, const QStringList& wartosci)
{
    // One weight of 1.0 per header makes the columns equal. The number of columns follows the
    // headers, so the values must come in the same number and order.
    doc.TabelaStart(glowy, std::vector<double>(static_cast<size_t>(glowy.size()), 1.0), 7, true);
    doc.TabelaWiersz(wartosci, false);
    doc.TabelaKoniec();
}

// Returns the texts in the order of the list, not in numeric order. The caller pairs them with its
// headers purely by position: in the first input table the fifth number, 2, lands under tsw.
QStringList Pola(const TForm21Model& o, std::initializer_list<int> numery)
{
    QStringList w;
    for (int n : numery) w << o.EditText(n);
    return w;
}

// The counterpart of Pola for the result labels, with the same rule: position in the list decides
// the header a text appears under.
QStringList Etykiety(const TDaneRaportuKZE& d, std::initializer_list<int> numery)
{
    QStringList w;
    for (int n : numery) w << d.Etykieta(n);
    return w;
}

// Prints ten curve points as two rows, te above and the supply temperature below. With zKrzywej
// off the curve's second row is not read, and the constant `stala` is repeated under each point
// instead, so the table keeps its shape in both modes.
void TabelaKrzywej(reports::TPdfDoc& doc, const TFormKrzywejModel& krzywa, bool zKrzywej, const QString& stala,
                   const QString& te, const QString& ts)
{
    QStringList glowy{QString()};
    for (int k = 1; k <= 10; ++k) glowy << QString::number(k);
    std::vector<double> szer{1.4};
    // Only the ten added weights become 1.0; the first column keeps 1.4 for the row captions. The
    // total of 11 matches the empty corner header plus the numbers 1 to 10.
    szer.resize(11, 1.0);
    doc.TabelaStart(glowy, szer, 7, true);
    QStringList r1{te}, r2{ts};
    for (int k = 0; k < 10; ++k) {
        // The te fields are 2 to 11 and the supply fields 14 to 23: k = 0 reads 2 and 14, k = 9
        // reads 11 and 23. Fields 12 and 13 are not part of the table.
        r1 << krzywa.EditText(k + 2);
        r2 << (zKrzywej ? krzywa.EditText(k + 14) : stala);
    }
    doc.TabelaWiersz(r1, false);
    doc.TabelaWiersz(r2, false);
    doc.TabelaKoniec();
}

// One row of the monthly table: the label and twelve values as printed.
void WierszMiesieczny21(reports::TPdfDoc& doc, const QString& etykieta, const std::array<double, 12>& wiersz,
                        TRodzajMiesieczny rodzaj, bool ip)
{
    QStringList w{etykieta};
    // The conversion and rounding belong to WartoscMiesieczna21, driven by `rodzaj`; the caller
    // has to put the matching unit into the label, since nothing here checks it.
    for (double v : wiersz) w << numtext::FloatToStr(WartoscMiesieczna21(v, rodzaj, ip));
    doc.TabelaWiersz(w, false);
}

void WierszLegendy21(reports::TPdfDoc& doc, const QStringList& szesc) { doc.TabelaWiersz(szesc, false); }

void DodajWykresPdf21(reports::TPdfDoc& doc, QImage obraz)
{
    // A chart that was not rendered has no size. Returning before the gap as well means a left-out
    // pie leaves no blank space on the page.
    if (obraz.width() <= 0 || obraz.height() <= 0) return;
    doc.Obraz(obraz, 110);
    doc.Odstep(2);
}

}  // namespace

QString NazwaRaportuPdfKZE(const QDateTime& chwila)
{
    // In Qt's format "MM" is the month and "mm" the minutes, so their case matters. Without an
    // AM/PM mark "hh" runs from 00 to 23, and the hyphen instead of a colon keeps the name valid
    // as a Windows file name.
    return QStringLiteral("VY-GRAF_KZE_") + chwila.toString(QStringLiteral("yyyy-MM-dd_hh-mm"));
}

QString TytulRaportuPdfKZE(bool polski, const QString& adresWww)
{
    // The parentheses are added in either case, so an empty address still leaves "()" after the
    // title.
    return PL(polski, "Analiza zuzycia energii i emisji CO2 przez uklad wentylacyjny",
              "Ventilation system energy use and CO2 emission analysis") +
           QStringLiteral("  (") + adresWww + QLatin1Char(')');
}

double WartoscSlupka21(const TBilansMiesieczny& b, bool ip, int c, int m)
{
    // Categories and months outside their ranges yield 0 instead of indexing past the table;
    // months count from 1 here but from 0 in the table.
    if (c < 0 || c > 3 || m < 1 || m > 12) return 0;
    // Relies on demand and use rows alternating in TWierszMiesieczny: from kZuzycieGrzania = 1,
    // steps of 2 reach rows 1, 3, 5 and 7, so c = 3 gives kZuzycieWentylatorow. Inserting a row
    // among these eight would make the bars show other data.
    const double v = b[static_cast<size_t>(kZuzycieGrzania + 2 * c)][static_cast<size_t>(m - 1)];
    const double w = ip ? Q2BTU(v) : v;
    return w < 0 ? 0 : w;
}

// Works in two passes over the same 48 values: the first finds the largest, which sets the scale,
// and the second draws the bars. Both use WartoscSlupka21, so the scale and the bars share one
// unit and one treatment of negatives.
void RysujSlupkiMiesieczne21(reports::TPdfDoc& doc, const TDaneRaportuKZE& d)
{
    double vmax = 0;
    for (int m = 1; m <= 12; ++m)
        for (int c = 0; c < 4; ++c) vmax = std::max(vmax, WartoscSlupka21(d.Miesiace, d.IP, c, m));
    // Besides leaving out an empty chart, this protects the bar height below, which divides by
    // vmax. It comes before anything is reserved or drawn, so the write position stays put.
    if (!(vmax > 0)) return;
    const int H = doc.MmY(70);
    const int L = doc.MmY(6);
    // Asks for 88 mm in one piece: 70 for the plot, 6 for the month numbers and 12 for the legend
    // and spare room. Y0 has to be read after this call, because reserving may change the write
    // position.
    doc.Zarezerwuj(doc.MmY(12) + H + L);
    // The 14 mm taken off the usable width are the left margin for the scale's values; X0 starts
    // the plot just behind it.
    const int W = doc.SzerokoscUzytkowa() - doc.Mm(14);
    const int X0 = doc.Lewy() + doc.Mm(14);
    const int Y0 = doc.Y();
    QPainter& p = *doc.Canvas();
    // Font and pen are changed below on the writer's own painter; the restore at the end gives the
    // caller its settings back.
    p.save();
    const auto zaokr = [](double v) { return static_cast<int>(std::lround(v)); };
    // Scale: grid lines and their values. Texts are placed by their top edge, as the page's own texts.
    p.setFont(doc.Czcionka(6));
    for (int i = 0; i <= 4; ++i) {
        // Page coordinates grow downwards, so heights are subtracted from the bottom edge Y0 + H.
        // At i = 0 the line would coincide with the horizontal axis, so only its value is printed.
        const int y = Y0 + H - zaokr(double(i) * H / 4);
        if (i > 0) {
            p.setPen(QColor(208, 208, 208));
            p.drawLine(X0, y, X0 + W, y);
        }
        p.setPen(Qt::black);
        // drawText takes the baseline, hence the added ascent; the 1.5 mm lift the text's top
        // above the line so that it sits roughly level with it. With vmax = 1000 the values are 0,
        // 250, 500, 750 and 1000.
        p.drawText(doc.Lewy(), y - doc.MmY(1.5) + p.fontMetrics().ascent(),
                   numtext::FloatToStr(numtext::RoundHalfEven(i * vmax / 4, 1)));
    }
    // Bars: four per month, at least one pixel for any value above 0.
    const QColor kolory[4] = {QColor(255, 165, 10), QColor(0, 0, 255), QColor(0, 128, 0), QColor(128, 128, 128)};
    // A month's slot is W / 12, that is five bar widths: four bars and one width of space. With W
    // = 600 the slot is 50 and b is 10; the bars start 5 in and end at 45, leaving 5 on either
    // side.
    const int b = std::max(2, W / 60);
    for (int m = 1; m <= 12; ++m) {
        // Each slot's start is computed from the full width and then rounded, so rounding errors
        // do not add up towards December.
        const int x = zaokr(double(m - 1) * W / 12) + X0 + b / 2;
        for (int c = 0; c < 4; ++c) {
            const double v = WartoscSlupka21(d.Miesiace, d.IP, c, m);
            // Heights are proportional to vmax: with H = 700 and vmax = 1000 a value of 250 is 175
            // pixels high. A value of 0.5 gives 0.35, which rounds to 0 and is then raised to 1.
            int wys = zaokr(H * v / vmax);
            if (wys == 0 && v > 0) wys = 1;
            // Filled in its colour, its outline included: exactly b across and wys down.
            if (wys > 0) p.fillRect(QRect(x + c * b, Y0 + H - wys, b, wys), kolory[c]);
        }
        p.setPen(Qt::black);
        // W / 24 is the middle of the slot; stepping back 1 mm roughly centres the number under
        // its four bars.
        p.drawText(zaokr(double(m - 1) * W / 12) + X0 + zaokr(W / 24.0) - doc.Mm(1), Y0 + H + doc.MmY(1) +
                       p.fontMetrics().ascent(), QString::number(m));
    }
    // Axes.
    p.setPen(Qt::black);
    p.drawLine(X0, Y0, X0, Y0 + H);
    p.drawLine(X0, Y0 + H, X0 + W, Y0 + H);
    // Legend below the plot.
    const char* const nazwy[4][2] = {
        {"grzanie", "heating"}, {"chlodzenie", "cooling"}, {"nawilzanie", "humidification"}, {"wentylatory", "fans"}};
    // The legend's entries run from left to right, and x moves on by the measured width of each
    // name. Translated names of another length therefore do not overlap.
    int x = X0;
    const int yl = Y0 + H + L;
    for (int c = 0; c < 4; ++c) {
        const QString nazwa = PL(d.Polski, nazwy[c][0], nazwy[c][1]);
        p.fillRect(QRect(x, yl, doc.Mm(3), doc.MmY(2.5)), kolory[c]);
        p.setPen(Qt::black);
        p.drawText(x + doc.Mm(4), yl + p.fontMetrics().ascent(), nazwa);
        x += doc.Mm(4) + p.fontMetrics().horizontalAdvance(nazwa) + doc.Mm(6);
    }
    p.restore();
    // Painting on the canvas does not advance the writer, so the position is set by hand. The end
    // lies 82 mm below Y0, inside the 88 mm reserved.
    doc.SetY(Y0 + H + L + doc.MmY(6));
}

// Expects a writer that is already open and appends to it from its current position. The title and
// the file name come from the functions above and are not printed here.
void PiszRaportPdfKZE(reports::TPdfDoc& doc, const TDaneRaportuKZE& d)
{
    const bool pl = d.Polski;
    const TJednostki u = Jednostki(d.IP);
    const QString cur = d.Waluta();
    const TForm21Model& o = d.Okno;

    // 1. Header rows.
    const std::pair<const char*, const char*> etykiety[] = {
        {"Projekt:", "Project:"},     {"Etap:", "Stage:"},
        {"Data:", "Date:"},           {"Inwestor:", "Investor:"},
        {"Projektant:", "Designer:"}, {"Rodzaj systemu:", "System type:"},
        {"Cisnienie atmosferyczne:", "Atmospheric pressure:"},
        {"Miasto:", "City:"},         {"System jednostek:", "Units system:"}};
    // Runs parallel to `etykiety`: nine values for nine labels, in the same order. The loop is
    // bounded by the labels alone, so an added label without its value would read past this array.
    // The pressure is turned from Pa into hPa: 101325 prints as 1013.25. The date follows the
    // system's locale, not the report's language.
    const QString wartosci[] = {
        d.Projekt,
        d.Etap,
        QLocale::system().toString(d.Chwila, QLocale::ShortFormat),
        d.Inwestor,
        d.Projektant,
        d.RodzajSystemu(),
        numtext::FloatToStr(numtext::RoundHalfEven(d.Cisnienie / 100, 2)) + QStringLiteral(" hPa"),
        o.ComboBox1,
        d.IP ? PL(pl, "Imperialny (IP)", "Imperial (IP)") : PL(pl, "Metryczny (SI)", "Metric (SI)")};
    for (size_t i = 0; i < std::size(etykiety); ++i)
        doc.TekstWiersz(PL(pl, etykiety[i].first, etykiety[i].second), wartosci[i], 10);

    // 2.–5. Inputs.
    doc.Odstep(3);
    Tytul(doc, PL(pl, "Dane wejsciowe", "Input data"));
    // Headers and field numbers are matched by position, here and in the tables below. A column
    // has to be added to or removed from both lists at the same index.
    TabelaJednegoWiersza(doc,
                         {Nawias("Vs", u.uA), Nawias("Vex", u.uA), "nrec [%]", Nawias("Vfa", u.uA), Nawias("tsw", u.uT),
                          Nawias("teh", u.uT), Nawias("tss", u.uT), Nawias("tccs", u.uT), Nawias("tsc", u.uT),
                          Nawias("tis", u.uT), Nawias("tac", u.uT), Nawias("tdr", u.uT)},
                         Pola(o, {1, 30, 27, 28, 2, 22, 8, 23, 9, 13, 24, 380}));
    doc.Odstep(1);
    TabelaJednegoWiersza(doc,
                         {"fs [%]", "fw [%]", "htw [%]", "hts [%]", "hvm [%]", "ha [%]", "hsf [%]", "hexf [%]",
                          Nawias("Dps", u.uP), Nawias("Dpex", u.uP)},
                         Pola(o, {29, 14, 7, 12, 15, 25, 18, 21, 17, 20}));
    doc.Odstep(1);
    TabelaJednegoWiersza(doc,
                         {Nawias("Ch", cur), Nawias("Cc", cur), Nawias("Cvm", cur), Nawias("CH2O", cur),
                          Nawias("Cfan", cur), "hhs [%]", "hcs [%]", "hms [%]", "hfs [%]"},
                         Pola(o, {10, 11, 16, 26, 19, 370, 371, 372, 373}));

    // 6.–7. Curves: points 2 to 11.
    doc.Odstep(3);
    Tytul(doc, PL(pl, "Krzywa grzewcza", "Heating curve"));
    // Box 21 decides between the curve and the constant tsw, the same field 2 as in the input
    // table. The cooling curve below does the same with box 22 and field 8, tss.
    TabelaKrzywej(doc, d.Okno41, o.CheckBox(21), o.EditText(2), Nawias("te", u.uT), Nawias("tsw", u.uT));
    doc.Odstep(1);
    Tytul(doc, PL(pl, "Krzywa chlodzenia", "Cooling curve"));
    TabelaKrzywej(doc, d.Okno42, o.CheckBox(22), o.EditText(8), Nawias("te", u.uT), Nawias("tss", u.uT));

    // 8. The week schedule.
    doc.Odstep(3);
    Tytul(doc, PL(pl, "HARMONOGRAM PRACY URZADZENIA", "OPERATION SCHEDULE"));
    doc.TabelaStart(pl ? QStringList{"GODZINA", "PON.", "WT.", "SR.", "CZW.", "PT.", "SO.", "NIEDZ."}
                       : QStringList{"HOUR", "MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"},
                    std::vector<double>(8, 1.0), 7, true);
    // One row per hour and one column per day; the days count from 1 for Monday, as
    // KomorkaHarmonogramu21 expects, and match the order of the headers.
    for (int h = 0; h < 24; ++h) {
        QStringList w{QString::number(h) + QStringLiteral(":00")};
        for (int dzien = 1; dzien <= 7; ++dzien) w << KomorkaHarmonogramu21(d, dzien, h);
        doc.TabelaWiersz(w, false);
    }
    doc.TabelaKoniec();

    // 9.–11. Results and the energy sources.
    doc.Odstep(3);
    Tytul(doc, PL(pl, "Wyniki - sezonowe zapotrzebowanie energii (EU) oraz roczne koszty eksploatacji",
                  "Results - seasonal energy demand (EU) and annual operating costs"));
    // kWh and kg are literal in these headers in both unit systems, since the label texts are
    // printed without conversion; only the currency varies.
    TabelaJednegoWiersza(doc,
                         {"Eh(u) [kWh]", Nawias("Kh", cur), "Ec(u) [kWh]", Nawias("Kc", cur), "Em(u) [kWh]",
                          Nawias("Km", cur), "Ef(u) [kWh]", Nawias("Kf", cur), "mH2O [kg]", Nawias("KH2O", cur),
                          Nawias("Suma", cur)},
                         Etykiety(d, {71, 79, 72, 80, 95, 96, 110, 111, 136, 137, 106}));
    doc.Odstep(1);
    Tytul(doc, PL(pl, "Wyniki - roczne zuzycie energii (EK) oraz roczne emisje CO2",
                  "Results - annual energy use (EK) and annual CO2 emissions"));
    TabelaJednegoWiersza(doc,
                         {"ECO2h [t]", "ECO2c [t]", "ECO2m [t]", "ECO2f [t]", "TCO2 [t]", "TOE [SZT]", "Eh(e) [kWh]",
                          "Ec(e) [kWh]", "Em(e) [kWh]", "Ef(e) [kWh]"},
                         Etykiety(d, {186, 187, 188, 189, 196, 198, 124, 125, 181, 182}));
    doc.Odstep(1);
    const char* const zrodla[4][2] = {{"Zrodlo energii grzewczej:", "Heating energy source:"},
                                      {"Zrodlo energii chlodniczej:", "Cooling energy source:"},
                                      {"Zrodlo energii nawilzania:", "Humidification energy source:"},
                                      {"Zrodlo energii wentylatorow:", "Fan energy source:"}};
    // The order of the captions is that of d.Zrodla: heater, cooler, humidifier, fans.
    for (int i = 0; i < 4; ++i) doc.TekstWiersz(PL(pl, zrodla[i][0], zrodla[i][1]), d.Zrodla[static_cast<size_t>(i)], 10);

    // 12. The pies.
    doc.Odstep(3);
    Tytul(doc, PL(pl, "WYKRESY STRUKTURY ZUZYCIA ENERGII I EMISJI CO2", "ENERGY USE AND CO2 EMISSION STRUCTURE CHARTS"));
    for (const QImage& w : d.Wykresy) DodajWykresPdf21(doc, w);

    // 13. The bar chart of the monthly use.
    doc.Odstep(2);
    // The title is printed even when every bar is 0 and the chart below draws nothing. The unit
    // follows the system, as WartoscSlupka21 converts the values.
    Tytul(doc, pl ? QStringLiteral("WYKRES - ROCZNY PRZEBIEG ZUZYCIA ENERGII [") + u.uE + QStringLiteral("/mies.]")
                  : QStringLiteral("CHART - ANNUAL ENERGY USE PROFILE [") + u.uE + QStringLiteral("/month]"));
    doc.Odstep(1);
    RysujSlupkiMiesieczne21(doc, d);
    doc.Odstep(3);

    // 14. The monthly table.
    Tytul(doc, PL(pl, "WYKRESY MIESIECZNEGO ZAPOTRZEBOWANIA I ZUZYCIA ENERGII", "MONTHLY ENERGY DEMAND AND USE TABLES"));
    QStringList glowy{PL(pl, "MIESIAC", "MONTH")};
    for (int m = 1; m <= 12; ++m) glowy << QString::number(m);
    // The label column gets 3.2 shares against 1 for each month, because it holds long captions
    // with units; the size drops to 6 to fit 13 columns.
    std::vector<double> szer{3.2};
    szer.resize(13, 1.0);
    doc.TabelaStart(glowy, szer, 6, true);
    // `rzad` picks the row of the monthly table, so the printed order depends only on
    // kWierszeMiesieczne21. `rodzaj` selects both the unit text and the conversion, which keeps
    // the two in step.
    for (const TWierszMiesieczny21& w : kWierszeMiesieczne21) {
        const QString jednostka = w.rodzaj == TRodzajMiesieczny::Energia ? u.uE : u.uM;
        WierszMiesieczny21(doc, PL(pl, w.pl, w.en) + QStringLiteral(" [") + jednostka + QLatin1Char(']'),
                           d.Miesiace[static_cast<size_t>(w.rzad)], w.rodzaj, d.IP);
    }
    const QString razem = d.IP ? PL(pl, "Calkowita emisja CO2 [lb]", "Total CO2 emission [lb]")
                               : PL(pl, "Calkowita emisja CO2 [tony]", "Total CO2 emission [t]");
    // The total is kept out of the loop because its SI unit is tonnes, not the kilograms of the
    // single sources, and it is rounded to 2 decimals instead of 1.
    WierszMiesieczny21(doc, razem, d.Miesiace[kCO2Razem], TRodzajMiesieczny::CO2Razem, d.IP);
    doc.TabelaKoniec();

    // 15. The legend.
    doc.Odstep(3);
    doc.Tekst(PL(pl, "Legenda:", "Legend:"), 10, true, Qt::black);
    // These unit texts are named variables because the legend's entries hold references to them,
    // not copies; they have to live until the rows are printed.
    const QString naKWh = cur + QStringLiteral("/kWh");
    const QString naM3 = cur + QStringLiteral("/m3");
    const QString naRok = cur + (pl ? QStringLiteral("/rok") : QStringLiteral("/yr"));
    const QString kgRok = pl ? QStringLiteral("kg/rok") : QStringLiteral("kg/yr");
    const QString kWhRok = pl ? QStringLiteral("kWh/rok") : QStringLiteral("kWh/yr");
    const QString sztuki = pl ? QStringLiteral("szt.") : QStringLiteral("pcs");
    const QString pr = QStringLiteral("%"), t = QStringLiteral("t");
    // One entry fills a printed row with two independent symbols side by side, each with its
    // Polish text, English text and unit. The order only sets the layout, so nothing else depends
    // on which symbols share a row.
    const struct {
        const char *s1, *p1, *e1;
        const QString& j1;
        const char *s2, *p2, *e2;
        const QString& j2;
    } kLegenda[] = {
        {"Vs -", "Strumien powietrza nawiewanego", "Supply air flow", u.uA, "Cvm -", "Cena 1kWh energii nawilzania",
         "Price of 1kWh of humidification energy", naKWh},
        {"Vex -", "Strumien powietrza wywiewanego", "Exhaust air flow", u.uA, "CH2O -",
         "Cena 1m3 wody chlodzenia adiabatycznego", "Price of 1m3 of adiabatic cooling water", naM3},
        {"nrec -", "Stopien recyrkulacji powietrza", "Air recirculation ratio", pr, "Cfan -",
         "Cena 1kWh energii wentylatorow", "Price of 1kWh of fan energy", naKWh},
        {"Vfa -", "Strumien powietrza swiezego", "Fresh air flow", u.uA, "Dps -",
         "Opory hydrauliczne centrali i instalacji nawiewnej", "Supply-side unit and duct pressure losses", u.uP},
        {"tsw -", "Temperatura nawiewu (zima)", "Supply air temperature (winter)", u.uT, "Dpex -",
         "Opory hydrauliczne centrali i instalacji wywiewnej", "Exhaust-side unit and duct pressure losses", u.uP},
        {"teh -", "Temperatura konca ogrzewania", "End-of-heating temperature", u.uT, "mw -", "Masa wykroplonej wody",
         "Condensed water mass", kgRok},
        {"tss -", "Temperatura nawiewu latem", "Summer supply temperature", u.uT, "Eh(u) -",
         "Sezonowe zapotrzebowanie energii grzewczej", "Seasonal heating energy demand", kWhRok},
        {"tccs -", "Temperatura scianki chlodnicy (ADP)", "Cooling coil wall temperature (ADP)", u.uT, "Kh -",
         "Roczny koszt energii grzewczej", "Annual heating energy cost", naRok},
        {"tsc -", "Temperatura poczatku chlodzenia", "Start-of-cooling temperature", u.uT, "Eh(e) -",
         "Roczne zuzycie energii grzewczej (ze sprawnoscia zrodla)", "Annual heating energy use (with source efficiency)",
         kWhRok},
        {"tis -", "Temperatura pomieszczenia latem", "Summer room temperature", u.uT, "Ec(u) -",
         "Sezonowe zapotrzebowanie energii chlodniczej", "Seasonal cooling energy demand", kWhRok},
        {"tac -", "Temperatura chlodzenia adiabatycznego", "Adiabatic cooling temperature", u.uT, "Kc -",
         "Roczny koszt energii chlodniczej", "Annual cooling energy cost", naRok},
        {"fs -", "Srednia RH pomieszczenia latem", "Mean room RH in summer", pr, "Ec(e) -",
         "Roczne zuzycie energii chlodniczej (ze sprawnoscia zrodla)", "Annual cooling energy use (with source efficiency)",
         kWhRok},
        {"fw -", "Srednia RH pomieszczenia zima", "Mean room RH in winter", pr, "Em(u) -",
         "Sezonowe zapotrzebowanie energii nawilzania", "Seasonal humidification energy demand", kWhRok},
        {"htw -", "Srednia sprawnosc temperaturowa odzysku zima", "Mean winter recovery temperature efficiency", pr,
         "Km -", "Roczny koszt energii nawilzania", "Annual humidification energy cost", naRok},
        {"hts -", "Srednia sprawnosc temperaturowa odzysku latem", "Mean summer recovery temperature efficiency", pr,
         "Em(e) -", "Roczne zuzycie energii nawilzania (ze sprawnoscia zrodla)",
         "Annual humidification energy use (with source efficiency)", kWhRok},
        {"hvm -", "Srednia sprawnosc odzysku wilgoci", "Mean moisture recovery efficiency", pr, "mH2O -",
         "Roczne zuzycie wody chlodzenia adiabatycznego", "Annual adiabatic cooling water use", kgRok},
        {"ha -", "Srednia sprawnosc komory zraszania", "Mean spray chamber efficiency", pr, "KH2O -",
         "Roczny koszt wody chlodzenia adiabatycznego", "Annual adiabatic cooling water cost", naRok},
        {"hsf -", "Sprawnosc wentylatora nawiewnego", "Supply fan efficiency", pr, "Ef(u) -",
         "Sezonowe zapotrzebowanie energii wentylatorow", "Seasonal fan energy demand", kWhRok},
        {"hexf -", "Sprawnosc wentylatora wywiewnego", "Exhaust fan efficiency", pr, "Kf -",
         "Roczny koszt energii wentylatorow", "Annual fan energy cost", naRok},
        {"ECO2h -", "Emisja CO2 - energia grzewcza", "CO2 emission - heating energy", t, "Ef(e) -",
         "Roczne zuzycie energii wentylatorow (ze sprawnoscia zrodla)", "Annual fan energy use (with source efficiency)",
         kWhRok},
        {"ECO2c -", "Emisja CO2 - energia chlodnicza", "CO2 emission - cooling energy", t, "Suma -",
         "Calkowity roczny koszt eksploatacji", "Total annual operating cost", naRok},
        {"ECO2m -", "Emisja CO2 - energia nawilzania", "CO2 emission - humidification energy", t, "ECO2f -",
         "Emisja CO2 - energia wentylatorow", "CO2 emission - fan energy", t},
        {"hhs -", "Sezonowa sprawnosc zrodla ciepla", "Seasonal heat source efficiency", pr, "TCO2 -",
         "Calkowita emisja CO2", "Total CO2 emission", t},
        {"hcs -", "Sezonowa sprawnosc zrodla chlodu", "Seasonal cooling source efficiency", pr, "TOE -",
         "Energia w tonach oleju ekwiwalentnego", "Energy as tonnes of oil equivalent", sztuki},
        {"Ch -", "Cena 1kWh energii grzewczej", "Price of 1kWh of heating energy", naKWh, "hms -",
         "Sprawnosc zrodla energii wytwornicy pary", "Steam generator energy source efficiency", pr},
        {"Cc -", "Cena 1kWh energii chlodniczej", "Price of 1kWh of cooling energy", naKWh, "hfs -",
         "Sprawnosc zrodla energii wentylatorow", "Fan energy source efficiency", pr},
    };
    // Six columns, the same three weights twice: symbol, description, unit. The headers are empty
    // and the striping is off, unlike in the data tables.
    doc.TabelaStart(QStringList{QString(), QString(), QString(), QString(), QString(), QString()},
                    {0.6, 2.4, 0.8, 0.6, 2.4, 0.8}, 6, false);
    for (const auto& w : kLegenda)
        WierszLegendy21(doc, {QString::fromLatin1(w.s1), PL(pl, w.p1, w.e1), w.j1, QString::fromLatin1(w.s2),
                              PL(pl, w.p2, w.e2), w.j2});
    doc.TabelaKoniec();
}

}  // namespace energy
