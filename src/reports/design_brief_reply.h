#pragma once
// The design brief's answer read from a chat-completions reply (status 200):
// the message content without any '"', trimmed, at most 500 characters. The
// reply comes from outside: any body gives a result, a malformed one empty.
#include <QByteArray>
#include <QString>

namespace reports {

inline constexpr int kZnakowZdaniaRedakcji = 500;

QString ZdanieZOdpowiedzi(const QByteArray& cialo);

}  // namespace reports
