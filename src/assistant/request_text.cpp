// Simplifies a text for comparison: no "&", lower case, dashes as blanks, Polish
// letters folded to ASCII.
#include "assistant/request_text.h"

namespace assistant {

QString UproscTekst(const QString& s, bool zostawMyslniki)
{
    QString r = s;
    r.remove(u'&');
    r = r.toLower();
    if (!zostawMyslniki) r.replace(u'-', u' ');
    for (QChar& c : r) {
        switch (c.unicode()) {
        case u'ą': c = u'a'; break;
        case u'ć': c = u'c'; break;
        case u'ę': c = u'e'; break;
        case u'ł': c = u'l'; break;
        case u'ń': c = u'n'; break;
        case u'ó': c = u'o'; break;
        case u'ś': c = u's'; break;
        case u'ź':
        case u'ż': c = u'z'; break;
        default: break;
        }
    }
    return r;
}

}  // namespace assistant
