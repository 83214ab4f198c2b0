#pragma once
// The text catalogue of the main window's menu items, buttons and check boxes
// (and of the chart settings dialog's check boxes and radio buttons): the lines
// the window side writes, the two lists the prompt builder reads, and the hooks
// through which the command side finds and clicks a control by its caption.
// The window side (assistant/ui/control_catalogue_ui.h) fills it and sets the
// hooks; every hook may stay empty (tests, no window).
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace assistant {

// "MENU|caption", "BTN|name|caption|hint" and "CHK|name|caption|hint" lines;
// built when KatalogKontrolekGotowy (assistant/options.h) is set.
extern QStringList KatalogKontrolek;

struct TKatalogKontrolekHooks {
    std::function<void()> zbuduj;                          // ZbudujKatalogKontrolek
    std::function<QObject*(const QString& t)> znajdzMenu;  // ZnajdzPozycjeMenu (simplified text)
    std::function<QObject*(const QString& t)> znajdzPrzycisk;  // ZnajdzPrzycisk (simplified text)
    // Clicks a found menu item or button; a check box is toggled instead.
    std::function<void(QObject*)> kliknij;
};
extern TKatalogKontrolekHooks KatalogKontrolekHooks;

// Builds the catalogue when it is not built (a language change clears the flag).
void UpewnijSieZeKatalogJest();
// The captions of the "MENU|" lines joined with " | ".
QString PodajPozycjeMenuKatalogu();
// For each "BTN|"/"CHK|" line, the text after its second "|" with the other
// "|" as a blank, trimmed; the non-empty ones joined with " | ".
QString PodajNapisyPrzyciskowKatalogu();

}  // namespace assistant
