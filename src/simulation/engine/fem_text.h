#pragma once
// Texts of the room simulation project file (.fem): the escaping of free texts
// in a "key=value" line and the fields of a ";"-separated value.
#include <QString>

namespace simulation {

// CR → "\r", LF → "\n", "=" → "\e", in this order; a backslash is not escaped.
QString KodujFEM(const QString& tekst);
// "\r" → CR, "\n" → LF, "\e" → "=", in this order.
QString DekodujFEM(const QString& tekst);
// Field n (from 1) of a value split at ";"; empty when there are fewer fields.
QString PoleFEM(const QString& wartosc, int n);

}  // namespace simulation
