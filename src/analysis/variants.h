#pragma once
// The bank of analysed variants as the run start needs it: the chart's system
// is banked before a new system replaces it. Until the variant bank is built,
// banking records only the names it was asked to bank.
#include <QString>
#include <QStringList>

namespace analysis {

// Banks the chart's layout as a variant; an empty name lets the bank choose one.
void ZapiszWariant(const QString& nazwa);
// Names of the banking requests received so far (an empty name included).
const QStringList& ZapisaneWarianty();
void WyczyscZapisaneWarianty();

}  // namespace analysis
