// Slope-line definition window.
#include "dialogs/ui/TForm3.h"

#include <QLineEdit>
#include <QVBoxLayout>

// Builds a dialog with five stacked line edits, each carrying its member name as object name, so
// that it can be found by that name too.
TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form3");
    auto* layout = new QVBoxLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    layout->addWidget(Edit1);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    layout->addWidget(Edit2);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    layout->addWidget(Edit3);
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName("Edit4");
    layout->addWidget(Edit4);
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName("Edit5");
    layout->addWidget(Edit5);
}

TForm3::~TForm3()
{
    // Guards the case where the global already points to another instance.
    if (Form3 == this) Form3 = nullptr;
}
