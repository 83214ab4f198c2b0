// The interface language table and its look-up with a default: a line counts as
// missing when nothing but blanks and control characters remain once both ends
// are stripped, and only the look-up expands the backslash-n line breaks.
#include "core/language_table.h"

namespace core {

QString TekstyJezyka[IleTekstowJezyka + 1];

namespace {

// True when every character of the line is a blank or a control character.
bool CzyPusta(const QString& linia)
{
    for (const QChar c : linia)
        if (c.unicode() > u' ') return false;
    return true;
}

}  // namespace

QString TekstJezyka(int id, const QString& domyslny)
{
    if (id < 1 || id > IleTekstowJezyka) return domyslny;
    const QString& linia = TekstyJezyka[id];
    if (CzyPusta(linia)) return domyslny;
    QString tekst = linia;
    tekst.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    return tekst;
}

}  // namespace core
