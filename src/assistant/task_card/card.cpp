// The task card and the tests around it: whether a sentence states a value for
// a field (the value's text with a key word of the field within 60 characters),
// whether it concerns a field, states a whole task or a new one, and the guard
// that puts the user's locked values back into a model's command. All matching
// is on folded text.
#include "assistant/task_card/card.h"

#include "assistant/room_types.h"
#include "assistant/task_card/card_text.h"

#include <cmath>

namespace assistant {

// May be null; CzyNoweZadanie and ChronPolaUzytkownika take a null card like an empty one.
std::unique_ptr<TKartaZadania> KartaZadania;

namespace {

constexpr qsizetype kOkno = 60;  // characters either side of a value searched for a key word
constexpr int kCytat = 90;       // characters of a quote shown in the description

// Key words of the sections (and of the plain keys that have their own).
struct SlowaSekcji {
    const char* sekcja;
    // Word stems separated by "|". Matching checks only where a word starts, so "wymian" also
    // finds "wymiany"; a leading "#" marks a unit that has to follow a digit, as in "20kw".
    const char* slowa;
};
// A word may stand under several sections: "outdoor" ties a sentence to both swieze and zewnetrze.
// A section without a row is matched by its own name and a field name longer than two letters.
const SlowaSekcji kSlowaSekcji[] = {
    {"wymiany", "wymian|krotnos|#ach|air change|"},
    {"kubatura", "kubatur|objetos|volume|m3 pomieszcz|"},
    {"zyski", "zysk|strat|obciazen|gain|load|#kw|#kg/h|#kgh|"},
    {"pomieszczenie", "pomieszcz|w sali|w hali|room|utrzyma|"},
    {"mieszanie", "miesz|recyrk|recirc|"},
    {"odzysk", "odzysk|rekup|recovery|wymiennik|"},
    {"nawiew", "nawiew|strumien|wydajnos|przeplyw|#m3/h|airflow|#cfm|supply|"},
    {"wywiew", "wywiew|wyciag|exhaust|"},
    {"chlodnica", "chlodnic|chlodz|cooling|cooler|"},
    {"nagrzewnica", "nagrzewnic|grza|podgrz|heater|reheat|"},
    {"swieze", "swiez|higienicz|fresh|outdoor|"},
    {"zewnetrze", "zewnetrz|czerpni|outdoor|ambient|"},
};

bool Cyfra(QChar c) { return c >= u'0' && c <= u'9'; }
bool CyfraLubLitera(QChar c) { return Cyfra(c) || (c >= u'a' && c <= u'z'); }

QString MaleAscii(const QString& s)
{
    QString w = s;
    for (QChar& c : w)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return w;
}

// The words whose presence near a number ties it to the key.
QStringList SlowaKlucza(const QString& klucz)
{
    // For "chlodnica#2.t" the section is "chlodnica" once the number is cut, and the list becomes
    // chlodnica, chlodnic, chlodz, cooling, cooler. Units of one kind therefore share their words:
    // the number does not tell #1 from #2.
    const QString k = BezPolskichZnakow(klucz.trimmed());
    const qsizetype kropka = k.indexOf(u'.');
    QString sekcja = kropka >= 0 ? k.left(kropka) : k;
    const QString nazwa = kropka >= 0 ? k.mid(kropka + 1) : k;
    const qsizetype hasz = sekcja.indexOf(u'#');
    if (hasz >= 0) sekcja.truncate(hasz);
    QString lista = u'|' + sekcja + u'|';
    // Names of one or two letters, such as t or v, are left out, as they would turn up at the
    // start of unrelated words.
    if (nazwa.size() > 2) lista += nazwa + u'|';
    for (const SlowaSekcji& s : kSlowaSekcji)
        if (sekcja == QLatin1String(s.sekcja)) lista += QLatin1String(s.slowa);
    return lista.split(u'|', Qt::SkipEmptyParts);
}

// A key word found in s[od, doo): a "#" word right after a digit, any other at
// a word boundary (judged on the whole text).
bool JestSlowo(const QString& s, const QString& slowo, qsizetype od, qsizetype doo)
{
    const bool poCyfrze = slowo.startsWith(u'#');
    const QString w = poCyfrze ? slowo.mid(1) : slowo;
    if (w.isEmpty()) return false;
    // A match has to end inside the window, but the character before it is read from the whole
    // text, so a window starting in mid-word does not make a false word start.
    for (qsizetype p = s.indexOf(w, od); p >= 0 && p + w.size() <= doo; p = s.indexOf(w, p + 1)) {
        if (poCyfrze ? p > 0 && Cyfra(s[p - 1]) : p == 0 || !CyfraLubLitera(s[p - 1])) return true;
    }
    return false;
}

// The folded sentence names the key (any of its key words).
bool Dotyczy(const QString& zdanie, const QString& klucz)
{
    const QString s = BezPolskichZnakow(zdanie).trimmed();
    if (s.isEmpty()) return false;
    for (const QString& w : SlowaKlucza(klucz))
        if (JestSlowo(s, w, 0, s.size())) return true;
    return false;
}

// The value's text occurs (not inside another number) with a key word within
// 60 characters; tried again without blanks for "20 kW" against "#kw".
bool PodajeWartosc(const QString& zlozone, const QString& klucz, double wartosc)
{
    if (std::isnan(wartosc)) return false;
    const QString v = FormatujLiczbeKarty(wartosc);
    const QStringList slowa = SlowaKlucza(klucz);
    auto szukaj = [&](const QString& s, bool bezOdstepow) {
        for (qsizetype p = s.indexOf(v); p >= 0; p = s.indexOf(v, p + 1)) {
            const qsizetype koniec = p + v.size();
            // The value 20 is thus not found in 120, 1.20 or 205; the search goes on with the next
            // occurrence.
            if (p > 0 && (s[p - 1] == u'.' || Cyfra(s[p - 1]))) continue;
            if (koniec < s.size() && Cyfra(s[koniec])) continue;
            const qsizetype od = std::max<qsizetype>(0, p - kOkno);
            const qsizetype doo = std::min(s.size(), koniec + kOkno);
            for (const QString& slowo : slowa) {
                // Without blanks the word boundaries are gone, so the second pass accepts the word
                // anywhere in the window and drops the "#" rule.
                if (!bezOdstepow) {
                    if (JestSlowo(s, slowo, od, doo)) return true;
                    continue;
                }
                QString w = slowo;
                w.remove(u' ');
                if (w.startsWith(u'#')) w.remove(0, 1);
                if (!w.isEmpty() && QStringView(s).mid(od, doo - od).contains(w)) return true;
            }
        }
        return false;
    };
    QString s = zlozone;
    // A decimal comma becomes a period so that "22,5" can match a value written 22.5.
    s.replace(u',', u'.');
    if (szukaj(s, false)) return true;
    if (!s.contains(u' ')) return false;
    s.remove(u' ');
    return szukaj(s, true);
}

QString Etykieta(TZrodloPola z, bool pl)
{
    switch (z) {
    case zrDomyslne: return pl ? QStringLiteral("wartosc domyslna") : QStringLiteral("default value");
    case zrSilnik: return pl ? QStringLiteral("policzone przez program") : QStringLiteral("computed by the program");
    case zrModel: return pl ? QStringLiteral("propozycja modelu") : QStringLiteral("proposed by the model");
    case zrUzytkownik: return pl ? QStringLiteral("podane przez Ciebie") : QStringLiteral("given by you");
    default: return pl ? QStringLiteral("nieznane") : QStringLiteral("unknown");
    }
}

}  // namespace

void TKartaZadania::Wyczysc()
{
    FPola.clear();
    TypObiektu = -1;
    Komenda.clear();
    Zdanie.clear();
}

int TKartaZadania::Ile() const { return int(FPola.size()); }

TPoleKarty TKartaZadania::Pole(int i) const
{
    if (i < 0 || i >= Ile()) return {};
    return FPola[size_t(i)];
}

// Keys match without regard to ASCII case, and since Ustaw looks here before adding, it makes no
// second field for the same key.
int TKartaZadania::Indeks(const QString& klucz) const
{
    const QString k = MaleAscii(klucz);
    for (size_t i = 0; i < FPola.size(); ++i)
        if (MaleAscii(FPola[i].Klucz) == k) return int(i);
    return -1;
}

// An existing field keeps its place and the spelling of its key, while value, origin and lock are
// overwritten, a locked field included: sparing the user's values is up to the caller, as ZKomendy
// does.
void TKartaZadania::Ustaw(const QString& Klucz, double AWartosc, TZrodloPola AZrodlo, const QString& ACytat,
                          bool AZamek)
{
    if (Klucz.trimmed().isEmpty()) return;
    int i = Indeks(Klucz);
    if (i < 0) {
        FPola.push_back(TPoleKarty{Klucz, AWartosc, AZrodlo, QString(), AZamek});
        i = Ile() - 1;
    }
    TPoleKarty& p = FPola[size_t(i)];
    p.Wartosc = AWartosc;
    p.Zrodlo = AZrodlo;
    p.Zamek = AZamek;
    if (!ACytat.isEmpty()) p.Cytat = ACytat;
}

bool TKartaZadania::Wartosc(const QString& Klucz, double& W) const
{
    const int i = Indeks(Klucz);
    // The result tells whether the field exists; the value can be NaN even then, since Ustaw
    // stores what it is given.
    W = i < 0 ? std::numeric_limits<double>::quiet_NaN() : FPola[size_t(i)].Wartosc;
    return i >= 0;
}

TZrodloPola TKartaZadania::ZrodloPola(const QString& Klucz) const
{
    const int i = Indeks(Klucz);
    return i < 0 ? zrBrak : FPola[size_t(i)].Zrodlo;
}

void TKartaZadania::ZKomendy(const QString& cmd, const QString& zdanieUzytkownika)
{
    // The command is replaced even by an empty one, the sentence only by a non-empty one. Fields
    // absent from the new command stay on the card.
    Komenda = cmd.trimmed();
    const QString zdanie = zdanieUzytkownika.trimmed();
    if (!zdanie.isEmpty()) Zdanie = zdanie;
    const QString zlozone = BezPolskichZnakow(zdanie);
    QStringList pola;
    PolaKomendy(Komenda, pola);
    for (const QString& p : pola) {
        const qsizetype rowna = p.indexOf(u'=');
        const QString klucz = p.left(rowna);
        const double v = CzytajLiczbeKarty(p.mid(rowna + 1));
        if (std::isnan(v)) continue;
        // A value found in the user's sentence becomes theirs and is locked. Otherwise it is the
        // model's, unless the user gave this field before: with wymiany 25 from the user, a later
        // command with 30 that the sentence does not mention leaves 25 in place.
        if (!zlozone.isEmpty() && PodajeWartosc(zlozone, klucz, v))
            Ustaw(klucz, v, zrUzytkownik, zdanie, true);
        else if (ZrodloPola(klucz) != zrUzytkownik)
            Ustaw(klucz, v, zrModel, QString(), false);
    }
}

QString TKartaZadania::OpisTekst(bool pl) const
{
    if (FPola.empty())
        return pl ? QStringLiteral("Karta zadania jest pusta - nie wykonano jeszcze zadnej analizy.")
                  : QStringLiteral("The task card is empty - no analysis has been run yet.");
    QStringList linie;
    linie << (pl ? QStringLiteral("ZALOZENIA BIEZACEGO ZADANIA (kazda liczba z jej pochodzeniem):")
                 : QStringLiteral("ASSUMPTIONS OF THE CURRENT TASK (every number with its origin):"));
    if (TypObiektu >= 0 && TypObiektu < LiczbaTypowObiektow()) {
        const TTypObiektu typ = TypObiektuNr(TypObiektu);
        linie << (pl ? QStringLiteral("  typ obiektu: ") + typ.Nazwa : QStringLiteral("  room type: ") + typ.NazwaEn);
    }
    for (const TPoleKarty& p : FPola) {
        QString l = QStringLiteral("  ") + p.Klucz + QStringLiteral(" = ") + FormatujLiczbeKarty(p.Wartosc)
                    + QStringLiteral("   [") + Etykieta(p.Zrodlo, pl);
        if (p.Zamek) l += pl ? QStringLiteral(", ZAMKNIETE") : QStringLiteral(", LOCKED");
        l += u']';
        if (!p.Cytat.isEmpty()) l += QStringLiteral("  <- \"") + p.Cytat.left(kCytat) + u'"';
        linie << l;
    }
    linie << (pl ? QStringLiteral("Pola ZAMKNIETE sa Twoimi wymaganiami - program nie pozwoli modelowi ich zmienic. "
                                  "Chcesz inaczej? Powiedz to wprost, np. \"zmien wymiany na 25\".")
                 : QStringLiteral("LOCKED fields are your requirements - the program will not let the model change "
                                  "them. Want it different? Say so explicitly, e.g. \"set the air changes to 25\"."));
    return linie.join(QStringLiteral("\r\n"));
}

int TKartaZadania::PolaModelu(QStringList* Lista) const
{
    int n = 0;
    for (const TPoleKarty& p : FPola) {
        if (p.Zrodlo != zrModel) continue;
        ++n;
        // The list is appended to, not cleared, and may be null when only the count is wanted.
        if (Lista) Lista->append(p.Klucz + u'=' + FormatujLiczbeKarty(p.Wartosc));
    }
    return n;
}

bool CzyPelneZadanie(const QString& zdanie)
{
    // Needs a word of the gains and a word of the room; no number is looked for. "zyski 20 kW w
    // sali" passes through "zysk" and "w sali".
    return (Dotyczy(zdanie, QStringLiteral("zyski.q")) || Dotyczy(zdanie, QStringLiteral("zyski.mw")))
           && (Dotyczy(zdanie, QStringLiteral("pomieszczenie.t")) || Dotyczy(zdanie, QStringLiteral("pomieszczenie.rh")));
}

bool CzyNoweZadanie(const TKartaZadania* karta, const QString& zdanie)
{
    if (!karta || karta->Ile() == 0 || !CzyPelneZadanie(zdanie)) return false;
    // Compared folded and trimmed, so the same task sent again with or without its Polish letters
    // is not a new one.
    return BezPolskichZnakow(zdanie).trimmed() != BezPolskichZnakow(karta->Zdanie).trimmed();
}

QString ChronPolaUzytkownika(const TKartaZadania* karta, const QString& komendaModelu, const QString& zdanie, bool pl,
                             QStringList* uwagi)
{
    // Fields are read from the model's command but put back into `wynik`, so several restored
    // values add up in one result.
    QString wynik = komendaModelu;
    if (!karta || karta->Ile() == 0) return wynik;
    QStringList pola;
    PolaKomendy(komendaModelu, pola);
    for (const QString& p : pola) {
        const qsizetype rowna = p.indexOf(u'=');
        const QString klucz = p.left(rowna);
        const double b = CzytajLiczbeKarty(p.mid(rowna + 1));
        double w = 0;
        if (std::isnan(b) || karta->ZrodloPola(klucz) != zrUzytkownik || !karta->Wartosc(klucz, w) || std::isnan(w))
            continue;
        // The tolerance is 1 % of the user's value plus 0.05: for 25 that is 0.30, so 25.2 stays
        // and 26 is put back. The fixed part keeps a value of 0 from demanding an exact match.
        if (!(std::fabs(b - w) > std::fabs(w) * 0.01 + 0.05)) continue;
        // Naming the field in the sentence counts as permission to change it, so the model's value
        // stands; it does not have to be the number the user said.
        if (Dotyczy(zdanie, klucz)) continue;
        const QString poprawiona = PodmienPoleKomendy(wynik, klucz, w);
        // An empty result means the field could not be replaced; the command is then left as it is
        // and no note is written.
        if (poprawiona.isEmpty()) continue;
        wynik = poprawiona;
        if (!uwagi) continue;
        const QString W = FormatujLiczbeKarty(w), B = FormatujLiczbeKarty(b);
        uwagi->append(pl ? QStringLiteral("pole \"") + klucz + QStringLiteral("\": model zmienil ") + W
                               + QStringLiteral(" -> ") + B
                               + QStringLiteral(", o co nie prosiles - przywracam ") + W + u'.'
                         : QStringLiteral("field \"") + klucz + QStringLiteral("\": the model changed ") + W
                               + QStringLiteral(" -> ") + B
                               + QStringLiteral(", which you did not ask for - restoring ") + W + u'.');
    }
    return wynik;
}

}  // namespace assistant
