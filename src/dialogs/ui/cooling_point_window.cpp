// Cooling point window.
#include "dialogs/ui/cooling_point_window.h"

#include "shell/ui/standin_controls.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form9");
    // The controls the relabelling names, until the window is laid out.
    shell::DodajKontrolkiZastepcze(this, "Label9 Button2 Button3 Label5 GroupBox2 BitBtn1");
}

TForm9::~TForm9()
{
    if (Form9 == this) Form9 = nullptr;
}
