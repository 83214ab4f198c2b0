#pragma once
// The result charts of the room simulation without their widgets: which chart
// and position each series number names, the charts' titles, legends and
// default colours, the time axis (seconds, hours, or calendar days counted
// from 30.12.1899 as the charts' date axes count them), and the window
// arithmetic of wheel zoom, middle-button pan and the synchronisation of the
// seven charts' time windows.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace simulation {

inline constexpr int kLiczbaWykresow = 7;

// Chart index 0..6 (Chart1..Chart7): title, left axis title, legend at the
// bottom (else at the right), series legends in chart order.
struct OpisWykresu48 {
    const char* tytul;
    const char* osY;
    bool legendaNaDole;
    QStringList legendy;
};
const OpisWykresu48& OpisWykresu(int indeks);

// Series number 1..44 (colour settings) → (chart index, position); Chart7's
// numbers 30..36 come before Chart6's 37..44. None outside 1..44.
std::optional<std::pair<int, int>> PolozenieSerii48(int nr);
// Default colour (0x00BBGGRR) and line width [px] of series number 1..44.
int DomyslnyKolorSerii48(int nr);
int GruboscSerii48(int nr);

// Time axis state: date axis (days or months), seconds per axis unit otherwise,
// and the chart date origin [days since 30.12.1899]; 0 before the first run.
extern bool OsDat48;
extern double DzielnikCzasu48;
extern double DataStartuWykresu48;

enum class JednostkaCzasu { Sekundy, Godziny, Dni, Miesiace };
// The axis of a unit: date axis or not, divisor [s per unit], the date label
// format (Qt form, empty: plain numbers), the smallest tick step [axis units,
// 0 automatic] and the axis title.
struct OsCzasu48 {
    bool daty = false;
    double dzielnik = 1;
    QString formatDaty;
    double krok = 0;
    QString tytul;
};
OsCzasu48 OsDlaJednostki(JednostkaCzasu j);

// The x value of simulated time t [s] on an axis; a divisor that is not
// positive leaves t as it is (NaN counts as positive and divides).
double OsX(double t, bool osDat, double dzielnik, double dataStartu);
// Back from an x value of an old axis to seconds; a divisor that is not
// positive counts as 1.
double SekundyZOsi(double x, bool osDat, double dzielnik, double dataStartu);
// The calendar instant of a date-axis value (days since 30.12.1899, to the ms).
QDateTime DataZOsi(double x);

// A time window of the bottom axis, or automatic scaling.
struct OknoOsi {
    bool automatyczna = false;
    double min = 0, max = 0;
};
// The data range of a chart (smallest first x, largest last x) when found.
struct ZakresDanych {
    double min = 0, max = 0;
};

// One wheel step on the window [a, b] about the value c under the mouse;
// std::nullopt when nothing changes.
std::optional<OknoOsi> KrokPowiekszenia(double a, double b, double c, bool przybliz,
                                        const std::optional<ZakresDanych>& dane);
// The pan window [startMin − shift, startMax − shift] slid inside the data.
std::optional<OknoOsi> OknoPrzesuniecia(double startMin, double startMax, double przesuniecie,
                                        const std::optional<ZakresDanych>& dane);

// The first chart (0..6) whose bottom axis moved from its snapshot: the
// automatic flag changed, or min/max differ from the snapshot value s by more
// than (|s| + 1)·1e-6; −1 when none moved.
int PierwszaZmienionaOs(const std::array<OknoOsi, kLiczbaWykresow>& migawka,
                        const std::array<OknoOsi, kLiczbaWykresow>& teraz);

}  // namespace simulation
