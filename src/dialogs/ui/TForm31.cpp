// Point picker window: created hidden at start-up, shown by the dialogs that pick points.
#include "dialogs/ui/TForm31.h"

#include <QListWidget>
#include <QVBoxLayout>

TForm31* Form31 = nullptr;

TForm31::TForm31(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Form31");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1);
}

TForm31::~TForm31()
{
    if (Form31 == this) Form31 = nullptr;
}
