#pragma once
// The writer of every PDF report: A4 pages with a header (title, brand mark,
// subtitle, rule) and a footer (brand, web address, time, page number), text
// lines, label/value rows, centred pictures and ruled tables with a coloured
// head row and zebra shading, breaking pages by themselves. Device units are
// the pixels of the surface (600 per inch for the PDF file). Also the helpers
// every export shares that need no window: the text filter, the last report
// stage, the symbol legend, the wait for a finished file and the look-up of
// report data files.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace platform {
class TPowierzchniaRaportu;
}

namespace reports {

// The error of a PDF job that could not be started or stored; its text is what
// the user sees.
class EBladPdf : public std::exception {
public:
    explicit EBladPdf(QString tekst) : tekst_(std::move(tekst)), utf8_(tekst_.toUtf8()) {}
    const QString& Tekst() const { return tekst_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString tekst_;
    QByteArray utf8_;
};

// Language line of the message of a PDF file that cannot be created.
inline constexpr int kLiniaBleduPlikuPdf = 2952;
// "Nie mozna utworzyc pliku PDF (czy nie jest otwarty w przegladarce?) / Cannot create the PDF file (is it open in a viewer?)."
QString TekstBleduPlikuPdf();

// Every text of a PDF passes through it when set (lines, row labels, table
// heads and cells; not the values of label/value rows). Empty by default.
extern std::function<QString(const QString&)> FiltrTekstuPdf;
// The stage last confirmed in the report-details dialog; empty at start.
extern QString OstatniEtapRaportu;
// The product's web address in the footer: the installation's setting
// "Software\VY GRAF\SETTINGS" value "ADRESWWW" (machine-wide), else the default.
QString AdresWwwRaportow();

// Windows' MulDiv: a·b/c with a 64-bit product, rounded to nearest (halves away
// from zero); −1 when c is 0.
int MulDiv(int a, int b, int c);

class TPdfDoc {
public:
    // Opens the PDF file `Plik` and its first page (A4, landscape when
    // `Poziomo`). Raises EBladPdf when the file cannot be created; then no
    // file is made.
    TPdfDoc(const QString& Plik, const QString& Tytul, const QString& Podtytul, bool Poziomo = false);
    // The same on a surface the caller opened (another device, or a recorder).
    TPdfDoc(std::unique_ptr<platform::TPowierzchniaRaportu> powierzchnia, const QString& Plik, const QString& Tytul,
            const QString& Podtytul);
    // An open document is thrown away: its file is not written.
    ~TPdfDoc();
    TPdfDoc(const TPdfDoc&) = delete;
    TPdfDoc& operator=(const TPdfDoc&) = delete;

    // The PDF device is always at hand.
    static bool JestDrukarkaPDF() { return true; }

    // Millimetres → device units across (Mm) and down (MmY), halves to even.
    int Mm(double mm) const;
    int MmY(double mm) const;

    void NowaStrona();
    void Odstep(double mmOdstep);
    // One line of text at the left margin; font "Segoe UI" at `RozmiarPt` [pt].
    void Tekst(const QString& s, int RozmiarPt = 10, bool Pogrub = false, const QColor& Kolor = Qt::black);
    // A grey label and its bold value 55 mm to the right.
    void TekstWiersz(const QString& Etykieta, const QString& Wartosc, int RozmiarPt = 9);
    // The picture centred across the content width, at most `MaxSzerMm` wide
    // (0 = the content width); the bitmap is turned into 24-bit RGB.
    void Obraz(QImage& bmp, double MaxSzerMm = 0);
    // A table: head texts, relative column widths (missing ones share equally),
    // font size [pt], zebra shading of even rows.
    void TabelaStart(const QStringList& Kolumny, const std::vector<double>& SzerWzgl = {}, int RozmiarPt = 8,
                     bool Zebra = true);
    void TabelaWiersz(const QStringList& Kom, bool Pogrub = false);
    void TabelaKoniec();
    // A new page unless `WysPx` device units still fit above the footer.
    void Zarezerwuj(int WysPx);
    // Closes the document (a second call does nothing); with
    // `OtworzPoZapisie` waits for the file and opens it. Raises EBladPdf when
    // the finished file cannot be stored.
    void Zakoncz(bool OtworzPoZapisie = false);

    // Drawing surface for figures of the caller, between Lewy and Lewy + SzerokoscUzytkowa.
    QPainter* Canvas() const { return FCanvas.get(); }
    int Y() const { return FY; }
    void SetY(int y) { FY = y; }
    int SzerokoscUzytkowa() const { return FSzer; }
    int Lewy() const { return FMargX; }

    // Geometry and state as the writer holds them.
    int DpiX() const { return FDpiX; }
    int DpiY() const { return FDpiY; }
    int Gora() const { return FMargY; }
    int WysokoscUzytkowa() const { return FWys; }
    int Strona() const { return FStrona; }
    bool Otwarty() const { return FOtwarty; }
    const std::vector<int>& KrawedzieTabeli() const { return FTabX; }
    // Footer limit: no line is written below it.
    int DolYStrony() const { return FMargY + FWys - MmY(8); }
    // The report font ("Segoe UI" through the font table) at `RozmiarPt` on
    // this surface's resolution, as the writer draws text with it.
    QFont Czcionka(int RozmiarPt, bool Pogrub = false) const;
    // Width of the text in that font [device units].
    int SzerokoscTekstu(const QString& s, int RozmiarPt, bool Pogrub = false) const;

private:
    void Otworz();
    void UstawCzcionke(int RozmiarPt, bool Pogrub, const QColor& Kolor);
    int WysokoscX() const;
    void TekstW(int x, int y, const QString& s);
    void TekstWProstokacie(const QRect& r, const QString& s);
    void Naglowek();
    void Stopka();
    void NaglowekTabeli();

    std::unique_ptr<platform::TPowierzchniaRaportu> FPowierzchnia;
    std::unique_ptr<QPainter> FCanvas;
    QString FPlik, FTytul, FPodtytul;
    int FStrona = 0;
    bool FOtwarty = false;
    int FDpiX = 0, FDpiY = 0;
    int FSzer = 0, FWys = 0;
    int FMargX = 0, FMargY = 0;
    int FY = 0;
    QStringList FTabKol;
    std::vector<int> FTabX;
    int FTabPt = 8;
    bool FTabZebra = false;
    int FTabWiersz = 0;
};

// The legend of the psychrometric symbols: a heading and a six-column table
// without a head row; names in Polish or English, units SI or IP.
void DodajLegendePdf(TPdfDoc& doc, bool Polski, bool SI);

// The pause between two looks at a file being finished [ms]; by default a
// sleep that lets timers and repaints run but takes no user input. Tests put
// their own here.
extern std::function<void(int ms)> PauzaPlikuPdf;
// Opens a finished document with the desktop's application; tests put their own here.
extern std::function<void(const QString& plik)> OtworzDokument;
// Waits until the file has the same non-zero size four times in a row (true),
// at most 250 looks 100 ms apart; then whether it exists with a size above 0.
bool CzekajNaPlikPdf(const QString& plik);

// A data file of the reports (templates, section pictures): the installation
// data folder's "calc" folder and the name, matched without regard to case.
// Empty for a name that is not a plain file name.
QString ZnajdzPlikCalc(const QString& nazwa);

}  // namespace reports
