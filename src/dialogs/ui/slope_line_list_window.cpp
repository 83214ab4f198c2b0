// Slope-line list window.
#include "dialogs/ui/slope_line_list_window.h"

#include "dialogs/ui/dialog_support.h"

#include <QListWidget>
#include <QVBoxLayout>

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form2");
    auto* layout = new QVBoxLayout(this);
    ListBox1 = dialogs::NazwanaKontrolka<QListWidget>(layout, "ListBox1");
    ListBox2 = dialogs::NazwanaKontrolka<QListWidget>(layout, "ListBox2");
    ListBox3 = dialogs::NazwanaKontrolka<QListWidget>(layout, "ListBox3");
    CheckListBox1 = dialogs::NazwanaKontrolka<QListWidget>(layout, "CheckListBox1");
}

TForm2::~TForm2()
{
    if (Form2 == this) Form2 = nullptr;
}
