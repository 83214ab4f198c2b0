#pragma once
// The reader of a speech-to-text reply (status 200): the recognised "text".
// The reply comes from outside: any body gives a result. (A picture's reply
// is a chat-completions reply: OdczytajOdpowiedzModelu reads it.)
#include <QByteArray>
#include <QString>

namespace assistant {

// True when the body is a JSON object; `tekst` is then its trimmed "text"
// member (empty when it is missing or not a string).
bool OdczytajTranskrypcje(const QByteArray& cialo, QString* tekst);

}  // namespace assistant
