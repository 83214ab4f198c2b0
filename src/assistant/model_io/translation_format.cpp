// Templates, cache lines and batch replies of the message translation: plain
// text work, no files or network here.
#include "assistant/model_io/translation_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace assistant {

namespace {

bool Cyfra(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

QString ZamienLiczbyNaZnaczniki(const QString& tekst, QStringList& liczby)
{
    liczby.clear();
    QString wynik;
    wynik.reserve(tekst.size());
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    while (i < n) {
        if (!Cyfra(tekst[i])) {
            wynik += tekst[i++];
            continue;
        }
        qsizetype k = i;
        while (k < n && (Cyfra(tekst[k]) || tekst[k] == u',' || tekst[k] == u'.')) ++k;
        while (k > i && !Cyfra(tekst[k - 1])) --k;  // a trailing "," or "." ends the sentence
        wynik += u'{' + QString::number(liczby.size()) + u'}';
        liczby.append(tekst.mid(i, k - i));
        i = k;
    }
    return wynik;
}

QString WstawLiczby(QString wzor, const QStringList& liczby)
{
    for (qsizetype i = 0; i < liczby.size(); ++i)
        wzor.replace(u'{' + QString::number(i) + u'}', liczby[i]);
    return wzor;
}

QString ZnajdzWPamieci(const QStringList& linie, const QString& wzor)
{
    const qsizetype n = wzor.size();
    for (const QString& l : linie)
        if (l.size() > n && l.startsWith(wzor) && l[n] == u'\t') return l.mid(n + 1);
    return {};
}

QStringList CzytajPlikTlumaczen(const QByteArray& bajty)
{
    // One leading mark is the file's; a second one belongs to the first line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString tekst = utf8(bajty);
    if (tekst.startsWith(QChar(0xFEFF))) tekst.remove(0, 1);
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(u'\r', u'\n');
    QStringList wynik;
    for (const QString& l : tekst.split(u'\n')) {
        if (!l.contains(u'\t')) continue;
        QString linia = l;
        linia.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        wynik.append(linia);
    }
    return wynik;
}

QByteArray ZapiszPlikTlumaczen(const QStringList& linie)
{
    QByteArray w = "\xEF\xBB\xBF";
    for (const QString& l : linie) {
        QString s = l;
        s.remove(u'\r');
        s.replace(u'\n', QStringLiteral("\\n"));
        w += s.toUtf8();
        w += '\n';
    }
    return w;
}

QStringList OdczytajOdpowiedzTlumaczenia(const QByteArray& cialo)
{
    const QJsonDocument d = QJsonDocument::fromJson(cialo);
    if (!d.isObject()) return {};
    const QJsonArray wybory = d.object().value(QStringLiteral("choices")).toArray();
    if (wybory.isEmpty()) return {};
    const QString tresc = wybory.at(0).toObject().value(QStringLiteral("message")).toObject()
                              .value(QStringLiteral("content")).toString().trimmed();
    const qsizetype od = tresc.indexOf(u'[');
    const qsizetype doo = tresc.lastIndexOf(u']');
    if (od < 0 || doo < od) return {};
    QJsonParseError blad;
    const QJsonDocument tablica = QJsonDocument::fromJson(tresc.mid(od, doo - od + 1).toUtf8(), &blad);
    if (blad.error != QJsonParseError::NoError || !tablica.isArray()) return {};
    QStringList wynik;
    for (const QJsonValue& v : tablica.array()) wynik.append(v.toString());
    return wynik;
}

}  // namespace assistant
