// Reads the speech-to-text reply: a JSON object whose "text" is the sentence.
#include "assistant/model_io/media_replies.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace assistant {

bool OdczytajTranskrypcje(const QByteArray& cialo, QString* tekst)
{
    const QJsonDocument d = QJsonDocument::fromJson(cialo);
    if (!d.isObject()) return false;
    if (tekst) *tekst = d.object().value(QLatin1String("text")).toString().trimmed();
    return true;
}

}  // namespace assistant
