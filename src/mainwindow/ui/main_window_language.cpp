// The main window's side of the interface language: every menu item, label,
// button and pop-up item the language table names exists (those whose command
// is not built yet stay plain and disabled), and the 21 language items load
// their file, relabel every window and refresh.
#include "mainwindow/ui/main_window.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "ahu/ui/ahu_windows.h"
#include "shell/ui/window_helpers.h"
#include "shell/ui/language_apply.h"
#include "shell/ui/window_lookup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>


namespace {

// Menu items the window gains for the language table, with their designed
// Polish caption and the English one of the fallback texts.
struct TNowaPozycja {
    const char* menu;   // objectName of the menu that holds it
    const char* nazwa;
    const char* pl;
    const char* en;
    bool podmenu;       // a submenu rather than a command
};

const TNowaPozycja kNowePozycje[] = {
    {"Opcje1", "Ustawienia1", "Ustawienia", "Settings", false},
    {"Widok1", "Rozmiaroryginalny1", "Rozmiar oryginalny", "Original size", false},
    {"Widok1", "XXX1", "Zwiększ zakres X", "Increase the X range", false},
    {"Widok1", "XXX2", "Zmniejsz zakres X", "Decrease the X range", false},
    {"Widok1", "ttt1", "Zwiększ zakres t", "Increase the t range", false},
    {"Widok1", "ttt2", "Zmniejsz zakres t", "Decrease the t range", false},
    {"Dodajpunkt1", "Dodajpunktmieszania1", "Dodaj punkt mieszania", "Add a mixing point", false},
    {"Dodajpunkt1", "Definiujpunktchodzenia2", "Definiuj punkt chłodzenia", "Define a cooling point", false},
    {"", "Przemiana1", "Przemiana", "Process", true},
    {"Przemiana1", "Lis1", "Lista współczynników kierunkowych", "List of direction lines", false},
    {"", "Narzdzia1", "Narzędzia", "Tools", true},
    {"Narzdzia1", "Kalkulatory1", "Kalkulatory", "Calculators", true},
    {"Kalkulatory1", "Kalkulatorstratcinienia1", "Kalkulator strat ciśnienia", "Pressure loss calculator", false},
    {"Kalkulatory1", "Kalkulatorbilansupowietrza1", "Kalkulator bilansu powietrza", "Air balance calculator", false},
    {"Kalkulatory1", "Kalkulatorelementwregulacyjnych1", "Kalkulator elementów regulacyjnych",
     "Orifice and damper calculator", false},
    {"Kalkulatory1", "Kalkulatorcentralwentylacyjnych1", "Kalkulator central wentylacyjnych", "AHU calculator", false},
    {"Kalkulatory1", "KalkulatorbasenwVDI20892", "Kalkulator basenów VDI 2089", "Pool calculator VDI 2089", false},
    {"Kalkulatory1", "Kalkulatorakustyczny1", "Kalkulator akustyczny", "Acoustic calculator", false},
    {"Kalkulatory1", "Kalkulatorzuyciaenergii1", "Kalkulator zużycia energii", "Energy use calculator", false},
    {"Kalkulatory1", "Kalkulatorstratzyskwciepawkanale1", "Kalkulator strat/zysków ciepła w kanale",
     "Duct heat loss and gain calculator", false},
    {"Narzdzia1", "Bilanscieplnowilgotnociowy1", "Bilans cieplno-wilgotnościowy", "Heat and moisture balance", true},
    {"Bilanscieplnowilgotnociowy1", "Zyskiciepaodpowierzchniwody1", "Zyski ciepła od powierzchni wody",
     "Heat gains from a water surface", false},
    {"Bilanscieplnowilgotnociowy1", "Zyskiciepaodludzi1", "Zyski ciepła od ludzi", "Heat gains from people", false},
    {"", "Pomoc1", "Pomoc", "Help", true},
    {"Pomoc1", "Oprogramie1", "O programie", "About", false},
    {"Pomoc1", "Stronawwwprogramu1", "Strona www programu", "Program website", false},
    {"Pomoc1", "Aktualizuzacja1", "Aktualizacja", "Update", true},
    {"Aktualizuzacja1", "Sprawdaktualizacj1", "Sprawdź aktualizację", "Check for an update", false},
    {"Pomoc1", "samouczek1", "Samouczek", "Guided tour", false},
};

// Items of the chart's and the pictures' pop-up menus, and the menu in
// which they wait for their commands.
const char* const kPozycjeMenuPodrecznego[] = {
    "DODAJPUNKTDOWOLNY1", "DEFINIUJPUNKTMIESZANIA1", "DEFINIUJPUNKTCHODZENIA1", "Dodajpunkt5", "DodajPunkt4",
    "Definiujpunktmieszania3", "Definiujpunktchodzenia4", "Usupunkt2", "DodajPrzemian1",
    "Zapamitajpunktwbibliotece1", "Wczytajpunktzbiblioteki2", "Defaultsize1", "KOPIUJDOSCHOWKA1",
    "OTWRZIEDYTUJWPAINT1", "CMMAPOINT1", "Kopiujobraz1", "Usuobraz1",
};

}  // namespace

void TForm25::UzupelnijKontrolkiJezyka()
{
    const QString niegotowe = QStringLiteral("Jeszcze niedostępne w tej wersji programu.");
    for (const TNowaPozycja& p : kNowePozycje) {
        const QString nazwa = QString::fromLatin1(p.nazwa);
        if (shell::KontrolkaOkna<QObject>(this, nazwa)) continue;
        QMenu* menu = *p.menu ? shell::KontrolkaOkna<QMenu>(this, QString::fromLatin1(p.menu)) : nullptr;
        if (p.podmenu) {
            QMenu* nowe = menu ? menu->addMenu(QString::fromUtf8(p.pl)) : menuBar()->addMenu(QString::fromUtf8(p.pl));
            nowe->setObjectName(nazwa);
            nowe->setToolTipsVisible(true);
            // Before the language menu, which stays last.
            if (!menu) {
                if (auto* jezyk = menuBar()->findChild<QMenu*>(QStringLiteral("Jzyk1")))
                    menuBar()->insertMenu(jezyk->menuAction(), nowe);
            }
        } else if (menu) {
            QAction* a = menu->addAction(QString::fromUtf8(p.pl));
            a->setObjectName(nazwa);
            if (nazwa == u"Dodajpunktmieszania1") connect(a, &QAction::triggered, this, &TForm25::Dodajpunktmieszania1Click);
            else OznaczNiegotowe(a, niegotowe);
        }
    }
    // The pop-up items wait in a menu of their own until their menus are built.
    auto* podreczne = new QMenu(this);
    podreczne->setObjectName(QStringLiteral("PopupMenu3"));
    for (const char* n : kPozycjeMenuPodrecznego) {
        if (shell::KontrolkaOkna<QObject>(this, QString::fromLatin1(n))) continue;
        QAction* a = podreczne->addAction(QString::fromLatin1(n));
        a->setObjectName(QString::fromLatin1(n));
        OznaczNiegotowe(a, niegotowe);
    }
    // Labels, buttons and boxes the table names: plain and hidden until their
    // parts of the window are built.
    QWidget* centralny = centralWidget();
    for (const shell::TPrzypisanie& p : shell::PrzypisaniaOknaGlownego()) {
        if (shell::KontrolkaOkna<QObject>(this, p.kontrolka)) continue;
        const QString& n = p.kontrolka;
        QWidget* w = nullptr;
        if (n.startsWith(QLatin1String("Label"), Qt::CaseInsensitive)) w = new QLabel(centralny);
        else if (n.startsWith(QLatin1String("SpeedButton"))) w = new QToolButton(centralny);
        else if (n.startsWith(QLatin1String("GroupBox"))) w = new QGroupBox(centralny);
        else if (n.startsWith(QLatin1String("CheckBox"))) w = new QCheckBox(centralny);
        else if (n.startsWith(QLatin1String("Button")) || n.startsWith(QLatin1String("BitBtn"))) w = new QPushButton(centralny);
        if (!w) continue;
        w->setObjectName(n);
        w->setProperty("VyNiegotowe", true);
        w->hide();
    }
}

void TForm25::PodpiszNowePozycje(bool polski)
{
    for (const TNowaPozycja& p : kNowePozycje) {
        const QString tekst = QString::fromUtf8(polski ? p.pl : p.en);
        QObject* o = shell::KontrolkaOkna<QObject>(this, QString::fromLatin1(p.nazwa));
        if (o) shell::UstawPodpis(o, tekst);
    }
}

void TForm25::PozycjaJezykaClick(int numer)
{
    // The item ticked itself when clicked: the ticks stay as they were until
    // the file is known to be there.
    const int biezacy = core::InterfaceState::instance().languageNumber();
    for (int i = 1; i <= 21; ++i) {
        const QSignalBlocker cicho(JezykiMenu[size_t(i - 1)]);
        JezykiMenu[size_t(i - 1)]->setChecked(i == biezacy);
    }
    const QString plik = core::PlikJezyka(numer);
    if (plik.isEmpty() || !QFile::exists(plik)) {
        Komunikat(QStringLiteral("VY GRAF INFO"), QStringLiteral("THE FILE WITH THE CHOSEN LANGUAGE IS NOT FOUND"));
        return;
    }
    shell::OdznaczJezyki();
    ZaznaczJezyk(numer);
    if (core::WczytajPlikJezyka(plik)) shell::ZastosujJezyk();
    WypelnijRegionyEPW();
    FormActivate();
    // The activation gives some captions their texts of this language too.
    DopasujPaneleDoPodpisow();
}

void WypelnijRegiony14()
{
    // The AHU window keeps its own region list and the user's choice in it.
    if (ahu::Form14) ahu::Form14->WypelnijRegiony14();
}
