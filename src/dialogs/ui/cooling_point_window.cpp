// Cooling point window.
#include "dialogs/ui/cooling_point_window.h"


TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form9");
}

TForm9::~TForm9()
{
    if (Form9 == this) Form9 = nullptr;
}
