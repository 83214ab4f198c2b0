// The order-keeping JSON writer: members are joined as added, text escaped to
// 7-bit with \u escapes.
#include "assistant/model_io/json_writer.h"

namespace assistant {

// Builds JSON bytes from the inside out: JsonTekst makes the literals, and JsonTablica and
// TObiektJson join finished pieces with commas. Only text that passes through JsonTekst is
// escaped, so values given to Dodaj or JsonTablica must already be valid JSON.
QByteArray JsonTekst(const QString& tekst)
{
    static const char kHex[] = "0123456789abcdef";
    QByteArray w;
    w.reserve(tekst.size() + 2);
    w += '"';
    for (QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u == u'"') w += "\\\"";
        else if (u == u'\\') w += "\\\\";
        else if (u < 0x20 || u > 0x7F) {
            w += "\\u";
            w += kHex[(u >> 12) & 0xF];
            w += kHex[(u >> 8) & 0xF];
            w += kHex[(u >> 4) & 0xF];
            w += kHex[u & 0xF];
        } else {
            w += static_cast<char>(u);
        }
    }
    w += '"';
    return w;
}

QByteArray JsonTablicaTekstow(const QStringList& teksty)
{
    std::vector<QByteArray> e;
    e.reserve(static_cast<size_t>(teksty.size()));
    for (const QString& t : teksty) e.push_back(JsonTekst(t));
    return JsonTablica(e);
}

QByteArray JsonTablica(const std::vector<QByteArray>& elementy)
{
    QByteArray w = "[";
    for (size_t i = 0; i < elementy.size(); ++i) {
        if (i) w += ',';
        w += elementy[i];
    }
    w += ']';
    return w;
}

TObiektJson& TObiektJson::Dodaj(const QString& nazwa, const QByteArray& json)
{
    // Names are not compared, so adding one twice writes it twice.
    czlony_.emplace_back(nazwa, json);
    return *this;
}

QByteArray TObiektJson::Json() const
{
    QByteArray w = "{";
    for (size_t i = 0; i < czlony_.size(); ++i) {
        // The comma goes before every member but the first, so an object without members gives {}.
        if (i) w += ',';
        w += JsonTekst(czlony_[i].first);
        w += ':';
        w += czlony_[i].second;
    }
    w += '}';
    return w;
}

}  // namespace assistant
