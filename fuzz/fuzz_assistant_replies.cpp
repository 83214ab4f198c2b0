// The picture and speech replies on any bytes: the vision reply's content
// comes back trimmed, and the speech reply's text too, read only from an object.
#include "assistant/model_io/media_replies.h"
#include "assistant/model_io/model_reply.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray cialo(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString tresc = assistant::OdczytajOdpowiedzModelu(cialo, {}).tresc;
    if (tresc != tresc.trimmed()) std::abort();
    QString tekst = QStringLiteral("unchanged");
    const bool obiekt = assistant::OdczytajTranskrypcje(cialo, &tekst);
    if (obiekt != QJsonDocument::fromJson(cialo).isObject()) std::abort();
    if (obiekt ? tekst != tekst.trimmed() : tekst != QLatin1String("unchanged")) std::abort();
    return 0;
}
