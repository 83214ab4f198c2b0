#pragma once
// The local climate package: the folder "KLIMAT" of country sub-folders with
// climate-year files, in the user's data folder (where a download puts it) or
// else in the installation. A missing package is fetched as a signed ZIP from
// the maker's download server: the archive and its detached signature
// (address + ".sig") are checked against the maker's public key before
// anything is unpacked, and nothing downloaded is ever run.
#include <QString>

namespace climate {

// The user's package folder: the user's data folder + "/KLIMAT" (may not exist).
QString FolderKlimatuUzytkownika();
// The package folder in use: the user's when it exists, else "KLIMAT" of the
// data folder `folderDanych` (the installation's when empty; the name matched
// without regard to case).
QString FolderPakietuKlimatu(const QString& folderDanych = {});
// The package is present.
bool JestPakietKlimatu();

// "https://" + the installer host + "/download/VY_GRAF_CLIMATE.zip". The host
// is the setting "HostPobierania" of "Software\VY GRAF\SETTINGS" (machine-wide
// first); the tests set it explicitly.
QString AdresPakietuKlimatu();
void UstawHostPobierania(const QString& host);

inline constexpr qint64 kMaksPlikuPakietu = 2 * 1024 * 1024;
inline constexpr qint64 kMaksPakietu = 500LL * 1024 * 1024;

// Unpacks a verified package archive into the user's data folder: only
// entries "country/file" whose two parts are plain names are taken (others
// skipped), each at most 2 MB inflated and 500 MB in all, into a private
// temporary folder that is renamed "KLIMAT" once complete. False (and nothing
// left behind) on any failure or when nothing was taken.
bool RozpakujPakietKlimatu(const QString& plikZip);

// The progress text after the language line's prefix: " 2,0 z 2,0 MB  (100%)"
// with a known length, else " 2,0 MB" (decimal comma; percentage rounded
// halves to even).
QString TekstPostepuPakietu(qint64 odebrane, qint64 calosc);
// The progress bar position of the same report (0..100).
int PozycjaPostepuPakietu(qint64 odebrane, qint64 calosc);

}  // namespace climate
