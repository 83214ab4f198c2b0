// The main window's share of a batch run: its batch timer's tick runs the
// runner, which pins SI through the window's own unit selector and puts the
// modal guard's 250 ms timer on the window.
#include "batch_fixture.h"
#include "core/interface_state.h"
#include "mainwindow/ui/main_window.h"
#include "platform/settings_store.h"

#include <QComboBox>

namespace {

using testhelpers::PrzebiegWsadowy;

TEST_F(PrzebiegWsadowy, OknoGlownePrzypinaSIIMaZegarStraznika)
{
    platform::SetSettingsFolders(folder.filePath("user"), folder.filePath("machine"));
    auto* f = new TForm25;
    Form25 = f;
    ASSERT_TRUE(f->UstawUkladJednostek(1));
    ASSERT_TRUE(core::InterfaceState::instance().ip());
    QList<bool> ip;
    ZastapZestawy([&](int n, const QString&) {
        if (n <= 2) ip << core::InterfaceState::instance().ip();
    });
    ArgumentyStartu = {QStringLiteral("/testfizyki")};
    StartGotowy = true;
    slad.clear();  // the switch to IP traced its redraw
    f->BatchTimerTimer();

    EXPECT_EQ(ip, QList<bool>({true, false}));  // row 1 runs as it finds the program, row 2 in SI
    EXPECT_EQ(f->ComboBox3->currentIndex(), 0);
    EXPECT_TRUE(slad.contains(QStringLiteral("BATCH: przed testem jezyka - program byl w jednostkach IP, przypinam SI")));
    EXPECT_EQ(slad.value(0), QStringLiteral("BATCH: start testu (tik 1)"));
    const auto* straznik = f->findChild<QTimer*>(QStringLiteral("TimerStraznikaModalnego"));
    ASSERT_NE(straznik, nullptr);
    EXPECT_EQ(straznik->interval(), 250);
    EXPECT_FALSE(straznik->isActive());  // off once the run has ended
    EXPECT_EQ(zakonczenia, 1);

    ArgumentyStartu.clear();
    StartGotowy = false;
    delete f;
    Form25 = nullptr;
    platform::SetSettingsFolders({}, {});
}

}  // namespace
