// Process list window.
#include "dialogs/ui/TForm32.h"

#include <QListWidget>
#include <QVBoxLayout>

// Builds a dialog of five list widgets stacked in one layout, four of them numbered and one named
// CheckListBox1, each findable by object name as well as through its member.
TForm32* Form32 = nullptr;

TForm32::TForm32(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form32");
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
    ListBox4 = new QListWidget(this);
    ListBox4->setObjectName("ListBox4");
    layout->addWidget(ListBox4);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    layout->addWidget(CheckListBox1);
}

TForm32::~TForm32()
{
    // A second instance may have taken over the pointer, which then must not be reset.
    if (Form32 == this) Form32 = nullptr;
}
