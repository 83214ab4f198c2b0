// The standard comfort-zone windows driven through their controls: the lists,
// the derating box, the questions and messages, and the zones each "Dodaj" adds.
#include "chart/ui/standard_zone_windows.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/standard_zones.h"
#include "chart/user_zones.h"
#include "climate/epw_services.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

class ZoneWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        WyczyscTabeleWykresu();
        WykresZmieniony = false;
        UstawieniaWykresu.Edit1 = QStringLiteral("101325");
        climate::WysokoscEPW = 0;
        ChartHooks = ChartViewHooks{};
        ChartHooks.odswiezListeStref = [this] { ++odswiezenia; };
        ChartHooks.przerysuj = [this] { ++przerysowania; };
        KomunikatStref = [this](QWidget*, const QString& tytul, const QString& tekst, int ikona) {
            komunikaty << tytul + QLatin1Char('|') + tekst + QLatin1Char('|') + QString::number(ikona);
        };
        PytanieStref = [this](QWidget*, const QString&, const QString& tekst) {
            pytania << tekst;
            return odpowiedz;
        };
    }
    void TearDown() override
    {
        ChartHooks = ChartViewHooks{};
        UstawieniaWykresu = TUstawieniaWykresu{};
        climate::WysokoscEPW = 0;
    }
    static void Zaznacz(QListWidget* l, const QString& nazwa)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == nazwa) l->item(i)->setCheckState(Qt::Checked);
    }

    int odswiezenia = 0, przerysowania = 0;
    QStringList komunikaty, pytania;
    bool odpowiedz = false;
};

TEST_F(ZoneWindows, Tc99ListsPerEditionAndAddsTickedEnvelopesDerated)
{
    climate::WysokoscEPW = 1500;
    TOknoASHRAE okno;
    auto* lista = okno.findChild<QListWidget*>("clbObwiednie");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->count(), 8);
    okno.findChild<QRadioButton*>("rgEdycja0")->setChecked(true);
    EXPECT_EQ(okno.WybranaEdycja(), 2015);
    EXPECT_EQ(lista->count(), 6);
    EXPECT_EQ(lista->item(0)->text(), "ASHRAE 2015 Recommended (A1-A4)");
    EXPECT_EQ(lista->item(5)->text(), "ASHRAE B Allowable");
    EXPECT_TRUE(okno.findChild<QCheckBox*>("cbDerating")->isEnabled());
    EXPECT_EQ(okno.findChild<QLabel*>("lblInfo")->text(), "Wysokosc z pliku EPW: 1500 m n.p.m.");

    // Nothing ticked: the message, the window stays open.
    okno.show();
    okno.findChild<QPushButton*>("btnDodaj")->click();
    EXPECT_EQ(komunikaty, QStringList{"ASHRAE|Zaznacz co najmniej jedna obwiednie.|0"});
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(IleStref, 0);

    Zaznacz(lista, "ASHRAE A1 Allowable");
    Zaznacz(lista, "ASHRAE 2015 Recommended (A1-A4)");
    okno.findChild<QCheckBox*>("cbDerating")->setChecked(true);
    okno.findChild<QPushButton*>("btnDodaj")->click();
    EXPECT_FALSE(okno.isVisible());
    ASSERT_EQ(IleStref, 2);
    EXPECT_EQ(Strefy[1].Nazwa.str(), "ASHRAE 2015 Recommended (A1-A4)");  // list order
    EXPECT_DOUBLE_EQ(Strefy[1].X[15], 27);                                 // not derated
    EXPECT_EQ(Strefy[2].Nazwa.str(), "ASHRAE A1 Allowable");
    EXPECT_DOUBLE_EQ(Strefy[2].X[15], 30);                                 // 32 − 600/300
    EXPECT_TRUE(StrefyPredefiniowane[1] && StrefyPredefiniowane[2]);
    EXPECT_EQ(odswiezenia, 1);
    EXPECT_EQ(przerysowania, 1);
}

TEST_F(ZoneWindows, Tc99WithoutElevationHasNoDerating)
{
    TOknoASHRAE okno;
    EXPECT_FALSE(okno.findChild<QCheckBox*>("cbDerating")->isEnabled());
    EXPECT_EQ(okno.findChild<QLabel*>("lblInfo")->text(), "Brak wysokosci - wczytaj dane klimatyczne, aby uzyc deratingu.");
}

TEST_F(ZoneWindows, Ashrae55PresetsRangeQuestionAndNames)
{
    TOknoKomfort55 okno;
    auto* clo = okno.findChild<QLineEdit*>("edClo");
    auto* met = okno.findChild<QLineEdit*>("edMet");
    auto* vel = okno.findChild<QLineEdit*>("edVel");
    EXPECT_EQ(clo->text(), "1,0");
    EXPECT_EQ(met->text(), "1,1");
    EXPECT_EQ(vel->text(), "0,1");
    EXPECT_FALSE(clo->isEnabled());

    okno.findChild<QRadioButton*>("rgPreset1")->setChecked(true);
    EXPECT_EQ(clo->text(), "0,5");
    okno.findChild<QPushButton*>("btnDodaj55")->click();
    EXPECT_TRUE(pytania.isEmpty());
    ASSERT_EQ(IleStref, 1);
    EXPECT_EQ(Strefy[1].Nazwa.str(), "ASHRAE 55-2020 komfort LATO");
    EXPECT_EQ(Strefy[1].Kolor, 0xA0D0FF);
    EXPECT_DOUBLE_EQ(Strefy[1].Y[1], 12);
    EXPECT_DOUBLE_EQ(Strefy[1].Y[15], 0);

    // Own values: out of the graphical range asks; No adds nothing.
    TOknoKomfort55 wlasne;
    wlasne.findChild<QRadioButton*>("rgPreset2")->setChecked(true);
    wlasne.findChild<QRadioButton*>("rgEdycja55_0")->setChecked(true);
    EXPECT_TRUE(wlasne.findChild<QLineEdit*>("edMet")->isEnabled());
    wlasne.findChild<QLineEdit*>("edMet")->setText("1,4");
    wlasne.findChild<QPushButton*>("btnDodaj55")->click();
    EXPECT_EQ(pytania.size(), 1);
    EXPECT_EQ(IleStref, 1);
    // In range: no question.
    wlasne.findChild<QLineEdit*>("edMet")->setText("1,2");
    wlasne.findChild<QLineEdit*>("edClo")->setText("0,8");
    wlasne.findChild<QLineEdit*>("edVel")->setText("0,15");
    wlasne.findChild<QPushButton*>("btnDodaj55")->click();
    EXPECT_EQ(pytania.size(), 1);
    ASSERT_EQ(IleStref, 2);
    EXPECT_EQ(Strefy[2].Nazwa.str(), "ASHRAE 55-2017 komfort (0,8 clo, 1,2 met)");

    // An unreadable value: the warning and nothing else.
    TOknoKomfort55 zle;
    zle.findChild<QRadioButton*>("rgPreset2")->setChecked(true);
    zle.findChild<QLineEdit*>("edVel")->setText("x");
    zle.findChild<QPushButton*>("btnDodaj55")->click();
    EXPECT_EQ(komunikaty, QStringList{"ASHRAE 55|Niepoprawna wartosc parametru.|1"});
    EXPECT_EQ(IleStref, 2);
}

TEST_F(ZoneWindows, En16798CategoryWinterAndTheFullTableMessage)
{
    TOknoEN16798 okno;
    EXPECT_EQ(okno.WybranaKategoria(), 1);
    EXPECT_EQ(okno.findChild<QLabel*>("lbOpis")->text(), "Kategoria II: PPD < 10%, |PMV| <= 0,5.\r\n");
    okno.findChild<QRadioButton*>("rbKat0")->setChecked(true);
    EXPECT_EQ(okno.findChild<QLabel*>("lbOpis")->text(), "Kategoria I: PPD < 6%, |PMV| <= 0,2.\r\n");
    okno.findChild<QPushButton*>("btnDodajEN")->click();
    ASSERT_EQ(IleStref, 1);
    EXPECT_EQ(Strefy[1].Nazwa.str(), "EN 16798-1 kat. I - ZIMA");
    EXPECT_NEAR(Strefy[1].X[15], 21.99, 0.01);
    EXPECT_NEAR(Strefy[1].X[16], 23.97, 0.01);

    IleStref = MaksStref;
    TOknoEN16798 pelna;
    pelna.show();
    pelna.findChild<QPushButton*>("btnDodajEN")->click();
    EXPECT_EQ(komunikaty, QStringList{"VY GRAF|Osiagnieto maksymalna liczbe stref.|1"});
    EXPECT_FALSE(pelna.isVisible());
}

}  // namespace
