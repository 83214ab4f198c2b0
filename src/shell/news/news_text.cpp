// Version numbers, the news page from downloaded bytes, download names and the
// feedback body: plain text work, no files and no network.
#include "shell/news/news_text.h"

#include "platform/codepage.h"

#include <QStringDecoder>
#include <QUrl>

namespace shell {

namespace {

const QString kDomyslnaNazwa = QStringLiteral("download.bin");

// A part of a version: 1 to 3 decimal digits.
int CzescWersji(const QString& s)
{
    // The three-digit cap keeps a part within 0..999, so it can't spill into its neighbour when
    // NumerWersji packs the parts, and v can't overflow. An empty part, as in "1..2", is refused
    // here too.
    if (s.isEmpty() || s.size() > 3) return -1;
    int v = 0;
    for (const QChar c : s) {
        // Only ASCII digits pass, so a sign or a blank inside a part, as in "1. 2.3", makes the
        // whole version unreadable.
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

QString BezZnacznikaUtf8(const QByteArray& dane, bool* poprawne)
{
    QByteArrayView v(dane);
    if (v.startsWith("\xEF\xBB\xBF")) v = v.sliced(3);
    // Stateless makes a sequence cut off at the end of the bytes count as an error. Decoding runs
    // when the result becomes a QString, so hasError() has to be asked after that.
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = d.decode(v);
    if (poprawne) *poprawne = !d.hasError();
    return t;
}

}  // namespace

qint64 NumerWersji(const QString& tekst)
{
    const QStringList czesci = tekst.trimmed().split(QLatin1Char('.'));
    if (czesci.size() != 3) return -1;
    const int a = CzescWersji(czesci[0]), b = CzescWersji(czesci[1]), c = CzescWersji(czesci[2]);
    if (a < 0 || b < 0 || c < 0) return -1;
    // "2.10.3" gives 2010003 and "2.9.15" gives 2009015, so comparing the numbers orders versions
    // correctly where comparing the texts would not.
    return qint64(a) * 1000000 + qint64(b) * 1000 + c;
}

bool CzyNowszaWersja(const QString& zdalna, const QString& zainstalowana)
{
    const qint64 z = NumerWersji(zdalna), u = NumerWersji(zainstalowana);
    // Without the check on u, an unreadable installed version (-1) would make every readable
    // remote one count as newer.
    return z >= 0 && u >= 0 && z > u;
}

QStringList LinieWersji(const QByteArray& dane)
{
    QString t = BezZnacznikaUtf8(dane, nullptr);
    // CR LF goes first; replacing lone CRs first would turn each CR LF into two line ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linie = t.split(QLatin1Char('\n'));
    // A closing line end leaves an empty piece after the split: "a\n" gives "a" and "". Empty
    // input has no such end and stays one empty line.
    if (t.endsWith(QLatin1Char('\n'))) linie.removeLast();
    return linie.mid(0, 5);
}

QString TekstPlikuNowosci(const QByteArray& dane)
{
    bool poprawne = false;
    const QString t = BezZnacznikaUtf8(dane, &poprawne);
    // The fallback decodes the original bytes again, because t already holds replacement
    // characters where UTF-8 failed.
    return poprawne ? t : platform::ToUnicode(dane, 1250);
}

QString UcieczkaHtml(const QString& tekst)
{
    QString t = tekst;
    // The ampersand must go first, or the "&lt;" made from "<" would become "&amp;lt;".
    t.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    t.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    t.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return t;
}

QString StronaZTekstu(const QString& tekst)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                          "<body style=\"font-family:'Segoe UI', Arial, sans-serif; padding:18px; color:#222;\">"
                          "<pre style=\"white-space:pre-wrap; font-family:inherit; font-size:15px; line-height:1.5;\">") +
           UcieczkaHtml(tekst) + QStringLiteral("</pre></body></html>");
}

QString StronaNowosci(const QList<QByteArray>& kandydaci, const QString& tekstZwykly)
{
    for (const QByteArray& k : kandydaci) {
        const QString t = TekstPlikuNowosci(k);
        // A candidate is returned as it stands, markup included; only the plain text is escaped
        // and wrapped.
        if (!t.trimmed().isEmpty()) return t;
    }
    return StronaZTekstu(tekstZwykly);
}

QString NazwaZNaglowka(const QString& naglowek)
{
    const QString klucz = QStringLiteral("filename=");
    const qsizetype i = naglowek.indexOf(klucz, 0, Qt::CaseInsensitive);
    if (i < 0) return {};
    QString v = naglowek.mid(i + klucz.size()).trimmed();
    if (v.startsWith(QLatin1Char('"'))) {
        const qsizetype j = v.indexOf(QLatin1Char('"'), 1);
        // For "a.exe" in quotes j is 6, so mid(1, 5) drops both quotes; without a closing quote
        // the rest of the value is taken.
        v = j < 0 ? v.mid(1) : v.mid(1, j - 1);
    } else if (const qsizetype j = v.indexOf(QLatin1Char(';')); j >= 0) {
        v = v.left(j);
    }
    // A present but empty value becomes the default name here, so an empty result means only that
    // the key was missing, which NazwaPobranegoPliku relies on to turn to the address.
    return BezpiecznaNazwaPliku(v);
}

QString NazwaZAdresu(const QString& adres)
{
    const qsizetype i = qMax(adres.lastIndexOf(QLatin1Char('/')), adres.lastIndexOf(QLatin1Char('\\')));
    return i < 0 ? adres : adres.mid(i + 1);
}

QString BezpiecznaNazwaPliku(const QString& nazwa)
{
    QString n = nazwa.trimmed();
    for (const QChar c : QStringLiteral("<>\":/\\|?*")) n.replace(c, QLatin1Char('_'));
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) return kDomyslnaNazwa;
    return n;
}

QString NazwaPobranegoPliku(const QString& naglowek, const QString& adres)
{
    QString n = NazwaZNaglowka(naglowek);
    if (!n.isEmpty()) return n;
    // The query is cut before decoding, so an encoded "%3F" stays part of the name and later
    // becomes '_'. Decoding comes before the split, so "a%2Fb.exe" gives "b.exe".
    const qsizetype q = adres.indexOf(QLatin1Char('?'));
    const QString bezZapytania = q < 0 ? adres : adres.left(q);
    n = BezpiecznaNazwaPliku(NazwaZAdresu(QUrl::fromPercentEncoding(bezZapytania.toUtf8())));
    return n.isEmpty() ? kDomyslnaNazwa : n;
}

QStringList LinieKontaktowe(bool polski, const QString& imie, const QString& email, const QString& telefon)
{
    if (polski)
        return {QStringLiteral("IMIĘ I NAZWISKO: ") + imie, QStringLiteral("ADRES EMAIL: ") + email,
                QStringLiteral("NUMER TELEFONU: ") + telefon};
    return {QStringLiteral("NAME AND SURNAME: ") + imie, QStringLiteral("EMAIL ADRESS: ") + email,
            QStringLiteral("PHONE NUMBER: ") + telefon};
}

QString TrescZgloszenia(const QString& wiadomosc, const QStringList& linieKontaktowe)
{
    QString t = wiadomosc;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linie;
    // Splitting an empty text would give one empty line, and the body would then open with two
    // blank lines instead of one.
    if (!t.isEmpty()) linie = t.split(QLatin1Char('\n'));
    linie << QString() << linieKontaktowe;
    return linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString BezZnakowSterujacych(const QString& tekst)
{
    // Line ends are dropped, not replaced by blanks, so "a\r\nb" becomes "ab" and the value stays
    // on one header line. The two Unicode separators are not in the control category and need
    // their own tests.
    QString t;
    t.reserve(tekst.size());
    for (const QChar c : tekst)
        if (c.category() != QChar::Other_Control && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            t += c;
    return t;
}

}  // namespace shell
