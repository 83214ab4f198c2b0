#pragma once
// The lines of a self-test's corpus file that carry an entry, read the same
// way by every corpus: the text split at line ends, a leading byte-order mark
// dropped, each line trimmed, and empty lines and "#" comments left out.
#include <QString>
#include <QStringList>

namespace selftest {

QStringList LinieKorpusu(const QString& tekst);

}  // namespace selftest
