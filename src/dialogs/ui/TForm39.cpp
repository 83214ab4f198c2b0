// Cooling by SHR window.
#include "dialogs/ui/TForm39.h"

#include <QLineEdit>
#include <QVBoxLayout>


// Builds a dialog of ten stacked line edits that can be reached through members or by object name;
// it fills in no values and connects no signals.
TForm39* Form39 = nullptr;

TForm39::TForm39(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form39");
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
    // The numbering skips 4 and 5. Keep each object name equal to its member name, since a lookup
    // by name depends on that text and not on the position in the layout.
    Edit6 = new QLineEdit(this);
    Edit6->setObjectName("Edit6");
    layout->addWidget(Edit6);
    Edit7 = new QLineEdit(this);
    Edit7->setObjectName("Edit7");
    layout->addWidget(Edit7);
    Edit8 = new QLineEdit(this);
    Edit8->setObjectName("Edit8");
    layout->addWidget(Edit8);
    Edit9 = new QLineEdit(this);
    Edit9->setObjectName("Edit9");
    layout->addWidget(Edit9);
    Edit10 = new QLineEdit(this);
    Edit10->setObjectName("Edit10");
    layout->addWidget(Edit10);
    Edit11 = new QLineEdit(this);
    Edit11->setObjectName("Edit11");
    layout->addWidget(Edit11);
    Edit12 = new QLineEdit(this);
    Edit12->setObjectName("Edit12");
    layout->addWidget(Edit12);
}

TForm39::~TForm39()
{
    if (Form39 == this) Form39 = nullptr;
}
