// The AHU selection window's guided tour, headless, in settings of its own:
// the first showing and its switch, the example climate year, the ten steps'
// counters, buttons and frames, the panel beside a target at the right edge,
// the frame following its target when the page scrolls, and the keys.
#include "ahu/ui/ahu_windows.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/shared_values.h"
#include "platform/settings_store.h"
#include "shell/ui/guided_tour.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace ahu::test {
namespace {

class SamouczekKCWTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetSettingsFolders(dir.path() + "/user", dir.path() + "/machine");
        staryData = qgetenv("VYGRAF_DATA");
        QDir(dir.path()).mkpath("dane");
        qputenv("VYGRAF_DATA", QFile::encodeName(dir.path() + "/dane"));
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        energy::CisnienieObliczen = 101325;
        // Each line names itself, so a test sees which line a control shows.
        for (int n = kOd; n <= kDo; ++n) {
            zapamietane[n - kOd] = core::TekstyJezyka[n];
            core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
        }
        HakiOknaGlownegoKCW.mapaKlimatu = [this](const QString& plik, const QString& miasto, const QString& kraj,
                                                 const QString& region) {
            mapy << QStringList{plik, miasto, kraj, region};
        };
        glowne = new QWidget;
        auto* l18 = new QLabel(QStringLiteral("1013"), glowne);
        l18->setObjectName("Label18");
        okno = new TForm14(glowne);
        okno->PokazKomunikat = [](const TKomunikatKCW&) {};
        okno->Kalkulator.Button1Click();
    }
    void TearDown() override
    {
        delete glowne;
        HakiOknaGlownegoKCW.mapaKlimatu = nullptr;
        for (int n = kOd; n <= kDo; ++n) core::TekstyJezyka[n] = zapamietane[n - kOd];
        qputenv("VYGRAF_DATA", staryData);
        platform::SetSettingsFolders(QString(), QString());
    }
    void Pokaz()
    {
        okno->show();
        QApplication::processEvents();
    }
    void Ukryj()
    {
        okno->hide();
        QApplication::processEvents();
    }
    shell::TPrzewodnik& T() { return *okno->SamouczekKCW; }
    void Tiki(int n)
    {
        for (int i = 0; i < n; ++i) okno->SamouczekKCWTimerTimer();
    }
    QWidget* K(const char* n) const { return okno->Kontrolka(QLatin1String(n)); }
    // A control's rectangle in the window's client area, grown by 6 px.
    QRect Obejmuje(QWidget* c) const
    {
        const QPoint p = c->mapTo(okno, QPoint(0, 0));
        return QRect(p.x() - 6, p.y() - 6, c->width() + 12, c->height() + 12);
    }
    static QString Przelacznik()
    {
        platform::SettingsStore s(platform::SettingsRoot::CurrentUser);
        if (!s.OpenKey(QStringLiteral("Software\\VY GRAF"), false)) return QStringLiteral("(none)");
        return s.ValueExists(QStringLiteral("SamouczekKCWNiePokazuj")) ? s.ReadString(QStringLiteral("SamouczekKCWNiePokazuj"))
                                                                       : QStringLiteral("(none)");
    }

    static constexpr int kOd = 2729, kDo = 2861;
    QTemporaryDir dir;
    QByteArray staryData;
    QString zapamietane[kDo - kOd + 1];
    QList<QStringList> mapy;
    QWidget* glowne = nullptr;
    TForm14* okno = nullptr;
};

TEST_F(SamouczekKCWTest, FirstShowingStartsItOnceAndClearingTheBoxStartsItAgain)
{
    ASSERT_EQ(Przelacznik(), "(none)");
    ASSERT_FALSE(SamouczekKCWWylaczony());
    Pokaz();
    EXPECT_EQ(Przelacznik(), "1");
    ASSERT_EQ(T().Krok(), 1);
    EXPECT_TRUE(T().Chk()->isChecked());
    EXPECT_EQ(T().Chk()->text(), "L2734");
    okno->SamouczekKCWZamknijClick();
    EXPECT_TRUE(T().Panel()->isHidden());
    Ukryj();
    Pokaz();
    EXPECT_EQ(T().Krok(), 0) << "the second showing leaves it";

    // The tour button starts it by hand.
    static_cast<QPushButton*>(K("SpeedButton6"))->click();
    ASSERT_EQ(T().Krok(), 1);
    T().Chk()->click();
    EXPECT_EQ(Przelacznik(), "0");
    okno->ZakonczSamouczek();
    Ukryj();
    Pokaz();
    EXPECT_EQ(T().Krok(), 1);
    EXPECT_EQ(Przelacznik(), "1");
}

TEST_F(SamouczekKCWTest, StartLoadsTheExampleClimateYearWhenInstalled)
{
    UstawSamouczekKCWNiePokazuj(true);
    Pokaz();
    okno->SpeedButton6Click();
    EXPECT_EQ(T().Krok(), 1) << "without the example the tour still starts";
    EXPECT_TRUE(mapy.isEmpty());
    okno->ZakonczSamouczek();

    const QString plik = dir.path() + "/dane/mapa2.epw";
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("LOCATION,Przyklad\n");
    f.close();
    okno->SpeedButton6Click();
    ASSERT_EQ(mapy.size(), 1);
    EXPECT_EQ(QFileInfo(mapy[0][0]).canonicalFilePath(), QFileInfo(plik).canonicalFilePath());
    EXPECT_EQ(mapy[0].mid(1), (QStringList{"Przyklad", "Przyklad", QString()}));
    EXPECT_EQ(T().Krok(), 1);
}

TEST_F(SamouczekKCWTest, TenStepsWithTheirTextsButtonsAndFrames)
{
    UstawSamouczekKCWNiePokazuj(true);
    Pokaz();
    const struct {
        int tytul;
        const char* tekst;
        const char* cel;
        const char* towarzysz;
        const char* drugi;
    } kroki[10] = {
        {2823, "L2824\nL2825\nL2826", nullptr, nullptr, nullptr},
        {2827, "L2828\nL2829\nL2830\n\nL2831", "GroupBox1", nullptr, nullptr},
        {2832, "L2833\nL2834\nL2835", "GroupBox3", "GroupBox6", nullptr},
        {2836, "L2837\nL2838\nL2839", "GroupBox14", nullptr, nullptr},
        {2840, "L2841\nL2842\nL2843\n\nL2844\nL2845", "GroupBox12", nullptr, nullptr},
        {2846, "L2847\nL2848", "GroupBox13", nullptr, "BitBtn14"},
        {2849, "L2850\nL2851\nL2852", "SpeedButton1", nullptr, "Button2"},
        {2853, "L2854\nL2855", "BitBtn3", nullptr, nullptr},
        {2856, "L2857\nL2858", "SpeedButton3", nullptr, "SpeedButton4"},
        {2859, "L2860\nL2861", nullptr, nullptr, nullptr},
    };
    QTest::keyClick(okno, Qt::Key_F11);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const auto& k = kroki[n - 1];
        ASSERT_EQ(T().Krok(), n);
        EXPECT_EQ(T().Tytul()->text(), QStringLiteral("L%1").arg(k.tytul));
        EXPECT_EQ(T().Tekst()->text(), QString::fromLatin1(k.tekst));
        EXPECT_EQ(T().Licznik()->isHidden(), n == 10);
        if (n < 10) {
            EXPECT_EQ(T().Licznik()->text(), QStringLiteral("%1 / 9").arg(n));
        }
        EXPECT_EQ(T().BtnPomin()->isHidden(), n == 10);
        EXPECT_EQ(T().BtnWstecz()->isHidden(), n == 10);
        if (n < 10) {
            EXPECT_EQ(T().BtnWstecz()->isEnabled(), n > 1);
        }
        EXPECT_EQ(T().BtnDalej()->text(), n == 10 ? "L2732" : "L2729");
        EXPECT_EQ(T().BtnDalej()->width(), n == 10 ? 130 : 120);
        // The main frame on the target (with its companion) once the glide ends.
        EXPECT_EQ(T().RamkaPokazana(), k.cel != nullptr);
        Tiki(14);
        if (k.cel) {
            QRect r = Obejmuje(K(k.cel));
            if (k.towarzysz) r = r.united(Obejmuje(K(k.towarzysz)));
            EXPECT_EQ(T().ProstokatRamki(), r);
            EXPECT_FALSE(T().Ramka()[0]->isHidden());
        } else {
            for (QFrame* b : T().Ramka()) EXPECT_TRUE(b->isHidden());
        }
        EXPECT_EQ(!T().RamkaDruga()[0]->isHidden(), k.drugi != nullptr);
        if (k.drugi) {
            const QRect d = Obejmuje(K(k.drugi));
            EXPECT_EQ(T().RamkaDruga()[0]->geometry(), QRect(d.topLeft(), QSize(d.width(), 5)));
        }
        if (n == 1) {
            okno->SamouczekKCWWsteczClick();
            EXPECT_EQ(T().Krok(), 1) << "back stops at the first step";
        }
        T().BtnDalej()->click();
    }
    EXPECT_EQ(T().Krok(), 0) << "step 10's one button ends the tour";
    EXPECT_TRUE(T().Panel()->isHidden());
    EXPECT_TRUE(T().Cien()->isHidden());
    for (const auto* ramka : {&T().Ramka(), &T().RamkaDruga()})
        for (QFrame* b : *ramka) EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(T().Timer()->isActive());
}

TEST_F(SamouczekKCWTest, PanelStandsLeftOfATargetAtTheRightEdgeAndTheFramePulses)
{
    UstawSamouczekKCWNiePokazuj(true);
    Pokaz();
    // The zone closes the chain, far to the right: scrolled into view it
    // stands 40 px from the view's right edge.
    okno->PokazKrokSamouczkaKCW(4);
    T().Timer()->stop();  // the test counts the ticks
    QWidget* strefa = K("GroupBox14");
    const QPoint p = strefa->mapTo(okno, QPoint(0, 0));
    ASSERT_GT(p.x() + strefa->width() + 560 + 28, okno->width());
    ASSERT_GE(p.x() - 578, 0);
    EXPECT_EQ(T().CelPanelu(), QPoint(p.x() - 578, std::max(p.y(), 8)));
    EXPECT_EQ(T().Panel()->pos(), T().CelPanelu());
    EXPECT_EQ(T().Cien()->geometry(), T().Panel()->geometry().adjusted(-4, -4, 4, 4));
    // The pulse: red at 30 ticks, orange at 60.
    Tiki(30);
    EXPECT_EQ(T().Ramka()[0]->palette().color(QPalette::Window), QColor(255, 0, 0));
    Tiki(30);
    EXPECT_EQ(T().Ramka()[0]->palette().color(QPalette::Window), QColor(255, 150, 0));
}

TEST_F(SamouczekKCWTest, FrameFollowsAScrolledTargetInFourteenTicks)
{
    UstawSamouczekKCWNiePokazuj(true);
    Pokaz();
    QScrollBar* pasek = okno->ScrollBox1->horizontalScrollBar();
    ASSERT_GT(pasek->maximum(), 0) << "the chain is wider than the window";
    okno->PokazKrokSamouczkaKCW(4);
    QWidget* cel = K("GroupBox14");
    T().Timer()->stop();  // the test counts the ticks
    Tiki(14);
    const QRect przed = T().ProstokatRamki();
    ASSERT_EQ(przed, Obejmuje(cel));
    ASSERT_GE(pasek->value(), 200) << "the zone stands at the far end of the chain";
    pasek->setValue(pasek->value() - 200);
    QApplication::processEvents();
    ASSERT_EQ(Obejmuje(cel), przed.translated(200, 0));
    Tiki(13);
    EXPECT_NE(T().ProstokatRamki(), Obejmuje(cel)) << "still gliding";
    Tiki(1);
    EXPECT_EQ(T().ProstokatRamki(), Obejmuje(cel));
}

TEST_F(SamouczekKCWTest, KeysStartAndEndItWhereverTheFocusIs)
{
    UstawSamouczekKCWNiePokazuj(true);
    Pokaz();
    ASSERT_EQ(T().Krok(), 0);
    // F1 in a field is the window's key, not the field's.
    QTest::keyClick(okno->Edit(16), Qt::Key_F1);
    ASSERT_EQ(T().Krok(), 1);
    okno->SamouczekKCWDalejClick();
    ASSERT_EQ(T().Krok(), 2);
    QTest::keyClick(okno->Edit(16), Qt::Key_F11);
    EXPECT_EQ(T().Krok(), 1) << "F11 starts it again from the first step";
    QTest::keyClick(okno, Qt::Key_Escape);
    EXPECT_EQ(T().Krok(), 0);
    EXPECT_TRUE(okno->isVisible()) << "Esc ended the tour, not the window";
}

}  // namespace
}  // namespace ahu::test
