// The assistant's mascot and chat window on the main window, found by their
// names and driven through their handlers: layout, place and size with their
// settings, the first run, the edit box's keys, the copy menu, the auto-hide
// glyph and the option items' texts.
#include "assistant/chart_services.h"
#include "assistant/confirmation.h"
#include "assistant/model_keys.h"
#include "assistant/model_server.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant/speech.h"
#include "assistant/speech_doubles.h"
#include "assistant/wake.h"
#include "assistant/ui/chat_panel.h"
#include "assistant/ui/mascot_bubble.h"
#include "assistant/mascot_timer.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/file_commands.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "chart/undo.h"
#include "chart/view_export.h"
#include "core/interface_state.h"
#include "mainwindow/ui/main_window.h"
#include "platform/settings_store.h"
#include "refresh_windows.h"
#include "selftest/report.h"
#include "selftest/batch_mode.h"
#include "shell/ui/theme_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

#include <map>
#include <memory>

namespace {

using assistant::PanelAsystenta;

const QString kKlucz = QStringLiteral("Software\\VY GRAF");

class PanelAsystentaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid() && machine.isValid());
        platform::SetSettingsFolders(user.path(), machine.path());
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        assistant::WyczyscSesje();
        assistant::WyczyscStanDyspozytora();
        assistant::WyczyscSasiadowDyspozytora();
        assistant::ZerujPobieranieKluczy();
        assistant::SerwerListyKluczy.clear();
        assistant::PowitaniePokazane = true;  // the welcome is tested on its own
        assistant::CzatPoLewej = true;
        assistant::PozycjaWlasna = false;
        StanOknaGlownego.Label36.clear();
        core::InterfaceState::instance().setLanguageNumber(1);
        okno = new TForm25;
        Form25 = okno;
        okno->resize(1200, 800);
        okna = std::make_unique<OknaOdswiezania>(okno);
        okno->Komunikat = [this](const QString& t, const QString& s) { komunikaty << t + "|" + s; };
    }
    // The first activation builds the panel (the handler's second call builds nothing).
    void pokaz()
    {
        okno->show();
        QApplication::setActiveWindow(okno);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        okno->PodepnijPanelAsystenta();
    }
    void TearDown() override
    {
        delete okno;
        Form25 = nullptr;
        okna.reset();
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        assistant::WyczyscSesje();
        platform::SetSettingsFolders({}, {});
    }
    void zapisz(const std::map<QString, QString>& wartosci)
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(kKlucz, true));
        for (const auto& [n, v] : wartosci) s.WriteString(n, v);
    }
    QString wartosc(const QString& nazwa, const QString& klucz = kKlucz)
    {
        platform::SettingsStore s;
        return s.OpenKeyReadOnly(klucz) && s.ValueExists(nazwa) ? s.ReadString(nazwa) : QStringLiteral("<brak>");
    }
    // Not a first run unless asked: the window stays closed at build.
    assistant::TPanelAsystenta* zbuduj(std::map<QString, QString> wartosci = {})
    {
        wartosci.emplace(QStringLiteral("ASYSTENT_BYL"), QStringLiteral("1"));
        zapisz(wartosci);
        pokaz();
        return PanelAsystenta();
    }
    QWidget* klient() const { return okno->centralWidget(); }
    bool klawisz(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(PanelAsystenta()->AsystentEdit, &e);
        return e.isAccepted();
    }
    void wpiszIWyslij(const QString& tekst)
    {
        auto* p = PanelAsystenta();
        p->AsystentEdit->setFocus();
        p->AsystentEdit->setPlainText(tekst);
        klawisz(Qt::Key_Return);
    }

    QTemporaryDir user, machine;
    TForm25* okno = nullptr;
    std::unique_ptr<OknaOdswiezania> okna;
    QStringList komunikaty;
};

TEST_F(PanelAsystentaTest, BuiltOnceWithItsControlsByName)
{
    auto* p = zbuduj();
    ASSERT_NE(p, nullptr);
    okno->PodepnijPanelAsystenta();
    EXPECT_EQ(klient()->findChildren<QLabel*>("AsystentMaskotka").size(), 1);
    auto* maskotka = klient()->findChild<QLabel*>("AsystentMaskotka");
    EXPECT_EQ(maskotka->size(), QSize(52, 52));
    // The 40 ms timer runs while the assistant is shown and docks the mascot
    // beside the client's right edge.
    ASSERT_NE(assistant::AsystentTimer(), nullptr);
    EXPECT_EQ(assistant::AsystentTimer()->interval(), 40);
    EXPECT_TRUE(assistant::AsystentTimer()->isActive());
    assistant::AsystentTimerTimer();
    EXPECT_EQ(maskotka->pos(), QPoint(klient()->width() - 52 - 20, 70));
    EXPECT_EQ(maskotka->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_TRUE(maskotka->toolTip().contains("najedz lub kliknij"));
    EXPECT_FALSE(maskotka->pixmap().isNull());
    auto* panel = klient()->findChild<QFrame*>("AsystentPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    for (const char* n : {"AsystentZamknij", "AsystentPin", "AsystentMik", "PrzyciskMowy", "AsystentObraz"})
        EXPECT_NE(panel->findChild<QToolButton*>(n), nullptr) << n;
    EXPECT_TRUE(panel->findChild<QToolButton*>("AsystentPin")->isCheckable());
    EXPECT_EQ(panel->findChild<QLabel*>("AsystentTytul")->text(), "Asystent AI VY-GRAF");
    EXPECT_EQ(panel->findChild<QTextEdit*>("AsystentCzat")->document(), assistant::DziennikCzatu());
    EXPECT_NE(panel->findChild<QPlainTextEdit*>("AsystentEdit"), nullptr);
    EXPECT_NE(panel->findChild<QLabel*>("AsystentUchwyt"), nullptr);
    // No system dictation here: the microphone hint names the services only.
    EXPECT_FALSE(panel->findChild<QToolButton*>("AsystentMik")->toolTip().contains("Win+H"));
    // The chat log shows what the assistant says, the open window in front of
    // the panels a refresh raised.
    assistant::PokazOknoCzatu();
    okno->Panel5->raise();
    assistant::AsystentOdpowiedz("Dodano punkt");
    EXPECT_TRUE(p->AsystentCzat->toPlainText().contains("Dodano punkt"));
    QApplication::processEvents();
    const QObjectList& warstwy = klient()->children();
    ASSERT_EQ(okno->Panel5->parent(), klient());
    EXPECT_GT(warstwy.indexOf(panel), warstwy.indexOf(okno->Panel5));
    // A long log shows its newest line.
    for (int i = 0; i < 40; ++i) assistant::DopiszDoCzatu(QStringLiteral("linia %1").arg(i), false);
    QApplication::processEvents();
    QScrollBar* pasek = p->AsystentCzat->verticalScrollBar();
    ASSERT_GT(pasek->maximum(), 0);
    EXPECT_EQ(pasek->value(), pasek->maximum());
}

TEST_F(PanelAsystentaTest, LayoutOnEitherSideOfTheMascot)
{
    zbuduj();
    auto* p = PanelAsystenta();
    struct Wiersz {
        bool lewa;
        QRect edit, mowa, mik, obraz, uchwyt;
        const char* znak;
    } wiersze[] = {
        {true, {28, 314, 290, 60}, {348, 314, 24, 30}, {348, 344, 24, 30}, {322, 326, 24, 24}, {4, 364, 16, 16}, "◣"},
        {false, {8, 314, 292, 60}, {330, 314, 24, 30}, {330, 344, 24, 30}, {304, 326, 24, 24}, {360, 364, 16, 16}, "◢"},
    };
    for (const auto& w : wiersze) {
        assistant::CzatPoLewej = w.lewa;
        assistant::RozmiescOknoCzatu();
        EXPECT_EQ(p->AsystentEdit->geometry(), w.edit) << w.lewa;
        EXPECT_EQ(p->PrzyciskMowy->geometry(), w.mowa) << w.lewa;
        EXPECT_EQ(p->AsystentMik->geometry(), w.mik) << w.lewa;
        EXPECT_EQ(p->AsystentObraz->geometry(), w.obraz) << w.lewa;
        EXPECT_EQ(p->AsystentUchwyt->geometry(), w.uchwyt) << w.lewa;
        EXPECT_EQ(p->AsystentUchwyt->text(), QString::fromUtf8(w.znak));
        EXPECT_EQ(p->AsystentUchwyt->cursor().shape(), w.lewa ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor);
        EXPECT_EQ(p->AsystentCzat->geometry(), QRect(8, 32, 364, 276));
        EXPECT_EQ(p->AsystentZamknij->geometry(), QRect(350, 4, 24, 24));
        EXPECT_EQ(p->AsystentPin->geometry(), QRect(322, 4, 24, 24));
    }
}

TEST_F(PanelAsystentaTest, StoredSizeIsKeptWithinItsLimits)
{
    struct {
        const char* w;
        const char* h;  // nullptr: missing
        int szerokosc, wysokosc;
    } wiersze[] = {
        {"100", "abc", 260, 300},   // too narrow; a text height is 300
        {"2000", nullptr, 1200, 384},  // too wide; a missing height the default
        {"500", "50", 500, 180},
        {"500", "5000", 500, 900},
    };
    for (const auto& w : wiersze) {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(kKlucz, true));
        s.WriteString("ASYSTENTW", w.w);
        if (w.h) s.WriteString("ASYSTENTH", w.h);
        else s.DeleteValue("ASYSTENTH");
        s.CloseKey();
        assistant::WczytajUstawieniaAsystenta();
        EXPECT_EQ(assistant::SzerokoscCzatu, w.szerokosc) << w.w;
        EXPECT_EQ(assistant::WysokoscCzatu, w.wysokosc) << w.w;
    }
    // On a client narrower than the limits the minimum wins (upper limit first).
    EXPECT_EQ(assistant::OgraniczSzerokosc(380, 250), 260);
    EXPECT_EQ(assistant::OgraniczWysokosc(384, 150), 180);
    EXPECT_EQ(assistant::OgraniczSzerokosc(2000, 1000), 980);
}

TEST_F(PanelAsystentaTest, MascotClickDragAndPlacement)
{
    auto* p = zbuduj({{"ASYSTENTWLASNA", "1"}, {"ASYSTENTX", "40"}, {"ASYSTENTY", "100"}});
    EXPECT_EQ(p->AsystentMaskotka->pos(), QPoint(40, 100));
    EXPECT_TRUE(assistant::PozycjaWlasna);
    // Near the left edge the window opens on the mascot's right, the grip right.
    p->AsystentMouseDown({10, 10});
    p->AsystentMouseMove({12, 11});  // 2 px: no drag
    p->AsystentMouseUp();
    EXPECT_EQ(p->AsystentMaskotka->pos(), QPoint(40, 100));
    ASSERT_TRUE(p->AsystentPanel->isVisible());
    EXPECT_FALSE(assistant::CzatPoLewej);
    EXPECT_EQ(p->AsystentPanel->x(), 100);
    EXPECT_EQ(p->AsystentUchwyt->text(), "◢");
    EXPECT_EQ(wartosc("ASYSTENTX"), "40");  // a click saves nothing
    // 4 px down drags it and saves the place, size and pin.
    p->AsystentMouseDown({10, 10});
    p->AsystentMouseMove({10, 14});
    p->AsystentMouseUp();
    EXPECT_EQ(p->AsystentMaskotka->pos(), QPoint(40, 104));
    EXPECT_EQ(p->AsystentPanel->y(), 104);  // the open window follows
    EXPECT_EQ(wartosc("ASYSTENTWLASNA"), "1");
    EXPECT_EQ(wartosc("ASYSTENTX"), "40");
    EXPECT_EQ(wartosc("ASYSTENTY"), "104");
    EXPECT_EQ(wartosc("ASYSTENTW"), "380");
    EXPECT_EQ(wartosc("ASYSTENTH"), "384");
    EXPECT_EQ(wartosc("ASYSTENTPIN"), "0");
    // 4 px across is not yet a drag; the mouse entering opens a closed window.
    p->AsystentZamknijClick();
    EXPECT_FALSE(p->AsystentPanel->isVisible());
    p->AsystentMouseDown({10, 10});
    p->AsystentMouseMove({13, 10});
    p->AsystentMouseUp();
    EXPECT_EQ(p->AsystentMaskotka->pos(), QPoint(40, 104));
    p->AsystentZamknijClick();
    p->AsystentMouseEnter();
    EXPECT_TRUE(p->AsystentPanel->isVisible());
}

TEST_F(PanelAsystentaTest, PanelResizeMoveAndHoverCursors)
{
    auto* p = zbuduj();
    assistant::PokazOknoCzatu();
    ASSERT_TRUE(assistant::CzatPoLewej);
    const int prawa = p->AsystentPanel->geometry().right();
    const int H = assistant::WysokoscCzatu;
    // The left grip dragged 50 px left and 20 px down.
    p->AsystentPanelMouseDown({5, H - 5});
    p->AsystentPanelMouseMove({-45, H + 15}, true);
    EXPECT_EQ(assistant::SzerokoscCzatu, 430);
    EXPECT_EQ(assistant::WysokoscCzatu, H + 20);
    EXPECT_EQ(p->AsystentPanel->geometry().right(), prawa);
    p->AsystentPanelMouseUp();
    EXPECT_EQ(p->AsystentPanel->geometry().right(), prawa);
    EXPECT_EQ(wartosc("ASYSTENTW"), "430");
    // The title strip moves the window and the mascot together.
    const QPoint panel = p->AsystentPanel->pos(), maskotka = p->AsystentMaskotka->pos();
    p->AsystentPanelMouseDown({100, 10});
    p->AsystentPanelMouseMove({70, 30}, true);
    p->AsystentPanelMouseUp();
    EXPECT_EQ(p->AsystentPanel->pos(), panel + QPoint(-30, 20));
    EXPECT_EQ(p->AsystentMaskotka->pos(), maskotka + QPoint(-30, 20));
    EXPECT_TRUE(assistant::PozycjaWlasna);
    EXPECT_EQ(wartosc("ASYSTENTY"), QString::number(maskotka.y() + 20));
    // Presses elsewhere do nothing.
    const QRect przed = p->AsystentPanel->geometry();
    p->AsystentPanelMouseDown({200, 100});
    p->AsystentPanelMouseMove({150, 150}, true);
    p->AsystentPanelMouseUp();
    EXPECT_EQ(p->AsystentPanel->geometry(), przed);
    // Hover cursors.
    const int h = assistant::WysokoscCzatu;
    p->AsystentPanelMouseMove({5, h - 5}, false);
    EXPECT_EQ(p->AsystentPanel->cursor().shape(), Qt::SizeBDiagCursor);
    p->AsystentPanelMouseMove({100, 10}, false);
    EXPECT_EQ(p->AsystentPanel->cursor().shape(), Qt::SizeAllCursor);
    p->AsystentPanelMouseMove({100, 100}, false);
    EXPECT_EQ(p->AsystentPanel->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PanelAsystentaTest, ShownHiddenAndKeptOpen)
{
    auto* p = zbuduj();
    // The tour keeps the window open, and lets it go unless it is pinned.
    assistant::UstawWidocznoscMaskotki(true);
    EXPECT_TRUE(assistant::CzatOtwartyNaStale);
    EXPECT_TRUE(p->AsystentPanel->isVisible());
    assistant::UstawWidocznoscMaskotki(false);
    EXPECT_FALSE(p->AsystentPanel->isVisible());
    p->AsystentPin->click();  // up: pinned
    ASSERT_TRUE(assistant::CzatPrzypiety);
    EXPECT_EQ(wartosc("ASYSTENTPIN"), "1");
    assistant::UstawWidocznoscMaskotki(true);
    assistant::UstawWidocznoscMaskotki(false);
    EXPECT_TRUE(p->AsystentPanel->isVisible());
    // Hiding the assistant hides the mascot and the window.
    assistant::UstawWidocznoscAsystenta(false);
    EXPECT_FALSE(p->AsystentMaskotka->isVisible());
    EXPECT_FALSE(p->AsystentPanel->isVisible());
    EXPECT_FALSE(assistant::CzyAsystentWidoczny());
    assistant::UstawWidocznoscAsystenta(true);
    EXPECT_TRUE(p->AsystentMaskotka->isVisible());
    EXPECT_EQ(assistant::PodajObrazMaskotki(), p->AsystentMaskotka);
}

// The speech bubble: a rounded 252 × 92 panel beside the mascot with its text
// in "Tahoma" 9 pt; a click on its text hides it and opens the chat window;
// hiding the assistant stops the timer and hides the bubble.
TEST_F(PanelAsystentaTest, BubbleShowsTextAndItsClickOpensTheChat)
{
    auto* p = zbuduj();
    assistant::TDymekAsystenta* dymek = assistant::AsystentDymek();
    ASSERT_NE(dymek, nullptr);
    EXPECT_FALSE(dymek->isVisible());
    assistant::PokazDymekAsystenta(QStringLiteral("Czesc!"));
    ASSERT_TRUE(dymek->isVisible());
    EXPECT_EQ(dymek->size(), QSize(252, 92));
    EXPECT_EQ(dymek->AsystentDymekTekst->text(), "Czesc!");
    EXPECT_EQ(dymek->AsystentDymekTekst->geometry(), QRect(12, 10, 228, 72));
    EXPECT_EQ(dymek->AsystentDymekTekst->font().pointSize(), 9);
    EXPECT_FALSE(dymek->mask().contains(QPoint(0, 0)));  // rounded corners
    EXPECT_TRUE(dymek->mask().contains(QPoint(126, 46)));
    EXPECT_EQ(dymek->geometry().right() + 10 + 1, p->AsystentMaskotka->x());
    EXPECT_TRUE(StanOknaGlownego.DymekWidoczny);

    QTest::mouseClick(dymek->AsystentDymekTekst, Qt::LeftButton);
    EXPECT_FALSE(dymek->isVisible());
    EXPECT_TRUE(p->AsystentPanel->isVisible());

    p->AsystentPanel->hide();
    assistant::PokazDymekAsystenta(QStringLiteral("Again"));
    assistant::UstawWidocznoscAsystenta(false);
    EXPECT_FALSE(dymek->isVisible());
    EXPECT_FALSE(assistant::AsystentTimer()->isActive());
    assistant::UstawWidocznoscAsystenta(true);
    EXPECT_TRUE(assistant::AsystentTimer()->isActive());
}

// A clean picture export hides the mascot, the chat window and the bubble; its
// end shows the mascot and the window again.
TEST_F(PanelAsystentaTest, CleanPictureExportHidesTheAssistant)
{
    auto* p = zbuduj();
    assistant::PokazOknoCzatu();
    assistant::PokazDymekAsystenta(QStringLiteral("Gotowe"));
    ASSERT_TRUE(StanOknaGlownego.PanelCzatuWidoczny && StanOknaGlownego.MaskotkaWidoczna);
    PrzygotujWidokDoEksportu();
    EXPECT_FALSE(p->AsystentMaskotka->isVisible());
    EXPECT_FALSE(p->AsystentPanel->isVisible());
    EXPECT_FALSE(assistant::AsystentDymek()->isVisible());
    PrzywrocWidokPoEksporcie();
    EXPECT_TRUE(p->AsystentMaskotka->isVisible());
    EXPECT_TRUE(p->AsystentPanel->isVisible());
}

TEST_F(PanelAsystentaTest, FirstRunPinsOpensWelcomesOnceAndFetchesTheKeyList)
{
    testservers::Serwer serwer;
    QTemporaryDir folder;
    UruchomSerwerModelu(serwer, folder.path(), {},
                        QJsonObject{{"/download/asystent_klucze.txt", QJsonObject{{"status", 200}, {"body", "# none\n"}}}});
    assistant::SerwerListyKluczy = QStringLiteral("http://127.0.0.1:%1").arg(serwer.Port());
    assistant::PowitaniePokazane = false;
    StanOknaGlownego.Label36 = "jan kowalski";
    const int przed = assistant::ListyKluczyOdebrane;
    pokaz();
    auto* p = PanelAsystenta();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(assistant::CzatPrzypiety);
    EXPECT_FALSE(p->AsystentPin->isChecked());
    EXPECT_EQ(wartosc("ASYSTENTPIN"), "1");
    EXPECT_EQ(wartosc("ASYSTENT_BYL"), "1");
    EXPECT_EQ(wartosc("ASYSTENT_KLUCZNR"), "1");  // the key settings written
    EXPECT_TRUE(p->AsystentPanel->isVisible());
    ASSERT_EQ(assistant::OdpowiedziAsystenta().size(), 1);
    EXPECT_TRUE(assistant::OdpowiedziAsystenta()[0].startsWith("Czesc, Jan! Jestem asystentem AI VY-GRAF."));
    p->AsystentZamknijClick();
    assistant::PokazOknoCzatu();
    EXPECT_EQ(assistant::OdpowiedziAsystenta().size(), 1);  // once per run
    QElapsedTimer t;
    t.start();
    while (assistant::ListyKluczyOdebrane == przed && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(assistant::ListyKluczyOdebrane, przed + 1);
    EXPECT_EQ(assistant::IlePobranKluczy(), 1);
}

TEST_F(PanelAsystentaTest, ABatchRunActivationFetchesNoKeyList)
{
    zapisz({{QStringLiteral("ASYSTENT_BYL"), QStringLiteral("1")}});
    selftest::TrybWsadowy = true;
    okno->show();
    const bool widoczne = QTest::qWaitForWindowExposed(okno);
    okno->FormActivate();  // the first activation builds the panel
    selftest::TrybWsadowy = false;
    ASSERT_TRUE(widoczne);
    ASSERT_NE(PanelAsystenta(), nullptr);
    EXPECT_EQ(assistant::IlePobranKluczy(), 0);
}

TEST_F(PanelAsystentaTest, EditBoxKeys)
{
    auto* p = zbuduj();
    assistant::PokazOknoCzatu();
    QPlainTextEdit* pole = p->AsystentEdit;
    // Blanks and Enter send nothing.
    wpiszIWyslij("   ");
    EXPECT_TRUE(assistant::LinieCzatu().isEmpty());
    EXPECT_EQ(IlePunktow, 0);
    // A typed line is echoed and runs.
    wpiszIWyslij("wstaw punkt t=20 rh=50");
    ASSERT_FALSE(assistant::LinieCzatu().isEmpty());
    EXPECT_EQ(assistant::LinieCzatu()[0].first, "> wstaw punkt t=20 rh=50");
    EXPECT_TRUE(assistant::LinieCzatu()[0].second);
    EXPECT_TRUE(p->AsystentCzat->toPlainText().contains("> wstaw punkt t=20 rh=50"));
    EXPECT_TRUE(pole->toPlainText().isEmpty());
    ASSERT_EQ(IlePunktow, 1);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa, "P1");
    // With a user name the echo carries the first name.
    StanOknaGlownego.Label36 = "jan kowalski";
    wpiszIWyslij("lista punktow");
    EXPECT_TRUE(std::any_of(assistant::LinieCzatu().begin(), assistant::LinieCzatu().end(),
                            [](const auto& l) { return l.first == "Jan> lista punktow"; }));
    // Shift+Enter breaks the line.
    pole->setPlainText("a");
    pole->moveCursor(QTextCursor::End);
    EXPECT_TRUE(klawisz(Qt::Key_Return, Qt::ShiftModifier));
    EXPECT_EQ(pole->toPlainText(), "a\n");
    // Ctrl+Z in the blank box undoes a chart step; in a filled one it edits the text.
    pole->clear();
    pole->setFocus();
    ASSERT_TRUE(assistant::CzyPustePoleCzatuMaFokus());
    okno->FormActivate();
    const int kroki = IleCofniec;
    ASSERT_GT(kroki, 0);
    QTest::keyClick(pole, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(IleCofniec, kroki - 1);
    QTest::keyClicks(pole, "abc");
    ASSERT_TRUE(assistant::CzyPoleCzatuMaTekst());
    QTest::keyClick(pole, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(IleCofniec, kroki - 1);
    EXPECT_NE(pole->toPlainText(), "abc");
    // Esc and Delete in a filled box edit the text, not the chart.
    WybranyPunkt = 1;
    const int punkty = IlePunktow;
    pole->setPlainText("abc");
    pole->moveCursor(QTextCursor::Start);
    QTest::keyClick(pole, Qt::Key_Delete);
    EXPECT_EQ(pole->toPlainText(), "bc");
    QTest::keyClick(pole, Qt::Key_Escape);
    EXPECT_EQ(IlePunktow, punkty);
    EXPECT_EQ(WybranyPunkt, 1);
}

TEST_F(PanelAsystentaTest, CopyMenu)
{
    auto* p = zbuduj();
    assistant::PokazOknoCzatu();
    assistant::DopiszDoCzatu("pierwsza", false);
    assistant::DopiszDoCzatu("druga", false);
    auto akcja = [p](int tag) { return p->AsystentMenu->findChild<QAction*>(QStringLiteral("AsystentMenu%1").arg(tag)); };
    ASSERT_NE(akcja(1), nullptr);
    // Nothing selected: the whole log.
    QApplication::clipboard()->clear();
    p->KontrolkaMenu = p->AsystentCzat;
    akcja(1)->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("pierwsza"));
    EXPECT_TRUE(QApplication::clipboard()->text().contains("druga"));
    // The edit box's selection when opened there.
    p->AsystentEdit->setPlainText("zaznaczone");
    p->AsystentEdit->selectAll();
    p->KontrolkaMenu = p->AsystentEdit;
    akcja(1)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "zaznaczone");
    // Paste into the edit box; select all selects the whole log.
    p->AsystentEdit->clear();
    QApplication::clipboard()->setText("wklejone");
    akcja(2)->trigger();
    EXPECT_EQ(p->AsystentEdit->toPlainText(), "wklejone");
    p->KontrolkaMenu = p->AsystentEdit;
    akcja(3)->trigger();
    EXPECT_EQ(p->AsystentCzat->textCursor().selection().toPlainText(), p->AsystentCzat->toPlainText());
    okno->AsystentMenuKlik(p->AsystentCzat);  // not a menu item: nothing
}

TEST_F(PanelAsystentaTest, AutoHideGlyphFollowsTheTheme)
{
    auto* p = zbuduj();
    for (bool ciemny : {true, false}) {
        ZastosujMotyw(ciemny);
        const QImage glif = p->AsystentPin->icon().pixmap(15, 15).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(glif.size(), QSize(15, 15));
        EXPECT_TRUE(p->AsystentPin->text().isEmpty());
        const QColor kreska = glif.pixelColor(4, 7);
        EXPECT_EQ(kreska.alpha(), 255);
        EXPECT_EQ(kreska.rgb() & 0xFFFFFF, ciemny ? 0xFFFFFFu : 0x000000u) << ciemny;
        EXPECT_EQ(glif.pixelColor(0, 0).alpha(), 0);  // fuchsia is transparent
    }
}

TEST_F(PanelAsystentaTest, OptionItemsTellWhatTheySwitched)
{
    zbuduj();
    const auto ostatnia = [] {
        const QStringList& o = assistant::OdpowiedziAsystenta();
        return o.isEmpty() ? QString() : o.last();
    };
    struct {
        QAction* pozycja;
        bool stan;
        const char* poczatek;  // nullptr: no text
    } wiersze[] = {
        {okno->AsystentTools1, true, "UWAGA: narzedzia AI wlaczone"},
        {okno->AsystentTools1, false, nullptr},
        {okno->AsystentLokalne1, true, "Rozumienie bez modelu WLACZONE"},
        {okno->AsystentLokalne1, false, "Rozumienie bez modelu WYLACZONE"},
        {okno->AsystentZalozenia1, true, "Pytanie o zalozenia WLACZONE"},
        {okno->AsystentZalozenia1, false, "Pytanie o zalozenia WYLACZONE"},
    };
    for (const auto& w : wiersze) {
        const int przed = assistant::OdpowiedziAsystenta().size();
        w.pozycja->setChecked(!w.stan);
        w.pozycja->trigger();
        ASSERT_EQ(w.pozycja->isChecked(), w.stan);
        if (w.poczatek) EXPECT_TRUE(ostatnia().startsWith(w.poczatek)) << ostatnia().toStdString();
        else EXPECT_EQ(assistant::OdpowiedziAsystenta().size(), przed) << ostatnia().toStdString();
    }
    EXPECT_FALSE(assistant::AsystentZatwierdzajZalozenia);
    EXPECT_FALSE(assistant::AsystentRozumienieLokalne);
    const QString ustawienia = QStringLiteral("Software\\VY GRAF\\SETTINGS");
    EXPECT_EQ(wartosc("ASYSTENTTOOLS", ustawienia), "0");
    EXPECT_EQ(wartosc("ASYSTENTLOKALNIE", ustawienia), "0");
    // Tools ticked are stored ticked even after a provider refused them for this run.
    okno->AsystentTools1->trigger();
    EXPECT_EQ(wartosc("ASYSTENTTOOLS", ustawienia), "1");
    assistant::AsystentBezNarzedzi = true;  // what a 400 to a request with tools does
    okno->ZapiszUstawienia();
    EXPECT_EQ(wartosc("ASYSTENTTOOLS", ustawienia), "1");
    // Assumptions switched off while a proposal waits drop it.
    okno->AsystentZalozenia1->setChecked(true);
    assistant::OczekujacaPropozycja = "analiza system ...";
    assistant::ZdaniePropozycji = "zdanie";
    assistant::OstatniTekstZalozen = "zalozenia";
    okno->AsystentZalozenia1->trigger();
    EXPECT_TRUE(assistant::OczekujacaPropozycja.isEmpty());
    EXPECT_TRUE(assistant::ZdaniePropozycji.isEmpty());
    EXPECT_TRUE(assistant::OstatniTekstZalozen.isEmpty());
    EXPECT_TRUE(ostatnia().startsWith("Pytanie o zalozenia WYLACZONE"));
    // A settings write that fails is reported; the flag keeps its new value.
    QFile plik(user.filePath("plik"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    platform::SetSettingsFolders(user.filePath("plik/user"), machine.path());  // a folder that cannot be made
    komunikaty.clear();
    okno->AsystentLokalne1->trigger();
    EXPECT_TRUE(assistant::AsystentRozumienieLokalne);
    EXPECT_EQ(komunikaty.size(), 1);
}

// The voice item and the panel's speech toggle follow each other, are saved,
// and turned off stop the speech that plays; the cloud voice item leaves it on.
TEST_F(PanelAsystentaTest, VoiceSwitchesFollowEachOtherStopSpeechAndSave)
{
    TDubleMowy duble;
    auto* p = zbuduj();
    ASSERT_TRUE(p && p->PrzyciskMowy);
    const QString ustawienia = QStringLiteral("Software\\VY GRAF\\SETTINGS");
    assistant::MowSAPI(QStringLiteral("tekst"), QStringLiteral("en"));  // the voice and the player exist
    assistant::OdtworzMp3(QStringLiteral("/x/vyglos1.mp3"));
    okno->AsystentGlos1->setChecked(false);
    okno->AsystentGlosAI1->setChecked(true);
    const struct {
        const char* nazwa;
        int klik;  // 0 the menu item, 1 the panel's toggle, 2 the cloud voice item
        bool stan;
        bool zatrzymuje;
    } wiersze[] = {
        {"menu on", 0, true, false},   {"menu off", 0, false, true},  {"toggle on", 1, true, false},
        {"toggle off", 1, false, true}, {"menu on again", 0, true, false}, {"AI voice off", 2, false, false},
        {"AI voice on", 2, true, false},
    };
    for (const auto& w : wiersze) {
        const int zamkniecia = ZapisMowy().zamknieciaMp3, zatrzymania = ZapisMowy().zatrzymaniaGlosu;
        if (w.klik == 0) okno->AsystentGlos1->trigger();
        else if (w.klik == 1) p->PrzyciskMowy->click();
        else okno->AsystentGlosAI1->trigger();
        if (w.klik == 2) {
            EXPECT_EQ(assistant::GlosAI, w.stan) << w.nazwa;
            EXPECT_EQ(wartosc("ASYSTENTGLOSAI", ustawienia), w.stan ? "1" : "0") << w.nazwa;
        } else {
            EXPECT_EQ(assistant::GlosAsystenta, w.stan) << w.nazwa;
            EXPECT_EQ(okno->AsystentGlos1->isChecked(), w.stan) << w.nazwa;
            EXPECT_EQ(p->PrzyciskMowy->isChecked(), w.stan) << w.nazwa;
            EXPECT_EQ(wartosc("ASYSTENTGLOS", ustawienia), w.stan ? "1" : "0") << w.nazwa;
        }
        EXPECT_EQ(ZapisMowy().zamknieciaMp3, zamkniecia + (w.zatrzymuje ? 1 : 0)) << w.nazwa;
        EXPECT_EQ(ZapisMowy().zatrzymaniaGlosu, zatrzymania + (w.zatrzymuje ? 1 : 0)) << w.nazwa;
    }
    assistant::GlosAsystenta = false;
}

// The wake item on a machine without a microphone: the failure is said, the
// listener is off, and the tick and the stored option stay as the user set them.
TEST_F(PanelAsystentaTest, WakeItemWithoutAnInputDeviceKeepsItsTick)
{
    TDubleMowy duble;
    zbuduj();
    struct BezUrzadzenia final : platform::speech::IWejscieNasluchu {
        bool Start(std::function<void(const QByteArray&)>, QString* blad) override
        {
            if (blad) *blad = QStringLiteral("no audio input device");
            return false;
        }
        void Stop() override {}
    };
    assistant::UtworzWejscieNasluchu = [] { return std::make_unique<BezUrzadzenia>(); };
    okno->AsystentGlos1->trigger();
    const QString ustawienia = QStringLiteral("Software\\VY GRAF\\SETTINGS");
    okno->AsystentWake1->trigger();
    EXPECT_TRUE(okno->AsystentWake1->isChecked());
    EXPECT_TRUE(assistant::NasluchAsystenta);
    EXPECT_FALSE(assistant::NasluchAktywny);
    EXPECT_EQ(wartosc("ASYSTENTWAKE", ustawienia), "1");
    EXPECT_EQ(wartosc("ASYSTENTGLOS", ustawienia), "1") << "the other voice setting is kept";
    EXPECT_TRUE(assistant::GlosAsystenta);
    EXPECT_EQ(ZapisMowy().powiedziane,
              QStringList{QStringLiteral("Nie udalo się uruchomic rozpoznawania mowy w systemie.")});
    okno->AsystentWake1->trigger();
    EXPECT_FALSE(okno->AsystentWake1->isChecked());
    EXPECT_EQ(wartosc("ASYSTENTWAKE", ustawienia), "0");
    assistant::UtworzWejscieNasluchu = [] { return platform::speech::WejscieMikrofonu(); };
    assistant::GlosAsystenta = assistant::NasluchAsystenta = false;
}

// The protocol's file commands run the main window's own menu items: each asks
// for its file through the window's file chooser, and the export writes it.
TEST_F(PanelAsystentaTest, ProtocolFileCommandsRunTheMenuItems)
{
    zbuduj();
    QStringList rodzaje;
    const QString eksport = user.filePath(QStringLiteral("punkty.txt"));
    okno->WybierzPlik = [&](int rodzaj, const QString&) {
        rodzaje << QString::number(rodzaj);
        return rodzaj == 3 ? eksport : QString();
    };
    for (const char* linia : {"cmd=export_points", "cmd=save_project", "cmd=open_project", "cmd=save_image"})
        assistant::AsystentWejscie(QString::fromLatin1(linia), false);
    EXPECT_EQ(rodzaje, (QStringList{"3", "1", "0", "2"}));
    EXPECT_TRUE(QFile::exists(eksport));
    EXPECT_EQ(assistant::OdpowiedziAsystenta(),
              (QStringList{"Eksport wartosci punktow do pliku txt.", "Zapis projektu (.vyc).",
                           "Otwieranie projektu (.vyc).", "Zapis wykresu jako obraz."}));
    // Once the window is gone a file command runs nothing.
    delete okno;
    okno = nullptr;
    assistant::UruchomPoleceniePliku(assistant::PlikiAsystentaHooks.eksportujPunkty);
    EXPECT_EQ(rodzaje.size(), 4);
}

// The golden set's item in the options menu: its caption follows the
// language; clicking it asks before anything is sent, and the item stays
// disabled while the suite runs (here: while it asks).
TEST_F(PanelAsystentaTest, GoldenSetItemAsksFirstAndIsDisabledMeanwhile)
{
    QTemporaryDir program;
    const QByteArray staryFolder = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", program.path().toUtf8());
    zbuduj();
    QAction* test = okno->findChild<QAction*>(QStringLiteral("AsystentTest1"));
    ASSERT_TRUE(test);
    EXPECT_EQ(test->text(), QStringLiteral("Test asystenta (golden-set)..."));
    EXPECT_TRUE(okno->findChild<QMenu*>(QStringLiteral("Opcje1"))->actions().contains(test));
    core::InterfaceState::instance().setLanguageNumber(2);
    EXPECT_EQ(test->text(), QStringLiteral("Assistant test (golden-set)..."));

    QList<bool> wlaczona;
    assistant::ZapytajOKAnuluj = [&](const QString&) {
        wlaczona << test->isEnabled();
        return false;
    };
    test->trigger();
    assistant::ZapytajOKAnuluj = nullptr;
    qputenv("VYGRAF_DATA", staryFolder);
    EXPECT_EQ(wlaczona, QList<bool>{false});
    EXPECT_TRUE(test->isEnabled());
    EXPECT_TRUE(QFile::exists(QDir(program.path()).filePath("testy_asystenta.txt")));
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath("testy_wynik.txt")));
}

// The physics scenarios' item in the options menu: its caption follows the
// language; a click runs the corpus beside the program, with the item disabled
// until the result's box has been shown.
TEST_F(PanelAsystentaTest, PhysicsTestItemRunsTheCorpusAndShowsTheResult)
{
    QTemporaryDir program;
    const QByteArray staryFolder = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", program.path().toUtf8());
    zbuduj();
    QAction* test = okno->findChild<QAction*>(QStringLiteral("AsystentTestFiz1"));
    ASSERT_TRUE(test);
    EXPECT_EQ(test->text(), QStringLiteral("Test fizyki (scenariusze doboru)..."));
    EXPECT_TRUE(okno->findChild<QMenu*>(QStringLiteral("Opcje1"))->actions().contains(test));
    core::InterfaceState::instance().setLanguageNumber(2);
    EXPECT_EQ(test->text(), QStringLiteral("Physics test (sizing scenarios)..."));
    core::InterfaceState::instance().setLanguageNumber(1);

    ASSERT_TRUE(selftest::ZapiszPlikWyniku(QDir(program.path()).filePath("testy_fizyka.txt"),
                                           {"analiza system zima nagrzewnica zyski q=-10 mw=0 pomieszczenie t=20 rh=50"}));
    QList<bool> wlaczona;
    okno->Komunikat = [&](const QString& t, const QString& s) {
        komunikaty << t + "|" + s;
        wlaczona << test->isEnabled();
    };
    test->trigger();
    qputenv("VYGRAF_DATA", staryFolder);
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith(QStringLiteral("VY GRAF - test fizyki|=== TEST FIZYKI (scenariusze doboru, tryb "
                                                        "probny) ===\r\nWYNIK: 1/1 scenariuszy poprawnych\r\n")))
        << komunikaty[0].toStdString();
    EXPECT_EQ(wlaczona, QList<bool>{false});
    EXPECT_TRUE(test->isEnabled());
    EXPECT_TRUE(QFile::exists(QDir(program.path()).filePath("testy_fizyka_wynik.txt")));
    EXPECT_EQ(IlePunktow, 0);  // a trial draws nothing
}

}  // namespace
