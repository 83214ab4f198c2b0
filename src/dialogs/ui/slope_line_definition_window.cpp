// Slope-line definition window.
#include "dialogs/ui/slope_line_definition_window.h"

#include "dialogs/ui/dialog_support.h"

#include <QLineEdit>
#include <QVBoxLayout>

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form3");
    auto* layout = new QVBoxLayout(this);
    Edit1 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit1");
    Edit2 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit2");
    Edit3 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit3");
    Edit4 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit4");
    Edit5 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit5");
}

TForm3::~TForm3()
{
    if (Form3 == this) Form3 = nullptr;
}
