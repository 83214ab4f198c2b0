// Cooling by SHR window.
#include "dialogs/ui/cooling_by_shr_window.h"

#include "dialogs/ui/dialog_support.h"
#include "shell/ui/standin_controls.h"

#include <QLineEdit>
#include <QVBoxLayout>

TForm39* Form39 = nullptr;

TForm39::TForm39(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form39");
    auto* layout = new QVBoxLayout(this);
    Edit1 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit1");
    Edit2 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit2");
    Edit3 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit3");
    Edit6 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit6");
    Edit7 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit7");
    Edit8 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit8");
    Edit9 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit9");
    Edit10 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit10");
    Edit11 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit11");
    Edit12 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit12");
    // The captions the relabelling names, until the window is laid out.
    shell::DodajKontrolkiZastepcze(
        this, "GroupBox1 Label10 Label7 GroupBox2 GroupBox3 BitBtn3 BitBtn1 RadioButton1 RadioButton2");
}

TForm39::~TForm39()
{
    // The global is cleared only while it still points at this instance, so destroying one window
    // cannot drop the pointer to another.
    if (Form39 == this) Form39 = nullptr;
}
