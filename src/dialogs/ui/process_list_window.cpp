// Process list window.
#include "dialogs/ui/process_list_window.h"

#include "dialogs/ui/dialog_support.h"

#include <QListWidget>
#include <QVBoxLayout>

TForm32* Form32 = nullptr;

TForm32::TForm32(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form32");
    auto* layout = new QVBoxLayout(this);
    ListBox1 = dialogs::NazwanaKontrolka<QListWidget>(layout, "ListBox1");
    ListBox2 = dialogs::NazwanaKontrolka<QListWidget>(layout, "ListBox2");
    ListBox3 = dialogs::NazwanaKontrolka<QListWidget>(layout, "ListBox3");
    ListBox4 = dialogs::NazwanaKontrolka<QListWidget>(layout, "ListBox4");
    CheckListBox1 = dialogs::NazwanaKontrolka<QListWidget>(layout, "CheckListBox1");
}

TForm32::~TForm32()
{
    if (Form32 == this) Form32 = nullptr;
}
