#pragma once
// The help videos of the windows: the maker's file server holds one link list
// per interface language, one line per window; a window's help button fetches
// the list, takes its own line and opens it when it is a web address.
#include "shell/ftp_download.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace shell {

// The link list of the interface language on the maker's file server.
QString ListaFilmowPomocy(bool polski);

// Line `linia` (1-based) of a list's text (LF or CR LF line ends) when it is a
// web address (platform::AdresWWW); empty otherwise (fewer lines, an empty
// line, any other text).
QUrl LinkFilmuPomocy(const QString& tekstListy, int linia);
// The same from a list file (its first 64 KiB); empty when it cannot be read.
QUrl LinkFilmuPomocyZPliku(const QString& plik, int linia);

// Fetches list `zdalny` with `pobierz` into a file of its own in the temporary
// folder, takes line `linia`'s link and removes the file. Empty when there is
// no temporary folder, nothing arrived or the line holds no web address. The
// fetch blocks, as PobierzPlikFTP does.
using TPobierzPlik = std::function<bool(const QString& zdalny, const QString& lokalny)>;
QUrl PobierzLinkFilmuPomocy(const QString& zdalny, int linia, const TPobierzPlik& pobierz = PobierzPlikFTP);

}  // namespace shell
