#pragma once
// The interpreter's section-photo and report families: the chart's spreadsheet
// report, a section photo beside every process that carries a process kind,
// one section photo by its name, and the default photo of one of the twelve
// section templates. The section-photo toolbox, the settings dialog's photo
// buttons and the report are the main window's, reached through hooks the
// window sets; an empty hook does nothing.
#include "assistant_commands/command_analysis.h"

#include <QList>
#include <QString>

#include <functional>

namespace assistant {

// One button of the section-photo toolbox as the commands match it.
struct TPrzyciskSekcji {
    QString Opis;        // its matching text, simplified (OpisPrzyciskuSekcji)
    QString Podpowiedz;  // its hint, e.g. "WSTAW CHŁODNICĘ POWIETRZA"
    QString Podpis;      // its caption
};

struct TZdjeciaSekcjiHooks {
    // The chart's spreadsheet report in IP (true) or SI units.
    std::function<void(bool ip)> raport;
    // The toolbox's buttons in control order.
    std::function<QList<TPrzyciskSekcji>()> przyciski;
    // Clicks toolbox button i (0-based, in the order above).
    std::function<void(int i)> kliknij;
    // Clicks the toolbox button that matches one of the "|"-separated words
    // and places the new picture at process n; true when a picture was placed.
    std::function<bool(int n, const QString& slowa)> wstawPrzyPrzemianie;
    // The settings dialog's photo button of template n (1..12).
    std::function<void(int n)> szablon;
};
extern TZdjeciaSekcjiHooks ZdjeciaSekcjiHooks;

// The "|"-separated toolbox words of a process code ("GRZANIE" ...); empty for
// a code without a section photo.
QString SlowaSekcjiKodu(const QString& kod);

// Families 41 and 42.
bool PolecenieRaportWykresu(RozbiorPolecenia& r, bool MoznaLLM);
bool PolecenieZdjeciaSekcji(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
