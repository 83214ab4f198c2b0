// The local interpreter's frame: special lines first, then the word analysis
// and the family table; an exception on the way is answered in the chat.
#include "assistant_commands/interpreter.h"

#include "analysis/new_chart.h"
#include "assistant_commands/analysis_commands.h"
#include "assistant_commands/command_analysis.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/protocol.h"
#include "assistant_commands/variant_commands.h"
#include "assistant/language.h"
#include "assistant/request_text.h"
#include "assistant/session/session.h"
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
    // The analysis engine's commands, in their order: the exhaust side, the
    // variant bank and its comparisons and table, then the diagram, the log,
    // two-season sizing, the correction and the analysis itself. The first
    // whose words the line holds takes it, an analysis line too.
    if (const std::optional<bool> wynik = KomendaStronyWywiewnej(norm)) return *wynik;
    if (const std::optional<bool> wynik = KomendaWariantow(norm)) return *wynik;
    if (const std::optional<bool> wynik = KomendaAnalizy(linia, norm, MoznaLLM)) return *wynik;

    RozbiorPolecenia r = RozbierzPolecenie(linia);
    r.Linia = wejscie;  // as the batch showed it to the user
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
