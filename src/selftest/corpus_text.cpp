/*
 * Splits on LF alone and relies on the trim to drop a CR, so an indented "#" line is skipped too.
 */
#include "selftest/corpus_text.h"

namespace selftest {

QStringList LinieKorpusu(const QString& tekst)
{
    QString t = tekst;
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    QStringList linie;
    for (const QString& surowa : t.split(u'\n')) {
        const QString linia = surowa.trimmed();
        if (!linia.isEmpty() && !linia.startsWith(u'#')) linie << linia;
    }
    return linie;
}

}  // namespace selftest
