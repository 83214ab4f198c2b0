// The analysis commands of the local interpreter, recognised on the folded line
// by substring tests in a fixed order. An analysis line passes its guards before
// the engine sees it: the user's prose goes to the model, an airflow a balance
// repair must not touch is put back, the user's locked numbers return, and the
// values the model chose itself are listed or held for the user's approval.
#include "assistant_commands/analysis_commands.h"

#include "analysis/analyzer.h"
#include "analysis/block_diagram_state.h"
#include "analysis/exhaust_side.h"
#include "analysis/new_chart.h"
#include "analysis/readers.h"
#include "analysis/run_end.h"
#include "assistant/language.h"
#include "assistant/options.h"
#include "assistant/request_text.h"
#include "assistant/room_types.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant/task_card/analysis_correction.h"
#include "assistant/task_card/card.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/model_assumptions.h"
#include "assistant_commands/variant_commands.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "platform/numtext.h"
#include "reports/pdf_document.h"

#include <QFile>

#include <cmath>
#include <initializer_list>

namespace assistant {

namespace {

bool MaJedno(const QString& tekst, std::initializer_list<const char16_t*> slowa)
{
    for (const char16_t* s : slowa)
        if (tekst.contains(QStringView(s))) return true;
    return false;
}

void Odpowiedz(const QString& pl, const QString& en) { AsystentOdpowiedz(WybierzTekstJezyka(pl, en)); }

bool StartAnalizy(const QString& przyciety)
{
    return przyciety.startsWith(u"analiza system") || przyciety.startsWith(u"analiza central");
}

// Removes the dashed suggested heater and humidifier from the block diagram.
bool UsunSugerowaneSekcje()
{
    bool znaleziono = !analysis::PodpowiedzNagrzewnicyPo.isEmpty() || !analysis::PodpowiedzNawilzaczaPo.isEmpty();
    analysis::PodpowiedzNagrzewnicyPo.clear();
    analysis::PodpowiedzNawilzaczaPo.clear();
    int zostaje = 0;
    for (int i = 1; i <= analysis::IleBlokowSchematu; ++i) {
        const int rodzaj = analysis::RodzajeBlokowSchematu[i];
        if (rodzaj == analysis::kBlokNagrzewnicaPodpowiedz || rodzaj == analysis::kBlokNawilzaczPodpowiedz) {
            znaleziono = true;
            continue;
        }
        ++zostaje;
        analysis::BlokiSchematu[zostaje] = analysis::BlokiSchematu[i];
        analysis::RodzajeBlokowSchematu[zostaje] = rodzaj;
    }
    analysis::IleBlokowSchematu = zostaje;
    if (znaleziono) {
        try {
            PrzerysujWykres();
        } catch (...) {
            // the diagram's state is already right; the next redraw shows it
        }
        Odpowiedz(QStringLiteral("Usunieto sugerowane sekcje (przerywane bloki HC?/HU?) ze schematu blokowego."),
                  QStringLiteral("Removed the suggested (dashed HC?/HU?) sections from the block diagram."));
    } else {
        Odpowiedz(QStringLiteral("Na schemacie nie ma sugerowanych sekcji (HC?/HU?)."),
                  QStringLiteral("There are no suggested (HC?/HU?) sections on the diagram."));
    }
    return true;
}

bool PokazDziennikRozumowania()
{
    const QString plik = PlikLoguAsystenta();
    Odpowiedz(QStringLiteral("Dziennik rozumowania (INPUT / LLM-REQ / LLM-RAW / CMD / ODP): ") + plik,
              QStringLiteral("Reasoning log (INPUT / LLM-REQ / LLM-RAW / CMD / ODP): ") + plik);
    if (QFile::exists(plik) && reports::OtworzDokument) {
        try {
            reports::OtworzDokument(plik);
        } catch (...) {
            // the path is in the chat; opening it is a convenience
        }
    }
    return true;
}

// "analiza zmien <diff>": the drawn command corrected and run again as a model line.
bool PoprawOstatniaAnalize(const QString& linia)
{
    QString baza = KartaZadania ? KartaZadania->Komenda : QString();
    if (baza.trimmed().isEmpty()) baza = OstatniaKomendaAnalizy;
    const QString roznica = linia.trimmed().mid(13).trimmed();
    QString nowa, blad;
    QStringList uwagi;
    KorektaAnalizy(baza, roznica, core::CzyPolski(), nowa, blad, &uwagi);
    if (nowa.trimmed().isEmpty()) {
        Odpowiedz(QStringLiteral("Nie moge nalozyc tej poprawki: ") + blad,
                  QStringLiteral("I cannot apply this correction: ") + blad);
        return true;
    }
    const QString zmiany = uwagi.join(QStringLiteral("; "));
    Odpowiedz(QStringLiteral("Poprawiam TYLKO to, o co prosiles: ") + zmiany
                  + QStringLiteral(". Reszta parametrow zostaje bez zmian."),
              QStringLiteral("Correcting ONLY what you asked for: ") + zmiany
                  + QStringLiteral(". Every other parameter stays unchanged."));
    // The user's own correction does not ask again before it replaces the drawing; the model's does.
    const TPakietPotwierdzony potwierdzona(LiniaOdUzytkownika);
    AsystentWejscie(nowa, true);
    return true;
}

// A balance repair may not move the supply airflow of the command under repair:
// the earlier airflow goes back into the line, and the user is told.
void ChronStrumienNawiewu(QString& linia)
{
    const QString naprawiana = analysis::KomendaBilansu.trimmed();
    if (!NaprawaBilansuWyslana || naprawiana.isEmpty() || naprawiana == linia.trimmed()) return;
    const double poprzedni = analysis::OdczytajParametrSekcji(UproscTekst(naprawiana), QStringLiteral("nawiew"),
                                                             QStringLiteral("v"));
    const double nowy = analysis::OdczytajParametrSekcji(UproscTekst(linia), QStringLiteral("nawiew"), QStringLiteral("v"));
    if (!std::isfinite(poprzedni) || !std::isfinite(nowy) || poprzedni <= 0
        || std::fabs(nowy - poprzedni) <= 0.01 * std::fabs(poprzedni) + 0.5)
        return;
    const QString poprawiona = UstawVNawiewuWKomendzie(linia, poprzedni);
    if (poprawiona.trimmed().isEmpty()) return;
    const QString p = numtext::FloatToStrFixed(poprzedni, 15, 0, u'.');
    const QString n = numtext::FloatToStrFixed(nowy, 15, 0, u'.');
    Odpowiedz(QStringLiteral("UWAGA: poprawka bilansu zmienila strumien nawiewu z ") + p + QStringLiteral(" na ") + n
                  + QStringLiteral(", o co NIE prosiles - przywracam ") + p
                  + QStringLiteral(". Strumien jest wymaganiem, nie zmienna do domykania bilansu; jesli ma sie zmienic, "
                                   "powiedz to wprost."),
              QStringLiteral("NOTE: the balance correction changed the supply airflow from ") + p + QStringLiteral(" to ")
                  + n + QStringLiteral(", which you did NOT ask for - restoring ") + p
                  + QStringLiteral(". The airflow is a requirement, not a free variable for closing the balance; say so "
                                   "explicitly if it should change."));
    linia = poprawiona;
}

// The values the model chose itself: shown as information (the run goes on,
// true) or, with the approval option, held as a proposal (false: nothing is computed).
bool ZalozeniaModelu(const QString& linia)
{
    const QString tekst = ZbierzZalozeniaModelu(linia, ZdanieZadania);
    if (tekst.isEmpty()) return true;
    if (!AsystentZatwierdzajZalozenia) {
        QString pokaz = tekst;
        pokaz.replace(NaglowekZalozenModelu(),
                      WybierzTekstJezyka(QStringLiteral("PRZYJALEM ZA CIEBIE (nie podales tych wartosci):"),
                                         QStringLiteral("I ASSUMED FOR YOU (you did not give these):")));
        pokaz.replace(ZamkniecieZalozenModelu(),
                      WybierzTekstJezyka(QStringLiteral("Licze na nich dalej - jesli ktoras Ci nie odpowiada, napisz po "
                                                        "prostu, jak ma byc (np. \"odzysk 70%\")."),
                                         QStringLiteral("I am computing with them - if any of them is wrong, just say "
                                                        "how it should be (e.g. \"recovery 70%\").")));
        AsystentOdpowiedz(pokaz);
        OstatniTekstZalozen = tekst;
        return true;
    }
    if (tekst == OstatniTekstZalozen) {
        Odpowiedz(QStringLiteral("Wciaz czekam na Twoja zgode na powyzsze zalozenia - napisz \"przyjmij\" (albo od razu "
                                 "z poprawka, np. \"przyjmij wymiany=25\"), a policze i narysuje."),
                  QStringLiteral("Still waiting for your go-ahead on the assumptions above - type \"przyjmij\" "
                                 "(optionally with a correction, e.g. \"przyjmij wymiany=25\") and I will compute and "
                                 "draw."));
    } else {
        AsystentOdpowiedz(tekst);
        OstatniTekstZalozen = tekst;
    }
    OczekujacaPropozycja = linia.trimmed();
    ZdaniePropozycji = ZdanieZadania;
    StanAnalizy = 2;
    return false;
}

// An analysis that would replace a chart holding unsaved work asks the guard;
// a refusal has been answered there and ends the line.
bool odmowaNowegoWykresu = false;

bool ZgodaNaNowyWykresAnalizy(const QString& komenda)
{
    const bool zgoda = ZgodaNaKomendeNiszczaca(komenda);
    odmowaNowegoWykresu = !zgoda;
    return zgoda;
}

bool JestAnalizaSystemu(const QString& norm)
{
    return (norm.contains(u"analiz") && (norm.contains(u"system") || norm.contains(u"central")))
           || (norm.contains(u"system wentylacyjn") && (norm.contains(u"pomieszcz") || norm.contains(u"zyski")));
}

bool UruchomAnalize(QString linia, const QString& norm, bool MoznaLLM)
{
    // A user's prose request ("zrob analize systemu dla biura") is the model's to turn into a command.
    if (MoznaLLM && !(StartAnalizy(norm.trimmed()) && norm.contains(u'='))) return false;
    const bool probny = norm.contains(u"probny");
    ChronStrumienNawiewu(linia);
    const bool odModelu = !LiniaOdUzytkownika && !probny;
    // The model's analysis of another whole task starts a fresh card; the
    // user's locked numbers go back into it before it runs.
    if (odModelu && KartaZadania && CzyNoweZadanie(KartaZadania.get(), ZdanieZadania)) KartaZadania->Wyczysc();
    if (odModelu && KartaZadania) {
        QStringList uwagi;
        const QString poprawiona =
            ChronPolaUzytkownika(KartaZadania.get(), linia, ZdanieZadania, core::CzyPolski(), &uwagi);
        if (!uwagi.isEmpty()) {
            linia = poprawiona;
            AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("UWAGA - STRAZNIK ZALOZEN:"),
                                                 QStringLiteral("NOTE - ASSUMPTION GUARD:"))
                              + u' ' + uwagi.join(u' '));
        }
    }
    if (odModelu && !TestBezPropozycji && !analysis::CzekaWynikProbny && OczekujacaPropozycja.trimmed().isEmpty()
        && !ZdanieZadania.trimmed().isEmpty() && !ZalozeniaModelu(linia))
        return true;

    analysis::UstawZgodeNaNowyWykres(ZgodaNaNowyWykresAnalizy);
    odmowaNowegoWykresu = false;
    const bool wynik = analysis::AnalizaSystemu(linia, MoznaLLM);
    if (odmowaNowegoWykresu) return true;  // the guard has replied
    const QString przyciety = linia.trimmed();
    if (wynik && !probny && !analysis::AnalizaOdrzucona && StartAnalizy(norm.trimmed())) {
        OstatniaKomendaAnalizy = przyciety;
        StanAnalizy = 1;
        if (KartaZadania) {
            KartaZadania->ZKomendy(przyciety, ZdanieZadania);
            if (KartaZadania->TypObiektu < 0) KartaZadania->TypObiektu = TypObiektuZeSlow(ZdanieZadania);
        }
    }
    return wynik;
}

}  // namespace

std::optional<bool> KomendaStronyWywiewnej(const QString& norm)
{
    // English "exhaust" arrives here already translated to "wywiew".
    if (!analysis::JestProsbaOStroneWywiewna(norm)) return std::nullopt;
    analysis::RysujStroneWywiewna();
    return true;
}

std::optional<bool> KomendaAnalizy(const QString& linia, const QString& norm, bool MoznaLLM)
{
    if (MaJedno(norm, {u"usun sugesti", u"usun sugerowan", u"usun proponowan", u"usun widm", u"remove suggest",
                       u"delete suggest", u"skasuj sugesti"}))
        return UsunSugerowaneSekcje();
    if ((u' ' + norm + u' ').contains(u" log ") || norm.contains(u"dziennik")) return PokazDziennikRozumowania();
    if (const std::optional<bool> wynik = KomendaDwusezonowa(linia, norm, MoznaLLM)) return *wynik;
    const QString przyciety = norm.trimmed();
    if (przyciety.startsWith(u"analiza zmien") || przyciety.startsWith(u"analiza patch"))
        return PoprawOstatniaAnalize(linia);
    if (JestAnalizaSystemu(norm)) return UruchomAnalize(linia, norm, MoznaLLM);
    return std::nullopt;
}

}  // namespace assistant
