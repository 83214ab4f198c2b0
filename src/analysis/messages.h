#pragma once
// Bilingual texts of the analysis: every message is written as a Polish and an
// English text, and the interface language picks one at the moment it is built.
#include "assistant/language.h"

#include <QString>

namespace analysis {

inline QString Wybierz(const char* pl, const char* en)
{
    return assistant::WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en));
}
inline QString Wybierz(const QString& pl, const QString& en)
{
    return assistant::WybierzTekstJezyka(pl, en);
}

}  // namespace analysis
