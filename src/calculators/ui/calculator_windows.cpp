// What the calculator windows share: the main window's chart picture they hide
// while open, and their information box. The pool and water-surface windows'
// global pointers live here, beside the other calculators' header.
#include "calculators/ui/calculator_windows.h"

#include <QApplication>
#include <QMessageBox>

namespace calculators {

TForm11* Form11 = nullptr;
TForm18* Form18 = nullptr;

QWidget* ObrazWykresu()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form25")) return w->findChild<QWidget*>(QStringLiteral("Image4"));
    return nullptr;
}

std::function<void(const QString&, bool)> KomunikatInfo = [](const QString& tekst, bool zAnuluj) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("VY GRAF info"), tekst,
                    zAnuluj ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
};

}  // namespace calculators
