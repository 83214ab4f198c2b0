// The energy calculator window's system scheme: the drawing of the unit with one
// box per component, the components' inputs and result lines, the exchanger type,
// dehumidification and humidifier options, the mixing chamber, the curve options,
// the optional component chart buttons, and the window's help, tour and logos.
// The rules of which box shows, enables and draws what are the engine's tables
// (energy/scheme.h); the handlers here apply them to the controls.
#include "energy/ui/energy_windows.h"
#include "energy/ui/scheme_canvas.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/balance.h"
#include "energy/shared_values.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "shell/help_video.h"
#include "shell/ui/image_cache.h"

namespace energy {

namespace {

// Message boxes of the scheme: one language line under its title.
const QString kTytulInfo = QStringLiteral("VY GRAF INFO");

// The small picture of the chart buttons: a line over two axes.
QIcon IkonaWykresu()
{
    QPixmap p(14, 14);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.drawLine(2, 1, 2, 12);
    g.drawLine(2, 12, 13, 12);
    g.setPen(QPen(QColor(200, 40, 40), 1.5));
    // Pixel rows count downwards, so the smallest y is the highest point: the line starts low at y
    // 9 and ends at its peak at y 3.
    const QPoint linia[] = {{3, 9}, {6, 5}, {9, 8}, {12, 3}};
    g.drawPolyline(linia, 4);
    return QIcon(p);
}

// Up-down of each percentage field.
constexpr int kPoleUpDown[11] = {0, 0, 0, 0, 0, 7, 12, 15, 25, 18, 21};

}  // namespace

// This and the next three functions are the default ways to open a dialog, open an address, fetch
// a file and test the connection. They can be replaced, and the handlers in this window test the
// ones they call for being set.
std::function<void(QDialog*)> TForm21::PokazModalnie = [](QDialog* d) { d->exec(); };
std::function<void(const QUrl&)> TForm21::OtworzAdres = [](const QUrl& u) { QDesktopServices::openUrl(u); };
std::function<bool(const QString&, const QString&)> TForm21::PobierzPlikFTP21 = [](const QString& z, const QString& l) {
    return shell::PobierzPlikFTP(z, l);
};
std::function<bool()> TForm21::SondaInternetu21 = [] { return CzyJestInternet21(); };

// --- Building -----------------------------------------------------------------

QWidget* TForm21::ZbudujSchemat()
{
    // Builds the drawing, the component boxes and the input panels. Apart from the chart buttons
    // and the up-downs nothing is connected yet, so the starting states set here run no handlers;
    // PodepnijSchemat applies them later. The group has no parent and passes to the caller.
    auto* grupa = new QGroupBox(QStringLiteral("SCHEMAT SYSTEMU"));
    grupa->setObjectName(QStringLiteral("GrupaSchematu"));
    auto* kolumna = new QVBoxLayout(grupa);

    // The drawing: pictures, flow captions, the scheme lines and the chart buttons.
    auto* rysunek = new QWidget(grupa);
    rysunek->setObjectName(QStringLiteral("RysunekSchematu"));
    // The positions and sizes below are given against this sheet of 700 by 200.
    Plotno = new TUkladPlotna(rysunek, QSize(700, 200));
    // The number is both the index in Image, where UstawObraz accepts 0 to 18, and part of the
    // object name, by which the layout tables find the picture.
    const auto obraz = [&](int n, int x, int y, int w, int h) {
        // Picture controls, so each opening renders them sharp at their size.
        Image[n] = new TImage(rysunek);
        Image[n]->setObjectName(QStringLiteral("Image%1").arg(n));
        Image[n]->setScaledContents(true);
        Plotno->Dodaj(Image[n], x, y, QSize(w, h));
    };
    // These labels are not kept in an array; later code reaches them by their object name, so a
    // changed number cuts them off from the tables and handlers that use it.
    const auto etykieta = [&](int n, const QString& tekst, int x, int y) {
        auto* l = new QLabel(tekst, rysunek);
        l->setObjectName(QStringLiteral("Label%1").arg(n));
        Plotno->Dodaj(l, x, y, QSize(110, 16));
        return l;
    };
    // The exhaust row starts at y 58 and the supply row at y 110. The two tall pictures are 96
    // high and span both rows, since 58 + 96 equals 110 + 44.
    obraz(16, 30, 58, 44, 44);
    obraz(17, 30, 110, 44, 44);
    obraz(15, 80, 110, 44, 44);
    obraz(2, 130, 58, 64, 96);
    obraz(5, 200, 58, 64, 96);
    obraz(6, 270, 58, 260, 44);  // the exhaust row: fan and duct back from the room
    obraz(7, 270, 110, 44, 44);
    obraz(8, 318, 110, 44, 44);
    obraz(9, 366, 110, 44, 44);
    obraz(10, 414, 110, 44, 44);
    obraz(11, 462, 110, 44, 44);
    obraz(18, 510, 110, 44, 44);
    etykieta(341, QStringLiteral("EHA"), 2, 62);
    etykieta(342, QStringLiteral("OA"), 2, 114);
    auto* l339 = etykieta(339, QStringLiteral("──────"), 74, 131);
    auto* l340 = etykieta(340, QStringLiteral("──────"), 74, 75);
    for (QLabel* l : {l339, l340}) l->setProperty("linia", true);
    etykieta(320, QStringLiteral("Voa=1000m³/h"), 4, 165);
    etykieta(321, QStringLiteral("Veha=1000m³/h"), 4, 38);
    etykieta(309, QStringLiteral("Vrec=0m³/h"), 200, 38);
    etykieta(313, QStringLiteral("Vs=1000m³/h"), 560, 120);
    etykieta(314, QStringLiteral("Vex=1000m³/h"), 560, 68);
    // The captions under the pictures use two rows, y 160 and 182, because a caption is 110 wide
    // while the small pictures stand 48 apart. On the lower row x 200, 310 and 420 place three
    // captions edge to edge.
    etykieta(298, QStringLiteral("Eaf(e)=0kWh"), 60, 182);
    etykieta(304, QStringLiteral("Erek=0kWh"), 130, 160);
    etykieta(305, QStringLiteral("Erec=0kWh"), 200, 182);
    etykieta(334, QStringLiteral("Erf(e)=0kWh"), 340, 38);
    etykieta(299, QStringLiteral("Esf(e)=0kWh"), 270, 160);
    etykieta(335, QStringLiteral("Ehc(e)=0kWh"), 310, 182);
    etykieta(336, QStringLiteral("Ecc(e)=0kWh"), 380, 160);
    etykieta(337, QStringLiteral("Edr(e)=0kWh"), 420, 182);
    etykieta(338, QStringLiteral("Em(e)=0kWh"), 480, 160);
    etykieta(303, QStringLiteral("mw=0kg"), 560, 160);
    const QIcon ikona = IkonaWykresu();
    const auto przycisk = [&](int n, int x, int y) {
        BitBtn[n] = new QPushButton(rysunek);
        BitBtn[n]->setObjectName(QStringLiteral("BitBtn%1").arg(n));
        BitBtn[n]->setIcon(ikona);
        // Hidden explicitly, so showing the window does not bring the button up; it appears later
        // through the beta box and, for a component's button, that component's box.
        BitBtn[n]->hide();
        Plotno->Dodaj(BitBtn[n], x, y, QSize(20, 20));
        connect(BitBtn[n], &QPushButton::clicked, this, [this, n] { PrzyciskWykresuClick(n); });
    };
    przycisk(7, 52, 135);
    przycisk(16, 102, 135);
    przycisk(8, 172, 135);
    przycisk(9, 242, 135);
    // The step of 48 is that of the supply pictures, and 294 is 24 to the right of the first one
    // at 270. A button 20 wide thus ends at 314, the picture's right edge, and the sixth stands at
    // 534 on the picture at 510.
    for (int i = 0; i < 6; ++i) przycisk(QList<int>{10, 11, 12, 13, 15, 17}[i], 294 + 48 * i, 135);
    kolumna->addWidget(rysunek);

    // One box per component, in the order of the air path, and the beta box.
    auto* pudelka = new QHBoxLayout;
    // Every number in this list needs an entry in the scheme table, because the caption and the
    // starting state are taken straight from it.
    for (int n : {kBoxAF, kBoxHR, kBoxMA, kBoxSF, kBoxHC, kBoxCC, kBoxDR, kBoxHA, kBoxAC, kBoxRF}) {
        const TSkladnikSchematu* s = SkladnikSchematu(n);
        CheckBox[n] = new QCheckBox(QString::fromLatin1(s->Podpis), grupa);
        CheckBox[n]->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        CheckBox[n]->setChecked(s->Poczatkowo);
        pudelka->addWidget(CheckBox[n]);
    }
    CheckBox[kBoxBeta] = new QCheckBox(QStringLiteral("FUNKCJE BETA"), grupa);
    CheckBox[kBoxBeta]->setObjectName(QStringLiteral("CheckBox41"));
    pudelka->addSpacing(20);
    pudelka->addWidget(CheckBox[kBoxBeta]);
    pudelka->addStretch(1);
    kolumna->addLayout(pudelka);

    // The components' inputs, one column each.
    auto* siatka = new QGridLayout;
    // The column, the current panel and its next row are shared by the helpers below: nowyPanel
    // moves them on, and pole and opcja add to whatever panel is current. The order of the calls
    // therefore decides where an input appears.
    int kol = 0;
    QGridLayout* panel = nullptr;
    int wiersz = 0;
    const auto nowyPanel = [&](const QString& tytul) {
        auto* w = new QWidget(grupa);
        w->setObjectName(QStringLiteral("Panel") + tytul);
        panel = new QGridLayout(w);
        panel->setContentsMargins(4, 0, 4, 0);
        panel->setVerticalSpacing(2);
        auto* naglowek = new QLabel(QStringLiteral("<b>%1</b>").arg(tytul), w);
        panel->addWidget(naglowek, 0, 0, 1, 3);
        // Row 0 holds the heading, so the inputs start at row 1.
        wiersz = 1;
        siatka->addWidget(w, 0, kol++, Qt::AlignTop);
        return w;
    };
    // Adds one input row of caption, field and unit to the current panel, with an up-down before
    // the unit when a number is given. It returns the field so that a caller can lock it at once.
    const auto pole = [&](int n, const QString& podpis, const QString& tekst, const QString& jednostka,
                          const QString& podpowiedz = QString(), int upDown = 0) {
        QWidget* w = panel->parentWidget();
        auto* p = new QLabel(podpis, w);
        Edit[n] = new QLineEdit(tekst, w);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->setFixedWidth(56);
        if (!podpowiedz.isEmpty()) Edit[n]->setToolTip(podpowiedz);
        panel->addWidget(p, wiersz, 0);
        panel->addWidget(Edit[n], wiersz, 1);
        QList<QWidget*> t{p};
        QWidget* j = nullptr;
        // A price field gets a non-zero label number here. Its unit is then split in two, so that
        // UstawWaluteKraju can replace the currency code by label name while "/kWh" or "/m³"
        // stays.
        const int waluta = EtykietaWalutyCeny(n);
        if (waluta) {
            // The currency follows the country; the unit stays.
            j = new QWidget(w);
            auto* h = new QHBoxLayout(j);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(0);
            auto* kod = new QLabel(QStringLiteral("XXX"), j);
            kod->setObjectName(QStringLiteral("Label%1").arg(waluta));
            h->addWidget(kod);
            h->addWidget(new QLabel(jednostka, j));
            h->addStretch(1);
        } else {
            j = new QLabel(jednostka, w);
        }
        t << j;
        if (upDown) {
            // The up-down starts from the field's own text, so "80" gives position 80; the
            // fraction would be cut off. Its range is 0 to 100, as for a percentage.
            double v = 0;
            numtext::TryStrToFloat(tekst, v);
            UpDown[upDown] = new TUpDown(0, 100, int(v), w);
            UpDown[upDown]->setObjectName(QStringLiteral("UpDown%1").arg(upDown));
            auto* h = new QHBoxLayout;
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(UpDown[upDown]);
            h->addWidget(j);
            panel->addLayout(h, wiersz, 2);
        } else {
            panel->addWidget(j, wiersz, 2);
        }
        // Caption and unit are stored, in this order, as companions of the field, so Widoczny can
        // hide the whole row by the field's name. The up-down is not among them and has to be
        // shown or hidden by its own name.
        towarzysze_[Edit[n]] = t;
        ++wiersz;
        return Edit[n];
    };
    const auto opcja = [&](int n, const QString& tekst) {
        CheckBox[n] = new QCheckBox(tekst, panel->parentWidget());
        CheckBox[n]->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        panel->addWidget(CheckBox[n], wiersz++, 0, 1, 3);
    };
    // Qt makes radio buttons with the same parent exclude one another, so the parent passed here
    // decides which buttons form one choice.
    const auto radio = [&](int n, const QString& tekst, QWidget* rodzic, QLayout* u) {
        RadioButton[n] = new QRadioButton(tekst, rodzic);
        RadioButton[n]->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        u->addWidget(RadioButton[n]);
        return RadioButton[n];
    };
    const QString cena = QStringLiteral("/kWh");

    nowyPanel(QStringLiteral("AF"));
    pole(387, QStringLiteral("Caf"), QStringLiteral("0,35"), cena);

    nowyPanel(QStringLiteral("HR"));
    GroupBox11 = new QGroupBox(QStringLiteral("TYP"), panel->parentWidget());
    GroupBox11->setObjectName(QStringLiteral("GroupBox11"));
    auto* typ = new QHBoxLayout(GroupBox11);
    radio(5, QStringLiteral("CF"), GroupBox11, typ)->setChecked(true);
    radio(6, QStringLiteral("R"), GroupBox11, typ);
    radio(7, QStringLiteral("GL"), GroupBox11, typ);
    panel->addWidget(GroupBox11, wiersz++, 0, 1, 3);
    pole(7, QStringLiteral("tw"), QStringLiteral("80"), QStringLiteral("%"), {}, 5);
    pole(12, QStringLiteral("ts"), QStringLiteral("70"), QStringLiteral("%"), {}, 6);
    // Locked from the start to suit CF, the type ticked above; afterwards WymiennikClick opens or
    // locks it by exchanger type.
    pole(15, QStringLiteral("vm"), QStringLiteral("0"), QStringLiteral("%"), {}, 7)->setEnabled(false);

    nowyPanel(QStringLiteral("MA"));
    pole(27, QStringLiteral("rec"), QStringLiteral("0"), QStringLiteral("%"), {}, 11);
    pole(28, QStringLiteral("Voa"), QStringLiteral("1000"), QStringLiteral("m³/h"),
         QStringLiteral("STRUMIEŃ POWIETRZA ŚWIEŻEGO (ZEWNĘTRZNEGO) W MIESZANINIE POWIETRZA"));
    // This flow is a result, not an input: the window writes it, for instance in CheckBox23Click.
    Edit[28]->setEnabled(false);
    Edit[28]->setReadOnly(true);
    // The mixing chamber's captions by name (its box shows and hides them).
    {
        // The joined list is caption and unit of Edit27, then caption and unit of Edit28, which
        // become Label155, Label156, Label158 and Label157. This relies on the order in which pole
        // stores companions.
        const auto podpisy = towarzysze_.value(Edit[27]) + towarzysze_.value(Edit[28]);
        const int numery[4] = {155, 156, 158, 157};
        for (int i = 0; i < 4; ++i) podpisy[i]->setObjectName(QStringLiteral("Label%1").arg(numery[i]));
        auto* h = new QLabel(QStringLiteral("h"), panel->parentWidget());
        h->setObjectName(QStringLiteral("Label154"));
        panel->addWidget(h, 0, 2);
    }

    nowyPanel(QStringLiteral("SF"));
    pole(1, QStringLiteral("Vs"), QStringLiteral("1000"), QStringLiteral("m³/h"), QStringLiteral("STRUMIEŃ NAWIEWU"));
    pole(17, QStringLiteral("ps"), QStringLiteral("1000"), QStringLiteral("Pa"));
    pole(18, QStringLiteral("sf"), QStringLiteral("65"), QStringLiteral("%"), {}, 9);
    pole(19, QStringLiteral("Cfan"), QStringLiteral("0,75"), cena);

    nowyPanel(QStringLiteral("HC"));
    pole(2, QStringLiteral("tsw"), QStringLiteral("20"), QStringLiteral("°C"), QStringLiteral("TEMPERATURA NAWIEWU ZIMA"));
    pole(22, QStringLiteral("teh"), QStringLiteral("12"), QStringLiteral("°C"),
         QStringLiteral("TEMPERATURA KOŃCA PRACY NAGRZEWNICY POWIETRZA"));
    pole(10, QStringLiteral("Ch"), QStringLiteral("0,35"), cena);
    opcja(21, QStringLiteral("tsw=f(Qd,te)"));
    opcja(37, QStringLiteral("Esf-->Ehc"));
    opcja(39, QStringLiteral("Erf-->Ehc"));

    nowyPanel(QStringLiteral("CC"));
    pole(8, QStringLiteral("tss"), QStringLiteral("14"), QStringLiteral("°C"), QStringLiteral("TEMPERATURA NAWIEWU LATO"));
    pole(23, QStringLiteral("tccs"), QStringLiteral("9,5"), QStringLiteral("°C"),
         QStringLiteral("TEMPERATURA ŚCIANKI CHŁODNICY"));
    pole(9, QStringLiteral("tsc"), QStringLiteral("20"), QStringLiteral("°C"));
    pole(11, QStringLiteral("Cc"), QStringLiteral("0,35"), cena);
    opcja(22, QStringLiteral("tss=f(Qs,te)"));
    opcja(38, QStringLiteral("Esf-->Ecc"));
    opcja(40, QStringLiteral("Erf-->Ecc"));

    nowyPanel(QStringLiteral("DR"));
    GroupBox13 = new QGroupBox(panel->parentWidget());
    GroupBox13->setObjectName(QStringLiteral("GroupBox13"));
    auto* osuszanie = new QHBoxLayout(GroupBox13);
    radio(10, QStringLiteral("tdr"), GroupBox13, osuszanie)
        ->setToolTip(QStringLiteral("CHŁODZENIE DO TEMPERATURY \"tss\" (Z  WYKRAPLANIEM WODY) I PODGRZEW DO "
                                    "TEMPERATURY NAWIEWU RÓWNEJ \"tdr\""));
    radio(11, QStringLiteral("Xdr"), GroupBox13, osuszanie)
        ->setToolTip(QStringLiteral("OSUSZANIE DO UZYSKANIA ZADANEJ BEZWZGLĘDNEJ ZAWARTOŚCI WILGOCI \"Xdr\" I "
                                    "PODGRZEW DO TEMPERATURY NAWIEWU RÓWNEJ \"tss\""));
    // The toggled signals are not connected yet, so this choice and the locking of Edit380 below
    // have to agree by hand; Edit388 stays open to match.
    RadioButton[11]->setChecked(true);
    panel->addWidget(GroupBox13, wiersz++, 0, 1, 3);
    pole(380, QStringLiteral("tdr"), QStringLiteral("15"), QStringLiteral("°C"))->setEnabled(false);
    pole(388, QStringLiteral("Xdr"), QStringLiteral("9,29"), QStringLiteral("g/kg"));
    pole(386, QStringLiteral("Cdr"), QStringLiteral("0,29"), cena);

    nowyPanel(QStringLiteral("HA"));
    GroupBox12 = new QGroupBox(panel->parentWidget());
    GroupBox12->setObjectName(QStringLiteral("GroupBox12"));
    auto* rodzaj = new QHBoxLayout(GroupBox12);
    radio(8, QStringLiteral("S"), GroupBox12, rodzaj)->setChecked(true);
    radio(9, QStringLiteral("A"), GroupBox12, rodzaj);
    panel->addWidget(GroupBox12, wiersz++, 0, 1, 3);
    {
        // This pair needs a parent of its own: placed in GroupBox12 or directly in the panel's
        // widget, it could become one choice with other radio buttons there.
        auto* odniesienie = new QWidget(panel->parentWidget());
        auto* h = new QHBoxLayout(odniesienie);
        h->setContentsMargins(0, 0, 0, 0);
        radio(3, QStringLiteral("RHs"), odniesienie, h)->setChecked(true);
        radio(4, QStringLiteral("RHiw"), odniesienie, h);
        panel->addWidget(odniesienie, wiersz++, 0, 1, 3);
    }
    pole(385, QStringLiteral("f"), QStringLiteral("40"), QStringLiteral("%"));
    pole(16, QStringLiteral("Cm"), QStringLiteral("0,75"), cena);

    nowyPanel(QStringLiteral("AC"));
    pole(24, QStringLiteral("tac"), QStringLiteral("20"), QStringLiteral("°C"));
    pole(25, QStringLiteral("η"), QStringLiteral("80"), QStringLiteral("%"), {}, 8);
    pole(26, QStringLiteral("CH2O"), QStringLiteral("5,0"), QStringLiteral("/m³"));

    nowyPanel(QStringLiteral("RF"));
    pole(30, QStringLiteral("Vex"), QStringLiteral("1000"), QStringLiteral("m³/h"));
    pole(20, QStringLiteral("pex"), QStringLiteral("700"), QStringLiteral("Pa"));
    pole(21, QStringLiteral("exf"), QStringLiteral("65"), QStringLiteral("%"), {}, 10);

    nowyPanel(QStringLiteral("POMIESZCZENIE"));
    pole(31, QStringLiteral("tiw"), QStringLiteral("20"), QStringLiteral("°C"), QStringLiteral("TEMPERATURA POMIESZCZENIA ZIMĄ"));
    pole(14, QStringLiteral("fiw"), QStringLiteral("40"), QStringLiteral("%"),
         QStringLiteral("ŻĄDANA WILGOTNOŚĆ WZGLĘDNA DO UTRZYMANIA"));
    pole(13, QStringLiteral("tis"), QStringLiteral("24"), QStringLiteral("°C"), QStringLiteral("TEMPERATURA POMIESZCZENIA LATEM"));
    pole(29, QStringLiteral("fis"), QStringLiteral("50"), QStringLiteral("%"));
    // After eleven panels kol is 11, one past the last used column. Letting that empty column take
    // the spare width keeps the panels together on the left.
    siatka->setColumnStretch(kol, 1);
    kolumna->addLayout(siatka);

    // The up-downs 5 to 10 share one handler that looks up the field by number; the recirculation
    // up-down has a handler of its own. All of them must have been built by the pole calls above.
    for (int n = 5; n <= 10; ++n) UpDown[n]->OnClick = [this, n] { UpDownProcentuClick(n); };
    UpDown[11]->OnClick = [this] { UpDown11Click(); };
    return grupa;
}

// Wiring of the scheme's controls; part of the window's creation.
void TForm21::PodepnijSchemat()
{
    // This must run after ZbudujSchemat, since the controls are used directly. The mixing box is
    // left out of the list because its rules are in CheckBox23Click, not in SkladnikClick.
    for (int n : {kBoxAF, kBoxHR, kBoxSF, kBoxHC, kBoxCC, kBoxDR, kBoxHA, kBoxAC, kBoxRF})
        connect(CheckBox[n], &QCheckBox::toggled, this, [this, n] { SkladnikClick(n); });
    connect(CheckBox[kBoxMA], &QCheckBox::toggled, this, [this] { CheckBox23Click(); });
    // Here clicked is used instead of toggled: it comes from a click and not from setChecked, so
    // loading a project does not raise the beta message.
    connect(CheckBox[kBoxBeta], &QCheckBox::clicked, this, [this] { CheckBox41Click(); });
    connect(CheckBox[21], &QCheckBox::toggled, this, [this] { CheckBox21Click(); });
    connect(CheckBox[22], &QCheckBox::toggled, this, [this] { CheckBox22Click(); });
    // Changing the exchanger type toggles two buttons, the one left and the one chosen. The test
    // on the new state lets just the chosen one redraw the scheme.
    connect(RadioButton[5], &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton5Click(); });
    connect(RadioButton[6], &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton6Click(); });
    connect(RadioButton[7], &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton7Click(); });
    connect(RadioButton[10], &QRadioButton::toggled, this, [this] { RadioButton10Click(); });
    connect(RadioButton[11], &QRadioButton::toggled, this, [this] { RadioButton11Click(); });
    connect(Edit[22], &QLineEdit::textChanged, this, [this] { Edit22Change(); });
    connect(Edit[9], &QLineEdit::textChanged, this, [this] { Edit9Change(); });
    // The scheme as the boxes and the exchanger type stand at creation.
    WymiennikClick(TTypWymiennika::CF, 5);
    // The starting states were set before the signals existed, so each handler is called once by
    // hand. Heat recovery goes first because it redraws the exchanger layout, and the anti-freeze
    // heater last so that its own state is applied on top.
    for (int n : {kBoxHR, kBoxSF, kBoxHC, kBoxCC, kBoxDR, kBoxHA, kBoxAC, kBoxRF, kBoxAF}) SkladnikClick(n);
    CheckBox23Click();
}

// --- Pictures and places --------------------------------------------------------

void TForm21::UstawObraz(int n, const QString& plik)
{
    if (n < 0 || n >= 19 || !Image[n]) return;
    // A picture that cannot be loaded leaves the place empty; the handler goes on.
    QPixmap p;
    const QString sciezka = platform::InstallationFile(QStringLiteral("CALC\\") + plik);
    if (!sciezka.isEmpty()) p.load(sciezka);
    // An unloaded pixmap is set as well, which clears the previous picture instead of leaving a
    // wrong one.
    Image[n]->setPixmap(p);
    // The file name is kept because a pixmap does not know its source. ObrazSchematu reads it
    // back, and it is empty when nothing could be loaded.
    Image[n]->setProperty("obraz", p.isNull() ? QString() : plik);
}

QString TForm21::ObrazSchematu(int n) const
{
    return n >= 0 && n < 19 && Image[n] ? Image[n]->property("obraz").toString() : QString();
}

// Shows or hides a control together with its stored caption and unit. A name that no control
// carries is ignored, and a control without companions is handled alone.
void TForm21::Widoczny(const QString& nazwa, bool on)
{
    QWidget* w = findChild<QWidget*>(nazwa);
    if (!w) return;
    w->setVisible(on);
    for (QWidget* t : towarzysze_.value(w)) t->setVisible(on);
}

// Unlike Widoczny, this touches the control alone; caption and unit keep their state.
void TForm21::Wlaczony(const QString& nazwa, bool on)
{
    if (QWidget* w = findChild<QWidget*>(nazwa)) w->setEnabled(on);
}

void TForm21::UstawUklad(const TUkladSchematu& u)
{
    // A layout may be partial: an empty picture or text and a negative top mean "leave as it is".
    // What shows afterwards therefore also depends on the layout applied before.
    for (const auto& [n, plik] : {std::pair{2, u.Image2}, {16, u.Image16}, {17, u.Image17}})
        if (!plik.isEmpty()) UstawObraz(n, plik);
    for (const auto& [n, tekst] : {std::pair{341, u.Label341}, {342, u.Label342}})
        if (auto* l = findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); l && !tekst.isEmpty()) l->setText(tekst);
    const std::pair<QString, int> tops[] = {{QStringLiteral("Label320"), u.TopLabel320},
                                            {QStringLiteral("Label321"), u.TopLabel321},
                                            {QStringLiteral("Label339"), u.TopLabel339},
                                            {QStringLiteral("Label340"), u.TopLabel340},
                                            {QStringLiteral("Image15"), u.TopImage15},
                                            {QStringLiteral("BitBtn16"), u.TopBitBtn16},
                                            {QStringLiteral("BitBtn7"), u.TopBitBtn7}};
    for (const auto& [nazwa, top] : tops)
        if (top >= 0)
            if (QWidget* w = findChild<QWidget*>(nazwa)) Plotno->UstawTop(w, top);
}

// --- Component boxes ------------------------------------------------------------

void TForm21::SkladnikClick(int box)
{
    const TSkladnikSchematu* s = SkladnikSchematu(box);
    if (!s || !CheckBox[box]) return;
    // A reheater needs the cooler, an anti-freeze heater the heat recovery.
    const int wymagany = box == kBoxDR ? kBoxCC : box == kBoxAF ? kBoxHR : 0;
    // Ticking the reheater while the cooler is off takes the tick straight back. The signal is
    // blocked because the change would otherwise enter this handler again; the rest of this call
    // then applies the off state, since the box is read afterwards.
    if (wymagany && !CheckBox[wymagany]->isChecked() && CheckBox[box]->isChecked()) {
        const QSignalBlocker cicho(CheckBox[box]);
        CheckBox[box]->setChecked(false);
    }
    const bool on = CheckBox[box]->isChecked();
    for (const QString& n : s->Pokazane) Widoczny(n, on);
    for (const QString& n : s->Wlaczone) Wlaczony(n, on);
    if (s->PrzyciskWykresu && BitBtn[s->PrzyciskWykresu])
        BitBtn[s->PrzyciskWykresu]->setVisible(on && CheckBox[kBoxBeta]->isChecked());
    // An empty picture name for the on state means that the component has no picture to switch.
    if (*s->ObrazWl) UstawObraz(s->Obraz, QString::fromLatin1(on ? s->ObrazWl : s->ObrazWyl));

    // The shared groups come after the component's own controls, so a control that also belongs to
    // a group ends up in the group's state.
    if (box == kBoxHC || box == kBoxDR || box == kBoxAF) GrupaGrzania();
    if (box == kBoxSF || box == kBoxRF) GrupaWentylatorow();
    // The reheater cannot stay without the cooler. Signals are live here, so unticking it runs
    // SkladnikClick for it and updates its controls too.
    if (box == kBoxCC && !on && CheckBox[kBoxDR]->isChecked()) CheckBox[kBoxDR]->setChecked(false);
    if (box == kBoxHR) {
        // The selected exchanger type draws the scheme in any case.
        if (RadioButton[6]->isChecked()) RadioButton6Click();
        else if (RadioButton[7]->isChecked()) RadioButton7Click();
        else {
            RadioButton5Click();
            Edit[15]->setEnabled(false);
        }
        if (on) return;
        // This comes after the exchanger's drawing so that the layout without recovery replaces
        // the parts it names.
        UstawUklad(UkladBezOdzysku());
        // The anti-freeze state has to be applied anew on this layout. Unticking a ticked box does
        // so through its toggled signal; a box already off would emit nothing, so the handler is
        // called directly.
        if (CheckBox[kBoxAF]->isChecked()) CheckBox[kBoxAF]->setChecked(false);
        else SkladnikClick(kBoxAF);
    }
}

void TForm21::GrupaGrzania()
{
    // These controls are shared by three heaters and stay usable while one of them is ticked: with
    // HC off and DR on, the group remains on.
    const bool cieplo = CheckBox[kBoxHC]->isChecked() || CheckBox[kBoxDR]->isChecked() || CheckBox[kBoxAF]->isChecked();
    for (const QString& n : WlaczoneGrupyGrzania()) Wlaczony(n, cieplo);
    for (const QString& n : PokazaneGrupyGrzania()) Widoczny(n, cieplo);
}

void TForm21::GrupaWentylatorow()
{
    // As with the heaters, the fan controls go off when neither the supply nor the exhaust fan is
    // ticked.
    const bool wentylatory = CheckBox[kBoxSF]->isChecked() || CheckBox[kBoxRF]->isChecked();
    for (const QString& n : WlaczoneGrupyWentylatorow()) Wlaczony(n, wentylatory);
    for (const QString& n : PokazaneGrupyWentylatorow()) Widoczny(n, wentylatory);
}

void TForm21::CheckBox41Click()
{
    Pokaz(KomunikatLinii(kTytulInfo, 1647, core::TekstJezyka));
    const bool beta = CheckBox[kBoxBeta]->isChecked();
    // This button is set from the beta box alone, whereas a button named in the scheme table also
    // needs its component ticked.
    BitBtn[7]->setVisible(beta);
    for (const TSkladnikSchematu& s : SkladnikiSchematu())
        if (s.PrzyciskWykresu && BitBtn[s.PrzyciskWykresu])
            BitBtn[s.PrzyciskWykresu]->setVisible(beta && CheckBox[s.CheckBox]->isChecked());
}

void TForm21::PrzyciskWykresuClick(int bitBtn)
{
    // A negative mode means that the button has no chart, and nothing happens. Otherwise the mode
    // is stored before Form44 opens, so it is in place when the window shows.
    const int tryb = TrybPrzyciskuWykresu(bitBtn);
    if (tryb < 0) return;
    TrybWykresuSkladnika = tryb;
    if (Form44 && PokazModalnie) PokazModalnie(Form44);
}

void TForm21::UpDownProcentuClick(int n)
{
    if (n < 5 || n > 10 || !UpDown[n]) return;
    // The table turns the up-down's number into the field's: UpDown8 writes to Edit25, UpDown9 to
    // Edit18. Setting the text also emits the field's change signal.
    Edit[kPoleUpDown[n]]->setText(numtext::FloatToStr(UpDown[n]->Position()));
}

void TForm21::Edit22Change()
{
    // The heater's end temperature is copied into two fields of the heating curve window at each
    // change. Before that window is made there is nothing to update.
    if (!Form41) return;
    for (int n : {26, 11}) Form41->Edit[n]->setText(Edit[22]->text());
}

void TForm21::Edit9Change()
{
    // The same link for cooling: Edit9 feeds the same two field numbers, but in Form42.
    if (!Form42) return;
    for (int n : {26, 11}) Form42->Edit[n]->setText(Edit[9]->text());
}

// --- Modes ----------------------------------------------------------------------

void TForm21::CheckBox21Click()
{
    // With the curve on, the fixed winter supply temperature is locked; unticking frees it and
    // ends the handler there. Ticking goes on to the message and, except while a project is being
    // read, to the curve window.
    const bool krzywa = CheckBox[21]->isChecked();
    Edit[2]->setEnabled(!krzywa);
    if (!krzywa) return;
    Pokaz(KomunikatLinii(kTytulInfo, 1382, core::TekstJezyka));
    if (Form41 && PokazModalnie && !czytanieKZE_) PokazModalnie(Form41);
}

void TForm21::CheckBox22Click()
{
    // The summer counterpart of CheckBox21Click, with Edit8 as the locked field and Form42 as the
    // curve window.
    const bool krzywa = CheckBox[22]->isChecked();
    Edit[8]->setEnabled(!krzywa);
    if (!krzywa) return;
    Pokaz(KomunikatLinii(kTytulInfo, 1383, core::TekstJezyka));
    if (Form42 && PokazModalnie && !czytanieKZE_) PokazModalnie(Form42);
}

void TForm21::CheckBox23Click()
{
    const bool on = CheckBox[kBoxMA]->isChecked();
    // The captions and the up-down are named one by one because the controls are switched directly
    // here, without the companions that Widoczny would add.
    for (const char* n : {"Label305", "Label154", "Label155", "Label156", "Label157", "Label158", "Edit27", "Edit28", "UpDown11"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(n))) w->setVisible(on);
    BitBtn[9]->setVisible(on && CheckBox[kBoxBeta]->isChecked());
    Widoczny(QStringLiteral("Label309"), on);
    if (on) {
        UstawObraz(5, QString::fromLatin1(kObrazMieszania));
        Edit[27]->setEnabled(true);
    } else {
        UstawObraz(5, QString::fromLatin1(kObrazBezMieszania));
        // Without mixing the recirculated share is 0 and the outdoor flow is worked out from the
        // nominal supply flow in the unit system in use. The earlier percentage is not kept:
        // ticking the box again opens the field with 0 in it.
        Edit[27]->setText(QStringLiteral("0"));
        Edit[27]->setEnabled(false);
        Edit[28]->setText(PrzeplywBezMieszania21(WejscieBilansu21.VsNom, core::CzyIP()));
    }
}

void TForm21::WymiennikClick(TTypWymiennika typ, int)
{
    const TUkladSchematu u = UkladWymiennika(typ);
    // The exchanger table decides whether the vm field is reset to 0 and whether it can be edited,
    // so a value typed for one type need not survive a change to another.
    if (u.Edit15Zero) Edit[15]->setText(QStringLiteral("0"));
    Edit[15]->setEnabled(u.Edit15Wlaczone);
    UstawUklad(u);
    // This follows UstawUklad and covers the case without the anti-freeze heater; with its box
    // ticked, the picture in this place is left alone.
    if (!CheckBox[kBoxAF]->isChecked()) UstawObraz(15, QStringLiteral("sarrow.bmp"));
}

void TForm21::RadioButton10Click()
{
    // Both dehumidification handlers set both fields from their own button's state. Choosing tdr
    // runs them both, and each opens Edit380 and locks Edit388, so the order of the two signals
    // does not matter.
    const bool wybrany = RadioButton[10]->isChecked();
    Edit[380]->setEnabled(wybrany);
    Edit[388]->setEnabled(!wybrany);
}

void TForm21::RadioButton11Click()
{
    const bool wybrany = RadioButton[11]->isChecked();
    Edit[388]->setEnabled(wybrany);
    Edit[380]->setEnabled(!wybrany);
}

// --- Help, tour and logos -------------------------------------------------------

void TForm21::BitBtn3Click()
{
    // A missing probe counts as no connection. The same message is used below when no usable link
    // comes back, so the user sees one text for both cases.
    if (!SondaInternetu21 || !SondaInternetu21()) {
        Pokaz(KomunikatLinii(kTytulInfo, 296, core::TekstJezyka));
        return;
    }
    // Only a web link goes to the desktop; anything else is reported as no connection.
    const QUrl link = shell::PobierzLinkFilmuPomocy(shell::ListaFilmowPomocy(core::CzyPolski()), 4, PobierzPlikFTP21);
    if (link.isEmpty()) {
        Pokaz(KomunikatLinii(kTytulInfo, 296, core::TekstJezyka));
        return;
    }
    if (OtworzAdres) OtworzAdres(link);
}

void TForm21::Image3Click()
{
    const QUrl u = AdresLogo21(3);
    // A logo without an address does nothing when clicked, and no message is shown.
    if (!u.isEmpty() && OtworzAdres) OtworzAdres(u);
}

void TForm21::Image4Click()
{
    const QUrl u = AdresLogo21(4);
    if (!u.isEmpty() && OtworzAdres) OtworzAdres(u);
}

}  // namespace energy
