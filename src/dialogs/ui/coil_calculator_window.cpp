// Heating and cooling coil window.
#include "dialogs/ui/coil_calculator_window.h"

#include "dialogs/ui/dialog_support.h"

#include <QLineEdit>
#include <QVBoxLayout>

TForm40* Form40 = nullptr;

TForm40::TForm40(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form40");
    auto* layout = new QVBoxLayout(this);
    Edit1 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit1");
    Edit2 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit2");
    Edit3 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit3");
    Edit5 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit5");
    Edit6 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit6");
    Edit7 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit7");
    Edit8 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit8");
    Edit10 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit10");
    Edit11 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit11");
    Edit13 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit13");
    Edit14 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit14");
}

TForm40::~TForm40()
{
    if (Form40 == this) Form40 = nullptr;
}
