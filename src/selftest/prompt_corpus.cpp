// The foreign-market run's corpus and replay readers and its small judges.
#include "selftest/prompt_corpus.h"

#include "selftest/corpus_text.h"
#include <QFileInfo>

namespace selftest {

namespace {

// Splits the corpus, replay and command texts of the foreign-market run into lists, and answers
// small questions about result paths, market languages and model names. The functions work on text
// already in memory and share no state. The replay reader takes its lines from here, where only a
// line feed ends a line.
QStringList Linie(const QString& tekst)
{
    QString t = tekst;
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    return t.split(u'\n');
}

}  // namespace

QList<TPromptSwiatowy> CzytajPromptySwiatowe(const QString& tekst)
{
    QList<TPromptSwiatowy> w;
    for (const QString& linia : LinieKorpusu(tekst)) {
        const qsizetype p1 = linia.indexOf(u'|');
        const qsizetype p2 = p1 < 0 ? -1 : linia.indexOf(u'|', p1 + 1);
        if (p2 < 0) continue;
        // Further bars belong to the sentence: "7|DE|a | b" gives "7", "DE" and "a | b". An empty
        // id or market is kept, since just the sentence is tested.
        TPromptSwiatowy p{linia.left(p1).trimmed(), linia.mid(p1 + 1, p2 - p1 - 1).trimmed(), linia.mid(p2 + 1).trimmed()};
        if (p.Zdanie.isEmpty()) continue;
        w.append(p);
    }
    return w;
}

QList<QPair<QString, QString>> CzytajOdpowiedziPowtorki(const QString& tekst)
{
    QList<QPair<QString, QString>> w;
    for (const QString& surowa : Linie(tekst)) {
        QString linia = surowa;
        // Linie leaves the carriage return of a CR LF ending on the line, and the untrimmed reply
        // would carry it along.
        if (linia.endsWith(u'\r')) linia.chop(1);
        const qsizetype p = linia.indexOf(u'|');
        if (p < 0) continue;
        const QString id = linia.left(p).trimmed();
        if (!id.isEmpty()) w.append({id, linia.mid(p + 1)});
    }
    return w;
}

QString OdpowiedzPowtorki(const QList<QPair<QString, QString>>& odpowiedzi, const QString& id)
{
    for (const auto& [klucz, odpowiedz] : odpowiedzi)
        if (klucz.compare(id.trimmed(), Qt::CaseInsensitive) == 0) return odpowiedz;
    return {};
}

QString SciezkaSym(const QString& sciezka)
{
    const QFileInfo f(sciezka);
    const QString nazwa = f.fileName();
    const qsizetype kropka = nazwa.lastIndexOf(u'.');
    const QString rdzen = kropka < 0 ? nazwa : nazwa.left(kropka);
    // "out/wynik.txt" has 13 characters and its name 9, so the first 4, "out/", are kept and the
    // result is "out/wynik_sym.txt".
    return sciezka.left(sciezka.size() - nazwa.size()) + rdzen + QStringLiteral("_sym.txt");
}

QString JezykRynku(const QString& kod, const QString& jezykProgramu)
{
    static const struct {
        const char* jezyk;
        QStringList kody;
    } tabela[] = {
        {"en", {"US", "UK", "IN", "MY", "AU", "AE", "SG", "NZ", "IE", "CA", "ZA"}},
        {"de", {"DE", "AT", "CH"}},
        {"se", {"SE"}},
        {"fr", {"FR", "BE"}},
        {"pt", {"BR", "PT"}},
    };
    const QString k = kod.trimmed().toUpper();
    for (const auto& w : tabela)
        if (w.kody.contains(k)) return QLatin1String(w.jezyk);
    return jezykProgramu;
}

bool CzyModelRozumujacy(const QString& model)
{
    const QString m = model.toLower();
    for (const char* z : {"v4-pro", "reasoner", "sonnet", "opus"})
        if (m.contains(QLatin1String(z))) return true;
    return false;
}

QStringList LinieKomend(const QString& komendy)
{
    QString k = komendy;
    // The pairs go first; otherwise the next step would turn each CR LF into two line feeds and
    // add a blank command line.
    k.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    k.replace(u'\r', u'\n');
    QStringList w = k.split(u'\n');
    for (QString& l : w) l.prepend(QStringLiteral("         "));
    // Splitting gives at least one line even for empty text, so a first one exists; its nine
    // blanks make way for the nine-character label.
    w.first().replace(0, 9, QStringLiteral("KOMENDY: "));
    return w;
}

}  // namespace selftest
