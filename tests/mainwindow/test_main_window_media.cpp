// The assistant's picture button and microphone on the main window, driven
// through their handlers with a fixture sound source: the recording panel's
// texts, place and countdown, its cancel button, and the picture dialog's
// answer reaching the vision request.
#include "assistant/mascot_timer.h"
#include "assistant/media/recorder.h"
#include "assistant/media/voice_input.h"
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "assistant/session/session.h"
#include "assistant/ui/chat_panel.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "chart/chart_document.h"
#include "chart/undo.h"
#include "core/interface_state.h"
#include "mainwindow/ui/main_window.h"
#include "platform/settings_store.h"
#include "refresh_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Reports a successful start and never calls its data callback, so recording counts as running
// without a microphone and no samples ever arrive.
struct ZrodloCiszy final : assistant::IZrodloDzwieku {
    bool Start(assistant::TFormatDzwieku&, bool, std::function<void(const QByteArray&)>) override { return true; }
    void Stop() override {}
};

// The handlers under test work on global state of the assistant and the chart, so SetUp brings
// that state to a known start before the window exists and TearDown puts the replaced hooks back.
class MediaOknaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid() && machine.isValid());
        // Redirected before the window is built, so its settings are read from and written to the
        // temporary folders.
        platform::SetSettingsFolders(user.path(), machine.path());
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        assistant::WyczyscSesje();
        assistant::WyczyscSasiadowDyspozytora();
        assistant::ZerujPobieranieKluczy();
        assistant::SerwerListyKluczy.clear();
        assistant::PowitaniePokazane = true;
        core::InterfaceState::instance().setLanguageNumber(2);
        assistant::UtworzZrodloDzwieku = [] { return std::make_unique<ZrodloCiszy>(); };
        staryZegar = assistant::ZegarAsystenta;
        // The replaced clock gives milliseconds and stands still until a test adds to zegar. It
        // captures this fixture, so TearDown must put the saved clock back before the fixture is
        // destroyed.
        assistant::ZegarAsystenta = [this] { return zegar; };
        okno = new TForm25;
        Form25 = okno;
        okno->resize(1200, 800);
        okna = std::make_unique<OknaOdswiezania>(okno);
        okno->Komunikat = [](const QString&, const QString&) {};
        {
            // Written before show(), into the folders set above; the block ends the store's life
            // before the window goes on.
            platform::SettingsStore s;
            ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF"), true));
            s.WriteString(QStringLiteral("ASYSTENT_BYL"), QStringLiteral("1"));
        }
        okno->show();
        QApplication::setActiveWindow(okno);
        // A child widget is visible only when its window is shown, so the isVisible() checks on
        // the recording panel need this.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        okno->PodepnijPanelAsystenta();
        ASSERT_NE(assistant::PanelAsystenta(), nullptr);
        // The window reads the interface language of its settings: English set after it.
        core::InterfaceState::instance().setLanguageNumber(2);
    }
    void TearDown() override
    {
        // Recording ends while the window still exists; its panel and button go with the window on
        // the next line.
        assistant::PrzerwijNagrywanie({});
        delete okno;
        Form25 = nullptr;
        okna.reset();
        assistant::UtworzZrodloDzwieku = &assistant::ZrodloMikrofonu;
        assistant::ZegarAsystenta = staryZegar;
        assistant::WyczyscStanKluczy();
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        assistant::WyczyscSesje();
        core::InterfaceState::instance().setLanguageNumber(1);
        // The temporary folders are deleted with the fixture, so their paths must not stay set for
        // later tests.
        platform::SetSettingsFolders({}, {});
    }
    // Searches every answer by its beginning, so neither the order of the answers nor text after
    // the expected words matters.
    static bool maOdpowiedz(const QString& poczatek)
    {
        for (const QString& o : assistant::OdpowiedziAsystenta())
            if (o.startsWith(poczatek)) return true;
        return false;
    }

    QTemporaryDir user, machine;
    TForm25* okno = nullptr;
    std::unique_ptr<OknaOdswiezania> okna;
    std::function<qint64()> staryZegar;
    qint64 zegar = 5000;
};

TEST_F(MediaOknaTest, MicrophoneShowsThePanelCountsDownAndCancels)
{
    assistant::PulaKluczy = {QStringLiteral("gsk_test")};
    okno->AsystentMikClick();
    ASSERT_TRUE(assistant::NagrywanieWToku);
    auto* panel = okno->centralWidget()->findChild<QFrame*>(QStringLiteral("PanelNagrywania"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(300, 132));
    // Centred across the central widget, 120 pixels from its top: a width of 1200 gives x = (1200
    // - 300) / 2 = 450. The real width is used because the window system may not grant the
    // requested size.
    EXPECT_EQ(panel->pos(), QPoint((okno->centralWidget()->width() - 300) / 2, 120));
    EXPECT_EQ(assistant::PanelAsystenta()->AsystentMik->text(), QStringLiteral("⏹"));
    // Finds the status label by its text at each call, so it reads the current wording. With no
    // match it returns an empty string and the comparison fails without a null pointer being read.
    auto statusPanelu = [panel] {
        for (QLabel* l : panel->findChildren<QLabel*>())
            if (l->text().startsWith(QLatin1String("Speak"))) return l->text();
        return QString();
    };
    EXPECT_EQ(statusPanelu(), QStringLiteral("Speak now... (max 60 s)"));
    // 2000 ms is 2 s of the 60 s limit, which leaves 58. The timer handler is called by hand, so
    // no real time has to pass.
    zegar += 2000;
    assistant::AsystentTimerTimer();
    EXPECT_EQ(statusPanelu(), QStringLiteral("Speak now...  58 s"));

    auto* anuluj = panel->findChild<QPushButton*>(QStringLiteral("AsystentGlosAnuluj"));
    ASSERT_NE(anuluj, nullptr);
    EXPECT_EQ(anuluj->text(), QStringLiteral("Cancel"));
    // click() runs the connected handler before it returns, so the results can be checked at once.
    anuluj->click();
    EXPECT_FALSE(assistant::NagrywanieWToku);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(assistant::PanelAsystenta()->AsystentMik->text(), QStringLiteral("🎤"));
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Recording cancelled - nothing was sent.")));
}

TEST_F(MediaOknaTest, PictureFromTheDialogReachesTheVisionRequest)
{
    const QString plik = user.filePath(QStringLiteral("chart.png"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These bytes are no real PNG, but the expected answer concerns the missing key and not the
    // picture.
    f.write("png bytes");
    f.close();
    // Stands in for the file dialog. The path is captured by value because the hook lives in the
    // window, which outlasts this test body.
    okno->WybierzPlikObrazu = [plik] { return plik; };
    assistant::PanelAsystenta()->AsystentEdit->setPlainText(QStringLiteral("what is on it?"));
    okno->AsystentObrazClick();
    // No OpenAI key: refused, and the question leaves the edit box.
    EXPECT_TRUE(maOdpowiedz(QStringLiteral("Vision requires an OpenAI key (sk-proj-) in the keys file.")));
    EXPECT_TRUE(assistant::PanelAsystenta()->AsystentEdit->toPlainText().isEmpty());
    EXPECT_FALSE(assistant::ZapytanieWToku);
}

}  // namespace
