// The shell's windows created at start-up: hidden until shown, each global
// pointer following its window from creation to destruction.
#include "shell/ui/shell_windows.h"
#include "shell/ui/standin_controls.h"

#include <QPlainTextEdit>

namespace shell {

TForm19* Form19 = nullptr;
TForm1* Form1 = nullptr;
TForm6* Form6 = nullptr;
TForm46* Form46 = nullptr;

TForm19::TForm19(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form19"));
    shell::DodajKontrolkiZastepcze(this,
                                   "BitBtn1");
    setWindowTitle(QStringLiteral("CO NOWEGO"));
}

TForm19::~TForm19()
{
    if (Form19 == this) Form19 = nullptr;
}

int TForm19::exec()
{
    ++IlePokazan;
    return QDialog::Accepted;
}

TForm1::TForm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form1"));
    shell::DodajKontrolkiZastepcze(this,
                                   "Label1 Label5 Label3 BitBtn1");
}

TForm1::~TForm1()
{
    if (Form1 == this) Form1 = nullptr;
}

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox15 GroupBox16 Button1 Label60 Label62 Label64 GroupBox17 Button2 Label72 GroupBox18 "
                                   "Button5");
}

TForm6::~TForm6()
{
    if (Form6 == this) Form6 = nullptr;
}

TForm46::TForm46(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form46"));
    shell::DodajKontrolkiZastepcze(this,
                                   "Label1 Label2 Label3 Label4 Label6 Button1");
    // The message field the language fills until the form is built.
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo2"));
    memo->hide();
}

TForm46::~TForm46()
{
    if (Form46 == this) Form46 = nullptr;
}

}  // namespace shell
