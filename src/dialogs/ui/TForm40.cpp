// Heating and cooling coil window.
#include "dialogs/ui/TForm40.h"

#include <QLineEdit>
#include <QVBoxLayout>

// Builds a dialog of eleven stacked line edits that can be reached through members or by object
// name; it fills in no values and connects no signals.
TForm40* Form40 = nullptr;

TForm40::TForm40(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form40");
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
    // The numbers have gaps: 4, 9 and 12 do not occur. A lookup for one of those names finds
    // nothing in this dialog, so code that uses findChild has to allow for a null result.
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName("Edit5");
    layout->addWidget(Edit5);
    Edit6 = new QLineEdit(this);
    Edit6->setObjectName("Edit6");
    layout->addWidget(Edit6);
    Edit7 = new QLineEdit(this);
    Edit7->setObjectName("Edit7");
    layout->addWidget(Edit7);
    Edit8 = new QLineEdit(this);
    Edit8->setObjectName("Edit8");
    layout->addWidget(Edit8);
    Edit10 = new QLineEdit(this);
    Edit10->setObjectName("Edit10");
    layout->addWidget(Edit10);
    Edit11 = new QLineEdit(this);
    Edit11->setObjectName("Edit11");
    layout->addWidget(Edit11);
    Edit13 = new QLineEdit(this);
    Edit13->setObjectName("Edit13");
    layout->addWidget(Edit13);
    Edit14 = new QLineEdit(this);
    Edit14->setObjectName("Edit14");
    layout->addWidget(Edit14);
}

TForm40::~TForm40()
{
    if (Form40 == this) Form40 = nullptr;
}
