// The envelope reader: the history markers are removed, a code fence is
// unwrapped, then the array, the object and the plain-text forms are tried in
// that order; JSON that does not parse is plain text, not an error.
#include "assistant/model_io/reply_envelope.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace assistant {

namespace {

const QString kKoniecLinii = QStringLiteral("\r\n");

// The markers the conversation history shows the model in front of its
// earlier outputs; a reply that copies them must not carry them on.
QString BezZnacznikow(QString s, bool wszystkie)
{
    static const QRegularExpression kWszystkie(
        QStringLiteral("\\[(program output|wykonana komenda|executed command)\\]"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kKomendy(QStringLiteral("\\[(wykonana komenda|executed command)\\]"),
                                             QRegularExpression::CaseInsensitiveOption);
    s.remove(wszystkie ? kWszystkie : kKomendy);
    return s.trimmed();
}

QString LinieTablicy(const QJsonArray& tablica)
{
    QString wynik;
    for (const QJsonValue& v : tablica) {
        const QString linia = v.toString().trimmed();
        if (!linia.isEmpty()) wynik += linia + kKoniecLinii;
    }
    return wynik;
}

}  // namespace

TKopertaOdpowiedzi CzytajKoperteOdpowiedzi(const QString& odpowiedz,
                                           const std::function<bool(const QString&)>& czyKomenda)
{
    TKopertaOdpowiedzi k;
    QString s = BezZnacznikow(odpowiedz.trimmed(), true);
    if (s.startsWith(QLatin1String("```"))) {
        const qsizetype lf = s.indexOf(u'\n');
        if (lf >= 0) s = s.mid(lf + 1);
        const qsizetype koniec = s.indexOf(QLatin1String("```"));
        if (koniec >= 0) s.truncate(koniec);
        s = s.trimmed();
    }
    k.tekst = s;

    if (s.startsWith(u'[')) {
        QJsonParseError blad;
        const QJsonDocument d = QJsonDocument::fromJson(s.toUtf8(), &blad);
        if (blad.error == QJsonParseError::NoError && d.isArray()) {
            k.komendy = LinieTablicy(d.array());
            if (!k.komendy.isEmpty()) k.forma = TKopertaOdpowiedzi::Tablica;
        }
        return k;  // an empty or unparsable array is plain text
    }
    if (!s.startsWith(u'{')) return k;
    QJsonParseError blad;
    const QJsonDocument d = QJsonDocument::fromJson(s.toUtf8(), &blad);
    if (blad.error != QJsonParseError::NoError || !d.isObject()) return k;

    k.forma = TKopertaOdpowiedzi::Obiekt;
    const QJsonObject o = d.object();
    k.odp = o.value(QLatin1String("odp")).toString().trimmed();
    k.komendy = LinieTablicy(o.value(QLatin1String("komendy")).toArray());

    // An answer that is really a command: its first line, unless it asks.
    if (k.komendy.isEmpty() && !k.odp.isEmpty()) {
        QString linia = BezZnacznikow(k.odp, false);
        const qsizetype lf = linia.indexOf(u'\n');
        if (lf >= 0) linia.truncate(lf);
        const qsizetype cr = linia.indexOf(u'\r');
        if (cr >= 0) linia.truncate(cr);
        linia = linia.trimmed();
        if (!linia.isEmpty() && !linia.endsWith(u'?') && czyKomenda && czyKomenda(linia)) {
            k.komendy = linia + kKoniecLinii;
            k.odp.clear();
        }
    }
    return k;
}

}  // namespace assistant
