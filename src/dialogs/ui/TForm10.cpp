// Mixing point window.
#include "dialogs/ui/TForm10.h"

#include <QLineEdit>
#include <QVBoxLayout>

// Builds a dialog with two stacked line edits, findable by object name, and clears the global
// pointer when the dialog it refers to is destroyed.
TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form10");
    auto* layout = new QVBoxLayout(this);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    layout->addWidget(Edit2);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    layout->addWidget(Edit3);
}

TForm10::~TForm10()
{
    if (Form10 == this) Form10 = nullptr;
}
