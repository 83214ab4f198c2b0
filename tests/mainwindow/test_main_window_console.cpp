// The assistant console on the real main window: the control catalogue finds
// the main menu's items by caption, follows the interface language, and the
// language family, the window words and the climate-map panel reach the
// window's own controls and windows.
#include "ahu/ui/ahu_selection_window.h"
#include "assistant/control_catalogue.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant/ui/control_catalogue_ui.h"
#include "assistant_commands/climate_station_commands.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/program_commands.h"
#include "climate/epw_services.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/shared_values.h"
#include "mainwindow/ui/main_window.h"
#include "refresh_windows.h"
#include "simulation/ui/simulation_windows.h"
#include "selftest/batch_mode.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

namespace {

class KonsolaOkna : public ZOknemGlownym<::testing::Test> {
protected:
    void SetUp() override
    {
        UstawFolderUstawien();
        core::InterfaceState::instance().setLanguageNumber(1);
        assistant::WyczyscSesje();
        assistant::PrzywrocRodzinyPolecen();
        OtworzOkno();
        Form25 = form25;
        form25->PodepnijKonsoleAsystenta();
        assistant::KatalogKontrolekGotowy = false;
    }
    void TearDown() override
    {
        delete simulation::Form48;  // the simulation word makes it without an owner
        energy::NiezapisanyKZE = simulation::PracaNiezapisana48 = false;
        assistant::KatalogKontrolekHooks = {};
        assistant::OknaAsystentaHooks = {};
        assistant::PanelMapyHooks = {};
        ZamknijOkno();
        core::InterfaceState::instance().setLanguageNumber(1);
        assistant::WyczyscSesje();
        platform::SetSettingsFolders({}, {});
    }
    QAction* pozycja(const char* tekst) const
    {
        return assistant::ZnajdzPozycjeMenu(form25, QString::fromUtf8(tekst));
    }
};

TEST_F(KonsolaOkna, MenuCaptionsFindTheirItems)
{
    ASSERT_NE(form25->Zapisz1, nullptr);
    // "Zapisz jako" is the project's save-as, not the save as picture.
    ASSERT_NE(pozycja("zapisz jako"), nullptr);
    EXPECT_EQ(pozycja("zapisz jako")->objectName(), QStringLiteral("Zapisz1"));
    EXPECT_EQ(pozycja("xyz"), nullptr);
    EXPECT_EQ(assistant::ZnajdzPrzycisk(form25, QStringLiteral("ab")), nullptr);
    assistant::UpewnijSieZeKatalogJest();
    EXPECT_TRUE(assistant::KatalogKontrolek.contains(QStringLiteral("CHK|CheckBox9|Pokaż mapę|")));
}

TEST_F(KonsolaOkna, LanguageWordSwitchesAndTheCatalogueFollows)
{
    const QString polskie = assistant::PodajPozycjeMenuKatalogu();
    ASSERT_FALSE(polskie.isEmpty());
    EXPECT_TRUE(assistant::AsystentWykonajLokalnie(QStringLiteral("jezyk angielski"), false));
    auto* angielski = form25->findChild<QAction*>(QStringLiteral("Angielski1"));
    ASSERT_NE(angielski, nullptr);
    EXPECT_TRUE(angielski->isChecked());
    EXPECT_FALSE(assistant::KatalogKontrolekGotowy);  // the switch asks for a rebuild
    EXPECT_NE(assistant::PodajPozycjeMenuKatalogu(), polskie);
}

// The window words on the real main window: each window opens through the
// window's modal show, the energy calculator and the simulation flagged as
// unsaved work before they show.
TEST_F(KonsolaOkna, WindowWordsOpenTheirWindowsModally)
{
    for (QDialog* okno : {static_cast<QDialog*>(new ahu::TForm14(form25)), static_cast<QDialog*>(new energy::TForm21(form25))})
        okno->hide();
    struct TPokazane {
        QString okno;
        bool kze, mes;
    };
    QList<TPokazane> pokazane;
    form25->PokazModalnie = [&pokazane](QDialog* d) {
        pokazane << TPokazane{d->objectName(), energy::NiezapisanyKZE, simulation::PracaNiezapisana48};
    };
    const struct {
        const char *linia, *okno;
        bool kze, mes;
    } wiersze[] = {
        {"otworz kcw", "Form14", false, false},
        {"otworz kze", "Form21", true, false},
        {"otworz mes", "Form48", false, true},
        {"otworz straty", "Form57", false, false},
    };
    for (const auto& w : wiersze) {
        energy::NiezapisanyKZE = simulation::PracaNiezapisana48 = false;
        pokazane.clear();
        EXPECT_TRUE(assistant::AsystentWykonajLokalnie(QString::fromLatin1(w.linia), false)) << w.linia;
        ASSERT_EQ(pokazane.size(), 1) << w.linia;
        EXPECT_EQ(pokazane[0].okno, QLatin1String(w.okno)) << w.linia;
        EXPECT_EQ(pokazane[0].kze, w.kze) << w.linia;
        EXPECT_EQ(pokazane[0].mes, w.mes) << w.linia;
    }
}

TEST_F(KonsolaOkna, CalculatorWindowsOpenExceptInABatchRun)
{
    // The calculators as the start-up makes them: the main window's children.
    for (const char* nazwa : {"Form14", "Form21"})
        if (!form25->findChild<QDialog*>(QLatin1String(nazwa), Qt::FindDirectChildrenOnly))
            (new QDialog(form25))->setObjectName(QLatin1String(nazwa));
    QStringList pokazane;
    form25->PokazModalnie = [&pokazane](QDialog* d) { pokazane << d->objectName(); };
    for (const bool wsadowy : {false, true}) {
        pokazane.clear();
        selftest::TrybWsadowy = wsadowy;
        for (const char* linia : {"otworz kcw", "otworz kze"}) {
            assistant::WyczyscSesje();
            EXPECT_TRUE(assistant::AsystentWykonajLokalnie(QString::fromUtf8(linia), false));
            EXPECT_TRUE(assistant::OstatniaOdpowiedz.startsWith(QStringLiteral("Otwieram Kalkulator"))) << linia;
        }
        selftest::TrybWsadowy = false;
        // Nobody could close a modal window in a batch run.
        EXPECT_EQ(pokazane, wsadowy ? QStringList{} : QStringList({"Form14", "Form21"})) << wsadowy;
    }
}

TEST_F(KonsolaOkna, MapPanelIsReachedByItsHooks)
{
    auto* mapa = form25->CheckBox(9);
    ASSERT_NE(mapa, nullptr);
    mapa->setChecked(false);
    assistant::PanelMapyHooks.pokazMape();
    EXPECT_TRUE(mapa->isChecked());
    EXPECT_EQ(assistant::PanelMapyHooks.regiony().size(), form25->ComboBox8->count());
}

TEST_F(KonsolaOkna, MapLabelShowsADownloadsProgressThenItsOwnText)
{
    // The English file's lines, whatever the language the window started in.
    form25->findChild<QAction*>(QStringLiteral("Angielski1"))->trigger();
    ASSERT_EQ(core::KodJezyka, QStringLiteral("en.lng"));
    form25->Label80->setText(QStringLiteral("komorka 1 x 0,5"));
    ASSERT_TRUE(climate::PostepPobieraniaEPW);
    climate::PostepPobieraniaEPW(2048, -1);
    EXPECT_EQ(form25->Label80->text(), QStringLiteral("Downloading: 2 kB (Esc cancels)"));
    climate::PostepPobieraniaEPW(3072, 10240);
    EXPECT_EQ(form25->Label80->text(), QStringLiteral("Downloading: 3 of 10 kB (Esc cancels)"));
    climate::PostepPobieraniaEPW(-1, -1);  // ended, cancelled or not
    EXPECT_EQ(form25->Label80->text(), QStringLiteral("komorka 1 x 0,5"));
}

}  // namespace
