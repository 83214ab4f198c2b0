// VY GRAF: start-up only. Creates the main window first, then the other windows
// hidden until shown, and runs until the main window closes.
#include "chart/user_zones.h"
#include "dialogs/ui/TForm31.h"
#include "mainwindow/ui/TForm25.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("VY GRAF");
    QApplication::setOrganizationName("VY GRAF");

    TForm25 form25;
    Form25 = &form25;
    TForm31 form31(&form25);
    Form31 = &form31;

    form25.show();
    form25.FormActivate();
    const int wynik = app.exec();
    ZapiszStrefyOstatnie();
    return wynik;
}
