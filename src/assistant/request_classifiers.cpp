// Phrase lists of the request and reply classifiers and the trigram comparison
// of two questions. The phrase tests are plain substrings; only the
// confirmation test folds Polish letters, so "Zrób analizę" is no analysis
// request while "Usunięto punkt" is a confirmation.
#include "assistant/request_classifiers.h"

#include "assistant/request_text.h"

#include <algorithm>
#include <initializer_list>

namespace assistant {

double PodobienstwoPytan = 0;

namespace {

bool Zawiera(const QString& s, std::initializer_list<const char*> frazy)
{
    for (const char* f : frazy)
        if (s.contains(QLatin1String(f))) return true;
    return false;
}

bool FrazaAnalizy(const QString& male)
{
    return Zawiera(male, {"dokonaj analiz", "wykonaj analiz", "przeprowadz analiz", "zrob analiz", "zrob mi analiz",
                          "przeanalizuj", "zaprojektuj", "dobierz system", "dobierz central", "dobierz uklad",
                          "dobierz wentylac", "nowa analiz"});
}

constexpr qsizetype kDlugieZlecenie = 140;  // characters beyond which room + system words make a task
constexpr qsizetype kMinTrojek = 11;        // a question needs more distinct trigrams than this

}  // namespace

bool CzyProsbaOAnalize(const QString& tekst) { return FrazaAnalizy(tekst.toLower()); }

bool CzyNoweZlecenieDoboru(const QString& tekst)
{
    const QString s = tekst.toLower();
    if (FrazaAnalizy(s)) return true;
    return s.size() > kDlugieZlecenie && Zawiera(s, {"pomieszczen", "utrzyman"})
           && Zawiera(s, {"odzysk", "nawiew", "wentylac", "central", "system"});
}

bool CzyProsbaODane(const QString& tekst)
{
    return Zawiera(tekst.toLower(), {"podaj ", "prosze o ", "brakuje mi", "brakuje danych", "please provide",
                                     "please specify", "please give", "please tell me", "bitte geben sie",
                                     "geben sie bitte"});
}

bool CzyOfertaModelu(const QString& tekst)
{
    return Zawiera(tekst.toLower(), {"czy chcesz", "chcesz, zebym", "chcesz zebym", "chcesz cos zmienic",
                                     "do you want", "would you like", "shall i", "anything else", "let me know",
                                     "mochten sie", "soll ich"});
}

bool CzyPotwierdzenieWykonania(const QString& tekst)
{
    return Zawiera(UproscTekst(tekst),
                   {"wstawiono", "dodano", "zmieniono", "usunieto", "utworzono", "przesunieto", "ustawiono",
                    "wczytano", "zmieszano", "polaczono", "cofnieto", "inserted", "added", "changed", "deleted",
                    "created", "moved", "loaded", "renamed", "undone", "program output", "analiza systemu (",
                    "system analysis (", "narysowane na wykresie", "drawn on the chart"});
}

QString OczyscDoTrojek(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    bool przerwa = false;
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z')) {
            if (przerwa && !wynik.isEmpty()) wynik += u' ';
            przerwa = false;
            wynik += c;
        } else {
            przerwa = true;
        }
    }
    return wynik;  // no blank at either end by construction
}

void DodajTrojkiZnakow(const QString& tekst, QStringList& lista)
{
    const QString s = OczyscDoTrojek(tekst);
    for (qsizetype i = 0; i + 3 <= s.size(); ++i) {
        const QString t = s.mid(i, 3);
        const auto it = std::lower_bound(lista.begin(), lista.end(), t);
        if (it == lista.end() || *it != t) lista.insert(it, t);
    }
}

bool CzyToSamoPytanie(const QString& wczesniejsze, const QString& pytanie)
{
    if (wczesniejsze.trimmed().isEmpty() || pytanie.trimmed().isEmpty()) return false;
    QStringList a, b;
    DodajTrojkiZnakow(UproscTekst(wczesniejsze), a);
    DodajTrojkiZnakow(UproscTekst(pytanie), b);
    if (a.size() <= kMinTrojek || b.size() <= kMinTrojek) return false;
    qsizetype wspolne = 0;
    for (const QString& t : b) wspolne += std::binary_search(a.begin(), a.end(), t);
    PodobienstwoPytan = double(wspolne) / double(b.size());
    return wspolne * 5 >= b.size() * 2;  // at least 40 %, without rounding of the ratio
}

}  // namespace assistant
