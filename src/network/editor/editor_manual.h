#pragma once
// The network editor's manual as one static HTML page, Polish or English: the
// chapters on using the program, then one design chapter per installation
// kind built from the design guides' blocks (design_guides.h).
#include <QString>

namespace network {

QString RozdzialyObslugiHTML(bool polski);
QString BudujPodrecznikHTML(bool polski);
// Writes the page as "podrecznik_rurovia_<pl|en>.html" into the folder (one
// line + CR LF, UTF-8 with BOM) and returns its path; empty on any failure.
// The folder is not created.
QString ZapiszPodrecznik(bool polski, const QString& folder);

}  // namespace network
