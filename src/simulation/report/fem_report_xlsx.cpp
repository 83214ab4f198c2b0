// The room simulation's spreadsheet report, built in code: one sheet whose
// values sit at fixed cells with our labels and heads around them, in Polish
// or English and SI or IP. Every column and row has a fixed size, so a chart
// picture rendered at its range's pixel size covers the range exactly.
#include "simulation/report/fem_report.h"

#include "platform/numtext.h"
#include "platform/workbook.h"

#include <QBuffer>
#include <QPainter>

#include <stdexcept>

namespace simulation {

namespace {

using WF = WielkoscFEM;

// 96 px per inch, as the workbook sizes a picture by its resolution.
constexpr int kPunktowNaMetr = 3780;

// Column numbers counted from 0, as the workbook takes them. The enum is unscoped so that the
// letters convert to int and can be used in sums such as H + i. Rows, by contrast, are counted
// from 1 in the Arkusz class.
enum { A, B, C, D, E, F, G, H, I, J, K, L, M, N };

// Encodes the picture in memory with a fixed resolution stamped on it. The stamp is set on a copy,
// so the caller's picture keeps its own. SkalaPikseli relies on this exact resolution, so a
// picture encoded any other way would come out at the wrong size.
QByteArray Png(const QImage& obraz)
{
    QImage o = obraz;
    o.setDotsPerMeterX(kPunktowNaMetr);
    o.setDotsPerMeterY(kPunktowNaMetr);
    QByteArray png;
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    o.save(&bufor, "PNG");
    return png;
}

// The workbook reads the picture's resolution as dots per metre × 0.0254 and
// scales by 96 over it: this scale makes the picture exactly its pixels.
double SkalaPikseli() { return kPunktowNaMetr * 0.0254 / 96.0; }

// Fills the sheet by fixed addresses, so each section method owns its own rows and the position of
// a value does not depend on what was written before it. Moving a section means changing its row
// numbers and checking them against its neighbours and the picture rows in the header.
class Arkusz {
public:
    // The three formats are prepared once and shared by all sections: framed and shaded table
    // heads, bold labels, and larger coloured section titles.
    Arkusz(platform::TSkoroszyt& s, const TDaneRaportuFEM& d) : s_(s), d_(d)
    {
        glowa_.Pogrubienie = true;
        glowa_.KolorTla = 0xDDE6F0;
        glowa_.Ramka = true;
        etykieta_.Pogrubienie = true;
        tytul_.Pogrubienie = true;
        tytul_.Rozmiar = 12;
        tytul_.KolorTekstu = 0x2D5A8A;
    }

    QString T(const char* pl, const char* en) const { return QString::fromUtf8(d_.polski ? pl : en); }
    QString U(WF w) const { return JednostkaFEM(w, d_.ip); }
    QString Z(const char* symbol, WF w) const { return QString::fromLatin1(symbol) + QStringLiteral(" [") + U(w) + QLatin1Char(']'); }

    // Rows are 1-based here, as the sheet shows them.
    void Tekst(int w, int k, const QString& t, const platform::TFormatKomorki& f = {}) { s_.Tekst(w - 1, k, t, f); }
    // Writes a numeric cell with the unrounded value. Pole below writes the field's text instead,
    // so a row of inputs holds both kinds of cell.
    void Liczba(int w, int k, double v) { s_.Liczba(w - 1, k, v); }
    void Pole(int w, int k, const char* nazwa) { Tekst(w, k, d_.pole(nazwa)); }
    void Etykieta(int w, int k, const QString& t) { Tekst(w, k, t, etykieta_); }
    void Tytul(int w, const QString& t) { Tekst(w, A, t, tytul_); }
    // Heads always start in column A, and the position in the list is the column. The suffix is
    // added to every head of the row.
    void Glowy(int w, const QStringList& glowy, const QString& dopisek = {})
    {
        for (int k = 0; k < glowy.size(); ++k) Tekst(w, k, glowy[k] + dopisek, glowa_);
    }

    void Wszystko();

private:
    void Naglowek();
    void Wejscia();
    void Przegrody();
    void Profil();
    void Wyniki();
    void Obrazy();
    void Przegroda(int wiersz, int indeks, const std::array<QString, 4>& pola, const QString& dopisek, bool zOknem,
                   double g, bool zG);

    platform::TSkoroszyt& s_;
    const TDaneRaportuFEM& d_;
    platform::TFormatKomorki glowa_, etykieta_, tytul_;
};

// Sizes are set for columns A to N and rows 1 to 200. The last chart starts at row 183 and takes
// 14 rows, ending at 196, so every picture lies on rows of known height. A chart placed beyond row
// 200 would need a higher limit here.
void Arkusz::Wszystko()
{
    s_.Kolumny(A, N, kSzerokoscKolumnyFEM);
    for (int w = 0; w < 200; ++w) s_.Wiersz(w, kWysokoscWierszaFEM);
    Obrazy();
    Naglowek();
    Wejscia();
    Przegrody();
    Profil();
    Wyniki();
}

// Writes the labels first and the values after them, into cells between those labels. Most values
// sit right beside their label, but the calculation type is two columns on, in G, and the pressure
// is in C because B holds its unit.
void Arkusz::Naglowek()
{
    Tytul(1, T("VY GRAF - raport symulacji parametrów powietrza w pomieszczeniu",
               "VY GRAF - room air simulation report"));
    Etykieta(3, A, T("Projekt:", "Project:"));
    Etykieta(4, A, T("Data:", "Date:"));
    Etykieta(5, A, T("Inwestor:", "Investor:"));
    Etykieta(6, A, T("Projektant:", "Designer:"));
    Etykieta(7, A, T("Ciśnienie atm.:", "Atm. pressure:"));
    Etykieta(7, B, d_.ip ? QStringLiteral("patm [in.Hg]") : QStringLiteral("patm [Pa]"));
    Etykieta(8, A, T("Szer. geogr. [°]:", "Latitude [°]:"));
    Etykieta(9, A, T("Półkula:", "Hemisphere:"));
    Etykieta(4, E, T("Typ obliczeń:", "Calculation type:"));
    Etykieta(7, D, T("Państwo:", "Country:"));
    Etykieta(7, H, T("Miasto:", "City:"));
    Etykieta(8, E, T("Start - dzień:", "Start day:"));
    Etykieta(9, E, T("Start - miesiąc:", "Start month:"));
    Etykieta(8, I, T("Koniec - dzień:", "End day:"));
    Etykieta(9, I, T("Koniec - miesiąc:", "End month:"));

    Tekst(3, B, d_.projekt);
    platform::TFormatKomorki data;
    data.FormatLiczby = QStringLiteral("yyyy-mm-dd hh:mm:ss");
    // This call goes straight to the workbook and skips the helpers, so the row is turned into a
    // 0-based one by hand. The cell holds a real date with a display format and not a text.
    s_.Data(4 - 1, B, d_.chwila, data);
    Tekst(5, B, d_.inwestor);
    Tekst(6, B, d_.projektant);
    Pole(7, C, "Edit1");
    Tekst(4, G, NazwaTrybuFEM(d_.tryb));
    // Only mode 2 has a place and a separate start and end, and these dates go in as numbers. The
    // other modes put "N/A" for the place; PROFIL writes its one day and month as both start and
    // end, and CONST writes dashes.
    if (d_.tryb == 2) {
        Tekst(7, E, d_.kraj);
        Tekst(7, I, d_.miasto);
        Liczba(8, F, d_.dzienStartu);
        Liczba(9, F, d_.miesiacStartu);
        Liczba(8, J, d_.dzienKonca);
        Liczba(9, J, d_.miesiacKonca);
    } else {
        Tekst(7, E, QStringLiteral("N/A"));
        Tekst(7, I, QStringLiteral("N/A"));
        // PROFIL takes its solar day and month from the geography fields.
        const QString dzien = d_.tryb == 1 ? d_.pole("Edit76") : QStringLiteral("-");
        const QString miesiac = d_.tryb == 1 ? d_.pole("Edit75") : QStringLiteral("-");
        Tekst(8, F, dzien);
        Tekst(9, F, miesiac);
        Tekst(8, J, dzien);
        Tekst(9, J, miesiac);
    }
    Liczba(8, B, d_.run.szerokosc);
    Tekst(9, B, d_.polkula);
}

// Three blocks, each made of a title, a head row right below it and a value row below that. The
// letters in the value row must follow the order of the heads, since each cell is addressed
// separately.
void Arkusz::Wejscia()
{
    const WartosciRunuRaportu& r = d_.run;
    Tytul(11, T("Parametry pomieszczenia", "Room parameters"));
    Glowy(12, {QStringLiteral("Tt [s]"), QStringLiteral("dt [s]"), Z("Ti", WF::Temperatura), QStringLiteral("RHi [%]"),
               Z("A", WF::Dlugosc), Z("B", WF::Dlugosc), Z("H", WF::Dlugosc), QStringLiteral("Vi [") + U(WF::Dlugosc) + QStringLiteral("3]"),
               QStringLiteral("n [h-1]"), Z("tinf", WF::Temperatura)});
    Liczba(13, A, r.Tt);
    Liczba(13, B, r.dt);
    Pole(13, C, "Edit2");
    Pole(13, D, "Edit3");
    Pole(13, E, "Edit5");
    Pole(13, F, "Edit6");
    Pole(13, G, "Edit7");
    Pole(13, H, "Edit91");
    Liczba(13, I, r.n);
    Pole(13, J, "Edit72");

    Tytul(15, T("Akumulacja wyposażenia Qa", "Equipment moisture/heat storage Qa"));
    Glowy(16, {Z("Ca", WF::Cieplo), QStringLiteral("ma [kg]"), Z("ra", WF::Gestosc), Z("ta", WF::Temperatura),
               QStringLiteral("RHa [%]"), Z("da", WF::Przepuszczalnosc)});
    Pole(17, A, "Edit15");
    Pole(17, B, "Edit17");
    Pole(17, C, "Edit16");
    Pole(17, D, "Edit94");
    Liczba(17, E, r.RHa);
    Pole(17, F, "Edit50");

    Tytul(20, T("Tryb pracy wentylacji", "Ventilation operating mode"));
    Glowy(21, {Z("ti_req", WF::Temperatura), QStringLiteral("Rhi_req [%]"), Z("ts_min", WF::Temperatura),
               Z("ts_max", WF::Temperatura), Z("tscc", WF::Temperatura), QStringLiteral("h_sat [-]"),
               QStringLiteral("PID"), QStringLiteral("kP [-]"), QStringLiteral("Kd [-]"), QStringLiteral("Ki [-]"),
               QStringLiteral("Dt [K]")});
    Pole(22, A, "Edit84");
    Liczba(22, B, r.RHi_req);
    Pole(22, C, "Edit83");
    Pole(22, D, "Edit85");
    Pole(22, E, "Edit112");
    // Kept as a fraction under the head "h_sat [-]", so 0.85 stays 0.85 here while the PDF prints
    // 85 under a percent head.
    Liczba(22, F, r.etaSat);
    Tekst(22, G, d_.pid ? QStringLiteral("YES") : QStringLiteral("NO"));
    // The order matches the heads in H to K: i = 0 puts Kp into H and i = 3 puts the hysteresis
    // into K. With the switch off all four cells hold a dash as text.
    const double pid[4] = {r.Kp, r.Kd, r.Ki, r.histereza};
    for (int i = 0; i < 4; ++i) {
        if (d_.pid) Liczba(22, H + i, pid[i]);
        else Tekst(22, H + i, QStringLiteral("-"));
    }
}

// Writes one element, with `wiersz` as its value row. The heads go two rows higher and the row
// between stays empty. `zOknem` and `zG` decide whether the window columns and go hold values or
// dashes.
void Arkusz::Przegroda(int wiersz, int indeks, const std::array<QString, 4>& pola, const QString& dopisek, bool zOknem,
                       double g, bool zG)
{
    Glowy(wiersz - 2, {Z("Aw", WF::Pole), Z("Ao", WF::Pole), Z("Uw", WF::U), Z("Uo", WF::U), Z("d", WF::Dlugosc),
                       Z("r", WF::Gestosc), Z("Cw", WF::Cieplo), Z("d", WF::Przepuszczalnosc), QStringLiteral("go [-]")},
          dopisek);
    Tekst(wiersz - 2, J, T("typ", "type"), glowa_);
    const TWallData& w = d_.walls[std::size_t(indeks)];
    // Positions 0 to 3 are Aw, Ao, Uw and Uo, so the odd ones belong to the window. Without a
    // window they become "-" and whatever the caller put there is ignored.
    for (int k = 0; k < 4; ++k) Tekst(wiersz, k, zOknem || k % 2 == 0 ? pola[std::size_t(k)] : QStringLiteral("-"));
    const TOpisWarstw o = OpisWarstw(w, d_.ip, false);
    // Asks for unrounded values. The thickness is a number in every case, while the other three
    // are lists of layer values and have to be text.
    Liczba(wiersz, E, o.grubosc);
    // Columns F..H: the lists, nothing for an element without layer values.
    if (!o.gestosci.isEmpty()) Tekst(wiersz, F, o.gestosci);
    if (!o.ciepla.isEmpty()) Tekst(wiersz, G, o.ciepla);
    if (!o.przepuszczalnosci.isEmpty()) Tekst(wiersz, H, o.przepuszczalnosci);
    if (zG) Liczba(wiersz, I, g);
    else Tekst(wiersz, I, QStringLiteral("-"));
    Tekst(wiersz, J, w.IsExternal ? T("ZEWN", "EXT") : T("WEWN", "INT"));
}

// Each element takes four rows: title, heads, an empty row and values. The six blocks fill rows 24
// to 47, just above the profile's title at row 49.
void Arkusz::Przegrody()
{
    static const char* const kPola[4][4] = {{"Edit26", "Edit32", "Edit37", "Edit43"},
                                            {"Edit27", "Edit33", "Edit38", "Edit96"},
                                            {"Edit28", "Edit34", "Edit39", "Edit97"},
                                            {"Edit29", "Edit35", "Edit40", "Edit98"}};
    Tytul(23, T("Parametry przegród pomieszczenia", "Room partition parameters"));
    for (int k = 0; k < 4; ++k) {
        // For k = 0 the title is in row 24, the heads in 25 and the values in 27; for k = 3 they
        // are in 36, 37 and 39, so the floor can follow at row 40.
        const int etykieta = 24 + 4 * k;
        const QString& az = d_.azymuty[std::size_t(k)];
        Tekst(etykieta, A, T("PRZEGRODA ", "WALL ") + az, tytul_);
        std::array<QString, 4> pola;
        for (int i = 0; i < 4; ++i) pola[std::size_t(i)] = d_.pole(kPola[k][i]);
        Przegroda(etykieta + 3, k, pola, QLatin1Char('(') + az + QLatin1Char(')'), true,
                  d_.run.gOkien[std::size_t(k)], true);
    }
    Tekst(40, A, T("PODŁOGA", "FLOOR"), tytul_);
    // The floor is element 5 and the roof element 4, as in the PDF. The empty strings only fill
    // the window positions, which are printed as dashes.
    Przegroda(43, 5, {d_.pole("Edit31"), QString(), d_.pole("Edit42"), QString()}, {}, false, 0, false);
    Tekst(44, A, T("SUFIT/DACH", "CEILING/ROOF"), tytul_);
    Przegroda(47, 4, {d_.pole("Edit30"), d_.pole("Edit36"), d_.pole("Edit41"), d_.pole("Edit73")}, {}, true,
              d_.run.gSwietlikow, true);
}

// The hour h = 0 goes to row 51 and h = 23 to row 74. KomorkaProfilu counts hours from 1, hence h
// + 1, and the quantity number doubles as the column, so 1 to 13 fill B to N.
void Arkusz::Profil()
{
    Tytul(49, T("ZMIENNE CZASOWE", "TIME VARIABLES"));
    QStringList glowy{T("GODZ.", "HOUR"), Z("Qg", WF::Moc), Z("mgw", WF::Masowy), Z("Vs", WF::Przeplyw),
                      Z("ts", WF::Temperatura), QStringLiteral("RHs [%]"), QStringLiteral("Rhe [%]")};
    for (const char* s : {"te", "tN", "tS", "tE", "tW", "tR", "tF"}) glowy << Z(s, WF::Temperatura);
    Glowy(50, glowy);
    for (int h = 0; h < 24; ++h) {
        Tekst(51 + h, A, QStringLiteral("%1:00").arg(h), etykieta_);
        for (int q = 1; q <= 13; ++q) Tekst(51 + h, q, KomorkaProfilu(d_, h + 1, q));
    }
}

void Arkusz::Wyniki()
{
    const WartosciRunuRaportu& r = d_.run;
    Tytul(79, T("WYNIKI OGÓLNE SYMULACJI", "GENERAL SIMULATION RESULTS"));
    Glowy(80, {Z("tif", WF::Temperatura), QStringLiteral("Rhif [%]"), QStringLiteral("Xif [g/kg]"),
               Z("timax", WF::Temperatura), QStringLiteral("Rhmax [%]"), QStringLiteral("Ximax [g/kg]"),
               Z("timin", WF::Temperatura), QStringLiteral("Rhimin [%]"), QStringLiteral("Ximin [g/kg]")});
    Pole(81, A, "Edit22");
    Liczba(81, B, r.RHiKoniec);
    Pole(81, C, "Edit24");
    Pole(81, D, "Edit19");
    Liczba(81, E, r.RHiMax);
    Pole(81, F, "Edit9");
    Pole(81, G, "Edit71");
    Liczba(81, H, r.RHiMin);
    Pole(81, I, "Edit20");
    Glowy(83, {Z("Qh", WF::Moc), Z("Qc", WF::Moc), Z("mh", WF::Masowy), Z("md", WF::Masowy), Z("Qhtot", WF::Energia),
               Z("Qctot", WF::Energia), QStringLiteral("mwtot [kg]"), QStringLiteral("mdtot [kg]"), Z("Qh-d", WF::Moc),
               Z("Qh-dtot", WF::Energia)});
    const char* const wyniki[10] = {"Edit108", "Edit109", "Edit110", "Edit111", "Edit114",
                                    "Edit115", "Edit116", "Edit117", "Edit52",  "Edit53"};
    // The array's position is the column, so the ten fields fill A to J under the ten heads of row
    // 83.
    for (int k = 0; k < 10; ++k) Pole(84, k, wyniki[k]);
}

void Arkusz::Obrazy()
{
    Tytul(76, T("SCHEMAT OBLICZENIOWY (widok symulacji)", "CALCULATION DIAGRAM (simulation view)"));
    // The width is a divisor in the scale below, so a missing picture must be skipped. The target
    // is 780 pt, or 1040 px at 96 px per inch: a picture 1300 px wide is scaled by 0.8, and its
    // height follows in proportion.
    if (!d_.okno.isNull() && d_.okno.width() > 0)
        s_.Obraz(77 - 1, A, Png(d_.okno),
                 kSzerokoscObrazuOknaPt * 96.0 / 72.0 / d_.okno.width() * SkalaPikseli());
    // Fourteen columns of 89 px and fourteen rows of 20 px make 1246 × 280 px. Each chart is asked
    // for at this size, so that the later stretching has nothing to change when the chart obeys.
    const QSize zakres(14 * SzerokoscKolumnyPx(), 14 * WysokoscWierszaPx());
    for (std::size_t i = 0; i < kWierszeWykresowFEM.size(); ++i) {
        // The title takes the row just above the picture and is written even when the chart gives
        // no picture, so the sheet's layout stays the same.
        Tytul(kWierszeWykresowFEM[i] - 1, TytulWykresuFEM(int(i), d_.polski));
        const QImage obraz = d_.wykres ? d_.wykres(kKolejnoscWykresowFEM[i], zakres) : QImage();
        if (!obraz.isNull()) WklejWykresDoArkusza(obraz, kWierszeWykresowFEM[i], 14, false, &s_);
    }
}

}  // namespace

int SzerokoscKolumnyPx()
{
    // The workbook's column width: 7 px per character and 5 px of padding.
    return int(kSzerokoscKolumnyFEM * 7 + 0.5) + 5;
}

int WysokoscWierszaPx() { return int(kWysokoscWierszaFEM * 4.0 / 3.0); }

void WklejWykresDoArkusza(const QImage& obraz, int pierwszyWiersz, int ileWierszy, bool proporcje,
                          platform::TSkoroszyt* arkusz)
{
    // The sheet is checked before the picture, so a missing sheet raises even when there is
    // nothing to paste. A null picture or a row count below 1 is then passed over quietly.
    if (!arkusz) throw std::invalid_argument("ExcelWorksheet nie jest zainicjalizowany.");
    if (obraz.isNull() || ileWierszy < 1) return;
    const QSize zakres(14 * SzerokoscKolumnyPx(), ileWierszy * WysokoscWierszaPx());
    arkusz->Obraz(pierwszyWiersz - 1, 0, Png(ObrazNaZakres(obraz, zakres, proporcje)), SkalaPikseli());
}

QImage ObrazNaZakres(const QImage& obraz, QSize zakres, bool proporcje)
{
    // The sheet places a picture by its top-left cell only: a picture kept in
    // proportion goes centred onto a clear canvas of the range's size.
    QImage plotno(zakres, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and with kept proportions the margins are never painted,
    // so they must be cleared first.
    plotno.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is returned; a painter must not still
        // be active on an image that is handed on.
        QPainter p(&plotno);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // With kept proportions, a 600 × 400 picture in a 1246 × 280 range becomes 420 × 280 and
        // is drawn 413 px from the left and 0 from the top. When stretched it fills the range and
        // both offsets are 0.
        const QImage dopasowany =
            obraz.scaled(zakres, proporcje ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage((zakres.width() - dopasowany.width()) / 2, (zakres.height() - dopasowany.height()) / 2, dopasowany);
    }
    return plotno;
}

QString NazwaRaportuFEMXlsx(const QString& znacznik)
{
    return QStringLiteral("VY_GRAF_FEM_RAPORT-") + znacznik + QStringLiteral(".xlsx");
}

// The sheet is filled completely before the file name is used, and only the final save reports
// through `blad`. The exception for a missing sheet cannot arise on this path, because the charts
// are pasted into the local workbook.
bool ZapiszRaportFEMXlsx(const QString& plik, const TDaneRaportuFEM& d, QString* blad)
{
    platform::TSkoroszyt s(d.polski ? QStringLiteral("Raport") : QStringLiteral("Report"));
    Arkusz(s, d).Wszystko();
    return s.Zapisz(plik, blad);
}

}  // namespace simulation
