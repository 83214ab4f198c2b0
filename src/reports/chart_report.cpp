// The chart's spreadsheet report, built in code: title rows, the header block
// (file, project, date, investor, designer, pressure, altitude), a point table
// from row 14 and a process table six rows below its end, then the screen
// picture; the rows sit where the row copies of a template would leave them.
#include "reports/chart_report.h"

#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/workbook.h"
#include "reports/pdf_document.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace reports {

// Writes the current chart, with its points, processes and their results, to a workbook in the
// temporary folder and opens it. UtworzRaportWykresu runs the whole path: it sets the time stamp,
// builds the file name from it, fetches the screen picture through the clipboard, has
// ZapiszRaportWykresu fill and save the sheet, then opens the file or returns a note on where it
// is. The chart data and the header texts are read from globals, so they must be up to date before
// the call. Table and picture positions come from UkladRaportuWykresu. The std::function globals
// are hooks that may be unset and are tested before use.
int KodRaportu = 0;
std::function<void()> PokazOknoNaglowka;
std::function<void(QObject*)> RaportSymulacji48;

// The code is stored before the window hook runs, so the hook can already read it. With no hook
// set, storing the code is all that happens.
void ZamowRaport(int kod)
{
    KodRaportu = kod;
    if (PokazOknoNaglowka) PokazOknoNaglowka();
}
TNaglowekRaportu NaglowekRaportu;
QString ZnacznikCzasuRaportu;

std::function<void()> KopiujEkran;

// The stamp becomes part of a file name, hence hyphens in place of colons: 14:07:09 is written
// 14-07-09. It resolves to whole seconds, so two reports made within one second get the same name
// and the later replaces the earlier.
QString UstawZnacznikCzasuRaportu(const QDateTime& chwila)
{
    ZnacznikCzasuRaportu = chwila.toString(QStringLiteral("dd-MM-yyyy hh-mm-ss"));
    return ZnacznikCzasuRaportu;
}

// Gives 1-based sheet rows for the first point, the first process and the picture. With n = 3 and
// m = 2 the result is 14, 23, 31: points in rows 14 to 16, processes in 23 and 24, the picture
// seven rows below the last process.
TUkladRaportu UkladRaportuWykresu(int n, int m)
{
    // Template rows: 14 the point row, 21 the process row, 28 the picture. The
    // point rows take 14..13+n (everything below moves n−1), the process rows
    // n+20..n+19+m (everything below moves m−1 more).
    return {14, n + 20, 28 + (n - 1) + (m - 1)};
}

namespace {

constexpr int kNiebieski = 0x2D5A8A;

// The literals hold Polish letters in UTF-8, so they are decoded explicitly.
QString PL(bool pl, const char* p, const char* e) { return QString::fromUtf8(pl ? p : e); }

}  // namespace

TFormatyRaportu FormatyRaportu()
{
    TFormatyRaportu f;
    f.tytul.Pogrubienie = true;
    f.tytul.Rozmiar = 14;
    f.tytul.KolorTekstu = kNiebieski;
    f.etykieta.Pogrubienie = true;
    f.glowa.Pogrubienie = true;
    f.glowa.KolorTekstu = 0xFFFFFF;
    f.glowa.KolorTla = kNiebieski;
    f.glowa.Ramka = true;
    f.komorka.Ramka = true;
    // Copies the bordered cell look, so it has to follow the line that sets the border.
    f.liczba = f.komorka;
    f.liczba.FormatLiczby = QStringLiteral("0.00");
    f.data.FormatLiczby = QStringLiteral("yyyy-mm-dd hh:mm");
    return f;
}

bool ZapiszRaportWykresu(const QString& plik, bool ip, const QImage& ekran, QString* blad)
{
    const bool pl = core::CzyPolski();
    const int n = IlePunktow;
    const int m = IlePrzemian;
    const TUkladRaportu u = UkladRaportuWykresu(n, m);
    const double p = CisnienieBarometryczne;

    platform::TSkoroszyt s(pl ? QStringLiteral("Raport") : QStringLiteral("Report"));
    // The names bind by position, in the order the struct declares its members. Reordering members
    // of the same type there would swap looks here without a compile error.
    const auto [tytul, etykieta, glowa, komorka, liczba, data] = FormatyRaportu();

    // Rows are written 1-based here, as the sheet shows them.
    auto tekst = [&](int w, int k, const QString& t, const platform::TFormatKomorki& f = {}) { s.Tekst(w - 1, k, t, f); };
    auto num = [&](int w, int k, double v, const platform::TFormatKomorki& f = {}) { s.Liczba(w - 1, k, v, f); };
    // Zero-based column numbers, as the workbook takes them. The lambdas above shift the row but
    // leave the column alone.
    enum { A, B, C, D, E, F, G, H, I, J, K, L };

    s.Kolumny(A, A, 3);
    s.Kolumny(B, B, 16);
    s.Kolumny(C, C, 22);
    s.Kolumny(D, L, 13);
    tekst(1, B, PL(pl, "VY GRAF - raport wykresu psychrometrycznego", "VY GRAF - psychrometric chart report"), tytul);
    tekst(3, B, PL(pl, "Plik:", "File:"), etykieta);
    tekst(4, B, PL(pl, "Projekt:", "Project:"), etykieta);
    tekst(5, B, PL(pl, "Data:", "Date:"), etykieta);
    tekst(6, B, PL(pl, "Inwestor:", "Investor:"), etykieta);
    tekst(7, B, PL(pl, "Projektant:", "Designer:"), etykieta);
    tekst(8, B, ip ? PL(pl, "Ciśnienie [in.Hg]:", "Pressure [in.Hg]:") : PL(pl, "Ciśnienie [hPa]:", "Pressure [hPa]:"),
          etykieta);
    tekst(8, F, PL(pl, "Wysokość [m]:", "Altitude [m]:"), etykieta);
    tekst(10, B, PL(pl, "Punkty wykresu", "Chart points"), etykieta);

    tekst(3, C, TytulPliku);
    tekst(4, C, NaglowekRaportu.Projekt);
    // Goes to the workbook directly, so the shift to a 0-based row is done by hand. The value is
    // the moment of writing, not the stamp used in the file name.
    s.Data(5 - 1, C, QDateTime::currentDateTime(), data);
    tekst(6, C, NaglowekRaportu.Inwestor);
    tekst(7, C, NaglowekRaportu.Projektant);
    // The inch value is a number cell while the hPa value is a text. p is in pascals, so 101325
    // shows as 1013.25 hPa.
    if (ip) num(8, C, PA2INHG(p));
    else tekst(8, C, numtext::FloatToStr(p / 100));
    // The altitude is derived from the pressure in hPa rounded to two decimals, and stays in
    // metres for both unit systems.
    num(8, G, WysokoscZCisnienia(numtext::RoundHalfEven(p / 100, 2)));

    // Point table: head above the first point row.
    const QStringList glowaPunktow =
        ip ? QStringList{"Nr", PL(pl, "Nazwa", "Name"), "DBT [°F]", "X [gr/lb]", "RH [%]", "r [lb/ft3]", "h [Btu/lb]",
                         "vp [in.Hg]", "vd [in.Hg]", "DPT [°F]", "WBT [°F]"}
           : QStringList{"Nr", PL(pl, "Nazwa", "Name"), "DBT [°C]", "X [g/kg]", "RH [%]", "r [kg/m3]", "h [kJ/kg]",
                         "vp [Pa]", "vd [Pa]", "DPT [°C]", "WBT [°C]"};
    // Eleven heads fill columns B to L in the row above the first point, which is row 13.
    for (int i = 0; i < glowaPunktow.size(); ++i) tekst(u.pierwszyPunkt - 1, B + i, glowaPunktow[i], glowa);
    // Points are numbered from 1 in the chart's array, so point 1 lands exactly on the first point
    // row. With n = 0 the loop writes nothing and the head stands alone.
    for (int k = 1; k <= n; ++k) {
        const TPunktWykresu& pt = Wykres.Punkty[k];
        const int w = u.pierwszyPunkt + k - 1;
        tekst(w, B, QString::number(k), komorka);
        tekst(w, C, pt.Nazwa.str(), komorka);
        // The order must match the heads from DBT onwards, since values and heads are paired by
        // position alone. Humidity is held as a fraction, so 0.5 becomes 50 %, and the metric X of
        // 0.008 becomes 8 g/kg.
        const double wartosci[9] = {ip ? T2F(pt.T) : pt.T,       ip ? X2W(pt.X) * 1000 : pt.X * 1000,
                                    pt.RH * 100,                  ip ? RO2D(pt.Ro) : pt.Ro,
                                    ip ? I2H(pt.H) : pt.H,        ip ? PA2INHG(pt.Pp) : pt.Pp,
                                    ip ? PA2INHG(pt.Pg) : pt.Pg,  ip ? T2F(pt.TR) : pt.TR,
                                    ip ? T2F(pt.TM) : pt.TM};
        // Starts at D because B and C hold the number and the name; the ninth value ends in L.
        for (int c = 0; c < 9; ++c) num(w, D + c, wartosci[c], liczba);
    }

    // Process table: its title two rows and its head one row above the first process row.
    tekst(u.pierwszaPrzemiana - 2, B, PL(pl, "Przemiany", "Processes"), etykieta);
    const QStringList glowaPrzemian =
        ip ? QStringList{"Nr", PL(pl, "Nazwa", "Name"), PL(pl, "Punkt 1", "Start point"), PL(pl, "Punkt 2", "End point"),
                         "V [CFM]", "Qt [Btu/h]", "Qs [Btu/h]", "Ql [Btu/h]", "m [lb/h]"}
           : QStringList{"Nr", PL(pl, "Nazwa", "Name"), PL(pl, "Punkt 1", "Start point"), PL(pl, "Punkt 2", "End point"),
                         "V [m3/h]", "Qt [kW]", "Qs [kW]", "Ql [kW]", "m [kg/h]"};
    for (int i = 0; i < glowaPrzemian.size(); ++i) tekst(u.pierwszaPrzemiana - 1, B + i, glowaPrzemian[i], glowa);
    for (int k = 1; k <= m; ++k) {
        const TPrzemianaWykresu& pr = Wykres.Przemiany[k];
        // Results share the index of their process and are read as they stand. Nothing is
        // recalculated here, so they must have been computed for the current chart beforehand.
        const TWynikPrzemiany& wy = WynikiPrzemian[k];
        const int w = u.pierwszaPrzemiana + k - 1;
        tekst(w, B, QString::number(k), komorka);
        tekst(w, C, pr.Nazwa.str(), komorka);
        tekst(w, D, pr.Punkt1.str(), komorka);
        tekst(w, E, pr.Punkt2.str(), komorka);
        // Flow is a number, converted to CFM or rounded to one decimal in m3/h. It uses the plain
        // cell look, so it is not forced to two decimals like the point values.
        num(w, F, ip ? V2CFM(pr.V) : numtext::RoundHalfEven(pr.V, 1), komorka);
        // The loads and the mass flow are ready-made texts, written without conversion. Their
        // units must already agree with ip, which chooses the units in the head.
        tekst(w, G, wy.Qt.str(), komorka);
        tekst(w, H, wy.Qs.str(), komorka);
        tekst(w, I, wy.Ql.str(), komorka);
        tekst(w, J, wy.W.str(), komorka);
    }

    // The layout counts rows from 1 and the picture function from 0.
    WstawObrazRaportu(s, u.wierszObrazu - 1, ekran);
    return s.Zapisz(plik, blad);
}

void WstawObrazRaportu(platform::TSkoroszyt& s, int wiersz, const QImage& ekran, double szerokoscPt)
{
    // No picture is a normal case: the report is then saved without one. The width test also
    // protects the division below.
    if (ekran.isNull() || ekran.width() <= 0) return;
    QByteArray png;
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    // A copy, so that setting the resolution leaves the caller's image as it was.
    QImage obraz = ekran;
    // 96 px per inch, so that the sheet's points are · 96 / 72 px.
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    obraz.save(&bufor, "PNG");
    // Turns the wanted width in points into a scale factor. For 720 pt the target is 960 px, so an
    // image 1920 px wide gets 0.5; the height follows with the same factor.
    s.Obraz(wiersz, 0, png, szerokoscPt * 96.0 / 72.0 / obraz.width());
}

QString KomunikatMiejscaRaportu(const QString& plik)
{
    return (core::CzyPolski() ? QStringLiteral("Nie ma programu do arkuszy kalkulacyjnych, który otworzyłby raport.\n"
                                               "Raport zapisano w pliku:\n")
                              : QStringLiteral("No spreadsheet program is installed to open the report.\n"
                                               "The report is written to:\n")) +
           QDir::toNativeSeparators(plik);
}

// Returns the path of the saved report, or an empty string with the cause in blad. A failure to
// write leaves uwaga untouched.
QString UtworzRaportWykresu(bool ip, QString* blad, QString* uwaga)
{
    // Must come before the file name is built, which reads the stamp.
    UstawZnacznikCzasuRaportu();
    const QString folder = platform::KatalogTemp();
    // Folder and name are joined without a separator, so the folder text has to end with one.
    const QString plik = folder + QStringLiteral("VY_GRAF_RAPORT-") + ZnacznikCzasuRaportu + QStringLiteral(".xlsx");
    QImage ekran;
    // The hook returns nothing; the picture is picked up from the clipboard afterwards. Without a
    // QGuiApplication there is no clipboard to read, and the report goes out without a picture.
    if (KopiujEkran) {
        KopiujEkran();
        if (QGuiApplication::instance()) ekran = QGuiApplication::clipboard()->image();
    }
    QString przyczyna;
    if (folder.isEmpty()) przyczyna = QStringLiteral("TMPDIR: ") + qEnvironmentVariable("TMPDIR");
    // An empty folder has already set the cause, and the short-circuit then skips writing, so no
    // file is created relative to the current directory.
    if (!przyczyna.isEmpty() || !ZapiszRaportWykresu(plik, ip, ekran, &przyczyna)) {
        if (blad)
            *blad = core::TekstJezyka(kLiniaBleduSkoroszytu, core::CzyPolski()
                                                                ? QStringLiteral("Nie można zapisać raportu:")
                                                                : QStringLiteral("The report cannot be written:")) +
                    QStringLiteral("\n") + przyczyna;
        return {};
    }
    // The note is given just when no spreadsheet program is found. The path is returned in both
    // cases, because the file exists either way.
    if (platform::CzyJestExcel()) {
        if (OtworzDokument) OtworzDokument(plik);
    } else if (uwaga) {
        *uwaga = KomunikatMiejscaRaportu(plik);
    }
    return plik;
}

}  // namespace reports
