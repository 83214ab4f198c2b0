// The local interpreter's frame: special lines first, then the word analysis
// and the family table; an exception on the way is answered in the chat.
#include "assistant_commands/interpreter.h"

#include "analysis/analyzer.h"
#include "analysis/exhaust_side.h"
#include "analysis/new_chart.h"
#include "assistant_commands/command_analysis.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/protocol.h"
#include "assistant_commands/variant_commands.h"
#include "assistant/language.h"
#include "assistant/request_text.h"
#include "assistant/room_types.h"
#include "assistant/session/session.h"
#include "assistant/task_card/card.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"

#include <exception>

namespace assistant {

bool CzekaNaPotwierdzenieCzyszczenia = false;
QString OstatniaKomendaAnalizy;

namespace {

bool JestJednym(const QString& s, std::initializer_list<const char*> slowa)
{
    for (const char* w : slowa)
        if (s == QLatin1String(w)) return true;
    return false;
}

// The answer to the pending clear question; false when the line is no answer
// and is to be interpreted normally. Only the user's own line answers.
bool OdpowiedzNaCzyszczenie(const QString& linia)
{
    if (!CzekaNaPotwierdzenieCzyszczenia || !LiniaOdUzytkownika) return false;
    CzekaNaPotwierdzenieCzyszczenia = false;
    const QString odp = UproscTekst(linia).trimmed();
    if (JestJednym(odp, {"tak", "yes", "ok", "potwierdzam", "wyczysc"})) {
        if (ZgodaNaKomendeNiszczaca(linia)) {
            WykresZmieniony = false;  // no question about unsaved work
            analysis::NowyWykresAnalizy();
            PrzerysujWykres();
            AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Wykres wyczyszczony."), QStringLiteral("Chart cleared.")));
        }
        return true;
    }
    if (JestJednym(odp, {"nie", "no", "anuluj", "cancel"})) {
        AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Anulowano - wykres zostaje bez zmian."),
                                             QStringLiteral("Cancelled - the chart stays unchanged.")));
        return true;
    }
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

bool JestLiniaProtokolu(const QString& bezWiodacych)
{
    return bezWiodacych.left(4).compare(QLatin1String("cmd="), Qt::CaseInsensitive) == 0;
}

QString BezWiodacychOdstepow(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace()) ++i;
    return s.mid(i);
}

// The analysis commands recognised on the folded line before any tokenising.
bool JestAnalizaSystemu(const QString& norm)
{
    return (norm.contains(u"analiz") && (norm.contains(u"system") || norm.contains(u"central")))
           || (norm.contains(u"system wentylacyjn") && (norm.contains(u"pomieszcz") || norm.contains(u"zyski")));
}

bool Interpretuj(const QString& wejscie, bool MoznaLLM)
{
    if (OdpowiedzNaCzyszczenie(wejscie)) return true;

    const QString bezWiodacych = BezWiodacychOdstepow(wejscie);
    if (JestLiniaProtokolu(bezWiodacych)) {
        QString odpowiedz, komenda;
        const int status = AsystentProtokolWykonaj(bezWiodacych, odpowiedz, komenda);
        if (status == spPrzepisano) {
            if (!AsystentWykonajLokalnie(komenda, false))
                AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Nie udalo sie wykonac: "),
                                                     QStringLiteral("Could not execute: ")) + komenda);
        } else if (!odpowiedz.isEmpty()) {
            AsystentOdpowiedz(odpowiedz);
        }
        return true;
    }

    const QString linia = PrzetlumaczAngielskieSlowa(wejscie);
    if (MoznaLLM && !AsystentBramka(linia)) return false;
    if (LiniaOdUzytkownika) WykryjJednostkiIP(linia);

    const QString norm = UproscTekst(linia);
    // The variant bank, its comparisons and the two-season sizing.
    if (const std::optional<bool> wynik = KomendaWariantow(linia, norm, MoznaLLM)) return *wynik;
    if (JestAnalizaSystemu(norm)) {
        const bool probny = norm.contains(u"probny");
        // The model's analysis of another whole task starts a fresh card; the
        // user's locked numbers go back into it before it runs.
        QString komenda = linia;
        if (!LiniaOdUzytkownika && !probny) {
            if (CzyNoweZadanie(KartaZadania.get(), ZdanieZadania)) KartaZadania->Wyczysc();
            if (KartaZadania) {
                QStringList uwagi;
                const QString poprawiona =
                    ChronPolaUzytkownika(KartaZadania.get(), komenda, ZdanieZadania, core::CzyPolski(), &uwagi);
                if (!uwagi.isEmpty()) {
                    komenda = poprawiona;
                    AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("UWAGA - STRAZNIK ZALOZEN:"),
                                                         QStringLiteral("NOTE - ASSUMPTION GUARD:"))
                                      + u' ' + uwagi.join(u' '));
                }
            }
        }
        analysis::UstawZgodeNaNowyWykres(ZgodaNaNowyWykresAnalizy);
        odmowaNowegoWykresu = false;
        const bool wynik = analysis::AnalizaSystemu(komenda, MoznaLLM);
        if (odmowaNowegoWykresu) return true;  // the guard has replied
        const QString przyciety = komenda.trimmed();
        if (wynik && !probny && !analysis::AnalizaOdrzucona
            && (przyciety.startsWith(u"analiza system") || przyciety.startsWith(u"analiza central"))) {
            OstatniaKomendaAnalizy = przyciety;
            StanAnalizy = 1;
            if (KartaZadania) {
                KartaZadania->ZKomendy(przyciety, ZdanieZadania);
                if (KartaZadania->TypObiektu < 0) KartaZadania->TypObiektu = TypObiektuZeSlow(ZdanieZadania);
            }
        }
        return wynik;
    }

    // "rysuj wywiew": the exhaust side of the last analysis with recovery; the reply says what came of it.
    if (analysis::JestProsbaOStroneWywiewna(norm)) {
        analysis::RysujStroneWywiewna();
        return true;
    }

    RozbiorPolecenia r = RozbierzPolecenie(linia);
    if (r.Slowa.isEmpty()) return true;
    if (OddacModelowi(r, MoznaLLM)) return false;

    const int nr = WybierzRodzine(r);
    const TRodzinaPolecen& rodzina = RodzinyPolecen()[static_cast<size_t>(nr)];
    r.Wynik = rodzina.Wykonaj ? rodzina.Wykonaj(r, MoznaLLM) : false;
    return r.Wynik;
}

}  // namespace

bool AsystentWykonajLokalnie(const QString& linia, bool MoznaLLM)
{
    const auto ups = [](const QString& wiadomosc) {
        AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Ups - cos poszlo nie tak: "),
                                             QStringLiteral("Oops - something went wrong: ")) + wiadomosc);
        return true;
    };
    try {
        return Interpretuj(linia, MoznaLLM);
    } catch (const std::exception& e) {
        return ups(QString::fromUtf8(e.what()));
    } catch (...) {
        return ups(QString());
    }
}

}  // namespace assistant
