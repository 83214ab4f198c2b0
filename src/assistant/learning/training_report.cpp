// The training report's command side.
#include "assistant/learning/training_report.h"

#include "assistant/language.h"
#include "assistant/request_text.h"
#include "assistant/session/session.h"

#include <QStringList>

namespace assistant {

// Takes the user's answer to a report offer, recognises the report words, and builds the texts a
// report is made of. ObsluzZgloszenie chooses the text: the one stored with the offer, or the
// recent conversation from TekstRozmowyDoZgloszenia. PokazOknoZgloszeniaZTekstem then passes it to
// the installed callback or, with none installed, to a list. TrescZgloszenia and PlikZgloszenia
// work from their arguments and share LinieCRLF, so both give the same line ends.
std::function<void(const QString& tekst)> OknoZgloszenia;

// The list is built on the first call, and the reference lets a caller read it and empty it.
QStringList& ZgloszeniaPokazane()
{
    static QStringList pokazane;
    return pokazane;
}

void PokazOknoZgloszeniaZTekstem(const QString& tekst)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test first.
    if (OknoZgloszenia)
        OknoZgloszenia(tekst);
    else
        ZgloszeniaPokazane().append(tekst);
}

namespace {

constexpr qsizetype kWpisowWZgloszeniu = 8;

bool JedenZ(const QString& a, std::initializer_list<const char*> slowa)
{
    for (const char* s : slowa)
        if (a == QLatin1String(s)) return true;
    return false;
}

bool Zawiera(const QString& a, std::initializer_list<const char*> slowa)
{
    for (const char* s : slowa)
        if (a.contains(QLatin1String(s))) return true;
    return false;
}

// Each line of a box ended by CR LF (an empty box gives nothing).
QString LinieCRLF(const QString& tekst)
{
    // Splitting an empty string gives one empty piece, which would come out as a lone CR LF.
    if (tekst.isEmpty()) return {};
    QString t = tekst;
    // CR LF pairs go first: replacing single CRs first would turn each pair into two line ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // The loop ends every piece itself, so "a\n" without this chop would gain an extra blank line.
    if (t.endsWith(u'\n')) t.chop(1);
    QString wynik;
    for (const QString& l : t.split(u'\n')) wynik += l + QStringLiteral("\r\n");
    return wynik;
}

}  // namespace

QString TekstRozmowyDoZgloszenia()
{
    QString tekst;
    // With 11 entries the loop starts at index 3; with 5 the difference is negative and is raised
    // to 0.
    const qsizetype od = qMax<qsizetype>(0, HistoriaRozmowy.size() - kWpisowWZgloszeniu);
    for (qsizetype i = od; i < HistoriaRozmowy.size(); ++i) {
        const QString& w = HistoriaRozmowy[i];
        // The two-character mark is cut off by mid(2); an entry without a known mark is copied
        // whole.
        if (w.startsWith(QLatin1String("u|")))
            tekst += WybierzTekstJezyka(QStringLiteral("Uzytkownik: "), QStringLiteral("User: ")) + w.mid(2);
        else if (w.startsWith(QLatin1String("a|")))
            tekst += WybierzTekstJezyka(QStringLiteral("Asystent: "), QStringLiteral("Assistant: ")) + w.mid(2);
        else
            tekst += w;
        tekst += QStringLiteral("\r\n");
    }
    return tekst;
}

bool ObsluzZgloszenie(const QString& linia)
{
    if (OfertaZgloszenia) {
        const QString a = linia.trimmed().toLower();
        // Cleared before the answer is judged, so an offer serves one line only and a later "tak"
        // is not taken as consent to it.
        OfertaZgloszenia = false;
        if (JedenZ(a, {"tak", "ok", "zgoda", "wyslij", "yes", "dobrze", "send"}) || Zawiera(a, {"zgadzam", "wysli"})) {
            PokazOknoZgloszeniaZTekstem(TrescOfertyZgloszenia);
            return true;
        }
        if (JedenZ(a, {"nie", "no"}) || Zawiera(a, {"nie dziek", "nie, dziek", "rezygn"})) {
            AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("OK, nie wysylam. Dziekuje!"),
                                                 QStringLiteral("OK, not sending. Thank you!")));
            return true;
        }
        // Anything else: the offer lapses and the line is handled as usual.
    }
    const QString u = UproscTekst(linia);
    // The whole line must equal an entry, so a longer sentence that merely contains "report" is
    // not taken.
    if (JedenZ(u, {"error", "zglos blad", "zglos", "zglos zapytanie", "report", "report error", "zglos error"})) {
        PokazOknoZgloszeniaZTekstem(TekstRozmowyDoZgloszenia());
        return true;
    }
    return false;
}

QString TrescZgloszenia(const QString& dialog, const QString& rezultat)
{
    return WybierzTekstJezyka(QStringLiteral("=== ZAPYTANIE I DIALOG ==="), QStringLiteral("=== QUERY AND DIALOGUE ==="))
           + QStringLiteral("\r\n") + LinieCRLF(dialog) + QStringLiteral("\r\n\r\n")
           + WybierzTekstJezyka(QStringLiteral("=== OCZEKIWANY REZULTAT ==="), QStringLiteral("=== EXPECTED RESULT ==="))
           + QStringLiteral("\r\n") + LinieCRLF(rezultat);
}

QByteArray PlikZgloszenia(const QString& tresc, const QString& email, const QDateTime& czas)
{
    QString t = QStringLiteral("=== ZGLOSZENIE TRENINGOWE ASYSTENTA AI VY-GRAF ===\r\n");
    t += QStringLiteral("data: ") + czas.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("\r\n");
    const QString adres = email.trimmed();
    if (!adres.isEmpty()) t += QStringLiteral("email zwrotny: ") + adres + QStringLiteral("\r\n");
    t += QStringLiteral("\r\n");
    // A body already in CR LF form comes through unchanged, because LinieCRLF reduces the line
    // ends before it writes them again.
    t += LinieCRLF(tresc);
    return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
}

QString NazwaZdalnaZgloszenia(const QDateTime& czas)
{
    // Zero-padded fields from year down to second make the names sort in order of time.
    return QStringLiteral("ai_trening_") + czas.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral(".txt");
}

}  // namespace assistant
