// Cooling point window.
#include "dialogs/ui/TForm9.h"


// Builds an empty named dialog and maintains its global pointer.
TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form9");
}

TForm9::~TForm9()
{
    if (Form9 == this) Form9 = nullptr;
}
