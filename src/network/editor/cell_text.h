#pragma once
// Short forms the editor's result tables and its report share for cell texts:
// the language pair, fixed decimals, a pressure in the display unit with its
// bracketed unit for headers, the dash of a value that does not apply, and a
// node's number (0 outside the node table).
#include "network/engine/model.h"
#include "network/engine/units.h"

#include <QString>

namespace network::komorki {

inline QString T(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }
inline QString L(int d, double x) { return FormatujLiczbeRV(d, x); }
inline QString P(double pa) { return FormatujCisnienie(pa); }
inline QString U() { return QStringLiteral(" [") + JednostkaCisnienia() + QStringLiteral("]"); }
inline const QString kMinus = QStringLiteral("-");
inline int NumerWezla(int i) { return i >= 0 && i < Wezly.size() ? Wezly[i].Numer : 0; }

}  // namespace network::komorki
