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
#include "shell/ui/standin_controls.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace simulation {

namespace {

// Controls the unit switch and the relabelling reach by name before these
// windows' pages are built: hidden, of the kind their names say (a chart
// keeps its texts as properties until it draws).
void DodajKontrolki(QWidget* okno, const char* nazwy)
{
    for (const QString& n : QString::fromLatin1(nazwy).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (okno->findChild<QObject*>(n)) continue;
        QWidget* w = nullptr;
        if (n.startsWith(QLatin1String("Edit"))) w = new QLineEdit(okno);
        else if (n.startsWith(QLatin1String("Label")) || n.startsWith(QLatin1String("Panel"))) w = new QLabel(okno);
        else if (n.startsWith(QLatin1String("ComboBox"))) w = new QComboBox(okno);
        else if (n.startsWith(QLatin1String("CheckBox"))) w = new QCheckBox(okno);
        else if (n.startsWith(QLatin1String("TrackBar"))) w = new QSlider(okno);
        else w = new QFrame(okno);
        w->setObjectName(n);
        w->hide();
    }
}

}  // namespace

TForm47* Form47 = nullptr;
TForm48* Form48 = nullptr;
TForm49* Form49 = nullptr;
TForm50* Form50 = nullptr;
TForm53* Form53 = nullptr;
TForm56* Form56 = nullptr;

TForm47::TForm47(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form47"));
}

TForm47::~TForm47()
{
    if (Form47 == this) Form47 = nullptr;
}

void TForm48::CreateRaportfem(QObject*) { ++WywolaniaCreateRaportfem; }

TForm48::TForm48(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form48"));
    auto* glowny = new QVBoxLayout(this);
    CheckBox4 = new QCheckBox(QStringLiteral("Oblicz zyski/straty przez przegrody Qw, Qo"), this);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    CheckBox4->setChecked(true);
    glowny->addWidget(CheckBox4);

    // One group per element, in the order N, S, E, W, roof, floor: its U field,
    // then its button.
    static const char* const domyslneU[6] = {"0,2", "0,2", "0,2", "0,2", "0,15", "0,3"};
    static const char* const grupy[6] = {"PRZEGRODA \"N\"", "PRZEGRODA \"S\"", "PRZEGRODA \"E\"",
                                         "PRZEGRODA \"W\"", "DACH LUB STROP \"R\"", "PODŁOGA \"F\""};
    QLineEdit** pola[6] = {&Edit37, &Edit38, &Edit39, &Edit40, &Edit41, &Edit42};
    QPushButton** przyciski[6] = {&SpeedButton17, &SpeedButton18, &SpeedButton19,
                                  &SpeedButton20, &SpeedButton21, &SpeedButton22};
    auto* siatka = new QGridLayout;
    for (int k = 0; k < 6; ++k) {
        auto* grupa = new QGroupBox(QString::fromUtf8(grupy[k]), this);
        grupa->setObjectName(QStringLiteral("GroupBox%1").arg(14 + k));
        auto* uklad = new QGridLayout(grupa);
        auto* pole = new QLineEdit(QString::fromLatin1(domyslneU[k]), grupa);
        pole->setObjectName(QStringLiteral("Edit%1").arg(37 + k));
        *pola[k] = pole;
        auto* przycisk = new QPushButton(grupa);
        przycisk->setObjectName(QStringLiteral("SpeedButton%1").arg(17 + k));
        *przyciski[k] = przycisk;
        uklad->addWidget(new QLabel(QStringLiteral("U"), grupa), 0, 0);
        uklad->addWidget(pole, 0, 1);
        uklad->addWidget(przycisk, 1, 0, 1, 2);
        connect(przycisk, &QPushButton::clicked, this, [this, k] { SpeedButtonPrzegrodyClick(k); });
        siatka->addWidget(grupa, k / 3, k % 3);
    }
    glowny->addLayout(siatka);
    UpdateWallButtonsCaptions();

    UtworzKontrolkiKlimatu();
    UtworzKontrolkiRunu();
    // The rest of the window's inputs, results, unit labels and charts, with
    // the designed pressure and room temperature.
    DodajKontrolki(this,
                   "Edit1 Edit2 Edit5 Edit6 Edit7 Edit9 Edit10 Edit11 Edit12 Edit14 Edit15 Edit16 Edit17 Edit19 "
                   "Edit20 Edit22 Edit24 Edit25 Edit26 Edit27 Edit28 Edit29 Edit30 Edit31 Edit32 Edit33 Edit34 "
                   "Edit35 Edit36 Edit43 Edit44 Edit45 Edit46 Edit47 Edit48 Edit49 Edit50 Edit51 Edit52 Edit53 "
                   "Edit54 Edit71 Edit73 Edit83 Edit84 Edit85 Edit86 Edit87 Edit88 Edit89 Edit91 Edit94 Edit96 "
                   "Edit97 Edit98 Edit99 Edit100 Edit101 Edit103 Edit108 Edit109 Edit110 Edit111 Edit112 Edit114 "
                   "Edit115 Edit116 Edit117 ComboBox4 "
                   "Label18 Label22 Label23 Label26 Label27 Label28 Label30 Label31 Label32 Label33 Label35 Label36 "
                   "Label38 Label39 Label46 Label48 Label53 Label55 Label57 Label59 Label61 Label63 Label65 Label71 "
                   "Label72 Label73 Label74 Label75 Label77 Label79 Label81 Label88 Label89 Label90 Label91 Label92 "
                   "Label93 Label99 Label103 Label105 Label106 Label107 Label108 Label143 Label151 Label152 "
                   "Label157 Label159 Label161 Label163 Label165 Label186 Label187 Label188 Label198 Label229 "
                   "Label236 Label249 Label250 Label251 Label253 Label255 Label259 Label261 Label263 Label265 "
                   "Chart1 Chart2 Chart3 Chart4 Chart5 Chart6 Chart7");
    // Controls of the designed window not laid out yet, for the relabelling.
    shell::DodajKontrolkiZastepcze(this,
                                   "Label220 Label221 GroupBox1 CheckBox1 CheckBox2 CheckBox3 CheckBox5 Edit21 Edit4 Edit3 Edit72 "
                                   "Edit8 Edit13 Label168 Label170 RadioButton31 Edit23 Edit70 BitBtn1 BitBtn2 Panel1 SpeedButton2 "
                                   "SpeedButton3 SpeedButton4 SpeedButton5 SpeedButton7 SpeedButton6 RadioButton17 CheckBox6 Edit95 "
                                   "BitBtn3 BitBtn4 BitBtn5 GroupBox21 Label241 Label242 Label243 Label244 Label245 SpeedButton1 "
                                   "GroupBox9 GroupBox10 GroupBox11 GroupBox12 GroupBox13 GroupBox3 GroupBox8 GroupBox4 GroupBox5 "
                                   "GroupBox2 GroupBox20 RadioButton18 Edit90 Edit92 Edit93 RadioButton1 RadioButton2 Edit102 "
                                   "Edit74 Edit75 Edit76 Edit18 Label169 Label240 RadioButton32 RadioButton33 ComboBox2 ComboBox3 "
                                   "SpeedButton14 RadioButton34 CheckBox7 Edit113 GroupBox22 RadioButton3 RadioButton4 "
                                   "RadioButton19 RadioButton20 GroupBox23 SpeedButton31");
    // The fields hold the designed values of the run's inputs.
    const RunSnapshot domyslne = DomyslnaMigawka();
    for (auto it = domyslne.teksty.cbegin(); it != domyslne.teksty.cend(); ++it)
        if (auto* e = findChild<QLineEdit*>(it.key()); e && e->text().isEmpty()) e->setText(it.value());
    // The wall orientation choices, three in each wall's group.
    const struct {
        int grupa, pierwszy;
    } kierunki[4] = {{14, 5}, {15, 8}, {16, 14}, {17, 11}};
    for (const auto& k : kierunki) {
        auto* grupa = findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(k.grupa));
        for (int i = 0; i < 3; ++i) {
            auto* r = new QRadioButton(grupa);
            r->setObjectName(QStringLiteral("RadioButton%1").arg(k.pierwszy + i));
            r->hide();
        }
    }
    PodlaczZmianyRunu();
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

void TForm48::FormActivate()
{
    UpdateWallButtonsCaptions();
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

TForm49::TForm49(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form49"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox1 RadioButton1 RadioButton2 Edit1 Edit2 Edit5 Edit3 Edit4 Edit6 Edit7 Edit8 Edit9 "
                                   "Edit11 Edit12 Edit13 Edit14 GroupBox2 btnSymuluj BitBtn1");
    DodajKontrolki(this, "Chart1 Chart2");
}

TForm49::~TForm49()
{
    if (Form49 == this) Form49 = nullptr;
}

TForm50::TForm50(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form50"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox1 RadioButton1 RadioButton2 Edit1 Edit14 Edit2 Edit15 Edit4 Edit6 Edit7 Edit8 Edit13 "
                                   "Edit9 Edit10 Edit5 Edit11 Edit12 RadioButton3 RadioButton4 GroupBox2 BitBtn1 SpeedButton1 "
                                   "btnSymuluj ComboBox1");
    DodajKontrolki(this, "Chart1 Chart2");
}

TForm50::~TForm50()
{
    if (Form50 == this) Form50 = nullptr;
}

TForm53::TForm53(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form53"));
    shell::DodajKontrolkiZastepcze(this,
                                   "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6");
    QStringList suwaki;
    for (int n = 1; n <= 96; ++n) suwaki << QStringLiteral("TrackBar%1").arg(n);
    DodajKontrolki(this, suwaki.join(QLatin1Char(' ')).toLatin1().constData());
}

TForm53::~TForm53()
{
    if (Form53 == this) Form53 = nullptr;
}

TForm56::TForm56(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form56"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox1 GroupBox2 GroupBox3 GroupBox4 GroupBox5 GroupBox6 GroupBox7 GroupBox8 Edit1 Edit2 "
                                   "Edit3 Edit4 Edit5 Edit6");
    QStringList nazwy = {QStringLiteral("CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 CheckBox6 CheckBox7 CheckBox8")};
    for (int n = 1; n <= 42; ++n) nazwy << QStringLiteral("Panel%1").arg(n);
    DodajKontrolki(this, nazwy.join(QLatin1Char(' ')).toLatin1().constData());
}

TForm56::~TForm56()
{
    if (Form56 == this) Form56 = nullptr;
}

}  // namespace simulation
