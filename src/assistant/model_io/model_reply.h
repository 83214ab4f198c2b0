#pragma once
// The reader of a chat-completions reply (status 200): the message content,
// the tool calls turned into command lines by a conversion the caller gives,
// and the five usage counts. The reply comes from outside: any body gives a
// result, a malformed one an empty content.
#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <functional>

namespace assistant {

struct TOdpowiedzModelu {
    QString tresc;      // "choices[0].message.content", trimmed
    QString komendy;    // command lines of the tool calls (may be empty)
    qint64 razem = 0, we = 0, wy = 0;  // usage: total, prompt, completion tokens (0 when absent)
    qint64 cacheTrafien = -1, cachePudel = -1;  // -1 when absent
    // The result text: the content, or {"odp": content, "komendy": [lines]}
    // when the tool calls gave at least one non-blank line.
    QString Wynik() const;
};

// Tool calls ("choices[0].message.tool_calls") → command lines, one per line.
using KonwersjaWywolan = std::function<QString(const QJsonArray& wywolania)>;

TOdpowiedzModelu OdczytajOdpowiedzModelu(const QByteArray& cialo, const KonwersjaWywolan& konwersja);

}  // namespace assistant
