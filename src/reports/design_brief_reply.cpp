// The design brief's answer: the assistant's reply reader, then every double
// quote removed, trimmed and cut, so that the sheet writes one bounded sentence.
#include "reports/design_brief_reply.h"

#include "assistant/model_io/model_reply.h"

namespace reports {

QString ZdanieZOdpowiedzi(const QByteArray& cialo)
{
    QString zdanie = assistant::OdczytajOdpowiedzModelu(cialo, {}).tresc;
    zdanie.remove(QLatin1Char('"'));
    return zdanie.trimmed().left(kZnakowZdaniaRedakcji);
}

}  // namespace reports
