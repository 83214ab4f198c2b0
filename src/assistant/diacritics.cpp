// Restores Polish letters word by word from a fixed list of the words the
// assistant's messages use; the list is built once, on first use.
#include "assistant/diacritics.h"

#include <QHash>

namespace assistant {

namespace {

// One list entry. The key must be in lower case, because the lookup lowers the word first and a
// key with a capital would never be found.
struct ParaSlow {
    const char16_t* ascii;
    const char16_t* polskie;
};

// Words are matched whole, with no handling of endings, so each inflected form needs its own entry
// ("uklad", "ukladu", "ukladzie"). Keys may hold only the letters a-z, since any other character
// ends a word before the lookup. If a key is entered twice, the later entry replaces the earlier
// one.
const ParaSlow kSlowa[] = {
    {u"beda", u"będą"},
    {u"bedzie", u"będzie"},
    {u"blad", u"błąd"},
    {u"bledna", u"błędna"},
    {u"bledy", u"błędy"},
    {u"bledzie", u"błędzie"},
    {u"byc", u"być"},
    {u"calej", u"całej"},
    {u"calkowita", u"całkowita"},
    {u"calkowity", u"całkowity"},
    {u"calkowitych", u"całkowitych"},
    {u"chlodnica", u"chłodnica"},
    {u"chlodnice", u"chłodnicę"},
    {u"chlodnicy", u"chłodnicy"},
    {u"chlodniczej", u"chłodniczej"},
    {u"chlodniczy", u"chłodniczy"},
    {u"chlodzenia", u"chłodzenia"},
    {u"chlodzenie", u"chłodzenie"},
    {u"ciepla", u"ciepła"},
    {u"cieplej", u"ciepłej"},
    {u"cieplo", u"ciepło"},
    {u"cisnienia", u"ciśnienia"},
    {u"cisnienie", u"ciśnienie"},
    {u"czesc", u"część"},
    {u"czesci", u"części"},
    {u"dlugosc", u"długość"},
    {u"dobiore", u"dobiorę"},
    {u"dodalem", u"dodałem"},
    {u"dziala", u"działa"},
    {u"dzialanie", u"działanie"},
    {u"dziekuje", u"dziękuję"},
    {u"gestosc", u"gęstość"},
    {u"gestosci", u"gęstości"},
    {u"glebiej", u"głębiej"},
    {u"glebokosc", u"głębokość"},
    {u"glebsze", u"głębsze"},
    {u"glowna", u"główna"},
    {u"glownie", u"głównie"},
    {u"glowny", u"główny"},
    {u"jesli", u"jeśli"},
    {u"juz", u"już"},
    {u"kolejnosc", u"kolejność"},
    {u"koncowa", u"końcowa"},
    {u"koncowy", u"końcowy"},
    {u"miedzy", u"między"},
    {u"moga", u"mogą"},
    {u"moze", u"może"},
    {u"mozna", u"można"},
    {u"narysowalem", u"narysowałem"},
    {u"nastepnie", u"następnie"},
    {u"nastepny", u"następny"},
    {u"nawilzacz", u"nawilżacz"},
    {u"nawilzacza", u"nawilżacza"},
    {u"nawilzania", u"nawilżania"},
    {u"nawilzanie", u"nawilżanie"},
    {u"nizszy", u"niższy"},
    {u"osiagnac", u"osiągnąć"},
    {u"osiagnelo", u"osiągnęło"},
    {u"osiagniecia", u"osiągnięcia"},
    {u"ostrzezenie", u"ostrzeżenie"},
    {u"poczatek", u"początek"},
    {u"poczatkowy", u"początkowy"},
    {u"podwojny", u"podwójny"},
    {u"polacz", u"połącz"},
    {u"polaczenie", u"połączenie"},
    {u"pominalem", u"pominąłem"},
    {u"porownaj", u"porównaj"},
    {u"porownanie", u"porównanie"},
    {u"predkosc", u"prędkość"},
    {u"prosze", u"proszę"},
    {u"przeplyw", u"przepływ"},
    {u"przeplywow", u"przepływów"},
    {u"przeplywu", u"przepływu"},
    {u"przeplywy", u"przepływy"},
    {u"przyjeta", u"przyjęta"},
    {u"przyjety", u"przyjęty"},
    {u"punktow", u"punktów"},
    {u"rowniez", u"również"},
    {u"rozni", u"różni"},
    {u"roznica", u"różnica"},
    {u"roznice", u"różnice"},
    {u"roznych", u"różnych"},
    {u"sa", u"są"},
    {u"sciance", u"ściance"},
    {u"scianka", u"ścianka"},
    {u"scianki", u"ścianki"},
    {u"sciany", u"ściany"},
    {u"sie", u"się"},
    {u"sluzy", u"służy"},
    {u"sprawnosc", u"sprawność"},
    {u"sprawnosci", u"sprawności"},
    {u"srednia", u"średnia"},
    {u"sredniej", u"średniej"},
    {u"srednio", u"średnio"},
    {u"stopien", u"stopień"},
    {u"strumien", u"strumień"},
    {u"swieze", u"świeże"},
    {u"swiezego", u"świeżego"},
    {u"swiezosc", u"świeżość"},
    {u"swiezym", u"świeżym"},
    {u"szerokosc", u"szerokość"},
    {u"tez", u"też"},
    {u"uklad", u"układ"},
    {u"ukladem", u"układem"},
    {u"ukladow", u"układów"},
    {u"ukladu", u"układu"},
    {u"uklady", u"układy"},
    {u"ukladzie", u"układzie"},
    {u"usunalem", u"usunąłem"},
    {u"wewnatrz", u"wewnątrz"},
    {u"wewnetrzny", u"wewnętrzny"},
    {u"wiec", u"więc"},
    {u"wiecej", u"więcej"},
    {u"wieksza", u"większa"},
    {u"wiekszy", u"większy"},
    {u"wilgoc", u"wilgoć"},
    {u"wilgotnosc", u"wilgotność"},
    {u"wilgotnosci", u"wilgotności"},
    {u"wlaczone", u"włączone"},
    {u"wlaczyc", u"włączyć"},
    {u"wlasciwa", u"właściwa"},
    {u"wlasciwy", u"właściwy"},
    {u"wlasnie", u"właśnie"},
    {u"wlasny", u"własny"},
    {u"wydajnosc", u"wydajność"},
    {u"wydajnosci", u"wydajności"},
    {u"wykonalem", u"wykonałem"},
    {u"wylaczone", u"wyłączone"},
    {u"wylaczyc", u"wyłączyć"},
    {u"wysokosc", u"wysokość"},
    {u"wyzszy", u"wyższy"},
    {u"zalozenia", u"założenia"},
    {u"zalozenie", u"założenie"},
    {u"zaloznie", u"założenie"},
    {u"zbedny", u"zbędny"},
    {u"zewnetrzny", u"zewnętrzny"},
    {u"zewnetrznych", u"zewnętrznych"},
    {u"zmienilem", u"zmieniłem"},
    {u"znalazlem", u"znalazłem"},
    {u"zuzycie", u"zużycie"},
    {u"zyskow", u"zysków"},
};

// Looked up with the word in lower case.
const QHash<QString, QString>& SlownikDiakrytykow()
{
    // A local static is initialised once even when several threads arrive together, and it is only
    // read afterwards. Callers get a reference to this one table, so iterators from separate calls
    // can be compared.
    static const QHash<QString, QString> slownik = [] {
        QHash<QString, QString> h;
        for (const ParaSlow& p : kSlowa) h.insert(QString::fromUtf16(p.ascii), QString::fromUtf16(p.polskie));
        return h;
    }();
    return slownik;
}

// Deliberately narrower than QChar::isLetter: a Polish letter counts as a separator. "będzie" is
// therefore seen as "b", "ę" and "dzie"; neither piece is in the list, so the word comes out
// unchanged.
bool LiteraAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

void DopiszSlowo(QString& wynik, const QString& slowo)
{
    // Two separators in a row, or one at the start of the text, leave an empty word between them.
    if (slowo.isEmpty()) return;
    const auto it = SlownikDiakrytykow().constFind(slowo.toLower());
    // A word missing from the list is appended in its original spelling; only the lookup uses the
    // lowered form.
    wynik += it == SlownikDiakrytykow().constEnd() ? slowo : DopasujWielkoscLiter(slowo, *it);
}

}  // namespace

// Only three patterns are told apart, by whether any lower-case letter occurs and by the first
// letter: "BLAD" gives "BŁĄD", "Blad" gives "Błąd", and "blad" or "bLAD" gives "błąd".
QString DopasujWielkoscLiter(const QString& slowo, const QString& zamiennik)
{
    bool maMala = false;
    for (QChar c : slowo)
        if (c.isLower()) maMala = true;
    // An empty word or one without letters also lands here, as it has no lower-case letter either.
    // A single capital counts as all upper case, not as a capital first letter.
    if (!maMala) return zamiennik.toUpper();
    if (!slowo.isEmpty() && slowo[0].isUpper() && !zamiennik.isEmpty())
        return zamiennik.left(1).toUpper() + zamiennik.mid(1);
    return zamiennik;
}

// Collects letters into a word and hands it to DopiszSlowo at the first character that is not an
// ASCII letter. "Blad, sa 2" gives "Błąd, są 2": the comma, the blanks and the digit pass through
// untouched.
QString PrzywrocDiakrytyki(const QString& tekst)
{
    if (tekst.isEmpty()) return {};
    QString wynik;
    // Only a hint to save reallocations. The result can be longer than the input, as "zaloznie"
    // becomes the one letter longer "założenie", and the string grows by itself past the reserve.
    wynik.reserve(tekst.size() + 8);
    QString slowo;
    for (QChar c : tekst) {
        if (LiteraAscii(c)) {
            slowo += c;
            continue;
        }
        // The word must go out before the separator that ended it, or the two would change places
        // in the result.
        DopiszSlowo(wynik, slowo);
        slowo.clear();
        wynik += c;
    }
    // No separator follows a word that ends the text, so it is written here; without this call the
    // last word would be lost.
    DopiszSlowo(wynik, slowo);
    return wynik;
}

}  // namespace assistant
