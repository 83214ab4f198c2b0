#pragma once
// What the program asks of the operating system and the network: a coarse
// Windows version code from a product name, the per-user registration of the
// chart file type with the desktop, and the internet connectivity test. The
// connectivity test blocks: callers run it off the UI thread.
#include <QString>

namespace shell {

// The version code of the main window's first activation (0 on this platform).
extern int KodWersjiWindows;
// The running program registers the chart file type at its first activation;
// start-up switches it on (tests and other hosts leave it off).
extern bool SkojarzenieWlaczone;

// Code of a product name: "Windows XP" 51, "Windows Vista" 60, "Windows 7" 61,
// "Windows 8" 63, "Windows 10" 100, "Windows 11" 110, the last match in that
// order winning (case-sensitive); 0 for none.
int WersjaWindowsZNazwy(const QString& nazwaProduktu);
// The code of this system's product name.
int WersjaWindows();

// Registers the extension (a '.' added when missing; letters and digits only)
// for the current user: a MIME type "application/x-<progId>" with the glob and
// a desktop entry whose command is `programPath` with the file argument, under
// `katalogDanych` (default: the user's data folder, ~/.local/share). Files are
// written only when their text changes; the desktop's MIME and application
// caches are then rebuilt, without waiting, when their tools are installed. False on the first
// failing write (the caller ignores it).
bool ZarejestrujRozszerzenie(const QString& rozszerzenie, const QString& progId, const QString& programPath,
                             const QString& ikona, const QString& katalogDanych = QString());

// True when a connection (connect only, IPv4 or IPv6) to the probe address
// opens within 2000 ms. The address is the setting "AdresSondy" of the
// program's settings, else its web address. Never throws.
bool CzyJestInternet();
// The probe against a given address (tests).
bool CzyJestInternet(const QString& adres);

}  // namespace shell
