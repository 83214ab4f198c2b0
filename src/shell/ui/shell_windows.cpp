// The shell's windows created at start-up: hidden until shown, each global
// pointer following its window from creation to destruction.
#include "shell/ui/shell_windows.h"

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
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace shell {

TForm1* Form1 = nullptr;

namespace {

// The program's logo, drawn here: a psychrometric chart in small, the
// saturation curve over three curves of lower humidity on a light grid.
QImage LogoProgramu()
{
    constexpr int w = 480, h = 240, margines = 24;
    QImage obraz(w, h, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(192, 192, 192), 1));
    for (int x = margines; x <= w - margines; x += 36) p.drawLine(x, margines, x, h - margines);
    for (int y = margines; y <= h - margines; y += 32) p.drawLine(margines, y, w - margines, y);
    // Saturation pressure grows about exponentially with temperature: the curve
    // of relative humidity φ is φ·e^(k·t) over t from 0 to 1 of the plot.
    const auto krzywa = [&](double fi) {
        QPainterPath droga;
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            const double x = margines + t * (w - 2 * margines);
            const double y = h - margines - fi * (std::exp(2.6 * t) - 1) / (std::exp(2.6) - 1) * (h - 2 * margines);
            if (i == 0) droga.moveTo(x, y);
            else droga.lineTo(x, y);
        }
        return droga;
    };
    p.setPen(QPen(QColor(70, 130, 200), 3));
    for (const double fi : {0.25, 0.5, 0.75}) p.drawPath(krzywa(fi));
    p.setPen(QPen(QColor(0, 0, 128), 6));
    p.drawPath(krzywa(1.0));
    // A process on the chart: a cooling line from a warm state to the curve.
    p.setPen(QPen(QColor(0, 128, 0), 5));
    p.drawLine(QPointF(w - margines - 40, h - margines - 70), QPointF(w * 0.55, h - margines - 70));
    p.setBrush(QColor(200, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w - margines - 40, h - margines - 70), 9, 9);
    return obraz;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("O PROGRAMIE"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // A white box in either theme: its texts stay dark on it.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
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
    Image1->setPixmap(QPixmap::fromImage(LogoProgramu()));
    // The texts of the language lines 235-237; these are the Polish ones.
    const auto etykieta = [this](const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, GroupBox1);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        return l;
    };
    Label1 = etykieta("Label1", QStringLiteral("Wykres h-x powietrza wilgotnego i kalkulatory dla projektantów HVAC"));
    Label3 = etykieta("Label3", QStringLiteral("Wersja programu:"));
    Label3->setWordWrap(false);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5 = etykieta("Label5", QStringLiteral("Wszelkie prawa zastrzeżone"));
    Label10 = new QLabel(QString::fromLatin1(WersjaProgramu), GroupBox1);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont pogrubiona = Label10->font();
    pogrubiona.setBold(true);
    Label10->setFont(pogrubiona);
    BitBtn1 = new QPushButton(QStringLiteral("ZAMKNIJ"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    auto* grupa = new QVBoxLayout(GroupBox1);
    grupa->addWidget(Image1, 1);
    grupa->addWidget(Label1);
    auto* wersja = new QHBoxLayout;
    wersja->addStretch(1);
    wersja->addWidget(Label3);
    wersja->addWidget(Label10);
    wersja->addStretch(1);
    grupa->addLayout(wersja);
    grupa->addWidget(Label5);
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
