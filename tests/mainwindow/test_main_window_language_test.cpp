// The understanding test's item in the options menu of the main window: its
// caption follows the language, and a click runs the corpus, answers in the
// assistant panel and shows the result box, with the chart untouched.
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "mainwindow/ui/main_window.h"
#include "platform/settings_store.h"
#include "refresh_windows.h"
#include "selftest/language_corpus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

namespace {

// Triggers the menu action on a real window and follows the result to three places: the corpus
// file in the data folder, the message callback and the assistant's answers. Settings and data
// folders are temporary, and the message box is replaced by a recorder, so nothing waits for a
// user. Session, language and the corpus flag are global, so they are reset before the window is
// built and again after it is gone.
TEST(PozycjaTestuJezyka, CaptionAndMenuRun)
{
    QTemporaryDir user, machine, program;
    ASSERT_TRUE(user.isValid() && machine.isValid() && program.isValid());
    platform::SetSettingsFolders(user.path(), machine.path());
    const QByteArray staryFolder = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", program.path().toUtf8());
    // Cleared so that this run starts as if the corpus had not been recreated yet.
    selftest::KorpusJezykaOdtworzony = false;
    assistant::WyczyscSesje();
    core::InterfaceState::instance().setLanguageNumber(1);

    auto* okno = new TForm25;
    Form25 = okno;
    auto okna = std::make_unique<OknaOdswiezania>(okno);
    QStringList komunikaty;
    // Joins title and text with a bar, so one comparison covers both.
    okno->Komunikat = [&](const QString& t, const QString& s) { komunikaty << t + u'|' + s; };

    QAction* test = okno->findChild<QAction*>(QStringLiteral("AsystentTestJez1"));
    ASSERT_TRUE(test);
    EXPECT_TRUE(okno->findChild<QMenu*>(QStringLiteral("Opcje1"))->actions().contains(test));
    EXPECT_EQ(test->text(), QStringLiteral("Test rozumienia bez modelu..."));
    core::InterfaceState::instance().setLanguageNumber(2);
    // The same action object is read again, so its caption must change in place.
    EXPECT_EQ(test->text(), QStringLiteral("Understanding test without a model..."));

    const int punkty = IlePunktow;
    test->trigger();
    EXPECT_TRUE(test->isEnabled());
    EXPECT_EQ(IlePunktow, punkty);
    // The program folder started empty, so the run itself created this file.
    EXPECT_TRUE(QFile::exists(QDir(program.path()).filePath("testy_jezyka.txt")));
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith(QStringLiteral("VY GRAF - test rozumienia|=== TEST ROZUMIENIA BEZ MODELU ===\r\n"
                                                        "WYNIK: 25/25 zdan obsluzonych poprawnie   [UWAGA: KORPUS")))
        << komunikaty[0].toStdString();
    // The panel answers in English, the current language, while the box above keeps its Polish
    // text.
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().contains(
        QStringLiteral("Understanding test: 25/25 correct. Details in testy_jezyka_wynik.txt")))
        << assistant::OdpowiedziAsystenta().join(u'\n').toStdString();

    delete okno;
    Form25 = nullptr;
    // Released after the window it was built around.
    okna.reset();
    core::InterfaceState::instance().setLanguageNumber(1);
    assistant::WyczyscSesje();
    selftest::KorpusJezykaOdtworzony = false;
    qputenv("VYGRAF_DATA", staryFolder);
    platform::SetSettingsFolders({}, {});
}

}  // namespace
