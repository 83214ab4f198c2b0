// Main window frame: flow labels, unit selector and language items wired to the
// chart engine's hooks and to the program-wide interface state.
#include "mainwindow/ui/main_window.h"
#include "shell/ui/window_helpers.h"
#include "mainwindow/ui/chart_settings_dialog.h"

#include "analysis/block_diagram_state.h"
#include "assistant/options.h"
#include "chart/chart_pictures.h"
#include "chart/view_export.h"
#include "climate/climate_map.h"
#include "platform/numtext.h"
#include "assistant/chart_services.h"
#include "assistant/confirmation.h"
#include "assistant/session/session.h"
#include "assistant/speech.h"
#include "assistant/ui/chat_panel.h"
#include "assistant/wake.h"
#include "assistant/ui/mascot_bubble.h"
#include "assistant/ui/training_report_dialog.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/protractor.h"
#include "chart/redraw.h"
#include "chart/theme.h"
#include "chart/user_zones.h"
#include "chart/cursor_readout.h"
#include "chart/view.h"
#include "chart/drawing_elements.h"
#include "chart/direction_lines.h"
#include "chart/point_commands.h"
#include "chart/point_labels.h"
#include "core/language_table.h"
#include "climate/epw_hours.h"
#include "climate/epw_services.h"
#include "climate/extreme_points.h"
#include "climate/frequency_map.h"
#include "shell/ui/theme_window.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/point_picker.h"
#include "platform/paths.h"
#include "core/interface_state.h"
#include "shell/settings_defaults.h"
#include "shell/ui/program_settings.h"
#include "shell/ui/language_apply.h"
#include "shell/ui/unit_switch.h"
#include "shell/tour_switch.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSpinBox>
#include <QWindow>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QtEndian>
#include <QMessageBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QPalette>
#include <QPixmap>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

TForm25* Form25 = nullptr;
int PanelPunktowX = 0, PanelPunktowY = 0;
QString PlikLogo;
int OstatnieNarzedzie = 0;
bool PrzelacznikBuforowania = true;
bool SamouczekPrzyStarcie = false;
QPoint PozycjaMapyMollier{-1, -1}, PozycjaMapyCarrier{-1, -1};
bool PrzybornikPrzesuniety = false;
std::function<void(const QString&)> KomunikatBleduMonitora;

namespace {

// A Windows cursor file: the picture through the icon reader, the hot spot
// from the first directory entry (the icon reader does not give it).
bool WczytajPlikKursora(const QString& plik, QCursor& kursor)
{
    QFile f(plik);
    if (plik.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bajty = f.readAll();
    QPixmap obraz;
    if (bajty.size() < 22 || !obraz.loadFromData(bajty, "ICO") || obraz.isNull()) return false;
    const auto* d = reinterpret_cast<const uchar*>(bajty.constData());
    int hx = -1, hy = -1;
    if (qFromLittleEndian<quint16>(d + 2) == 2) {
        hx = qFromLittleEndian<quint16>(d + 10);
        hy = qFromLittleEndian<quint16>(d + 12);
        if (hx >= obraz.width() || hy >= obraz.height()) hx = hy = -1;
    }
    kursor = QCursor(obraz, hx, hy);
    return true;
}

// The language items of the main menu, by language number 1..21.
struct PozycjaJezyka { const char* nazwa; const char* podpis; };
constexpr PozycjaJezyka kJezyki[21] = {
    {"Polski1", "PL"}, {"Angielski1", "EN"}, {"DE1", "DE"}, {"ES1", "ES"}, {"FR1", "FR"},
    {"IT1", "IT"},     {"NL1", "NL"},        {"PT1", "PT"}, {"SE1", "SE"}, {"NO1", "NO"},
    {"FI1", "FI"},     {"DK1", "DK"},        {"CZ1", "CZ"}, {"SK1", "SK"}, {"SI1", "SI"},
    {"HR1", "HR"},     {"HU1", "HU"},        {"LT1", "LT"}, {"LV1", "LV"}, {"EE1", "EE"},
    {"R1", "TR"},
};
// The submenu shows FI before NO, whatever their numbers.
constexpr int kKolejnoscMenu[21] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

}  // namespace

TForm25::TForm25(QWidget* parent) : QMainWindow(parent)
{
    // The global pointer names the window from the start of its creation, so
    // the creation set-up's routines that go through it reach this window.
    Form25 = this;
    setObjectName("Form25");
    setWindowTitle("VY GRAF");
    auto* centralny = new QWidget(this);
    centralny->setObjectName("Centralny");
    setCentralWidget(centralny);

    ZbudujObrazWykresu(centralny);
    ZbudujPanelPunktow(centralny);
    ZbudujPrzybornik(centralny);
    ZbudujPanelMapy(centralny);
    ZbudujPasekOpcji(centralny);
    ZbudujNarzedziaRysowania();
    ZbudujPaskiKomfortuISekcji(centralny);
    ZbudujEtykietyPrzemian(centralny);
    ZbudujMenu();
    PodepnijHaczykiWykresu();
    PodepnijOknaDialogowe();
    PodepnijPoleOpcji();
    // The point tree, the point and project commands and the chart click.
    PodepnijPoleceniaPunktowIProjektu();
    ZbudujPasekPrzemian();
    // The report button and the screen picture of the reports.
    PodepnijRaporty();
    UzupelnijKontrolkiJezyka();
    // The launchers, the chart's pop-up menu and the bars, in place of the language step's stand-ins.
    PodepnijPoleceniaIPaski();
    // Keys, the menu commands and the comfort-zone picker.
    PodepnijKlawiszeIPolecenia();
    // The chart pictures' controls, their pop-up menu and the own-photo button.
    PodepnijObrazy();
    // The axis buttons and items, the fit, the wheel.
    PodepnijPoleceniaWidoku();
    PodepnijAnimacje();
    PodepnijPanele();
    shell::JezykHooks.wypelnijRegionyEPW = [] { WypelnijRegionyEPW(); };
    shell::JezykHooks.ustawPodpowiedziPinow = [] { UstawPodpowiedziPinow(); };
    shell::JezykHooks.dopasujPaneleGlowne = [] {
        if (Form25) Form25->DopasujPaneleDoPodpisow();
    };
    shell::JezykHooks.wypelnijRegiony14 = [] { WypelnijRegiony14(); };

    FormCreate();
}

void TForm25::ZbudujObrazWykresu(QWidget* centralny)
{
    Image1 = new QLabel(centralny);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setMinimumSize(1, 1);
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Image1->setMouseTracking(true);
    Image1->setToolTip(QString::fromUtf8("Naciśnij w dowolnym miejscu aby zdefiniować punkt"));
    Image1->setContextMenuPolicy(Qt::DefaultContextMenu);
    Image1->installEventFilter(this);
    // The overlay draws nothing of its own, so the chart shows through it (it is
    // not marked opaque: Qt would then leave its area unpainted); a cursor it
    // leaves unset is the chart image's.
    Image4 = new QLabel(Image1);
    Image4->setObjectName("Image4");
    Image4->setAutoFillBackground(false);
    Image4->setMouseTracking(true);
    Image4->setContextMenuPolicy(Qt::DefaultContextMenu);
    Image4->installEventFilter(this);
}

void TForm25::ZbudujPanelPunktow(QWidget* centralny)
{
    GroupBox3 = new QGroupBox("DEFINICJA PUNKTÓW", centralny);
    GroupBox3->setObjectName("GroupBox3");
    SpeedButtonMotyw = new QToolButton(GroupBox3);
    SpeedButtonMotyw->setObjectName("SpeedButtonMotyw");
    connect(SpeedButtonMotyw, &QToolButton::clicked, this, [this] { SpeedButtonMotywClick(); });

    // The logo, then the fog and ice markers of the cursor read-out, hidden
    // until the cursor is in those regions.
    Image5 = new QLabel(GroupBox3);
    Image5->setObjectName("Image5");
    Image5->setFixedSize(120, 60);
    Image2 = new QLabel(QStringLiteral("MGŁA"), GroupBox3);
    Image2->setObjectName("Image2");
    Image2->setToolTip(QStringLiteral("OBSZAR MGŁY"));
    Image2->setFixedSize(31, 31);
    Image2->hide();
    Image3 = new QLabel(QStringLiteral("LÓD"), GroupBox3);
    Image3->setObjectName("Image3");
    Image3->setToolTip(QStringLiteral("OBSZAR LODU/SZRONU"));
    Image3->setFixedSize(31, 31);
    Image3->hide();

    const char* nazwyOdczytu[9] = {"Label2", "Label4", "Label10", "Label13", "Label16", "Label25", "Label26", "Label27", "Label28"};
    for (int i = 0; i < 9; ++i) {
        EtykietyOdczytu[size_t(i)] = new QLabel(GroupBox3);
        EtykietyOdczytu[size_t(i)]->setObjectName(nazwyOdczytu[i]);
    }
    Edytujpunkt2 = new QAction(QStringLiteral("Edytuj punkt"), this);
    Edytujpunkt2->setObjectName("Edytujpunkt2");
    Edytujpunkt2->setEnabled(false);
    Dodajwspczynnikkierunkowy1 = new QAction(QStringLiteral("Dodaj współczynnik kierunkowy"), this);
    Dodajwspczynnikkierunkowy1->setObjectName("Dodajwspczynnikkierunkowy1");
    Dodajwspczynnikkierunkowy1->setEnabled(false);

    ComboBox2 = new QComboBox(GroupBox3);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->addItems({"MOLLIER", "CARRIER"});
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    // The chart engine's mirror of the layout follows every change of the selector.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [](int i) { StanOknaGlownego.ComboBox2 = i; });
    StanOknaGlownego.ComboBox2 = ComboBox2->currentIndex();  // the designed layout, Mollier
    ComboBox3 = new QComboBox(GroupBox3);
    ComboBox3->setObjectName("ComboBox3");
    ComboBox3->addItems({"SI", "IP"});
    ComboBox3->setCurrentIndex(core::InterfaceState::instance().unitSystem());
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    // A unit system set from code elsewhere (the assistant's unit commands)
    // switches the windows as the selector does; the selector and the
    // settings loader set the state only when it already matches.
    connect(&core::InterfaceState::instance(), &core::InterfaceState::unitSystemChanged, this, [this](int indeks) {
        if (shell::PrzelaczanieJednostekTrwa) return;
        if ((indeks > 0 ? 1 : 0) != (ComboBox3->currentIndex() > 0 ? 1 : 0) && !UstawUkladJednostek(indeks > 0 ? 1 : 0))
            core::InterfaceState::instance().setUnitSystem(ComboBox3->currentIndex() > 0 ? 1 : 0);
    });

    // Theme button and the two selectors in one row, the logo, the read-out
    // as caption / value / unit rows (the redraw writes the captions and units
    // for the unit system), the fog and ice markers; the point tree follows.
    auto* panelBoczny = new QVBoxLayout(GroupBox3);
    panelBoczny->setContentsMargins(6, 4, 6, 6);
    panelBoczny->setSpacing(4);
    auto* wybory = new QHBoxLayout;
    wybory->addWidget(SpeedButtonMotyw);
    wybory->addWidget(ComboBox2, 1);
    wybory->addWidget(ComboBox3);
    panelBoczny->addLayout(wybory);
    panelBoczny->addWidget(Image5, 0, Qt::AlignHCenter);
    const struct { const char* podpis; const char* tekst; const char* jednostka; const char* tekstJednostki; } wiersze[9] = {
        {"Label1", "X =", "Label7", "g/kg"},      {"Label3", "DBT =", "Label6", "C"},     {"Label8", "h =", "Label9", "kJ/kg"},
        {"Label11", "ρ =", "Label12", "kg/m³"},   {"Label14", "φ =", "JednostkaRH", "%"},  {"Label21", "vp =", "Label29", "Pa"},
        {"Label22", "vd =", "Label30", "Pa"},     {"Label23", "DPT =", "Label32", "C"},  {"Label24", "WBT =", "Label34", "C"}};
    auto* odczyt = new QGridLayout;
    odczyt->setHorizontalSpacing(6);
    odczyt->setVerticalSpacing(1);
    // The values keep one width, so the panel does not change size under the pointer.
    const int szerokoscWartosci = GroupBox3->fontMetrics().horizontalAdvance(QStringLiteral("-101325,0")) + 4;
    for (int i = 0; i < 9; ++i) {
        auto* podpis = new QLabel(QString::fromUtf8(wiersze[i].tekst), GroupBox3);
        podpis->setObjectName(wiersze[i].podpis);
        auto* jednostka = new QLabel(QString::fromUtf8(wiersze[i].tekstJednostki), GroupBox3);
        jednostka->setObjectName(wiersze[i].jednostka);
        QLabel* wartosc = EtykietyOdczytu[size_t(i)];
        wartosc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        wartosc->setMinimumWidth(szerokoscWartosci);
        odczyt->addWidget(podpis, i, 0);
        odczyt->addWidget(wartosc, i, 1);
        odczyt->addWidget(jednostka, i, 2);
    }
    panelBoczny->addLayout(odczyt);
    auto* znaczniki = new QHBoxLayout;
    znaczniki->addWidget(Image2);
    znaczniki->addWidget(Image3);
    znaczniki->addStretch(1);
    panelBoczny->addLayout(znaczniki);
    GroupBox3->adjustSize();
}

void TForm25::ZbudujPrzybornik(QWidget* centralny)
{
    auto* ramka = new QFrame(centralny);
    ramka->setFrameShape(QFrame::StyledPanel);
    ramka->setAutoFillBackground(true);
    Panel5 = ramka;
    Panel5->setObjectName("Panel5");
    CheckBox10 = new QCheckBox(QStringLiteral("KĄTOMIERZ SHR/eps"), Panel5);
    CheckBox10->setObjectName("CheckBox10");
    CheckBox10->setChecked(StanOknaGlownego.CheckBox10);
    SpeedButton32 = new QToolButton(Panel5);
    SpeedButton32->setObjectName("SpeedButton32");
    SpeedButton32->setText(QStringLiteral("DEFINE USER COMFORT ZONE"));
    SpeedButton32->setToolTip(QStringLiteral("CREATE USER OWN COMFORT ZONE"));
    connect(SpeedButton32, &QToolButton::clicked, this, [this] { SpeedButton32Click(); });
    CheckListBox1 = new QListWidget(Panel5);
    CheckListBox1->setObjectName("CheckListBox1");
    // Four rows of zones show; more scroll. The toolbox stays low enough to
    // find room off the chart's air states on a 1280 × 720 screen.
    CheckListBox1->setMaximumHeight(CheckListBox1->fontMetrics().height() * 4 + 8);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { CheckListBox1ClickCheck(); });
    connect(CheckListBox1, &QListWidget::currentRowChanged, this, [this] { CheckListBox1Click(); });
    connect(CheckListBox1, &QListWidget::itemClicked, this, [this] { CheckListBox1Click(); });
    BitBtnZapiszStrefe = new QPushButton(QStringLiteral("Zapisz strefę..."), Panel5);
    BitBtnZapiszStrefe->setObjectName("BitBtnZapiszStrefe");
    connect(BitBtnZapiszStrefe, &QPushButton::clicked, this, [this] { BitBtnZapiszStrefeClick(); });
    BitBtnWczytajStrefe = new QPushButton(QStringLiteral("Wczytaj strefę..."), Panel5);
    BitBtnWczytajStrefe->setObjectName("BitBtnWczytajStrefe");
    connect(BitBtnWczytajStrefe, &QPushButton::clicked, this, [this] { BitBtnWczytajStrefeClick(); });
    BitBtn29 = new QPushButton(QStringLiteral("Usuń strefę"), Panel5);
    BitBtn29->setObjectName("BitBtn29");
    auto* przybornik = new QVBoxLayout(Panel5);
    // The protractor box and the zone button share a row (the photo button
    // joins them), the three zone-file buttons another.
    auto* wiersz = new QHBoxLayout;
    wiersz->setObjectName(QStringLiteral("WierszPrzybornika"));
    wiersz->addWidget(CheckBox10);
    wiersz->addWidget(SpeedButton32);
    przybornik->addLayout(wiersz);
    przybornik->addWidget(CheckListBox1);
    auto* pliki = new QHBoxLayout;
    pliki->addWidget(BitBtnZapiszStrefe);
    pliki->addWidget(BitBtnWczytajStrefe);
    pliki->addWidget(BitBtn29);
    przybornik->addLayout(pliki);
    Panel5->adjustSize();
    Panel5->move(10, 300);
    Panel5->installEventFilter(this);
}

void TForm25::ZbudujPanelMapy(QWidget* centralny)
{
    // Region, country, city, map kind and "Pokaż mapę"; hidden until its
    // check box shows it.
    Panel4 = new QFrame(centralny);
    Panel4->setObjectName("Panel4");
    Panel4->setFrameShape(QFrame::StyledPanel);
    Panel4->setAutoFillBackground(true);
    ComboBox8 = new QComboBox(Panel4);
    ComboBox8->setObjectName("ComboBox8");
    // Country and city keep a remembered name even before their lists are fetched.
    ComboBox4 = new QComboBox(Panel4);
    ComboBox4->setObjectName("ComboBox4");
    ComboBox4->setEditable(true);
    ComboBox5 = new QComboBox(Panel4);
    ComboBox5->setObjectName("ComboBox5");
    ComboBox5->setEditable(true);
    ComboBox6 = new QComboBox(Panel4);
    ComboBox6->setObjectName("ComboBox6");
    ComboBox6->addItems({"ENTHALPY MAP", "TEMPERATURE MAP", "ABSOLUT MOISTURE MAP"});
    ComboBox6->setCurrentIndex(-1);
    for (QComboBox* c : {ComboBox8, ComboBox4, ComboBox5, ComboBox6}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(18);
    }
    ComboBox8->setPlaceholderText(QStringLiteral("REGION"));
    ComboBox4->lineEdit()->setPlaceholderText(QStringLiteral("COUNTRY"));
    ComboBox5->lineEdit()->setPlaceholderText(QStringLiteral("CITY"));
    ComboBox6->setPlaceholderText(QStringLiteral("MAP"));
    auto* mapa = new QVBoxLayout(Panel4);
    mapa->addWidget(ComboBox8);
    mapa->addWidget(ComboBox4);
    mapa->addWidget(ComboBox5);
    mapa->addWidget(ComboBox6);
    auto* pokazMape = new QCheckBox(QStringLiteral("Pokaż mapę"), Panel4);
    pokazMape->setObjectName("CheckBox9");
    CheckBoxy[9] = pokazMape;
    mapa->addWidget(pokazMape);
    Label80 = new QLabel(Panel4);
    Label80->setObjectName("Label80");
    mapa->addWidget(Label80);
    climate::PokazEtykieteMapy = [this](const QString& tekst) { Label80->setText(tekst); };
    Panel4->installEventFilter(this);
    Panel4->adjustSize();
    Panel4->move(10, 40);
    Panel4->hide();
}

void TForm25::ZbudujPasekOpcji(QWidget* centralny)
{
    // The option check boxes: 1..6 animation read-outs, 7 the map panel, 8 the
    // toolbox, 11 the moisture label of the animation (9 is on the map panel,
    // 10 the protractor's on the toolbox); then the pressure selector [hPa]
    // with the altitude that belongs to it and the wet-bulb legend.
    auto* pasek = new QWidget(centralny);
    pasek->setObjectName("PasekOpcji");
    auto* pasekUklad = new QHBoxLayout(pasek);
    pasekUklad->setContentsMargins(6, 0, 6, 0);
    pasekUklad->setSpacing(10);
    const char* podpisy[12] = {nullptr, "Animate processes", "Show sections bar", "V", "Qt", "Qs", "Ql",
                               "SHOW ANUAL MAPS", "SHOW PAINTING TOOLS", nullptr, nullptr, "Wt"};
    CheckBoxy[10] = CheckBox10;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 11}) {
        auto* c = new QCheckBox(QString::fromUtf8(podpisy[n]), pasek);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        CheckBoxy[size_t(n)] = c;
        pasekUklad->addWidget(c);
    }
    for (int n : {1, 2, 3, 4, 5, 6, 8, 9}) CheckBox(n)->setChecked(true);
    CheckBox(1)->setChecked(StanOknaGlownego.CheckBox1);

    UpDown1 = new QSpinBox(pasek);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(600, 1200);
    UpDown1->setValue(1013);
    pasekUklad->addWidget(UpDown1);
    // The user's step; code that sets the position runs no handler (it blocks the signal).
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int) { UpDown1Click(true); });
    // The chart's pressure as the refresh writes it (hPa or inHg); the up-down
    // shows it to the user, the AHU calculator reads it from here.
    auto* label18 = new QLabel(QStringLiteral("1013"), pasek);
    label18->setObjectName("Label18");
    label18->hide();
    Label38 = new QLabel(pasek);
    Label38->setObjectName("Label38");
    // Wide enough for any altitude of the pressure range, so the row keeps still.
    Label38->setMinimumWidth(Label38->fontMetrics().horizontalAdvance(QStringLiteral("-10000 m n.p.m.")));
    pasekUklad->addWidget(Label38);
    Label71 = new QLabel(QStringLiteral("WBT [°C]"), pasek);
    Label71->setObjectName("Label71");
    pasekUklad->addWidget(Label71);
    pasekUklad->addStretch(1);
    ComboBox7 = new QComboBox(pasek);
    ComboBox7->setObjectName("ComboBox7");
    ComboBox7->hide();
    pasek->resize(pasek->sizeHint().width(), kWysokoscPaskaOpcji);
}

void TForm25::ZbudujPaskiKomfortuISekcji(QWidget* centralny)
{
    GroupBox4 = new QGroupBox(centralny);
    GroupBox4->setObjectName("GroupBox4");
    ComboBox1 = new QComboBox(GroupBox4);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setPlaceholderText(QStringLiteral("WYBIERZ"));
    ComboBox1->setCurrentIndex(-1);
    auto* pasekKomfortu = new QVBoxLayout(GroupBox4);
    pasekKomfortu->setContentsMargins(3, 3, 3, 3);
    pasekKomfortu->addWidget(ComboBox1);
    // The chart engine's mirror of the picker follows every change of it.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [](int i) { StanOknaGlownego.ComboBox1 = i; });
    GroupBox4->adjustSize();
    GroupBox4->move(kTytulOsiPionowej.right() + 8, 2);
    GroupBox7 = new QGroupBox(QStringLiteral("SECTION IMAGES"), centralny);
    GroupBox7->setObjectName("GroupBox7");
    GroupBox7->resize(400, 48);
}

void TForm25::ZbudujEtykietyPrzemian(QWidget* centralny)
{
    for (int n = 1; n <= 20; ++n) {
        auto* l = new QLabel(centralny);
        l->setObjectName(QString("Label%1").arg(50 + n));
        l->hide();
        etykiety_[size_t(n - 1)] = l;
    }
}

void TForm25::ZbudujMenu()
{
    menuBar()->setObjectName("MainMenu1");
    auto* menuPlik = menuBar()->addMenu(QStringLiteral("Plik"));
    menuPlik->setObjectName("PLIK1");
    Zakocz1 = menuPlik->addAction(QStringLiteral("Zakończ"));
    Zakocz1->setObjectName("Zakocz1");
    Zakocz1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(Zakocz1, &QAction::triggered, this, [this] { close(); });

    auto* menuWidok = menuBar()->addMenu("Widok");
    menuWidok->setObjectName("Widok1");
    LightMode1 = menuWidok->addAction("Light mode");
    LightMode1->setObjectName("LightMode1");
    connect(LightMode1, &QAction::triggered, this, [this] { LightMode1Click(); });
    DarkMode1 = menuWidok->addAction("Dark mode");
    DarkMode1->setObjectName("DarkMode1");
    connect(DarkMode1, &QAction::triggered, this, [this] { DarkMode1Click(); });
    // The annual map kinds: one radio group, "off" ticked at start.
    menuWidok->addSeparator();
    auto* rodzajeMapy = new QActionGroup(this);
    const struct {
        const char* nazwa;
        const char* tekst;
        int rodzaj;
    } mapy[] = {{"MapaCzestosciEntalpia1", "ENTHALPY MAP", 1}, {"MapaCzestosciTemperatura1", "TEMPERATURE MAP", 2},
                {"MapaCzestosciWilgotnosc1", "ABSOLUT MOISTURE MAP", 3}, {"MapaCzestosciWylacz1", "MAP OFF", 0}};
    for (const auto& m : mapy) {
        QAction* a = menuWidok->addAction(QString::fromLatin1(m.tekst));
        a->setObjectName(QString::fromLatin1(m.nazwa));
        a->setCheckable(true);
        a->setChecked(m.rodzaj == 0);
        rodzajeMapy->addAction(a);
        const int rodzaj = m.rodzaj;
        connect(a, &QAction::triggered, this, [this, rodzaj] {
            climate::RodzajMapyKlimatu = rodzaj;
            climate::SiatkaMapyAktualna = false;
            FormActivate();
        });
    }

    ZbudujMenuNarzedzi();

    ZbudujMenuStrefKomfortu();
    ZbudujMenuAsystenta();
    ZbudujMenuJezyka();
}

void TForm25::ZbudujMenuStrefKomfortu()
{
    // The standard comfort zones of the menu (hidden at creation: the zones are
    // chosen from the comfort-field bar instead).
    auto* menuStrefy = menuBar()->addMenu(QStringLiteral("Strefy komfortu"));
    menuStrefy->setObjectName("Polekomfortu1");
    const char* strefy[5][2] = {{"wgASHRAE1997lato1", "wg. ASHRAE 1997: lato"},
                                {"wgASHRAE1997zima1", "wg. ASHRAE 1997: zima"},
                                {"wgDIN19461", "wg. DIN 1946"},
                                {"wgDINEN137792004lato1", "wg. DIN EN 13779:2004: lato"},
                                {"wgDINEN137792004zima1", "wg. DIN EN 13779:2004: zima"}};
    for (int i = 0; i < 5; ++i) {
        QAction* a = menuStrefy->addAction(QString::fromUtf8(strefy[i][1]));
        a->setObjectName(strefy[i][0]);
        PozycjeStrefKomfortu[size_t(i)] = a;
    }
}

void TForm25::ZbudujMenuAsystenta()
{
    // The assistant's options (auto-ticking items) in the options menu; the
    // three voice items have no caption of their own yet.
    auto* menuAsystent = menuBar()->addMenu(QStringLiteral("Opcje..."));
    menuAsystent->setObjectName("Opcje1");
    const struct {
        QAction** pole;
        const char* nazwa;
        const char* podpis;
        void (TForm25::*obsluga)();
    } opcje[10] = {
        {&AsystentGlos1, "AsystentGlos1", "", &TForm25::AsystentGlos1Click},
        {&AsystentWake1, "AsystentWake1", "", &TForm25::AsystentWake1Click},
        {&AsystentGlosAI1, "AsystentGlosAI1", "", &TForm25::AsystentGlosAI1Click},
        {&AsystentWeryf1, "AsystentWeryf1", "Asystent sprawdza swoj wynik (cicho)", &TForm25::AsystentWeryf1Click},
        {&AsystentPotw1, "AsystentPotw1", "Pytaj przed kasowaniem (asystent)", &TForm25::AsystentPotw1Click},
        {&AsystentOpinia1, "AsystentOpinia1", "Druga opinia dla trudnych analiz", &TForm25::AsystentOpinia1Click},
        {&AsystentPamiec1, "AsystentPamiec1", "Pamiec polecen (bez pytania modelu)", &TForm25::AsystentPamiec1Click},
        {&AsystentZalozenia1, "AsystentZalozenia1", "Zatwierdzaj zalozenia przed rysowaniem (domyslnie: licze od razu)",
         &TForm25::AsystentZalozenia1Click},
        {&AsystentLokalne1, "AsystentLokalne1", "Rozumienie doboru bez modelu", &TForm25::AsystentLokalne1Click},
        {&AsystentTools1, "AsystentTools1", "Narzedzia AI (eksperymentalne)", &TForm25::AsystentTools1Click},
    };
    for (const auto& o : opcje) {
        QAction* a = menuAsystent->addAction(QString::fromUtf8(o.podpis));
        a->setObjectName(o.nazwa);
        a->setCheckable(true);
        *o.pole = a;
        const auto obsluga = o.obsluga;
        connect(a, &QAction::triggered, this, [this, obsluga] { (this->*obsluga)(); });
    }
    ZbudujPozycjeTestuAsystenta(menuAsystent);
    ZbudujPozycjeTestuFizyki(menuAsystent);
    ZbudujPozycjeTestuJezyka(menuAsystent);
}

void TForm25::ZbudujMenuJezyka()
{
    auto* menuJezyk = menuBar()->addMenu("Język");
    menuJezyk->setObjectName("Jzyk1");
    for (int numer : kKolejnoscMenu) {
        const auto& j = kJezyki[numer - 1];
        auto* a = menuJezyk->addAction(j.podpis);
        a->setObjectName(j.nazwa);
        a->setCheckable(true);
        JezykiMenu[size_t(numer - 1)] = a;
        connect(a, &QAction::triggered, this, [this, numer] { PozycjaJezykaClick(numer); });
    }
    Polski1 = JezykiMenu[0];
    Angielski1 = JezykiMenu[1];
    ZaznaczJezyk(1);  // the menu is designed with PL ticked
    // Whoever sets the interface language (the settings, the tour, a test),
    // the ticked item and the captions follow it.
    connect(&core::InterfaceState::instance(), &core::InterfaceState::languageChanged, this,
            [this](int numer) { PokazJezyk(numer); });
}

void TForm25::PokazJezyk(int numer)
{
    for (int i = 1; i <= 21; ++i) JezykiMenu[size_t(i - 1)]->setChecked(i == numer);
    ZastosujPodpisyJezyka();
}

void TForm25::ZastosujPodpisyJezyka()
{
    // The captions of the window's own menus and panels: Polish with the Polish
    // item, else English, until the language files give every language its own.
    const bool polski = core::CzyPolski();
    const struct { const char* nazwa; const char* pl; const char* en; } podpisy[] = {
        {"PLIK1", "Plik", "File"}, {"Nowy1", "Nowy", "New"}, {"Otwrz1", "Otwórz", "Open"}, {"Za", "Zapisz", "Save"},
        {"Zapisz1", "Zapisz jako", "Save as"}, {"Zapiszjakoobraz1", "Zapisz jako obraz", "Save as picture"},
        {"Ustawieniawydruku1", "Ustawienia wydruku", "Print settings"}, {"Drukuj1", "Drukuj", "Print"},
        {"Zakocz1", "Zakończ", "Exit"}, {"Widok1", "Widok", "View"},
        {"Polekomfortu1", "Strefy komfortu", "Comfort zones"},
        {"wgASHRAE1997lato1", "wg. ASHRAE 1997: lato", "ASHRAE 1997: summer"},
        {"wgASHRAE1997zima1", "wg. ASHRAE 1997: zima", "ASHRAE 1997: winter"},
        {"wgDINEN137792004lato1", "wg. DIN EN 13779:2004: lato", "DIN EN 13779:2004: summer"},
        {"wgDINEN137792004zima1", "wg. DIN EN 13779:2004: zima", "DIN EN 13779:2004: winter"},
        {"wgDIN19461", "wg. DIN 1946", "DIN 1946"}, {"Opcje1", "Opcje...", "Options..."},
        {"AsystentGlos1", "Asystent mowi glosem", "Assistant speaks aloud"},
        {"AsystentWake1", "Nasluch: \"ok vy\"", "Listening: \"ok vy\""},
        {"AsystentGlosAI1", "Glos AI (naturalny)", "AI voice (natural)"},
        {"AsystentWeryf1", "Asystent sprawdza swoj wynik (cicho)", "Assistant checks its result (quietly)"},
        {"AsystentPotw1", "Pytaj przed kasowaniem (asystent)", "Ask before deleting (assistant)"},
        {"AsystentOpinia1", "Druga opinia dla trudnych analiz", "Second opinion for hard analyses"},
        {"AsystentPamiec1", "Pamiec polecen (bez pytania modelu)", "Command memory (without asking the model)"},
        {"AsystentZalozenia1", "Zatwierdzaj zalozenia przed rysowaniem (domyslnie: licze od razu)",
         "Confirm assumptions before drawing (default: compute at once)"},
        {"AsystentLokalne1", "Rozumienie doboru bez modelu", "Understand selections without the model"},
        {"AsystentTools1", "Narzedzia AI (eksperymentalne)", "AI tools (experimental)"},
        {"Jzyk1", "Język", "Language"}, {"Dodajpunkt1", "Punkty", "Points"},
        {"Dodajpunkt2", "Dodaj punkt dowolny", "Add any point"}, {"Definiujprzemian1", "Definiuj przemianę", "Define process"},
        {"Listaprzemian1", "Lista przemian", "Process list"},
        {"Wspkierunkowyprzemiany1", "Współczynnik kierunkowy przemiany", "Process direction line"},
        {"Edytujpunkt1", "Edytuj punkt", "Edit point"}, {"Edytujpunkt2", "Edytuj punkt", "Edit point"},
        {"Usupunkt1", "Usuń punkt", "Delete point"},
        {"Dodajwspczynnikkierunkowy1", "Dodaj współczynnik kierunkowy", "Add direction line"},
        {"GroupBox3", "DEFINICJA PUNKTÓW", "POINT DEFINITION"}, {"CheckBox9", "Pokaż mapę", "Show map"},
        {"BitBtnZapiszStrefe", "Zapisz strefę...", "Save zone..."}, {"BitBtnWczytajStrefe", "Wczytaj strefę...", "Load zone..."},
        {"BitBtn29", "Usuń strefę", "Delete zone"},
    };
    for (const auto& p : podpisy) {
        const QString tekst = QString::fromUtf8(polski ? p.pl : p.en);
        const QString nazwa = QString::fromLatin1(p.nazwa);
        if (auto* menu = menuBar()->findChild<QMenu*>(nazwa)) menu->setTitle(tekst);
        else if (auto* a = findChild<QAction*>(nazwa)) a->setText(tekst);
        else if (auto* g = findChild<QGroupBox*>(nazwa)) g->setTitle(tekst);
        else if (auto* b = findChild<QAbstractButton*>(nazwa)) b->setText(tekst);
    }
    PodpiszNowePozycje(polski);
    if (BitBtn29) BitBtn29->setToolTip(BitBtn29->text());
    if (Image1)
        Image1->setToolTip(polski ? QString::fromUtf8("Naciśnij w dowolnym miejscu aby zdefiniować punkt")
                                  : QStringLiteral("Click anywhere to define a point"));
}

void TForm25::PodepnijHaczykiWykresu()
{
    ChartHooks.ukryjEtykietePrzemiany = [this](int n) {
        if (n < 1 || n > 20) return;
        StanOknaGlownego.EtykietyPrzemianWidoczne[n] = false;
        Etykieta(n)->hide();
    };
    ChartHooks.przerysuj = [this] { FormActivate(); };
    ChartHooks.uzupelnijPunktyMgly = [] { assistant::UzupelnijPunktyMgly(); };
    ChartHooks.zastosujStanOkna = [this] { ZastosujStanOkna(); };
    ChartHooks.odswiezOkno = [this] {
        if (Image1) Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
        repaint();
        QApplication::processEvents();
    };
    ChartHooks.wczytajZapisanyEPW = [](const QString& stacja) { return climate::WczytajZapisanyEPW(stacja); };
    ChartHooks.odswiezListeStref = [this] { OdswiezListeStref(); };
    ChartHooks.wyczyscSchematBlokowy = [] { analysis::WyczyscSchematBlokowy(); };
    PodlaczKalkulatorKCW();
    ChartHooks.pokazListePunktow = [](const QStringList& nazwy) {
        if (!Form31) return;
        Form31->ListBox1->clear();
        Form31->ListBox1->addItems(nazwy);
    };

    KatomierzHooks.zapiszLogAsystenta = [](const QString& znacznik, const QString& tekst) {
        assistant::ZapiszLogAsystenta(znacznik, tekst);
    };
    KatomierzHooks.asystentOdpowiedz = [](const QString& tekst) { assistant::AsystentOdpowiedz(tekst); };
    KatomierzHooks.odswiezObszar = [this](const QRect& obszar) {
        Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
        Image1->update(obszar);
    };

    shell::UstawieniaHooks.asystentMik = [this] { AsystentMikClick(); };
    shell::UstawieniaHooks.poNamalowaniuWykresu = [this](std::function<void()> okno) {
        PoPierwszymWykresie(std::move(okno));
    };
    OknoGlowneMotywu = this;
    MotywHooks.ustawWygladEtykietAnimacji = [this] { UstawWygladEtykietAnimacji(); };
}

void TForm25::PodepnijOknaDialogowe()
{
    Komunikat = [this](const QString& tytul, const QString& tekst) {
        QMessageBox::information(this, tytul, tekst);
    };
    assistant::ZainstalujOknoZgloszenia();  // the assistant's training report dialog
    assistant::ZapytajOKAnuluj = [this](const QString& tekst) {
        return QMessageBox::question(this, QStringLiteral("VY GRAF"), tekst, QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Ok;
    };
    Pytanie = [this](const QString& tytul, const QString& tekst) {
        return QMessageBox::question(this, tytul, tekst, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    PodajTekst = [this](const QString& tytul, const QString& etykieta, QString& tekst) {
        bool ok = false;
        tekst = QInputDialog::getText(this, tytul, etykieta, QLineEdit::Normal, tekst, &ok);
        return ok;
    };
    WybierzPlikStrefy = [this](bool zapis, const QString& proponowana) {
        const QString filtr = QStringLiteral("Strefa komfortu (*.vys)");
        QFileDialog okno(this, QString(), proponowana, filtr);
        okno.setOption(QFileDialog::DontUseNativeDialog);
        okno.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        okno.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        okno.setDefaultSuffix(QStringLiteral("vys"));
        if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty()) return QString();
        return okno.selectedFiles().first();
    };
}

void TForm25::PodepnijPoleOpcji()
{
    // The option boxes' click handlers run whenever their state changes, from
    // code as from a click.
    connect(CheckBox(1), &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox(2), &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(CheckBox(6), &QCheckBox::toggled, this, [this] { CheckBox6Click(); });
    connect(CheckBox(7), &QCheckBox::toggled, this, [this] { CheckBox7Click(); });
    connect(CheckBox(8), &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
}

void TForm25::FormCreate()
{
    // 1. Ctrl+X stays with the edit fields; the exit item keeps its caption only.
    for (QAction* a : menuBar()->actions()) UsunSkrotCtrlX(a);
    // 2. Qt paints every widget double-buffered; the switch is kept for the
    //    diagnostic key that reports it.
    setProperty("DoubleBuffered", PrzelacznikBuforowania);
    // 3. Hint timings until step 9 replaces them.
    CzasyPodpowiedzi.wlaczone = true;
    CzasyPodpowiedzi.pauza = 0;
    CzasyPodpowiedzi.ukrycie = 50000;
    ZastosujCzasyPodpowiedzi();
    // 4. The decimal comma in front of every edit field of the window.
    PodepnijPrzecinekWPolach(this);
    // 5. The climate-map panel's region list.
    WypelnijRegionyEPW();
    // 6. Handlers of the region list, "Pokaż mapę", the protractor box, the
    //    toolbox's mouse-up (event filter) and the overlay's mouse-leave (event filter).
    connect(ComboBox8, &QComboBox::activated, this, [this] { ComboBox8Change(); });
    connect(CheckBox(9), &QCheckBox::toggled, this, [this](bool on) {
        StanOknaGlownego.CheckBox9 = on;
        climate::OdswiezPunktyEkstremalne();
    });
    PodepnijPanelMapy();
    connect(CheckBox10, &QCheckBox::toggled, this, [this] { CheckBox10Click(); });
    // 7. The fog and ice markers start disabled and hidden.
    Image2->setEnabled(false);
    Image2->hide();
    Image3->setEnabled(false);
    Image3->hide();
    // 8. The client area does not scroll (a main window's central widget never does).
    // 9. Hints on, pause 300 ms, shown for 8 s; the overlay has none.
    CzasyPodpowiedzi.wlaczone = true;
    CzasyPodpowiedzi.pauza = 300;
    CzasyPodpowiedzi.ukrycie = 8000;
    ZastosujCzasyPodpowiedzi();
    Image4->setToolTip(QString());
    // 10. The country and city lists are filled when opened; the city list keeps
    //     its order (it is never sorted).
    ComboBox4->installEventFilter(this);
    ComboBox5->installEventFilter(this);
    // 11. User comfort zones: the delete button, the last run's zone list, the list box.
    PodepnijPrzyciskUsunStrefe();
    WczytajStrefyOstatnie();
    OdswiezListeStref();
    // 12. The standard comfort zones are chosen from the bar, not the menu; the
    //     menu with no item left is not shown either.
    for (QAction* a : PozycjeStrefKomfortu) a->setVisible(false);
    if (auto* menu = menuBar()->findChild<QMenu*>(QStringLiteral("Polekomfortu1"))) menu->menuAction()->setVisible(false);
    // Menu hints show, so a disabled command says why.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setToolTipsVisible(true);
    ZastosujPodpisyJezyka();
    // 13. The overlay stays see-through for painting: Qt leaves an opaque
    //     widget's area unpainted, which would hide the chart under it.
    // 14. A DPI change redraws (wired once the window has its native window, see showEvent).
    // 15. The resize debounce.
    TimerRozmiaru = new QTimer(this);
    TimerRozmiaru->setObjectName("TimerRozmiaru");
    TimerRozmiaru->setSingleShot(true);
    TimerRozmiaru->setInterval(250);
    connect(TimerRozmiaru, &QTimer::timeout, this, [this] { RozmiarTimerTick(); });
    // 16. The window takes the screen, less 70 px in height.
    int szer = 0, wys = 0;
    GetCurrentMonitorDimensions(szer, wys);
    if (szer > 0 && wys > 70) {
        resize(szer, wys - 70);
        resize(szer, wys - 70 + (height() - ObszarKlienta().height()));  // the client area, not the frame
    }
    setProperty("DoubleBuffered", PrzelacznikBuforowania);
    // 17. The chart image and its overlay take the client area less the margins.
    ZapiszStanOkna();
    Image1->setGeometry(0, 0, StanOknaGlownego.SzerokoscObrazu, StanOknaGlownego.WysokoscObrazu);
    Image4->setGeometry(Image1->rect());
    // 18. The section pictures bar centred over the chart.
    GroupBox7->move(int(numtext::RoundHalfEven((Image1->width() - GroupBox7->width()) * 0.5, 0)), GroupBox7->y());
    // 19. The twenty flow labels, hidden, with a background of their own.
    for (QLabel* l : etykiety_) {
        l->hide();
        l->setAutoFillBackground(true);
    }
    // 20. The chart pictures' bitmap cache starts empty.
    WyczyscBitmapyObrazow();
    // 21. No smoothing pass.
    UstawWygladzanieAA(1);
    // 22. The flow labels' tags and mouse handlers, then their look for the theme.
    PodepnijZdarzeniaEtykietAnimacji();
    UstawWygladEtykietAnimacji();
}

void TForm25::FormDestroy()
{
    WyczyscBitmapyObrazow();
}

TForm25::~TForm25()
{
    Niszczenie = true;
    FormDestroy();
    ChartHooks = ChartViewHooks{};
    KatomierzHooks = ProtractorHooks{};
    MotywHooks = ThemeWindowHooks{};
    shell::UstawieniaHooks = shell::TUstawieniaHooks{};
    if (OknoGlowneMotywu == this) OknoGlowneMotywu = nullptr;
    if (Form25 == this) Form25 = nullptr;
}

void TForm25::UlozPanele()
{
    // Each panel takes the size its layout asks for, so nothing in it is cut off.
    for (QWidget* panel : {static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Panel5),
                           static_cast<QWidget*>(GroupBox4)})
        if (panel->layout() && panel->size() != panel->sizeHint()) panel->resize(panel->sizeHint());
    if (PanelPunktowX == 0 && PanelPunktowY == 0) UstawDomyslnaPozycjePaneluPunktow();
    else GroupBox3->move(PanelPunktowX, PanelPunktowY);
    UtrzymajKontrolkeWOknie(GroupBox3);
    GroupBox3->raise();
    const int uklad = ComboBox2->currentIndex();
    if (ostatniUklad_ != kBrakUkladu && uklad != ostatniUklad_) UlozPanelePoZmianieUkladu();
    ostatniUklad_ = uklad;
    const QPoint mapa = uklad > 0 ? PozycjaMapyCarrier : PozycjaMapyMollier;
    if (mapa.x() < 0 || !PrzybornikPrzesuniety) UstawPanelMapy();
    Panel4->raise();
    Panel5->raise();
    // The comfort-field bar at the top, right of the section pictures bar (or
    // of the vertical axis title while that bar is hidden).
    // A place the user gave it (a drag, a stored place) stays.
    if (!GroupBox4->property("PolozenieZapamietane").toBool())
        GroupBox4->move(GroupBox7->isVisibleTo(this) ? GroupBox7->geometry().right() + 10 : kTytulOsiPionowej.right() + 8, 2);
    UlozPasekOpcji();
    RozsunPanele();
}

QRect TForm25::ObszarPaneli() const
{
    const QWidget* c = centralWidget();
    return QRect(0, 0, c->width(), std::max(0, c->height() - kWysokoscPaskaOpcji));
}

void TForm25::UlozPasekOpcji()
{
    // Along the bottom edge, below the chart image (which leaves this strip free).
    auto* pasek = findChild<QWidget*>(QStringLiteral("PasekOpcji"));
    if (!pasek) return;
    const QRect obszar = ObszarPaneli();
    pasek->setGeometry(0, obszar.bottom() + 1, centralWidget()->width(), kWysokoscPaskaOpcji);
    pasek->raise();
}

std::vector<QRect> TForm25::ObszaryTytulowOsi() const
{
    // The chart writes its vertical axis title at the top left and its
    // horizontal one above the bottom axis at the right (image pixels; the
    // image lies at the client origin).
    const QSize obraz = Image1->size();
    // The tick labels of the bottom axis (the last 22 px of the image) are kept
    // free as well.
    return {kTytulOsiPionowej.translated(Image1->pos()),
            QRect(obraz.width() - 110, obraz.height() - 45, 110 + 20, 45).translated(Image1->pos()),
            QRect(0, obraz.height() - 22, obraz.width() + 20, 22).translated(Image1->pos())};
}

void TForm25::ZapiszPolozeniaPaneli()
{
    // The panels as the chart sees them: the protractor keeps clear of them in
    // image coordinates, and the Carrier table starts below the point panel's
    // own top and height. The image lies at the origin of the panels' parent,
    // so the point panel's rectangle serves both.
    StanOknaGlownego.ProstokatGroupBox3 = GroupBox3->geometry().translated(-Image1->pos());
    StanOknaGlownego.ProstokatPanel5 =
        StanOknaGlownego.Panel5Widoczny ? Panel5->geometry().translated(-Image1->pos()) : QRect();
}

QSize TForm25::ObszarKlienta() const
{
    // Worked out as the window's layout places the menu bar (its height for
    // the window's width), so it holds before that layout has run: a hidden
    // window's resize reaches its layout only when it is shown.
    int menu = 0;
    if (const QWidget* pasek = menuWidget(); pasek && !pasek->isHidden() && !pasek->isWindow()) {
        menu = pasek->heightForWidth(std::max(width(), pasek->minimumWidth()));
        if (menu < 0) menu = pasek->sizeHint().height();
        menu = std::clamp(menu, std::max(0, pasek->minimumSizeHint().height()), pasek->maximumHeight());
    }
    return QSize(width(), std::max(0, height() - menu));
}

void TForm25::ZapiszStanOkna()
{
    // The chart image takes the window's client area less the margins the
    // panels around it keep (20 px across, 60 px down). The controls' state is
    // in the engine's mirror already: each control writes it when it changes.
    const QSize klient = ObszarKlienta();
    StanOknaGlownego.SzerokoscObrazu = std::max(1, klient.width() - 20);
    StanOknaGlownego.WysokoscObrazu = std::max(1, klient.height() - 60);
}

void TForm25::ZastosujStanOkna()
{
    GroupBox3->setVisible(StanOknaGlownego.GroupBox3Widoczny);
    Panel5->setVisible(StanOknaGlownego.Panel5Widoczny);
    {
        const QSignalBlocker cicho(CheckBox10);  // the caller redraws
        CheckBox10->setChecked(StanOknaGlownego.CheckBox10);
    }
    for (int n = 1; n <= 20; ++n) Etykieta(n)->setVisible(StanOknaGlownego.EtykietyPrzemianWidoczne[n]);
    assistant::ZastosujLustroAsystenta(TrybEksportuObrazu);
}

void TForm25::UstawWygladEtykietAnimacji()
{
    const TWygladEtykietyAnimacji w = WygladEtykietyAnimacji(CiemnyMotyw);
    for (QLabel* l : etykiety_) {
        if (!l) continue;
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, w.tloSystemowe ? QToolTip::palette().color(QPalette::ToolTipBase) : w.tlo);
        pal.setColor(QPalette::WindowText, w.tekst);
        l->setPalette(pal);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setCursor(Qt::SizeAllCursor);
    }
}

void TForm25::PodepnijZdarzeniaEtykietAnimacji()
{
    for (int n = 1; n <= 20; ++n) {
        QLabel* l = Etykieta(n);
        l->setProperty("Tag", n);
        l->installEventFilter(this);
    }
}

bool TForm25::eventFilter(QObject* watched, QEvent* event)
{
    // Dragging the map panel and the toolbox with the left button.
    if (watched == Panel4 || watched == Panel5) {
        auto* panel = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress) {
            punktChwytu_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->buttons() & Qt::LeftButton) {
                const QPoint teraz = e->globalPosition().toPoint();
                const QPoint d = teraz - punktChwytu_;
                punktChwytu_ = teraz;
                if (panel == Panel4) Panel4MouseMove(d.x(), d.y());
                else Panel5MouseMove(d.x(), d.y());
                PrzeciaganiePanelu = true;
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (panel == Panel5) Panel5MouseUp();
            else Panel4MouseUp();
        }
    }
    if ((watched == ComboBox4 || watched == ComboBox5) && event->type() == QEvent::MouseButtonPress) {
        if (watched == ComboBox4) ComboBox4DropDown();
        else ComboBox5DropDown();
    }
    // The chart's first paint lets the start-up boxes show over it.
    if (watched == Image1 && event->type() == QEvent::Paint &&
        krokiPoWykresie_ == TKrokiPoWykresie::CzekajaNaWykres && !Image1->pixmap().isNull())
        ZaplanujKrokiPoWykresie();
    if (watched == Image1 || watched == Image4) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            Image4MouseMove(e->buttons(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            Image4MouseDown(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            Image4MouseUp(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            if (RysowanieStrefy) {
                ZakonczRysowanieStrefy();
                return true;
            }
            // The second press of a double click is a press for the chart's
            // gestures (the double middle press, the double press on a text).
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            const bool edytorOtwarty = EdytorTekstu && !EdytorTekstu->isHidden();
            Image4MouseDown(e->button(), e->modifiers(), p.x(), p.y());
            // A double click that did not open the text editor edits the point under the pointer.
            if (e->button() == Qt::LeftButton && !edytorOtwarty && !(EdytorTekstu && !EdytorTekstu->isHidden()))
                Image1DblClick(p.x(), p.y());
            return true;
        }
        case QEvent::Leave: Image4MouseLeave(); break;
        case QEvent::ContextMenu: {
            auto* e = static_cast<QContextMenuEvent*>(event);
            // A Shift + right press toggled the selection, or a right press
            // cancelled a drawing: no menu follows it.
            if (PominMenuKontekstowe) {
                PominMenuKontekstowe = false;
                return true;
            }
            // The right press itself opened the chart's menu (MenuElementowRysunku).
            (void)e;
            return true;
        }
        default: break;
        }
    }
    auto* l = qobject_cast<QLabel*>(watched);
    if (l && l->property("Tag").isValid()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: EtykietaAnimacjiMouseDown(l, static_cast<QMouseEvent*>(event)); return true;
        case QEvent::MouseMove: EtykietaAnimacjiMouseMove(l, static_cast<QMouseEvent*>(event)); return true;
        case QEvent::MouseButtonRelease: EtykietaAnimacjiMouseUp(l, static_cast<QMouseEvent*>(event)); return true;
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}


void TForm25::ComboBox3Change()
{
    // The switch converts what every window shows; a field it cannot read
    // stops it before anything changed, and the selector goes back.
    const bool naIP = ComboBox3->currentIndex() > 0;
    if (!shell::PrzelaczJednostki(naIP)) {
        const QSignalBlocker cicho(ComboBox3);
        ComboBox3->setCurrentIndex(core::InterfaceState::instance().ip() ? 1 : 0);
        return;
    }
    core::InterfaceState::instance().setUnitSystem(naIP ? 1 : 0);
    FormActivate();
    // The redraw relabels the read-out's units; its numbers follow here, or
    // the panel would show the old system's values under the new units until
    // the pointer moves.
    if (stanOdczytu_) PokazOdczytKursora(*stanOdczytu_);
    // Shown flow labels give their airflows and loads in the new units now, not at the
    // animation's next tick (which a paused animation or a batch run never reaches).
    for (int j = 1; j <= 20; ++j)
        if (Etykieta(j) && !Etykieta(j)->isHidden()) {
            OdswiezEtykietyPrzeplywu();
            break;
        }
}

bool TForm25::UstawUkladJednostek(int indeks)
{
    if (indeks == ComboBox3->currentIndex()) return true;
    {
        const QSignalBlocker cicho(ComboBox3);
        ComboBox3->setCurrentIndex(indeks);
    }
    ComboBox3Change();
    return ComboBox3->currentIndex() == indeks;
}

void TForm25::UstawDomyslnaPozycjePaneluPunktow()
{
    int lewa = 50, gora = 160;
    if (ComboBox2->currentIndex() <= 0) {
        lewa = centralWidget()->width() - GroupBox3->width() - 40;
        gora = Image1->height() - GroupBox3->height() - 30;
    }
    GroupBox3->move(std::max(5, lewa), std::max(5, gora));
    UtrzymajKontrolkeWOknie(GroupBox3);
    PanelPunktowX = GroupBox3->x();
    PanelPunktowY = GroupBox3->y();
}

void TForm25::UstawLogo(const QString& plik)
{
    if (plik == PlikLogo) return;
    WczytajObrazDopasowany(Image5, plik);
    if (Form26) WczytajObrazDopasowany(Form26->Image1, plik);
    PlikLogo = plik;
    UstawieniaWykresu.Logo = plik;
}

void TForm25::PokazZnaczniki()
{
    Image2->setVisible(StanOknaGlownego.Image2Widoczny);
    Image3->setVisible(StanOknaGlownego.Image3Widoczny);
}


void TForm25::PrzywrocKursorWykresu()
{
    const int narzedzie = RodzajNarzedzia;
    if (narzedzie == 1) Image4->setCursor(Qt::IBeamCursor);
    else if ((narzedzie >= 2 && narzedzie <= 5) || narzedzie == 7) Image4->setCursor(Qt::CrossCursor);
    else if (MaKursorWlasny1) Image4->setCursor(KursorWlasny1);
    else Image4->unsetCursor();
}

void TForm25::WczytajKursoryProgramu()
{
    MaKursorWlasny1 = WczytajPlikKursora(platform::InstallationFile(QStringLiteral("vy.cur")), KursorWlasny1);
    if (!MaKursorWlasny1) KursorWlasny1 = QCursor(Qt::CrossCursor);
    if (!WczytajPlikKursora(platform::InstallationFile(QStringLiteral("vy2.cur")), KursorWlasny2))
        KursorWlasny2 = QCursor(Qt::ArrowCursor);
    if (MaKursorWlasny1) {
        Image1->setCursor(KursorWlasny1);
        Image4->setCursor(KursorWlasny1);
    }
}

void TForm25::Image1MouseLeave()
{
    KatomierzOpuszczenieWykresu();
    PokazZnaczniki();
}

void TForm25::OdswiezListeStref()
{
    const QSignalBlocker cicho(CheckListBox1);
    CheckListBox1->clear();
    for (int n = 1; n <= std::min(IleStref, MaksStref); ++n) {
        auto* pozycja = new QListWidgetItem(Strefy[n].Nazwa.str(), CheckListBox1);
        pozycja->setFlags(pozycja->flags() | Qt::ItemIsUserCheckable);
        pozycja->setCheckState(Strefy[n].Widoczna ? Qt::Checked : Qt::Unchecked);
    }
}

void TForm25::CheckListBox1ClickCheck()
{
    for (int i = 0; i < CheckListBox1->count() && i + 1 <= IleStref; ++i)
        Strefy[i + 1].Widoczna = CheckListBox1->item(i)->checkState() == Qt::Checked;
    FormActivate();
}

void TForm25::CheckListBox1Click()
{
    const int i = CheckListBox1->currentRow();
    if (i < 0 || i + 1 > IleStref) return;
    WybranaStrefa = i + 1;
    WybranyElement = 0;
}

void TForm25::SpeedButton32Click()
{
    assistant::PokazDymekAsystenta(
        core::CzyPolski()
            ? QStringLiteral("Narzedzie STREFA: klikaj kolejne narozniki wielokata; dwuklik albo Enter domyka strefe i pyta o nazwe.")
            : QStringLiteral("ZONE tool: click the polygon corners one by one; double-click or Enter closes the zone and asks for a name."));
    WybranyElement = 0;
    OstatnieNarzedzie = 32;
    RozpocznijRysowanieStrefy();
    FormActivate();
    Image1->setCursor(Qt::CrossCursor);
    Image4->setCursor(Qt::CrossCursor);
    Komunikat(core::TekstJezyka(2519, QStringLiteral("Strefa komfortu")),
              core::TekstJezyka(2491, QStringLiteral("Klikaj kolejne narożniki strefy. Aby zamknąć wielokąt: dwuklik "
                                                      "lub prawy przycisk myszy.")));
}

void TForm25::ZakonczRysowanieStrefy()
{
    RysowanieStrefy = false;
    RodzajNarzedzia = 0;
    Image1->unsetCursor();
    PrzywrocKursorWykresu();
    QString nazwa;
    if (IleWierzcholkowStrefy > 2) {
        nazwa = core::TekstJezyka(2521, QStringLiteral("Moja strefa"));
        if (!PodajTekst(core::TekstJezyka(2519, QStringLiteral("Strefa komfortu")),
                        core::TekstJezyka(2520, QStringLiteral("Podaj nazwę strefy:")), nazwa))
            nazwa.clear();
    }
    ZamknijStrefe(nazwa);
    OdswiezListeStref();
    FormActivate();
}

void TForm25::PodepnijPrzyciskUsunStrefe()
{
    QObject* komponent = findChild<QObject*>(QStringLiteral("BitBtn29"));
    if (!komponent && Form29) komponent = Form29->FindComponent(QStringLiteral("BitBtn29"));
    auto* przycisk = qobject_cast<QPushButton*>(komponent);
    if (!przycisk) return;
    przycisk->setToolTip(przycisk->text());
    connect(przycisk, &QPushButton::clicked, this, [this] { BtnUsunStrefeClick(); });
}

void TForm25::BtnUsunStrefeClick()
{
    const int i = CheckListBox1->currentRow();
    if (i < 0 || i + 1 > IleStref) {
        Komunikat(QStringLiteral("VY GRAF"), core::TekstJezyka(2418, QStringLiteral("Najpierw zaznacz strefe na liscie.")));
        return;
    }
    QString pytanie = core::TekstJezyka(2419, QStringLiteral("Usunac strefe \"%s\"?"));
    pytanie.replace(QStringLiteral("%s"), Strefy[i + 1].Nazwa.str());
    if (!Pytanie(QStringLiteral("VY GRAF"), pytanie)) return;
    UsunStrefeUzytkownika(i + 1);
    WybranaStrefa = 0;
    OdswiezListeStref();
    WykresZmieniony = true;
    FormActivate();
}

void TForm25::BitBtnZapiszStrefeClick()
{
    const int i = CheckListBox1->currentRow();
    if (i < 0 || i + 1 > IleStref) {
        Komunikat(core::TekstJezyka(2487, QStringLiteral("Zapis strefy")),
                  core::TekstJezyka(2522, QStringLiteral("Najpierw zaznacz strefę na liście.")));
        return;
    }
    const QString plik = WybierzPlikStrefy(true, Strefy[i + 1].Nazwa.str() + QStringLiteral(".vys"));
    if (plik.isEmpty()) return;
    QString blad;
    if (!ZapiszPlikStrefy(plik, i + 1, &blad)) Komunikat(QStringLiteral("VY GRAF"), blad);
}

void TForm25::BitBtnWczytajStrefeClick()
{
    const QString plik = WybierzPlikStrefy(false, QString());
    if (plik.isEmpty()) return;
    QFile f(plik);
    QByteArray bajty;
    if (f.open(QIODevice::ReadOnly)) bajty = f.readAll();
    switch (WczytajStrefeZTekstu(bajty)) {
    case TWynikWczytaniaStrefy::NieJestPlikiemStrefy:
        Komunikat(core::TekstJezyka(2488, QStringLiteral("Wczytaj strefę")),
                  core::TekstJezyka(2490, QStringLiteral("To nie jest plik strefy komfortu.")));
        break;
    case TWynikWczytaniaStrefy::Pominieta: break;
    case TWynikWczytaniaStrefy::Dodana:
        OdswiezListeStref();
        FormActivate();
        break;
    }
}

void TForm25::CheckBox10Click()
{
    StanOknaGlownego.CheckBox10 = CheckBox10->isChecked();
    FormActivate();
}

void TForm25::LightMode1Click() { ZastosujMotyw(false); }

void TForm25::DarkMode1Click() { ZastosujMotyw(true); }

void TForm25::SpeedButtonMotywClick()
{
    ZastosujMotyw(!CiemnyMotyw);
    UstawGlifMotywu();
}

void TForm25::WczytajUstawienia()
{
    if (shell::wczytano_ini) {
        shell::TUstawieniaOkna pominiete;
        shell::VY_INI(true, pominiete);
        return;
    }
    // The first-run defaults wait, with the loader, until the windows exist:
    // a main window made on its own (a test) leaves the user's settings alone.
    if (shell::OknaUstawienGotowe()) {
        // Defaults that cannot be stored are reported as a failed write is; the
        // loader then reads every value as missing, which gives the same defaults.
        // The message waits, as the news window does, for the painted chart.
        QString blad;
        if (!shell::ZapiszDomyslneUstawienia(&blad) && !blad.isEmpty())
            PoPierwszymWykresie([this, blad] { ZglosBladZapisuUstawien(blad); });
    }
    shell::TUstawieniaOkna okno;
    okno.panelPunktowX = PanelPunktowX;
    okno.panelPunktowY = PanelPunktowY;
    okno.logo = PlikLogo;
    shell::VY_INI(false, okno);
    if (!shell::wczytano_ini) return;  // the windows were not ready
    PanelPunktowX = okno.panelPunktowX;
    PanelPunktowY = okno.panelPunktowY;
    {
        const QSignalBlocker cicho2(ComboBox2);
        const QSignalBlocker cicho3(ComboBox3);
        if (okno.uklad >= 0 && okno.uklad < ComboBox2->count()) ComboBox2->setCurrentIndex(okno.uklad);
        if (okno.jedn >= 0 && okno.jedn < ComboBox3->count()) ComboBox3->setCurrentIndex(okno.jedn);
    }
    StanOknaGlownego.ComboBox2 = ComboBox2->currentIndex();
    // The stored language was ticked and applied by the loader's second phase.
    // The stored logo is shown (a missing file still becomes PlikLogo).
    PlikLogo.clear();
    UstawLogo(okno.logo);
}

shell::TUstawieniaOkna TForm25::UstawieniaOkna() const
{
    shell::TUstawieniaOkna okno;
    okno.panelPunktowX = PanelPunktowX;
    okno.panelPunktowY = PanelPunktowY;
    okno.uklad = ComboBox2->currentIndex();
    okno.jedn = ComboBox3->currentIndex();
    okno.poleKomfortu = StanOknaGlownego.ComboBox1;
    okno.logo = PlikLogo;
    okno.przybornikPrzesuniety = PrzybornikPrzesuniety;
    // The last ticked language item wins; none ticked writes no language.
    for (int i = 1; i <= 21; ++i)
        if (JezykiMenu[size_t(i - 1)]->isChecked()) okno.jezyk = i;
    return okno;
}

void TForm25::ZapiszUstawieniaCicho()
{
    shell::zapisz_ini(UstawieniaOkna());
}

void TForm25::ZapiszUstawienia()
{
    const shell::TUstawieniaOkna okno = UstawieniaOkna();
    QString blad;
    if (!shell::zapisz_ini(okno, &blad)) ZglosBladZapisuUstawien(blad);
}

void TForm25::ZglosBladZapisuUstawien(const QString& blad)
{
    Komunikat(QStringLiteral("VY GRAF"),
              (core::CzyPolski() ? QStringLiteral("Nie udało się zapisać ustawień programu.")
                                  : QStringLiteral("The program settings could not be saved.")) +
                  (blad.isEmpty() ? QString() : QStringLiteral("\n") + blad));
}

void TForm25::ZaznaczJezyk(int numer)
{
    for (int i = 1; i <= 21; ++i) JezykiMenu[size_t(i - 1)]->setChecked(i == numer);
    core::InterfaceState::instance().setLanguageNumber(numer >= 1 && numer <= 21 ? numer : 0);
    ZastosujPodpisyJezyka();
}

void TForm25::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Until the pending redraw sizes the chart, the strip and the panels follow
    // the new client area at once.
    if (centralWidget() && GroupBox3) {
        UlozPasekOpcji();
        UtrzymajPaneleWOknie();
        RozsunPanele();
    }
    RozmiarOknaZmieniony();
}

void TForm25::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The chart is there when the window first shows, whether or not the
    // desktop activates the window (a window manager may not, or only later):
    // one redraw as soon as the event loop runs, with the window at its size.
    if (pierwszePokazanie_ && !event->spontaneous()) {
        pierwszePokazanie_ = false;
        // Once the event loop runs, with the window at its size.
        QTimer::singleShot(0, this, [this] {
            if (!Niszczenie) FormShow();
        });
    }
    if (dpiPodpiete_ || !windowHandle()) return;
    dpiPodpiete_ = true;
    // One hook, on the screen the window is on: the old screen's goes when the
    // window moves, so one DPI change gives one redraw.
    const auto podepnijEkran = [this](QScreen* ekran) {
        disconnect(dpiEkranu_);
        dpiEkranu_ = {};
        if (!ekran) return;
        dpiEkranu_ = connect(ekran, &QScreen::logicalDotsPerInchChanged, this, [this](qreal dpi) {
            PoZmianieDpiMonitora(0, int(dpi));
        });
    };
    podepnijEkran(windowHandle()->screen());
    connect(windowHandle(), &QWindow::screenChanged, this, [this, podepnijEkran](QScreen* ekran) {
        podepnijEkran(ekran);
        PoZmianieDpiMonitora(0, ekran ? int(ekran->logicalDotsPerInch()) : 0);
    });
}

void TForm25::PoZmianieDpiMonitora(int, int)
{
    if (Niszczenie) return;
    try {
        FormActivate();
    } catch (...) {
    }
}

void TForm25::RozmiarOknaZmieniony()
{
    if (!TimerRozmiaru) return;
    TimerRozmiaru->stop();
    TimerRozmiaru->start();
}

void TForm25::RozmiarTimerTick()
{
    TimerRozmiaru->stop();
    if (Niszczenie || !isVisible()) return;
    // The chart already fits the client area: nothing to redraw.
    const QSize klient = ObszarKlienta();
    if (klient.width() == Image1->width() + 20 && klient.height() == Image1->height() + 60) return;
    try {
        FormActivate();
    } catch (...) {
    }
}

void TForm25::UstawWygladzanieAA(int czynnik) { FAAUpscale = std::clamp(czynnik, 1, 8); }

void TForm25::WygladzWykresAA()
{
    if (FAAUpscale < 2 || ObrazWykresu.width() < 1 || ObrazWykresu.height() < 1) return;
    const int k = std::min(FAAUpscale, 2);
    const QImage zrodlo = ObrazWykresu.convertToFormat(QImage::Format_ARGB32);
    const QImage duzy =
        zrodlo.scaled(zrodlo.width() * k, zrodlo.height() * k, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ObrazWykresu = duzy.scaled(zrodlo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(ObrazWykresu.format());
}




void TForm25::CheckBox7Click()
{
    UstawieniaWykresu.CheckBox23 = CheckBox(7)->isChecked();
    if (shell::wczytano_ini && JednorazowaKonfiguracja && !shell::TrwaWczytywanieUstawien) {
        try {
            ZapiszUstawienia();
        } catch (...) {
        }
    }
    if (CheckBox(7)->isChecked()) {
        Panel4->show();
        Panel4->raise();
        UstawPanelMapy();
        RozsunPanele();
    } else {
        Panel4->hide();
        climate::RodzajMapyKlimatu = 0;
        climate::SiatkaMapyAktualna = false;
        FormActivate();
    }
}

void TForm25::CheckBox8Click()
{
    StanOknaGlownego.Panel5Widoczny = CheckBox(8)->isChecked();
    UstawieniaWykresu.CheckBox24 = CheckBox(8)->isChecked();
    Panel5->setVisible(CheckBox(8)->isChecked());
    if (Panel5->isVisible()) {
        Panel5->raise();
        UstawPanelPrzybornika();
        RozsunPanele();
    }
}

void TForm25::Panel4MouseMove(int dx, int dy)
{
    Panel4->move(Panel4->pos() + QPoint(dx, dy));
    UtrzymajKontrolkeWOknie(Panel4);
    (ComboBox2->currentIndex() > 0 ? PozycjaMapyCarrier : PozycjaMapyMollier) = Panel4->pos();
    Panel4->setProperty("PolozenieZapamietane", true);
}

void TForm25::Panel5MouseMove(int dx, int dy)
{
    Panel5->move(Panel5->pos() + QPoint(dx, dy));
    UtrzymajKontrolkeWOknie(Panel5);
    PrzybornikPrzesuniety = true;
    Panel5->setProperty("PolozenieZapamietane", true);
}


void TForm25::AsystentGlos1Click()
{
    assistant::GlosAsystenta = AsystentGlos1->isChecked();
    if (auto* p = assistant::PanelAsystenta(); p && p->PrzyciskMowy) p->PrzyciskMowy->setChecked(assistant::GlosAsystenta);
    ZapiszUstawienia();
    if (!assistant::GlosAsystenta) assistant::ZatrzymajMowe();
}

void TForm25::AsystentWake1Click()
{
    assistant::NasluchAsystenta = AsystentWake1->isChecked();
    ZapiszUstawienia();
    assistant::UstawNasluch(assistant::NasluchAsystenta);
}

void TForm25::AsystentGlosAI1Click()
{
    // Speech already playing goes on; the choice applies from the next text.
    assistant::GlosAI = AsystentGlosAI1->isChecked();
    ZapiszUstawienia();
}

void TForm25::AsystentWeryf1Click()
{
    assistant::AsystentWeryfikacja = AsystentWeryf1->isChecked();
    ZapiszUstawienia();
}

void TForm25::AsystentPotw1Click()
{
    assistant::AsystentPotwierdzanie = AsystentPotw1->isChecked();
    ZapiszUstawienia();
}

void TForm25::AsystentOpinia1Click()
{
    assistant::AsystentDrugaOpinia = AsystentOpinia1->isChecked();
    ZapiszUstawienia();
}

void TForm25::AsystentPamiec1Click()
{
    assistant::AsystentPamiecPolecen = AsystentPamiec1->isChecked();
    ZapiszUstawienia();
}

void TForm25::AsystentZalozenia1Click()
{
    assistant::AsystentZatwierdzajZalozenia = AsystentZalozenia1->isChecked();
    ZapiszUstawienia();
    PowiedzOpcjeAsystenta(AsystentZalozenia1);
}

void TForm25::AsystentLokalne1Click()
{
    assistant::AsystentRozumienieLokalne = AsystentLokalne1->isChecked();
    ZapiszUstawienia();
    PowiedzOpcjeAsystenta(AsystentLokalne1);
}

void TForm25::AsystentTools1Click()
{
    {
        // The request worker switches it too, under the same lock.
        QMutexLocker zamek(&assistant::ZamekAsystenta());
        assistant::AsystentBezNarzedzi = !AsystentTools1->isChecked();
    }
    ZapiszUstawienia();
    PowiedzOpcjeAsystenta(AsystentTools1);
}

// Speech input comes with the assistant's chat panel.
void UtrzymajPaneleWOknie()
{
    if (!Form25) return;
    UtrzymajKontrolkeWOknie(Form25->GroupBox3);
    UtrzymajKontrolkeWOknie(Form25->Panel4);
    UtrzymajKontrolkeWOknie(Form25->Panel5);
    // The remembered places of the point and map panels stay as the user left
    // them: a smaller window only shows the panels pulled inside.
}

namespace {

// Left of the point panel, or right of it when that leaves the window on the
// left, or 5 when it would stick out on the right.
int LewaObokPaneluPunktow(const QWidget* panel, int klientW)
{
    const QWidget* g = Form25->GroupBox3;
    int lewa = g->x() - panel->width() - 10;
    if (lewa < 5) lewa = g->x() + g->width() + 10;
    if (lewa + panel->width() > klientW - 5) lewa = 5;
    return lewa;
}

int SzerokoscKlienta() { return Form25->centralWidget()->width(); }

}  // namespace

void UstawPanelMapy()
{
    if (!Form25 || !Form25->Panel4->isVisibleTo(Form25)) return;
    const QPoint mapa = Form25->ComboBox2->currentIndex() > 0 ? PozycjaMapyCarrier : PozycjaMapyMollier;
    if (mapa.x() >= 0) Form25->Panel4->move(mapa);
    else Form25->Panel4->move(LewaObokPaneluPunktow(Form25->Panel4, SzerokoscKlienta()), Form25->GroupBox3->y());
    UstawPanelPrzybornika();
}

void UstawPanelPrzybornika()
{
    if (!Form25 || PrzybornikPrzesuniety || !Form25->Panel5->isVisibleTo(Form25)) return;
    QWidget* mapa = Form25->Panel4;
    if (mapa->isVisibleTo(Form25)) Form25->Panel5->move(mapa->x(), mapa->y() + mapa->height() + 6);
    else Form25->Panel5->move(LewaObokPaneluPunktow(Form25->Panel5, SzerokoscKlienta()), Form25->GroupBox3->y());
}

void UlozPanelePoZmianieUkladu()
{
    if (!Form25) return;
    QWidget* g = Form25->GroupBox3;
    QWidget* mapa = Form25->Panel4;
    QWidget* przybornik = Form25->Panel5;
    const bool carrier = Form25->ComboBox2->currentIndex() > 0;
    const auto obok = [&](const QWidget* panel) {
        return carrier ? g->x() + g->width() + 10 : std::max(5, g->x() - panel->width() - 10);
    };
    if (mapa->isVisibleTo(Form25)) {
        mapa->move(obok(mapa), g->y());
        przybornik->move(mapa->x(), mapa->y() + mapa->height() + 6);
    } else {
        przybornik->move(obok(przybornik), g->y());
    }
    PrzybornikPrzesuniety = false;
    // The places the user gave them were for the other layout.
    for (QWidget* panel : {g, mapa, przybornik}) panel->setProperty("PolozenieZapamietane", QVariant());
}

void WypelnijRegionyEPW()
{
    if (!Form25) return;
    QComboBox* lista = Form25->ComboBox8;
    const int indeks = lista->currentIndex();
    lista->clear();
    lista->addItems(climate::NazwyRegionowEPW(Form25->Polski1 && Form25->Polski1->isChecked()));
    lista->setCurrentIndex(indeks >= 0 && indeks < lista->count() ? indeks : -1);
}

void GetCurrentMonitorDimensions(int& szerokosc, int& wysokosc)
{
    szerokosc = wysokosc = 0;
    try {
        QScreen* ekran = nullptr;
        if (Form25) ekran = Form25->screen();
        if (!ekran && !QGuiApplication::screens().isEmpty()) ekran = QGuiApplication::screens().first();
        if (!ekran) return;
        const QSize rozmiar = ekran->geometry().size();
        szerokosc = rozmiar.width();
        wysokosc = rozmiar.height();
    } catch (const std::exception& e) {
        szerokosc = wysokosc = 0;
        const QString tekst = QStringLiteral("Błąd w GetCurrentMonitorDimensions: ") + QString::fromUtf8(e.what());
        if (KomunikatBleduMonitora) KomunikatBleduMonitora(tekst);
        else QMessageBox::warning(Form25, QStringLiteral("VY GRAF"), tekst);
    }
}

void KopiujEkranDoSchowka()
{
    PrzygotujWidokDoEksportu();
    try {
        QImage pasek;
        QScreen* ekran = Form25 ? Form25->screen() : QGuiApplication::primaryScreen();
        if (ekran && Form25) {
            const QRect g = ekran->geometry();
            pasek = ekran->grabWindow(0, g.x(), g.y(), g.width(), Form25->frameGeometry().height()).toImage();
        }
        // Where the platform refuses a screen picture (Wayland, offscreen), the
        // main window's own picture stands for the strip.
        if (pasek.isNull() && Form25) pasek = Form25->grab().toImage();
        if (!pasek.isNull()) QGuiApplication::clipboard()->setImage(pasek);
    } catch (...) {
    }
    PrzywrocWidokPoEksporcie();
}

void TForm25::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    if (event->type() == QEvent::WindowStateChange) WMSize();
}
