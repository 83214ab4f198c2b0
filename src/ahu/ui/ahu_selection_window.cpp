// The AHU selection window: builds every control of the calculator's model,
// keeps widgets and model in step (the model is the one source of truth),
// places the section boxes at their design X positions scaled to the monitor,
// and forwards each event to the calculator as the window's event table says.
#include "ahu/ui/ahu_selection_window.h"
#include "ahu/chart_plot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

#include "ahu/kcw_project.h"
#include "ahu/selection_window_logic.h"
#include "ahu/ui/ahu_results_dialog.h"
#include "shell/ui/image_cache.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/shared_values.h"
#include "physics/converters.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "shell/ui/hint_window.h"

namespace ahu {

// Lets the user edit an air handling chain and see it recalculated. Buduj creates the widgets and
// registers them by name; a user's edit goes from the widget's signal into Kalkulator.M, and a key
// release or click then starts the calculation. Model changes come back through PoZmianie to
// Odswiez, which writes the widget with odswieza_ set so that its signal does not return to the
// model. The model must have its design values before Buduj, and the widgets must exist before
// PoZmianie is connected. FormActivate repeats the pressure reading and the calculation whenever
// the window becomes active.
TForm14* Form14 = nullptr;

namespace {

// A control of the main window itself (not of the windows it owns, which reuse its names).
template <class T>
T* KontrolkaGlownego(QWidget* glowne, const char* nazwa)
{
    // A window opened without a parent has no main window to search. Null is the answer here as
    // well as for a name that is not found, so callers test the result.
    if (!glowne) return nullptr;
    // findChildren follows the object tree, in which a dialog owned by the main window is a child
    // too. Comparing window() keeps only the widgets whose top-level window is the main window
    // itself.
    for (T* w : glowne->findChildren<T*>(QLatin1String(nazwa)))
        if (w->window() == glowne) return w;
    return nullptr;
}

QString Tr(int linia, const char* domyslny) { return core::TekstJezyka(linia, QString::fromUtf8(domyslny)); }
// For texts without a line in the language table: a plain choice between two literals, made at the
// time of the call. Text set this way has to be set again after a language switch.
QString PLEN(const char* pl, const char* en) { return QString::fromUtf8(core::CzyPolski() ? pl : en); }

// One row of a section box: the edit, its caption (label name or "" for a name of
// our own) and its unit (a label of the unit tables, "%" or nothing).
struct TWiersz {
    // The number after "Edit" in the field's object name: 40 makes Edit40.
    int edit;
    const char* napis;
    const char* etykieta;
    const char* jednostka;
};
struct TGrupa {
    const char* nazwa;
    const char* tytul;
    // The top is used as it stands. The left is only a fallback for a box whose width in the model
    // is not positive; otherwise Buduj takes the model's left edge.
    int lewa, gora;  // design position [px]
    std::vector<TWiersz> wiersze;
    std::vector<const char*> dodatki;  // check boxes and radio buttons of the box, in order
};

// The chain: intake and exhaust, the eight section boxes, the room.
const std::vector<TGrupa>& Lancuch()
{
    // Built at the first call and shared by reference afterwards. Rows appear in the box in list
    // order. The row {1, "V", "", "Label58"} gives a caption with a generated name, the field
    // Edit1 and an empty unit label Label58 whose text comes later. A "%" is shown directly, and
    // an empty unit creates no label.
    static const std::vector<TGrupa> g = {
        {"GroupBox7", "CZERPNIA", 8, 136,
         {{40, "NAZWA", "Label104", ""}, {1, "V", "", "Label58"}, {2, "t", "", "Label60"}, {4, "RH", "", "%"},
          {3, "x", "", "Label61"}, {5, "ρ", "", "Label62"}},
         {"CheckBox5"}},
        {"GroupBox8", "WYRZUTNIA", 116, 328,
         {{45, "NAZWA", "Label48", ""}, {29, "V", "", "Label95"}, {30, "t", "", "Label174"}, {32, "RH", "", "%"},
          {31, "x", "", "Label170"}, {33, "ρ", "", "Label166"}, {39, "mw", "", "Label56"}},
         {"CheckBox10", "ComboBox1"}},
        {"GroupBox3", "REKUPERATOR", 233, 8,
         {{41, "NAZWA", "Label109", ""}, {34, "ηt", "", "%"}, {35, "ηx", "Label33", "Label34"},
          {7, "t", "", "Label66"}, {8, "x", "", "Label67"}, {9, "RH", "", "%"}, {10, "ρ", "", "Label69"},
          {28, "Qs", "", "Label70"}, {48, "Qc", "Label73", "Label114"}, {63, "ηt rz.", "", "%"},
          {64, "ηx rz.", "Label113", "%"}},
         {"RadioButton5", "RadioButton6", "RadioButton9", "CheckBox7"}},
        {"GroupBox4", "KOMORA MESZANA", 395, 8,
         {{42, "NAZWA", "Label105", ""}, {36, "r", "r", "%"}, {37, "Vr", "", "Label64"}, {12, "t", "", "Label76"},
          {13, "x", "", "Label77"}, {14, "RH", "", "%"}, {15, "ρ", "", "Label79"}, {27, "Qs", "", "Label71"},
          {49, "Qc", "", "Label116"}},
         {"CheckBox8"}},
        {"GroupBox15", "NAGRZEWNCA", 558, 8,
         {{75, "NAZWA", "", ""}, {70, "t", "", "Label192"}, {71, "x", "", "Label193"}, {72, "RH", "", "%"},
          {73, "ρ", "", "Label195"}, {74, "Q", "", "Label190"}},
         {"CheckBox19"}},
        {"GroupBox5", "CHŁODNICA", 720, 8,
         {{11, "NAZWA", "Label80", ""}, {50, "t", "", "Label82"}, {51, "tccs", "Label118", "Label126"},
          {52, "x", "", "Label83"}, {53, "RH", "", "%"}, {54, "ρ", "", "Label85"}, {55, "Qc", "", "Label86"},
          {56, "Qs", "", "Label124"}, {62, "mw", "", "Label103"}, {69, "SHR", "", ""}, {101, "BF", "", ""}},
         {"RadioButton10", "RadioButton11", "CheckBox14"}},
        {"GroupBox17", "OSUSZACZ ADSORBYJNY", 883, 8,
         {{86, "NAZWA", "", ""}, {87, "X2", "", "Label229"}, {88, "k ads", "", ""}, {96, "V reg.", "", "%"},
          {97, "η reg.", "", "%"}, {98, "t reg. wl.", "", "Label231"}, {100, "bypass", "", "%"},
          {99, "V reg.", "", "Label251"}, {89, "t reg.", "", "Label249"}, {95, "t", "", "Label232"},
          {102, "x", "", "Label255"}, {90, "RH", "", "%"}, {91, "ρ", "", "Label234"}, {92, "Qc", "", "Label236"},
          {93, "Qs", "", "Label238"}, {94, "mw", "", "Label239"}},
         {"CheckBox21", "CheckBox25"}},
        {"GroupBox16", "CHŁODNICA", 1047, 8,
         {{76, "NAZWA", "", ""}, {77, "t", "", "Label206"}, {78, "tccs", "", "Label208"}, {79, "x", "", "Label209"},
          {80, "RH", "", "%"}, {81, "ρ", "", "Label211"}, {82, "Qc", "", "Label213"}, {83, "Qs", "", "Label215"},
          {84, "mw", "", "Label216"}, {85, "SHR", "", ""}, {103, "BF", "", ""}},
         {"RadioButton12", "RadioButton13", "CheckBox20"}},
        {"GroupBox6", "NAGRZEWNCA", 1209, 8,
         {{43, "NAZWA", "Label106", ""}, {17, "t", "", "Label91"}, {18, "x", "", "Label92"}, {19, "RH", "", "%"},
          {20, "ρ", "", "Label94"}, {21, "Q", "", "Label133"}},
         {"CheckBox9"}},
        {"GroupBox10", "NAWILŻACZ PAROWY", 1371, 8,
         {{57, "NAZWA", "Label108", ""}, {66, "RH", "", "%"}, {68, "t", "", "Label97"}, {65, "x", "", "Label98"},
          {67, "ρ", "", "Label100"}, {38, "m", "", "Label136"}},
         {"RadioButton7", "RadioButton8"}},
        {"GroupBox14", "ZONE", 1540, 8,
         {{44, "NAZWA", "Label107", ""}, {61, "NAZWA", "Label141", ""}, {46, "NAZWA", "", ""},
          {47, "NAZWA", "", ""}, {6, "ts", "", "Label7"}, {16, "Vs", "", "Label88"}, {22, "Ve", "", "Label89"},
          {23, "t", "", "Label128"}, {25, "RH", "", "%"}, {24, "x", "", "Label129"}, {26, "ρ", "", "Label131"},
          {58, "eps", "", "Label138"}},
         {"RadioButton3", "RadioButton4", "CheckBox15", "CheckBox6"}},
    };
    return g;
}

// Designed captions of the check boxes and radio buttons.
const QHash<QString, const char*>& Podpisy()
{
    // A name missing here starts with an empty caption. That is the case for the plot boxes listed
    // in kRysuj, whose captions ZastosujJezyk14 composes from the point names.
    static const QHash<QString, const char*> h = {
        {"CheckBox1", "HR ->"}, {"CheckBox2", "MA->"}, {"CheckBox3", "HC2->"}, {"CheckBox4", "HA"},
        {"CheckBox13", "CC1->"}, {"CheckBox22", "HC1->"}, {"CheckBox23", "CC2->"}, {"CheckBox24", "DH->"},
        {"CheckBox11", "RYSUJ PUNKTY"}, {"CheckBox12", "RYSUJ PRZEMIANY"}, {"CheckBox15", "Automatycznie wyznacz"},
        {"CheckBox16", "POKAŻ LINIĘ SHR"}, {"CheckBox17", "ANIMUJ PRZEPŁYWY"},
        {"CheckBox18", "WSTAW SCREEN NA WYKRESIE"}, {"CheckBox25", "RYSUJ PUNKT \"reg\""},
        {"RadioButton1", "ZIMA"}, {"RadioButton2", "LATO"}, {"RadioButton3", "Narzucony przez użytkownika"},
        {"RadioButton4", "Wyznaczony z bilansu"}, {"RadioButton5", "Obrotowy"}, {"RadioButton6", "Krzyżowy"},
        {"RadioButton7", "PAROWY"}, {"RadioButton8", "ADIABATYCZNY"}, {"RadioButton9", "GHC"},
        {"RadioButton10", "Theoretical"}, {"RadioButton11", "Adjust"}, {"RadioButton12", "Theoretical"},
        {"RadioButton13", "Adjust"}};
    return h;
}

// Plot boxes and the point-name edit each names.
const std::pair<const char*, int> kRysuj[] = {{"CheckBox5", 40},  {"CheckBox7", 41},  {"CheckBox8", 42},
                                              {"CheckBox9", 43},  {"CheckBox10", 45}, {"CheckBox6", 44},
                                              {"CheckBox14", 11}, {"CheckBox19", 75}, {"CheckBox20", 76},
                                              {"CheckBox21", 86}};

// The position in this list is the row number that eventFilter passes to the calculator when a box
// is dragged, for example 2 for GroupBox15. The order must therefore stay that of the calculator's
// section rows, or dragging one box would move another section.
const char* const kSekcjeGrup[8] = {"GroupBox3", "GroupBox4", "GroupBox15", "GroupBox5",
                                    "GroupBox17", "GroupBox16", "GroupBox6", "GroupBox10"};

// Placeholder arrows of the sections that are off: name, design left, top.
struct TZastepczy {
    const char* nazwa;
    int lewa, gora;
};

}  // namespace

void UstawPodpowiedzPLEN(QWidget* w, const QString& pl, const QString& en)
{
    // Null is accepted so that the hint tables can pass the result of a name lookup directly.
    if (!w) return;
    w->setToolTip(core::CzyPolski() ? pl : en);
}

// The order of the steps matters: scale and font, model values, message hooks, widgets, section
// table, then PoZmianie and the first full refresh. Changes made to the model before PoZmianie is
// set reach the widgets only through that refresh. The language and unit signals are connected
// last, when there is a complete window for them to update.
TForm14::TForm14(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("CENTRALE WENTYLACYJNE"));
    setModal(true);
    // 1. Scale of the monitor; the design client size in its pixels.
    FDpiScale = logicalDpiX() > 0 ? logicalDpiX() / 96.0 : 1.0;
    QFont pismo = font();
    // The font is set before Buduj because the boxes there take their heights from adjustSize,
    // which measures the text in the current font.
    pismo.setPointSize(8);
    setFont(pismo);
    // The design client size is 1740 by 820 at 96 dpi; at 120 dpi the scale is 1.25 and the window
    // becomes 2175 by 1025.
    resize(Skaluj(1740), Skaluj(820));
    // Kept apart from the actual size: DopasujDoEkranu starts from these two values each time, so
    // a fit to a small screen does not shrink the size wanted on a larger one.
    FProjSzer = width();
    FProjWys = height();
    DomyslneKolory();
    // This comes before Buduj, which reads box widths and the left edges of boxes and arrows from
    // the model.
    UstawWartosciProjektoweKCW(Kalkulator);
    // The calculator reaches the hook through the window and looks it up at each message, so a
    // PokazKomunikat replaced later also applies to the calculator's own messages.
    Kalkulator.Pokaz = [this](const TKomunikatKCW& k) {
        if (PokazKomunikat) PokazKomunikat(k);
    };
    PokazKomunikat = [this](const TKomunikatKCW& k) {
        const QMessageBox::Icon ikona = k.Ikona == TIkonaKCW::Blad          ? QMessageBox::Critical
                                        : k.Ikona == TIkonaKCW::Ostrzezenie ? QMessageBox::Warning
                                                                            : QMessageBox::Information;
        QMessageBox box(ikona, k.Tytul, k.Tekst,
                        k.OkAnuluj ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, this);
        box.exec();
    };
    // True asks for a file to save, false for one to open. An empty string stands for a cancelled
    // dialog, and the save and open methods then do nothing.
    WybierzPlik = [this](bool zapis) {
        QFileDialog d(this, Tr(2442, "Wybierz plik"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        // The language table holds the filter as description and pattern separated by a bar. Qt
        // wants only the first part, with the pattern in brackets: "Pliki KCW (*.kcw)|*.kcw"
        // becomes "Pliki KCW (*.kcw)".
        d.setNameFilter(Tr(2441, "Pliki KCW (*.kcw)|*.kcw").section(u'|', 0, 0));
        d.setDefaultSuffix(QStringLiteral("kcw"));
        d.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Only opening demands a file that exists; a save has to accept a new name.
        if (!zapis) d.setFileMode(QFileDialog::ExistingFile);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    Buduj();
    CheckBox17 = qobject_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBox17")));
    // The designed types: a rotary wheel and a steam humidifier.
    ObrazOdzysku(5);
    // The two calls do not replace each other: 5 sets Image1 and the duct layout, 7 sets only
    // Image9.
    ObrazOdzysku(7);
    // 5. Hints show at once and stay (the program's one set of hint timings),
    //    50 s on every control of the window.
    CzasyPodpowiedzi.pauza = 1;
    CzasyPodpowiedzi.ukrycie = 50000;
    ZastosujCzasyPodpowiedzi();
    setToolTipDuration(50000);
    // A tooltip duration belongs to the single widget and is not inherited from its parent, hence
    // the pass over all children. A control created after this point would need its own call.
    for (QWidget* w : findChildren<QWidget*>()) w->setToolTipDuration(50000);
    // 7. Regions of the climate cascade.
    WypelnijRegiony14();
    // 8. The section table.
    Kalkulator.UstawSekcje();
    // Connected only now, when every widget has been registered and the section table exists. From
    // here on a change of the model refreshes the widget of the name it reports.
    Kalkulator.M.PoZmianie = [this](const QString& n) { Odswiez(n); };
    ZastosujJezyk14();
    UstawJednostkiKCW();
    for (const auto& [n, t] : PodpisyJednostekStarszychKCW(core::CzyIP()))
        if (auto* l = qobject_cast<QLabel*>(Kontrolka(n))) l->setText(t);
    // Brings over everything the model received before PoZmianie was connected, including the
    // section positions.
    OdswiezWszystko();
    // Captions and hints follow the interface language.
    connect(&core::InterfaceState::instance(), &core::InterfaceState::languageChanged, this, [this] {
        // The order is fixed: UstawPodpowiedziSekcji copies titles and hints from controls that
        // ZastosujJezyk14 has just translated. The other way round, the copies would stay in the
        // previous language.
        ZastosujJezyk14();
        UstawPodpowiedziSekcji();
    });
    // A unit switch that does not convert this window itself (it would call
    // ZmienUkladJednostekKCW at once) leaves it to the window, right after.
    connect(&core::InterfaceState::instance(), &core::InterfaceState::unitSystemChanged, this, [this](int i) {
        // The flag marks a conversion still owed. The zero timer runs after the code that switched
        // the units has returned to the event loop; if that code called ZmienUkladJednostekKCW
        // itself, the flag is already down and the timer does nothing. Without it the second group
        // of fields would be converted twice.
        zmianaUkladu_ = true;
        QTimer::singleShot(0, this, [this, naIP = i > 0] {
            if (!zmianaUkladu_) return;
            zmianaUkladu_ = false;
            // The window converts both groups itself in this case: the first here, the second
            // inside ZmienUkladJednostekKCW.
            PrzeliczPierwszaGrupeKCW(Kalkulator.M, naIP);
            for (const auto& [n, t] : PodpisyJednostekStarszychKCW(naIP))
                if (auto* l = qobject_cast<QLabel*>(Kontrolka(n))) l->setText(t);
            ZmienUkladJednostekKCW(naIP);
        });
    });
}

TForm14::~TForm14()
{
    ForgetFormImages(this);
    // The callback captures this window, and the child widgets are destroyed only after this body.
    // Dropping it first keeps a late change of the model from refreshing a window that is being
    // taken apart.
    Kalkulator.M.PoZmianie = nullptr;
    // The global pointer is cleared only when it refers to this instance, so deleting a second
    // window leaves the registered one alone.
    if (Form14 == this) Form14 = nullptr;
}

// Converts design pixels at 96 dpi to pixels of the current monitor, rounding halves away from
// zero: at scale 1.25 a field width of 58 gives 72.5 and so 73. A size that is not zero never
// becomes zero; it comes back as 1, so thin controls do not vanish.
int TForm14::Skaluj(int projekt) const
{
    const int w = int(std::lround(projekt * FDpiScale));
    return (w == 0 && projekt != 0) ? 1 : w;
}

// Gives null when no field of that number is registered.
QLineEdit* TForm14::Edit(int n) const { return qobject_cast<QLineEdit*>(Kontrolka(QStringLiteral("Edit%1").arg(n))); }

// Stores the position unscaled and then moves the control. The stored value is the reference for
// later moves: PoZmianieDpiMonitora scales it anew and Odswiez replaces its left edge. A control
// positioned by a plain move takes part in neither.
void TForm14::PolozenieProjektowe(const QString& nazwa, int lewa, int gora)
{
    projekt_[nazwa] = QPoint(lewa, gora);
    if (QWidget* w = Kontrolka(nazwa)) w->move(Skaluj(lewa), Skaluj(gora));
}

// Creates the widgets in an order that later steps depend on: first the reserved label names, then
// the chain boxes, whose lowest edge places the bottom panel, and at the end the handlers that
// look controls up by name. The chain stands on a plain page without a layout, so its boxes keep
// absolute positions; inside the boxes layouts arrange the rows.
void TForm14::Buduj()
{
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // The page keeps the size given by UstawZakresPrzewijania instead of being stretched to the
    // view, which is what makes the scroll bars appear for a chain wider than the window.
    ScrollBox1->setWidgetResizable(false);
    uklad->addWidget(ScrollBox1);
    auto* tlo = new QWidget;
    tlo->setObjectName(QStringLiteral("ScrollBox1Tlo"));
    ScrollBox1->setWidget(tlo);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Only the interval is set here. FormActivate starts the timer while CheckBox17 is ticked, and
    // FormClose stops it.
    Timer1->setInterval(15);

    // Collects the label names that have a fixed meaning: those of both unit tables, the results
    // and the captions of the chain. The controls are looked up by name, so a generated name equal
    // to one of these would replace that label in kontrolki_ and its text would go to the wrong
    // place.
    QSet<QString> zajete;
    for (const auto& t : {PodpisyJednostekKCW(false), PodpisyJednostekStarszychKCW(false)})
        for (const auto& [n, tekst] : t) zajete.insert(n);
    for (const char* n : {"Label33", "Label34", "Label73", "Label113", "Label114", "Label118", "Label50", "Label110",
                          "Label111", "Label112", "Label139", "Label140", "Label144", "Label145", "Label146"})
        zajete.insert(QLatin1String(n));
    for (int i = 147; i <= 164; ++i) zajete.insert(QStringLiteral("Label%1").arg(i));
    for (const auto& g : Lancuch())
        for (const auto& w : g.wiersze) zajete.insert(QLatin1String(w.etykieta));
    int wolna = 300;
    // Counts up from Label300 and skips reserved names. Each name handed out is reserved as well,
    // so none is given twice.
    auto nowaNazwa = [&] {
        QString n;
        do n = QStringLiteral("Label%1").arg(wolna++);
        while (zajete.contains(n));
        zajete.insert(n);
        return n;
    };
    // Gives the widget its object name and enters it in kontrolki_, the table OdswiezWszystko
    // walks through. The same name identifies the control in the model, so the two must match
    // exactly.
    auto zarejestruj = [this](QWidget* w, const QString& n) {
        w->setObjectName(n);
        kontrolki_.insert(n, w);
        return w;
    };
    auto etykieta = [&](QWidget* rodzic, QString n, const QString& tekst) {
        if (n.isEmpty()) n = nowaNazwa();
        auto* l = new QLabel(tekst, rodzic);
        zarejestruj(l, n);
        return l;
    };
    auto pole = [&](QWidget* rodzic, int n) {
        auto* e = new QLineEdit(rodzic);
        zarejestruj(e, QStringLiteral("Edit%1").arg(n));
        // The intake and exhaust boxes are narrow and get fields of 40 design pixels; elsewhere a
        // field has 58.
        e->setFixedWidth(Skaluj(rodzic->objectName() == QLatin1String("GroupBox7") ||
                                        rodzic->objectName() == QLatin1String("GroupBox8")
                                    ? 40
                                    : 58));
        // The filter sees the key release, which comes after textChanged. By the time KeyUp starts
        // the calculation, the typed text is already in the model.
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            // The text is being written by Odswiez and comes from the model, so sending it back
            // would start a loop.
            if (odswieza_) return;
            const QString n = e->objectName();
            // Replacing the dot calls setText, which emits textChanged again. That nested call
            // finds no dot and stores the text, so "21.5" reaches the model once, as "21,5", and
            // this outer call must return without storing. While HandleryWstrzymane is set, the
            // text is stored as it is, dot included.
            if (!Kalkulator.M.HandleryWstrzymane && e->text().contains(u'.')) {
                ZamienKropkeNaPrzecinek14(e);
                return;
            }
            Kalkulator.M.SetText(n, e->text());
            // These two fields have no case in KeyUp, so their calculation starts here, on a
            // change of the text rather than on a key release.
            if (!Kalkulator.M.HandleryWstrzymane && (n == QLatin1String("Edit96") || n == QLatin1String("Edit100")))
                Edit96Change();
        });
        return e;
    };
    // The prefix of the name decides the class: radio button, combo box or, for the rest, check
    // box. Each handler stores the new state in the model before it runs the click logic, because
    // that logic reads the model and not the widget.
    auto przelacznik = [&](QWidget* rodzic, const QString& n) -> QWidget* {
        const QString podpis = QString::fromUtf8(Podpisy().value(n, ""));
        if (n.startsWith(QLatin1String("RadioButton"))) {
            auto* r = new QRadioButton(podpis, rodzic);
            r->setAutoExclusive(false);  // the model keeps the groups
            zarejestruj(r, n);
            // "RadioButton" has 11 letters, so "RadioButton12" leaves 12.
            const int nr = n.mid(11).toInt();
            connect(r, &QRadioButton::toggled, this, [this, r, nr](bool on) {
                // When the model switches a neighbour off, Odswiez does it with odswieza_ set and
                // the signal ends here. What passes with on being false is a user's click on the
                // button already selected; with automatic exclusion off Qt would uncheck it, so it
                // is checked again with signals blocked and the model is not touched.
                if (odswieza_) return;
                if (!on) {  // a radio button is switched off only by its neighbour
                    const QSignalBlocker b(r);
                    r->setChecked(true);
                    return;
                }
                Kalkulator.M.SetRadio(nr);
                if (!Kalkulator.M.HandleryWstrzymane) KliknietoRadio(nr);
            });
            return r;
        }
        if (n.startsWith(QLatin1String("ComboBox"))) {
            auto* c = new QComboBox(rodzic);
            zarejestruj(c, n);
            connect(c, &QComboBox::currentTextChanged, this, [this, n](const QString& t) {
                if (!odswieza_) Kalkulator.M.SetText(n, t);
            });
            return c;
        }
        auto* c = new QCheckBox(podpis, rodzic);
        zarejestruj(c, n);
        connect(c, &QCheckBox::toggled, this, [this, n](bool on) {
            if (odswieza_) return;
            Kalkulator.M.SetChecked(n, on);
            if (!Kalkulator.M.HandleryWstrzymane) KliknietoPrzelacznik(n);
        });
        return c;
    };

    // The chain: boxes at their design positions, their rows in grid layouts.
    for (const auto& g : Lancuch()) {
        auto* box = new QGroupBox(QString::fromUtf8(g.tytul), tlo);
        zarejestruj(box, QLatin1String(g.nazwa));
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(4, 2, 4, 2);
        v->setSpacing(2);
        auto* s = new QGridLayout;
        s->setHorizontalSpacing(3);
        s->setVerticalSpacing(1);
        v->addLayout(s);
        int r = 0;
        for (const auto& w : g.wiersze) {
            s->addWidget(etykieta(box, QLatin1String(w.etykieta), QString::fromUtf8(w.napis)), r, 0);
            s->addWidget(pole(box, w.edit), r, 1);
            const QString j = QString::fromUtf8(w.jednostka);
            // A percent sign does not depend on the unit system, so its label gets a generated
            // name. Other unit labels are registered under their own names and stay empty until
            // the unit tables fill them.
            if (j == QLatin1String("%")) s->addWidget(etykieta(box, QString(), j), r, 2);
            else if (!j.isEmpty()) s->addWidget(etykieta(box, j, QString()), r, 2);
            ++r;
        }
        for (const char* d : g.dodatki) v->addWidget(przelacznik(box, QLatin1String(d)));
        if (QLatin1String(g.nazwa) == QLatin1String("GroupBox3") || QLatin1String(g.nazwa) == QLatin1String("GroupBox10")) {
            // A picture control of the image cache: its picture is rendered at the control's size.
            auto* obraz = new TImage(box);
            zarejestruj(obraz, QLatin1String(QLatin1String(g.nazwa) == QLatin1String("GroupBox3") ? "Image1" : "Image9"));
            // Only the height is fixed. UstawObraz reads it back through minimumHeight and derives
            // the width from the proportions of the loaded picture.
            obraz->setFixedHeight(Skaluj(60));
            v->addWidget(obraz, 0, Qt::AlignHCenter);
        }
        v->addStretch();
        if (QLatin1String(g.nazwa) == QLatin1String("GroupBox7") || QLatin1String(g.nazwa) == QLatin1String("GroupBox8")) {
            // The intake and exhaust columns are narrow: a smaller type keeps caption, field and unit in them.
            QFont f = box->font();
            f.setPointSize(7);
            box->setFont(f);
            v->setContentsMargins(1, 2, 1, 2);
            s->setHorizontalSpacing(1);
        }
        // The model's width wins when it is positive, and 160 is used otherwise. The left edge
        // below follows the same test, so width and position come from the same source.
        const int szer = Kalkulator.M[QLatin1String(g.nazwa)].Width > 0 ? Kalkulator.M[QLatin1String(g.nazwa)].Width : 160;
        box->setFixedWidth(Skaluj(szer));
        // With the width already fixed, adjustSize changes only the height, which then follows the
        // number of rows.
        box->adjustSize();
        box->installEventFilter(this);
        const int lewa = Kalkulator.M[QLatin1String(g.nazwa)].Width > 0 ? Kalkulator.M[QLatin1String(g.nazwa)].Left : g.lewa;
        PolozenieProjektowe(QLatin1String(g.nazwa), lewa, g.gora);
    }
    Kontrolka(QStringLiteral("Label118"))->setProperty("vyStaly", true);
    // The move cursor marks the boxes that can be dragged. The intake, exhaust and room boxes
    // carry the event filter too, but eventFilter finds no section row for them.
    for (const char* n : kSekcjeGrup) Kontrolka(QLatin1String(n))->setCursor(Qt::SizeAllCursor);
    // Ducts, flow arrows and the placeholders of sections that are off.
    int dol = 0;
    // The lowest edge of all chain boxes, measured in scaled pixels after they have been placed.
    // The bottom panel is put below it.
    for (const auto& g : Lancuch()) dol = std::max(dol, Kontrolka(QLatin1String(g.nazwa))->geometry().bottom());
    // Ducts and the air passing a section that is off: drawn, plain lines.
    auto obraz = [&](const QString& n, int lewa, int gora, int w, int h, bool strzalka) {
        auto* l = new TImage(tlo);
        zarejestruj(l, n);
        l->setFixedSize(Skaluj(w), Skaluj(h));
        QPixmap p(l->size());
        // A new pixmap has undefined contents, so it must be filled before the lines are drawn, or
        // the area around them would show leftovers.
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(90, 90, 90), 2));
        const int sr = p.height() / 2;
        if (strzalka) {
            g.drawLine(2, sr, p.width() - 3, sr);
            g.drawLine(p.width() - 3, sr, p.width() - 9, sr - 5);
            g.drawLine(p.width() - 3, sr, p.width() - 9, sr + 5);
        } else {
            g.setBrush(QColor(225, 225, 225));
            g.drawRect(1, 2, p.width() - 3, p.height() - 5);
        }
        // The painter has to release the pixmap before it is copied into the control.
        g.end();
        l->setPixmap(p);
        PolozenieProjektowe(n, lewa, gora);
        return l;
    };
    obraz(QStringLiteral("Image3"), 8, 390, 104, 24, false);
    obraz(QStringLiteral("Image4"), 116, 240, 104, 24, false);
    // The left edges come from the model and the tops are fixed. PolozenieProjektowe records each
    // arrow, so Odswiez can shift it sideways when the section table changes its left edge.
    for (const char* n : {"Image10", "Image11", "Image12", "Image13", "Image26", "Image27", "Image5", "Image28"})
        obraz(QLatin1String(n), Kalkulator.M[QLatin1String(n)].Left, 120, 60, 24, true);
    for (const char* n : {"Image14", "Image15", "Image16", "Image17", "Image23", "Image24", "Image6", "Image25"})
        obraz(QLatin1String(n), Kalkulator.M[QLatin1String(n)].Left, 300, 40, 24, true);
    auto przycisk = [&](QWidget* rodzic, const QString& n, const QString& tekst) {
        auto* b = new QPushButton(tekst, rodzic);
        zarejestruj(b, n);
        return b;
    };
    // The flow arrows on the scroll box; the recirculation arrow stands 68 px right
    // of the mixing group's left edge, between the exhaust and the supply duct.
    przycisk(tlo, QStringLiteral("BitBtn7"), QStringLiteral("→"))->setFixedSize(Skaluj(70), Skaluj(33));
    przycisk(tlo, QStringLiteral("BitBtn8"), QStringLiteral("←"))->setFixedSize(Skaluj(70), Skaluj(33));
    przycisk(tlo, QStringLiteral("BitBtn9"), QStringLiteral("↑"))->setFixedSize(Skaluj(35), Skaluj(73));
    // These two places last only until the constructor calls ObrazOdzysku(5), which moves BitBtn7
    // to 160, 240 and BitBtn8 to 390, 390.
    PolozenieProjektowe(QStringLiteral("BitBtn7"), 168, 248);
    PolozenieProjektowe(QStringLiteral("BitBtn8"), 470, 390);
    PolozenieProjektowe(QStringLiteral("BitBtn9"), Kalkulator.M[QStringLiteral("GroupBox4")].Left + 68, 320);
    auto* l146 = etykieta(tlo, QStringLiteral("Label146"), QString());
    l146->move(Skaluj(8), Skaluj(4) + 0);
    // Hidden until FormActivate has a pressure line to show in it.
    l146->hide();

    // Below the chain: design conditions, room gains, section switches, options, buttons.
    auto* dolny = new QWidget(tlo);
    dolny->setObjectName(QStringLiteral("PanelDolny"));
    auto* h = new QHBoxLayout(dolny);
    h->setContentsMargins(0, 0, 0, 0);
    auto* g13 = new QGroupBox(QStringLiteral("OBLICZENIA DLA"), dolny);
    zarejestruj(g13, QStringLiteral("GroupBox13"));
    {
        auto* s = new QGridLayout(g13);
        s->addWidget(przelacznik(g13, QStringLiteral("RadioButton1")), 0, 0);
        s->addWidget(przelacznik(g13, QStringLiteral("RadioButton2")), 0, 1);
        s->addWidget(etykieta(g13, QStringLiteral("Label144"), QStringLiteral("REGION")), 1, 0);
        s->addWidget(przelacznik(g13, QStringLiteral("ComboBox4")), 1, 1);
        s->addWidget(etykieta(g13, QStringLiteral("Label145"), QStringLiteral("KRAJ")), 2, 0);
        s->addWidget(przelacznik(g13, QStringLiteral("ComboBox3")), 2, 1);
        s->addWidget(etykieta(g13, QString(), QStringLiteral("LOKALIZACJA")), 3, 0);
        s->addWidget(przelacznik(g13, QStringLiteral("ComboBox2")), 3, 1);
    }
    h->addWidget(g13);
    auto* g12 = new QGroupBox(QStringLiteral("ZYSKI W POMIESZCZENIU"), dolny);
    zarejestruj(g12, QStringLiteral("GroupBox12"));
    {
        auto* s = new QGridLayout(g12);
        s->addWidget(etykieta(g12, QStringLiteral("Label139"), QStringLiteral("Q")), 0, 0);
        s->addWidget(pole(g12, 59), 0, 1);
        s->addWidget(etykieta(g12, QStringLiteral("Label135"), QString()), 0, 2);
        s->addWidget(etykieta(g12, QStringLiteral("Label140"), QStringLiteral("W")), 1, 0);
        s->addWidget(pole(g12, 60), 1, 1);
        s->addWidget(etykieta(g12, QStringLiteral("Label142"), QString()), 1, 2);
        // Each row holds the name of the caption label, its text, the name of the value label and
        // the name of the unit label. SHR has no unit; its empty last entry is caught by the test
        // of the first character below. The rows start at 2, under the two input fields.
        const char* const wyniki[][4] = {{"Label147", "Qc", "Label151", "Label155"}, {"Label148", "Qs", "Label152", "Label156"},
                                         {"Label149", "Ql", "Label153", "Label157"}, {"Label150", "W", "Label154", "Label158"},
                                         {"Label161", "SHR", "Label160", ""},         {"Label162", "eps", "Label163", "Label164"}};
        int r = 2;
        for (const auto& w : wyniki) {
            s->addWidget(etykieta(g12, QLatin1String(w[0]), QLatin1String(w[1])), r, 0);
            s->addWidget(etykieta(g12, QLatin1String(w[2]), QString()), r, 1);
            if (*w[3]) s->addWidget(etykieta(g12, QLatin1String(w[3]), QString()), r, 2);
            ++r;
        }
    }
    h->addWidget(g12);
    auto* g1 = new QGroupBox(QStringLiteral("SEKCJE"), dolny);
    zarejestruj(g1, QStringLiteral("GroupBox1"));
    {
        auto* s = new QGridLayout(g1);
        s->addWidget(etykieta(g1, QStringLiteral("Label50"), QStringLiteral("WŁĄCZ SEKCJE:")), 0, 0, 1, 2);
        int i = 0;
        for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox13", "CheckBox4", "CheckBox22",
                              "CheckBox23", "CheckBox24"}) {
            // Fills two columns below the heading: the fourth switch, CheckBox13 with i = 3, lands
            // in row 2, column 1.
            s->addWidget(przelacznik(g1, QLatin1String(n)), 1 + i / 2, i % 2);
            ++i;
        }
    }
    h->addWidget(g1);
    auto* g9 = new QGroupBox(QStringLiteral("WYKRES"), dolny);
    zarejestruj(g9, QStringLiteral("GroupBox9"));
    {
        auto* s = new QVBoxLayout(g9);
        for (const char* n : {"CheckBox11", "CheckBox12", "CheckBox16", "CheckBox18"}) s->addWidget(przelacznik(g9, QLatin1String(n)));
    }
    h->addWidget(g9);
    auto* g11 = new QGroupBox(QStringLiteral("OPCJE"), dolny);
    zarejestruj(g11, QStringLiteral("GroupBox11"));
    {
        auto* s = new QVBoxLayout(g11);
        s->addWidget(przelacznik(g11, QStringLiteral("CheckBox17")));
        s->addWidget(etykieta(g11, QStringLiteral("Label110"), QStringLiteral("pb")));
        s->addWidget(etykieta(g11, QStringLiteral("Label111"), QString()));
        s->addWidget(etykieta(g11, QStringLiteral("Label112"), QString()));
    }
    h->addWidget(g11);
    auto* pasek = new QWidget(dolny);
    auto* p = new QGridLayout(pasek);
    const std::pair<const char*, const char*> przyciski[] = {
        {"Button2", "Wyniki"},        {"BitBtn3", "RYSUJ NA WYKRESIE"}, {"BitBtn2", "RAPORT"},
        {"BitBtn5", "K.Z.E"},             {"BitBtn6", "NAWIEW Z BILANSU"},  {"BitBtn14", "POBIERZ "},
        {"SpeedButton3", "Zapisz"},   {"SpeedButton4", "Otwórz"},       {"SpeedButton1", "EXCEL"},
        {"SpeedButton2", "FILM"},     {"SpeedButton5", "KOLORY"},       {"SpeedButton6", "Samouczek"},
        {"Button1", "Oblicz"}};
    int i = 0;
    for (const auto& [n, t] : przyciski) p->addWidget(przycisk(pasek, QLatin1String(n), QString::fromUtf8(t)), i / 2, i % 2), ++i;
    // Registered and connected but not shown. The fields and switches start the same calculation
    // through Kalkulator.Button1Click.
    Kontrolka(QStringLiteral("Button1"))->hide();
    h->addWidget(pasek);
    dolny->adjustSize();
    // The panel follows the chain with a gap of 10 design pixels. dol is already in screen pixels,
    // so only the gap is scaled.
    dolny->move(Skaluj(8), dol + Skaluj(10));

    // The cast is unchecked: the name must belong to a button created by przycisk above, since a
    // wrong name would not be noticed at compile time.
    auto klik = [this](const char* n, void (TForm14::*f)()) {
        connect(static_cast<QPushButton*>(Kontrolka(QLatin1String(n))), &QPushButton::clicked, this, f);
    };
    klik("Button1", &TForm14::Button1Click);
    klik("Button2", &TForm14::Button2Click);
    klik("SpeedButton3", &TForm14::SpeedButton3Click);
    klik("SpeedButton4", &TForm14::SpeedButton4Click);
    klik("SpeedButton6", &TForm14::SpeedButton6Click);
    klik("BitBtn3", &TForm14::BitBtn3Click);
    // 7. The cascade's handlers.
    auto* c4 = static_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox4")));
    // activated is emitted only for a choice made by the user. Filling a list or setting its entry
    // from the model therefore does not start the climate cascade, as currentIndexChanged would.
    connect(c4, &QComboBox::activated, this, &TForm14::ComboBox4Change);
    connect(static_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox3"))), &QComboBox::activated, this, &TForm14::ComboBox3Change);
    connect(static_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox2"))), &QComboBox::activated, this, &TForm14::ComboBox2Change);
    // The filter lets ComboBox3 and ComboBox2 refill their lists on the mouse press, before they
    // open.
    for (const char* n : {"ComboBox3", "ComboBox2"}) Kontrolka(QLatin1String(n))->installEventFilter(this);
    auto* c1 = static_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox1")));
    c1->addItems({ahu::kWywiewDolem, ahu::kWywiewGora});
    // The season pop-up menus.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    const std::tuple<QMenu*, const char*, void (TForm14::*)()> pozycje[] = {
        {PopupMenu1, "WGMIASTA1", &TForm14::WGMIASTA1Click}, {PopupMenu1, "DOWOLNE1", &TForm14::DOWOLNE1Click},
        {PopupMenu2, "WGMIASTA2", &TForm14::WGMIASTA2Click}, {PopupMenu2, "DOWOLNE2", &TForm14::DOWOLNE2Click}};
    for (const auto& [menu, n, f] : pozycje) {
        // The entry has no text yet. ZastosujJezyk14 finds the action by the object name set below
        // and writes it in the interface language.
        QAction* a = menu->addAction(QString());
        a->setObjectName(QLatin1String(n));
        connect(a, &QAction::triggered, this, f);
    }
    // A right click on a season button opens that season's own menu: winter PopupMenu1, summer
    // PopupMenu2. The position arrives relative to the button, while popup expects screen
    // coordinates, hence the mapping.
    for (const auto& [rb, menu] : {std::pair{"RadioButton1", PopupMenu1}, std::pair{"RadioButton2", PopupMenu2}}) {
        QWidget* w = Kontrolka(QLatin1String(rb));
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [w, m = menu](const QPoint& pt) { m->popup(w->mapToGlobal(pt)); });
    }
    // Without tracking Qt reports mouse moves only while a button is held. eventFilter needs the
    // plain hover over these three temperature fields to store the user's supply temperature.
    for (int n : {17, 6, 70}) Edit(n)->setMouseTracking(true);
    connect(Timer1, &QTimer::timeout, this, &TForm14::Timer1Timer);
    PodepnijDodatki();
    PodepnijSamouczekKCW();
    // Comes last because the size of the page is measured from the controls that stand on it.
    UstawZakresPrzewijania();
}

// ---------------------------------------------------------------- model ↔ widgets

void TForm14::Odswiez(const QString& nazwa)
{
    QWidget* w = Kontrolka(nazwa);
    // The model may name controls that this window does not show; such a change has nothing to
    // refresh.
    if (!w) return;
    const TKontrolka& k = Kalkulator.M[nazwa];
    // The previous value is restored at the end instead of false. If one refresh sets off another,
    // the inner one must not lift the guard while the outer one is still writing.
    const bool bylo = odswieza_;
    odswieza_ = true;
    w->setHidden(!k.Visible);
    w->setEnabled(k.Enabled);
    // An empty hint in the model leaves the tooltip alone, so the hints set from the language
    // table survive a refresh.
    if (!k.Hint.isEmpty()) w->setToolTip(k.Hint);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // setText puts the cursor at the end and clears the undo history, so a field whose text
        // already agrees is left untouched. This lets the user go on typing in the middle of a
        // number while results are refreshed.
        if (e->text() != k.Text) e->setText(k.Text);
        e->setReadOnly(k.ReadOnly);
        // The starting pair is the user's colours, kept for TKolorPola::Uzytkownika. Calculated
        // fields take the second configurable pair, while red and lime are fixed signals with
        // black text.
        QColor tlo = FUserBackColor, pismo = FUserFontColor;
        switch (k.Kolor) {
        case TKolorPola::Uzytkownika: break;
        case TKolorPola::Obliczone: tlo = FCalcBackColor, pismo = FCalcFontColor; break;
        case TKolorPola::Czerwony: tlo = QColor(255, 0, 0), pismo = Qt::black; break;
        case TKolorPola::Limonka: tlo = QColor(0, 255, 0), pismo = Qt::black; break;
        }
        KolorujPole(e, tlo, pismo);
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setChecked(k.Checked);
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        r->setChecked(k.Checked);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        // An empty text in the model does not clear the selection. A text missing from the list is
        // shown only when the box is editable; otherwise the current entry stays.
        if (!k.Text.isEmpty() && cb->currentText() != k.Text) {
            const int i = cb->findText(k.Text);
            if (i >= 0) cb->setCurrentIndex(i);
            else if (cb->isEditable()) cb->setEditText(k.Text);
        }
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // The caption named r and the controls whose names begin with Image are left out, so their
        // contents are not replaced by the text of the model entry with the same name.
        if (Kalkulator.M.Ma(nazwa) && !nazwa.startsWith(QLatin1String("Image")) && nazwa != QLatin1String("r") &&
            l->text() != k.Text)
            l->setText(k.Text);
    }
    // Section boxes and their pictures move with the model's left edge.
    if (projekt_.contains(nazwa) && k.Width + k.Left != 0) {
        // Only the left edge follows the model; the top stays as set by Buduj or ObrazOdzysku.
        // Before the section table is ready the boxes keep their first positions. The new left is
        // stored in design pixels, so a later change of DPI starts from the moved position.
        QPoint p = projekt_[nazwa];
        if (p.x() != k.Left && Kalkulator.TabelaGotowa()) {
            p.setX(k.Left);
            projekt_[nazwa] = p;
            w->move(Skaluj(p.x()), Skaluj(p.y()));
        }
    }
    odswieza_ = bylo;
}

void TForm14::OdswiezWszystko()
{
    for (auto it = kontrolki_.cbegin(); it != kontrolki_.cend(); ++it)
        if (Kalkulator.M.Ma(it.key())) Odswiez(it.key());
}

// Runs the calculator step that belongs to a switch; the new state is already in the model.
// CheckBox1 also brings back the picture and duct layout of the rotary wheel. CheckBox15 has no
// step of its own and simply recalculates. For a name not listed, storing its state was all there
// was to do.
void TForm14::KliknietoPrzelacznik(const QString& n)
{
    TKalkulatorKCW& k = Kalkulator;
    if (n == QLatin1String("CheckBox1")) {
        k.CheckBox1Click();
        ObrazOdzysku(5);
    } else if (n == QLatin1String("CheckBox2")) k.CheckBox2Click();
    else if (n == QLatin1String("CheckBox3")) k.CheckBox3Click();
    else if (n == QLatin1String("CheckBox4")) k.CheckBox4Click();
    else if (n == QLatin1String("CheckBox13")) CheckBox13Click(k);
    else if (n == QLatin1String("CheckBox22")) k.CheckBox22Click();
    else if (n == QLatin1String("CheckBox23")) k.CheckBox23Click();
    else if (n == QLatin1String("CheckBox24")) k.CheckBox24Click();
    else if (n == QLatin1String("CheckBox11")) k.CheckBox11Click();
    else if (n == QLatin1String("CheckBox15")) k.Button1Click();
    else if (n == QLatin1String("CheckBox17")) CheckBox17Click();
}

// Sorts the buttons by number: 1 and 2 the season, 3 and 4 the way the room's supply is set, 5, 6
// and 9 the heat recovery, 7 and 8 the humidifier. The default branch receives 10 to 13, the modes
// of the two coolers.
void TForm14::KliknietoRadio(int n)
{
    switch (n) {
    case 1: RadioButton1Click(); break;
    case 2: RadioButton2Click(); break;
    case 3: RadioButton3Click(Kalkulator); break;
    case 4: RadioButton4Click(Kalkulator); break;
    case 5:
    case 6:
    case 9:
    case 7:
    case 8:
        ObrazOdzysku(n);
        TypOdzyskuKCW(Kalkulator, n);
        break;
    default: TrybChlodnicyKCW(Kalkulator, n); break;
    }
}

// Loads a picture from the calc folder of the installation into a registered picture control. A
// control that is not there is ignored, and a file that cannot be read empties the control instead
// of leaving the old picture.
void TForm14::UstawObraz(const QString& kontrolka, const QString& plik)
{
    auto* l = qobject_cast<TImage*>(Kontrolka(kontrolka));
    if (!l) return;
    const QPixmap p(platform::InstallationFile(QStringLiteral("calc/") + plik));
    if (p.isNull() || p.height() < 1) {
        l->setPixmap(QPixmap());
        return;
    }
    // The control takes the picture's proportions at its height; the image
    // cache renders the picture at that size (and again after a DPI change).
    const int h = l->minimumHeight() > 0 ? l->minimumHeight() : p.height();
    // The width follows the proportions: a picture of 200 by 100 in a control 60 high becomes 120
    // wide. The lower limit of 1 keeps a very narrow picture visible, and the height test above
    // rules out a division by zero.
    l->setFixedWidth(std::max(1, int(std::lround(double(p.width()) * h / p.height()))));
    l->setPixmap(p);
    SharpenImage(l);
}

// Shows the picture that belongs to the chosen device. Numbers 7 and 8 change only the
// humidifier's Image9 and return. The rest also rearrange the intake side, because a cross-flow
// exchanger has its air connections elsewhere than a wheel; a number other than 6 or 9 gives the
// wheel layout.
void TForm14::ObrazOdzysku(int przycisk)
{
    if (przycisk == 7 || przycisk == 8) {
        UstawObraz(QStringLiteral("Image9"), przycisk == 7 ? QStringLiteral("SH.bmp") : QStringLiteral("AH.bmp"));
        return;
    }
    struct Uklad {
        const char* obraz;
        // The tops of GroupBox7, GroupBox8, Image4 and Image3 in design pixels; only the arrows
        // BitBtn7 and BitBtn8 also have a left, given before their top.
        int g7, g8, i4, b7l, b7t, i3, b8l, b8t;
    };
    const bool lato = Kalkulator.M.Checked(QStringLiteral("RadioButton2"));
    // For the cross-flow type the intake box goes down from 136 to 360 and the exhaust box up from
    // 328 to 136, while the two ducts swap 240 and 390. Types 5 and 9 share one layout and differ
    // in the picture, which for 9 also depends on the season.
    const Uklad u = przycisk == 6 ? Uklad{"che.bmp", 360, 136, 390, 160, 390, 240, 330, 390}
                  : przycisk == 9 ? Uklad{lato ? "GHE_S.bmp" : "GHE_W.bmp", 136, 328, 240, 160, 240, 390, 390, 390}
                                  : Uklad{"rhe.bmp", 136, 328, 240, 160, 240, 390, 390, 390};
    UstawObraz(QStringLiteral("Image1"), QLatin1String(u.obraz));
    // Only the top changes. The left is read back from projekt_, so a position set earlier is
    // kept.
    PolozenieProjektowe(QStringLiteral("GroupBox7"), projekt_[QStringLiteral("GroupBox7")].x(), u.g7);
    PolozenieProjektowe(QStringLiteral("GroupBox8"), projekt_[QStringLiteral("GroupBox8")].x(), u.g8);
    PolozenieProjektowe(QStringLiteral("Image4"), projekt_[QStringLiteral("Image4")].x(), u.i4);
    PolozenieProjektowe(QStringLiteral("BitBtn7"), u.b7l, u.b7t);
    PolozenieProjektowe(QStringLiteral("Image3"), projekt_[QStringLiteral("Image3")].x(), u.i3);
    PolozenieProjektowe(QStringLiteral("BitBtn8"), u.b8l, u.b8t);
}

// ---------------------------------------------------------------- events

bool TForm14::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    // Every path of this filter returns false: it only listens, and the control still receives the
    // event for its normal work.
    if (!w) return false;
    const QString n = w->objectName();
    if (e->type() == QEvent::MouseButtonPress && qobject_cast<QComboBox*>(w)) {
        // The lists a project file named without their addresses are rebuilt before they open.
        if (n == QLatin1String("ComboBox3")) ComboBox3DropDown();
        else if (n == QLatin1String("ComboBox2")) ComboBox2DropDown();
        return false;
    }
    if (e->type() == QEvent::KeyRelease && qobject_cast<QLineEdit*>(w)) {
        KeyUp(n);
    } else if (e->type() == QEvent::MouseMove && qobject_cast<QLineEdit*>(w)) {
        // Whichever of the three fields the mouse is over, the value is read from Edit17, and only
        // while the heater switched by CheckBox3 is on.
        if ((n == QLatin1String("Edit17") || n == QLatin1String("Edit6") || n == QLatin1String("Edit70")) &&
            Kalkulator.M.Checked(QStringLiteral("CheckBox3")))
            Kalkulator.Uzytkownika.Ts = CzytajTemperature14(Kalkulator.M.Text(QStringLiteral("Edit17")));
    } else if (qobject_cast<QGroupBox*>(w)) {
        // Stays -1 for a box that is not one of the eight sections; its events are then ignored.
        int wiersz = -1;
        for (int i = 0; i < 8; ++i)
            if (n == QLatin1String(kSekcjeGrup[i])) wiersz = i;
        const auto t = e->type();
        if (wiersz < 0 || (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease))
            return false;
        // The cast is valid because the test above let only press, move and release through.
        auto* m = static_cast<QMouseEvent*>(e);
        // The calculator works in design pixels, so the screen position is divided by the scale:
        // 50 pixels at 1.25 become 40.
        const int x = int(std::lround(m->position().x() / FDpiScale));
        if (e->type() == QEvent::MouseButtonPress) {
            Kalkulator.SekcjaMouseDown(wiersz, x, m->button() == Qt::LeftButton);
            // The grabbed box comes to the front, so it does not slide underneath its neighbours.
            if (m->button() == Qt::LeftButton) w->raise();
        } else if (e->type() == QEvent::MouseMove) {
            // During a move button() is empty by Qt's rules; the buttons held down are in
            // buttons().
            Kalkulator.SekcjaMouseMove(x, m->buttons() & Qt::LeftButton);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            Kalkulator.SekcjaMouseUp();
        }
    }
    return false;
}

void TForm14::Przecinek(QLineEdit* e)
{
    // KeyUp passes the result of a cast, which is null when the name is not a line edit.
    if (!e) return;
    // A selection the user made (Ctrl+A, Shift+arrows) survives a key release
    // that has no dot to turn, so what is typed next replaces it.
    if (e->hasSelectedText() && !e->text().contains(u'.')) return;
    ZamienKropkeNaPrzecinek14(e);
    e->setCursorPosition(int(e->text().size()));
}

void TForm14::ZamienKropkeNaPrzecinek14(QLineEdit* e)
{
    const QString t = e->text();
    QString n = t;
    n.replace(u'.', u',');
    // The field is written only when it contained a dot. That ends the chain of textChanged calls,
    // since the second pass finds nothing to replace.
    if (n != t) {
        e->setText(n);
        e->setCursorPosition(int(n.size()));
    }
}

// Starts the calculation after a key release, with the preparation the field needs. Fields not
// listed, such as results, do nothing. The cases set their flags and dependent fields first and
// call jedno last, because the calculation reads them.
void TForm14::KeyUp(const QString& n)
{
    TKalkulatorKCW& k = Kalkulator;
    QLineEdit* e = qobject_cast<QLineEdit*>(Kontrolka(n));
    // "Edit" has four letters, so "Edit17" gives 17. A name without a number gives 0 and ends in
    // the default branch.
    const int nr = n.mid(4).toInt();
    auto jedno = [&] { k.Button1Click(); };
    switch (nr) {
    case 2:
        Przecinek(e);
        // The regeneration air starts from the outdoor temperature by default, so typing Edit2
        // overwrites Edit98. A different value in Edit98 has to be typed after it.
        k.M.SetText(QStringLiteral("Edit98"), k.M.Text(QStringLiteral("Edit2")));
        jedno();
        break;
    case 4:
        Przecinek(e);
        jedno();
        // The second run starts from the model as the first one left it, so the two calls are not
        // the same work done twice.
        jedno();
        break;
    case 16:
    case 23:
    case 25:
    case 66:
    case 50:
    case 77:
    case 87:
    case 88:
    case 97:
    case 98:
    case 51:
    case 78:
        Przecinek(e);
        jedno();
        break;
    case 17:
    case 70:
        Przecinek(Edit(17));
        jedno();
        break;
    case 22:
        Przecinek(e);
        // Typing the extract flow marks it as imposed by the user. Typing the gains in Edit59 or
        // Edit60 takes the mark back. In both cases the flag has to be set before the calculation.
        WywiewNarzucony = true;
        jedno();
        break;
    case 59:
    case 60:
        WywiewNarzucony = false;
        Przecinek(e);
        jedno();
        break;
    case 34:
    case 35:
    case 36: {
        Przecinek(e);
        double v;
        // Efficiencies and the recirculation share end at 100: a typed 120 becomes 100 in the
        // model, and from there in the field. Text that is not a number is left for the
        // calculation, and there is no lower limit here.
        if (numtext::TryStrToFloat(k.M.Text(n).trimmed(), v) && v > 100) k.M.SetText(n, QStringLiteral("100"));
        jedno();
        break;
    }
    case 53:
    case 80:
    case 90:
        Przecinek(Edit(53));
        jedno();
        break;
    default: break;
    }
}

// Derives the regeneration flow Edit99 from the supply flow Edit16 and the share Edit96: 3000 with
// 30 % gives 900. The result is rounded to one decimal, and a field that does not read as a number
// counts as 0. The bypass share Edit100 comes here as well, for the recalculation at the end.
void TForm14::Edit96Change()
{
    TKalkulatorKCW& k = Kalkulator;
    double v = 0, udzial = 0;
    if (!numtext::TryStrToFloat(k.M.Text(QStringLiteral("Edit16")).trimmed(), v)) v = 0;
    if (!numtext::TryStrToFloat(k.M.Text(QStringLiteral("Edit96")).trimmed(), udzial)) udzial = 0;
    k.M.SetText(QStringLiteral("Edit99"), numtext::FloatToStr(numtext::RoundHalfEven(v * udzial / 100, 1)));
    k.Button1Click();
}

void TForm14::Button1Click() { Kalkulator.Button1Click(); }

// The results dialog is created at the first use and then kept. Its source is set before each
// opening, because the dialog shows the fields of that calculator. The activation step afterwards
// brings this window up to date again.
void TForm14::Button2Click()
{
    if (!Form20) Form20 = new TForm20(this);
    Form20->Zrodlo = &Kalkulator;
    Form20->exec();
    FormActivate();
}

void TForm14::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Qt sends ActivationChange both when the window gains and when it loses activation; the
    // second test picks the gain. Closing a message box over this window therefore also ends in a
    // new calculation.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// Prepares everything the calculation takes from outside the model and runs it last. The pressure
// has to come first, as the results depend on it. It may be called at any time; the export and the
// results dialog do so too.
void TForm14::FormActivate()
{
    TKalkulatorKCW& k = Kalkulator;
    // 2. The main window's pressure: hPa in SI, inches of mercury in IP.
    QWidget* glowne = parentWidget();
    // Label18 holds the pressure figure and Label38 the text shown after the arrow in the pressure
    // line. Either may be null, and the line is then built without it.
    QLabel* l18 = KontrolkaGlownego<QLabel>(glowne, "Label18");
    QLabel* l38 = KontrolkaGlownego<QLabel>(glowne, "Label38");
    const bool ip = core::CzyIP();
    if (l18) {
        double pb;
        // The calculations use pascals: 1013 hPa becomes 101300, and inches of mercury go through
        // INHG2PA. A label that does not read as a number leaves the previous pressure in force.
        if (numtext::TryStrToFloat(l18->text().trimmed(), pb)) energy::CisnienieObliczen = ip ? INHG2PA(pb) : pb * 100;
    }
    // 3. The flow animation runs while its box is ticked.
    if (k.M.Checked(QStringLiteral("CheckBox17"))) Timer1->start();
    else Timer1->stop();
    // 4. The chart's overlay is hidden while the calculator is in front.
    if (QWidget* i4 = KontrolkaGlownego<QWidget>(glowne, "Image4")) i4->hide();
    // 5. The pressure line.
    if (auto* l = qobject_cast<QLabel*>(Kontrolka(QStringLiteral("Label146")))) {
        l->setText(QStringLiteral("pb=") + (l18 ? l18->text() : QString()) +
                   (ip ? QStringLiteral(" inHg  ->") : QStringLiteral(" hPa  ->")) + (l38 ? l38->text() : QString()));
        l->show();
    }
    // 6. The stored user values from the fields.
    k.Uzytkownika.Ts = CzytajTemperature14(k.M.Text(QStringLiteral("Edit17")));
    double v;
    // The three shares are stored as the text typed, not as numbers. A field that does not read as
    // a number stores "0", so these texts can always be converted later.
    for (const auto& [pole, cel] : {std::pair{"Edit34", &k.Uzytkownika.SprawnoscT}, std::pair{"Edit35", &k.Uzytkownika.SprawnoscX},
                                   std::pair{"Edit36", &k.Uzytkownika.Recyrkulacja}}) {
        const QString t = k.M.Text(QLatin1String(pole));
        *cel = numtext::TryStrToFloat(t.trimmed(), v) ? t : QStringLiteral("0");
    }
    // 7. Hints, then the calculation.
    UstawPodpowiedziSekcji();
    k.Button1Click();
}

void TForm14::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. They must not fit the window to the screen or start the tour again.
    if (!e->spontaneous()) FormShow();
}

// Runs at each showing by the program. The colours are loaded before the full refresh, which
// paints the fields with them, and the tour comes last, when the window has its final size.
void TForm14::FormShow()
{
    // A move to a monitor of another DPI scales the window anew.
    if (QWindow* okno = windowHandle(); okno && !dpiPodlaczone_) {
        // The native window does not exist in the constructor, so the connection waits for the
        // first showing. The flag keeps later showings from connecting a second time, which would
        // rescale the window twice for one move.
        dpiPodlaczone_ = true;
        // The old DPI is worked out from the scale in use, 1.25 giving 120, and the new one comes
        // from the screen the window has moved to.
        connect(okno, &QWindow::screenChanged, this, [this](QScreen* s) {
            if (s) PoZmianieDpiMonitora(int(std::lround(FDpiScale * 96)), int(std::lround(s->logicalDotsPerInch())));
        });
    }
    NiezapisanyKCW = true;
    DopasujDoEkranu();
    WczytajKolory();
    OdswiezWszystko();
    SamouczekKCWFormShow();
}

void TForm14::hideEvent(QHideEvent* e)
{
    // Closed by the close box, Escape or a button alike.
    QDialog::hideEvent(e);
    // Minimising also hides the window, but as a spontaneous event; the flow animation and the
    // main window's overlay are left as they are then.
    if (!e->spontaneous()) FormClose();
}

// Undoes what FormActivate did outside the model: the timer stops and the overlay of the main
// window's chart is shown again.
void TForm14::FormClose()
{
    Timer1->stop();
    if (QWidget* i4 = KontrolkaGlownego<QWidget>(parentWidget(), "Image4")) i4->show();
}

void TForm14::paintEvent(QPaintEvent* e)
{
    // Every paint renders the pictures anew through the image cache (only those whose size changed).
    SharpenFormImages(this);
    QDialog::paintEvent(e);
}

void TForm14::wheelEvent(QWheelEvent* e)
{
    // A sideways wheel movement has no vertical part, so its horizontal delta is used instead.
    // Which bar moves depends only on Shift.
    FormMouseWheel(e->angleDelta().y() ? e->angleDelta().y() : e->angleDelta().x(), e->modifiers() & Qt::ShiftModifier);
    e->accept();
}

void TForm14::FormMouseWheel(int delta, bool shift)
{
    QScrollBar* pasek = shift ? ScrollBox1->horizontalScrollBar() : ScrollBox1->verticalScrollBar();
    // One usual wheel notch is 120 and moves the page by 40 pixels. A positive delta, the wheel
    // turned away from the user, lowers the value and scrolls up or left.
    pasek->setValue(pasek->value() - delta / 3);
}

// ---------------------------------------------------------------- sizing

void TForm14::PoZmianieDpiMonitora(int stare, int nowe)
{
    // A DPI that is zero or negative counts as 96, which also protects the divisions below.
    if (nowe <= 0) nowe = 96;
    if (stare <= 0) stare = 96;
    FDpiScale = nowe / 96.0;
    // The product is formed in 64 bits so that it cannot overflow before the division. From 96 to
    // 120 dpi a width of 1740 becomes 2175.
    FProjSzer = int(qint64(FProjSzer) * nowe / stare);
    FProjWys = int(qint64(FProjWys) * nowe / stare);
    // The positions are scaled from the stored design values and not from the current ones, so
    // rounding errors do not add up over several moves between monitors.
    for (auto it = projekt_.cbegin(); it != projekt_.cend(); ++it)
        if (QWidget* w = Kontrolka(it.key())) w->move(Skaluj(it->x()), Skaluj(it->y()));
    DopasujDoEkranu();
    Kalkulator.UstawSekcje();
}

// Takes the screen the window is on and falls back to the primary one. The available geometry
// leaves out areas such as the task bar.
void TForm14::DopasujDoEkranu()
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    DopasujDoEkranu(s->availableGeometry());
}

// Fits the window, frame included, into the given area and centres it there. A design size of 1740
// by 820 on an area of 1366 by 728 with a frame of 16 by 39 gives a client area of 1350 by 689. An
// empty area changes nothing.
void TForm14::DopasujDoEkranu(const QRect& obszar)
{
    const int W = obszar.width(), H = obszar.height();
    if (W <= 0 || H <= 0) return;
    UstawZakresPrzewijania();
    // The limit set by the previous fit would hold the window to the old screen's size, so it is
    // lifted first and set again for the new area at the end.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect ramka = frameGeometry();
    // The difference between frame and client size; it is 0 while the window system has not
    // reported a frame.
    const int bw = std::max(0, ramka.width() - width()), bh = std::max(0, ramka.height() - height());
    if (FProjSzer <= 0) FProjSzer = width();
    if (FProjWys <= 0) FProjWys = height();
    int cw = FProjSzer, ch = FProjWys;
    if (cw > W - bw) cw = W - bw;
    // The lower limit is applied after the upper one and wins on a very small screen, where the
    // window may then be larger than the area.
    cw = std::max(cw, 640);
    if (ch > H - bh) ch = H - bh;
    ch = std::max(ch, 480);
    if (cw != width() || ch != height()) resize(cw, ch);
    int lewa = obszar.left() + (W - (cw + bw)) / 2, gora = obszar.top() + (H - (ch + bh)) / 2;
    // When the window is larger than the area, centring would give a position before its edge. The
    // limit keeps the upper left corner, and with it the title bar, in reach.
    lewa = std::max(lewa, obszar.left());
    gora = std::max(gora, obszar.top());
    move(lewa, gora);
    setMaximumSize(W, H);
}

// Sets the page size from its direct children, whose coordinates are relative to the page.
// Controls deeper in the boxes lie inside their parents and need no separate look.
void TForm14::UstawZakresPrzewijania()
{
    QWidget* tlo = ScrollBox1->widget();
    int R = 0, B = 0;
    for (QWidget* w : tlo->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // isHidden tells only whether a control was hidden on purpose. isVisible would be false
        // for every control while the window itself is not shown yet, and the page would shrink to
        // nothing.
        if (w->isHidden()) continue;
        R = std::max(R, w->x() + w->width());
        B = std::max(B, w->y() + w->height());
    }
    tlo->resize(R + ScrollBox1->horizontalScrollBar()->value() + 8, B + ScrollBox1->verticalScrollBar()->value() + 8);
}

// ---------------------------------------------------------------- units

void TForm14::UstawJednostkiKCW()
{
    // Replaces only the unit captions; the numbers in the fields are converted elsewhere.
    for (const auto& [n, t] : PodpisyJednostekKCW(core::CzyIP()))
        if (auto* l = qobject_cast<QLabel*>(Kontrolka(n))) l->setText(t);
}

// Converts the second group of fields, then renews the captions and those hints that name a unit.
// The captions and hints read the unit system from core::CzyIP and not from the argument, so the
// program's own switch must already have been made.
void TForm14::ZmienUkladJednostekKCW(bool NaIP)
{
    zmianaUkladu_ = false;  // the caller converts the window's other fields
    PrzeliczDrugaGrupeKCW(Kalkulator.M, NaIP);
    UstawJednostkiKCW();
    UstawPodpowiedziOsuszacza();
}

// ---------------------------------------------------------------- hints and captions

void TForm14::UstawPodpowiedziSekcji()
{
    // Carries a hint over only when the source has one, so a blank source does not erase the
    // target. Sections present twice in the chain share their hints this way: the language table
    // gives them to one section and the pairs below pass them to its twin.
    auto kopiuj = [this](const char* z, const char* na) {
        QWidget *a = Kontrolka(QLatin1String(z)), *b = Kontrolka(QLatin1String(na));
        if (a && b && !a->toolTip().trimmed().isEmpty()) b->setToolTip(a->toolTip());
    };
    for (const auto& [z, na] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Edit11", "Edit76"}, {"Edit50", "Edit77"}, {"Edit51", "Edit78"}, {"Edit52", "Edit79"},
             {"Edit53", "Edit80"}, {"Edit54", "Edit81"}, {"RadioButton10", "RadioButton12"},
             {"RadioButton11", "RadioButton13"}, {"CheckBox14", "CheckBox20"}, {"Edit55", "Edit82"},
             {"Edit56", "Edit83"}, {"Edit62", "Edit84"}, {"Edit69", "Edit85"}})
        kopiuj(z, na);
    UstawPodpowiedzPLEN(
        Edit(101),
        QStringLiteral("Wspolczynnik obejscia chlodnicy (bypass factor): BF = (t za chlodnica - ADP) / (t przed chlodnica - "
                       "ADP). Czesc powietrza, ktora przechodzi przez sekcje NIE dotykajac lameli. Typowa chlodnica 4-8 "
                       "rzedow: 0,05-0,20. Powyzej 0,3 sekcja jest bardzo plytka albo predkosc czolowa za duza; ponizej "
                       "0,02 - nierealnie gleboka. Sluzy do sprawdzenia, czy zalozone ADP odpowiada chlodnicy, ktora da "
                       "sie kupic. \"-\" oznacza: nie dotyczy (sekcja wylaczona albo scianka rzeczywista, gdzie ADP jest "
                       "z zalozenia rowne temperaturze wylotu)."),
        QStringLiteral("Coil bypass factor: BF = (t after coil - ADP) / (t before coil - ADP). The share of air passing "
                       "through the section WITHOUT touching the fins. A typical 4-8 row coil: 0.05-0.20. Above 0.3 the "
                       "section is very shallow or the face velocity too high; below 0.02 - unrealistically deep. Use it "
                       "to check whether the assumed ADP matches a coil you can actually buy. \"-\" means not applicable "
                       "(section off, or the real-wall mode where ADP equals the outlet temperature by definition)."));
    // This has to follow the assignment above, since the copy takes whatever hint Edit101 has at
    // this moment.
    kopiuj("Edit101", "Edit103");
    for (const auto& [z, na] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Edit43", "Edit75"}, {"Edit17", "Edit70"}, {"Edit18", "Edit71"}, {"Edit19", "Edit72"}, {"Edit20", "Edit73"},
             {"CheckBox9", "CheckBox19"}, {"Edit21", "Edit74"}, {"CheckBox3", "CheckBox22"}, {"CheckBox13", "CheckBox23"}})
        kopiuj(z, na);
    // The titles, units and dehumidifier hints depend on language and units as well, so one call
    // of this method renews them all.
    UstawNaglowkiSekcji();
    UstawJednostkiKCW();
    UstawPodpowiedziOsuszacza();
}

// The language table has lines for GroupBox5 and GroupBox6 only. The second cooler and the second
// heater take their titles from these, and a blank title is not copied. The boxes are used without
// a null test because Buduj creates all of them.
void TForm14::UstawNaglowkiSekcji()
{
    auto* g15 = qobject_cast<QGroupBox*>(Kontrolka(QStringLiteral("GroupBox15")));
    auto* g6 = qobject_cast<QGroupBox*>(Kontrolka(QStringLiteral("GroupBox6")));
    auto* g16 = qobject_cast<QGroupBox*>(Kontrolka(QStringLiteral("GroupBox16")));
    auto* g5 = qobject_cast<QGroupBox*>(Kontrolka(QStringLiteral("GroupBox5")));
    if (!g6->title().trimmed().isEmpty()) g15->setTitle(g6->title());
    if (!g5->title().trimmed().isEmpty()) g16->setTitle(g5->title());
    qobject_cast<QGroupBox*>(Kontrolka(QStringLiteral("GroupBox17")))
        ->setTitle(PLEN("OSUSZACZ ADSORPCYJNY", "DESICCANT DEHUMIDIFIER"));
}

// The texts contain the unit and exist in two languages, so the table is built anew at each call.
// It is called after a change of either one; a hint set once would keep the old unit.
void TForm14::UstawPodpowiedziOsuszacza()
{
    const bool ip = core::CzyIP();
    const QString x = ip ? QStringLiteral("gr/lb") : QStringLiteral("g/kg");
    // In SI the hint of Edit102 names kg/kg while that of Edit87 names g/kg. In IP both use gr/lb.
    const QString xk = ip ? QStringLiteral("gr/lb") : QStringLiteral("kg/kg");
    struct P {
        const char* pole;
        QString pl, en;
    };
    const QString nl = QStringLiteral("\r\n");
    const P p[] = {
        {"Edit86", "ETYKIETA PUNKTU OSUSZACZA NA WYKRESIE i-x.", "LABEL OF THE DESICCANT POINT ON THE i-x CHART."},
        {"Edit87", "WYMAGANA ZAWARTOSC WILGOCI ZA KOLEM X2 [" + x + "]. POLE WPROWADZANE.",
         "REQUIRED MOISTURE CONTENT AFTER THE WHEEL X2 [" + x + "]. INPUT FIELD."},
        {"Edit88",
         "WSPOLCZYNNIK CIEPLA ADSORPCJI k_ads [-]. POLE WPROWADZANE." + nl + "   i2 = i1 + k_ads * r * (X1 - X2)" + nl +
             "Typowo 0,10-0,25, zel krzemionkowy 0,15-0,20. Wartosc powyzej 3 jest czytana jako procent.",
         "HEAT OF ADSORPTION COEFFICIENT k_ads [-]. INPUT FIELD." + nl + "   i2 = i1 + k_ads * r * (X1 - X2)" + nl +
             "Typically 0.10-0.25, silica gel 0.15-0.20. A value above 3 is read as percent."},
        {"Edit89",
         "OBLICZONA TEMPERATURA POWIETRZA REGENERACJI t_reg. WYNIK." + nl + "   Q_reg = m_w * r / sprawnosc" + nl +
             "   t_reg = t_in + Q_reg * 3600 / (V_reg * rho * 1,005)" + nl +
             "Zel krzemionkowy 90-140 C, sita molekularne do 180 C.",
         "CALCULATED REGENERATION AIR TEMPERATURE t_reg. RESULT." + nl + "   Q_reg = m_w * r / efficiency" + nl +
             "   t_reg = t_in + Q_reg * 3600 / (V_reg * rho * 1.005)" + nl +
             "Silica gel 90-140 C, molecular sieves up to 180 C."},
        {"Edit90", "OBLICZONA WILGOTNOSC WZGLEDNA ZA KOLEM [%]. WYNIK.", "CALCULATED RELATIVE HUMIDITY AFTER THE WHEEL [%]. RESULT."},
        {"Edit91", "OBLICZONA GESTOSC POWIETRZA ZA SEKCJA OSUSZANIA. WYNIK.", "CALCULATED AIR DENSITY AFTER THE DRYING SECTION. RESULT."},
        {"Edit92", "OBLICZONE CALKOWITE (ENTALPOWE) OBCIAZENIE KOLA. WYNIK." + nl + "   Q = V * rho / 3600 * (i2 - i1)",
         "CALCULATED TOTAL (ENTHALPY) LOAD OF THE WHEEL. RESULT." + nl + "   Q = V * rho / 3600 * (i2 - i1)"},
        {"Edit93", "OBLICZONE JAWNE OBCIAZENIE KOLA. WYNIK." + nl + "   Q = V * rho / 3600 * 1,005 * (t2 - t1)",
         "CALCULATED SENSIBLE LOAD OF THE WHEEL. RESULT." + nl + "   Q = V * rho / 3600 * 1.005 * (t2 - t1)"},
        {"Edit94", "OBLICZONA ILOSC WILGOCI USUNIETEJ Z POWIETRZA. WYNIK." + nl + "   m_w = V * rho * (X1 - X2)",
         "CALCULATED AMOUNT OF MOISTURE REMOVED FROM THE AIR. RESULT." + nl + "   m_w = V * rho * (X1 - X2)"},
        {"Edit95", "OBLICZONA TEMPERATURA POWIETRZA ZA SEKCJA OSUSZANIA. WYNIK." + nl + "   t2 = (i2 - 2501 * X2) / (1,005 + 1,84 * X2)",
         "CALCULATED AIR TEMPERATURE AFTER THE DRYING SECTION. RESULT." + nl + "   t2 = (i2 - 2501 * X2) / (1.005 + 1.84 * X2)"},
        {"Edit96", "UDZIAL STRUMIENIA REGENERACJI W STRUMIENIU NAWIEWU [%]." + nl + "Typowo 25-33 %.",
         "SHARE OF THE REGENERATION FLOW IN THE SUPPLY AIR FLOW [%]." + nl + "Typically 25-33 %."},
        {"Edit97",
         "SPRAWNOSC CIEPLNA REGENERACJI [%]. POLE WPROWADZANE." + nl + "   Q_reg = m_w * r / sprawnosc" + nl +
             "Kolo dwusektorowe 50-60 %, z sektorem przedmuchu 65-75 %, z odzyskiem ciepla 78-85 %. Powyzej 85 % to "
             "pobozne zyczenia." + nl + "sprawnosc = 2501 / q, q = 3200-5000 kJ na kg wody.",
         "THERMAL EFFICIENCY OF REGENERATION [%]. INPUT FIELD." + nl + "   Q_reg = m_w * r / efficiency" + nl +
             "Two-sector wheel 50-60 %, with a purge sector 65-75 %, with heat recovery 78-85 %. Above 85 % is "
             "wishful physics." + nl + "efficiency = 2501 / q, q = 3200-5000 kJ per kg of water."},
        {"Edit98",
         "POCZATKOWA TEMPERATURA POWIETRZA REGENERACJI. POLE WPROWADZANE." + nl +
             "Domyslnie nadaza za temperatura zewnetrzna.",
         "INITIAL TEMPERATURE OF THE REGENERATION AIR. INPUT FIELD." + nl +
             "By default it follows the outdoor temperature."},
        {"Edit99", "OBLICZONY STRUMIEN POWIETRZA REGENERACJI. WYNIK." + nl + "   V_reg = strumien nawiewu * udzial procentowy / 100",
         "CALCULATED REGENERATION AIR FLOW. RESULT." + nl + "   V_reg = supply air flow * percentage share / 100"},
        {"Edit100", "UDZIAL OBEJSCIA KOLA [%]. POLE WPROWADZANE." + nl + "Puste lub 0 = caly strumien przechodzi przez kolo (jak dotad).",
         "WHEEL BYPASS SHARE [%]. INPUT FIELD." + nl + "Empty or 0 = the whole flow passes the wheel (as before)."},
        {"Edit102",
         "OBLICZONA WILGOTNOSC BEZWZGLEDNA ZA SEKCJA OSUSZANIA [" + xk + "]." + nl +
             "WYNIK.   X_mix = b * X_in + (1 - b) * X_kolo",
         "CALCULATED ABSOLUTE HUMIDITY AFTER THE DRYING SECTION [" + xk + "]." + nl +
             "RESULT.   X_mix = b * X_in + (1 - b) * X_wheel"},
        {"CheckBox21", "Zaznacz, aby narysowac stan powietrza za kolem osuszajacym na wykresie i-x.",
         "Tick to plot the air state after the desiccant wheel on the i-x chart."},
    };
    for (const P& q : p) UstawPodpowiedzPLEN(Kontrolka(QLatin1String(q.pole)), q.pl, q.en);
}

// Marks a field as a result through the model and not on the widget. A colour set directly on the
// widget would be lost at the next refresh, which paints the field from the model.
void TForm14::OznaczPoleObliczane(QLineEdit* e)
{
    if (!e) return;
    Kalkulator.M.SetKolor(e->objectName(), TKolorPola::Obliczone);
    Kalkulator.M.SetReadOnly(e->objectName(), true);
}

// The counterpart for input fields. The lock is separate from the colour, so a field can keep the
// user's colour and still refuse typing.
void TForm14::OznaczPolePodane(QLineEdit* e, bool tylkoOdczyt)
{
    if (!e) return;
    Kalkulator.M.SetKolor(e->objectName(), TKolorPola::Uzytkownika);
    Kalkulator.M.SetReadOnly(e->objectName(), tylkoOdczyt);
}

// Starting colours, valid until FormShow loads the stored ones: lime for the user's fields, red
// for calculated ones, black type for both.
void TForm14::DomyslneKolory()
{
    FUserBackColor = QColor(0, 255, 0);
    FCalcBackColor = QColor(255, 0, 0);
    FUserFontColor = FCalcFontColor = Qt::black;
}

// Writes all captions and hints in the current language and can be repeated at any time. It sets
// only one control of the doubled sections, so UstawPodpowiedziSekcji has to run after it.
void TForm14::ZastosujJezyk14()
{
    setWindowTitle(Tr(122, "CENTRALE WENTYLACYJNE") + (PlikKCW.isEmpty() ? QString() : QStringLiteral(" - ") + PlikKCW));
    // Looks the text up once, with the given default for a missing line, and puts it where the
    // class of the control expects it: title, label text or button text. The last case covers push
    // buttons, radio buttons and check boxes. A name without a control is skipped.
    auto podpis = [this](int linia, const char* domyslny, std::initializer_list<const char*> nazwy) {
        const QString t = Tr(linia, domyslny);
        for (const char* n : nazwy) {
            QWidget* w = Kontrolka(QLatin1String(n));
            if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(t);
            else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
        }
    };
    // Hints have no default text. A missing line gives an empty string, and the control then keeps
    // the hint it has.
    auto podpowiedz = [this](int linia, std::initializer_list<const char*> nazwy) {
        const QString t = core::TekstJezyka(linia, QString());
        for (const char* n : nazwy)
            if (QWidget* w = Kontrolka(QLatin1String(n)); w && !t.isEmpty()) w->setToolTip(t);
    };
    podpis(123, "WŁĄCZ SEKCJE:", {"Label50"});
    podpis(124, "SEKCJE", {"GroupBox1"});
    podpis(130, "CZERPNIA", {"GroupBox7"});
    podpis(125, "REKUPERATOR", {"GroupBox3"});
    podpis(126, "KOMORA MESZANA", {"GroupBox4"});
    podpis(127, "CHŁODNICA", {"GroupBox5"});
    podpis(128, "NAGRZEWNCA", {"GroupBox6"});
    podpis(1513, "NAWILŻACZ PAROWY", {"GroupBox10"});
    podpis(138, "OPCJE", {"GroupBox11"});
    podpis(137, "WYKRES", {"GroupBox9"});
    podpis(144, "ZYSKI W POMIESZCZENIU", {"GroupBox12"});
    podpis(143, "WYRZUTNIA", {"GroupBox8"});
    podpis(131, "NAZWA", {"Label104", "Label109", "Label105", "Label106", "Label80", "Label107", "Label48", "Label108", "Label141"});
    podpis(145, "Automatycznie wyznacz", {"CheckBox15"});
    podpis(146, "Q", {"Label139"});
    podpis(147, "W", {"Label140"});
    podpis(139, "Narzucony przez użytkownika", {"RadioButton3"});
    podpis(140, "Wyznaczony z bilansu", {"RadioButton4"});
    podpis(206, "OBLICZENIA DLA", {"GroupBox13"});
    podpis(207, "ZIMA", {"RadioButton1"});
    podpis(208, "LATO", {"RadioButton2"});
    podpis(209, "Wyniki", {"Button2"});
    podpis(210, "RAPORT", {"BitBtn2"});
    podpis(211, "RYSUJ NA WYKRESIE", {"BitBtn3"});
    podpis(212, "RYSUJ PUNKTY", {"CheckBox11"});
    podpis(213, "RYSUJ PRZEMIANY", {"CheckBox12"});
    podpis(228, "POBIERZ ", {"BitBtn14"});
    podpis(1261, "EXCEL", {"SpeedButton1"});
    podpis(1235, "FILM", {"SpeedButton2"});
    podpis(1364, "REGION", {"Label144"});
    podpis(1365, "KRAJ", {"Label145"});
    podpis(6, "Zapisz", {"SpeedButton3"});
    podpis(4, "Otwórz", {"SpeedButton4"});
    podpis(1508, "POKAŻ LINIĘ SHR", {"CheckBox16"});
    podpis(1505, "ANIMUJ PRZEPŁYWY", {"CheckBox17"});
    podpis(1506, "Obrotowy", {"RadioButton5"});
    podpis(1507, "Krzyżowy", {"RadioButton6"});
    podpis(1514, "PAROWY", {"RadioButton7"});
    podpis(1515, "ADIABATYCZNY", {"RadioButton8"});
    podpis(1653, "Theoretical", {"RadioButton10"});
    podpis(1654, "Adjust", {"RadioButton11"});
    podpis(2196, "KOLORY", {"SpeedButton5"});
    podpis(2642, "WSTAW SCREEN NA WYKRESIE", {"CheckBox18"});
    podpis(2737, "Samouczek", {"SpeedButton6"});
    // Not taken from the table: Polish shows tccs and the other languages show ADP for the same
    // quantity.
    if (auto* l = qobject_cast<QLabel*>(Kontrolka(QStringLiteral("Label118"))))
        l->setText(core::CzyPolski() ? QStringLiteral("tccs") : QStringLiteral("ADP"));
    podpowiedz(151, {"CheckBox1"});
    podpowiedz(152, {"CheckBox2"});
    podpowiedz(153, {"CheckBox13"});
    podpowiedz(154, {"CheckBox3"});
    podpowiedz(155, {"CheckBox4"});
    podpowiedz(149, {"Edit59"});
    podpowiedz(150, {"Edit60"});
    podpowiedz(156, {"Edit1"});
    podpowiedz(157, {"Edit2"});
    podpowiedz(158, {"Edit3"});
    podpowiedz(159, {"Edit4"});
    podpowiedz(160, {"Edit5"});
    podpowiedz(162, {"Edit7"});
    podpowiedz(163, {"Edit8"});
    podpowiedz(164, {"Edit9"});
    podpowiedz(165, {"Edit10"});
    podpowiedz(166, {"Edit12"});
    podpowiedz(167, {"Edit13"});
    podpowiedz(168, {"Edit14"});
    podpowiedz(169, {"Edit15"});
    // The hints of Edit50 to Edit56, as well as Edit62 and Edit69 further down, are also the
    // source for the second cooler's fields.
    podpowiedz(170, {"Edit50"});
    podpowiedz(1401, {"Edit51"});
    podpowiedz(172, {"Edit52"});
    podpowiedz(173, {"Edit53"});
    podpowiedz(174, {"Edit54"});
    podpowiedz(175, {"Edit17"});
    podpowiedz(176, {"Edit18"});
    podpowiedz(177, {"Edit19"});
    podpowiedz(178, {"Edit20"});
    podpowiedz(179, {"Edit38"});
    podpowiedz(180, {"Edit16"});
    podpowiedz(181, {"Edit6"});
    podpowiedz(182, {"Edit22"});
    podpowiedz(183, {"Edit23"});
    podpowiedz(184, {"Edit24"});
    podpowiedz(185, {"Edit25"});
    podpowiedz(186, {"Edit26"});
    podpowiedz(187, {"Edit58"});
    podpowiedz(188, {"Edit21"});
    podpowiedz(189, {"Edit55"});
    podpowiedz(190, {"Edit56"});
    podpowiedz(191, {"Edit62"});
    podpowiedz(192, {"Edit36"});
    podpowiedz(193, {"Edit37"});
    podpowiedz(194, {"Edit27"});
    podpowiedz(195, {"Edit49"});
    podpowiedz(196, {"Edit34"});
    podpowiedz(197, {"Edit35"});
    podpowiedz(198, {"Edit28"});
    podpowiedz(199, {"Edit48"});
    podpowiedz(200, {"Edit29"});
    podpowiedz(201, {"Edit30"});
    podpowiedz(202, {"Edit31"});
    podpowiedz(203, {"Edit32"});
    podpowiedz(204, {"Edit33"});
    podpowiedz(205, {"Edit39"});
    podpowiedz(216, {"BitBtn5"});
    podpowiedz(1434, {"RadioButton3"});
    podpowiedz(1435, {"RadioButton4"});
    podpowiedz(1432, {"Edit44"});
    podpowiedz(1433, {"Edit61"});
    // The caption and the value label get the same hint, so it appears over either of them.
    podpowiedz(1499, {"Label147", "Label151"});
    podpowiedz(1500, {"Label148", "Label152"});
    podpowiedz(1501, {"Label149", "Label153"});
    podpowiedz(1502, {"Label150", "Label154"});
    podpowiedz(1503, {"Label161", "Label160", "Edit69"});
    podpowiedz(1504, {"Label162", "Label163"});
    podpowiedz(1510, {"ComboBox1"});
    podpowiedz(1509, {"RadioButton1", "RadioButton2"});
    podpowiedz(1655, {"RadioButton10"});
    podpowiedz(1656, {"RadioButton11"});
    podpowiedz(2197, {"Edit63"});
    podpowiedz(2198, {"Edit64"});
    // The plot boxes name their points.
    for (const auto& [n, e] : kRysuj)
        if (auto* c = qobject_cast<QCheckBox*>(Kontrolka(QLatin1String(n))))
            c->setText(Tr(161, "RYSUJ") + QStringLiteral(" \"") + Kalkulator.M.Text(QStringLiteral("Edit%1").arg(e)) +
                       Tr(225, "\""));  // the line brings the closing quote
    // Each action sits in just one of the two menus. Both are searched for every name, and a miss
    // is skipped.
    for (const auto& [n, linia2, dom] : {std::tuple{"WGMIASTA1", 2562, "WYSZUKAJ Z DANYCH KLIMATYCZNYCH"},
                                        std::tuple{"WGMIASTA2", 2562, "WYSZUKAJ Z DANYCH KLIMATYCZNYCH"},
                                        std::tuple{"DOWOLNE1", 2563, "PODANE  PRZEZ UŻYTKOWNIAKA"},
                                        std::tuple{"DOWOLNE2", 2563, "PODANE  PRZEZ UŻYTKOWNIAKA"}})
        for (QMenu* m : {PopupMenu1, PopupMenu2})
            if (auto* a = m->findChild<QAction*>(QLatin1String(n))) a->setText(Tr(linia2, dom));
    // The region names depend on the language too, so the list is filled anew.
    WypelnijRegiony14();
}

// ---------------------------------------------------------------- design conditions (filled by the climate cascade)

void TForm14::WypelnijRegiony14()
{
    auto* c = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox4")));
    if (!c) return;
    static const char* const pl[] = {"Afryka (Region 1)", "Azja (Region 2)", "Ameryka Południowa (Region 3)",
                                     "Ameryka Płn. i Środkowa (Region 4)", "Pacyfik Południowo-Zachodni (Region 5)",
                                     "Europa (Region 6)", "Antarktyda (Region 7)"};
    static const char* const en[] = {"Africa (Region 1)", "Asia (Region 2)", "South America (Region 3)",
                                     "North and Central America (Region 4)", "Southwest Pacific (Region 5)",
                                     "Europe (Region 6)", "Antarctica (Region 7)"};
    // The choice is remembered by position, since its text may be different after a language
    // switch.
    const int i = c->currentIndex();
    // clear and addItem change the current entry and would send each intermediate text to the
    // model. The blocker stays in force until the choice has been restored.
    const QSignalBlocker b(c);
    c->clear();
    for (int k = 0; k < 7; ++k) c->addItem(core::TekstJezykaZakresu(2426, 2432, k, QString::fromUtf8(core::CzyPolski() ? pl[k] : en[k])));
    // Filling an empty list selects its first entry by itself. Without the explicit -1, Africa
    // would look chosen at the first start although the user picked nothing.
    if (i >= 0 && i < c->count()) c->setCurrentIndex(i);
    else c->setCurrentIndex(-1);
}

void TForm14::SpeedButton6Click()
{
    if (UruchomSamouczekKCW) UruchomSamouczekKCW();
}

// ---------------------------------------------------------------- project files

bool TForm14::WczytajPlikKCW(const QString& plik)
{
    QString blad;
    // The namespace is needed: inside the class the plain name means this method, and the call
    // would not reach the free function that reads the file.
    if (ahu::WczytajPlikKCW(Kalkulator, plik, &blad)) return true;
    if (PokazKomunikat) PokazKomunikat({QStringLiteral("VY GRAF"), blad, false, 0});
    return false;
}

void TForm14::ZapiszPlikKCW()
{
    // A missing hook and a cancelled dialog both give an empty name, and nothing is written.
    const QString plik = WybierzPlik ? WybierzPlik(true) : QString();
    if (plik.isEmpty()) return;
    QString blad;
    if (!ahu::ZapiszPlikKCW(Kalkulator.M, plik, &blad) && PokazKomunikat)
        PokazKomunikat({QStringLiteral("VY GRAF"), blad, false, 0});
}

void TForm14::OtworzPlikKCW()
{
    const QString plik = WybierzPlik ? WybierzPlik(false) : QString();
    if (plik.isEmpty()) return;
    // The flag goes down only after a successful load; a cancelled dialog or an unreadable file
    // leaves it as it was.
    if (WczytajPlikKCW(plik)) NiezapisanyKCW = false;
}

QString TForm14::NazwaOkna() const { return Tr(122, "CENTRALE WENTYLACYJNE") + QStringLiteral(" - ") + PlikKCW; }

void TForm14::SpeedButton3Click()
{
    ZapiszPlikKCW();
    setWindowTitle(NazwaOkna());
}

void TForm14::SpeedButton4Click()
{
    OtworzPlikKCW();
    setWindowTitle(NazwaOkna());
    // Loading brings in values for the fields, so the results have to be calculated from them. The
    // call is made after a cancelled dialog as well, where it works on the unchanged fields.
    Kalkulator.Button1Click();
}

}  // namespace ahu
