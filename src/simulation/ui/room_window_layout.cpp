// The room simulation window's controls in their groups inside the scroll box,
// made in the order a project file lists them (a control after every control
// whose handler writes it, so a reopened project keeps the user's values), and
// the handlers of the options, operating modes, supply modes, wall azimuths,
// room geometry and the fields that update the schematic's labels.
#include "simulation/ui/simulation_windows.h"

#include "simulation/engine/routines.h"
#include "simulation/engine/run_snapshot.h"
#include "simulation/engine/walls.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "shell/ui/image_cache.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <cmath>

namespace simulation {

// Builds the room window, connects its controls and keeps dependent fields, labels and profile
// table rows in step. ZbudujOkno48() must run before PodlaczHandlery48(), which finds the widgets
// by object name; the starting values are set before the connections and so set off no handler.
// After that, handlers often drive one another through setText() and setChecked(). The creation
// order recorded in KolejnoscKontrolek is therefore as much a part of the behaviour as the
// handlers are.
std::function<void(const QString&)> TForm48::OtworzPlik48;

namespace {

QString L(int nr) { return core::TekstJezyka(nr, QString()); }
const QString kInfo = QStringLiteral("VY GRAF INFO");

void Pokaz(QWidget* okno, const QString& tekst)
{
    if (TForm48::Komunikat48) {
        TForm48::Komunikat48(QMessageBox::Information, kInfo, tekst);
        return;
    }
    QMessageBox box(QMessageBox::Information, kInfo, tekst, QMessageBox::Ok, okno);
    box.exec();
}

// Unit labels the unit switch and the relabelling reach by name, per field.
struct Jednostka {
    // The first two members are object names, the third is the unit as UTF-8 text. The names tie
    // this table to the widgets, so renaming a field or label means changing it here too.
    const char* pole;
    const char* etykieta;
    const char* tekst;
};
// Searched from end to end for each field made by pole(), so the row order has no meaning. A field
// that is not listed gets no unit label; one listed twice would get two labels in the same cell.
const Jednostka kJednostki[] = {
    {"Edit2", "Label23", "°C"},    {"Edit11", "Label161", "°C"}, {"Edit83", "Label32", "°C"},
    {"Edit84", "Label229", "°C"},  {"Edit85", "Label89", "°C"},  {"Edit112", "Label88", "°C"},
    {"Edit44", "Label93", "°C"},   {"Edit45", "Label91", "°C"},  {"Edit46", "Label92", "°C"},
    {"Edit47", "Label90", "°C"},   {"Edit48", "Label46", "°C"},  {"Edit49", "Label157", "°C"},
    {"Edit22", "Label186", "°C"},  {"Edit19", "Label187", "°C"}, {"Edit71", "Label188", "°C"},
    {"Edit94", "Label255", "°C"},  {"Edit72", "Label30", "°C"},  {"Edit1", "Label22", "Pa"},
    {"Edit5", "Label26", "m"},     {"Edit6", "Label27", "m"},    {"Edit7", "Label28", "m"},
    {"Edit91", "Label198", "m³"},  {"Edit10", "Label31", "kW"},  {"Edit108", "Label250", "kW"},
    {"Edit109", "Label251", "kW"}, {"Edit52", "Label107", "kW"}, {"Edit14", "Label35", "kg/h"},
    {"Edit110", "Label249", "kg/h"}, {"Edit111", "Label253", "kg/h"}, {"Edit12", "Label33", "m³/h"},
    {"Edit103", "Label236", "m³/h"}, {"Edit15", "Label36", "J/(kg·K)"}, {"Edit17", "Label38", "kg"},
    {"Edit116", "Label263", "kg"}, {"Edit117", "Label265", "kg"}, {"Edit16", "Label18", "kg/m³"},
    {"Edit50", "Label165", "kg/(s·m²·Pa)"},
    {"Edit26", "Label75", "m²"},   {"Edit27", "Label63", "m²"},  {"Edit28", "Label65", "m²"},
    {"Edit29", "Label71", "m²"},   {"Edit30", "Label53", "m²"},  {"Edit31", "Label73", "m²"},
    {"Edit32", "Label59", "m²"},   {"Edit33", "Label74", "m²"},  {"Edit34", "Label61", "m²"},
    {"Edit35", "Label72", "m²"},   {"Edit36", "Label57", "m²"},
    {"Edit37", "Label99", "W/(m²·K)"},  {"Edit38", "Label143", "W/(m²·K)"}, {"Edit39", "Label105", "W/(m²·K)"},
    {"Edit40", "Label152", "W/(m²·K)"}, {"Edit41", "Label103", "W/(m²·K)"}, {"Edit42", "Label151", "W/(m²·K)"},
    {"Edit43", "Label55", "W/(m²·K)"},  {"Edit96", "Label81", "W/(m²·K)"},  {"Edit97", "Label79", "W/(m²·K)"},
    {"Edit98", "Label163", "W/(m²·K)"}, {"Edit73", "Label77", "W/(m²·K)"},
    {"Edit24", "Label48", "g/kg"}, {"Edit9", "Label39", "g/kg"}, {"Edit20", "Label159", "g/kg"},
    {"Edit114", "Label259", "kWh"}, {"Edit115", "Label261", "kWh"}, {"Edit53", "Label106", "kWh"},
    {"Edit54", "Label108", "kWh"},
};

// Wall captions of the azimuth handlers: Aw, Ao, Uw, te, Uo, go per wall N, S, E, W.
const char* const kEtykietyScian[4][6] = {
    {"Label52", "Label66", "Label54", "Label82", "Label80", "Label95"},
    {"Label56", "Label67", "Label98", "Label83", "Label142", "Label154"},
    {"Label58", "Label68", "Label102", "Label84", "Label150", "Label156"},
    {"Label60", "Label69", "Label104", "Label85", "Label153", "Label197"},
};
// Fields of each wall N, S, E, W: Aw, Ao, Uw, te, Uo, go.
const char* const kPolaScian[4][6] = {
    {"Edit26", "Edit32", "Edit37", "Edit44", "Edit43", "Edit51"},
    {"Edit27", "Edit33", "Edit38", "Edit45", "Edit96", "Edit99"},
    {"Edit28", "Edit34", "Edit39", "Edit46", "Edit97", "Edit100"},
    {"Edit29", "Edit35", "Edit40", "Edit47", "Edit98", "Edit101"},
};
// Shares its column index with kEtykietyScian and kPolaScian, so the three must be reordered
// together. For wall 0 and column 2 they give Label54, Edit37 and "Uw(", which becomes "Uw(N)"
// once the azimuth N is put in.
const char* const kPrzedrostkiScian[6] = {"Aw(", "Ao(", "Uw(", "te(", "Uo(", "go("};

}  // namespace

// Makes the widgets and their starting state. Where a control appears depends on the layout it is
// added to, while its place in KolejnoscKontrolek depends on when it is made; the two differ on
// purpose, so moving a block of code may change more than the looks.
void TForm48::ZbudujOkno48()
{
    const RunSnapshot domyslne = DomyslnaMigawka();
    QHash<QString, QLabel*> podpisy;  // caption label of each field

    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setWidgetResizable(true);
    glowny->addWidget(scroll);
    auto* tresc = new QWidget;
    tresc->setObjectName(QStringLiteral("ScrollBox1Tresc"));
    scroll->setWidget(tresc);
    auto* kolumny = new QGridLayout(tresc);
    auto* lewa = new QVBoxLayout;
    auto* srodek = new QVBoxLayout;
    auto* prawa = new QVBoxLayout;
    kolumny->addLayout(lewa, 0, 0, Qt::AlignTop);
    kolumny->addLayout(srodek, 0, 1, Qt::AlignTop);
    kolumny->addLayout(prawa, 0, 2, Qt::AlignTop);

    // A group made without a parent starts under the window and is reparented to the scroll
    // content when it is added to one of the columns. The grid installed here is what siatka()
    // relies on for its static_cast.
    const auto grupa = [this](const char* nazwa, const QString& tytul, QWidget* rodzic = nullptr) {
        auto* g = new QGroupBox(tytul, rodzic ? rodzic : this);
        g->setObjectName(QString::fromLatin1(nazwa));
        new QGridLayout(g);
        return g;
    };
    const auto siatka = [](QGroupBox* g) { return static_cast<QGridLayout*>(g->layout()); };
    const auto etykieta = [](const QString& nazwa, const QString& tekst, QWidget* rodzic) {
        auto* l = new QLabel(tekst, rodzic);
        if (!nazwa.isEmpty()) l->setObjectName(nazwa);
        return l;
    };
    // A field with its caption and unit in the next row of a group's grid.
    const auto pole = [&](QGroupBox* g, const char* nazwa, const QString& podpis, const char* nazwaPodpisu = nullptr,
                          const char* domyslny = nullptr) {
        const QString n = QString::fromLatin1(nazwa);
        // An explicit default wins over the snapshot. The text is given to the constructor, before
        // any handler is connected.
        auto* e = new QLineEdit(domyslny ? QString::fromUtf8(domyslny) : domyslne.teksty.value(n), g);
        e->setObjectName(n);
        // The same is done in pudelko(), radio() and lista(); a control made without these helpers
        // has to be added by hand, as ComboBox1 is.
        KolejnoscKontrolek.push_back(e);
        QGridLayout* u = siatka(g);
        // An empty QGridLayout already reports one row, so the first field of a group lands in row
        // 1 and row 0 stays free. After the call, rowCount() - 1 is the row just made, which later
        // code uses to add extra labels beside the field.
        const int w = u->rowCount();
        auto* p = etykieta(nazwaPodpisu ? QString::fromLatin1(nazwaPodpisu) : QString(), podpis, g);
        // Most captions have no object name, so this map is the way to reach them when a field is
        // shown or hidden.
        podpisy.insert(n, p);
        u->addWidget(p, w, 0);
        u->addWidget(e, w, 1);
        for (const Jednostka& j : kJednostki)
            if (n == QLatin1String(j.pole)) u->addWidget(etykieta(QString::fromLatin1(j.etykieta), QString::fromUtf8(j.tekst), g), w, 2);
        return e;
    };
    const auto pudelko = [&](QWidget* rodzic, const char* nazwa, const char* tekst, bool zaznaczone) {
        auto* c = new QCheckBox(QString::fromUtf8(tekst), rodzic);
        c->setObjectName(QString::fromLatin1(nazwa));
        c->setChecked(zaznaczone);
        KolejnoscKontrolek.push_back(c);
        return c;
    };
    const auto radio = [&](QWidget* rodzic, int nr, const char* tekst, bool zaznaczony) {
        auto* r = new QRadioButton(QString::fromUtf8(tekst), rodzic);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(nr));
        r->setChecked(zaznaczony);
        KolejnoscKontrolek.push_back(r);
        return r;
    };
    const auto przycisk = [this](const char* nazwa, const char* tekst, QWidget* rodzic = nullptr) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic ? rodzic : this);
        b->setObjectName(QString::fromLatin1(nazwa));
        return b;
    };

    // Start data: the options, the operating modes and the profile button.
    QGroupBox* g1 = grupa("GroupBox1", QStringLiteral("Dane startowe symulacji"));
    static const char* const opcje[5] = {"Uwzględnij jawne zyski ciepła w pomieszczeniu Qg",
                                         "Uwzględnij zyski wilgoci w pomieszczeniu mwg",
                                         "Uwzględnij akumulację wyposażenia Qa",
                                         "Oblicz zyski/staty przez przegrody Qw, Qo",
                                         "Uwzględniaj akumulację wilgoci w przegrodach"};
    for (int i = 0; i < 5; ++i) {
        // The byte array from toLatin1() lives until the end of this statement, which is long
        // enough because pudelko() copies the name into a QString. Storing the pointer for later
        // would leave it dangling.
        QCheckBox* c = pudelko(g1, QStringLiteral("CheckBox%1").arg(i + 1).toLatin1().constData(), opcje[i], true);
        siatka(g1)->addWidget(c, i, 0, 1, 3);
        if (i == 3) CheckBox4 = c;
    }
    // Qt makes radio buttons with the same parent exclusive, so the parent passed here decides
    // which buttons form one choice.
    siatka(g1)->addWidget(radio(g1, 1, "CONST", true), 5, 0);
    siatka(g1)->addWidget(radio(g1, 2, "PROFIL", false), 5, 1);
    siatka(g1)->addWidget(radio(g1, 31, "PROFIL+ KLIMAT", false), 5, 2);
    QPushButton* profile = przycisk("SpeedButton1", "ZMIENNE CZASOWE", g1);
    // Hidden because the window starts in CONST; TrybPracyClick() shows it in the two profile
    // modes.
    profile->hide();
    siatka(g1)->addWidget(profile, 6, 0, 1, 3);
    lewa->addWidget(g1);

    // Room: Ti and RHi before the equipment fields they write, the dimensions
    // before the areas and the volume they write.
    QGroupBox* g10 = grupa("GroupBox10", QStringLiteral("Parametry pomieszczenia"));
    pole(g10, "Edit2", QStringLiteral("Ti"));
    pole(g10, "Edit3", QStringLiteral("RHi [%]"));
    pole(g10, "Edit5", QStringLiteral("A"));
    pole(g10, "Edit6", QStringLiteral("B"));
    pole(g10, "Edit7", QStringLiteral("H"));

    // General data; the dates come before the total time they write, the total
    // time before the step it writes.
    QGroupBox* g9 = grupa("GroupBox9", QString::fromUtf8("Dane ogólne symulacji"));
    Edit1 = pole(g9, "Edit1", QStringLiteral("p atm"));
    Edit55 = pole(g9, "Edit55", QStringLiteral("H [m n.p.m.]"));
    QGroupBox* g21 = grupa("GroupBox21", QString::fromUtf8("Wybór danych klimatycznych"));
    // The defaults span the whole year, from day 1 of month 1 to day 31 of month 12. These fields
    // lie in the climate group but are made here, ahead of Edit21.
    pole(g21, "Edit104", QString::fromUtf8("Dzień startu"), "Label241", "1");
    pole(g21, "Edit105", QString::fromUtf8("Miesiąc startu"), "Label242", "1");
    pole(g21, "Edit106", QString::fromUtf8("Dzień końca"), "Label243", "31");
    pole(g21, "Edit107", QString::fromUtf8("Miesiąc końca"), "Label244", "12");
    pole(g9, "Edit21", QStringLiteral("Tt [s]"));
    auto* godziny = etykieta(QStringLiteral("Label194"), QString(), g9);
    // Goes beside Edit21, in the row that pole() has just added; another field made in between
    // would shift it.
    siatka(g9)->addWidget(godziny, siatka(g9)->rowCount() - 1, 2);
    siatka(g9)->addWidget(etykieta(QStringLiteral("Label169"), QStringLiteral("Czas symulacji [h]"), g9),
                          siatka(g9)->rowCount(), 0, 1, 2);
    pole(g9, "Edit4", QStringLiteral("dt [s]"));
    lewa->addWidget(g9);

    // The group was begun before the general data and is finished after it. It joins the column
    // only now, so it stands below that group although its first fields are older.
    pole(g10, "Edit91", QStringLiteral("Vi"));
    pole(g10, "Edit8", QStringLiteral("n [1/h]"));
    pole(g10, "Edit72", QStringLiteral("tinf"));
    lewa->addWidget(g10);

    QGroupBox* g11 = grupa("GroupBox11", QString::fromUtf8("Zyski ciepła i wilgoci"));
    pole(g11, "Edit10", QStringLiteral("Qg"));
    pole(g11, "Edit14", QStringLiteral("mwg"));
    lewa->addWidget(g11);
    QGroupBox* g12 = grupa("GroupBox12", QStringLiteral("Parametry nawiewu"));
    pole(g12, "Edit12", QStringLiteral("Vs"));
    pole(g12, "Edit11", QStringLiteral("ts"));
    pole(g12, "Edit13", QStringLiteral("RHs [%]"));
    lewa->addWidget(g12);
    QGroupBox* g13 = grupa("GroupBox13", QString::fromUtf8("Akumulacja wyposażenia Qa"));
    pole(g13, "Edit15", QStringLiteral("Ca"));
    pole(g13, "Edit17", QStringLiteral("ma"));
    pole(g13, "Edit16", QStringLiteral("r"));
    pole(g13, "Edit50", QStringLiteral("a"));
    pole(g13, "Edit94", QStringLiteral("ta"));
    pole(g13, "Edit102", QStringLiteral("RHa [%]"));
    lewa->addWidget(g13);

    QGroupBox* g3 = grupa("GroupBox3", QStringLiteral("Parametry geograficzne"));
    Edit74 = pole(g3, "Edit74", QString::fromUtf8("φ [°]"));
    ComboBox1 = new QComboBox(g3);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The order is fixed: the climate code selects index 0 for a latitude of zero or more and
    // index 1 for a negative one.
    ComboBox1->addItems({QStringLiteral("N"), QStringLiteral("S")});
    KolejnoscKontrolek.push_back(ComboBox1);
    siatka(g3)->addWidget(ComboBox1, siatka(g3)->rowCount() - 1, 2);
    pole(g3, "Edit75", QStringLiteral("m"));
    pole(g3, "Edit76", QStringLiteral("d"));
    lewa->addWidget(g3);
    lewa->addStretch();

    // The envelope: four walls with their azimuths, the roof and the floor.
    static const char* const tytuly[6] = {"PRZEGRODA \"N\"", "PRZEGRODA \"S\"", "PRZEGRODA \"E\"",
                                          "PRZEGRODA \"W\"", "DACH LUB STROP \"R\"", "PODŁOGA \"F\""};
    // The slots run N, S, E, W, roof, floor, and the same index k picks the group GroupBox14 + k,
    // the field Edit37 + k and the button SpeedButton17 + k. For the roof, k = 4 gives GroupBox18,
    // Edit41 and SpeedButton21.
    QLineEdit** polaU[6] = {&Edit37, &Edit38, &Edit39, &Edit40, &Edit41, &Edit42};
    QPushButton** przyciskiScian[6] = {&SpeedButton17, &SpeedButton18, &SpeedButton19,
                                       &SpeedButton20, &SpeedButton21, &SpeedButton22};
    // Azimuth groups and their buttons: walls N, S, E, W.
    const struct {
        // The group numbers do not follow the wall order: the east wall uses GroupBox7 and the
        // west wall GroupBox6. The middle entry of each row is the direction checked at the start,
        // so N is RadioButton5, not RadioButton6.
        const char* grupa;
        int numery[3];
        const char* kierunki[3];
    } azymuty[4] = {{"GroupBox4", {6, 5, 7}, {"NW", "N", "NE"}},
                    {"GroupBox5", {8, 9, 10}, {"SW", "S", "SE"}},
                    {"GroupBox7", {14, 15, 16}, {"NE", "E", "SE"}},
                    {"GroupBox6", {11, 12, 13}, {"NW", "W", "SW"}}};
    auto* sciany = new QGridLayout;
    for (int k = 0; k < 6; ++k) {
        // The group's number and its title come from the same k, so tytuly must keep the order of
        // the slots above.
        QGroupBox* g = grupa(QStringLiteral("GroupBox%1").arg(14 + k).toLatin1().constData(), QString::fromUtf8(tytuly[k]));
        if (k < 4) {
            for (int i = 0; i < 6; ++i)
                pole(g, kPolaScian[k][i], QString::fromLatin1(kPrzedrostkiScian[i]) + AzymutyScian48[std::size_t(k)] + ")",
                     kEtykietyScian[k][i]);
        } else if (k == 4) {
            pole(g, "Edit30", QStringLiteral("Aw"));
            pole(g, "Edit36", QStringLiteral("Ao"));
            pole(g, "Edit41", QStringLiteral("U"));
            pole(g, "Edit73", QStringLiteral("U(s)"));
            pole(g, "Edit48", QStringLiteral("te"));
            pole(g, "Edit25", QStringLiteral("gs"));
        } else {
            pole(g, "Edit31", QStringLiteral("Aw"));
            pole(g, "Edit42", QStringLiteral("U"));
            pole(g, "Edit49", QStringLiteral("te"));
        }
        *polaU[k] = findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(37 + k));
        QPushButton* b = przycisk(QStringLiteral("SpeedButton%1").arg(17 + k).toLatin1().constData(), "", g);
        *przyciskiScian[k] = b;
        // rowCount() is read afresh after each addition, so the button falls below the last field
        // and the azimuth group below the button.
        siatka(g)->addWidget(b, siatka(g)->rowCount(), 0, 1, 3);
        if (k < 4) {
            const auto& a = azymuty[k];
            QGroupBox* ga = grupa(a.grupa, k < 2 ? QString::fromUtf8("Azymut ściany") : QString(), g);
            // The selector names this one group box, so the white background is not applied to the
            // radio buttons inside it as a rule of their own.
            ga->setStyleSheet(QStringLiteral("QGroupBox#%1 { background: white; }").arg(QString::fromLatin1(a.grupa)));
            // The buttons are children of the wall's own azimuth group, which gives each wall a
            // separate choice. Under one common parent, picking a direction for one wall would
            // clear the others.
            for (int i = 0; i < 3; ++i) siatka(ga)->addWidget(radio(ga, a.numery[i], a.kierunki[i], i == 1), 0, i);
            siatka(g)->addWidget(ga, siatka(g)->rowCount(), 0, 1, 3);
        }
        sciany->addWidget(g, k / 2, k % 2);
    }
    srodek->addLayout(sciany);
    srodek->addStretch();

    // Supply modes with their targets and the PID controller.
    QGroupBox* g8 = grupa("GroupBox8", QString::fromUtf8("Wybór trybu pracy systemu wentylacji"));
    const std::pair<int, const char*> mody[6] = {
        {17, "ts, RHs wg. profilu czasowego"},
        {18, "ts, RHs  dobierana automatycznie dla utrzymania zadanej ti i RHi "},
        {32, "ts, RHs równe parametrom powietrza zewnętrznego "},
        {33, "ts dobierana automatycznie dla utrzymania ti zad.  - RHi wynikowe "},
        {34, "Chłodzenie adiabatyczne bezpośrednie"},
        {35, "SZE - bilans sezonowy (ti, RHi zad.)"}};
    // These buttons share the group g8 as parent and so form one choice, with 17 checked at the
    // start. PodlaczHandlery48() and the table in TrybNawiewuClick() use the same six numbers.
    for (const auto& [nr, tekst] : mody) siatka(g8)->addWidget(radio(g8, nr, tekst, nr == 17), siatka(g8)->rowCount(), 0, 1, 3);
    pole(g8, "Edit84", QStringLiteral("ti_req"));
    pole(g8, "Edit83", QStringLiteral("ts_min"));
    pole(g8, "Edit85", QStringLiteral("ts_max"));
    pole(g8, "Edit95", QStringLiteral("RHi_req"));
    // Edit95 has no row in kJednostki, so its unit is placed by hand beside the field just made.
    // It has an object name because TrybNawiewuClick() shows and hides it.
    siatka(g8)->addWidget(etykieta(QStringLiteral("LabelRHiReqJedn"), QStringLiteral("%"), g8), siatka(g8)->rowCount() - 1, 2);
    pole(g8, "Edit112", QStringLiteral("tccs"));
    pole(g8, "Edit113", QStringLiteral("h"));
    auto* sat = etykieta(QStringLiteral("LabelSat"), QStringLiteral("sat"), g8);
    auto* satJedn = etykieta(QStringLiteral("LabelSatJedn"), QStringLiteral("%"), g8);
    siatka(g8)->addWidget(sat, siatka(g8)->rowCount() - 1, 2);
    siatka(g8)->addWidget(satJedn, siatka(g8)->rowCount() - 1, 3);
    QCheckBox* pid = pudelko(g8, "CheckBox6", "SYMULACJA Z UŻYCIEM REGLATORA TEMPERATURY PID", false);
    siatka(g8)->addWidget(pid, siatka(g8)->rowCount(), 0, 1, 3);
    pole(g8, "Edit86", QStringLiteral("t"));
    auto* d = etykieta(QStringLiteral("LabelPidD"), QStringLiteral("D"), g8);
    auto* kelwin = etykieta(QStringLiteral("LabelPidK"), QStringLiteral("K"), g8);
    siatka(g8)->addWidget(d, siatka(g8)->rowCount() - 1, 2);
    siatka(g8)->addWidget(kelwin, siatka(g8)->rowCount() - 1, 3);
    pole(g8, "Edit87", QStringLiteral("Kp"));
    pole(g8, "Edit88", QStringLiteral("Ki"));
    pole(g8, "Edit89", QStringLiteral("Kd"));
    prawa->addWidget(g8);

    // Heat recovery: the box before the extract airflow it writes.
    QCheckBox* odzysk = pudelko(this, "CheckBox7", "Uwzględnij odzysk ciepła", false);
    prawa->addWidget(odzysk);
    QGroupBox* g20 = grupa("GroupBox20", QString::fromUtf8("Odzysk ciepła"));
    pole(g20, "Edit103", QStringLiteral("Vex"));
    pole(g20, "Edit90", QStringLiteral("eta t [%]"));
    pole(g20, "Edit92", QStringLiteral("eta m [%]"));
    pole(g20, "Edit93", QStringLiteral("rec [%]"));
    // Set by hand to agree with the unchecked box above: CheckBox7Click() runs when the box is
    // toggled, not for its starting state.
    g20->setEnabled(false);
    prawa->addWidget(g20);

    // Climate: location lists and the source.
    const auto lista = [&](QComboBox* c, const char* nazwa, const char* podpis, const char* nazwaPodpisu) {
        c->setObjectName(QString::fromLatin1(nazwa));
        c->setPlaceholderText(core::TekstJezyka(2000, QStringLiteral("WYBIERZ")));
        c->setMinimumWidth(160);
        KolejnoscKontrolek.push_back(c);
        const int w = siatka(g21)->rowCount();
        siatka(g21)->addWidget(etykieta(QString::fromLatin1(nazwaPodpisu), QString::fromUtf8(podpis), g21), w, 0);
        siatka(g21)->addWidget(c, w, 1, 1, 2);
        return c;
    };
    // The lists are made in the order country, city, region, which sets both their rows and their
    // places in KolejnoscKontrolek.
    ComboBox3 = lista(new QComboBox(g21), "ComboBox3", "PAŃSTWO", "Label245");
    ComboBox3->setEditable(true);
    // The city list comes from NowaListaMiast48() because it is a subclass that can report its
    // popup opening and closing.
    ComboBox2 = lista(NowaListaMiast48(g21), "ComboBox2", "MIASTO", "LabelMiasto");
    ComboBox2->setEditable(true);
    ComboBox4 = lista(new QComboBox(g21), "ComboBox4", "REGION", "LabelRegion");
    QGroupBox* g23 = grupa("GroupBox23", QString::fromUtf8("ŹRÓDŁO DANYCH"), g21);
    RadioButton21 = radio(g23, 21, "EPW", true);
    RadioButton22 = radio(g23, 22, "WEATHER API", false);
    siatka(g23)->addWidget(RadioButton21, 0, 0);
    siatka(g23)->addWidget(RadioButton22, 1, 0);
    siatka(g21)->addWidget(g23, siatka(g21)->rowCount(), 0, 1, 3);
    siatka(g21)->addWidget(etykieta(QStringLiteral("Label240"), QString::fromUtf8("Wybór danych klimatycznych"), g21), 0, 3);
    // An explicit hide() holds when the window is shown, so the climate group stays out of sight
    // until TrybPracyClick(2) shows it.
    g21->hide();
    prawa->addWidget(g21);

    // Results of a run, in the order of the results table.
    QGroupBox* g2 = grupa("GroupBox2", QStringLiteral("Wyniki"));
    const std::pair<const char*, const char*> wyniki[] = {
        {"Edit22", "ti"},        {"Edit23", "RHi [%]"},   {"Edit24", "xi"},        {"Edit19", "ti max"},
        {"Edit71", "ti min"},    {"Edit18", "RHi max [%]"}, {"Edit70", "RHi min [%]"}, {"Edit9", "xi max"},
        {"Edit20", "xi min"},    {"Edit108", "Qh max"},   {"Edit52", "Qh-d max"},  {"Edit109", "Qc max"},
        {"Edit110", "mw max"},   {"Edit111", "mw min"},   {"Edit114", "Qh"},       {"Edit53", "Qh-d"},
        {"Edit54", "Qh + Qh-d"}, {"Edit115", "Qc"},       {"Edit116", "mw+"},      {"Edit117", "mw-"}};
    // Read-only for the user, but setText() still works, which is how PokazWynikiRunu() fills them
    // by object name. Being made by pole(), they are also part of KolejnoscKontrolek.
    for (const auto& [nazwa, podpis] : wyniki) pole(g2, nazwa, QString::fromUtf8(podpis))->setReadOnly(true);
    prawa->addWidget(g2);

    QGroupBox* g22 = grupa("GroupBox22", QStringLiteral("Jednostki czasu"));
    siatka(g22)->addWidget(radio(g22, 3, "sekundy [s]", true), 0, 0);
    siatka(g22)->addWidget(radio(g22, 4, "godziny [h]", false), 0, 1);
    siatka(g22)->addWidget(radio(g22, 19, "days", false), 0, 2);
    siatka(g22)->addWidget(radio(g22, 20, "months", false), 0, 3);
    prawa->addWidget(g22);

    // The schematic: a section and a plan with their annotation labels.
    auto* schemat = new QFrame(this);
    schemat->setObjectName(QStringLiteral("Schemat"));
    auto* us = new QGridLayout(schemat);
    TImage* obraz1 = ObrazSchematu48("Image1", "pomieszczenie_przekroj.bmp", schemat);
    TImage* obraz2 = ObrazSchematu48("Image2", "pomieszczenie_rzut.bmp", schemat);
    us->addWidget(etykieta(QStringLiteral("Label220"), QStringLiteral("PRZEKRÓJ X-X"), schemat), 0, 0);
    us->addWidget(etykieta(QStringLiteral("Label221"), QString::fromUtf8("RZUT POMIESZCZENIA"), schemat), 0, 1);
    us->addWidget(obraz1, 1, 0);
    us->addWidget(obraz2, 1, 1);
    const char* const opisy[] = {"Label204", "Label205", "Label206", "Label207", "Label223", "Label208", "Label224",
                                 "Label209", "Label210", "Label211", "Label214", "Label212", "Label215", "Label213",
                                 "Label222", "Label218", "Label219", "Label216", "Label217"};
    int i = 0;
    for (const char* n : opisy) {
        // Two labels to a row below the pictures: index 0 goes to row 2, column 0, index 3 to row
        // 3, column 1, and the last, index 18, to row 11, column 0.
        us->addWidget(etykieta(QString::fromLatin1(n), QString(), schemat), 2 + i / 2, i % 2);
        ++i;
    }
    findChild<QLabel*>(QStringLiteral("Label216"))->setText(QStringLiteral("Ti=f(t)"));
    findChild<QLabel*>(QStringLiteral("Label217"))->setText(QStringLiteral("RHi=f(t)"));
    // These two labels are in no layout and would be drawn over the corner of the schematic if
    // they were not hidden.
    etykieta(QStringLiteral("Label168"), QStringLiteral("Parametry przegrody"), schemat)->hide();
    etykieta(QStringLiteral("Label170"), QStringLiteral("Parametry okna"), schemat)->hide();
    prawa->addWidget(schemat);
    prawa->addStretch();

    // The run and project buttons with the progress bar.
    auto* przyciski = new QHBoxLayout;
    const std::pair<const char*, const char*> bb[] = {
        {"BitBtn1", "ZAPISZ"}, {"BitBtn2", "OTWÓRZ "}, {"BitBtn3", "RAPORT"}, {"BitBtn6", "START"},
        {"BitBtn7", "STOP"},   {"BitBtn4", "PAUZA"},   {"BitBtn5", "WZNÓW"},  {"BitBtn8", "MANUAL"},
        {"SpeedButton23", "USTAWIENIA"}, {"SpeedButton16", "VIDEO"}, {"SpeedButton31", "Samouczek"}};
    for (const auto& [nazwa, tekst] : bb) przyciski->addWidget(przycisk(nazwa, tekst, tresc));
    for (TImage* o : UtworzObrazkiStanu48(tresc)) przyciski->addWidget(o);
    ProgressBar1 = new QProgressBar(tresc);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    przyciski->addWidget(ProgressBar1, 1);
    QPushButton* zamknij = przycisk("BitBtn9", "", tresc);
    zamknij->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    przyciski->addWidget(zamknij);
    kolumny->addLayout(przyciski, 1, 0, 1, 3);

    // Seven chart panels, each with its bitmap, enlarge and export buttons.
    const char* const pobierz[7] = {"SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5",
                                    "SpeedButton7", "SpeedButton6", "SpeedButton14"};
    const char* const powieksz[7] = {"SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton11",
                                     "SpeedButton12", "SpeedButton13", "SpeedButton15"};
    auto* wykresy = new QGridLayout;
    FSiatkaWykresow = wykresy;
    for (int n = 0; n < 7; ++n) {
        auto* panel = new QFrame(tresc);
        panel->setObjectName(QStringLiteral("Panel%1").arg(n + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumHeight(320);
        auto* up = new QVBoxLayout(panel);
        up->setContentsMargins(2, 2, 2, 2);
        // EXPORT, POBIERZ and MAX/MIN side by side at the panel's right edge.
        auto* rzad = new QHBoxLayout;
        rzad->addStretch();
        QPushButton* eksport = przycisk(QStringLiteral("SpeedButton%1").arg(24 + n).toLatin1().constData(), "EXPORT", panel);
        // FormActivate() decides whether the export buttons appear.
        eksport->hide();
        rzad->addWidget(eksport);
        rzad->addWidget(przycisk(pobierz[n], "POBIERZ", panel));
        rzad->addWidget(przycisk(powieksz[n], "MAX/MIN", panel));
        up->addLayout(rzad);
        up->addWidget(NowyWykres48(n, panel), 1);
        // Seven panels in two columns fill rows 0 to 3, with the last one alone on the left.
        wykresy->addWidget(panel, n / 2, n % 2);
    }
    kolumny->addLayout(wykresy, 2, 0, 1, 3);

    // Design state: the supply-mode group and its fields hidden, the PID fields too.
    g8->hide();
    // These fields are hidden one by one as well as through their group, so showing GroupBox8 does
    // not bring them up. TrybNawiewuClick() shows the target fields its mode needs and
    // CheckBox6Click() the PID fields.
    for (const char* n : {"Edit84", "Edit83", "Edit85", "Edit95", "Edit112", "Edit113", "Edit86", "Edit87", "Edit88",
                          "Edit89"}) {
        findChild<QLineEdit*>(QString::fromLatin1(n))->hide();
        if (QLabel* p = podpisy.value(QString::fromLatin1(n))) p->hide();
    }
    for (QLabel* l : {sat, satJedn, d, kelwin}) l->hide();
    for (const char* n : {"Label32", "Label229", "Label89", "Label88", "LabelRHiReqJedn"})
        findChild<QLabel*>(QString::fromLatin1(n))->hide();
    pid->hide();
    // Kept for the handlers, which hide a field's caption together with the field.
    FPodpisy = podpisy;
    (void)godziny;
}

void TForm48::PodlaczHandlery48()
{
    // toggled is used rather than clicked because it also fires when code changes the state.
    // TrybPracyClick(), for one, unchecks CheckBox6 and counts on CheckBox6Click() to hide the PID
    // fields. Setting the state a box already has emits nothing.
    const auto klik = [this](const char* nazwa, void (TForm48::*h)()) {
        connect(K<QAbstractButton>(nazwa), &QAbstractButton::toggled, this, [this, h] { (this->*h)(); });
    };
    klik("CheckBox1", &TForm48::CheckBox1Click);
    klik("CheckBox2", &TForm48::CheckBox2Click);
    klik("CheckBox3", &TForm48::CheckBox3Click);
    klik("CheckBox4", &TForm48::CheckBox4Click);
    klik("CheckBox5", &TForm48::CheckBox5Click);
    klik("CheckBox6", &TForm48::CheckBox6Click);
    klik("CheckBox7", &TForm48::CheckBox7Click);
    // Switching a radio button also turns its neighbour off, which emits a second toggled. Acting
    // on the button that came on keeps a change of mode from running its handler twice.
    const auto wlaczony = [this](const char* nazwa, std::function<void()> h) {
        connect(K<QAbstractButton>(nazwa), &QAbstractButton::toggled, this, [h](bool on) {
            if (on) h();
        });
    };
    wlaczony("RadioButton1", [this] { TrybPracyClick(0); });
    wlaczony("RadioButton2", [this] { TrybPracyClick(1); });
    wlaczony("RadioButton31", [this] { TrybPracyClick(2); });
    for (int nr : {17, 18, 32, 33, 34, 35})
        wlaczony(QStringLiteral("RadioButton%1").arg(nr).toLatin1().constData(), [this, nr] { TrybNawiewuClick(nr); });
    // The second column is the wall index used by AzymutClick(): 0 N, 1 S, 2 E, 3 W. The rows
    // repeat the button numbers and directions that ZbudujOkno48() gives to the azimuth groups, so
    // the two tables have to be changed together.
    const struct {
        int nr, sciana;
        const char* az;
    } az[] = {{6, 0, "NW"},  {5, 0, "N"},  {7, 0, "NE"},  {8, 1, "SW"},  {9, 1, "S"},   {10, 1, "SE"},
              {14, 2, "NE"}, {15, 2, "E"}, {16, 2, "SE"}, {11, 3, "NW"}, {12, 3, "W"}, {13, 3, "SW"}};
    for (const auto& a : az) {
        const int sciana = a.sciana;
        const QString kierunek = QString::fromLatin1(a.az);
        wlaczony(QStringLiteral("RadioButton%1").arg(a.nr).toLatin1().constData(),
                 [this, sciana, kierunek] { AzymutClick(sciana, kierunek); });
    }
    for (int nr : {3, 4, 19, 20})
        wlaczony(QStringLiteral("RadioButton%1").arg(nr).toLatin1().constData(), [this] { PrzelaczJednostkeCzasu(); });

    // textChanged fires for setText() as well as for typing, which lets fields drive each other: a
    // new Edit5 may rewrite Edit91, whose handler then refreshes the infiltration label. A chain
    // ends where the text stays the same, since no signal is sent then.
    const auto zmiana = [this](const char* nazwa, std::function<void()> h) {
        connect(K<QLineEdit>(nazwa), &QLineEdit::textChanged, this, [h] { h(); });
    };
    zmiana("Edit2", [this] { Edit2Change(); });
    zmiana("Edit3", [this] { Edit3Change(); });
    zmiana("Edit5", [this] { GeometriaChange(0); });
    zmiana("Edit6", [this] { GeometriaChange(1); });
    zmiana("Edit7", [this] { GeometriaChange(2); });
    zmiana("Edit91", [this] { Edit91Change(); });
    zmiana("Edit8", [this] { Edit8Change(); });
    zmiana("Edit10", [this] { Edit10Change(); });
    zmiana("Edit14", [this] { Edit14Change(); });
    zmiana("Edit17", [this] { Edit17Change(); });
    zmiana("Edit11", [this] { Edit11Change(); });
    zmiana("Edit12", [this] { Edit12Change(); });
    zmiana("Edit13", [this] { Edit13Change(); });

    connect(K<QPushButton>("SpeedButton1"), &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(K<QPushButton>("BitBtn8"), &QPushButton::clicked, this, [this] { BitBtn8Click(); });
    connect(K<QPushButton>("BitBtn9"), &QPushButton::clicked, this, [this] { close(); });
    connect(K<QPushButton>("BitBtn1"), &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(K<QPushButton>("BitBtn2"), &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Reports, settings, video help and the tour wait for their windows:
    // their buttons do nothing yet.
}

// The old highlight is removed first, so greying a row twice does not pile up entries and szary =
// false simply restores it. Without Form52 there is no table to mark and the call does nothing.
void TForm48::SzaryWiersz(int wiersz, bool szary)
{
    if (!Form52) return;
    Form52->ClearRowHighlight(wiersz);
    if (szary) Form52->AddRowHighlight(wiersz, kKolorNieuzywanegoWiersza, kKolorNieuzywanegoWiersza);
}

namespace {

// A missing button counts as not checked, so callers need no test of their own.
bool Zaznaczony(const TForm48* o, const char* n)
{
    auto* b = o->findChild<QAbstractButton*>(QString::fromLatin1(n));
    return b && b->isChecked();
}

// A label that cannot be found is passed over without a message.
void UstawTekst(const TForm48* o, const char* n, const QString& t)
{
    if (auto* l = o->findChild<QLabel*>(QString::fromLatin1(n))) l->setText(t);
}

}  // namespace

// The field is open when the option is on and the mode is not PROFIL (RadioButton2); otherwise it
// is disabled and the schematic shows zero. The typed value stays in the field, so switching the
// option back on brings it back to the label.
void TForm48::CheckBox1Click()
{
    QLineEdit* e = K<QLineEdit>("Edit10");
    const bool on = Zaznaczony(this, "CheckBox1");
    if (on && !Zaznaczony(this, "RadioButton2")) {
        e->setEnabled(true);
        UstawTekst(this, "Label207", QStringLiteral("Qg=") + e->text() + QStringLiteral("kW"));
    } else {
        e->setEnabled(false);
        UstawTekst(this, "Label207", QStringLiteral("Qg=0kW"));
    }
    UstawTekst(this, "Label223", K<QLabel>("Label207")->text());
    // The table rows follow the check box alone, whatever the operating mode.
    for (int w : {1, 3, 4, 5}) SzaryWiersz(w, !on);
}

// The moisture counterpart of CheckBox1Click(), with the same condition; it has a single row in
// the profile table.
void TForm48::CheckBox2Click()
{
    QLineEdit* e = K<QLineEdit>("Edit14");
    const bool on = Zaznaczony(this, "CheckBox2");
    if (on && !Zaznaczony(this, "RadioButton2")) {
        e->setEnabled(true);
        UstawTekst(this, "Label208", QStringLiteral("mwg=") + e->text() + QStringLiteral("kg/h"));
    } else {
        e->setEnabled(false);
        UstawTekst(this, "Label208", QStringLiteral("mwg=0kg/h"));
    }
    UstawTekst(this, "Label224", K<QLabel>("Label208")->text());
    SzaryWiersz(2, !on);
}

void TForm48::CheckBox3Click()
{
    // The equipment fields open only when the option is on and the mode is not PROFIL. The mass
    // shown on both schematic labels falls to zero under the same condition, while Edit17 keeps
    // its number.
    const bool wlacz = Zaznaczony(this, "CheckBox3") && !Zaznaczony(this, "RadioButton2");
    for (const char* n : {"Edit15", "Edit16", "Edit17", "Edit94", "Edit102"}) K<QLineEdit>(n)->setEnabled(wlacz);
    UstawTekst(this, "Label213",
               wlacz ? QStringLiteral("m=") + K<QLineEdit>("Edit17")->text() + QStringLiteral("kg") : QStringLiteral("m=0kg"));
    UstawTekst(this, "Label222", K<QLabel>("Label213")->text());
}

// Shows or hides the whole envelope, together with the geographic group and the azimuth groups,
// and carries the state over to CheckBox5.
void TForm48::CheckBox4Click()
{
    const bool on = CheckBox4->isChecked();
    for (const char* n : {"GroupBox14", "GroupBox15", "GroupBox16", "GroupBox17", "GroupBox18", "GroupBox19",
                          "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7"})
        K(n)->setVisible(on);
    K<QCheckBox>("CheckBox5")->setChecked(on);
}

void TForm48::CheckBox5Click()
{
    // Moisture accumulation in the envelope cannot be on without CheckBox4, so a tick is taken
    // back at once. The change calls this handler a second time, where the box is already clear
    // and the chain stops.
    if (!CheckBox4->isChecked()) K<QCheckBox>("CheckBox5")->setChecked(false);
}

void TForm48::CheckBox6Click()
{
    const bool on = Zaznaczony(this, "CheckBox6");
    // The message appears when the option is turned on and comes before the PID fields do, because
    // the box is modal unless Komunikat48 takes it.
    if (on) Pokaz(this, L(1800));
    for (const char* n : {"Edit86", "Edit87", "Edit88", "Edit89"}) {
        K(n)->setVisible(on);
        if (QLabel* p = FPodpisy.value(QString::fromLatin1(n))) p->setVisible(on);
    }
    K("LabelPidD")->setVisible(on);
    K("LabelPidK")->setVisible(on);
}

void TForm48::CheckBox7Click()
{
    const bool on = Zaznaczony(this, "CheckBox7");
    K("GroupBox20")->setEnabled(on);
    // Switching heat recovery off overwrites the extract airflow with zero. The group is disabled
    // by then, but that blocks the user and not setText().
    if (!on) K<QLineEdit>("Edit103")->setText(QStringLiteral("0"));
    const bool profil = Zaznaczony(this, "RadioButton2") || Zaznaczony(this, "RadioButton31");
    if (on && profil) {
        // Built here instead of through Pokaz() because this message has neither icon nor title.
        if (Komunikat48) Komunikat48(QMessageBox::NoIcon, QString(), L(2267));
        else QMessageBox(QMessageBox::NoIcon, QString(), L(2267), QMessageBox::Ok, this).exec();
    }
    // Rows 17 and 18 are in use only when heat recovery is on in one of the two profile modes;
    // otherwise they are grey.
    const bool szare = !(on && profil);
    SzaryWiersz(17, szare);
    SzaryWiersz(18, szare);
}

// The schematic's value labels as the mode wants them: values in CONST, "f(t)" in
// the profile modes.
void TForm48::EtykietyTrybu()
{
    const bool c = Zaznaczony(this, "RadioButton1");
    // Writes one text to a pair of labels. With 500 in Edit12, CONST gives "Vs=500m³/h" on
    // Label209 and Label210, and the other modes give "Vs=f(t)".
    const auto para = [this, c](const char* a, const char* b, const QString& przed, const char* pole, const QString& po) {
        const QString t = c ? przed + K<QLineEdit>(pole)->text() + po : przed + QStringLiteral("f(t)");
        UstawTekst(this, a, t);
        UstawTekst(this, b, t);
    };
    // The equipment mass has no "f(t)" form, so outside CONST its labels are left as they are.
    if (c) {
        UstawTekst(this, "Label213", QStringLiteral("m=") + K<QLineEdit>("Edit17")->text() + QStringLiteral("kg"));
        UstawTekst(this, "Label222", K<QLabel>("Label213")->text());
    }
    para("Label207", "Label223", QStringLiteral("Qg="), "Edit10", QStringLiteral("kW"));
    para("Label208", "Label224", QStringLiteral("mwg="), "Edit14", QStringLiteral("kg/h"));
    para("Label209", "Label210", QStringLiteral("Vs="), "Edit12", QString::fromUtf8("m³/h"));
    para("Label211", "Label214", QStringLiteral("ts="), "Edit11", QString::fromUtf8("°C"));
    para("Label212", "Label215", QStringLiteral("RHs="), "Edit13", QStringLiteral("%"));
}

// tryb is 0 for CONST, 1 for PROFIL and 2 for PROFIL + KLIMAT. The method sets the whole window
// for the mode, and several steps below depend on their order, since unchecking a box runs that
// box's own handler.
void TForm48::TrybPracyClick(int tryb)
{
    Pokaz(this, tryb == 0 ? L(1795) : tryb == 1 ? L(1796) : L(1797));
    const bool c = tryb == 0;
    K("SpeedButton1")->setVisible(!c);
    K("GroupBox8")->setVisible(!c);
    K("GroupBox21")->setVisible(tryb == 2);
    // These inputs are open in CONST alone; the profile modes show "f(t)" for the supply values on
    // the schematic instead.
    for (const char* n : {"Edit11", "Edit12", "Edit13", "Edit72", "Edit103", "Edit93"}) K(n)->setEnabled(c);
    // The mode and the option must both allow input, so going back to CONST does not open a field
    // whose check box is off.
    K("Edit10")->setEnabled(c && Zaznaczony(this, "CheckBox1"));
    K("Edit14")->setEnabled(c && Zaznaczony(this, "CheckBox2"));
    // Edit44 to Edit49 are the te fields of the four walls, the roof and the floor, in that order.
    for (int n = 44; n <= 49; ++n)
        findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))->setEnabled(c && CheckBox4->isChecked());
    EtykietyTrybu();
    if (!c) {
        auto* pid = K<QCheckBox>("CheckBox6");
        // Unchecking a ticked box runs CheckBox6Click(), which hides the PID fields. The
        // visibility that follows must agree with the pid column in TrybNawiewuClick(): modes 18,
        // 33 and 35.
        pid->setChecked(false);
        pid->setVisible(Zaznaczony(this, "RadioButton18") || Zaznaczony(this, "RadioButton33") ||
                        Zaznaczony(this, "RadioButton35"));
        K<QCheckBox>("CheckBox7")->setChecked(false);
        // The same four modes, 17, 18, 33 and 35, are those whose odzysk value is not 2 in
        // TrybNawiewuClick(). A new supply mode has to be entered in both places.
        const bool odzysk = Zaznaczony(this, "RadioButton17") || Zaznaczony(this, "RadioButton18") ||
                            Zaznaczony(this, "RadioButton33") || Zaznaczony(this, "RadioButton35");
        K("GroupBox20")->setVisible(odzysk);
        K("CheckBox7")->setVisible(odzysk);
    }
    // Has to come before rows 17 and 18 are greyed, or it would wipe those marks in mode 1. In
    // mode 2 the other highlights are kept.
    if (Form52 && tryb != 2) Form52->ClearAllHighlights();
    if (tryb != 0) {
        // Done here directly because CheckBox7Click() does not run when the box was already
        // unchecked.
        SzaryWiersz(17, true);
        SzaryWiersz(18, true);
    }
    if (tryb == 2) {
        DatyChange();
        // The groups are shown explicitly: if CheckBox4 is already checked, setChecked(true) emits
        // nothing and CheckBox4Click() would not do it.
        for (const char* n : {"GroupBox14", "GroupBox15", "GroupBox16", "GroupBox17", "GroupBox18", "GroupBox19",
                              "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7"})
            K(n)->show();
        // CheckBox4 has to be set before CheckBox5, since CheckBox5Click() clears its box again
        // while CheckBox4 is off.
        CheckBox4->setChecked(true);
        K<QCheckBox>("CheckBox5")->setChecked(true);
    }
}

// Finds the row for the chosen button and applies it; a number that is not in the table changes
// nothing. The table is rebuilt at each call, so its texts are looked up anew rather than kept
// from the first use.
void TForm48::TrybNawiewuClick(int przycisk)
{
    const struct {
        int nr;
        QString linia;  // the box's text; none for the seasonal balance
        // The flags are, in turn, the chart series SeriaNr48(4), the temperature target fields,
        // the RHi target and the sat field. Mode 33, for example, shows the temperature targets
        // and the PID box but no RHi target, while mode 34 shows just the sat field.
        bool tsd, cele, rh, sat;
        int odzysk;  // 0 visible and unchecked, 1 visible, 2 hidden and unchecked
        bool pid;
    } tabela[] = {{17, L(1793), false, false, false, false, 0, false}, {18, L(1794), true, true, true, false, 1, true},
                  {33, L(1989), false, true, false, false, 1, true},   {35, QString(), true, true, true, false, 1, true},
                  {32, L(1985), false, false, false, false, 2, false}, {34, L(2109), false, false, false, true, 2, false}};
    for (const auto& t : tabela) {
        if (t.nr != przycisk) continue;
        if (t.nr != 35) Pokaz(this, t.linia);
        SeriaTsdAktywna = t.tsd;
        // The flag above is stored even when there is no such graph yet; the visibility is set
        // only if there is one.
        if (QCPGraph* g = SeriaNr48(4)) g->setVisible(t.tsd);
        const auto pokaz = [this](std::initializer_list<const char*> pola, std::initializer_list<const char*> inne, bool on) {
            for (const char* n : pola) {
                K(n)->setVisible(on);
                // Enabled in both cases, so that a field shown again later is ready for input
                // whatever state it was left in.
                K(n)->setEnabled(true);
                if (QLabel* p = FPodpisy.value(QString::fromLatin1(n))) p->setVisible(on);
            }
            for (const char* n : inne) K(n)->setVisible(on);
        };
        pokaz({"Edit84", "Edit83", "Edit85", "Edit112"}, {"Label229", "Label32", "Label89", "Label88"}, t.cele);
        pokaz({"Edit95"}, {"LabelRHiReqJedn"}, t.rh);
        pokaz({"Edit113"}, {"LabelSat", "LabelSatJedn"}, t.sat);
        K("GroupBox20")->setVisible(t.odzysk != 2);
        K("CheckBox7")->setVisible(t.odzysk != 2);
        // Value 1 leaves the user's choice of heat recovery alone; 0 and 2 switch it off, and
        // through CheckBox7Click() that also sets the extract airflow to zero.
        if (t.odzysk != 1) K<QCheckBox>("CheckBox7")->setChecked(false);
        auto* pid = K<QCheckBox>("CheckBox6");
        pid->setVisible(t.pid);
        if (!t.pid) pid->setChecked(false);
    }
}

bool TForm48::TiltRB35() const { return Zaznaczony(this, "RadioButton35"); }

// Stores the direction and rewrites the six captions and the group title to match. For wall 0 and
// "NE" the captions become "Aw(NE)", "Ao(NE)" and so on. The range test guards the tables, which
// have four walls; the roof and the floor have no azimuth.
void TForm48::AzymutClick(int sciana, const QString& az)
{
    if (sciana < 0 || sciana > 3) return;
    AzymutyScian48[std::size_t(sciana)] = az;
    for (int i = 0; i < 6; ++i)
        UstawTekst(this, kEtykietyScian[sciana][i], QString::fromLatin1(kPrzedrostkiScian[i]) + az + QStringLiteral(")"));
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(14 + sciana)))
        g->setTitle(L(1775) + az + QStringLiteral("\""));
}

// Updates the label of the dimension that changed, then recalculates from the three together, so
// it makes no difference to the areas which field was edited. wymiar is 0 for A, 1 for B and 2 for
// H; another value skips the label but still recalculates.
void TForm48::GeometriaChange(int wymiar)
{
    const bool ip = core::CzyIP();
    const char* pola[3] = {"Edit5", "Edit6", "Edit7"};
    const char* etykiety[3] = {"Label205", "Label206", "Label204"};
    const char* przedrostki[3] = {"A=", "B=", "H="};
    if (wymiar >= 0 && wymiar < 3)
        UstawTekst(this, etykiety[wymiar], QString::fromLatin1(przedrostki[wymiar]) + K<QLineEdit>(pola[wymiar])->text() +
                                               (ip ? QStringLiteral("ft") : QStringLiteral("m")));
    double w[3];
    for (int i = 0; i < 3; ++i) {
        // One dimension that does not parse ends the work before any area or volume is touched.
        // The label above has by then already taken the raw text.
        if (!numtext::TryStrToFloat(K<QLineEdit>(pola[i])->text(), w[i])) return;
        // From here on the sizes are metric; pole() and the volume step convert back when the
        // fields are shown in IP units.
        if (ip) w[i] = ft2m_48(w[i]);
    }
    const double A = w[0], B = w[1], H = w[2];
    const auto ustawienie = [](const char* n) {
        // Without Form56, or without the box in it, the setting counts as off and the matching
        // fields keep what the user typed.
        auto* c = Form56 ? Form56->findChild<QCheckBox*>(QString::fromLatin1(n)) : nullptr;
        return c && c->isChecked();
    };
    const auto procent = [](int nr) {
        auto* e = Form56 ? Form56->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(nr)) : nullptr;
        double p = 0;
        // && binds tighter than ?:, so a missing field or a text that does not parse gives 0
        // percent.
        return e && numtext::TryStrToFloat(e->text(), p) ? p : 0.0;
    };
    const auto pole = [&](const char* n, double m2) {
        K<QLineEdit>(n)->setText(numtext::FloatToStr(numtext::RoundHalfEven(ip ? m22ft2_48(m2) : m2, 1)));
    };
    // With A = 5, B = 4 and H = 3 the N and S walls get 15, the E and W walls 12, and the roof and
    // floor 20 m².
    if (ustawienie("CheckBox8")) {
        pole("Edit26", A * H);
        pole("Edit27", A * H);
        pole("Edit28", B * H);
        pole("Edit29", B * H);
        pole("Edit30", A * B);
        pole("Edit31", A * B);
    }
    // Step k links CheckBox(k + 2) and percent field Edit(k + 1) of Form56 with Edit(32 + k) here:
    // the four walls and then the roof. The percentage is of the floor area A * B, not of the
    // wall: 15 percent of 20 m² writes 3 m².
    for (int k = 0; k < 5; ++k)
        if (ustawienie(QStringLiteral("CheckBox%1").arg(k + 2).toLatin1().constData()))
            pole(QStringLiteral("Edit%1").arg(32 + k).toLatin1().constData(), A * B * procent(k + 1) / 100.0);
    if (ustawienie("CheckBox1")) {
        const double V = A * B * H;
        // If the text changes, this runs Edit91Change(), which refreshes the volume label and the
        // infiltration flow.
        K<QLineEdit>("Edit91")->setText(numtext::FloatToStr(numtext::RoundHalfEven(ip ? m32ft3_48(V) : V, 1)));
    }
}

// The equipment starts at the room temperature. The copy goes one way and replaces a value typed
// into Edit94; the next method does the same for humidity.
void TForm48::Edit2Change() { K<QLineEdit>("Edit94")->setText(K<QLineEdit>("Edit2")->text()); }
void TForm48::Edit3Change() { K<QLineEdit>("Edit102")->setText(K<QLineEdit>("Edit3")->text()); }

void TForm48::Edit91Change()
{
    UstawTekst(this, "Label218", QStringLiteral("Vi=") + K<QLineEdit>("Edit91")->text() + QString::fromUtf8("m³"));
    // The infiltration flow depends on the volume as well as on the air change rate, so it is
    // recalculated from here too.
    Edit8Change();
}

void TForm48::Edit8Change()
{
    double n = 0, V = 0;
    // If either number does not parse, the old label stays. Otherwise n = 0.5 and V = 60 give a
    // flow of 30.
    if (!numtext::TryStrToFloat(K<QLineEdit>("Edit8")->text(), n) ||
        !numtext::TryStrToFloat(K<QLineEdit>("Edit91")->text(), V))
        return;
    UstawTekst(this, "Label219",
               QStringLiteral("Vinf=") + numtext::FloatToStr(numtext::RoundHalfEven(n * V, 0)) + QString::fromUtf8("m³/h"));
}

// Three outcomes: "f(t)" outside CONST, the typed value in CONST with the option on, and zero in
// CONST with it off. Both schematic drawings get the same text.
void TForm48::Edit10Change()
{
    QString t = QStringLiteral("Qg=f(t)");
    if (Zaznaczony(this, "RadioButton1"))
        t = Zaznaczony(this, "CheckBox1") ? QStringLiteral("Qg=") + K<QLineEdit>("Edit10")->text() + QStringLiteral("kW")
                                          : QStringLiteral("Qg=0kW");
    UstawTekst(this, "Label207", t);
    UstawTekst(this, "Label223", t);
}

void TForm48::Edit14Change()
{
    QString t = QStringLiteral("mwg=f(t)");
    if (Zaznaczony(this, "RadioButton1"))
        t = Zaznaczony(this, "CheckBox2") ? QStringLiteral("mwg=") + K<QLineEdit>("Edit14")->text() + QStringLiteral("kg/h")
                                          : QStringLiteral("mwg=0kg/h");
    UstawTekst(this, "Label208", t);
    UstawTekst(this, "Label224", t);
}

void TForm48::Edit17Change()
{
    const QString t = Zaznaczony(this, "CheckBox3") ? QStringLiteral("m=") + K<QLineEdit>("Edit17")->text() + QStringLiteral("kg")
                                                    : QStringLiteral("m=0kg");
    UstawTekst(this, "Label213", t);
    UstawTekst(this, "Label222", t);
}

void TForm48::Edit11Change()
{
    const QString t = Zaznaczony(this, "RadioButton1") ? QStringLiteral("ts=") + K<QLineEdit>("Edit11")->text() + QString::fromUtf8("°C")
                                                       : QStringLiteral("ts=f(t)");
    UstawTekst(this, "Label211", t);
    UstawTekst(this, "Label214", t);
}

void TForm48::Edit12Change()
{
    const QString v = K<QLineEdit>("Edit12")->text();
    const QString t = Zaznaczony(this, "RadioButton1") ? QStringLiteral("Vs=") + v + QString::fromUtf8("m³/h") : QStringLiteral("Vs=f(t)");
    UstawTekst(this, "Label209", t);
    UstawTekst(this, "Label210", t);
    // The extract airflow follows the supply airflow in every mode, replacing a separate value
    // typed there. Edit103 is made after Edit12, so restoring the fields in creation order puts
    // the saved extract value back after this copy.
    K<QLineEdit>("Edit103")->setText(v);
}

void TForm48::Edit13Change()
{
    const QString t = Zaznaczony(this, "RadioButton1") ? QStringLiteral("RHs=") + K<QLineEdit>("Edit13")->text() + QStringLiteral("%")
                                                       : QStringLiteral("RHs=f(t)");
    UstawTekst(this, "Label212", t);
    UstawTekst(this, "Label215", t);
}

void TForm48::BitBtn8Click()
{
    const QString plik = platform::InstallationFile(core::CzyPolski() ? QStringLiteral("FEM_USER_MANUAL_PL.pdf")
                                                                      : QStringLiteral("FEM_USER_MANUAL_EN.pdf"));
    // The hook receives the path even when it is empty; the desktop call below is skipped in that
    // case.
    if (OtworzPlik48) {
        OtworzPlik48(plik);
        return;
    }
    if (!plik.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(plik));
}

// Prepares the profile table for the current modes and opens it. Rows 6 to 16 are reset here at
// each opening; rows 1 to 5, 17 and 18 belong to the check box and mode handlers and are not
// touched.
void TForm48::SpeedButton1Click()
{
    if (!Form52) return;
    for (int w = 6; w <= 16; ++w) SzaryWiersz(w, false);
    const bool pk = Zaznaczony(this, "RadioButton31");
    // Mode 34 is the one that shows CheckListBox1. CheckListBox2 is shown in the modes other than
    // 32 and 34.
    bool listaA = false, listaB = true;
    QVector<int> szare;
    if (Zaznaczony(this, "RadioButton17")) {
        // With mode 17 the supply rows 7 and 8 stay open, and rows 9 and 10 are greyed when
        // climate data is used as well.
        if (pk) szare = {9, 10};
    } else if (Zaznaczony(this, "RadioButton32")) {
        listaB = false;
        szare = pk ? QVector<int>{7, 8, 9, 10} : QVector<int>{7, 8};
    } else if (Zaznaczony(this, "RadioButton34")) {
        listaA = true;
        listaB = false;
        szare = pk ? QVector<int>{7, 8, 9, 10} : QVector<int>{7, 8};
    } else {
        szare = pk ? QVector<int>{7, 8, 9, 10} : QVector<int>{7, 8};
    }
    for (int w : szare) SzaryWiersz(w, true);
    Form52->CheckListBox1->setVisible(listaA);
    Form52->CheckListBox2->setVisible(listaB);
    if (QLabel* l = Form52->findChild<QLabel*>(QStringLiteral("LabelCheckListBox1"))) l->setVisible(listaA);
    if (QLabel* l = Form52->findChild<QLabel*>(QStringLiteral("LabelCheckListBox2"))) l->setVisible(listaB);
    // Rows 11 to 16 belong to the six envelope parts, and those marked IsExternal are greyed: for
    // the roof, k = 4 is row 15. With CheckBox4 off, the six rows stay as the reset above left
    // them.
    if (CheckBox4->isChecked())
        for (int k = 0; k < 6; ++k) SzaryWiersz(11 + k, Walls[std::size_t(k)].IsExternal);
    Form52->exec();
}

void TForm48::DopasujDoEkranu48()
{
    if (FSizeAdjustedToScreen) return;
    // Set before the screen is looked up, so the fitting is tried once per window and later
    // activations keep the size and place the user gave it.
    FSizeAdjustedToScreen = true;
    const QScreen* ekran = screen();
    if (!ekran) return;
    const QRect obszar = ekran->availableGeometry();
    // The window is only made smaller, keeping 20 px free in each direction; one that already fits
    // keeps its size. Centring comes afterwards because it uses the new size.
    resize(std::min(width(), obszar.width() - 20), std::min(height(), obszar.height() - 20));
    move(obszar.center() - rect().center());
}

void TForm48::FormResize()
{
    // The scroll box fills the client area less 16 px each way.
    if (auto* s = K("ScrollBox1")) s->setGeometry(0, 0, std::max(0, width() - 16), std::max(0, height() - 16));
}

void TForm48::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void TForm48::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Sam48FormShow();
}

void TForm48::Sam48FormShow()
{
    // Runs from showEvent(), so the work is marked as unsaved at each showing and not just at the
    // first.
    PracaNiezapisana48 = true;
    // The guided tour: its keys and button, and its start at the first showing
    // (room_window_tour.cpp).
    PodepnijSamouczek48();
    if (!CzyNiePokazywacSamouczka48()) {
        // Recorded before the tour is started, so showing the window again does not queue a second
        // start. Passing this to the timer drops the call if the window is destroyed first.
        UstawSamouczek48NiePokazuj(true);
        // Once the window stands on the screen: the example's boxes come over it.
        QTimer::singleShot(0, this, [this] { UruchomSamouczek48(true); });
    }
}

// Brings the window up to date each time it is activated: images, size, export buttons, climate
// lists and wall icons. The steps have to bear repeating.
void TForm48::FormActivate()
{
    SharpenFormImages(this);
    DopasujDoEkranu48();
    bool ea = false;
    {
        platform::SettingsStore rejestr;
        // A missing key or value leaves ea false, so the export buttons stay hidden by default.
        // The inner block destroys the store as soon as the value is read.
        if (rejestr.OpenKeyReadOnly(QStringLiteral("Software\\TERVALIS_SIMULATOR")))
            ea = rejestr.ReadInteger(QStringLiteral("EA")).value_or(0) == 1;
    }
    // 24 to 30 are the seven EXPORT buttons. SpeedButton31 is the tour button, so the test in the
    // loop leaves it alone.
    for (int n = 24; n <= 31; ++n)
        if (auto* b = findChild<QWidget*>(QStringLiteral("SpeedButton%1").arg(n)); b && n != 31) b->setVisible(ea);
    // A filled country list means the climate source has been loaded, and just the region list's
    // visibility is updated. The full refresh is kept for an empty country list with no region
    // chosen, so that returning to the window does not rebuild the lists.
    if (ComboBox3 && ComboBox3->count() > 0) PokazUkryjRegion48();
    else if (ComboBox4 && ComboBox4->currentIndex() < 0) OdswiezZrodloKlimatu();
    else PokazUkryjRegion48();
    UpdateWallButtonsCaptions();
    QPushButton* przyciski[6] = {SpeedButton17, SpeedButton18, SpeedButton19, SpeedButton20, SpeedButton21, SpeedButton22};
    for (int k = 0; k < 6; ++k) {
        const QString plik = platform::InstallationFile(WallDefined[std::size_t(k)] ? QStringLiteral("calc\\corect.bmp")
                                                                                     : QStringLiteral("calc\\warning.bmp"));
        QPixmap obraz;
        // If the picture is missing or does not load, the button keeps the icon it had. The index
        // k matches WallDefined: four walls, then the roof and the floor.
        if (!plik.isEmpty() && QFile::exists(plik) && obraz.load(plik)) przyciski[k]->setIcon(QIcon(obraz));
    }
}

}  // namespace simulation
