#pragma once
// The line scrambler of the local climate package: each data line of a
// package file is stored scrambled with its country's name as the key. The
// scheme reflects every printable ASCII character (32..126) about a key value
// that changes along the line, so one routine both scrambles and descrambles
// and the result stays one printable line; other characters are kept.
#include <QString>

namespace climate {

// The plain line of a scrambled one (and the scrambled line of a plain one).
QString OdszyfrujLinieKlimatu(const QString& linia, const QString& klucz);

}  // namespace climate
