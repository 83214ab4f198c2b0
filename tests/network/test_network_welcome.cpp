// The RUROVIA welcome window: its fixed layout, texts that follow the language
// chosen since the last showing, Enter and Start opening the calculator once
// with the window hidden afterwards, and the close box opening nothing.
#include "core/interface_state.h"
#include "network/ui/network_welcome_window.h"
#include "shell/ui/image_cache.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace network;

namespace {

class Powitanie : public ::testing::Test {
protected:
    int otwarcia = 0;
    decltype(TForm58::PokazKalkulator) pokaz0 = TForm58::PokazKalkulator;
    void SetUp() override
    {
        core::InterfaceState::instance().setLanguageNumber(1);
        TForm58::PokazKalkulator = [this] { ++otwarcia; };
    }
    void TearDown() override
    {
        TForm58::PokazKalkulator = pokaz0;
        core::InterfaceState::instance().setLanguageNumber(1);
    }
};

TEST_F(Powitanie, FixedLayoutAndControls)
{
    TForm58 okno;
    okno.show();
    EXPECT_EQ(okno.size(), QSize(900, 600));
    EXPECT_EQ(okno.minimumSize(), okno.maximumSize());
    EXPECT_EQ(okno.windowTitle(), "RUROVIA");
    EXPECT_EQ(okno.FTopPanel->height(), 115);
    EXPECT_EQ(okno.FBottomPanel->height(), 95);
    EXPECT_EQ(okno.FTopPanel->geometry().top(), 0);
    EXPECT_EQ(okno.FBottomPanel->geometry().bottom(), 599);
    // The memo takes what the panels leave.
    EXPECT_EQ(okno.FTextMemo->geometry(), QRect(0, 115, 900, 600 - 115 - 95));
    EXPECT_TRUE(okno.FTextMemo->isReadOnly());
    EXPECT_EQ(okno.Image1->geometry(), QRect(900 - 75 - 20, 20, 75, 75));
    EXPECT_FALSE(okno.Image1->pixmap().isNull());
    EXPECT_EQ(okno.FStartButton->geometry(), QRect(700, 42, 180, 34));
    EXPECT_TRUE(okno.FStartButton->isDefault());
    EXPECT_EQ(okno.FLogoShape->geometry(), QRect(20, 28, 58, 58));
    EXPECT_EQ(okno.FAccentShape->height(), 6);
    EXPECT_EQ(okno.FLogoLabel->text(), "RV");
    EXPECT_EQ(okno.FTitleLabel->pos(), QPoint(100, 26));
    EXPECT_EQ(okno.FSubTitleLabel->pos(), QPoint(102, 64));
}

TEST_F(Powitanie, TextsFollowTheLanguageAtEveryShowing)
{
    TForm58 okno;
    okno.show();
    EXPECT_EQ(okno.FTitleLabel->text(), "Witaj w programie RUROVIA!");
    EXPECT_EQ(okno.FStartButton->text(), "Rozpocznij");
    EXPECT_TRUE(okno.FTextMemo->toPlainText().startsWith("RUROVIA to nowoczesne"));
    okno.hide();
    core::InterfaceState::instance().setLanguageNumber(2);
    okno.show();
    EXPECT_EQ(okno.FTitleLabel->text(), "Welcome to RUROVIA!");
    EXPECT_EQ(okno.FSubTitleLabel->text(),
              "Universal hydraulic calculations for gases and liquids in both pressure and gravity flow systems");
    EXPECT_EQ(okno.FStartButton->text(), "Start");
    const QStringList linie = okno.FTextMemo->toPlainText().split('\n');
    EXPECT_EQ(linie.size(), 17);
    EXPECT_EQ(linie[4], "With RUROVIA you can, among others:");
    EXPECT_TRUE(linie[1].isEmpty());
    EXPECT_TRUE(linie.last().startsWith("RUROVIA has been created"));
}

TEST_F(Powitanie, EnterOpensTheCalculatorAndTheCloseBoxDoesNot)
{
    TForm58 okno;
    QTimer::singleShot(0, &okno, [&okno] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(okno.focusWidget() ? okno.focusWidget() : &okno, &enter);
    });
    EXPECT_EQ(okno.exec(), QDialog::Accepted);
    EXPECT_EQ(otwarcia, 1);
    EXPECT_FALSE(okno.isVisible());

    QTimer::singleShot(0, &okno, [&okno] { okno.close(); });
    EXPECT_EQ(okno.exec(), QDialog::Rejected);
    EXPECT_EQ(otwarcia, 1);
}

}  // namespace
