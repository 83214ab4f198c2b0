// The PDF report writer: page geometry in device units from the surface's
// resolution, margins of 0.48 inch, header and footer on every page, and
// tables whose rows move to a new page (with the head row again) when they do
// not fit above the footer.
#include "reports/pdf_document.h"

#include "core/language_table.h"
#include "platform/gui/font_table.h"
#include "platform/gui/pdf_output.h"
#include "platform/paths.h"
#include "platform/program_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QThread>
#include <QUrl>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace reports {

// Run over body text, row labels, table heads and cells. The title, subtitle, footer and the
// values in TekstWiersz bypass it. With no filter set, text passes unchanged.
std::function<QString(const QString&)> FiltrTekstuPdf;
QString OstatniEtapRaportu;

// User input stays queued during the pause, so windows can repaint but no click or key is handled
// in the middle of a wait.
std::function<void(int ms)> PauzaPlikuPdf = [](int ms) {
    QThread::msleep(ulong(ms));
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
};

std::function<void(const QString&)> OtworzDokument = [](const QString& plik) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(plik));
};

namespace {

const QColor kNiebieski(45, 90, 138);    // title, title rule, table head
const QColor kSzary(112, 112, 112);      // brand mark, subtitle, footer, row labels
const QColor kLinie(184, 192, 200);      // footer rule, table grid, picture frame
const QColor kZebra(232, 238, 244);      // shaded rows

QString Filtruj(const QString& s) { return FiltrTekstuPdf ? FiltrTekstuPdf(s) : s; }

}  // namespace

QString TekstBleduPlikuPdf()
{
    return core::TekstJezyka(kLiniaBleduPlikuPdf,
                             QStringLiteral("Nie mozna utworzyc pliku PDF (czy nie jest otwarty w przegladarce?) / "
                                            "Cannot create the PDF file (is it open in a viewer?)."));
}

QString AdresWwwRaportow() { return platform::AdresWwwProgramu(); }

// The product is formed in 64 bits, so two large ints cannot overflow before the division. A zero
// divisor gives -1. For example, MulDiv(5, 1, 2) has quotient 2 and remainder 1, which rounds to
// 3; with -5 it gives -3.
int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    long long q = p / c;
    const long long r = p % c;
    // Round to nearest, halves away from zero.
    if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(c))) q += ((p < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int>(q);
}

TPdfDoc::TPdfDoc(const QString& Plik, const QString& Tytul, const QString& Podtytul, bool Poziomo)
    : FPlik(Plik), FTytul(Tytul), FPodtytul(Podtytul)
{
    FPowierzchnia = platform::OtworzPlikPdf(Plik, Tytul, Poziomo);
    if (!FPowierzchnia) throw EBladPdf(TekstBleduPlikuPdf());
    Otworz();
}

TPdfDoc::TPdfDoc(std::unique_ptr<platform::TPowierzchniaRaportu> powierzchnia, const QString& Plik,
                 const QString& Tytul, const QString& Podtytul)
    : FPowierzchnia(std::move(powierzchnia)), FPlik(Plik), FTytul(Tytul), FPodtytul(Podtytul)
{
    // Checks the member, not the parameter, because the parameter was emptied by the move.
    if (!FPowierzchnia) throw EBladPdf(TekstBleduPlikuPdf());
    Otworz();
}

// Shared end of both constructors: measures the page, starts the painter and draws the first
// header. At 600 dpi a margin is 600 * 12 / 25 = 288 units, and FSzer and FWys are what remains
// between the margins.
void TPdfDoc::Otworz()
{
    QPaintDevice* u = FPowierzchnia->Urzadzenie();
    FDpiX = u->logicalDpiX();
    FDpiY = u->logicalDpiY();
    FMargX = MulDiv(FDpiX, 12, 25);
    FMargY = MulDiv(FDpiY, 12, 25);
    FSzer = u->width() - 2 * FMargX;
    FWys = u->height() - 2 * FMargY;
    FCanvas = std::make_unique<QPainter>();
    if (!FCanvas->begin(u)) {
        FCanvas.reset();
        // The destructor does not run for an object whose constructor throws, so the surface has
        // to be aborted here.
        FPowierzchnia->Przerwij();
        throw EBladPdf(TekstBleduPlikuPdf());
    }
    // Must come before NowaStrona, which does nothing while the document is not open.
    FOtwarty = true;
    NowaStrona();
}

// A document still open here never got through Zakoncz, for instance because an exception cut the
// report short, so it is aborted instead of finished. The painter ends first because it draws on
// the surface's device.
TPdfDoc::~TPdfDoc()
{
    if (!FOtwarty) return;
    FCanvas->end();
    FCanvas.reset();
    FPowierzchnia->Przerwij();
}

// Horizontal and vertical lengths use their own resolution, so Mm and MmY are not interchangeable.
// At 600 dpi, 55 mm is 1299.2 and gives 1299.
int TPdfDoc::Mm(double mm) const { return int(std::nearbyint(FDpiX * mm / 25.4)); }
int TPdfDoc::MmY(double mm) const { return int(std::nearbyint(FDpiY * mm / 25.4)); }

QFont TPdfDoc::Czcionka(int RozmiarPt, bool Pogrub) const
{
    // The size in points at the device's own resolution, as a font whose
    // pixels per inch are the surface's.
    QFont f(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")));
    // 10 pt at 600 dpi is 6000 / 72, so 83 pixels. The lower bound of 1 is there because Qt
    // rejects a pixel size of zero or less.
    f.setPixelSize(std::max(1, MulDiv(RozmiarPt, FDpiY, 72)));
    f.setBold(Pogrub);
    return f;
}

// Measures on the painter's device while it is active and on the surface's device otherwise. The
// string is measured as given, without the text filter, so the width can differ from that of the
// text Tekst finally draws.
int TPdfDoc::SzerokoscTekstu(const QString& s, int RozmiarPt, bool Pogrub) const
{
    QPaintDevice* d = FCanvas && FCanvas->isActive() ? FCanvas->device() : nullptr;
    if (!d && FPowierzchnia) d = FPowierzchnia->Urzadzenie();
    return QFontMetrics(Czcionka(RozmiarPt, Pogrub), d).horizontalAdvance(s);
}

void TPdfDoc::UstawCzcionke(int RozmiarPt, bool Pogrub, const QColor& Kolor)
{
    FCanvas->setFont(Czcionka(RozmiarPt, Pogrub));
    FCanvas->setPen(Kolor);
    FCanvas->setBrush(Qt::NoBrush);
}

// Depends on the font now set on the painter, so call UstawCzcionke first.
int TPdfDoc::WysokoscX() const { return FCanvas->fontMetrics().height(); }

// Here y is the top of the line; drawText expects the baseline, hence the added ascent.
void TPdfDoc::TekstW(int x, int y, const QString& s)
{
    FCanvas->drawText(QPoint(x, y + FCanvas->fontMetrics().ascent()), s);
}

// Text too long for the rectangle is cut at its edge, not wrapped. The save and restore pair keeps
// the clip from affecting later drawing.
void TPdfDoc::TekstWProstokacie(const QRect& r, const QString& s)
{
    FCanvas->save();
    FCanvas->setClipRect(r);
    TekstW(r.left(), r.top(), s);
    FCanvas->restore();
}

void TPdfDoc::NowaStrona()
{
    if (!FOtwarty) return;
    // FStrona is 0 only for the call from Otworz, when there is no earlier page to close. Later
    // the footer must be drawn before the counter rises, as it prints the number of the page being
    // left.
    if (FStrona > 0) {
        Stopka();
        FPowierzchnia->NowaStrona();
    }
    ++FStrona;
    // The header leaves its own font and pen on the painter, so callers must set theirs again
    // after a page break.
    Naglowek();
}

void TPdfDoc::Naglowek()
{
    UstawCzcionke(14, true, kNiebieski);
    TekstW(FMargX, FMargY, FTytul);
    UstawCzcionke(9, false, kSzary);
    const QString znak = QStringLiteral("VY-GRAF");
    TekstW(FMargX + FSzer - FCanvas->fontMetrics().horizontalAdvance(znak), FMargY, znak);
    int y = FMargY + MmY(7);
    if (!FPodtytul.isEmpty()) {
        TekstW(FMargX, y, FPodtytul);
        y += MmY(5);
    }
    FCanvas->setPen(QPen(kNiebieski, MulDiv(FDpiY, 1, 96)));
    FCanvas->drawLine(FMargX, y, FMargX + FSzer, y);
    // The body starts here. With a 288-unit margin at 600 dpi and a subtitle, the rule lies at 288
    // + 165 + 118 = 571 and FY becomes 665.
    FY = y + MmY(4);
}

// Places its line at the bottom of the printable area and leaves FY alone. The time is read anew
// for each page.
void TPdfDoc::Stopka()
{
    UstawCzcionke(8, false, kSzary);
    const int h = WysokoscX();
    const int y = FMargY + FWys - h;
    FCanvas->setPen(QPen(kLinie, 1));
    FCanvas->drawLine(FMargX, y - MmY(1.5), FMargX + FSzer, y - MmY(1.5));
    FCanvas->setPen(kSzary);
    const QString sep = QStringLiteral("  |  ");
    TekstW(FMargX, y,
           QStringLiteral("VY-GRAF") + sep + AdresWwwRaportow() + sep +
               QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    const QString numer = QString::number(FStrona);
    TekstW(FMargX + FSzer - FCanvas->fontMetrics().horizontalAdvance(numer), y, numer);
}

void TPdfDoc::Odstep(double mmOdstep) { FY += MmY(mmOdstep); }

// Writes a single line without wrapping. The font is set before the height is measured, and the
// page break is decided before anything is drawn.
void TPdfDoc::Tekst(const QString& s, int RozmiarPt, bool Pogrub, const QColor& Kolor)
{
    if (!FOtwarty) return;
    const QString t = Filtruj(s);
    UstawCzcionke(RozmiarPt, Pogrub, Kolor);
    const int h = WysokoscX();
    if (FY + h > DolYStrony()) {
        NowaStrona();
        UstawCzcionke(RozmiarPt, Pogrub, Kolor);
    }
    TekstW(FMargX, FY, t);
    FY += MmY(1) + h;
}

void TPdfDoc::TekstWiersz(const QString& Etykieta, const QString& Wartosc, int RozmiarPt)
{
    if (!FOtwarty) return;
    const QString e = Filtruj(Etykieta);
    UstawCzcionke(RozmiarPt, false, kSzary);
    const int h = WysokoscX();
    if (FY + h > DolYStrony()) {
        NowaStrona();
        UstawCzcionke(RozmiarPt, false, kSzary);
    }
    TekstW(FMargX, FY, e);
    UstawCzcionke(RozmiarPt, true, Qt::black);
    // The value starts 55 mm from the margin whatever the label's length, so values in successive
    // rows line up.
    TekstW(FMargX + Mm(55), FY, Wartosc);
    FY += MmY(1) + h;
}

// Fits the picture to the width first and then, if needed, to the height left. A 1600 x 900 image
// at width 4000 needs height 2250; if only 1000 remains it becomes 1778 x 1000. A limit of zero or
// less means the full text width.
void TPdfDoc::Obraz(QImage& bmp, double MaxSzerMm)
{
    if (!FOtwarty || bmp.isNull() || bmp.width() <= 1 || bmp.height() <= 1) return;
    int w = MaxSzerMm > 0 ? Mm(MaxSzerMm) : FSzer;
    w = std::min(w, FSzer);
    int h = MulDiv(bmp.height(), w, bmp.width());
    int miejsce = DolYStrony() - FY;
    if (miejsce < h) {
        // Within 20 mm of the top margin a new page would gain little room, so the picture is
        // shrunk on this page instead.
        if (FY > FMargY + MmY(20)) {
            NowaStrona();
            miejsce = DolYStrony() - FY;
        }
        if (miejsce < h) {
            h = miejsce;
            w = MulDiv(bmp.width(), h, bmp.height());
        }
    }
    // Converts the caller's own image, passed by reference, so it stays in this format after the
    // call.
    bmp = bmp.convertToFormat(QImage::Format_RGB888);
    const int x = FMargX + (FSzer - w) / 2;
    FCanvas->drawImage(QRect(x, FY, w, h), bmp);
    FCanvas->setPen(QPen(kLinie, 1));
    FCanvas->setBrush(Qt::NoBrush);
    // A one-unit outline extends one past the given size, so the reduced size keeps the frame on
    // the picture's edge.
    FCanvas->drawRect(QRect(x, FY, w - 1, h - 1));
    FY += h + MmY(3);
}

// Turns relative weights into n + 1 column edges. Weights 0.6, 2.6 and 0.7, given twice, sum to
// 7.8; over a width of 7800 the edges lie at 600, 3200, 3900, 4500, 7100 and 7800 from the margin.
// Without weights the columns are equal.
void TPdfDoc::TabelaStart(const QStringList& Kolumny, const std::vector<double>& SzerWzgl, int RozmiarPt, bool Zebra)
{
    FTabKol.clear();
    for (const QString& k : Kolumny) FTabKol << Filtruj(k);
    const int n = int(FTabKol.size());
    double suma = 0;
    for (double s : SzerWzgl) suma += s;
    if (suma <= 0) suma = n;
    FTabX.assign(size_t(n) + 1, FMargX);
    // Kept as a double so that the rounding of one edge does not add up over the following ones.
    double x = FMargX;
    for (int i = 0; i < n; ++i) {
        if (i < int(SzerWzgl.size())) x += FSzer * SzerWzgl[size_t(i)] / suma;
        else x += double(FSzer) / n;
        FTabX[size_t(i) + 1] = int(std::nearbyint(x));  // halves to even, as the platform rounds
    }
    // Pins the last edge to the right margin, whatever the rounding gave.
    FTabX[size_t(n)] = FMargX + FSzer;
    FTabPt = RozmiarPt;
    FTabZebra = Zebra;
    FTabWiersz = 0;
    NaglowekTabeli();
}

void TPdfDoc::NaglowekTabeli()
{
    // Fewer than two edges means a table without columns or one already closed.
    if (!FOtwarty || FTabX.size() < 2) return;
    bool puste = true;
    for (const QString& k : FTabKol) puste = puste && k.isEmpty();
    // A table whose headings are all empty gets no head row; the legend relies on this.
    if (puste) return;
    UstawCzcionke(FTabPt, true, Qt::white);
    int a = MmY(2.2) + WysokoscX();
    if (FY + a > DolYStrony()) {
        NowaStrona();
        UstawCzcionke(FTabPt, true, Qt::white);
        a = MmY(2.2) + WysokoscX();
    }
    FCanvas->fillRect(QRect(QPoint(FTabX.front(), FY), QPoint(FTabX.back() - 1, FY + a - 1)), kNiebieski);
    for (int i = 0; i < int(FTabKol.size()); ++i)
        TekstWProstokacie(QRect(QPoint(FTabX[size_t(i)] + Mm(1), FY + MmY(1)), QPoint(FTabX[size_t(i) + 1] - Mm(1) - 1, FY + a - 1)),
                          FTabKol[i]);
    FY += a;
}

void TPdfDoc::TabelaWiersz(const QStringList& Kom, bool Pogrub)
{
    if (!FOtwarty || FTabX.size() < 2) return;
    UstawCzcionke(FTabPt, Pogrub, Qt::black);
    const int r = MmY(1.6) + WysokoscX();
    // The break comes before the row is counted or drawn, so a row is never split. The repeated
    // head leaves a bold white font, which is why the row's font is set again.
    if (FY + r > DolYStrony()) {
        NowaStrona();
        NaglowekTabeli();
        UstawCzcionke(FTabPt, Pogrub, Qt::black);
    }
    // Counts data rows over the whole table, without the head, so shading falls on rows 2, 4, 6
    // and keeps its rhythm across pages.
    ++FTabWiersz;
    const QPoint lewyGorny(FTabX.front(), FY);
    if (FTabZebra && FTabWiersz % 2 == 0)
        FCanvas->fillRect(QRect(lewyGorny, QPoint(FTabX.back() - 1, FY + r - 1)), kZebra);
    const int kolumn = int(FTabX.size()) - 1;
    // Surplus cells are ignored. Missing ones stay blank, but their grid lines are still drawn.
    for (int i = 0; i < int(Kom.size()) && i < kolumn; ++i)
        TekstWProstokacie(QRect(QPoint(FTabX[size_t(i)] + Mm(1), FY + MmY(0.8)), QPoint(FTabX[size_t(i) + 1] - Mm(1) - 1, FY + r - 1)),
                          Filtruj(Kom[i]));
    FCanvas->setPen(QPen(kLinie, 1));
    for (int x : FTabX) FCanvas->drawLine(x, FY, x, FY + r);
    FCanvas->drawLine(FTabX.front(), FY + r, FTabX.back(), FY + r);
    FY += r;
}

void TPdfDoc::TabelaKoniec()
{
    FTabKol.clear();
    // With the edges gone, TabelaWiersz does nothing until the next TabelaStart.
    FTabX.clear();
    FY += MmY(3);
}

// Keeps a block of the given height in device units together. A block that fits exactly stays on
// the page, and one taller than a page still causes only one break.
void TPdfDoc::Zarezerwuj(int WysPx)
{
    if (FY + WysPx > DolYStrony()) NowaStrona();
}

void TPdfDoc::Zakoncz(bool OtworzPoZapisie)
{
    if (!FOtwarty) return;
    Stopka();
    FCanvas->end();
    FCanvas.reset();
    // Cleared before the surface is finished, so that if this throws, the destructor does not
    // abort the surface as well and a second call returns at once.
    FOtwarty = false;
    QString blad;
    if (!FPowierzchnia->Zakoncz(&blad)) throw EBladPdf(TekstBleduPlikuPdf());
    // A file that does not appear in time is simply not opened; no error is raised for it.
    if (OtworzPoZapisie && CzekajNaPlikPdf(FPlik) && OtworzDokument) OtworzDokument(FPlik);
}

void DodajLegendePdf(TPdfDoc& doc, bool Polski, bool SI)
{
    struct Wpis {
        const char* symbol;
        const char* pl;
        const char* en;
        const char* si;
        const char* ip;
    };
    static const Wpis lewe[7] = {
        {"DBT -", "Temperatura termometru suchego", "Dry bulb temperature", "oC", "F"},
        {"X -", "Bezwzgledna zawartosc wilgoci", "Moisture content", "g/kg", "gr/lb"},
        {"RH -", "Wilgotnosc wzgledna", "Relative humidity", "%", "%"},
        {"r -", "Gestosc powietrza", "Air density", "kg/m3", "lb/ft3"},
        {"h -", "Entalpia powietrza", "Air enthalpy", "kJ/kg", "Btu/lb"},
        {"vp -", "Cisnienie czastkowe pary wodnej", "Water vapour partial pressure", "Pa", "in.Hg"},
        {"vd -", "Cisnienie czastkowe powietrza suchego", "Dry air partial pressure", "Pa", "in.Hg"},
    };
    static const Wpis prawe[7] = {
        {"DPT -", "Temperatura punktu rosy", "Dew point temperature", "oC", "F"},
        {"WBT -", "Temperatura termometru mokrego", "Wet bulb temperature", "oC", "F"},
        {"Qt -", "Cieplo calkowite", "Total heat", "kW", "Btu/h"},
        {"Qs -", "Cieplo jawne", "Sensible heat", "kW", "Btu/h"},
        {"Ql -", "Cieplo utajone", "Latent heat", "kW", "Btu/h"},
        {"m -", "Masa wody", "Water mass", "kg/h", "lb/h"},
        {"V -", "Przeplyw powietrza", "Air flow", "m3/h", "CFM"},
    };
    doc.Tekst(Polski ? QStringLiteral("Legenda:") : QStringLiteral("Legend:"), 10, true, Qt::black);
    // Two legends side by side: the same symbol, name and unit widths twice, with blank headings
    // so that no head row appears.
    doc.TabelaStart(QStringList(6, QString()), {0.6, 2.6, 0.7, 0.6, 2.6, 0.7}, 7, false);
    auto trojka = [&](const Wpis& w) {
        return QStringList{QString::fromLatin1(w.symbol), QString::fromLatin1(Polski ? w.pl : w.en),
                           QString::fromLatin1(SI ? w.si : w.ip)};
    };
    // Joins one left and one right entry into a six-cell row, so both arrays must keep the same
    // length.
    for (int i = 0; i < 7; ++i) doc.TabelaWiersz(trojka(lewe[i]) + trojka(prawe[i]));
    doc.TabelaKoniec();
}

// Takes the file as complete after four equal non-zero sizes in a row. Readings of 5000, 9000,
// 9000, 9000, 9000 give counts 0, 0, 1, 2, 3 and end the wait. It gives up after 250 tries, about
// 25 s with the default pause.
bool CzekajNaPlikPdf(const QString& plik)
{
    std::optional<qint64> poprzedni;
    int licznik = 0;
    for (int proba = 0; proba < 250; ++proba) {
        const QFileInfo info(plik);
        if (info.exists() && info.size() > 0) {
            const qint64 rozmiar = info.size();
            licznik = (poprzedni && *poprzedni == rozmiar) ? licznik + 1 : 0;
            poprzedni = rozmiar;
            if (licznik >= 3) return true;
        }
        if (PauzaPlikuPdf) PauzaPlikuPdf(100);
    }
    // After the last try any non-empty file is accepted, even if its size never settled.
    const QFileInfo info(plik);
    return info.exists() && info.size() > 0;
}

QString ZnajdzPlikCalc(const QString& nazwa)
{
    // A rejected name gives an empty string before any path is built from it.
    if (!platform::IsPlainFileName(nazwa)) return {};
    return platform::InstallationFile(QStringLiteral("calc\\") + nazwa);
}

}  // namespace reports
