#pragma once
// Pieces the post-solve rules share: the number texts of their notes in the
// selected unit system, quoted commands and labels, and finding sections of a
// kind in the chain (1-based positions, 0 when none).
#include "analysis/context.h"
#include "analysis/formatters.h"
#include "analysis/notes.h"

namespace analysis::regula {

// t [C], dt [K] and a plain temperature figure, as the notes write them.
inline QString T(double v) { return FormatujTemperatureSIIP(v); }
inline QString D(double v) { return FormatujRozniceTemperaturSIIP(v); }
inline QString N(double v) { return FormatujLiczbeTemperaturySIIP(v); }
inline QString Q(const char* s) { return Cudzyslow(QString::fromLatin1(s)); }
inline QString Q(const QString& s) { return Cudzyslow(s); }

inline bool WLancuchu(const TKontekstAnalizy& k, int i) { return i >= 1 && i <= k.IleSekcji; }

// The last section of the kind, searched from the end of the chain.
inline int OstatniaRodzaju(const TKontekstAnalizy& k, int rodzaj)
{
    for (int i = k.IleSekcji; i >= 1; --i)
        if (k.Sekcje[i].Rodzaj == rodzaj)
            return i;
    return 0;
}

// The first section of the kind after position od.
inline int PierwszaRodzajuPo(const TKontekstAnalizy& k, int rodzaj, int od)
{
    for (int i = od + 1; i <= k.IleSekcji; ++i)
        if (k.Sekcje[i].Rodzaj == rodzaj)
            return i;
    return 0;
}

// Humidity ratio entering section i [kg/kg]: the previous outlet, the outdoor air for the first.
inline double XNaWlocie(const TKontekstAnalizy& k, int i)
{
    return i > 1 ? k.Sekcje[i - 1].XWylotu : k.XZew;
}

}  // namespace analysis::regula
