// The control catalogue on a small main window: which menu items, buttons and
// check boxes are listed, which caption a request finds (equal, begins with,
// contains), what a click does, and the prompt's lists after a language change.
#include "assistant/control_catalogue.h"
#include "assistant/options.h"
#include "assistant/ui/control_catalogue_ui.h"
#include "assistant_commands/prompt/context_sources.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace assistant;

namespace {

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        KatalogKontrolekGotowy = false;
        QMenu* plik = okno.menuBar()->addMenu(QStringLiteral("&Plik"));
        odczyt = plik->addAction(QStringLiteral("Odczyt zapasu"));
        zapisz = plik->addAction(QStringLiteral("Zapisz"));
        jako = plik->addAction(QStringLiteral("Zapisz &jako"));
        obraz = plik->addAction(QStringLiteral("Zapisz jako obraz"));
        plik->addSeparator();
        QMenu* eksport = plik->addMenu(QStringLiteral("Eksport"));
        eksport->addAction(QStringLiteral("Punkty do pliku"));
        plik->addAction(QStringLiteral("Ukryta"))->setVisible(false);
        plik->addAction(QStringLiteral("Wyłączona"))->setEnabled(false);
        QMenu* schowany = plik->addMenu(QStringLiteral("Schowany"));
        pod = schowany->addAction(QStringLiteral("Pod ukrytym"));
        schowany->menuAction()->setVisible(false);
        auto* podreczne = new QMenu(&okno);
        kopiuj = podreczne->addAction(QStringLiteral("Kopiuj tabelę"));

        auto* srodek = new QWidget(&okno);
        okno.setCentralWidget(srodek);
        oblicz = new QPushButton(QStringLiteral("Oblicz"), srodek);
        oblicz->setObjectName(QStringLiteral("BitBtn1"));
        oblicz->setToolTip(QStringLiteral("Przelicz wykres"));
        auto* ukryty = new QToolButton(srodek);
        ukryty->setObjectName(QStringLiteral("SpeedButton1"));
        ukryty->setText(QStringLiteral("Mapa ukryta"));
        ukryty->hide();
        mapa = new QCheckBox(QStringLiteral("Pokaż mapę"), srodek);
        mapa->setObjectName(QStringLiteral("CheckBox9"));
        auto* bezNapisu = new QPushButton(srodek);
        bezNapisu->setObjectName(QStringLiteral("Button9"));
        new QRadioButton(QStringLiteral("Radio okna"), srodek);

        auto* radio = new QRadioButton(QStringLiteral("Mollier"), &ustawienia);
        radio->setObjectName(QStringLiteral("RadioButton1"));
        PodlaczKatalogKontrolek(&okno, [this] { return static_cast<QWidget*>(&ustawienia); });
    }
    void TearDown() override
    {
        KatalogKontrolekHooks = {};
        KatalogKontrolek.clear();
        KatalogKontrolekGotowy = false;
    }

public:
    QMainWindow okno;
    QDialog ustawienia;
    QAction *odczyt{}, *zapisz{}, *jako{}, *obraz{}, *pod{}, *kopiuj{};
    QPushButton* oblicz{};
    QCheckBox* mapa{};
};

TEST_F(Catalogue, ListsLeavesButtonsAndCheckBoxes)
{
    ZbudujKatalogKontrolek(&okno, &ustawienia);
    EXPECT_TRUE(KatalogKontrolekGotowy);
    const QStringList oczekiwane{
        "MENU|Odczyt zapasu", "MENU|Zapisz", "MENU|Zapisz jako", "MENU|Zapisz jako obraz", "MENU|Punkty do pliku",
        "MENU|Wyłączona",  // listed whatever its enabled state
        "MENU|Pod ukrytym", "MENU|Kopiuj tabelę",
        "BTN|BitBtn1|Oblicz|Przelicz wykres", "BTN|SpeedButton1|Mapa ukryta|", "CHK|CheckBox9|Pokaż mapę|",
        "CHK|RadioButton1|Mollier|"};
    EXPECT_EQ(KatalogKontrolek, oczekiwane);
}

TEST_F(Catalogue, MenuLookupPasses)
{
    struct Wiersz {
        const char* tekst;
        QAction* Catalogue::*pozycja;  // nullptr: nothing found
    } const wiersze[] = {
        {"zapisz jako", &Catalogue::jako},   // equal beats the longer caption that begins with it
        {"zap", &Catalogue::zapisz},         // begins with, before "Odczyt zapasu" that contains it
        {"jako obraz", &Catalogue::obraz},   // contains
        {"ap", nullptr},                     // under 3 characters: no contains pass
        {"eksport", nullptr},                // a submenu heading is no item
        {"ukryta", nullptr},                 // hidden leaf
        {"wylaczona", nullptr},              // disabled leaf
        {"pod ukrytym", &Catalogue::pod},    // enabled leaf below a hidden submenu
        {"kopiuj tabele", &Catalogue::kopiuj},  // a popup menu of the window
    };
    for (const Wiersz& w : wiersze)
        EXPECT_EQ(ZnajdzPozycjeMenu(&okno, QString::fromUtf8(w.tekst)), w.pozycja ? this->*w.pozycja : nullptr)
            << w.tekst;
}

TEST_F(Catalogue, ButtonLookupAndClick)
{
    EXPECT_EQ(ZnajdzPrzycisk(&okno, QStringLiteral("ab")), nullptr);
    EXPECT_EQ(ZnajdzPrzycisk(&okno, QStringLiteral("przelicz")), oblicz);  // through the hint
    EXPECT_EQ(ZnajdzPrzycisk(&okno, QStringLiteral("mapa ukryta")), nullptr);
    EXPECT_EQ(ZnajdzPrzycisk(&okno, QStringLiteral("pokaz mape")), mapa);
    EXPECT_EQ(ZnajdzPrzycisk(&okno, QStringLiteral("radio")), nullptr);  // radio buttons of the window are not controls here

    int klikniecia = 0, zapisy = 0;
    QObject::connect(oblicz, &QPushButton::clicked, [&] { ++klikniecia; });
    QObject::connect(zapisz, &QAction::triggered, [&] { ++zapisy; });
    KliknijKontrolke(oblicz);
    KliknijKontrolke(zapisz);
    KliknijKontrolke(mapa);
    EXPECT_EQ(klikniecia, 1);
    EXPECT_EQ(zapisy, 1);
    EXPECT_TRUE(mapa->isChecked());
    KliknijKontrolke(mapa);
    EXPECT_FALSE(mapa->isChecked());
}

TEST_F(Catalogue, PromptListsFollowTheLanguage)
{
    EXPECT_TRUE(PodajPozycjeMenu().startsWith(u"Odczyt zapasu | Zapisz | Zapisz jako"));
    EXPECT_TRUE(PodajNapisyPrzyciskow().startsWith(u"Oblicz Przelicz wykres | Mapa ukryta | Pokaż mapę"));
    zapisz->setText(QStringLiteral("Save"));
    EXPECT_FALSE(PodajPozycjeMenu().contains(u"Save"));  // built once
    KatalogKontrolekGotowy = false;                      // as the language switch does
    EXPECT_TRUE(PodajPozycjeMenu().contains(u"| Save |"));
}

}  // namespace
