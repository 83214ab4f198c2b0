#pragma once
// The values of a model's analysis command that the model chose itself (air
// changes, recirculation, recovery, minimum fresh air, supply airflow, supply
// temperature difference), as a report the user accepts, corrects or rejects.
#include <QString>

namespace assistant {

// The report's header and closing sentence in the interface language; the
// interpreter replaces them when it computes at once.
QString NaglowekZalozenModelu();
QString ZamkniecieZalozenModelu();

// The report for the model's command and the user's sentence, lines joined by
// CR LF; empty when the user gave (or has already accepted, per the global
// task card) every watched value of the command. The global card is only read.
QString ZbierzZalozeniaModelu(const QString& komenda, const QString& zdanieUzytkownika);

}  // namespace assistant
