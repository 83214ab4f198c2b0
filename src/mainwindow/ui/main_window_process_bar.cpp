// The process bar of the point panel: twelve small buttons that prepare and open
// the dialogs adding a point, a process, a slope line, a mixing point or a coil
// calculator's process, then stamp the new processes' end points with the kind's code.
#include "mainwindow/ui/main_window.h"

#include "chart/chart_document.h"
#include "chart/process_kinds.h"
#include "dialogs/coil_processes.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/ui/coil_calculator_window.h"
#include "dialogs/ui/mixing_point_window.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "core/interface_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>

// Builds a row of small buttons in GroupBox3 and handles their clicks. Handlers that create
// processes share one sequence: set dialogs::TrybWyboruPunktu, record IlePrzemian in
// IlePrzemianPrzed, run a modal dialog, then pass the earlier count and a kind code to
// OznaczPunktyKoncowePrzemian. The other handlers only open a dialog and stamp nothing.
// PokazModalnie must hold a function before a click; PodepnijPoleceniaPunktowIProjektu gives it a
// default that blocks until the dialog closes.
void TForm25::ZbudujPasekPrzemian()
{
    // SpeedButton1 stands for the whole bar: once it exists under GroupBox3, a repeated call adds
    // no second row.
    if (!GroupBox3 || GroupBox3->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))) return;
    const struct {
        const char* nazwa;
        const char* znak;     // the button's face
        const char* podpowiedz;
        void (TForm25::*h)();
    } przyciski[] = {
        {"SpeedButton1", "P", "ADD DEFAULT POINT AND PROCESS", &TForm25::SpeedButton1Click},
        {"SpeedButton24", "1-2", "CREATE DEFAULT PROCESS", &TForm25::SpeedButton24Click},
        {"SpeedButton11", "ε", "ADD TOTAL COOLING POINT/PROCESS USING SHR FACTOR", &TForm25::SpeedButton11Click},
        {"SpeedButton2", "H", "ADD HEATING POINT/PROCESS", &TForm25::SpeedButton2Click},
        {"SpeedButton4", "C", "ADD COOLING POINT/PROCESS USING SHR FACTOR", &TForm25::SpeedButton4Click},
        {"SpeedButton3", "BF", "ADD COOLING POINT/PROCESS USING BF FACTOR", &TForm25::SpeedButton3Click},
        {"SpeedButton5", "A", "ADD ADIABATIC COOLING POINT/ PROCESS ", &TForm25::SpeedButton5Click},
        {"SpeedButton6", "M", "ADD MIXING POINT/PROCESS", &TForm25::SpeedButton6Click},
        {"SpeedButton7", "S", "ADD STEAM HUMIDIFICATION POINT/PROCESS", &TForm25::SpeedButton7Click},
        {"SpeedButton8", "W", "ADD WATER HUMIDIFICATION POINT/PROCESS", &TForm25::SpeedButton8Click},
        {"SpeedButton9", "K", "ADD CONDENSATING DEHUMIDIFICATION POINT/PROCESS", &TForm25::SpeedButton9Click},
        {"SpeedButton10", "D", "ADD DESICCANT (ADSORPTION) DEHUMIDIFICATION POINT/PROCESS", &TForm25::SpeedButton10Click},
    };
    auto* pasek = new QHBoxLayout;
    pasek->setSpacing(1);
    // Table order is the order on screen, left to right.
    for (const auto& p : przyciski) {
        auto* b = new QToolButton(GroupBox3);
        b->setObjectName(QString::fromLatin1(p.nazwa));
        b->setText(QString::fromUtf8(p.znak));
        b->setToolTip(QString::fromUtf8(p.podpowiedz));
        b->setFixedSize(25, 26);
        b->setAutoRaise(true);
        // The handler pointer is copied into the lambda because the table is local and gone by the
        // time a button is clicked.
        connect(b, &QToolButton::clicked, this, [this, h = p.h] { (this->*h)(); });
        pasek->addWidget(b);
    }
    // The stretch takes up the spare width, so the buttons stay packed at the left.
    pasek->addStretch(1);
    if (auto* uklad = qobject_cast<QBoxLayout*>(GroupBox3->layout())) uklad->addLayout(pasek);
}

namespace {

// The unit combo box decides when there is one: index 0 or no selection (-1) gives false, 1 or
// higher gives true. The program-wide setting counts only without a combo box.
bool UkladIP(const QComboBox* jednostki)
{
    return jednostki ? jednostki->currentIndex() > 0 : core::CzyIP();
}

}  // namespace

void TForm25::SpeedButton1Click()
{
    Dodajpunkt2Click();
}

// Form30 keeps its contents between openings, so the four fields are emptied and CheckBox1 is
// ticked first. Definiujprzemian1Click opens the same dialog without this reset.
void TForm25::SpeedButton24Click()
{
    if (!Form30) return;
    for (QLineEdit* e : {Form30->Edit1, Form30->Edit2, Form30->Edit3, Form30->Edit4}) e->clear();
    Form30->CheckBox1->setChecked(true);
    PokazModalnie(Form30);
}

void TForm25::SpeedButton11Click()
{
    if (Form3) PokazModalnie(Form3);
}

// Common path of the eight calculator buttons, which differ only in the kind they pass. Without
// Form40 it returns before the selection mode or the stored count changes.
void TForm25::PrzygotujOknoKalkulatoraPrzemiany(int rodzaj)
{
    if (!Form40) return;
    dialogs::TrybWyboruPunktu = rodzaj;
    Form40->PrzygotujRodzaj(rodzaj, UkladIP(ComboBox3));
    // The count has to be taken before the dialog runs. If it is 3 here and the dialog adds one
    // process, 3 is still what the stamping receives, which separates the new process from the old
    // ones.
    IlePrzemianPrzed = IlePrzemian;
    PokazModalnie(Form40);
    // The kind the mode holds after the dialog: the calculator keeps it through
    // the point data dialog's own picker.
    OznaczPunktyKoncowePrzemian(IlePrzemianPrzed, KodPrzemianyDlaRodzaju(dialogs::TrybWyboruPunktu));
}

void TForm25::SpeedButton2Click() { PrzygotujOknoKalkulatoraPrzemiany(dialogs::KalkGrzanie); }
void TForm25::SpeedButton3Click() { PrzygotujOknoKalkulatoraPrzemiany(dialogs::KalkChlodzenieBF); }
void TForm25::SpeedButton4Click() { PrzygotujOknoKalkulatoraPrzemiany(dialogs::KalkChlodzenieSHR); }
void TForm25::SpeedButton5Click() { PrzygotujOknoKalkulatoraPrzemiany(dialogs::KalkChlodzenieAdiabatyczne); }
void TForm25::SpeedButton7Click() { PrzygotujOknoKalkulatoraPrzemiany(dialogs::KalkNawilzaniePara); }
void TForm25::SpeedButton8Click() { PrzygotujOknoKalkulatoraPrzemiany(dialogs::KalkNawilzanieWoda); }
void TForm25::SpeedButton9Click() { PrzygotujOknoKalkulatoraPrzemiany(dialogs::KalkOsuszanieKondensacyjne); }
void TForm25::SpeedButton10Click() { PrzygotujOknoKalkulatoraPrzemiany(dialogs::KalkOsuszanieSorpcyjne); }

// Uses the same mode 2 and code as Dodajpunktmieszania1Click, but keeps the count in the member
// IlePrzemianPrzed instead of a local variable.
void TForm25::SpeedButton6Click()
{
    dialogs::TrybWyboruPunktu = 2;
    const bool ip = UkladIP(ComboBox3);
    // The mixing dialog writes its own unit labels for the unit system when it opens.
    if (Form40)
        for (QLabel* l : {Form40->Label5, Form40->Label22, Form40->Label26})
            l->setText(ip ? QStringLiteral("oF") : QString::fromUtf8("°C"));
    IlePrzemianPrzed = IlePrzemian;
    if (Form10) PokazModalnie(Form10);
    // Runs even when Form10 is null; no dialog has opened then, so the count passed still equals
    // IlePrzemian.
    OznaczPunktyKoncowePrzemian(IlePrzemianPrzed, QStringLiteral("MIESZANIE"));
}
