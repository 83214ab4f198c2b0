// Point library window.
#include "dialogs/ui/point_library_window.h"

#include "shell/ui/standin_controls.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form5");
    // The controls the relabelling names, until the library is laid out.
    shell::DodajKontrolkiZastepcze(this, "Plik1 Wyczybaz1 Zamknij1 Usupunktzbiblioteki1 Button1 BitBtn1");
}

TForm5::~TForm5()
{
    if (Form5 == this) Form5 = nullptr;
}
