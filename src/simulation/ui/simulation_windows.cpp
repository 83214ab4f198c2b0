// Windows of the room simulation workbench that start-up creates; most are
// empty until the simulations are built.
// Each window is hidden until its caller shows it; its global pointer
// follows it from creation to destruction.
#include "simulation/ui/simulation_windows.h"

#include "simulation/engine/run_snapshot.h"
#include "simulation/engine/walls.h"

#include "climate/climate_map.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"
#include <QPixmap>
#include <QScreen>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace simulation {

TForm47* Form47 = nullptr;
TForm48* Form48 = nullptr;
TForm49* Form49 = nullptr;
TForm50* Form50 = nullptr;
TForm53* Form53 = nullptr;
TForm56* Form56 = nullptr;

TForm47::TForm47(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form47"));
    setWindowTitle(QStringLiteral("HVAC NUMERICAL FEM METHODS "));
    setFixedSize(512, 515);
    // The picture fills the window and the three buttons stand over it, in the
    // same cell of the grid; Esc closes the launcher.
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(6, 6, 6, 6);
    auto* obraz = new TImage(this);
    obraz->setObjectName(QStringLiteral("Image1"));
    obraz->setFixedSize(500, 500);
    obraz->setScaledContents(true);
    obraz->setPixmap(QPixmap(platform::InstallationFile(QStringLiteral("fem_launcher.png"))));
    uklad->addWidget(obraz, 0, 0);
    auto* przyciski = new QVBoxLayout;
    przyciski->setContentsMargins(150, 60, 150, 60);
    const char* const nazwy[3] = {"BitBtn1", "BitBtn3", "BitBtn4"};
    const char* const napisy[3] = {"TEMPERATURE  HUMIDITY", "CONCENTRATION", "OVERPRESSURE"};
    const std::array<void (TForm47::*)(), 3> klik = {&TForm47::BitBtn1Click, &TForm47::BitBtn3Click,
                                                     &TForm47::BitBtn4Click};
    przyciski->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nazwy[i]));
        // A push button does not wrap: the caption is a word-wrapped label inside it.
        auto* napis = new QLabel(QString::fromLatin1(napisy[i]), b);
        napis->setWordWrap(true);
        napis->setAlignment(Qt::AlignCenter);
        napis->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* wnetrze = new QVBoxLayout(b);
        wnetrze->addWidget(napis);
        b->setAccessibleName(napis->text());
        b->setMinimumHeight(60);
        b->setAutoDefault(false);
        przyciski->addWidget(b);
        przyciski->addSpacing(20);
        connect(b, &QPushButton::clicked, this, [this, f = klik[std::size_t(i)]] { (this->*f)(); });
    }
    przyciski->addStretch();
    uklad->addLayout(przyciski, 0, 0);
}

void TForm47::BitBtn1Click()
{
    if (Form48) Form48->exec();
}

void TForm47::BitBtn3Click()
{
    if (Form50) Form50->exec();
}

void TForm47::BitBtn4Click()
{
    if (Form49) Form49->exec();
}

void TForm47::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (const QScreen* ekran = screen()) move(ekran->availableGeometry().center() - rect().center());
}

void TForm47::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) SharpenFormImages(this);
}

void TForm47::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    SharpenFormImages(this);
}

TForm47::~TForm47()
{
    ForgetFormImages(this);
    if (Form47 == this) Form47 = nullptr;
}

void TForm48::CreateRaportfem(QObject*) { ++WywolaniaCreateRaportfem; }

TForm48::TForm48(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form48"));
    setWindowTitle(QString::fromUtf8("Symuacja MES prametrów powietrza w pomieszczeniu"));
    ZbudujOkno48();
    UpdateWallButtonsCaptions();
    for (int k = 0; k < 6; ++k) {
        QPushButton* b = findChild<QPushButton*>(QStringLiteral("SpeedButton%1").arg(17 + k));
        connect(b, &QPushButton::clicked, this, [this, k] { SpeedButtonPrzegrodyClick(k); });
    }
    UtworzKontrolkiKlimatu();
    UtworzKontrolkiRunu();
    PodlaczHandlery48();
    PodlaczZmianyRunu();
    PodlaczWykresy48();
    // The schematic shows the designed values.
    EtykietyTrybu();
    const QString m = QStringLiteral("m");
    K<QLabel>("Label205")->setText(QStringLiteral("A=") + K<QLineEdit>("Edit5")->text() + m);
    K<QLabel>("Label206")->setText(QStringLiteral("B=") + K<QLineEdit>("Edit6")->text() + m);
    K<QLabel>("Label204")->setText(QStringLiteral("H=") + K<QLineEdit>("Edit7")->text() + m);
    Edit91Change();
    resize(1280, 900);
}

void TForm48::UpdateWallButtonsCaptions()
{
    QPushButton* przyciski[6] = {SpeedButton17, SpeedButton18, SpeedButton19,
                                 SpeedButton20, SpeedButton21, SpeedButton22};
    for (int k = 0; k < 6; ++k)
        przyciski[k]->setText(WallDefined[std::size_t(k)]
                                  ? core::TekstJezyka(2118, QString())
                                  : core::TekstJezyka(2117, QStringLiteral("DEFINIUJ PRZEGRODĘ")));
}

void TForm48::WypelnijRegiony48()
{
    Kaskada.polski = core::CzyPolski();
    Kaskada.WypelnijRegiony48();
    DopasujSzerokoscListy(ComboBox4);
}

QLineEdit* TForm48::PoleU(int k) const
{
    QLineEdit* const pola[6] = {Edit37, Edit38, Edit39, Edit40, Edit41, Edit42};
    return k >= 0 && k < 6 ? pola[k] : nullptr;
}

void TForm48::SpeedButtonPrzegrodyClick(int k)
{
    if (k < 0 || k > 5) return;
    CurrentWall = k;
    if (Form55) {
        QString tytul;
        if (k < 4) tytul = core::TekstJezyka(2119, QString()) + AzymutyScian48[std::size_t(k)];
        else tytul = k == 4 ? core::TekstJezyka(2120, QString()) : core::TekstJezyka(2121, QString());
        Form55->setWindowTitle(tytul);
        Form55->exec();
    }
    FormActivate();
}

void TForm48::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

TForm48::~TForm48()
{
    ZatrzymajRunPrzedZamknieciem();
    if (Form48 == this) Form48 = nullptr;
}

TForm56::TForm56(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form56"));
    setWindowTitle(QStringLiteral("Ustawienia"));
    auto* glowny = new QVBoxLayout(this);
    // The general settings the room geometry and the run read, checked and at
    // their designed numbers.
    auto* ogolne = new QGroupBox(QString::fromUtf8("Ustawienia Ogólne"), this);
    ogolne->setObjectName(QStringLiteral("GroupBox8"));
    auto* uo = new QGridLayout(ogolne);
    static const char* const podpisy[8] = {
        "Automatycznie obliczaj kubaturę V jako AxBxH", "N [%]", "S [%]", "E [%]", "W [%]", "R [%]",
        "Uwzględniaj mostki cieplne jako % strat/sysków ciepła przez przegrody",
        "Automatycznie obliczaj powierzchnię ścian jako AxH oraz BxH oraz podłogi i stropu jako AxB"};
    for (int i = 0; i < 8; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(podpisy[i]), ogolne);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        c->setChecked(true);
        uo->addWidget(c, i, 0);
    }
    for (int i = 0; i < 6; ++i) {
        auto* e = new QLineEdit(i < 5 ? QStringLiteral("2") : QStringLiteral("10"), ogolne);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        uo->addWidget(e, i + 1, 1);
    }
    glowny->addWidget(ogolne);
    // The series colour groups wait for the charts; their panels are named now.
    auto* kolory = new QGridLayout;
    for (int g = 1; g <= 7; ++g) {
        auto* grupa = new QGroupBox(this);
        grupa->setObjectName(QStringLiteral("GroupBox%1").arg(g));
        new QHBoxLayout(grupa);
        kolory->addWidget(grupa, (g - 1) / 4, (g - 1) % 4);
    }
    glowny->addLayout(kolory);
    const int granice[8] = {1, 5, 8, 11, 23, 30, 37, 45};
    for (int n = 1; n <= 44; ++n) {
        int g = 0;
        while (n >= granice[g + 1]) ++g;
        auto* grupa = findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(g + 1));
        auto* panel = new QLabel(QString::fromUtf8("zmień"), grupa);
        panel->setObjectName(QStringLiteral("Panel%1").arg(n));
        grupa->layout()->addWidget(panel);
    }
    auto* przyciski = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    anuluj->setObjectName(QStringLiteral("BitBtn2"));
    przyciski->addStretch();
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    glowny->addLayout(przyciski);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

TForm56::~TForm56()
{
    if (Form56 == this) Form56 = nullptr;
}

}  // namespace simulation
