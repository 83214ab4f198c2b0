// Reading and replacing the fields of an analysis command on the folded text;
// folding keeps every position, so a place found there is the same in the
// command as written.
#include "assistant/task_card/card_text.h"
#include "assistant/task_card/card_words.h"

#include "assistant/room_types.h"
#include "platform/numtext.h"

#include <cmath>
#include <limits>

namespace assistant {

namespace karta {

// The code reads the numeric fields of an analysis command and writes a single one back.
// PolaKomendy walks the folded text once, remembers the last section word and builds keys such as
// chlodnica#2.t. PodmienPoleKomendy takes such a key apart with RozbierzKluczPola, finds the
// clause with ZdanieSekcji and changes the number there. Both find section words through
// ZaczynaSie, so a key made by the first leads the second to the same clause.
const char* const kSekcjeKomendy[kIleSekcjiKomendy] = {
    "zewnetrze", "czerpnia", "odzysk", "mieszanie", "chlodnica", "nagrzewnica", "nawilz",
    "osusz", "wentylator", "gwc", "nawiew", "wywiew", "zyski", "pomieszczenie"};

bool ZnakSlowa(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u'_' || (u >= u'a' && u <= u'z');
}

bool ZaczynaSie(const QString& s, qsizetype p, QStringView w)
{
    // The look at the character before p keeps a search for min= from stopping inside vmin=.
    return QStringView(s).mid(p).startsWith(w) && (p == 0 || !ZnakSlowa(s[p - 1]));
}

const char* SekcjaOd(const QString& s, qsizetype p)
{
    for (const char* w : kSekcjeKomendy)
        if (ZaczynaSie(s, p, QLatin1String(w).toString())) return w;
    return nullptr;
}

bool KluczProsty(const QString& nazwa)
{
    // The bars around the name let only whole entries match: min becomes |min|, which is not found
    // inside |vmin|.
    return nazwa == u"odzysk" || nazwa == u"mieszanie"
           || QStringLiteral("|kubatura|wymiany|ach|swieze|minfresh|vmin|dtnaw|strumien|waluta|")
                  .contains(u'|' + nazwa + u'|');
}

qsizetype KoniecWartosci(const QString& s, qsizetype p)
{
    if (p < s.size() && (s[p] == u'+' || s[p] == u'-')) ++p;
    while (p < s.size() && (s[p].isDigit() || s[p] == u',' || s[p] == u'.')) ++p;
    return p;
}

TKluczPola RozbierzKluczPola(const QString& klucz)
{
    TKluczPola k;
    const qsizetype kropka = klucz.indexOf(u'.');
    if (kropka < 0) {
        k.Nazwa = klucz;
        return k;
    }
    k.Sekcja = klucz.left(kropka);
    k.Nazwa = klucz.mid(kropka + 1);
    const qsizetype hasz = k.Sekcja.indexOf(u'#');
    if (hasz >= 0) {
        bool ok = false;
        k.N = k.Sekcja.mid(hasz + 1).toInt(&ok);
        // A count that is no number falls back to 1. A count of 0 stays and then finds no clause,
        // since ZdanieSekcji counts from 1.
        if (!ok) k.N = 1;
        k.Sekcja = k.Sekcja.left(hasz);
    }
    return k;
}

bool ZdanieSekcji(const QString& s, const TKluczPola& k, qsizetype& wstaw, qsizetype& koniec)
{
    if (k.Sekcja.isEmpty()) return false;
    qsizetype start = -1;
    for (qsizetype p = 0, ile = 0; p < s.size() && start < 0; ++p)
        if (ZaczynaSie(s, p, k.Sekcja) && ++ile == k.N) start = p;
    if (start < 0) return false;
    wstaw = start + k.Sekcja.size();
    while (wstaw < s.size() && ZnakSlowa(s[wstaw])) ++wstaw;
    koniec = s.size();
    for (qsizetype p = wstaw; p < s.size(); ++p)
        if (SekcjaOd(s, p)) {
            koniec = p;
            break;
        }
    return true;
}

}  // namespace karta

using namespace karta;

double CzytajLiczbeKarty(const QString& tekst)
{
    QString t = tekst.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);  // QString::toDouble reads "." whatever the locale
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

QString FormatujLiczbeKarty(double wartosc)
{
    if (std::isnan(wartosc)) return QStringLiteral("?");
    const double r = std::round(wartosc);
    // The test r == 0 also holds for negative zero, so -0.0002 is written as 0 and not as -0.
    if (std::fabs(wartosc - r) <= 0.0005) return numtext::FloatToStrFixed(r == 0 ? 0.0 : r, 15, 0, u'.');
    QString s = numtext::FloatToStrFixed(wartosc, 15, 2, u'.');
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s;
}

void PolaKomendy(const QString& komenda, QStringList& lista)
{
    lista.clear();
    const QString s = BezPolskichZnakow(komenda);
    int liczniki[std::size(kSekcjeKomendy)] = {};
    QString sekcja;
    QStringList klucze;
    qsizetype p = 0;
    while (p < s.size()) {
        if (const char* w = SekcjaOd(s, p)) {
            // SekcjaOd returns the table's own pointer, so comparing pointers instead of texts is
            // enough to find the counter's index.
            const size_t i =
                size_t(std::find(std::begin(kSekcjeKomendy), std::end(kSekcjeKomendy), w) - std::begin(kSekcjeKomendy));
            ++liczniki[i];
            sekcja = QLatin1String(w) + (liczniki[i] >= 2 ? u'#' + QString::number(liczniki[i]) : QString());
        }
        if (ZnakSlowa(s[p]) && (p == 0 || !ZnakSlowa(s[p - 1]))) {
            qsizetype k = p;
            while (k < s.size() && ZnakSlowa(s[k])) ++k;
            if (k < s.size() && s[k] == u'=') {
                const QString nazwa = s.mid(p, k - p);
                const qsizetype koniec = KoniecWartosci(s, k + 1);
                const double v = CzytajLiczbeKarty(s.mid(k + 1, koniec - k - 1));
                // KoniecWartosci takes a run such as 1.2.3 whole; it does not read as a number, so
                // it gives no field.
                if (!std::isnan(v)) {
                    // For "chlodnica t=10 chlodnica t=8 kubatura=300" the keys are chlodnica.t,
                    // chlodnica#2.t and kubatura.
                    const QString klucz = KluczProsty(nazwa) || sekcja.isEmpty() ? nazwa : sekcja + u'.' + nazwa;
                    if (!klucze.contains(klucz)) {
                        klucze.append(klucz);
                        lista.append(klucz + u'=' + FormatujLiczbeKarty(v));
                    }
                }
                // The scan goes on after the number, or right after "=" when none follows, so a
                // word standing there is still checked as a section word.
                p = std::max(koniec, k + 1);
                continue;
            }
        }
        ++p;
    }
}

QString PodmienPoleKomendy(const QString& komenda, const QString& klucz, double wartosc)
{
    if (std::isnan(wartosc)) return {};
    const QString s = BezPolskichZnakow(komenda);
    const QString k = BezPolskichZnakow(klucz.trimmed());
    const TKluczPola pole = RozbierzKluczPola(k);
    qsizetype od = 0, doo = s.size();
    // A key without "." searches the whole command and takes the first match; with one, only the
    // section's clause is searched, so a field of the same name elsewhere stays as it is.
    if (k.contains(u'.') && !ZdanieSekcji(s, pole, od, doo)) return {};
    const QString wzor = pole.Nazwa + u'=';
    for (qsizetype p = od; p < doo; ++p) {
        if (!ZaczynaSie(s, p, wzor)) continue;
        const qsizetype poRowna = p + wzor.size();
        // Places found in the folded text cut the command as written. For "chlodnica t=10" and the
        // value 12, the value starts at 12 and ends at 14, which gives "chlodnica t=12".
        return komenda.left(poRowna) + FormatujLiczbeKarty(wartosc) + komenda.mid(KoniecWartosci(s, poRowna));
    }
    return {};
}

}  // namespace assistant
