// VY GRAF: start-up only. The application with its style and title, then every
// window of the program (the main window first and shown, the others hidden
// until shown), and the event loop until the main window closes.
#include "assistant/knowledge/knowledge_files.h"
#include "assistant/model_request.h"
#include "assistant/speech.h"
#include "assistant/wake.h"
#include "assistant/task_card/card.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/startup.h"
#include "selftest/batch_mode.h"
#include "shell/platform_utils.h"

#include <QApplication>
#include <QWidget>

#include <memory>

int main(int argc, char** argv)
{
    const QString katalogRuntime = UstawKatalogRuntime();
    TAplikacja app(argc, argv);
    QApplication::setApplicationName("VY GRAF");
    QApplication::setOrganizationName("VY GRAF");
    UstawWygladAplikacji(app);
    shell::SkojarzenieWlaczone = true;  // the running program registers the chart file type
    SamouczekPrzyStarcie = true;        // and shows the guided tour at its first start
    ArgumentyStartu = QApplication::arguments().mid(1);  // its command line decides the first show

    assistant::KartaZadania = std::make_unique<assistant::TKartaZadania>();  // the assistant's task card, empty
    // The knowledge folder is there for the user to drop documents into; the
    // passage search itself never creates it, so tests leave no folder behind.
    (void)assistant::FolderWiedzy();
    std::unique_ptr<QWidget> glowne(UtworzOknaProgramu());
    const int wynik = app.exec();
    assistant::ZakonczZapytaniaLLM();  // no model request outlives the windows it answers to
    assistant::WylaczNasluch();        // the listener and its thread end before the windows
    assistant::ZakonczMowe();          // the voice, the player and the wake callback released
    glowne.reset();
    assistant::KartaZadania.reset();
    UsunKatalogRuntime(katalogRuntime);
    return wynik;
}
