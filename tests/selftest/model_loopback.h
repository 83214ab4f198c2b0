#pragma once
// The assistant's model on this machine, for the suites that ask it: one TLS
// server with a test CA answers the key-list address with a scrambled list
// (a DeepSeek-kind key, an xAI-kind key, "model=" and "reasoner=") and the
// chat path with scripted OpenAI-style completions, logging every request.
// The settings point every provider host and the key-list host at it.
#include "test_servers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testhelpers {

// The scrambler key of the tests (28 characters).
inline const QString kKluczSzyfruTestu = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01");
// The pool's keys, obviously fake: a DeepSeek-kind key first, a key of another kind second.
inline const QString kKluczRozumujacy = QStringLiteral("sk-test-loopback-reasoning");
inline const QString kKluczInny = QStringLiteral("xai-test-loopback-other");

// One completion whose content is the reply envelope ("odp" and "komendy").
QJsonObject Odpowiedz(const QString& odp, const QStringList& komendy);
// One completion whose content is the text as it stands.
QJsonObject OdpowiedzTekstem(const QString& tekst);

struct TSerwerModelu {
    QTemporaryDir folder;
    testservers::Certyfikaty certs;
    testservers::Serwer serwer;
    // Starts the server; `lista`: whether the key-list address answers.
    bool Uruchom(const QJsonArray& odpowiedzi, bool lista = true);
    // The settings of a program using it, in `uzytkownik` (user config folder)
    // and `maszyna`: provider hosts, key-list host, CA file, scrambler key.
    // The settings folders stay set to them.
    bool ZapiszUstawienia(const QString& uzytkownik, const QString& maszyna) const;
    QString Host() const;
    // The chat requests received so far, their user messages in order.
    QStringList Zapytania() const;
};

// The scrambled key list the server gives.
QString ListaKluczy();

}  // namespace testhelpers
