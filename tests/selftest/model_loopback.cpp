// The loopback model server of the suites that ask the model.
#include "model_loopback.h"

#include "assistant/model_io/key_list.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace testhelpers {

namespace {

// Plays the assistant's model with a local TLS server. Uruchom() makes the certificates, writes
// the scripted replies to routes.json and starts the server on them; only then is the port known,
// so Host() and ZapiszUstawienia() come after it. The reply helpers build the completions that go
// into the script, and Zapytania() reads the server's log back to show what was asked.
QJsonObject Zakonczenie(const QString& tresc)
{
    const QJsonObject wiadomosc{{"role", "assistant"}, {"content", tresc}};
    const QJsonObject uzycie{{"prompt_tokens", 10}, {"completion_tokens", 5}, {"total_tokens", 15}};
    const QJsonObject cialo{{"id", "c1"}, {"object", "chat.completion"},
                            {"choices", QJsonArray{QJsonObject{{"index", 0}, {"message", wiadomosc}, {"finish_reason", "stop"}}}},
                            {"usage", uzycie}};
    return {{"body", QString::fromUtf8(QJsonDocument(cialo).toJson(QJsonDocument::Compact))},
            {"headers", QJsonObject{{"Content-Type", "application/json"}}}};
}

}  // namespace

QJsonObject Odpowiedz(const QString& odp, const QStringList& komendy)
{
    // The envelope is JSON written out as text and put into the completion's content, so its
    // reader has to parse twice.
    const QJsonObject koperta{{"odp", odp}, {"komendy", QJsonArray::fromStringList(komendy)}};
    return Zakonczenie(QString::fromUtf8(QJsonDocument(koperta).toJson(QJsonDocument::Compact)));
}

QJsonObject OdpowiedzTekstem(const QString& tekst) { return Zakonczenie(tekst); }

QString ListaKluczy()
{
    // Only the two keys are scrambled; the model= and reasoner= lines stay plain.
    return assistant::SzyfrujXor(kKluczRozumujacy, kKluczSzyfruTestu) + u'\n' +
           assistant::SzyfrujXor(kKluczInny, kKluczSzyfruTestu) + QStringLiteral("\nmodel=deepseek-v4-flash\nreasoner=\n");
}

bool TSerwerModelu::Uruchom(const QJsonArray& odpowiedzi, bool lista)
{
    if (!folder.isValid()) return false;
    certs = testservers::UtworzCertyfikaty(folder.filePath(QStringLiteral("certs")));
    if (!certs.ok) return false;
    QJsonObject trasy;
    trasy["/v1/chat/completions"] = QJsonObject{{"post_replies", odpowiedzi}};
    // Without the list the path gets no route at all.
    if (lista) trasy["/download/asystent_klucze.txt"] = QJsonObject{{"body", ListaKluczy()}};
    QFile f(folder.filePath(QStringLiteral("routes.json")));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QJsonDocument(trasy).toJson());
    // Closed before the server starts, so that the whole script is on disk when it is read.
    f.close();
    QDir().mkpath(folder.filePath(QStringLiteral("www")));
    return testservers::UruchomHttp(serwer, folder.filePath(QStringLiteral("www")), f.fileName(), &certs,
                                    folder.filePath(QStringLiteral("server.log")));
}

QString TSerwerModelu::Host() const { return QStringLiteral("127.0.0.1:%1").arg(serwer.Port()); }

bool TSerwerModelu::ZapiszUstawienia(const QString& uzytkownik, const QString& maszyna) const
{
    platform::SetSettingsFolders(uzytkownik, maszyna);
    bool ok = true;
    {
        platform::SettingsStore s;
        ok = ok && s.OpenKey(QStringLiteral("Software\\VY GRAF\\SETTINGS"), true);
        s.WriteString(QStringLiteral("HostPobierania"), Host());
        ok = ok && s.CloseKey();
        ok = ok && s.OpenKey(QStringLiteral("Software\\VY GRAF\\SIEC"), true);
        s.WriteString(QStringLiteral("PlikCA"), certs.ca);
        ok = ok && s.CloseKey();
        ok = ok && s.OpenKey(QStringLiteral("Software\\VY GRAF\\ASYSTENT_DOSTAWCY"), true);
        // All nine provider numbers lead to the same server, so the choice among them does not
        // change where a request goes.
        for (int rodzaj = 1; rodzaj <= 9; ++rodzaj)
            s.WriteString(QStringLiteral("HOST%1").arg(rodzaj), QStringLiteral("https://") + Host());
        s.WriteString(QStringLiteral("KLUCZSZYFRU"), kKluczSzyfruTestu);
        ok = ok && s.CloseKey();
    }
    return ok;
}

QStringList TSerwerModelu::Zapytania() const
{
    QStringList w;
    // A log line that is not a JSON object, such as the empty piece after a final newline, parses
    // to an empty object and is skipped along with the GET requests.
    for (const QByteArray& linia : serwer.Log().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(linia).object();
        if (o.value("method").toString() != QLatin1String("POST")) continue;
        const QJsonArray wiad = QJsonDocument::fromJson(o.value("body").toString().toUtf8()).object().value("messages").toArray();
        // A request without messages adds an empty string, so the list keeps one entry for each
        // POST.
        w << (wiad.isEmpty() ? QString() : wiad.last().toObject().value("content").toString());
    }
    return w;
}

}  // namespace testhelpers
