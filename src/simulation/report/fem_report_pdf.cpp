// The room simulation's PDF report body: the header lines, seven tables of
// inputs, envelope, profile and results, the window picture, the seven chart
// pictures and the legend, in Polish or English and SI or IP.
#include "simulation/report/fem_report.h"

#include "platform/numtext.h"
#include "reports/pdf_document.h"

#include <QLocale>

namespace simulation {

namespace {

using WF = WielkoscFEM;

// RoundTo(x, −k), halves to even, as text.
QString Zaokr(double x, int k) { return numtext::FloatToStr(numtext::RoundHalfEven(x, k)); }

// Writes the report strictly from top to bottom: each section method puts headings, tables or
// pictures into the document through the small helpers below, and none of them gives a position.
// The object holds only two references and no data of its own, so the document and the record must
// both outlive it.
class Dokument {
public:
    Dokument(reports::TPdfDoc& doc, const TDaneRaportuFEM& d) : doc_(doc), d_(d) {}

    // Both literals are read as UTF-8 and the language is looked up on every call, so a text
    // always comes as a pair and no method has to branch on the language for plain labels.
    QString T(const char* pl, const char* en) const { return QString::fromUtf8(d_.polski ? pl : en); }
    QString U(WF w) const { return JednostkaFEM(w, d_.ip); }
    // Builds a head such as "Ti [unit]", with the unit picked by quantity and unit system. Heads
    // with a fixed unit, such as "Tt [s]", are written out as literals instead, because they read
    // the same in SI and IP.
    QString Z(const char* symbol, WF w) const
    {
        return QString::fromLatin1(symbol) + QStringLiteral(" [") + U(w) + QLatin1Char(']');
    }
    // Gives the text of a window field as it was typed or shown there, without parsing or
    // rounding. A name absent from the record gives an empty string, so a mistyped control name
    // shows up as a blank cell and raises no error.
    QString P(const char* nazwa) const { return d_.pole(nazwa); }
    // An empty title leaves just the gap. Tabele67 uses this to part its two tables without a
    // second heading.
    void Sekcja(double odstep, const QString& tytul)
    {
        doc_.Odstep(odstep);
        if (!tytul.isEmpty()) doc_.Tekst(tytul, 11, true, Qt::black);
    }
    // A table of one head row and one value row. Heads and values are matched by position alone
    // and nothing here compares their counts, so a column added to one list must be added at the
    // same place in the other.
    void Tabela(const QStringList& glowy, const std::vector<double>& szerokosci, int pt, const QStringList& wiersz)
    {
        doc_.TabelaStart(glowy, szerokosci, pt, true);
        doc_.TabelaWiersz(wiersz);
        doc_.TabelaKoniec();
    }

    void Wszystko();

private:
    void Naglowek();
    void Tabele13();
    void Tabela4();
    void Tabela5();
    void Tabele67();
    void Obrazy();
    void Legenda();
    void WierszPrzegrodyPdf(const QString& etykieta, int indeks, const QString& Aw, const QString& Ao,
                            const QString& Uw, const QString& Uo, const QString& go);

    reports::TPdfDoc& doc_;
    const TDaneRaportuFEM& d_;
};

// The order of these calls is the order of the sections in the report. Each step continues where
// the previous one stopped, so moving a call moves its whole section.
void Dokument::Wszystko()
{
    Naglowek();
    Tabele13();
    Tabela4();
    Tabela5();
    Tabele67();
    Obrazy();
    Legenda();
}

// Prints label and value pairs, one to a line. How many date lines appear depends on the mode:
// start and end for mode 2, one start line for mode 1 and none for CONST, where no calendar day is
// shown.
void Dokument::Naglowek()
{
    const auto linia = [this](const char* pl, const char* en, const QString& wartosc) {
        doc_.TekstWiersz(T(pl, en), wartosc, 10);
    };
    linia("Projekt (plik):", "Project (file):", d_.tytulPliku);
    linia("Projekt:", "Project:", d_.projekt);
    linia("Etap:", "Stage:", d_.etap);
    // The layout of the date follows the program's default QLocale and not the report's language
    // switch, so the same record can show its date differently under another default locale.
    linia("Data:", "Date:", QLocale().toString(d_.chwila, QLocale::ShortFormat));
    linia("Inwestor:", "Investor:", d_.inwestor);
    linia("Projektant:", "Designer:", d_.projektant);
    linia("Cisnienie atmosferyczne (patm):", "Atmospheric pressure (patm):", P("Edit1"));
    linia("Typ obliczen:", "Calculation type:", NazwaTrybuFEM(d_.tryb));
    // Country, city and both dates are taken from the record's own members here, while mode 1
    // reads its single date from two window fields.
    if (d_.tryb == 2) {
        linia("Panstwo:", "Country:", d_.kraj);
        linia("Miasto:", "City:", d_.miasto);
        linia("Start obliczen (dzien/miesiac):", "Calculation start (day/month):",
              QStringLiteral("%1 / %2").arg(d_.dzienStartu).arg(d_.miesiacStartu));
        linia("Koniec obliczen (dzien/miesiac):", "Calculation end (day/month):",
              QStringLiteral("%1 / %2").arg(d_.dzienKonca).arg(d_.miesiacKonca));
    } else if (d_.tryb == 1) {
        // Edit76 holds the day and Edit75 the month, so 21 and 6 print as "21 / 6". They are
        // joined as text, and an empty field leaves its side of the slash blank.
        linia("Start obliczen (dzien/miesiac):", "Calculation start (day/month):", P("Edit76") + " / " + P("Edit75"));
    }
    // Two decimals with halves going to the even digit: 52.125 becomes 52.12, while 52.375 becomes
    // 52.38.
    linia("Szerokosc geograficzna:", "Latitude:", Zaokr(d_.run.szerokosc, 2));
    linia("Stacja klimatyczna:", "Climate station:", d_.polkula);
    linia("System jednostek:", "Units system:",
          d_.ip ? T("Imperialny (IP)", "Imperial (IP)") : T("Metryczny (SI)", "Metric (SI)"));
}

// Values come from two sources. Field texts are copied as they stand in the window, while the
// values taken from the run are rounded here for display. Before any run the run's values are 0,
// so those cells read 0 beside fields that are already filled in.
void Dokument::Tabele13()
{
    const WartosciRunuRaportu& r = d_.run;
    Sekcja(3, T("Parametry pomieszczenia", "Room parameters"));
    Tabela({QStringLiteral("Tt [s]"), QStringLiteral("dt [s]"), Z("Ti", WF::Temperatura), QStringLiteral("Rhi [%]"),
            Z("A", WF::Dlugosc), Z("B", WF::Dlugosc), Z("H", WF::Dlugosc),
            QStringLiteral("Vi [") + U(WF::Dlugosc) + QStringLiteral("3]"), QStringLiteral("n [h-1]"),
            Z("tinf", WF::Temperatura)},
           {}, 7,
           {Zaokr(r.Tt, 0), Zaokr(r.dt, 2), P("Edit2"), P("Edit3"), P("Edit5"), P("Edit6"), P("Edit7"), P("Edit91"),
            Zaokr(r.n, 3), P("Edit72")});
    Sekcja(1, T("Akumulacja wyposazenia Qa", "Equipment moisture/heat storage Qa"));
    Tabela({Z("Ca", WF::Cieplo), QStringLiteral("ma [kg]"), Z("ra", WF::Gestosc), Z("ta", WF::Temperatura),
            QStringLiteral("RHa [%]"), Z("da", WF::Przepuszczalnosc)},
           {}, 7, {P("Edit15"), P("Edit17"), P("Edit16"), P("Edit94"), Zaokr(r.RHa, 1), P("Edit50")});
    Sekcja(1, T("Tryb pracy wentylacji", "Ventilation operating mode"));
    const QString brak = QStringLiteral("-");
    // Eleven heads, eleven widths and eleven values that must stay in step. Saturation is kept as
    // a fraction and printed in percent, so 0.85 reads 85. With the PID switch off, its four
    // settings print as "-" whatever the run holds, so that unused numbers are not taken for
    // active ones.
    Tabela({Z("ti_req", WF::Temperatura), QStringLiteral("Rhi_req [%]"), Z("ts_min", WF::Temperatura),
            Z("ts_max", WF::Temperatura), Z("tscc", WF::Temperatura), QStringLiteral("h_sat [%]"), QStringLiteral("PID"),
            QStringLiteral("kP [-]"), QStringLiteral("Kd [-]"), QStringLiteral("Ki [-]"), QStringLiteral("Dt [K]")},
           {1, 1, 1, 1, 1, 1, 0.7, 1, 1, 1, 1}, 7,
           {P("Edit84"), Zaokr(r.RHi_req, 1), P("Edit83"), P("Edit85"), P("Edit112"), Zaokr(r.etaSat * 100, 1),
            d_.pid ? QStringLiteral("YES") : QStringLiteral("NO"), d_.pid ? numtext::FloatToStr(r.Kp) : brak,
            d_.pid ? numtext::FloatToStr(r.Kd) : brak, d_.pid ? numtext::FloatToStr(r.Ki) : brak,
            d_.pid ? Zaokr(r.histereza, 2) : brak});
}

// Adds one row to the table that Tabela4 has opened, so it may only be called between that table's
// start and end. The caller supplies the window texts, while the layer columns and the type come
// from walls[indeks], which must be 0 to 5: 0 to 3 for the four orientations, 4 for the ceiling or
// roof, 5 for the floor.
void Dokument::WierszPrzegrodyPdf(const QString& etykieta, int indeks, const QString& Aw, const QString& Ao,
                                  const QString& Uw, const QString& Uo, const QString& go)
{
    const TWallData& w = d_.walls[std::size_t(indeks)];
    const std::array<QString, 4> warstwy = OpisWarstwPdf(w, d_.ip);
    // The cells follow the heads of Tabela4: label, two areas, two U values, four layer texts in
    // the order OpisWarstwPdf returns them, go, then the type.
    doc_.TabelaWiersz({etykieta, Aw, Ao, Uw, Uo, warstwy[0], warstwy[1], warstwy[2], warstwy[3], go,
                       w.IsExternal ? T("ZEWN", "EXT") : T("WEWN", "INT")});
}

void Dokument::Tabela4()
{
    Sekcja(3, T("Parametry przegrod pomieszczenia", "Room partition parameters"));
    // Two columns share the symbol "d": the first is the layers' thickness and the second their
    // permeability. Only the unit in brackets tells them apart.
    doc_.TabelaStart({T("Przegroda", "Wall"), Z("Aw", WF::Pole), Z("Ao", WF::Pole), Z("Uw", WF::U), Z("Uo", WF::U),
                      Z("d", WF::Dlugosc), Z("r", WF::Gestosc), Z("Cw", WF::Cieplo), Z("d", WF::Przepuszczalnosc),
                      QStringLiteral("go [-]"), T("typ", "type")},
                     {1.4, 1, 1, 1, 1, 1, 1.3, 1.3, 1.3, 0.8, 0.9}, 6, true);
    // Row k belongs to orientation k, and the columns are Aw, Ao, Uw and Uo. The control numbers
    // do not run evenly (Edit43 is followed by Edit96), so they cannot be computed. The
    // spreadsheet report has the same table, and the two must agree or the reports will show
    // different inputs.
    static const char* const kPola[4][4] = {{"Edit26", "Edit32", "Edit37", "Edit43"},
                                            {"Edit27", "Edit33", "Edit38", "Edit96"},
                                            {"Edit28", "Edit34", "Edit39", "Edit97"},
                                            {"Edit29", "Edit35", "Edit40", "Edit98"}};
    // One index selects the orientation's letter, its element, its row of field names and its
    // glazing value, so these four arrays must keep the same order.
    for (int k = 0; k < 4; ++k)
        WierszPrzegrodyPdf(d_.azymuty[std::size_t(k)], k, P(kPola[k][0]), P(kPola[k][1]), P(kPola[k][2]),
                           P(kPola[k][3]), numtext::FloatToStr(d_.run.gOkien[std::size_t(k)]));
    const QString brak = QStringLiteral("-");
    // The floor has no window, so Ao, Uo and go get a dash. Floor comes before roof in the table
    // although its index, 5, is the higher one, so the indices cannot be read off the row order.
    WierszPrzegrodyPdf(T("PODLOGA", "FLOOR"), 5, P("Edit31"), brak, P("Edit42"), brak, brak);
    WierszPrzegrodyPdf(T("SUFIT/DACH", "CEILING/ROOF"), 4, P("Edit30"), P("Edit36"), P("Edit41"), P("Edit73"),
                       numtext::FloatToStr(d_.run.gSwietlikow));
    doc_.TabelaKoniec();
}

// One row for each hour with 14 cells: the hour and the 13 quantities. Head number q stands over
// quantity q, because the hour takes position 0; "te", for example, is the eighth head and
// quantity 7.
void Dokument::Tabela5()
{
    Sekcja(3, T("ZMIENNE CZASOWE", "TIME VARIABLES"));
    QStringList glowy{T("GODZ.", "HOUR"), Z("Qg", WF::Moc), Z("mgw", WF::Masowy), Z("Vs", WF::Przeplyw),
                      Z("ts", WF::Temperatura), QStringLiteral("RHs [%]"), QStringLiteral("Rhe [%]")};
    for (const char* s : {"te", "tN", "tS", "tE", "tW", "tR", "tF"}) glowy << Z(s, WF::Temperatura);
    std::vector<double> szerokosci(14, 1.0);
    szerokosci[0] = 0.9;
    doc_.TabelaStart(glowy, szerokosci, 6, true);
    // KomorkaProfilu counts hours from 1 and the label counts from 0, so h = 1 prints as "0:00"
    // and h = 24 as "23:00".
    for (int h = 1; h <= 24; ++h) {
        QStringList wiersz{QStringLiteral("%1:00").arg(h - 1)};
        for (int q = 1; q <= 13; ++q) wiersz << KomorkaProfilu(d_, h, q);
        doc_.TabelaWiersz(wiersz);
    }
    doc_.TabelaKoniec();
}

// The humidities come from the run and are rounded to one decimal here. The other results are
// taken as the window shows them, so they carry the window's own rounding and units.
void Dokument::Tabele67()
{
    const WartosciRunuRaportu& r = d_.run;
    Sekcja(3, T("WYNIKI OGOLNE SYMULACJI", "GENERAL SIMULATION RESULTS"));
    Tabela({Z("tif", WF::Temperatura), QStringLiteral("Rhif [%]"), QStringLiteral("Xif [g/kg]"),
            Z("timax", WF::Temperatura), QStringLiteral("Rhmax [%]"), QStringLiteral("Ximax [g/kg]"),
            Z("timin", WF::Temperatura), QStringLiteral("Rhimin [%]"), QStringLiteral("Ximin [g/kg]")},
           {}, 7,
           {P("Edit22"), Zaokr(r.RHiKoniec, 1), P("Edit24"), P("Edit19"), Zaokr(r.RHiMax, 1), P("Edit9"), P("Edit71"),
            Zaokr(r.RHiMin, 1), P("Edit20")});
    Sekcja(1, {});
    // The ten heads and ten field names pair up by position. The spreadsheet's list in
    // Arkusz::Wyniki has the same fields in the same order, and a change to one belongs in the
    // other too.
    Tabela({Z("Qh", WF::Moc), Z("Qc", WF::Moc), Z("mh", WF::Masowy), Z("md", WF::Masowy), Z("Qhtot", WF::Energia),
            Z("Qctot", WF::Energia), QStringLiteral("mwtot [kg]"), QStringLiteral("mdtot [kg]"), Z("Qh-d", WF::Moc),
            Z("Qh-dtot", WF::Energia)},
           {}, 7,
           {P("Edit108"), P("Edit109"), P("Edit110"), P("Edit111"), P("Edit114"), P("Edit115"), P("Edit116"),
            P("Edit117"), P("Edit52"), P("Edit53")});
}

void Dokument::Obrazy()
{
    Sekcja(3, T("SCHEMAT OBLICZENIOWY (widok symulacji)", "CALCULATION DIAGRAM (simulation view)"));
    QImage okno = d_.okno;
    doc_.Obraz(okno, 0);
    doc_.Odstep(3);
    // DodajWykresPdf: a chart that gives no picture is left out with its title.
    for (std::size_t i = 0; i < kKolejnoscWykresowFEM.size(); ++i) {
        // Calling an empty std::function would throw, so a record without the callback is handled
        // as if every chart gave a null picture. The empty size asks for the chart's own size,
        // unlike the spreadsheet, which asks for exact pixels.
        QImage obraz = d_.wykres ? d_.wykres(kKolejnoscWykresowFEM[i], QSize()) : QImage();
        if (obraz.isNull() || obraz.width() < 1 || obraz.height() < 1) continue;
        // The title goes by position and not by chart number: at i = 4 the picture is that of
        // Chart7, and TytulWykresuFEM(4) must name the same chart.
        doc_.Tekst(TytulWykresuFEM(int(i), d_.polski), 10, true, Qt::black);
        doc_.Obraz(obraz, 0);
        doc_.Odstep(2);
    }
}

// Prints two tables of 25 explanations side by side, so that one row of six cells holds an input
// symbol on the left and an unrelated entry on the right.
void Dokument::Legenda()
{
    struct Wpis {
        const char* symbol;
        const char* pl;
        const char* en;
        int jednostka;  // a WielkoscFEM, or −1 with the fixed text
        const char* stala;
    };
    // Short names for the enum's numbers, to keep the tables readable. The numbers start at 0 for
    // Temperatura, which leaves the negative values free as special codes.
    constexpr int T_ = int(WF::Temperatura), V_ = int(WF::Przeplyw), A_ = int(WF::Pole), U_ = int(WF::U),
                  L_ = int(WF::Dlugosc), R_ = int(WF::Gestosc), C_ = int(WF::Cieplo), D_ = int(WF::Przepuszczalnosc),
                  Q_ = int(WF::Moc), M_ = int(WF::Masowy), E_ = int(WF::Energia);
    // The size 25 is repeated in the other table and in the loop below. If a row were removed
    // without lowering all three, the last entry would be zeroed, and since 0 means Temperatura it
    // would print a temperature unit beside empty texts.
    static const Wpis kLewe[25] = {
        {"Tt -", "Calkowity czas symulacji", "Total simulation time", -1, "s"},
        {"dt -", "Krok czasowy symulacji", "Simulation time step", -1, "s"},
        {"Ti -", "Poczatkowa temperatura pomieszczenia", "Initial room temperature", T_, nullptr},
        {"Rhi -", "Poczatkowa wilgotnosc wzgledna pomieszczenia", "Initial room relative humidity", -1, "%"},
        {"A -", "Dlugosc pomieszczenia", "Room length", L_, nullptr},
        {"B -", "Szerokosc pomieszczenia", "Room width", L_, nullptr},
        {"H -", "Wysokosc pomieszczenia", "Room height", L_, nullptr},
        {"Vi -", "Kubatura pomieszczenia", "Room volume", -2, nullptr},
        {"n -", "Ilosc wymian powietrza infiltracyjnego", "Infiltration air change rate", -1, "h-1"},
        {"tinf -", "Temperatura powietrza infiltracyjnego", "Infiltration air temperature", T_, nullptr},
        {"Ca -", "Pojemnosc cieplna materialu wyposazenia", "Equipment material heat capacity", C_, nullptr},
        {"ma -", "Masa wyposazenia", "Equipment mass", -1, "kg"},
        {"ra -", "Gestosc materialu wyposazenia", "Equipment material density", R_, nullptr},
        {"ta -", "Temperatura poczatkowa materialu wyposazenia", "Initial equipment material temperature", T_, nullptr},
        {"RHa -", "Poczatkowa wilgotnosc wzgledna materialu", "Initial material relative humidity", -1, "%"},
        {"da -", "Wspolczynnik akumulacji wilgoci wyposazenia", "Equipment moisture storage coefficient", D_, nullptr},
        {"Aw -", "Powierzchnia sciany zewnetrznej (na orientacje)", "External wall area (per orientation)", A_, nullptr},
        {"Ao -", "Powierzchnia okien (na orientacje)", "Window area (per orientation)", A_, nullptr},
        {"Uw -", "Wspolczynnik przenikania ciepla sciany", "Wall heat transfer coefficient", U_, nullptr},
        {"Uo -", "Wspolczynnik przenikania ciepla okien", "Window heat transfer coefficient", U_, nullptr},
        {"d -", "Grubosc sciany", "Wall thickness", L_, nullptr},
        {"r -", "Gestosc materialu sciany (warstwy)", "Wall material density (layers)", R_, nullptr},
        {"Cw -", "Pojemnosc cieplna scian (warstwy)", "Wall heat capacity (layers)", C_, nullptr},
        {"go -", "Przepuszczalnosc promieniowania slonecznego", "Solar radiation transmittance", -1, "-"},
        {"typ -", "Typ przegrody: zewnetrzna / wewnetrzna", "Wall type: external / internal", -1, "-"}};
    static const Wpis kPrawe[25] = {
        {"Vs -", "Strumien powietrza nawiewanego (uzytkownika)", "User-declared supply air flow", V_, nullptr},
        {"ts -", "Temperatura powietrza nawiewanego (uzytkownika)", "User-declared supply air temperature", T_, nullptr},
        {"RHs -", "Wilgotnosc wzgledna powietrza nawiewanego (uzytkownika)", "User-declared supply air relative humidity", -1, "%"},
        {"Rhe -", "Wilgotnosc wzgledna powietrza zewnetrznego", "Outdoor air relative humidity", -1, "%"},
        {"te -", "Temperatura powietrza zewnetrznego", "Outdoor air temperature", T_, nullptr},
        {"tN..tF -", "Temperatura po przeciwnej stronie przegrody N/S/E/W/dach/podloga",
         "Air temperature behind wall N/S/E/W/roof/floor", T_, nullptr},
        {"tif -", "Temperatura pomieszczenia na koncu symulacji", "Room temperature at simulation end", T_, nullptr},
        {"Rhif -", "Wilgotnosc wzgledna pomieszczenia na koncu symulacji", "Room relative humidity at simulation end", -1, "%"},
        {"Xif -", "Zawartosc wilgoci pomieszczenia na koncu symulacji", "Room moisture content at simulation end", -1, "g/kg"},
        {"timax/timin -", "Maksymalna/minimalna temperatura w czasie symulacji", "Maximum/minimum temperature during simulation", T_, nullptr},
        {"Rhmax/Rhimin -", "Maksymalna/minimalna wilgotnosc wzgledna w czasie symulacji",
         "Maximum/minimum relative humidity during simulation", -1, "%"},
        {"Ximax/Ximin -", "Maksymalna/minimalna zawartosc wilgoci w czasie symulacji",
         "Maximum/minimum moisture content during simulation", -1, "g/kg"},
        {"Qh -", "Maksymalna moc grzewcza dla utrzymania temperatury", "Maximum heating power to hold temperature", Q_, nullptr},
        {"Qc -", "Maksymalna moc chlodnicza systemu", "Maximum system cooling power", Q_, nullptr},
        {"mh -", "Maksymalna wydajnosc nawilzania systemu", "Maximum system humidification capacity", M_, nullptr},
        {"md -", "Maksymalna wydajnosc osuszania systemu", "Maximum system dehumidification capacity", M_, nullptr},
        {"Qhtot -", "Calkowita energia grzewcza dostarczona do pomieszczenia", "Total heating energy delivered to the room", E_, nullptr},
        {"Qctot -", "Calkowita energia chlodnicza dostarczona do pomieszczenia", "Total cooling energy delivered to the room", E_, nullptr},
        {"mwtot -", "Calkowita wilgoc dostarczona przez system", "Total moisture delivered by the system", -1, "kg"},
        {"mdtot -", "Calkowita wilgoc odprowadzona przez system", "Total moisture removed by the system", -1, "kg"},
        {"Qh-d -", "Maksymalna moc grzewcza dla osuszania (kontroli RH)", "Maximum heating power for dehumidification (RH control)", Q_, nullptr},
        {"Qh-dtot -", "Calkowita energia grzewcza dla celow osuszania", "Total heating energy for dehumidification", E_, nullptr},
        {"Qg -", "Wewnetrzne zyski ciepla (uzytkownika)", "User-declared internal heat gains", Q_, nullptr},
        {"mgw -", "Wewnetrzne zyski wilgoci (uzytkownika)", "User-declared internal moisture gains", M_, nullptr},
        {"PID -", "Regulator PID nawiewu (kP/Kd/Ki, Dt = histereza)", "Supply PID controller (kP/Kd/Ki, Dt = hysteresis)", -1, "-"}};
    const auto jednostka = [this](const Wpis& w) {
        // The code −2 is for the room volume and makes a cubic unit from the length unit, so "m"
        // would give "m3". It must be tested before the general negative case, because such an
        // entry has no fixed text and its unit would come out blank.
        if (w.jednostka == -2) return U(WF::Dlugosc) + QLatin1Char('3');
        if (w.jednostka < 0) return QString::fromLatin1(w.stala);
        return U(static_cast<WF>(w.jednostka));
    };
    doc_.Odstep(2);
    doc_.Tekst(T("Legenda:", "Legend:"), 10, true, Qt::black);
    doc_.TabelaStart(QStringList(6, QString()), {0.6, 2.4, 0.7, 0.6, 2.4, 0.7}, 6, false);
    for (int i = 0; i < 25; ++i) {
        const Wpis& l = kLewe[i];
        const Wpis& p = kPrawe[i];
        // The legend's texts are read as Latin-1 and not as UTF-8 as in T(), so the entries must
        // stay plain ASCII. A Polish letter typed here would be split into two wrong characters.
        doc_.TabelaWiersz({QString::fromLatin1(l.symbol), QString::fromLatin1(d_.polski ? l.pl : l.en), jednostka(l),
                           QString::fromLatin1(p.symbol), QString::fromLatin1(d_.polski ? p.pl : p.en), jednostka(p)});
    }
    doc_.TabelaKoniec();
}

}  // namespace

// The address is placed inside the bracket that the literal opens, so both language versions must
// leave that bracket open.
QString TytulRaportuFEMPdf(bool polski, const QString& adresWww)
{
    return (polski ? QStringLiteral("Symulacja systemu wentylacyjnego  (TERVALIS Simulator")
                   : QStringLiteral("Ventilation system simulation  (TERVALIS Simulator")) +
           QLatin1Char(' ') + adresWww + QLatin1Char(')');
}

// Time parts are joined with hyphens because a colon is not allowed in Windows file names: 14:07
// ends the name with "_14-07". Seconds are left out, so two reports in the same minute get the
// same name. No extension is added here.
QString NazwaRaportuFEMPdf(const QDateTime& chwila)
{
    return QStringLiteral("VY-GRAF_FEM_") + chwila.toString(QStringLiteral("yyyy-MM-dd_hh-mm"));
}

// The writer is a temporary, so its references need to hold only for this call. The chart callback
// in the record also runs inside it, and whatever it captures must still be alive.
void PiszRaportFEMPdf(reports::TPdfDoc& doc, const TDaneRaportuFEM& d)
{
    Dokument(doc, d).Wszystko();
}

}  // namespace simulation
