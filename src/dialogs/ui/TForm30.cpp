// Process definition window: a process between two chart points and its air flow.
#include "dialogs/ui/TForm30.h"

#include <QLineEdit>
#include <QVBoxLayout>

TForm30* Form30 = nullptr;

TForm30::TForm30(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form30");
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
}

TForm30::~TForm30()
{
    if (Form30 == this) Form30 = nullptr;
}
