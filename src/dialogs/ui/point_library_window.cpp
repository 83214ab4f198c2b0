// Point library window.
#include "dialogs/ui/point_library_window.h"


TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form5");
}

TForm5::~TForm5()
{
    if (Form5 == this) Form5 = nullptr;
}
