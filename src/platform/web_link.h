#pragma once
// Addresses the program hands to the desktop's opener. Only an absolute web
// address (http or https) with a host passes, so a text from a file, a download
// or a setting never opens a local file or starts a program.
#include <QString>
#include <QUrl>

namespace platform {

// `tekst` (trimmed) as an http(s) address with a host; empty for anything else.
QUrl AdresWWW(const QString& tekst);

}  // namespace platform
