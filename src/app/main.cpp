// VY GRAF: start-up only.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("VY GRAF");
    w.show();
    return app.exec();
}
