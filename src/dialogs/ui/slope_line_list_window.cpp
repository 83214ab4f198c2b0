// Slope-line list: four columns kept on one selected row; edit opens the
// definition dialog filled from the line (gains shown in the unit system in
// use), delete unbinds what refers to the line and removes its slot.
#include "dialogs/ui/slope_line_list_window.h"

#include "chart/chart_document.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/slope_lines.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "core/interface_state.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the chart's direction lines as four list widgets that act as one table. Row r of every
// column stands for slot r + 1 of Wykres.Wspolczynniki, and WypelnijListe rebuilds all rows from
// there after a change. Mouse presses are caught on the list viewports and passed to ListBoxClick,
// which moves the selection in all columns together. Adding and editing run Form3 modally, with
// EdycjaWspolczynnika and EdytowanyWspolczynnik set beforehand to tell it which case applies.
TForm2* Form2 = nullptr;

using namespace dialogs;

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form2");
    setWindowTitle(QString::fromUtf8("WSPÓŁCZYNNIKI KIERUNKOWE PRZEMIAN"));
    setModal(true);
    GroupBox1 = new QGroupBox(QString::fromUtf8("ZDEFINIOWANE WSPÓŁCZYNNIKI KIERUNKOWE PRZEMIAN"), this);
    GroupBox1->setObjectName("GroupBox1");
    auto* kolumny = new QGridLayout(GroupBox1);
    kolumny->setHorizontalSpacing(0);
    // Each entry holds the address of the member that receives its list, so one loop builds all
    // the columns. The last number is the stretch: the columns share spare width as 3:2:2:1.
    const struct { QListWidget** lista; const char* nazwa; const char* etykieta; const char* naglowek; int rozciag; } k[] = {
        {&ListBox1, "ListBox1", "Label2", "NAZWA", 3}, {&ListBox2, "ListBox2", "Label3", "WARTOŚĆ", 2},
        {&ListBox3, "ListBox3", "Label4", "PUNKT PRZECIĘCIA", 2},
        {&CheckListBox1, "CheckListBox1", "Label6", "RYSUJ LINIĘ", 1},
    };
    int c = 0;
    for (const auto& o : k) {
        auto* l = new QListWidget(GroupBox1);
        l->setObjectName(QString::fromLatin1(o.nazwa));
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        // Mouse events of a scroll area go to its viewport, so a filter on the list itself would
        // not see the presses.
        l->viewport()->installEventFilter(this);
        *o.lista = l;
        auto* naglowek = new QLabel(QString::fromUtf8(o.naglowek), GroupBox1);
        naglowek->setObjectName(QString::fromLatin1(o.etykieta));
        kolumny->addWidget(naglowek, 0, c);
        kolumny->addWidget(l, 1, c);
        kolumny->setColumnStretch(c, o.rozciag);
        ++c;
    }
    Button1 = new QPushButton(QStringLiteral("DODAJ EPSYLON"), this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton(QStringLiteral("DODAJ PUNKT"), this);
    Button2->setObjectName("Button2");
    Button3 = new QPushButton(QString::fromUtf8("DODAJ PRZEMIANĘ"), this);
    Button3->setObjectName("Button3");
    BitBtn1 = new QPushButton(QStringLiteral("ZAMKNIJ"), this);
    BitBtn1->setObjectName("BitBtn1");
    // With no auto-default button, Enter pressed in a column does not start one of these actions.
    for (QPushButton* b : {Button1, Button2, Button3, BitBtn1}) b->setAutoDefault(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Dodaj1 = PopupMenu1->addAction(QString::fromUtf8("Dodaj współczynnik kierunkowy przemiany"));
    Dodaj1->setObjectName("Dodaj1");
    Edytuj1 = PopupMenu1->addAction(QString::fromUtf8("Edytuj współczynnik kierunkowy przemiany"));
    Edytuj1->setObjectName("Edytuj1");
    Usu1 = PopupMenu1->addAction(QString::fromUtf8("Usuń współczynnik kierunkowy przemiany"));
    Usu1->setObjectName("Usu1");

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1);
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button3, BitBtn1}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    resize(640, 360);

    for (QListWidget* l : {ListBox1, ListBox2, ListBox3, CheckListBox1}) {
        connect(l, &QListWidget::itemDoubleClicked, this, [this] { ListBoxDblClick(); });
        connect(l, &QListWidget::customContextMenuRequested, this,
                [this, l](const QPoint& p) { PopupMenu1->popup(l->viewport()->mapToGlobal(p)); });
    }
    // itemChanged also fires when code alters an item, so the handler is held back while
    // WypelnijListe fills the column.
    connect(CheckListBox1, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* w) { if (!wypelnia_) CheckListBox1ClickCheck(CheckListBox1->row(w)); });
    connect(Dodaj1, &QAction::triggered, this, [this] { Dodaj1Click(); });
    connect(Edytuj1, &QAction::triggered, this, [this] { Edytuj1Click(); });
    connect(Usu1, &QAction::triggered, this, [this] { Usu1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

TForm2::~TForm2()
{
    if (otwarty_) PokazObrazWykresu();
    if (Form2 == this) Form2 = nullptr;
}

void TForm2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (otwarty_) return;
    otwarty_ = true;
    FormActivate();
}

void TForm2::done(int r)
{
    if (otwarty_) FormClose();
    QDialog::done(r);
}

// Selects the row in all columns on the press, with any mouse button, so the pop-up menu works on
// the row under the cursor. A press below the last row is swallowed, and the list does not act on
// it.
bool TForm2::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        for (QListWidget* l : {ListBox1, ListBox2, ListBox3, CheckListBox1})
            if (o == l->viewport()) {
                const QModelIndex i = l->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
                ListBoxClick(i.isValid() ? i.row() : -1);
                if (!i.isValid()) return true;
            }
    }
    return QDialog::eventFilter(o, e);
}

void TForm2::FormActivate()
{
    UkryjObrazWykresu();
    WypelnijListe();
}

void TForm2::FormClose()
{
    otwarty_ = false;
    PokazObrazWykresu();
}

// Slots are numbered from 1, and the loop stops at the smaller of the line count and the table's
// limit. The rebuilt lists start without a selection.
void TForm2::WypelnijListe()
{
    wypelnia_ = true;
    for (QListWidget* l : {ListBox1, ListBox2, ListBox3, CheckListBox1}) l->clear();
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksLiniiKierunkowych; ++i) {
        const TWspolczynnikKierunkowy& w = Wykres.Wspolczynniki[i];
        ListBox1->addItem(w.Nazwa.str());
        ListBox2->addItem(Liczba(w.Wartosc, 2));
        ListBox3->addItem(w.PunktPrzeciecia.str());
        auto* p = new QListWidgetItem(QStringLiteral("line"), CheckListBox1);
        // Both setFlags and setCheckState emit itemChanged. Without wypelnia_, the first would
        // store the still unchecked state in w.Rysuj before the next line reads it, and every
        // drawn line would be switched off.
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(w.Rysuj ? Qt::Checked : Qt::Unchecked);
    }
    wypelnia_ = false;
    PrzerysujWykres();
}

// A row outside a list leaves that list's selection as it was.
void TForm2::ZaznaczWiersz(int wiersz)
{
    for (QListWidget* l : {ListBox1, ListBox2, ListBox3, CheckListBox1})
        if (wiersz >= 0 && wiersz < l->count()) l->setCurrentRow(wiersz);
}

// ListBox1 speaks for all four columns. The current row in Qt need not be selected, so both are
// tested; -1 means that nothing is chosen.
int TForm2::WybranyWiersz() const
{
    const int w = ListBox1->currentRow();
    return w >= 0 && ListBox1->item(w) && ListBox1->item(w)->isSelected() ? w : -1;
}

// A press on row 0 makes slot 1 the edited one. A press that hit no row keeps the selection and
// only sets the flag, which stays set until ListBoxDblClick uses it up.
void TForm2::ListBoxClick(int wiersz)
{
    if (wiersz < 0) {
        pominDwuklik_ = true;
        return;
    }
    ZaznaczWiersz(wiersz);
    EdytowanyWspolczynnik = wiersz + 1;
}

void TForm2::ListBoxDblClick()
{
    if (pominDwuklik_) {
        pominDwuklik_ = false;
        return;
    }
    Edytuj1Click();
}

// Copies the check mark into the table and marks the chart as changed. The range test comes first
// because the row is turned directly into a table index.
void TForm2::CheckListBox1ClickCheck(int wiersz)
{
    const int n = wiersz + 1;
    if (n < 1 || n > IleWspolczynnikow || n > MaksLiniiKierunkowych) return;
    Wykres.Wspolczynniki[n].Rysuj = CheckListBox1->item(wiersz)->checkState() == Qt::Checked;
    WykresZmieniony = true;
    PrzerysujWykres();
}

// Needs a selected row and an existing Form3, otherwise nothing happens. The fields must be filled
// before exec(), since FormActivate then works out the hourly moisture from Edit5.
void TForm2::Edytuj1Click()
{
    const int w = WybranyWiersz();
    const int n = w + 1;
    if (w < 0 || n > IleWspolczynnikow || !Form3) return;
    EdytowanyWspolczynnik = n;
    const TWspolczynnikKierunkowy l = Wykres.Wspolczynniki[n];
    const bool ip = core::CzyIP();
    // The ε mode comes first: leaving SHR mode enables the fields and clears Edit9, and
    // Edit4Change ignores the gains while RadioButton1 is off.
    Form3->RadioButton1->setChecked(true);
    Form3->Edit1->setText(l.Nazwa.str());
    Form3->Edit2->setText(Liczba(l.Wartosc, 2));
    Form3->Edit3->setText(l.PunktPrzeciecia.str());
    Form3->CheckBox1->setChecked(l.Rysuj);
    // Writing the gains runs Edit4Change, so ε set above is recomputed when both can be read;
    // without usable gains the stored value stays.
    Form3->Edit4->setText(ZyskiDoPola(l.ZyskiCiepla.str(), ip, true));
    Form3->Edit5->setText(ZyskiDoPola(l.ZyskiWilgoci.str(), ip, false));
    EdycjaWspolczynnika = true;
    Form3->exec();
}

void TForm2::Dodaj1Click()
{
    Button1Click();
}

// Clears the edit mark before exec(), so that a mark left from an earlier edit does not carry over
// to a new line.
void TForm2::Button1Click()
{
    if (!Form3) return;
    WybieranyPunktLinii = true;
    EdycjaWspolczynnika = false;
    Form3->exec();
}

void TForm2::Button2Click()
{
    if (DodajPunktGlowny) DodajPunktGlowny();
}

void TForm2::Button3Click()
{
    if (Form30) Form30->DodajPrzemiane();
}

// The table slot is the row plus one. The refill drops the selection, so another delete needs a
// new choice.
void TForm2::Usu1Click()
{
    const int w = WybranyWiersz();
    if (w < 0) return;
    UsunWspolczynnik(w + 1);
    WypelnijListe();
}

void TForm2::BitBtn1Click()
{
    accept();
}
