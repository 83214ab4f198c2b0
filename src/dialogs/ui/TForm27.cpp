// Point definition dialog: its controls, created once and found by their object names.
#include "dialogs/ui/TForm27.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <type_traits>

// Builds the controls of the point definition dialog and sets its starting choices. The
// constructor creates each control through Utworz, which gives it a parent and an object name, and
// the parent then owns it. No signals are connected here.
TForm27* Form27 = nullptr;

namespace {
// Creates a child widget under the given object name. The text applies to button classes only; a
// text passed for another class would be ignored.
template <class T>
T* Utworz(QWidget* rodzic, const char* nazwa, const QString& tekst = {})
{
    auto* w = new T(rodzic);
    w->setObjectName(QString::fromLatin1(nazwa));
    // The branch is decided at compile time because classes such as QGroupBox and QComboBox have
    // no setText and would not compile with the call.
    if constexpr (std::is_base_of_v<QAbstractButton, T>) {
        if (!tekst.isEmpty()) w->setText(tekst);
    }
    return w;
}
}  // namespace

TForm27::TForm27(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form27");
    setWindowTitle(QStringLiteral("DEFINICJA PUNKTU"));
    GroupBox1 = Utworz<QGroupBox>(this, "GroupBox1");
    GroupBox1->setTitle(QStringLiteral("PUNKT"));
    Edit1 = Utworz<QLineEdit>(GroupBox1, "Edit1");
    // Radio buttons exclude each other among siblings, so the parent box decides the group: 1 to 3
    // here, 8 and 9 in GroupBox2, 4 to 7 in GroupBox3.
    RadioButton1 = Utworz<QRadioButton>(GroupBox1, "RadioButton1", QStringLiteral("Definiuj tylko punkt"));
    RadioButton2 = Utworz<QRadioButton>(GroupBox1, "RadioButton2",
        QStringLiteral("Twórz przemianę z poprzednio zdefiowanym punktem"));
    RadioButton3 = Utworz<QRadioButton>(GroupBox1, "RadioButton3", QStringLiteral("Twórz przemianę z innym dowolnym punktem"));
    GroupBox2 = Utworz<QGroupBox>(this, "GroupBox2");
    GroupBox2->setTitle(QStringLiteral("PRZEMIANA"));
    ComboBox1 = Utworz<QComboBox>(GroupBox2, "ComboBox1");
    Edit2 = Utworz<QLineEdit>(GroupBox2, "Edit2");
    RadioButton8 = Utworz<QRadioButton>(GroupBox2, "RadioButton8", QStringLiteral("Objętość powietrza"));
    RadioButton9 = Utworz<QRadioButton>(GroupBox2, "RadioButton9", QStringLiteral("Masa powietrza"));
    Edit3 = Utworz<QLineEdit>(GroupBox2, "Edit3");
    Edit4 = Utworz<QLineEdit>(GroupBox2, "Edit4");
    Edit5 = Utworz<QLineEdit>(GroupBox2, "Edit5");
    Edit6 = Utworz<QLineEdit>(GroupBox2, "Edit6");
    GroupBox3 = Utworz<QGroupBox>(this, "GroupBox3");
    GroupBox3->setTitle(QStringLiteral("POŁOŻENIE OPISU PUNKTU"));
    RadioButton4 = Utworz<QRadioButton>(GroupBox3, "RadioButton4", QStringLiteral("DÓŁ"));
    RadioButton5 = Utworz<QRadioButton>(GroupBox3, "RadioButton5", QStringLiteral("PRAWA"));
    RadioButton6 = Utworz<QRadioButton>(GroupBox3, "RadioButton6", QStringLiteral("GÓRA"));
    RadioButton7 = Utworz<QRadioButton>(GroupBox3, "RadioButton7", QStringLiteral("LEWA"));
    Button1 = Utworz<QPushButton>(this, "Button1", QStringLiteral("OK"));
    BitBtn2 = Utworz<QPushButton>(this, "BitBtn2", QStringLiteral("Anuluj"));
    BitBtn1 = Utworz<QPushButton>(this, "BitBtn1", QStringLiteral("Help"));
    SpeedButton1 = Utworz<QToolButton>(this, "SpeedButton1");
    // One choice is checked in each of the three groups, so none starts without a selection.
    RadioButton1->setChecked(true);
    RadioButton8->setChecked(true);
    RadioButton4->setChecked(true);
    // The process fields stay hidden because the starting choice is to define a point only.
    GroupBox2->hide();
}

TForm27::~TForm27()
{
    if (Form27 == this) Form27 = nullptr;
}
