// Point picker window: the chart's point names; a pick fills the field the asking
// dialog raised a flag for. Every way of closing drops the three flags, so a
// cancelled pick never writes into another dialog's field later.
#include "dialogs/ui/point_picker.h"

#include "dialogs/point_picker_state.h"
#include "dialogs/ui/mixing_point_window.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/coil_calculator_window.h"
#include "dialogs/ui/dialog_support.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Returns a point name to whichever dialog asked for it. The asking dialog sets the mode, raises a
// flag and calls Pokaz; the pick turns mode and flag into a pair of window name and field name,
// Okno finds the window and Wpisz the field in it. Accepting, cancelling and Escape all end in
// done, which resets the shared flags and brings the chart picture back. The member otwarty_ pairs
// each hiding of that picture with one showing.
TForm31* Form31 = nullptr;

namespace {

// The result is null for an unlisted name and also for a listed window whose global pointer is
// null, so callers must test it. A new asking dialog needs its own line here.
QWidget* Okno(const QString& nazwa)
{
    if (nazwa == QLatin1String("Form30")) return Form30;
    if (nazwa == QLatin1String("Form10")) return Form10;
    if (nazwa == QLatin1String("Form40")) return Form40;
    if (nazwa == QLatin1String("Form29")) return Form29;
    if (nazwa == QLatin1String("Form3")) return Form3;
    return nullptr;
}

void Wpisz(const dialogs::TPolePunktu& pole, const QString& nazwa)
{
    if (pole.okno.isEmpty()) return;
    QWidget* okno = Okno(pole.okno);
    if (!okno) return;
    // The field is looked up by its object name, such as "Edit2" in Form30; renaming the object
    // there makes the pick do nothing, without an error.
    if (auto* edit = okno->findChild<QLineEdit*>(pole.pole)) edit->setText(nazwa);
}

}  // namespace

TForm31::TForm31(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form31");
    setWindowTitle(QStringLiteral("LISTA PUNKTÓW"));
    setModal(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    BitBtn1 = new QPushButton(QStringLiteral("WCZYTAJ PUNKT"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(QStringLiteral("ANULUJ"), this);
    BitBtn2->setObjectName("BitBtn2");
    // Push buttons in a dialog are auto-default unless told otherwise; switched off, Enter in the
    // list does not press one of them.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    layout->addLayout(przyciski);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { BitBtn1Click(); });
}

TForm31::~TForm31()
{
    // Covers destruction while the picker is still open, when done has not run and the chart
    // picture would stay hidden.
    if (otwarty_) dialogs::PokazObrazWykresu();
    if (Form31 == this) Form31 = nullptr;
}

void TForm31::Pokaz()
{
    exec();
}

void TForm31::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event can come again during one opening, for example after the window was minimised;
    // the picture is hidden just the first time.
    if (otwarty_) return;
    otwarty_ = true;
    dialogs::UkryjObrazWykresu();
}

void TForm31::done(int r)
{
    dialogs::WybieranyPunkt1 = false;
    dialogs::WybieranyPunkt2 = false;
    dialogs::WybieranyPunktLinii = false;
    if (otwarty_) {
        otwarty_ = false;
        dialogs::PokazObrazWykresu();
    }
    QDialog::done(r);
}

void TForm31::BitBtn1Click()
{
    QListWidgetItem* wiersz = ListBox1->currentItem();
    // An item can be current without being selected, so both are required.
    if (!wiersz || !wiersz->isSelected()) return;
    const QString nazwa = wiersz->text();
    const int tryb = dialogs::TrybWyboruPunktu;
    // Read the flags first: writing a field may run code that raises them again.
    const bool pierwszy = dialogs::WybieranyPunkt1;
    const bool drugi = dialogs::WybieranyPunkt2;
    const bool linii = dialogs::WybieranyPunktLinii;
    dialogs::WybieranyPunkt1 = dialogs::WybieranyPunkt2 = dialogs::WybieranyPunktLinii = false;
    // The second argument picks the slot: false addresses the field of the first point, true that
    // of the second.
    if (pierwszy) Wpisz(dialogs::PolePunktuTrybu(tryb, false), nazwa);
    if (drugi) Wpisz(dialogs::PolePunktuTrybu(tryb, true), nazwa);
    if (linii) Wpisz(dialogs::PolePunktuLinii(), nazwa);
    accept();
}

void TForm31::BitBtn2Click()
{
    reject();
}
