// The English-commands table and judge, as plain text work.
#include "selftest/english_commands.h"

#include "selftest/report.h"

namespace selftest {

namespace {

// Reads the literals as UTF-8 and keeps their order, which becomes the order of the report.
QStringList Lista(std::initializer_list<const char*> teksty)
{
    QStringList l;
    for (const char* t : teksty) l << QString::fromUtf8(t);
    return l;
}

// The reply on one line: CR LF (and any stray break) as a blank.
QString Wycinek(const QString& odpowiedz)
{
    QString t = odpowiedz.trimmed();
    // The pair must go before the single characters: "a\r\nb" gives "a b" here, while replacing CR
    // and LF one by one would leave two blanks and use up the 74 characters sooner.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t.left(74);
}

}  // namespace

const QList<TGrupaAngielska>& GrupyKomendAngielskich()
{
    // Built on the first call and shared by all later ones, so a caller may hold on to the
    // reference.
    static const QList<TGrupaAngielska> grupy{
        {QStringLiteral("--- PODSTAWOWE PRZEMIANY ---"),
         {},
         Lista({"heat P1 to 30", "cool P1 to 12", "humidify P1 to x=10", "dehumidify P1 to x=5", "mix P1 P2 30 70",
                "connect P1 P2"})},
        {QStringLiteral("--- PUNKTY I EDYCJA ---"),
         {},
         Lista({"add point t=25 rh=45 name=P9", "change P2 t=40", "delete point P9", "hide point P1", "show point P1",
                "list points", "list transformations"})},
        {QStringLiteral("--- WYKRES I WIDOK ---"),
         {},
         Lista({"units ip", "units si", "mollier", "carrier", "pressure 1013", "protractor", "hide protractor"})},
        {QStringLiteral("--- RYSOWANIE ---"),
         {},
         Lista({"line 20 5 30 8", "circle 20 8 2", "text 20 5 \"test\"", "color red all", "thickness 3 all"})},
        {QStringLiteral("--- PROBY KONTROLNE PO POLSKU ---"),
         Lista({"  (jesli polska forma TEZ nie dziala, to nie jest problem angielskiego,",
                "   tylko samej komendy - i naprawiac trzeba co innego)"}),
         Lista({"tekst 20 5 \"test\"", "lista przemian"})},
        {QStringLiteral("--- POZOSTALE ---"),
         {},
         Lista({"help", "undo", "table", "flow all 3000", "shr P1 0.7", "epsilon P1 5000", "clear chart"})},
    };
    return grupy;
}

TWerdyktAngielski OcenOdpowiedzAngielska(const QString& odpowiedz)
{
    // Trimmed and lowered once for all the tests below, so the phrases they look for must be
    // written in lower case.
    const QString o = odpowiedz.trimmed().toLower();
    // Matched at the start only: a reply that merely mentions one of these words further on is not
    // taken as handed over.
    if (o.startsWith(QLatin1String("mysle")) || o.startsWith(QLatin1String("thinking"))) return TWerdyktAngielski::Modelowi;
    // An empty reply holds none of the phrases below, so without this line it would reach the last
    // return and count as understood.
    if (o.isEmpty()) return TWerdyktAngielski::Blad;
    for (const char* znak : {"nie rozumiem", "do not understand", "nie rozpoznalem", "not recognised"})
        if (o.contains(QLatin1String(znak))) return TWerdyktAngielski::Blad;
    // Any other text ends up here. A new wording for "not understood" has to be added to the list
    // above, or the command counts as handled locally.
    return TWerdyktAngielski::Lokalnie;
}

QString LiniaKomendyAngielskiej(const QString& komenda, const QString& odpowiedz, TWerdyktAngielski w)
{
    // leftJustified pads but does not cut, so a command longer than 42 characters stays whole and
    // only pushes the arrow to the right.
    const QString kolumna = komenda.leftJustified(42) + QStringLiteral(" -> ");
    if (w == TWerdyktAngielski::Lokalnie) return QStringLiteral("[OK  ] ") + kolumna + Wycinek(odpowiedz);
    // Both remaining verdicts are marked as failures. A handed-over command shows the fixed notice
    // in place of its reply; after an empty reply nothing follows the arrow.
    return QStringLiteral("[BLAD] ") + kolumna +
           (w == TWerdyktAngielski::Modelowi ? QStringLiteral("ODDANE MODELOWI (platne!)") : Wycinek(odpowiedz));
}

// A failure raises only Polecenia, so the failures are what the other two counters leave over: 34
// commands with 30 local and 1 handed over mean 3 failures.
void TStanAngielski::Ocen(const QString& komenda, const QString& odpowiedz)
{
    const TWerdyktAngielski w = OcenOdpowiedzAngielska(odpowiedz);
    ++Polecenia;
    if (w == TWerdyktAngielski::Lokalnie) ++Lokalnie;
    if (w == TWerdyktAngielski::Modelowi) ++Modelowi;
    Linie << LiniaKomendyAngielskiej(komenda, odpowiedz, w);
}

QStringList NaglowekKomendAngielskich()
{
    return {QStringLiteral("=== KOMENDY PO ANGIELSKU: CZY PARSER LOKALNY JE ROZUMIE ==="),
            QStringLiteral("Polecenia w postaci, w jakiej podaje je ANGIELSKA pomoc programu."),
            QStringLiteral("Bez klucza API - wszystko przez parser lokalny, czyli za darmo."),
            QStringLiteral("Oddanie zdania modelowi liczy sie tu jako BLAD: dla obcojezycznego"),
            QStringLiteral("uzytkownika to czekanie i platne zapytanie za cos, co po polsku"),
            QStringLiteral("jest obslugiwane lokalnie."),
            QString()};
}

// Only the counters are used; the result lines in s.Linie are not included. Handed-over commands
// count in the total but not as successes, so 30 local ones of 34 give "WYNIK: 30/34" however the
// other four split.
QStringList PodsumowanieKomendAngielskich(const TStanAngielski& s)
{
    return {QString(),
            QStringLiteral("Polecen sprawdzonych: ") + Liczba(s.Polecenia) + QStringLiteral(", zrozumianych lokalnie: ") +
                Liczba(s.Lokalnie),
            QStringLiteral("Oddanych modelowi (czyli PLATNYCH dla obcojezycznego uzytkownika): ") + Liczba(s.Modelowi),
            QString(),
            QStringLiteral("WYNIK: ") + Liczba(s.Lokalnie) + u'/' + Liczba(s.Polecenia) +
                QStringLiteral(" polecen po angielsku obsluzonych lokalnie.")};
}

}  // namespace selftest
