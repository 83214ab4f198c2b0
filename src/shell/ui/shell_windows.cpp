// The shell's windows created at start-up: hidden until shown, each global
// pointer following its window from creation to destruction.
#include "shell/ui/shell_windows.h"
#include "shell/ui/standin_controls.h"

#include "platform/program_settings.h"
#include "platform/web_link.h"
#include "shell/ui/image_cache.h"
#include "shell/version.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // Controls of the designed window that this one does not show, for the relabelling.
    shell::DodajKontrolkiZastepcze(this, "Label1 Label5 Label3");
    setWindowTitle(QStringLiteral("O PROGRAMIE"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    OtworzAdres = [](const QUrl& u) { return QDesktopServices::openUrl(u); };

    GroupBox1 = new QGroupBox(QStringLiteral("VY GRAF"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Image1 = new TImage(GroupBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumSize(240, 120);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setToolTip(AdresStrony());
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    Label10 = new QLabel(QString::fromLatin1(WersjaProgramu), GroupBox1);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setAlignment(Qt::AlignCenter);
    BitBtn1 = new QPushButton(QStringLiteral("ZAMKNIJ"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    auto* grupa = new QVBoxLayout(GroupBox1);
    grupa->addWidget(Image1, 1);
    grupa->addWidget(Label10);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

TForm1::~TForm1()
{
    FormDestroy();
    if (Form1 == this) Form1 = nullptr;
}

QString TForm1::AdresStrony()
{
    const QString v = platform::UstawienieProgramu(QStringLiteral("StronaWWW"));
    return v.isEmpty() ? QStringLiteral("https://www.vy-graf.com") : v;
}

void TForm1::FormActivate() { SharpenFormImages(this); }
void TForm1::FormPaint() { SharpenFormImages(this); }
void TForm1::FormDestroy() { ForgetFormImages(this); }

void TForm1::Image1Click()
{
    // Only a web address is handed to the desktop.
    const QUrl adres = platform::AdresWWW(AdresStrony());
    if (!adres.isEmpty() && OtworzAdres) OtworzAdres(adres);
}

bool TForm1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

bool TForm1::eventFilter(QObject* obiekt, QEvent* e)
{
    if (obiekt == Image1 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    return QDialog::eventFilter(obiekt, e);
}

void TForm1::paintEvent(QPaintEvent* e)
{
    FormPaint();
    QDialog::paintEvent(e);
}

}  // namespace shell
