// Windows of the duct, acoustics and load calculators that start-up creates;
// empty until the calculators themselves are built.
// Each window is hidden until its caller shows it; its global pointer
// follows it from creation to destruction.
#include "calculators/ui/calculator_windows.h"
#include "shell/ui/standin_controls.h"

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

TForm11::TForm11(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form11"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox1 GroupBox2 Button1 BitBtn1 Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9 "
                                   "Edit10 Edit11 Edit12 Edit13 Edit14 Edit15 Edit16 Edit17 Edit18 Edit19 Edit20 Edit21 Edit22");
}

TForm11::~TForm11()
{
    if (Form11 == this) Form11 = nullptr;
}

TForm18::TForm18(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form18"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox1 GroupBox2 Label1 ComboBox1 Label34 Label2 Label4 Label37 Label52 Label56 Label57 "
                                   "Label62 GroupBox3 CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 CheckBox6 CheckBox7 "
                                   "CheckBox8 CheckBox9 CheckBox10 GroupBox4 Label24 Label25 GroupBox6 Label31 Label32 GroupBox5 "
                                   "Label64 Label66 Label11 Label13 Label33 Label38 Label39 Label40 Label41 Label42 Label68 Label60 "
                                   "Label61 Button1 Button2 BitBtn1");
}

TForm18::~TForm18()
{
    if (Form18 == this) Form18 = nullptr;
}

}  // namespace calculators
