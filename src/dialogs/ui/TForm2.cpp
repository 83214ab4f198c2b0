// Slope-line list window.
#include "dialogs/ui/TForm2.h"

#include <QListWidget>
#include <QVBoxLayout>

// Builds a dialog of four stacked list widgets whose object names equal their member names, so
// they can be found either way.
TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form2");
    auto* layout = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    layout->addWidget(ListBox1);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName("ListBox2");
    layout->addWidget(ListBox2);
    ListBox3 = new QListWidget(this);
    ListBox3->setObjectName("ListBox3");
    layout->addWidget(ListBox3);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    layout->addWidget(CheckListBox1);
}

TForm2::~TForm2()
{
    // The pointer may refer to another instance, which must stay reachable.
    if (Form2 == this) Form2 = nullptr;
}
