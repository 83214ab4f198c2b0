#pragma once
// The EPW climate services: reading a climate year (EnergyPlus weather file,
// eight header records and 8760 hourly rows) into GodzinyEPW, the station
// cache folder, fetching texts and files from the public EPW repository
// through the network layer, collecting the links of its pages, taking the EPW
// file out of a station's archive, and the station display names. The
// region → country → station cascade of the map panel is here too, as
// routines the main window's handlers call with the texts of its lists.
//
// Outside input stays in its place: a station name becomes a file name only
// when it is a plain name; a page's links are followed only when they are
// https on the repository root's host and port; an archive gives up only the
// base name of its first EPW entry; pages, archives and EPW files are capped
// (16 MB, 50 MB, 20 MB).
#include "climate/epw_hours.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace climate {

// The last climate year read: "City, Country" of its LOCATION record, the
// station's elevation [m] (0 when absent), and the file it came from (empty
// until a read succeeds; cleared as each read starts).
extern QString LokalizacjaEPW;
extern double WysokoscEPW;
extern QString PlikEPW;

// A climate file has been chosen for the map (PlikKlimatu, chart/chart_settings.h).
extern bool MapaKlimatuWczytana;
// The map panel's list of country-page and station-archive addresses, aligned
// with the COUNTRY and CITY items.
extern QStringList AdresyKrajowEPW;
extern QStringList AdresyStacjiEPW;

inline constexpr qint64 kMaksStronyEPW = 16 * 1024 * 1024;
inline constexpr qint64 kMaksArchiwumEPW = 50 * 1024 * 1024;
inline constexpr qint64 kMaksPlikuEPW = 20 * 1024 * 1024;

// Field n (from 1) of a comma-separated line, blanks trimmed; empty when the
// line has fewer fields. Quotes are not interpreted.
QString PoleEPW(const QString& linia, int n);

// An EPW text as plain values, the one reading of the format every loader
// shares. The LOCATION line (line 1) gives the station (field 2), the country
// (field 4) and the altitude [m] (field 10, 0 when not a number); lines 2..8
// are the rest of the header; from line 9 each line not blank after trimming is
// an hour: t = field 7, RH = field 9, p = field 10 ('.' as the decimal point;
// 99.9, 999 and 0 when not a number). An hour with t ≥ 99.9, RH ≥ 999
// or RH < 0 (the missing-value codes) is skipped; RH above 100 becomes 100, a
// p outside 30000..120000 Pa becomes 101325; month, day and hour are fields
// 2..4 as integers (0 when not one); x [kg/kg] = 0.621945·pv/(p − pv) with pv =
// RH/100 · 610.5·exp(17.269 t/(t + 237.3)) Pa, 0 when p − pv is 1 Pa or less.
// Reading stops after `maksGodzin` accepted hours.
struct TGodzinaPlikuEPW {
    int Miesiac = 0, Dzien = 0, Godzina = 0;
    double T = 0;   // [°C]
    double RH = 0;  // [%]
    double P = 0;   // [Pa]
    double X = 0;   // [kg/kg]
};
struct TPlikEPW {
    QString Stacja, Kraj;
    double Wysokosc = 0;  // [m]
    int Linie = 0;        // lines read (the header is complete at 8)
    std::vector<TGodzinaPlikuEPW> Godziny;
};
TPlikEPW CzytajEPW(const QByteArray& dane, int maksGodzin = kMaxGodzinEPW);
// Puts hour `h` of a read file into row `g` of a climate table as its hour
// number `nr`: the fields every table of hours shares.
template <class TGodzina>
void PrzepiszGodzineEPW(const TGodzinaPlikuEPW& h, int nr, TGodzina& g)
{
    g.Nr = nr;
    g.Miesiac = h.Miesiac;
    g.Dzien = h.Dzien;
    g.Godzina = h.Godzina;
    g.T = h.T;
    g.RH = h.RH;
    g.X = h.X;
}

// Reads an EPW text into GodzinyEPW (CzytajEPW): rows with the missing-value codes
// (T ≥ 99.9, RH ≥ 999 or RH < 0) are skipped, RH above 100 becomes 100, a
// pressure outside 30000..120000 Pa becomes 101325 Pa; at most 8760 hours.
// True when more than 7999 hours were accepted (the hours stay loaded either
// way). Numbers use '.' as the decimal point.
bool WczytajEPWZDanych(const QByteArray& dane);
// The same for a file; on success PlikEPW := the file. A missing, unreadable
// or larger than 20 MB file gives false with no hours (IleGodzinEPW 0).
bool WczytajEPW(const QString& plik);

// The station cache: the user's data folder + "EPW/" (created), with a
// trailing '/'. Kept apart from the climate package folder "KLIMAT".
QString FolderEPW();

// The public repository of EPW climate years, organised as the program reads
// it: region folders with "default.html", country pages "...index.html",
// station archives "....zip".
inline constexpr const char* kDomyslneRepozytoriumEPW = "https://climate.onebuilding.org/";
// The root address of the EPW repository (setting "RepozytoriumEPW" of
// "Software\VY GRAF\SETTINGS", user value first, then machine-wide, else
// kDomyslneRepozytoriumEPW; https). The tests and the shell may set it
// explicitly; an empty text drops that choice again.
QString AdresRepozytoriumEPW();
void UstawAdresRepozytoriumEPW(const QString& adres);
// `root` and `reszta` joined by exactly one '/'.
QString PolaczAdres(const QString& root, const QString& reszta);
// A page link may be followed: https on the repository root's host and port.
bool AdresWRepozytorium(const QString& adres);

// The progress of a repository download the UI thread waits on, for the window
// (set by the main window; called on the UI thread): bytes received and the
// announced length (-1 when unknown) while it runs, then (-1, -1) once it has
// ended. A download on a worker thread reports nothing.
extern std::function<void(qint64 odebrane, qint64 calosc)> PostepPobieraniaEPW;

// GET of a text (UTF-8) through the network layer's wait helper: status 200
// and a non-empty body, at most 16 MB. Never raises. `anulowano` (optional)
// tells a cancel (Esc) apart from a failure.
bool PobierzTekstZSieci(const QString& adres, QString& tekst, bool* anulowano = nullptr);
// GET into a file through a temporary name: status 200 and more than 1000
// bytes, at most `maksBajtow`. Whenever the answer is false the file is gone.
bool PobierzPlikZSieci(const QString& adres, const QString& plik, bool* anulowano = nullptr,
                       qint64 maksBajtow = kMaksArchiwumEPW);

// The targets of href="..." in `html` that end with `koncowka` (any case), in
// order of first appearance, each once (case-insensitive); a target that is
// not absolute (http:// or https://) gets `baza` in front of it, unresolved.
QStringList ZbierzLinki(const QString& html, const QString& koncowka, const QString& baza);

// Extracts the first entry of the archive whose name ends in ".epw" and whose
// base name is a plain file name (link entries skipped) into `folder` under
// that base name; `plikEPW` := its path. False when there is none or on any error.
bool RozpakujEPW(const QString& plikZip, const QString& folder, QString& plikEPW);

// The display (sort) name of a station archive name:
// "USA_NY_New.York-JFK.744860_TMY3" → "NEW YORK-JFK 744860_TMY3".
QString OczyscNazweStacji(const QString& nazwa);

// The seven region folders of the repository.
extern const char* const RegionyEPW[7];

// Reopens a cached station (a plain name) for the map: true when
// FolderEPW + name + ".epw" exists and reads.
bool WczytajZapisanyEPW(const QString& stacja);

// The outcome of one step of the cascade: 0 done, -1 cancelled by the user
// (nothing to say), else the language line of the warning to show.
struct TListaEPW {
    QStringList pozycje;  // the list's texts
    QStringList adresy;   // the aligned addresses
};
// Region n (0-based) chosen: its country list (line 2420 on failure).
int PobierzKrajeEPW(int region, TListaEPW& lista);
// Country page chosen: its stations in display-name order (line 2421 on failure).
int PobierzStacjeEPW(const QString& adresKraju, TListaEPW& lista);
// The station's EPW file in the cache, fetched and extracted when missing
// (the archive is deleted either way); `plik` := its path. Lines 2422, 2423 on failure.
int PobierzPlikStacjiEPW(const QString& nazwa, const QString& adres, QString& plik);
// Station chosen: cached or fetched, extracted and read; on success the map's
// file, city and validity are set (lines 2422, 2423, 2424 on failure; a failed
// read also invalidates the map's grid).
int WczytajStacjeEPW(const QString& nazwa, const QString& adres);

// A given EPW file on the map (the AHU calculator, the guided tours): false
// when it is missing or does not read; else the map state is set as for a
// chosen station.
bool UstawPlikMapyKlimatu(const QString& plik, const QString& miasto, const QString& kraj);

// The map kind of the map-kind list's index: 1 for 0 or none, 2 for 1, else 3.
int RodzajMapyZIndeksu(int indeks);

}  // namespace climate
