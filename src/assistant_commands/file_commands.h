#pragma once
// The main window's four file commands as the assistant runs them: save the
// chart project as, open a project, save the chart as an image, export the
// point values to a text file. The main window plugs its menu handlers in once
// (as it does ChartHooks); every hook may stay empty (tests, no window).
#include <functional>

namespace assistant {

struct TPolaczeniaPlikowAsystenta {
    std::function<void()> zapiszProjekt;    // TForm25.Zapisz1Click (save-as dialog)
    std::function<void()> otworzProjekt;    // TForm25.Otwrz1Click
    std::function<void()> zapiszObraz;      // TForm25.Zapiszjakoobraz1Click
    std::function<void()> eksportujPunkty;  // TForm25.Eksportujwartocipunktwdoplikutxt1Click
};
extern TPolaczeniaPlikowAsystenta PlikiAsystentaHooks;

// Runs one of the hooks above. An empty hook does nothing; an error raised
// inside is swallowed, since the handler shows its own errors and the caller's
// reply does not depend on the outcome.
void UruchomPoleceniePliku(const std::function<void()>& polecenie);

}  // namespace assistant
