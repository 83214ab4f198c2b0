// The segment table of the pipe calculator window: remembering a segment (its
// outlet pressure becoming the next inlet), deleting and emptying rows, the
// headers, the unit switch of the rows, the table file, and the exports to a
// PDF report and to a workbook opened with the desktop's spreadsheet program.
#include "network/ui/pipe_calculator_window.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "network/calculator/segment_table.h"
#include "platform/gui/font_table.h"
#include "platform/numtext.h"
#include "platform/save_file.h"
#include "platform/workbook.h"
#include "reports/pdf_document.h"
#include "reports/ui/export_helpers.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

namespace network {

namespace {

// Language lines of the texts this table adds in both languages.
constexpr int kLiniaPytaniaUsuniecia = 2983;
constexpr int kLiniaEksportuZakonczonego = 2984;
constexpr int kLiniaBleduEksportu = 2985;

// Chosen at each call from Polski57, so a text built after a language switch comes out in the new
// language.
QString T(const char16_t* pl, const char16_t* en)
{
    return QString::fromUtf16(Polski57 ? pl : en);
}

QString BrakDanych()
{
    return T(u"Brak danych do eksportu.", u"No data to export.");
}

}  // namespace

// ---- the grid as the table's rows ----

int TForm57::WierszeTabeli57() const
{
    // The header counts as a row here, so a grid with three segment rows reports 4 and one without
    // segments reports 1.
    return StringGrid1->rowCount() + 1;
}

void TForm57::UstawWierszeTabeli57(int wiersze)
{
    // Takes the count with the header included: 4 leaves three segment rows, while 1 or less
    // leaves none. Rows cut off lose their cells.
    StringGrid1->setRowCount(std::max(0, wiersze - 1));
}

QString TForm57::KomorkaTabeli57(int w, int k) const
{
    // Row 0 is kept in the header items, so segment row w sits at grid row w - 1. A cell that was
    // never written has no item and reads as empty text.
    const QTableWidgetItem* e = w == 0 ? StringGrid1->horizontalHeaderItem(k) : StringGrid1->item(w - 1, k);
    return e ? e->text() : QString();
}

void TForm57::UstawKomorkeTabeli57(int w, int k, const QString& tekst)
{
    if (w == 0) {
        QTableWidgetItem* e = StringGrid1->horizontalHeaderItem(k);
        if (!e) StringGrid1->setHorizontalHeaderItem(k, e = new QTableWidgetItem);
        e->setText(tekst);
        return;
    }
    QTableWidgetItem* e = StringGrid1->item(w - 1, k);
    if (!e) {
        // An empty text needs no new item, since a missing one already reads as empty. An existing
        // item still goes on to be overwritten, which is how cells are cleared. The grid owns the
        // items created here.
        if (tekst.isEmpty()) return;
        StringGrid1->setItem(w - 1, k, e = new QTableWidgetItem);
    }
    e->setText(tekst);
}

// A copy of the whole grid with the headers at index 0, so t[w] uses the same row numbers as the
// cell methods and later changes to the grid do not reach it.
QList<TWierszTabeli57> TForm57::Tabela57() const
{
    QList<TWierszTabeli57> t;
    for (int w = 0; w < WierszeTabeli57(); ++w) {
        TWierszTabeli57 wiersz;
        for (int k = 0; k < KolumnyTabeli57; ++k) wiersz << KomorkaTabeli57(w, k);
        t << wiersz;
    }
    return t;
}

int TForm57::WybranyWiersz57() const
{
    // Qt gives -1 when there is no current cell, which becomes row 1; grid row 4 becomes row 5. In
    // a grid without segments the result is still 1, so callers must check it against
    // WierszeTabeli57().
    const int r = StringGrid1->currentRow();
    return r < 0 ? 1 : r + 1;
}

void TForm57::WybierzWiersz57(int w)
{
    // The header and rows past the end are ignored. The current column is kept, or column 0 is
    // used when there is none, because Qt needs a valid cell.
    if (w >= 1 && w < WierszeTabeli57()) StringGrid1->setCurrentCell(w - 1, std::max(0, StringGrid1->currentColumn()));
}

// ---- headers and columns ----

void TForm57::UstawNaglowkiTabeli57()
{
    // Columns are only ever added here, and at least one segment row is kept, so refreshing the
    // headers loses no segments.
    if (StringGrid1->columnCount() < KolumnyTabeli57) StringGrid1->setColumnCount(KolumnyTabeli57);
    if (WierszeTabeli57() < 2) UstawWierszeTabeli57(2);
    QFont czcionka = StringGrid1->font();
    czcionka.setFamily(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")));
    StringGrid1->setFont(czcionka);
    // The headers depend on the language, the unit system, the fluid class and whether the flow is
    // gravity, so this must run again when one of them changes.
    const QStringList h = NaglowkiTabeli57(Polski57, CzyIP57(), KlasaPlynu(IndeksPlynu57(), FUserFluidIsGas),
                                           RodzajPrzeplywu57() == 1);
    for (int k = 0; k < KolumnyTabeli57; ++k) UstawKomorkeTabeli57(0, k, h[k]);
}

void TForm57::DopasujKolumny57()
{
    // Measured with the grid's current font, so a font change has to come before this. The header
    // text counts too: a widest text of 80 px gives a column of 96 px.
    const QFontMetrics m(StringGrid1->font());
    for (int k = 0; k < StringGrid1->columnCount(); ++k) {
        int szer = 0;
        for (int w = 0; w < WierszeTabeli57(); ++w) szer = std::max(szer, m.horizontalAdvance(KomorkaTabeli57(w, k)));
        StringGrid1->setColumnWidth(k, szer + 16);
    }
}

void TForm57::PrzeliczWierszeTabeli57(bool zIP, bool doIP)
{
    // Rows are converted as full rows with indexes up to 26, so a grid that does not have all its
    // columns yet is left alone. The header row is not converted; UstawNaglowkiTabeli57 writes its
    // units.
    if (StringGrid1->columnCount() <= 26 || WierszeTabeli57() <= 1) return;
    for (int w = 1; w < WierszeTabeli57(); ++w) {
        TWierszTabeli57 wiersz;
        for (int k = 0; k < KolumnyTabeli57; ++k) wiersz << KomorkaTabeli57(w, k);
        PrzeliczWiersz57(wiersz, zIP, doIP, FFluids);
        for (int k = 0; k < KolumnyTabeli57; ++k) UstawKomorkeTabeli57(w, k, wiersz[k]);
    }
}

// ---- remember, delete, new ----

void TForm57::SpeedButton2Click()
{
    const bool g = RodzajPrzeplywu57() == 1;
    // With CzyDobor57() true a segment is stored only for gravity flow.
    if (CzyDobor57() && !g) return;
    // Done before the copy below is taken, so that the search for an empty row sees the added rows
    // as well.
    if (WierszeTabeli57() < 3) UstawWierszeTabeli57(3);
    const QList<TWierszTabeli57> t = Tabela57();
    // 0 can mean "not found" because row 0 is the header. The first empty row wins, even one
    // between filled rows. With rows 1 and 2 both filled, t.size() is 3, so cel becomes 3 and the
    // grid grows to 4 rows.
    int cel = 0;
    for (int w = 1; w < t.size() && !cel; ++w)
        if (PustyWiersz57(t[w])) cel = w;
    if (!cel) {
        cel = WierszeTabeli57();
        UstawWierszeTabeli57(cel + 1);
    }
    auto z = [](const QLineEdit* e) { return e->text(); };
    QStringList r(KolumnyTabeli57);
    r[1] = z(Edit27);
    r[2] = ComboBox1->currentText();
    r[5] = z(Edit1);
    r[6] = z(Edit2);
    r[9] = z(Edit5);
    r[11] = z(Edit7);
    r[13] = z(Edit10);
    r[15] = z(Edit15);
    r[16] = z(Edit16);
    r[17] = z(Edit17);
    r[18] = z(Edit18);
    r[19] = z(Edit19);
    r[20] = z(Edit21);
    r[21] = z(Edit31);
    // The same column is fed from different fields: column 12 takes Edit33 for gravity but Edit8
    // otherwise, while gravity puts Edit8 in column 8. Columns 4, 10, 14 and 24 to 26 stay empty
    // for gravity.
    if (g) {
        r[3] = TekstGrawitacyjny57(Polski57);
        r[7] = z(Edit29);
        r[8] = z(Edit8);
        r[12] = z(Edit33);
        r[22] = z(Edit30);
        r[23] = z(Edit32);
    } else {
        r[3] = z(Edit26);
        r[4] = z(Edit13);
        r[7] = z(Edit3);
        r[8] = z(Edit4);
        r[10] = z(Edit6);
        r[12] = z(Edit8);
        r[14] = z(Edit11);
        r[22] = z(Edit22);
        r[23] = z(Edit23);
        // Read before the last line of this method replaces Edit9 with the text of Edit28, so the
        // row keeps this segment's own value.
        r[24] = z(Edit9);
        r[25] = z(Edit28);
        r[26] = z(Edit24);
    }
    for (int k = 1; k < KolumnyTabeli57; ++k) UstawKomorkeTabeli57(cel, k, r[k]);
    // The next segment starts at this one's outlet pressure.
    if (!g) Edit9->setText(Edit28->text());
}

void TForm57::UsunWiersz57(int wybrany)
{
    const int wiersze = WierszeTabeli57();
    // Refuses the header and rows past the end before asking, which also covers the default row 1
    // in a grid without segments.
    if (wybrany <= 0 || wybrany >= wiersze || wiersze <= 1) return;
    if (!PokazOkno(Okno::Pytanie, core::TekstJezyka(kLiniaPytaniaUsuniecia,
                                                    T(u"Czy na pewno chcesz usunąć zaznaczony wiersz?",
                                                      u"Are you sure you want to delete the selected row?"))))
        return;
    // Rows below move up one place, then the last is emptied. Deleting row 2 of 5 copies row 3 to
    // 2 and row 4 to 3, clears row 4 and cuts the count to 4.
    for (int w = wybrany; w < wiersze - 1; ++w)
        for (int k = 0; k < KolumnyTabeli57; ++k) UstawKomorkeTabeli57(w, k, KomorkaTabeli57(w + 1, k));
    for (int k = 0; k < KolumnyTabeli57; ++k) UstawKomorkeTabeli57(wiersze - 1, k, QString());
    // With three rows or fewer the count stays and the emptied last row remains as a blank line.
    if (wiersze > 3) UstawWierszeTabeli57(wiersze - 1);
    if (WybranyWiersz57() >= WierszeTabeli57()) WybierzWiersz57(WierszeTabeli57() - 1);
}

void TForm57::SpeedButton3Click()
{
    // With no row selected this asks about the first segment, as WybranyWiersz57() then gives 1.
    UsunWiersz57(WybranyWiersz57());
}

void TForm57::Usuodcinek1Click()
{
    UsunWiersz57(WybranyWiersz57());
}

void TForm57::SpeedButton7Click()
{
    // The texts are cleared first because row 1 survives the cut to two rows and would otherwise
    // keep its segment. The headers stay, and no question is asked.
    for (int w = 1; w < WierszeTabeli57(); ++w)
        for (int k = 0; k < KolumnyTabeli57; ++k) UstawKomorkeTabeli57(w, k, QString());
    UstawWierszeTabeli57(2);
}

// ---- the table file ----

void TForm57::SpeedButton5Click()
{
    // A cancelled dialog and an unset hook both give an empty path, which ends the command without
    // a message.
    const QString plik = WybierzPlikCsv ? WybierzPlikCsv(true, this) : QString();
    if (plik.isEmpty()) return;
    QString blad;
    if (!platform::SaveFile(plik, ZapiszCsvTabeli57(Tabela57()), &blad)) PokazOkno(Okno::Blad, blad);
}

bool TForm57::WczytajTabele57(const QString& plik, QString* blad)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        if (blad) *blad = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(plik), f.errorString());
        return false;
    }
    // The file is read and parsed completely before the grid is touched, so a failed read leaves
    // the old table in place.
    const QByteArray bajty = f.readAll();
    // readAll() returns whatever it got even when reading broke off, so only the error state tells
    // a partial read from a complete one.
    if (f.error() != QFileDevice::NoError) {
        if (blad) *blad = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(plik), f.errorString());
        return false;
    }
    const QList<QStringList> linie = CzytajCsvTabeli57(bajty);
    // Fewer than two lines means no segments: the grid stays as it was, and the result is still
    // true, so no error is shown.
    if (linie.size() < 2) return true;
    UstawWierszeTabeli57(int(linie.size()));
    for (int w = 0; w < linie.size(); ++w)
        for (int k = 1; k < KolumnyTabeli57; ++k) UstawKomorkeTabeli57(w, k, k - 1 < linie[w].size() ? linie[w][k - 1] : QString());
    DopasujKolumny57();
    return true;
}

void TForm57::SpeedButton6Click()
{
    const QString plik = WybierzPlikCsv ? WybierzPlikCsv(false, this) : QString();
    if (plik.isEmpty()) return;
    QString blad;
    if (!WczytajTabele57(plik, &blad)) PokazOkno(Okno::Blad, blad);
}

// ---- exports ----

void TForm57::SpeedButton4Click()
{
    switch (reports::WybierzRodzajEksportu(SpeedButton4, core::CzyPolski())) {
    case 1: EksportujExcel57(); break;
    case 2: EksportujPdf57(); break;
    default: break;
    }
}

void TForm57::EksportujPdf57()
{
    const QList<TWierszTabeli57> t = Tabela57();
    const int ostatni = OstatniWierszDanych57(t);
    if (ostatni == 0) {
        PokazOkno(Okno::Informacja, BrakDanych());
        return;
    }
    // Checked before the file dialog, so the user is not asked for a name that could not be used.
    if (!reports::TPdfDoc::JestDrukarkaPDF()) {
        PokazOkno(Okno::Blad, T(u"Brak drukarki systemowej \"Microsoft Print to PDF\" (Windows 10/11) - wlacz ja w funkcjach opcjonalnych Windows.",
                                u"The \"Microsoft Print to PDF\" system printer is missing (Windows 10/11) - enable it in Windows optional features."));
        return;
    }
    const QDateTime teraz = QDateTime::currentDateTime();
    // The time in the file name uses a hyphen because Windows does not allow a colon there; the
    // report's own time text below keeps it.
    const QString plik = reports::WybierzPlikPdf(
        QStringLiteral("VY-GRAF_straty_cisnienia_") + teraz.toString(QStringLiteral("yyyy-MM-dd_hh-mm")), Polski57);
    if (plik.isEmpty()) return;
    try {
        reports::TPdfDoc doc(plik, T(u"Obliczenia strat cisnienia", u"Pressure loss calculations"),
                             teraz.toString(QStringLiteral("yyyy-MM-dd hh:mm")), true);
        // mid(1) drops column 0, leaving 26 headers to match the 26 equal values. The rows must be
        // cut the same way and come between TabelaStart and TabelaKoniec.
        doc.TabelaStart(t[0].mid(1), std::vector<double>(26, 1.0), 6, true);
        for (int w = 1; w <= ostatni; ++w) doc.TabelaWiersz(t[w].mid(1), false);
        doc.TabelaKoniec();
        doc.Zakoncz(true);
    } catch (const reports::EBladPdf& e) {
        PokazOkno(Okno::Blad, e.Tekst());
    }
}

void TForm57::EksportujExcel57()
{
    const QList<TWierszTabeli57> t = Tabela57();
    const int ostatni = OstatniWierszDanych57(t);
    if (ostatni == 0) {
        PokazOkno(Okno::Informacja, BrakDanych());
        return;
    }
    platform::TSkoroszyt s(QStringLiteral("Dane"));
    platform::TFormatKomorki srodek;
    srodek.Wysrodkuj = true;
    platform::TFormatKomorki naglowek = srodek;
    naglowek.Pogrubienie = true;
    // Widths follow the texts, as the spreadsheet's auto-fit does (characters).
    std::vector<int> szerokosci(26, 0);
    for (int w = 0; w <= ostatni; ++w) {
        for (int k = 1; k < KolumnyTabeli57; ++k) {
            const QString tekst = t[w][k];
            // Sheet columns start at 0 while the first exported table column is 1, hence k - 1
            // here and in the cell calls.
            szerokosci[size_t(k - 1)] = std::max(szerokosci[size_t(k - 1)], int(tekst.size()));
            if (w == 0) {
                s.Tekst(0, k - 1, tekst, naglowek);
                continue;
            }
            double liczba = 0;
            // Text that parses as a number is stored as a number, so the spreadsheet can calculate
            // with it. Blank cells are tested first and become empty text, and anything else stays
            // text.
            if (!tekst.trimmed().isEmpty() && numtext::TryStrToFloat(tekst, liczba)) s.Liczba(w, k - 1, liczba, srodek);
            else s.Tekst(w, k - 1, tekst.trimmed().isEmpty() ? QString() : tekst, srodek);
        }
    }
    for (int k = 0; k < 26; ++k) s.Kolumny(k, k, szerokosci[size_t(k)] + 4);
    // The range covers the header and rows 1 to ostatni across 26 columns. The names passed are
    // the same texts written to sheet row 0, as a spreadsheet table expects its column names to
    // match its header cells.
    s.Tabela(0, 0, ostatni, 25, t[0].mid(1), QStringLiteral("TableStyleMedium2"), naglowek);
    s.ZamrozPanele(1, 0);
    s.Wiersz(0, 22, naglowek);

    // A fresh name in the temporary folder, never one that is there already.
    const QString znacznik = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    const QDir tmp(QDir::tempPath());
    QString plik = tmp.filePath(QStringLiteral("VY_GRAF_Dane-") + znacznik + QStringLiteral(".xlsx"));
    // exists() follows links and is false for a link whose target is gone, so links are tested
    // separately. A taken name gets the suffix _2, then _3, and so on.
    for (int n = 2; QFileInfo::exists(plik) || QFileInfo(plik).isSymLink(); ++n)
        plik = tmp.filePath(QStringLiteral("VY_GRAF_Dane-%1_%2.xlsx").arg(znacznik).arg(n));
    QString blad;
    if (!s.Zapisz(plik, &blad)) {
        PokazOkno(Okno::Blad, core::TekstJezyka(kLiniaBleduEksportu, T(u"Błąd eksportu do Excela: ", u"Excel export error: ")) + blad);
        return;
    }
    // Reached only after the workbook is saved. Without a hook nothing is opened, but the
    // completion message still appears.
    if (OtworzDokument) OtworzDokument(plik);
    PokazOkno(Okno::Informacja,
              core::TekstJezyka(kLiniaEksportuZakonczonego, T(u"Eksport do Excela zakończony.", u"Excel export completed.")));
}

}  // namespace network
