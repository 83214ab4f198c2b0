// Section photos and the chart report as the interpreter runs them. A
// failure inside the report, a toolbox click or a template button is theirs
// to report: the reply given before it stays the command's only message.
#include "assistant_commands/section_photo_commands.h"

#include "assistant/chart_services.h"
#include "assistant/request_text.h"
#include "assistant_commands/command_units.h"
#include "chart/chart_document.h"
#include "platform/numtext.h"

#include <algorithm>

namespace assistant {

// Each hook may be unset and is tested before its call. Without them the replies are still given,
// but nothing is inserted, clicked or generated.
TZdjeciaSekcjiHooks ZdjeciaSekcjiHooks;

namespace {

QString Cudzyslow(const QString& s) { return u'"' + s + u'"'; }

// Nothing tells the caller whether f succeeded, so the reply has to be given before the call. The
// insertion beside a process is not wrapped, because its result decides the reply.
template <class F>
void BezWyjatkow(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}

// An unset hook gives an empty list, so a search by name simply ends in the "not found" reply.
QList<TPrzyciskSekcji> Przyciski() { return ZdjeciaSekcjiHooks.przyciski ? ZdjeciaSekcjiHooks.przyciski() : QList<TPrzyciskSekcji>{}; }

// Two counts choose the reply: processes with a kind code and photos really inserted. With the
// codes CHLODZENIE, none and one outside the table, zRodzajem is 2 and wstawione at most 1.
bool ZdjeciaPrzemian()
{
    int zRodzajem = 0, wstawione = 0;
    // Processes are numbered from 1. The clamp keeps k inside the table whatever IlePrzemian
    // holds; zero or a negative count skips the loop and ends in the last reply.
    for (int k = 1; k <= std::clamp(IlePrzemian, 0, MaksPrzemian); ++k) {
        const QString kod = PodajKodPrzemiany(k);
        if (kod.isEmpty()) continue;
        ++zRodzajem;
        const QString slowa = SlowaSekcjiKodu(kod);
        // A code without words still counts as a kind, and so does a refused insertion, which is
        // how the second reply below is reached.
        if (!slowa.isEmpty() && ZdjeciaSekcjiHooks.wstawPrzyPrzemianie && ZdjeciaSekcjiHooks.wstawPrzyPrzemianie(k, slowa))
            ++wstawione;
    }
    if (wstawione >= 1) {
        // Marked and redrawn once after the loop, and only when at least one photo went in.
        WykresZmieniony = true;
        PrzerysujWykres();
        const QString c = QString::number(wstawione);
        return OdpowiedzPara(QStringLiteral("Wstawiono i rozmieszczono zdjecia sekcji przy przemianach: ") + c,
                             QStringLiteral("Inserted and placed section photos next to processes: ") + c);
    }
    if (zRodzajem >= 1) {
        const QString c = QString::number(zRodzajem);
        OdpowiedzPara(QStringLiteral("Przemiany z rodzajem: ") + c
                          + QStringLiteral(", ale nie dopasowalem zdjec do identyfikatorow sekcji. Identyfikatory przyciskow:"),
                      QStringLiteral("Processes with a kind: ") + c
                          + QStringLiteral(", but no section identifiers matched. Button identifiers are:"));
        // The list shows the user which names the toolbox knows, to be used in a command by name.
        for (const TPrzyciskSekcji& b : Przyciski())
            DopiszDoCzatu(QStringLiteral("   ") + b.Opis + QStringLiteral("   (hint: ") + b.Podpowiedz + u')', false);
        return true;
    }
    return OdpowiedzPara(
        QStringLiteral("Zadna przemiana nie ma znacznika RODZAJU. Znacznik nadaja komendy asystenta "
                       "(ochlodz/ogrzej/nawilz/osusz/zmieszaj) i okna rodzaju przemiany - przemiany polaczone recznie go "
                       "nie maja."),
        QStringLiteral("No process carries a KIND marker. Markers are set by assistant commands "
                       "(cool/heat/humidify/dry/mix) and by the process-type windows - manually connected processes have "
                       "none."));
}

// The first button that matches by either rule wins, so an earlier button sharing five letters is
// taken before a later one with the full name.
bool ZdjeciePoNazwie(const QString& nazwa)
{
    const QString szukana = UproscTekst(nazwa);
    const QString poczatek = szukana.left(5);
    const QList<TPrzyciskSekcji> przyciski = Przyciski();
    for (qsizetype i = 0; i < przyciski.size(); ++i) {
        const TPrzyciskSekcji& b = przyciski[i];
        // Only the hint and the caption are simplified like the searched name; Opis enters the key
        // as it stands.
        const QString klucz = b.Opis + u' ' + UproscTekst(b.Podpowiedz) + u' ' + UproscTekst(b.Podpis);
        // The five-letter start allows for Polish endings: "nagrzewnice" is not found in
        // "nagrzewnica", but "nagrz" is. A name shorter than five letters has to occur whole.
        if (!klucz.contains(szukana) && !(szukana.size() >= 5 && klucz.contains(poczatek))) continue;
        OdpowiedzPara(QStringLiteral("Wstawiam zdjecie sekcji: ") + b.Podpowiedz,
                      QStringLiteral("Inserting section photo: ") + b.Podpowiedz);
        // The index is the position in the list just read, so kliknij must count the buttons in
        // the same order as przyciski returns them.
        if (ZdjeciaSekcjiHooks.kliknij) BezWyjatkow([i] { ZdjeciaSekcjiHooks.kliknij(static_cast<int>(i)); });
        return true;
    }
    return OdpowiedzPara(QStringLiteral("Nie znalazlem sekcji ") + Cudzyslow(nazwa) + QStringLiteral(" w przyborniku zdjec."),
                         QStringLiteral("Section ") + Cudzyslow(nazwa) + QStringLiteral(" not found in the photo toolbox."));
}

bool ZdjecieSzablonu(const RozbiorPolecenia& r)
{
    // Ties go to the even number: 2.5 opens template 2, 12.5 still passes as 12, and 0.5 becomes 0
    // and is refused. A missing number is also 0 and gets the usage text.
    const double v = r.Liczby.isEmpty() ? 0 : numtext::RoundHalfEven(r.Liczby.first());
    // The negated form refuses NaN too, and testing before the cast to int keeps huge numbers from
    // overflowing.
    if (!(v >= 1 && v <= 12))
        return OdpowiedzPara(QStringLiteral("Podaj numer szablonu 1-12, np.: zdjecie 3."),
                             QStringLiteral("Give the template number 1-12, e.g.: zdjecie 3."));
    const int n = static_cast<int>(v);
    OdpowiedzPara(QStringLiteral("Otwieram wybor zdjecia dla szablonu nr ") + QString::number(n),
                  QStringLiteral("Opening photo selection for template no. ") + QString::number(n));
    if (ZdjeciaSekcjiHooks.szablon) BezWyjatkow([n] { ZdjeciaSekcjiHooks.szablon(n); });
    return true;
}

}  // namespace

// The code must match exactly, including case. The result is one text of alternatives separated by
// "|", handed whole to the insertion hook; an unknown code gives an empty text, and
// ZdjeciaPrzemian then inserts nothing for that process.
QString SlowaSekcjiKodu(const QString& kod)
{
    static const struct {
        const char* kod;
        const char* slowa;
    } kSlowa[] = {
        {"CHLODZENIE", "chlodnica|chlodnic|cool"},
        {"CHL_ADIAB", "chlodnica adiabatyczna|adiabat|cool"},
        {"GRZANIE", "nagrzewnica|nagrzew|heat"},
        {"MIESZANIE", "komora mieszania|miesza|mix"},
        {"NAWILZ_PARA", "nawilzacz parowy|parow|steam"},
        {"NAWILZ_WODA", "nawilzacz adiabatyczny|adiabat|wodn|water|humid"},
        {"NAWILZANIE", "nawilzacz adiabatyczny|adiabat|wodn|water|humid"},
        {"OSUSZ_KOND", "osuszacz adsorbcyjny|osuszacz|osusz|dehumid|dry"},
        {"OSUSZ_SORP", "osuszacz adsorbcyjny|osuszacz|osusz|dehumid|dry"},
        {"ODZYSK", "odzysk krzyzowy|odzysk obrotowy|odzysk|recover|rekuperat|wymiennik|exchanger"},
        {"NAWIEW", "nawiewnik|pomieszczenie|nawiew"},
        {"WYWIEW", "czerpnia/wyrzutnia|wyrzutnia|wywiew"},
    };
    // The words are read as Latin-1, so the table has to keep to plain letters without Polish
    // diacritics.
    for (const auto& w : kSlowa)
        if (kod == QLatin1String(w.kod)) return QString::fromLatin1(w.slowa);
    return {};
}

bool PolecenieRaportWykresu(RozbiorPolecenia& r, bool)
{
    OdpowiedzPara(QStringLiteral("Generuje raport..."), QStringLiteral("Generating the report..."));
    // The unit choice is copied from the parsed command, so the report hook receives the units of
    // this command.
    const bool ip = r.IP;
    if (ZdjeciaSekcjiHooks.raport) BezWyjatkow([ip] { ZdjeciaSekcjiHooks.raport(ip); });
    return true;
}

bool PolecenieZdjeciaSekcji(RozbiorPolecenia& r, bool)
{
    // Words about processes win over a name or a number in the same line. The search for "proces"
    // in Norm also catches longer forms such as "process".
    if (r.ma(fPrzemiana) || r.ma(fPrzemiany) || r.ma(fWszystko) || r.Norm.contains(u"proces")) return ZdjeciaPrzemian();
    const QString cytat = TekstWCudzyslowie(r.Linia);
    // A quoted name comes before the words the parser did not recognise. Only when both are empty
    // is the number read, so "zdjecie 3" reaches template 3 if no word is left over.
    const QString nazwa = cytat.isEmpty() ? r.NierozpoznaneSlowa.trimmed() : cytat;
    if (!nazwa.isEmpty()) return ZdjeciePoNazwie(nazwa);
    return ZdjecieSzablonu(r);
}

}  // namespace assistant
