#pragma once
// The city climate map and the station lists of the assistant: the country and
// city words, and the two routines that drive the main window's climate-map
// panel (region, country and station lists, each change filling the next list
// from the repository) through hooks the main window sets.
#include <QString>
#include <QStringList>

#include <functional>

namespace assistant {

struct TPanelMapyHooks {
    std::function<QStringList()> regiony, kraje, stacje;  // the items of the three lists
    // Select an item and run the list's change handler (ComboBox8Change,
    // ComboBox4Change, ComboBox5Change), which may download under the network
    // layer's wait helper. Each gives the step's outcome as the panel has it:
    // 0 done, kPobieranieAnulowane when the user pressed Esc, else the line of
    // the warning the panel showed.
    std::function<int(int)> wybierzRegion, wybierzKraj, wybierzStacje;
    std::function<int()> upewnijSieZeSaLokalizacje;  // UpewnijSieZeSaLokalizacjeEPW, the same outcome
    std::function<void()> pokazMape;                  // ticks the map box
    std::function<void()> przerysuj;                  // the chart after a new pressure
    std::function<void(bool)> kursorCzekania;         // the wait cursor on and off
};
extern TPanelMapyHooks PanelMapyHooks;
// The outcome of a panel step the user cancelled with Esc (the climate engine's -1).
inline constexpr int kPobieranieAnulowane = -1;

// The English country name the repository lists ("polska" → "Poland"), empty when none.
QString KrajZeSlowa(const QString& slowo);
// The local spelling station names use ("warsaw" → "warszawa"); empty when none.
QString MiastoZeSlowa(const QString& slowo);

// The words of a map or list request: the country (two-word phrases first, a
// later country word wins) and the city words (over 2 characters, translated),
// joined with single blanks.
struct TSlowaMapy {
    QString kraj, miasto;
};
TSlowaMapy CzytajSlowaMapy(const QString& tekst, bool lista);

// The standard-atmosphere pressure [Pa] at the elevation z [m].
double CisnienieZWysokosci(double z);

// Loads the newest station of the named city and shows its map; the message
// says what was done or why not. True when a station was loaded. Esc during a
// download ends either routine at once with the cancel message: no station is
// loaded, the map, pressure and season stay as they were.
bool PokazMapeMiasta(const QString& slowa, QString& komunikat);
// Lists the stations that match (the lines go straight into the chat).
bool ListaStacjiKlimatu(const QString& slowa, QString& komunikat);

}  // namespace assistant
