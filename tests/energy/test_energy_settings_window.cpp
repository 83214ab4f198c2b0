// The energy calculator's stored inputs in use: loaded on each opening in the
// unit system in force, stored in SI on closing, with a temporary settings
// folder for the whole test program.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/stored_settings.h"
#include "energy/ui/energy_windows.h"
#include "platform/settings_store.h"
#include "shell/ui/image_cache.h"
#include "shell/ui/language_apply.h"

#include <qcustomplot.h>

using namespace energy;

namespace {

// Every window test of this program stores into a folder of its own.
struct UstawieniaTymczasowe : ::testing::Environment {
    void SetUp() override { platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine"); }
    void TearDown() override { platform::SetSettingsFolders(QString(), QString()); }
    QTemporaryDir folder;
};
[[maybe_unused]] auto* const kUstawienia = ::testing::AddGlobalTestEnvironment(new UstawieniaTymczasowe);

void Zapisz(std::initializer_list<std::pair<const char*, const char*>> wartosci)
{
    platform::SettingsStore s;
    s.DeleteKey(kKluczUstawien);
    ASSERT_TRUE(s.OpenKey(kKluczUstawien, true));
    for (const auto& [n, t] : wartosci) s.WriteString(QString::fromLatin1(n), QString::fromUtf8(t));
    s.CloseKey();
}

QString Zapisane(const char* nazwa)
{
    platform::SettingsStore s;
    s.OpenKey(kKluczUstawien, false);
    return s.ReadString(QString::fromLatin1(nazwa));
}

struct Kalkulator {
    explicit Kalkulator(bool ip = false)
    {
        core::InterfaceState::instance().setUnitSystem(ip ? 1 : 0);
        TForm21::Komunikat = [this](QWidget*, const TKomunikat& k) { komunikaty << k.Tekst; };
        w = std::make_unique<TForm21>();
        Form21 = w.get();
    }
    ~Kalkulator()
    {
        Form21 = nullptr;
        w->hide();
        w.reset();
        TForm21::Komunikat = nullptr;
        core::InterfaceState::instance().setUnitSystem(0);
    }
    QString T(int n) const { return w->PoleEdycji(n)->text(); }
    void Otworz() { w->show(); }
    void Zamknij() { w->reject(); }
    std::unique_ptr<TForm21> w;
    QStringList komunikaty;
};

}  // namespace

TEST(UstawieniaOknaKZE, SiValuesComeBackAndTheDerivedFlowsFollow)
{
    platform::SettingsStore().DeleteKey(kKluczUstawien);
    {
        Kalkulator k;
        k.Otworz();  // first use: nothing stored, nothing changed
        k.w->PoleEdycji(1)->setText("1500");
        k.w->ComboBoxZrodla[2]->setCurrentIndex(-1);
        k.Zamknij();
        EXPECT_FALSE(k.w->isVisible());
    }
    EXPECT_EQ(Zapisane("VSUP"), "1500");
    EXPECT_EQ(Zapisane("ZRODLO CIEPLA"), "-1");
    EXPECT_EQ(Zapisane("HC1"), "");  // no curve window: nothing of it stored
    {
        Kalkulator k;
        k.Otworz();
        EXPECT_EQ(k.T(1), "1500");
    }
    Zapisz({{"HREC", "30"}, {"VSUP", "1000"}, {"VEX", "1000"}, {"VFA", "5"}});
    Kalkulator k;
    k.Otworz();
    EXPECT_EQ(k.T(28), "700");
    EXPECT_EQ(k.w->findChild<QLabel*>("Label313")->text(), "Vs=0m3/h");

    // An opening shows the chart empty: white, framed in grey, without series.
    EXPECT_EQ(k.w->Image1->plottableCount(), 0);
    ASSERT_EQ(k.w->Image1->itemCount(), 1);
    EXPECT_EQ(k.w->Image1->item(0)->objectName(), "RamkaPustegoWykresu");
    // The scheme's pictures are picture controls, rendered at their size on activation.
    for (int n : {2, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18})
        EXPECT_TRUE(qobject_cast<TImage*>(k.w->findChild<QLabel*>(QStringLiteral("Image%1").arg(n)))) << n;

    // Back from another window the typed inputs and the chart's picture stay; the next opening reloads.
    k.w->PoleEdycji(1)->setText("1200");
    k.w->Image1->addGraph();
    k.w->AktywacjaKazdorazowa21();
    EXPECT_EQ(k.T(1), "1200");
    EXPECT_EQ(k.w->Image1->plottableCount(), 1);
    k.w->hide();
    k.Otworz();
    EXPECT_EQ(k.T(1), "1000");
    EXPECT_EQ(k.w->Image1->plottableCount(), 0);
}

TEST(UstawieniaOknaKZE, IpShowsConvertedAndStoresSi)
{
    Zapisz({{"VSUP", "1000"}, {"TCCS", "9,5"}, {"PBKZE", "101300"}, {"XDR", "9,29"}, {"TSW", "20"}});
    {
        Kalkulator k(true);
        k.Otworz();
        EXPECT_EQ(k.T(1), "588,6");
        EXPECT_EQ(k.T(23), "49,1");
        EXPECT_EQ(k.T(374), "29,9139");
        EXPECT_EQ(k.T(388), "65");
        EXPECT_EQ(k.T(2), "68");
        EXPECT_EQ(k.w->findChild<QLabel*>("Label313")->text(), "Vs=0cfm");
        EXPECT_EQ(k.w->findChild<QLabel*>("Label298")->text(), "Eaf(e)=0BTU");
        k.w->PoleEdycji(8)->clear();
        k.Zamknij();
        EXPECT_TRUE(k.komunikaty.isEmpty()) << k.komunikaty.join(" | ").toStdString();
    }
    EXPECT_EQ(Zapisane("VSUP"), "1000");
    EXPECT_EQ(Zapisane("TCCS"), "9,5");
    EXPECT_EQ(Zapisane("PBKZE"), "101300,1019");
    EXPECT_EQ(Zapisane("XDR"), "9,2857");
    EXPECT_EQ(Zapisane("TSS"), "");
    // An emptied field stored empty is left alone next time.
    Kalkulator k(true);
    k.w->PoleEdycji(8)->setText("57,2");
    k.Otworz();
    EXPECT_EQ(k.T(8), "57,2");

    // A field that is no number in IP: the box, the window stays open, what came before stays stored.
    k.w->PoleEdycji(1)->setText("2000");
    k.w->PoleEdycji(374)->setText("abc");
    k.Zamknij();
    EXPECT_TRUE(k.w->isVisible());
    EXPECT_EQ(k.komunikaty.value(0), "'abc' is not a valid floating point value");
    EXPECT_EQ(Zapisane("VSUP"), "3398");
}

TEST(UstawieniaOknaKZE, AStoredValueThatIsNoNumberStopsTheLoading)
{
    Zapisz({{"VSUP", "1300"}, {"STARTDAY", "abc"}, {"HTW", "55"}});
    Kalkulator k;
    k.Otworz();
    EXPECT_EQ(k.komunikaty, QStringList{"'abc' is not a valid floating point value"});
    EXPECT_EQ(k.T(1), "1300");
    EXPECT_NE(k.T(7), "55");
}

// The training page button stands among the window's help buttons with its
// caption from the language file, and opens the maker's page of the language
// in use; a site address that is not https opens nothing.
TEST(UstawieniaOknaKZE, TrainingButtonOpensThePageOfTheLanguageInUse)
{
    std::vector<QString> teksty(std::begin(core::TekstyJezyka), std::end(core::TekstyJezyka));
    const auto otwieracz = TForm21::OtworzAdres;
    QStringList otwarte;
    TForm21::OtworzAdres = [&otwarte](const QUrl& u) { otwarte << u.toString(); };
    const auto strona = [](const char* adres) {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(kKluczUstawien, true));
        s.WriteString(QStringLiteral("AdresStronyProducenta"), QString::fromLatin1(adres));
        s.CloseKey();
    };
    {
        Kalkulator k;
        k.Otworz();
        auto* b = k.w->findChild<QPushButton*>(QStringLiteral("BitBtn6"));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        strona("https://szkolenia.example.org");
        const struct {
            const char* plik;
            int jezyk;
            const char* podpis;
            const char* adres;
        } jezyki[] = {
            {"pl.lng", 1, "Kup spersjonalizowane szkolenie online", "https://szkolenia.example.org/sklep2"},
            {"en.lng", 2, "Buy a personalised online training", "https://szkolenia.example.org/en/product-page/online-training"},
        };
        for (const auto& j : jezyki) {
            SCOPED_TRACE(j.plik);
            ASSERT_TRUE(core::WczytajPlikJezyka(QStringLiteral(VY_SOURCE_DATA "/") + j.plik));
            core::InterfaceState::instance().setLanguageNumber(j.jezyk);
            shell::ZastosujJezyk();
            EXPECT_EQ(b->text(), QString::fromUtf8(j.podpis));
            otwarte.clear();
            b->click();
            EXPECT_EQ(otwarte, QStringList{QString::fromLatin1(j.adres)});
        }
        for (const char* zla : {"", "http://szkolenia.example.org", "file:///etc"}) {
            SCOPED_TRACE(zla);
            strona(zla);
            otwarte.clear();
            b->click();
            EXPECT_TRUE(otwarte.isEmpty());
        }
        k.w->hide();
    }
    TForm21::OtworzAdres = otwieracz;
    core::InterfaceState::instance().setLanguageNumber(1);
    std::copy(teksty.begin(), teksty.end(), std::begin(core::TekstyJezyka));
    platform::SettingsStore s;
    if (s.OpenKey(kKluczUstawien, false)) s.DeleteValue(QStringLiteral("AdresStronyProducenta"));
}

// A list of the calculator opens as wide as its longest item, whatever the box's own width.
TEST(UstawieniaOknaKZE, AListOpensAsWideAsItsLongestItem)
{
    Kalkulator k;
    k.Otworz();
    auto* lista = k.w->findChild<QComboBox*>(QStringLiteral("ComboBox6"));
    ASSERT_NE(lista, nullptr);
    const QString dlugi(30, u'W');
    lista->addItem(dlugi);
    lista->setFixedWidth(60);
    lista->showPopup();
    EXPECT_GE(lista->view()->minimumWidth(), lista->fontMetrics().horizontalAdvance(dlugi));
    lista->hidePopup();
}
