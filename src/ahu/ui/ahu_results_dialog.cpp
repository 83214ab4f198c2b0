// The AHU results dialog: groups, rows and unit labels as the engine's results
// content gives them; every activation empties the fields and copies the
// selection window's texts of the sections that are on.
#include "ahu/ui/ahu_results_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ahu/calculator.h"
#include "ahu/ui/ahu_selection_window.h"
#include "shell/ui/standin_controls.h"

namespace ahu {

// Shows the calculated results as read-only rows that are built once and refilled whenever the
// dialog is shown. The constructor lays out the groups and rows that TrescWynikowKCW() lists and
// files each widget under its group or field name. Later updates walk the same kind of list and
// find the widgets by those names, so field names have to stay unique and stable. Values come from
// the calculator in Zrodlo or, without one, from the selection window.
TForm20* Form20 = nullptr;

namespace {
// Names of the unit labels of each row (the % rows have their own fixed labels).
const QHash<QString, QString>& EtykietyJednostek()
{
    // Keyed by the field a unit belongs to. A field left out here still gets a unit label, with a
    // generated LabelJ name.
    static const QHash<QString, QString> h = {
        {"Edit3", "Label14"},  {"Edit4", "Label15"},  {"Edit6", "Label17"},  {"Edit7", "Label18"},
        {"Edit8", "Label19"},  {"Edit9", "Label20"},  {"Edit10", "Label21"}, {"Edit11", "Label22"},
        {"Edit12", "Label24"}, {"Edit13", "Label30"}, {"Edit14", "Label31"}, {"Edit15", "Label32"},
        {"Edit16", "Label33"}, {"Edit17", "Label34"}, {"Edit18", "Label38"}, {"Edit19", "Label39"},
        {"Edit20", "Label40"}, {"Edit1", "Label41"},  {"Edit2", "Label42"},  {"Edit5", "Label43"}};
    return h;
}
// Row captions that carry a name of their own.
const QHash<QString, QString>& EtykietyNapisow()
{
    static const QHash<QString, QString> h = {{"Edit12", "Label23"}, {"Edit13", "Label25"}, {"Edit14", "Label26"},
                                              {"Edit15", "Label27"}, {"Edit16", "Label28"}, {"Edit17", "Label29"},
                                              {"Edit18", "Label35"}, {"Edit19", "Label36"}, {"Edit20", "Label37"}};
    return h;
}
}  // namespace

// Builds the layout from a default calculator, because only names, captions and units are needed;
// the values are filled in by FormActivate.
TForm20::TForm20(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form20"));
    shell::DodajKontrolkiZastepcze(this,
                                   "Label1 Label2 Label3 Label4 Label5 Label6 Label7 Label8 Label9 Label10 Label11");
    setWindowTitle(QStringLiteral("WYNIKI"));
    setModal(true);
    auto* uklad = new QVBoxLayout(this);
    auto* siatka = new QGridLayout;
    uklad->addLayout(siatka);
    TKalkulatorKCW wzor;  // the groups and rows as the engine lists them
    // One counter serves both kinds of generated name. The unit lookup below advances it even when
    // the table has a name, as the default is evaluated first: Edit3 takes LabelW1 and uses up 2,
    // so Edit4 gets LabelW3. The numbers therefore have gaps.
    int wolna = 1;
    const auto tresc = wzor.TrescWynikowKCW();
    for (size_t g = 0; g < tresc.size(); ++g) {
        const auto& grupa = tresc[g];
        auto* box = new QGroupBox(grupa.Napis, this);
        box->setObjectName(grupa.Nazwa);
        grupy_.insert(grupa.Nazwa, box);
        auto* s = new QGridLayout(box);
        int r = 0;
        for (const auto& w : grupa.Wiersze) {
            QString nazwaNapisu = EtykietyNapisow().value(w.Pole);
            if (nazwaNapisu.isEmpty()) nazwaNapisu = QStringLiteral("LabelW%1").arg(wolna++);
            auto* napis = new QLabel(w.Napis, box);
            napis->setObjectName(nazwaNapisu);
            auto* e = new QLineEdit(box);
            e->setObjectName(w.Pole);
            e->setReadOnly(true);
            e->setFixedWidth(90);
            auto* j = new QLabel(w.Jednostka, box);
            j->setObjectName(EtykietyJednostek().value(w.Pole, QStringLiteral("LabelJ%1").arg(wolna++)));
            s->addWidget(napis, r, 0);
            s->addWidget(e, r, 1);
            s->addWidget(j, r, 2);
            pola_.insert(w.Pole, e);
            napisy_.insert(w.Pole, napis);
            jednostki_.insert(w.Pole, j);
            ++r;
        }
        // Groups fill two columns row by row: index 3 lands in row 1, column 1.
        siatka->addWidget(box, int(g) / 2, int(g) % 2);
    }
    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    zamknij->setObjectName(QStringLiteral("BitBtn1"));
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
    uklad->addWidget(zamknij, 0, Qt::AlignRight);
    // Has to follow the last widget, since the size hint covers only what has been added. Captions
    // changed later do not resize the dialog.
    setFixedSize(sizeHint());
}

// Clears the global pointer only if it refers to this dialog, so destroying another instance
// leaves it valid.
TForm20::~TForm20()
{
    if (Form20 == this) Form20 = nullptr;
}

// Refilling on each show means that the dialog does not keep the figures of an earlier
// calculation.
void TForm20::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TForm20::WyczyscPola()
{
    for (QLineEdit* e : std::as_const(pola_)) e->clear();
}

// Takes the captions from a fresh calculator instead of those kept from construction. Names
// without a widget are skipped, because value() returns null for them.
void TForm20::UstawNapisy()
{
    TKalkulatorKCW pusty;
    for (const auto& g : pusty.TrescWynikowKCW()) {
        if (QGroupBox* b = grupy_.value(g.Nazwa)) b->setTitle(g.Napis);
        for (const auto& w : g.Wiersze)
            if (QLabel* l = napisy_.value(w.Pole)) l->setText(w.Napis);
    }
}

void TForm20::UstawJednostki()
{
    TKalkulatorKCW pusty;
    for (const auto& g : pusty.TrescWynikowKCW())
        for (const auto& w : g.Wiersze)
            if (QLabel* l = jednostki_.value(w.Pole)) l->setText(w.Jednostka);
}

// Clearing comes first, so a field that the current content no longer lists ends up empty instead
// of showing an old value. With neither Zrodlo nor Form14 the captions and units are still set and
// the fields stay blank.
void TForm20::FormActivate()
{
    WyczyscPola();
    UstawNapisy();
    UstawJednostki();
    TKalkulatorKCW* z = Zrodlo ? Zrodlo : (Form14 ? &Form14->Kalkulator : nullptr);
    if (!z) return;
    for (const auto& g : z->TrescWynikowKCW())
        for (const auto& w : g.Wiersze)
            if (QLineEdit* e = pola_.value(w.Pole)) e->setText(w.Tekst);
}

}  // namespace ahu
