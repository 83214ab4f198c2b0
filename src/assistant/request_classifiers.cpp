// Phrase lists of the request classifiers; the lower case keeps Polish letters,
// so "Zrób analizę" is no match while "zrob analize" is.
#include "assistant/request_classifiers.h"

namespace assistant {

bool CzyProsbaOAnalize(const QString& tekst)
{
    static const char* const kFrazy[] = {
        "dokonaj analiz", "wykonaj analiz", "przeprowadz analiz", "zrob analiz", "zrob mi analiz", "przeanalizuj",
        "zaprojektuj", "dobierz system", "dobierz central", "dobierz uklad", "dobierz wentylac", "nowa analiz"};
    const QString s = tekst.toLower();
    for (const char* f : kFrazy)
        if (s.contains(QLatin1String(f))) return true;
    return false;
}

}  // namespace assistant
