// Reads a chat-completions body with QJsonDocument; every lookup tolerates a
// missing or mistyped member, so an odd reply is an empty one, never a fault.
#include "assistant/model_io/model_reply.h"

#include "assistant/model_io/json_writer.h"
#include "platform/whole_number.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <limits>

namespace assistant {

namespace {

// A token count: a whole number from 0 up, else the value of a missing one.
qint64 Liczba(const QJsonObject& o, const char* nazwa, qint64 brak)
{
    const QJsonValue v = o.value(QLatin1String(nazwa));
    long long n = 0;
    return v.isDouble() && platform::TryWholeNumber(v.toDouble(), 0, std::numeric_limits<qint64>::max(), n) ? n : brak;
}

}  // namespace

QString TOdpowiedzModelu::Wynik() const
{
    QStringList linie;
    for (const QString& l : komendy.split(u'\n'))
        if (!l.trimmed().isEmpty()) linie << l.trimmed();
    if (linie.isEmpty()) return tresc;
    TObiektJson o;
    o.DodajTekst(QStringLiteral("odp"), tresc).Dodaj(QStringLiteral("komendy"), JsonTablicaTekstow(linie));
    return QString::fromLatin1(o.Json());
}

TOdpowiedzModelu OdczytajOdpowiedzModelu(const QByteArray& cialo, const KonwersjaWywolan& konwersja)
{
    TOdpowiedzModelu w;
    const QJsonObject korzen = QJsonDocument::fromJson(cialo).object();
    const QJsonObject wiadomosc =
        korzen.value(QLatin1String("choices")).toArray().at(0).toObject().value(QLatin1String("message")).toObject();
    w.tresc = wiadomosc.value(QLatin1String("content")).toString().trimmed();
    const QJsonArray wywolania = wiadomosc.value(QLatin1String("tool_calls")).toArray();
    if (!wywolania.isEmpty() && konwersja) w.komendy = konwersja(wywolania);
    const QJsonObject uzycie = korzen.value(QLatin1String("usage")).toObject();
    w.razem = Liczba(uzycie, "total_tokens", 0);
    w.we = Liczba(uzycie, "prompt_tokens", 0);
    w.wy = Liczba(uzycie, "completion_tokens", 0);
    w.cacheTrafien = Liczba(uzycie, "prompt_cache_hit_tokens", -1);
    w.cachePudel = Liczba(uzycie, "prompt_cache_miss_tokens", -1);
    return w;
}

}  // namespace assistant
