#pragma once
// Where the room simulation's climate year comes from: its own EPW reader (a
// pressure per hour, the year's mean or the standard atmosphere at the
// station's elevation where the file has none, RH as whole numbers), the
// reader of the local climate package (lines descrambled with the country's
// name), the cached station of a city, the linked pressure and altitude of
// the standard atmosphere, and the latitude of a place by geocoding.
// Pressures [Pa], altitudes [m], temperatures [°C], RH [%], latitude [°].

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace simulation {

// Field n (from 1) of a line split at every ",", trimmed; empty past the end.
QString PoleCSV48(const QString& linia, int n);
// The text before the first "-" (all of it when there is none).
QString CzescPrzedMyslnikiem48(const QString& tekst);

// Standard atmosphere: altitude of a pressure (0 outside 1000..120000 Pa) and
// pressure of an altitude (clamped to −500..11000 m).
double WysokoscZCisnienia48(double p);
double CisnienieZWysokosci48(double z);

// The EPW reader on the bytes of a file: fills the climate globals
// (climate_state.h) and returns KlimatWczytany. With KlimatZProjektu it reads
// nothing and returns KlimatWczytany.
bool WczytajEPW48ZDanych(const QByteArray& dane);
// The same for a file: a missing file, one that is not a regular file or one
// larger than the EPW cap reads as no year (false, globals reset).
bool WczytajEPW48(const QString& plik);

// The cached station of a city: FolderEPW + city + ".epw" read with
// WczytajEPW48, which then becomes SciezkaEPW48. False for a blank city, a
// name that is not a plain file name, or a missing file.
bool WczytajEPWZPamieci48(const QString& miasto);

// The local package reader on a file's bytes: 2 header lines, then 8760
// lines descrambled with `kraj` as the key (the package tokeniser of
// climate/package_line.h); blank-separated fields Nr, Miesiac, Dzien,
// Godzina, T, RH. A file of fewer data lines, or a line of fewer than six
// fields, loads nothing (KlimatWczytany false, hours cleared). Pressures and
// location are not touched; IleGodzinKlimatu is set by the callers. With
// KlimatZProjektu nothing happens.
void WczytajKlimatLokalny48ZDanych(const QByteArray& dane, const QString& kraj);
// The same for a file. False (and nothing read, the flags cleared) when the
// file does not exist; the window then shows language line 1403.
bool WczytajKlimatLokalny48(const QString& plik, const QString& kraj);

// --- geocoding ---------------------------------------------------------------

// The query text coded for an address: a blank becomes "+", A..Z a..z 0..9
// "-" "." "_" "~" stay, every other character is its UTF-8 bytes as "%XX".
QString KodujZapytanie48(const QString& tekst);
// "https://" + host + "/search?q=" + coded city + "," + country + "&api_key=" + coded key.
QString AdresGeokodowania48(const QString& host, const QString& klucz, const QString& kraj, const QString& miasto);
// Reads the latitude from a reply body: 0 and `szerokosc` set when it is a JSON
// array whose first element is an object with a "lat" that reads as a number
// ("." decimals); else the language line of the fault: 2328 not an array,
// 2326 empty, 2327 no object first, 2089 no usable "lat".
int SzerokoscZOdpowiedzi48(const QByteArray& odpowiedz, double& szerokosc);

// The geocoding service: the host is the setting "HostGeokodowania" of
// "Software\VY GRAF\SETTINGS" (user value first, then machine-wide), the key
// its secret setting "KluczGeokodowania" (the keyring; a plain value found in
// the settings file moves there); none is built in. Tests set them explicitly.
QString HostGeokodowania();
QString KluczGeokodowania();
void UstawGeokodowanie(const QString& host, const QString& klucz);

// The error a failed geocoding raises; its text is language line 2089.
struct BladGeokodowania : std::runtime_error {
    explicit BladGeokodowania(const QString& t) : std::runtime_error(t.toStdString()), tekst(t) {}
    QString tekst;
};
// Where a failed reply is kept: the user's data folder + "error_response.txt".
QString PlikOdpowiedziBledu48();
// Latitude of city, country [°, north positive] through the network layer's
// wait helper (HTTPS). On any failure the reply body (at most 64 KiB) replaces
// PlikOdpowiedziBledu48, with the key and every other known secret masked,
// and BladGeokodowania(`tekst2089`) is raised. Neither the address nor the key
// is written anywhere.
double PobierzSzerokoscGeo48(const QString& klucz, const QString& kraj, const QString& miasto,
                             const QString& tekst2089);

}  // namespace simulation
