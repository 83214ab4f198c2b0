// A chat-completions reply body on any bytes: content, usage, tool calls and
// the {"odp","komendy"} wrap, which must itself read back as JSON.
#include "assistant/model_io/model_reply.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray cialo(reinterpret_cast<const char*>(data), qsizetype(size));
    const assistant::TOdpowiedzModelu o = assistant::OdczytajOdpowiedzModelu(cialo, [](const QJsonArray& w) {
        QString t;
        for (const QJsonValue& v : w) t += v.toObject().value(QLatin1String("id")).toString() + u'\n';
        return t;
    });
    const QString wynik = o.Wynik();
    if (wynik != o.tresc) {
        const QJsonObject obj = QJsonDocument::fromJson(wynik.toLatin1()).object();
        if (obj.value(QLatin1String("odp")).toString() != o.tresc) std::abort();
    }
    return 0;
}
