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

// The constructors of the windows below do not set these pointers; the code that creates a window
// assigns them. Users test for null before opening a window, as the launcher's buttons do.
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
    // The width is the 500-pixel picture plus the 6-pixel margin on both sides: 6 + 500 + 6 = 512.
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
    // Side margins of 150 leave the buttons 500 - 2 x 150 = 200 pixels of the picture's width.
    przyciski->setContentsMargins(150, 60, 150, 60);
    // The three arrays run in parallel: one index gives a button's name, caption and handler, so
    // entries must be moved together.
    const char* const nazwy[3] = {"BitBtn1", "BitBtn3", "BitBtn4"};
    const char* const napisy[3] = {"TEMPERATURE  HUMIDITY", "CONCENTRATION", "OVERPRESSURE"};
    const std::array<void (TForm47::*)(), 3> klik = {&TForm47::BitBtn1Click, &TForm47::BitBtn3Click,
                                                     &TForm47::BitBtn4Click};
    przyciski->addStretch();
    for (int i = 0; i < 3; ++i) {
        // Made after the picture, so it stacks above it; siblings created later are drawn on top,
        // which the shared grid cell depends on.
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nazwy[i]));
        // A push button does not wrap: the caption is a word-wrapped label inside it.
        auto* napis = new QLabel(QString::fromLatin1(napisy[i]), b);
        napis->setWordWrap(true);
        napis->setAlignment(Qt::AlignCenter);
        // Without this the label would take the clicks meant for the button beneath it.
        napis->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* wnetrze = new QVBoxLayout(b);
        wnetrze->addWidget(napis);
        // The button has no text of its own, so assistive tools get the caption from here.
        b->setAccessibleName(napis->text());
        b->setMinimumHeight(60);
        // Buttons in a dialog are auto-default otherwise, and Enter could then start a simulation.
        b->setAutoDefault(false);
        przyciski->addWidget(b);
        przyciski->addSpacing(20);
        // The member pointer is copied into the lambda, because the array it comes from ends with
        // the constructor.
        connect(b, &QPushButton::clicked, this, [this, f = klik[std::size_t(i)]] { (this->*f)(); });
    }
    przyciski->addStretch();
    uklad->addLayout(przyciski, 0, 0);
}

// The three handlers block in exec() until the simulation window closes, and do nothing while that
// window does not exist.
void TForm47::BitBtn1Click()
{
    if (Form48) Form48->exec();
}

void TForm47::BitBtn3Click()
{
    // Form50 belongs to CONCENTRATION and Form49 to OVERPRESSURE, so the form numbers do not
    // follow the order of the buttons.
    if (Form50) Form50->exec();
}

void TForm47::BitBtn4Click()
{
    if (Form49) Form49->exec();
}

void TForm47::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centres the window on each showing within the area free of task bars. On a free area of 1920
    // x 1040 at the origin the centre is (959, 519), the window's own is (255, 257), and it moves
    // to (704, 262).
    if (const QScreen* ekran = screen()) move(ekran->availableGeometry().center() - rect().center());
}

void TForm47::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The event comes both when the window gains and when it loses activation; only the gain is
    // acted on.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) SharpenFormImages(this);
}

void TForm47::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    SharpenFormImages(this);
}

TForm47::~TForm47()
{
    // Done in the destructor body, while the child images still exist; QWidget deletes them only
    // afterwards.
    ForgetFormImages(this);
    if (Form47 == this) Form47 = nullptr;
}

TForm48::TForm48(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form48"));
    setWindowTitle(QString::fromUtf8("Symuacja MES prametrów powietrza w pomieszczeniu"));
    // Has to come first: the captions, the connections and the K lookups below use its controls
    // without a null check.
    ZbudujOkno48();
    UpdateWallButtonsCaptions();
    for (int k = 0; k < 6; ++k) {
        // Elements 0..5 map to SpeedButton17..SpeedButton22, so k = 4, the roof, is SpeedButton21.
        // The lambda copies k, as the loop variable is gone when the click comes.
        QPushButton* b = findChild<QPushButton*>(QStringLiteral("SpeedButton%1").arg(17 + k));
        connect(b, &QPushButton::clicked, this, [this, k] { SpeedButtonPrzegrodyClick(k); });
    }
    UtworzKontrolkiKlimatu();
    UtworzKontrolkiRunu();
    PodlaczHandlery48();
    PodlaczZmianyRunu();
    PodlaczWykresy48();
    PodlaczRaporty48();
    PodlaczUstawienia48();
    // The schematic shows the designed values.
    EtykietyTrybu();
    const QString m = QStringLiteral("m");
    // The labels join name, field text and unit: a field holding 4 reads "A=4m".
    K<QLabel>("Label205")->setText(QStringLiteral("A=") + K<QLineEdit>("Edit5")->text() + m);
    K<QLabel>("Label206")->setText(QStringLiteral("B=") + K<QLineEdit>("Edit6")->text() + m);
    K<QLabel>("Label204")->setText(QStringLiteral("H=") + K<QLineEdit>("Edit7")->text() + m);
    Edit91Change();
    resize(1280, 900);
}

void TForm48::UpdateWallButtonsCaptions()
{
    // Same element order as WallDefined: the four walls, then roof and floor.
    QPushButton* przyciski[6] = {SpeedButton17, SpeedButton18, SpeedButton19,
                                 SpeedButton20, SpeedButton21, SpeedButton22};
    for (int k = 0; k < 6; ++k)
        przyciski[k]->setText(WallDefined[std::size_t(k)]
                                  ? core::TekstJezyka(2118, QString())
                                  : core::TekstJezyka(2117, QStringLiteral("DEFINIUJ PRZEGRODĘ")));
}

void TForm48::WypelnijRegiony48()
{
    // The language flag is set before the refill so that the names follow the current interface
    // language; the list's width is then fitted to the new entries.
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
    // Set before the wall window opens, because exec() returns only after the editing is over.
    CurrentWall = k;
    if (Form55) {
        QString tytul;
        // Walls 0..3 add their orientation string to the title, so k = 2 ends in "E" while the
        // initial strings stand; roof and floor have titles of their own.
        if (k < 4) tytul = core::TekstJezyka(2119, QString()) + AzymutyScian48[std::size_t(k)];
        else tytul = k == 4 ? core::TekstJezyka(2120, QString()) : core::TekstJezyka(2121, QString());
        Form55->setWindowTitle(tytul);
        Form55->exec();
    }
    // Runs after the modal window has closed, and also when there is no wall window to open.
    FormActivate();
}

void TForm48::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

TForm48::~TForm48()
{
    // The run is stopped first, while the window's controls and members still exist; a std::thread
    // destroyed while joinable would end the program.
    ZatrzymajRunPrzedZamknieciem();
    ForgetFormImages(this);
    if (Form48 == this) Form48 = nullptr;
}

}  // namespace simulation
