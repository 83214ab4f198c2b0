#pragma once
// The program-wide SI/IP switch over every window that shows numbers in units
// (hidden ones included), and the same work at start-up for the stored unit
// system. Values live as texts in the windows' fields and grid cells; each is
// parsed with the decimal comma, converted, rounded halves to even and
// written back in the general format. The chart document stays in SI.
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace shell {

// Routines of other windows the switch calls; each skipped while unset.
struct TJednostkiHooks {
    // The AHU window: its stored inputs converted (true = to IP) and its
    // remaining unit captions set; its captions alone.
    std::function<void(bool naIP)> zmienUkladJednostekKCW;
    std::function<void()> ustawJednostkiKCW;
    // The program's default error box (title, text).
    std::function<void(const QString&, const QString&)> pokazBlad;
};
extern TJednostkiHooks JednostkiHooks;
// True while the switch runs (the unit state already names the new system).
extern bool PrzelaczanieJednostekTrwa;

// A field that a pass must convert and that holds no number.
struct TBladPola {
    QString okno, pole, tekst;
    QString Komunikat() const;
};

// The field that made the last switch refuse; empty after a switch that ran.
// The unit-system self-test names the refusing window from it (the switch's
// own box, closed by the batch guard, is gone by then).
extern std::optional<TBladPola> OdmowaPrzelaczenia;

// The field rule: the text parsed (decimal comma), converted, rounded to
// `miejsca` decimals halves to even, written back. False (field untouched)
// when the text is not a number.
bool PrzeliczPole(QLineEdit* pole, double (*przelicznik)(double), int miejsca);

// Steps 1..9 of the switch in the direction given (true = to IP), the unit
// state set before the windows are converted; the caller refreshes. Every field the pass must convert is
// checked first: with one that holds no number nothing changes, the error box
// names it and the result is false.
bool PrzelaczJednostki(bool naIP);

// Start-up: the stored unit system brought into the windows designed in SI
// (labels in both systems; the designed values converted only towards IP, with
// the start-up's own decimals). With a field that holds no number nothing is
// converted, `blad` receives it and the result is false.
bool UstawJednostkiStartowe(bool ip, TBladPola* blad = nullptr);

}  // namespace shell
