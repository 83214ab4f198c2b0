// Process list window: the rows come from the engine's row values; the picked
// row is the chart's picked process, highlighted yellow on the chart image (the
// one before it back in navy); the export writes the engine's lines with CR LF.
#include "dialogs/ui/process_list_window.h"
#include "platform/save_file.h"

#include "chart/chart_document.h"
#include "chart/drawing_layer.h"
#include "dialogs/flow_choice.h"
#include "dialogs/process_list.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/slope_line_list_window.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

// Runs a modal table in which one process occupies the same row of eight side by side lists.
// Opening goes through showEvent to FormActivate, which fills the lists, and closing goes through
// done to FormClose. Commands that add, edit or delete act on the engine's global chart data and
// then rebuild the whole table with WypelnijListe, so the lists are a copy and never the source.
// Rows count from 0 and processes from 1, hence the recurring + 1. A press on a column reaches
// ListBoxClick through the event filter, before the list handles it.
TForm32* Form32 = nullptr;

using namespace dialogs;

// An empty string stands for a cancelled dialog, and Button2Click then writes nothing. The default
// suffix is added to a name typed without one, so "lista" with suffix "txt" gives "lista.txt".
std::function<QString(QWidget*, const QString&, const QString&)> TForm32::SaveDialog1 =
    [](QWidget* rodzic, const QString& filtr, const QString& rozszerzenie) {
        QFileDialog d(rodzic);
        d.setObjectName("SaveDialog1");
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDirectory(QDir::currentPath());
        d.setNameFilter(filtr);
        d.setDefaultSuffix(rozszerzenie);
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
        return d.selectedFiles().constFirst();
    };
std::function<void(const QString&)> TForm32::OtworzPlik = [](const QString& plik) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(plik));
};

namespace {

// Looks the window up by object name among the top-level widgets, so no pointer to it is needed
// here. The result is an empty string when there is no such window.
QString TytulGlownegoOkna()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form25")) return w->windowTitle();
    return {};
}

}  // namespace

// Builds the widgets first and connects them last, because Kolumny() returns the list pointers
// that the table loop fills in.
TForm32::TForm32(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form32");
    setWindowTitle(QStringLiteral("LISTA PRZEMIAN"));
    setModal(true);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setWidgetResizable(true);
    auto* tresc = new QWidget(ScrollBox1);
    auto* siatka = new QGridLayout(tresc);
    siatka->setHorizontalSpacing(0);
    const auto etykieta = [tresc](const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, tresc);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    Label1 = etykieta("Label1", QStringLiteral("NAZWA PRZEMIANY"));
    Label2 = etykieta("Label2", QStringLiteral("PUNKT 1"));
    Label3 = etykieta("Label3", QStringLiteral("PUNKT 2"));
    Label5 = etykieta("Label5", QString::fromUtf8("RYSUJ LINIĘ"));
    Label4 = etykieta("Label4", QString::fromUtf8("CIEPŁO CAŁK."));
    Label9 = etykieta("Label9", QString::fromUtf8("CIEPŁO JAWN."));
    Label12 = etykieta("Label12", QString::fromUtf8("  WILGOĆ"));
    Label7 = etykieta("Label7", QStringLiteral("      [kW]"));
    Label11 = etykieta("Label11", QStringLiteral("      [kW]"));
    Label14 = etykieta("Label14", QStringLiteral("     [kg/h]"));
    Label16 = etykieta("Label16", QStringLiteral("V [m3/h]"));
    // Each entry ties a member pointer to its headings and stretch factor, and the order of
    // entries is the order on screen. The draw flag column therefore stands between the points and
    // the heats. A null lower heading leaves grid row 1 empty in that column.
    const struct { QListWidget** lista; const char* nazwa; QLabel* gora; QLabel* dol; int rozciag; } k[] = {
        {&ListBox1, "ListBox1", Label1, nullptr, 3}, {&ListBox2, "ListBox2", Label2, nullptr, 2},
        {&ListBox3, "ListBox3", Label3, nullptr, 2}, {&CheckListBox1, "CheckListBox1", Label5, nullptr, 2},
        {&ListBox4, "ListBox4", Label4, Label7, 2},  {&ListBox5, "ListBox5", Label9, Label11, 2},
        {&ListBox6, "ListBox6", Label12, Label14, 2}, {&ListBox7, "ListBox7", Label16, nullptr, 2},
    };
    int c = 0;
    for (const auto& o : k) {
        auto* l = new QListWidget(tresc);
        l->setObjectName(QString::fromLatin1(o.nazwa));
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        // The lists never show a vertical bar of their own, so that rows can't drift apart between
        // columns; the surrounding scroll area moves them all together.
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // This is 440 pixels, more than the 420 given to the whole window below, so at the
        // starting size the outer area has something to scroll.
        l->setMinimumHeight(22 * 20);
        // Mouse and wheel events of an item view arrive at its viewport, so the filter has to sit
        // there and not on the list itself.
        l->viewport()->installEventFilter(this);
        *o.lista = l;
        siatka->addWidget(o.gora, 0, c);
        if (o.dol) siatka->addWidget(o.dol, 1, c);
        siatka->addWidget(l, 2, c);
        siatka->setColumnStretch(c, o.rozciag);
        ++c;
    }
    ScrollBox1->setWidget(tresc);
    ScrollBox1->viewport()->installEventFilter(this);

    const auto przycisk = [this](const char* nazwa, const QString& tekst) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QString::fromLatin1(nazwa));
        // Without this, Enter in the dialog could press one of these buttons, as QDialog makes its
        // push buttons auto-default.
        b->setAutoDefault(false);
        return b;
    };
    Button1 = przycisk("Button1", QString::fromUtf8("DEFINIUJ PRZEMIANĘ"));
    Button2 = przycisk("Button2", QStringLiteral("EKSPORTUJ PRZEMIANY"));
    Button3 = przycisk("Button3", QStringLiteral("DODAJ PUNKT"));
    Button4 = przycisk("Button4", QStringLiteral("DODAJ EPSYLON"));
    BitBtn1 = przycisk("BitBtn1", QStringLiteral("ZAMKNIJ"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Definiujprzemin1 = PopupMenu1->addAction(QString::fromUtf8("Definiuj przeminę..."));
    Definiujprzemin1->setObjectName("Definiujprzemin1");
    Edytujprzemian1 = PopupMenu1->addAction(QString::fromUtf8("Edytuj  przemianę..."));
    Edytujprzemian1->setObjectName("Edytujprzemian1");
    Usuprzemian1 = PopupMenu1->addAction(QString::fromUtf8("Usuń przemianę..."));
    Usuprzemian1->setObjectName("Usuprzemian1");

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ScrollBox1);
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button3, Button4, BitBtn1}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    resize(900, 420);

    for (QListWidget* l : Kolumny()) {
        connect(l, &QListWidget::itemDoubleClicked, this, [this] { ListBoxDblClick(); });
        // The requested position is in viewport coordinates for a scrolling widget, so it is
        // mapped from the viewport and not from the list.
        connect(l, &QListWidget::customContextMenuRequested, this,
                [this, l](const QPoint& p) { PopupMenu1->popup(l->viewport()->mapToGlobal(p)); });
    }
    // itemChanged also fires when code changes an item, so wypelnia_ lets only changes made
    // outside a refill reach the chart data.
    connect(CheckListBox1, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* w) { if (!wypelnia_) CheckListBox1ClickCheck(CheckListBox1->row(w)); });
    connect(Definiujprzemin1, &QAction::triggered, this, [this] { Button1Click(); });
    connect(Edytujprzemian1, &QAction::triggered, this, [this] { Edytujprzemian1Click(); });
    connect(Usuprzemian1, &QAction::triggered, this, [this] { Usuprzemian1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Covers destruction while still open, when done() has not run: the chart image call that pairs
// with the one in FormActivate is made here. The global pointer is cleared only if it still refers
// to this window.
TForm32::~TForm32()
{
    if (otwarty_) PokazObrazWykresu();
    if (Form32 == this) Form32 = nullptr;
}

QList<QListWidget*> TForm32::Kolumny() const
{
    return {ListBox1, ListBox2, ListBox3, CheckListBox1, ListBox4, ListBox5, ListBox6, ListBox7};
}

// A dialog can receive further show events during one opening; otwarty_ keeps the activation to
// once until FormClose resets it.
void TForm32::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (otwarty_) return;
    otwarty_ = true;
    FormActivate();
}

// accept() and reject() both end here, so ZAMKNIJ, Escape and the close box share one cleanup. The
// flag prevents a second FormClose.
void TForm32::done(int r)
{
    if (otwarty_) FormClose();
    QDialog::done(r);
}

bool TForm32::eventFilter(QObject* o, QEvent* e)
{
    // The wheel is consumed over every column and over the scroll area, so a list can't scroll by
    // itself and lose alignment with its neighbours.
    if (e->type() == QEvent::Wheel) {
        FormMouseWheel(static_cast<QWheelEvent*>(e)->angleDelta().y());
        return true;
    }
    // No button is singled out, so a right press also picks the row under the cursor and the popup
    // commands then act on it. A press on a row continues to the list for its normal handling,
    // while one on empty space stops here and leaves the selection as it was.
    if (e->type() == QEvent::MouseButtonPress) {
        for (QListWidget* l : Kolumny())
            if (o == l->viewport()) {
                const QModelIndex i = l->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
                ListBoxClick(i.isValid() ? i.row() : -1);
                if (!i.isValid()) return true;
            }
    }
    return QDialog::eventFilter(o, e);
}

// Headings follow the same unit and volume or mass choices that WypelnijListe passes to the row
// values, so both must be refreshed together. With IP units and mass chosen, for example, the
// airflow heading is "m [lb/h]" and the heats are in BTU/h.
void TForm32::UstawPodpisy()
{
    const bool ip = core::CzyIP();
    const bool pl = core::CzyPolski();
    const bool masa = WyborPrzeplywu::instancja().Masa();
    Label4->setText(pl ? QString::fromUtf8("CIEPŁO CAŁK.") : QStringLiteral("TOT. HEAT"));
    Label9->setText(pl ? QString::fromUtf8("CIEPŁO JAWN.") : ip ? QStringLiteral(" SEN.HEAT") : QStringLiteral(" SEN. HEAT"));
    Label12->setText(pl ? QString::fromUtf8("  WILGOĆ") : QStringLiteral(" MOISTURE"));
    const QString cieplo = ip ? QStringLiteral("    [BTU/h]") : pl ? QStringLiteral("      [kW]") : QStringLiteral("       [kW]");
    Label7->setText(cieplo);
    Label11->setText(cieplo);
    Label14->setText(ip ? (pl ? QStringLiteral("   [lb/h]") : QStringLiteral("    [lb/h]"))
                        : (pl ? QStringLiteral("     [kg/h]") : QStringLiteral("      [kg/h]")));
    Label16->setText(ip ? (masa ? QStringLiteral("m [lb/h]") : QStringLiteral("V [cfm]"))
                        : (masa ? QStringLiteral("m [kg/h]") : QStringLiteral("V [m3/h]")));
}

void TForm32::FormActivate()
{
    UkryjObrazWykresu();
    WypelnijListe();
}

void TForm32::WypelnijListe()
{
    UstawPodpisy();
    // Process numbers may have shifted since the last fill, for example after a deletion, so the
    // old number must not be painted navy later.
    podswietlona_ = 0;
    // Setting flags and check state below emits itemChanged for an item already in its list.
    // Unguarded, each row would write the draw flag back, mark the chart as changed and redraw it.
    wypelnia_ = true;
    for (QListWidget* l : Kolumny()) l->clear();
    const bool ip = core::CzyIP();
    const bool masa = WyborPrzeplywu::instancja().Masa();
    // Both limits hold, so a count above MaksPrzemian can't read past the last permitted process.
    // Every pass adds one item to each column, which keeps the row numbers equal across them.
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TWierszPrzemiany w = WierszPrzemiany(i, ip, masa);
        ListBox1->addItem(w.nazwa);
        ListBox2->addItem(w.punkt1);
        ListBox3->addItem(w.punkt2);
        // Passing the list to the constructor inserts the item at once, so no addItem call
        // follows.
        auto* p = new QListWidgetItem(core::CzyPolski() ? QStringLiteral("linia") : QStringLiteral("line"), CheckListBox1);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(w.rysuj ? Qt::Checked : Qt::Unchecked);
        ListBox4->addItem(w.qt);
        ListBox5->addItem(w.qs);
        ListBox6->addItem(w.w);
        ListBox7->addItem(w.v);
    }
    wypelnia_ = false;
    PrzerysujWykres();
}

void TForm32::FormClose()
{
    // Reset first, so that neither done() nor the destructor repeats the closing and the next show
    // activates the window again.
    otwarty_ = false;
    PokazObrazWykresu();
    PrzerysujWykres();
}

// A current row can exist without being selected, so both are required; -1 means no choice.
// ListBox1 speaks for all columns because ListBoxClick selects the same row in each.
int TForm32::WybranyWiersz() const
{
    const int w = ListBox1->currentRow();
    return w >= 0 && ListBox1->item(w) && ListBox1->item(w)->isSelected() ? w : -1;
}

void TForm32::ListBoxClick(int wiersz)
{
    if (wiersz < 0) {
        pominDwuklik_ = true;
        return;
    }
    // Carries the pick across all columns, so the row looks like one line of a table.
    for (QListWidget* l : Kolumny())
        if (wiersz < l->count()) l->setCurrentRow(wiersz);
    const int n = wiersz + 1;
    WybranaPrzemiana = n;
    // Navy goes before yellow: pressing the same row again repaints one process twice and it must
    // end yellow. Going from row 0 to row 3 turns process 1 navy and process 4 yellow. The range
    // test skips the first pick after a refill, when the number is 0.
    if (podswietlona_ >= 1 && podswietlona_ <= IlePrzemian)
        ZaznaczPrzemianeNaWykresie(ObrazWykresu, podswietlona_, QColor(0, 0, 128));
    ZaznaczPrzemianeNaWykresie(ObrazWykresu, n, QColor(255, 255, 0));
    podswietlona_ = n;
    if (ChartHooks.odswiezOkno) ChartHooks.odswiezOkno();
}

void TForm32::ListBoxDblClick()
{
    if (pominDwuklik_) {
        pominDwuklik_ = false;
        return;
    }
    Edytujprzemian1Click();
}

// Writes the tick straight into the chart's process, marks the chart as changed and redraws it. A
// row outside the existing processes is ignored.
void TForm32::CheckListBox1ClickCheck(int wiersz)
{
    const int n = wiersz + 1;
    if (n < 1 || n > IlePrzemian || n > MaksPrzemian) return;
    Wykres.Przemiany[n].Rysuj = CheckListBox1->item(wiersz)->checkState() == Qt::Checked;
    WykresZmieniony = true;
    PrzerysujWykres();
}

// One usual wheel notch is 120, which moves the content 40 pixels; a positive delta scrolls up.
// The scroll bar itself limits the value to its range.
void TForm32::FormMouseWheel(int delta)
{
    QScrollBar* pasek = ScrollBox1->verticalScrollBar();
    pasek->setValue(pasek->value() - delta / 3);
}

// The list is refilled whatever the dialog returned, so a cancelled definition also clears the
// selection.
void TForm32::Button1Click()
{
    if (!Form30) return;
    Form30->DodajPrzemiane();
    WypelnijListe();
}

// Reached from the popup menu and from a double click. Without a selected row nothing happens, and
// the refill afterwards drops the selection.
void TForm32::Edytujprzemian1Click()
{
    const int w = WybranyWiersz();
    if (w < 0 || !Form30) return;
    Form30->EdytujPrzemiane(w + 1);
    WypelnijListe();
}

// The selected row is read before the deletion and the refill, since both make it meaningless; row
// 0 deletes process 1.
void TForm32::Usuprzemian1Click()
{
    const int w = WybranyWiersz();
    if (w < 0) return;
    UsunPrzemianeZListy(w + 1);
    WypelnijListe();
}

void TForm32::Button3Click()
{
    if (DodajPunktGlowny) DodajPunktGlowny();
    WypelnijListe();
}

void TForm32::Button4Click()
{
    if (Form2) Form2->Button1Click();
    WypelnijListe();
}

void TForm32::BitBtn1Click()
{
    accept();
}

// Exports the texts as displayed, so the file has the units and the volume or mass choice of the
// last fill. The draw flag column is left out. Memo1 receives the lines even when no file is
// chosen.
void TForm32::Button2Click()
{
    QList<TWierszPrzemiany> wiersze;
    for (int i = 0; i < ListBox1->count(); ++i) {
        TWierszPrzemiany w;
        const auto tekst = [i](QListWidget* l) { return l->item(i) ? l->item(i)->text() : QString(); };
        w.nazwa = tekst(ListBox1);
        w.punkt1 = tekst(ListBox2);
        w.punkt2 = tekst(ListBox3);
        w.qt = tekst(ListBox4);
        w.qs = tekst(ListBox5);
        w.w = tekst(ListBox6);
        w.v = tekst(ListBox7);
        wiersze << w;
    }
    const QStringList linie =
        LinieEksportuPrzemian(TytulGlownegoOkna(), CisnienieBarometryczne, wiersze, TekstyDrzewaPunktow());
    Memo1->setPlainText(linie.join(QLatin1Char('\n')));

    // The working directory is remembered here and restored at the end, so choosing a file
    // elsewhere can't change how later relative paths resolve.
    const QString katalog = QDir::currentPath();
    const QString plik = SaveDialog1 ? SaveDialog1(this, QStringLiteral("Tabela przemian (*.txt)"), QStringLiteral("txt"))
                                     : QString();
    if (!plik.isEmpty()) {
        QSaveFile f(plik);
        // Opened without the Text flag, because the CR LF is written explicitly and Windows would
        // otherwise turn it into CR CR LF.
        bool ok = f.open(QIODevice::WriteOnly);
        if (ok) {
            for (const QString& l : linie) f.write((l + QStringLiteral("\r\n")).toUtf8());
            // QSaveFile puts the data in a temporary file until it is committed, so success is
            // known only after this step and the file is opened for the user only then.
            ok = platform::CommitSaveFile(f);
        }
        if (ok) {
            if (OtworzPlik) OtworzPlik(plik);
        } else {
            Komunikat(QStringLiteral("VY GRAF"), f.errorString());
        }
    }
    QDir::setCurrent(katalog);
}
