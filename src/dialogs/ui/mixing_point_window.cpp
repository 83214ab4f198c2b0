// Mixing point window.
#include "dialogs/ui/mixing_point_window.h"

#include "dialogs/ui/dialog_support.h"

#include <QLineEdit>
#include <QVBoxLayout>

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form10");
    auto* layout = new QVBoxLayout(this);
    Edit2 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit2");
    Edit3 = dialogs::NazwanaKontrolka<QLineEdit>(layout, "Edit3");
}

TForm10::~TForm10()
{
    if (Form10 == this) Form10 = nullptr;
}
