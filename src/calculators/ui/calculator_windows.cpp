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
TForm13* Form13 = nullptr;
TForm18* Form18 = nullptr;
TForm22* Form22 = nullptr;
TForm23* Form23 = nullptr;
TForm24* Form24 = nullptr;
TForm33* Form33 = nullptr;
TForm34* Form34 = nullptr;
TForm35* Form35 = nullptr;
TForm51* Form51 = nullptr;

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


TForm13::TForm13(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form13"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox1 Label1 Label2 Label3 Label4 GroupBox2 Label5 Label6 Label22 Label7 Button1 BitBtn1 "
                                   "ComboBox1");
}

TForm13::~TForm13()
{
    if (Form13 == this) Form13 = nullptr;
}


TForm22::TForm22(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form22"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox2 Label35 Label36 Label37 Label41 Label38 Label39 GroupBox3 RadioButton1 RadioButton2 "
                                   "Label1 GroupBox4 Label11 Label21 Label22 Label23 GroupBox5 Label20 Button5 BitBtn1 Button1 "
                                   "Button2 Label52 Label62 Label63 SpeedButton2 GroupBox6 Label53");
}

TForm22::~TForm22()
{
    if (Form22 == this) Form22 = nullptr;
}

TForm23::TForm23(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form23"));
    shell::DodajKontrolkiZastepcze(this,
                                   "Memo1");
}

TForm23::~TForm23()
{
    if (Form23 == this) Form23 = nullptr;
}

TForm24::TForm24(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form24"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox2 GroupBox1 RadioButton1 RadioButton2 GroupBox3 Button1 BitBtn1 Button2 Edit1 Edit11 "
                                   "Edit2 Edit12 Edit3 Edit4 Edit5 Edit6 Edit7 Edit13 Edit22 Edit8 Edit9 Edit10 Edit14 Edit15 "
                                   "Edit16 Edit17 Edit18 Edit19 Edit20 Edit21 GroupBox5 GroupBox6");
}

TForm24::~TForm24()
{
    if (Form24 == this) Form24 = nullptr;
}

TForm33::TForm33(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form33"));
    shell::DodajKontrolkiZastepcze(this,
                                   "BitBtn1");
}

TForm33::~TForm33()
{
    if (Form33 == this) Form33 = nullptr;
}

TForm34::TForm34(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form34"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox3 Label1 Label13 Label10 Button1 BitBtn1");
}

TForm34::~TForm34()
{
    if (Form34 == this) Form34 = nullptr;
}

TForm35::TForm35(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form35"));
    shell::DodajKontrolkiZastepcze(this,
                                   "Label2 Label5 Label1 Label7 GroupBox1 Label10 Label11 Label12 Button1");
}

TForm35::~TForm35()
{
    if (Form35 == this) Form35 = nullptr;
}

TForm51::TForm51(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form51"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox1 Label1 Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9 GroupBox2 Button1 "
                                   "Button2 ComboBox1 ComboBox2");
}

TForm51::~TForm51()
{
    if (Form51 == this) Form51 = nullptr;
}

}  // namespace calculators
