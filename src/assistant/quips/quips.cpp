// Reads the quips file line by line: a section runs from its "[name]" header to
// the next header; each of its other non-blank lines that does not begin with
// "#" is one quip. The next quip of a section follows the last one shown.
#include "assistant/quips/quips.h"

namespace assistant {

namespace {

// Expects a line already trimmed, because a blank before "[" or after "]" would fail the test.
// "[]" counts as a header too, with an empty name.
bool Naglowek(const QString& przyciety)
{
    return przyciety.size() >= 2 && przyciety.startsWith(u'[') && przyciety.endsWith(u']');
}

}  // namespace

const QStringList& DomyslneKomentarze()
{
    // Built on the first call and kept from then on, so the returned reference stays valid and
    // later calls make no new list.
    static const QStringList linie = {
        QStringLiteral("[analiza_ok]"),
        QStringLiteral("Analiza gotowa - wszystkie bilanse graja! | Analysis done - every balance checks out!"),
        QStringLiteral("Uklad policzony i narysowany. Ladny przebieg! | System computed and drawn. A neat process line!"),
        QStringLiteral("Gotowe! Punkty siedza na wykresie jak trzeba. | Done! The points sit on the chart just right."),
        QStringLiteral("Policzone co do grama wilgoci :) | Computed down to the last gram of moisture :)"),
        QStringLiteral("Bilans ciepla i wilgoci domkniety - milej analizy wynikow! | Heat and moisture balances closed - "
                       "enjoy the results!"),
        QStringLiteral("Slonce swieci, uklad dziala - analiza zakonczona. | Sun is shining, the system works - analysis "
                       "complete."),
        QStringLiteral("[eksport_pdf]"),
        QStringLiteral("Karta doborowa gotowa - wyglada profesjonalnie! | Data sheet ready - looking professional!"),
        QStringLiteral("PDF wyladowal na dysku. Dobrej prezentacji! | The PDF has landed. Good luck presenting!"),
        QStringLiteral("Raport spakowany i podpisany promieniem :) | Report packed and signed with a sunray :)"),
        QStringLiteral("Karta wyeksportowana - gotowa do wyslania. | Sheet exported - ready to send out."),
        QStringLiteral("[myslenie]"),
        QStringLiteral("Analizuje Twoje polecenie... | Analysing your request..."),
        QStringLiteral("Rozkladam zadanie na sekcje i bilanse... | Breaking the task into sections and balances..."),
        QStringLiteral("Chwileczke - dobieram uklad sekcji... | One moment - arranging the section chain..."),
        QStringLiteral("Licze bilans ciepla i wilgoci... | Working the heat and moisture balance..."),
        QStringLiteral("Iteruje parametry, zaraz bedzie wynik... | Iterating parameters, result coming up..."),
        QStringLiteral("Sprawdzam fizyke przemian na wykresie... | Checking the physics of the processes..."),
        QStringLiteral("Trudniejsze zadanie - wiecej iteracji, ale dam rade! | A harder one - more iterations, but I am "
                       "on it!"),
        QStringLiteral("Psychrometria wymaga skupienia :) juz licze. | Psychrometrics needs focus :) computing now."),
        QStringLiteral("[porownanie]"),
        QStringLiteral("Porownanie gotowe - werdykt w tabeli. | Comparison ready - the verdict is in the table."),
        QStringLiteral("Warianty zwazone co do kilowata. | Variants weighed to the kilowatt."),
        QStringLiteral("Tabela porownawcza na stole - liczby mowia same. | Comparison on the table - the numbers speak."),
        QStringLiteral("Dwa uklady, jeden zwyciezca - szczegoly w tabeli. | Two systems, one winner - details in the "
                       "table."),
        QStringLiteral("[optymalizacja]"),
        QStringLiteral("Optymalizuje uklad - probuje wariant za wariantem... | Optimising the system - trying variant "
                       "after variant..."),
        QStringLiteral("Szukam najkorzystniejszego ukladu sekcji... | Searching for the most favourable section "
                       "chain..."),
        QStringLiteral("Dobor probny w toku - licze i porownuje... | Trial sizing in progress - computing and "
                       "comparing..."),
        QStringLiteral("Kreci sie optymalizacja - zaraz wybiore najlepszy wariant. | Optimisation spinning - the best "
                       "variant is coming up."),
    };
    return linie;
}

QStringList LinieKomentarzy(const QByteArray& bajty)
{
    QString tekst = QString::fromUtf8(bajty);
    // trimmed() does not count a byte order mark as a blank. Left in place it would stick to a
    // "[name]" header on the first line, and that section would not be found.
    if (tekst.startsWith(QChar(0xFEFF))) tekst.remove(0, 1);
    // Only an empty text, or one of nothing but blanks and line breaks, brings in the defaults. A
    // file with only "#" lines is kept as it is and yields no quips.
    if (tekst.trimmed().isEmpty()) return DomyslneKomentarze();
    // The pair goes first: replacing the single "\r" before it would turn each "\r\n" into two
    // breaks and put an empty line after every line.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(u'\r', u'\n');
    return tekst.split(u'\n');
}

TKomentarz RozbijKomentarz(const QString& linia)
{
    const qsizetype kreska = linia.indexOf(u'|');
    if (kreska < 0) {
        const QString t = linia.trimmed();
        return {t, t};
    }
    // Later bars belong to the English part: "A | B | C" gives "A" and "B | C".
    TKomentarz k{linia.left(kreska).trimmed(), linia.mid(kreska + 1).trimmed()};
    // A quip written in one language only is still said in the other rather
    // than leaving the speech bubble empty.
    if (k.pl.isEmpty()) k.pl = k.en;
    // From here on both parts are filled or both are empty, so KomentarzeSekcji needs to test only
    // pl.
    if (k.en.isEmpty()) k.en = k.pl;
    return k;
}

QList<TKomentarz> KomentarzeSekcji(const QStringList& linie, const QString& sekcja)
{
    const QString szukany = u'[' + sekcja.trimmed() + u']';
    QList<TKomentarz> wynik;
    qsizetype i = 0;
    while (i < linie.size() && linie[i].trimmed().compare(szukany, Qt::CaseInsensitive) != 0) ++i;
    // The first ++i steps over the header that was found. Without a match i already equals the
    // size and goes one past it, so the loop does not run and the result is empty. A second
    // section of the same name is not read.
    for (++i; i < linie.size(); ++i) {
        const QString t = linie[i].trimmed();
        // Tested on the whole trimmed line, so a quip written entirely in square brackets would
        // end the section.
        if (Naglowek(t)) break;
        if (t.isEmpty() || t.startsWith(u'#')) continue;
        const TKomentarz k = RozbijKomentarz(t);
        // Drops a line that is only a "|", which would show as an empty quip.
        if (!k.pl.isEmpty()) wynik.append(k);
    }
    return wynik;
}

TKomentarzeMaskotki::TKomentarzeMaskotki(QStringList linie) : linie_(std::move(linie)) {}

std::optional<TKomentarz> TKomentarzeMaskotki::Nastepny(const QString& sekcja)
{
    const QList<TKomentarz> k = KomentarzeSekcji(linie_, sekcja);
    if (k.isEmpty()) return std::nullopt;
    // Folded the same way as the header search, which ignores outer blanks and letter case, so
    // "[Myslenie]" asked for as "myslenie" or " MYSLENIE " shares one turn.
    const QString klucz = sekcja.trimmed().toLower();
    // The default of -1 makes the first call give index 0. With three quips the calls give 0, 1, 2
    // and then 0 again.
    int i = ostatni_.value(klucz, -1) + 1;
    if (i >= k.size()) i = 0;
    // Reached only for a section that has quips, so an unknown name leaves no entry behind.
    ostatni_[klucz] = i;
    return k[i];
}

}  // namespace assistant
