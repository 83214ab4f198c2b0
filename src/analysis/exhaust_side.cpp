// The exhaust side on the chart: EHA at the stored discharge state, an
// intermediate point after the exhaust-side sections (named for the last of
// them), and the processes RA -> (intermediate) -> EHA coloured as exhaust-side
// sections, each at the exhaust mass flow over its start point's density.
#include "analysis/exhaust_side.h"

#include "analysis/block_diagram_state.h"
#include "analysis/messages.h"
#include "assistant/chart_services.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "chart/process_kinds.h"
#include "physics/humid_air.h"

#include <algorithm>

namespace analysis {

namespace {

// Density [kg/m3] of a stored state at the chart pressure; outside 0.3..2 it is taken as 1.2.
double Gestosc(double t, double x)
{
    const double ro = gestosc(x, t, CisnienieBarometryczne);
    return ro >= 0.3 && ro <= 2 ? ro : 1.2;
}

// Adds (or updates) process a-b and gives it the colour while the table has room for it.
void Przemiana(const QString& a, const QString& b, double v, int kolor)
{
    QString komunikat;
    if (!assistant::DodajPrzemiane(a, b, komunikat, v) || IlePrzemian > MaksPrzemian) return;
    for (int n = 1; n <= IlePrzemian; ++n)
        if (Wykres.Przemiany[n].Punkt1 == a && Wykres.Przemiany[n].Punkt2 == b) KoloryPrzemian[n] = kolor + 1;
}

// Inserts the point; on success its actual name (it may carry a "_n" suffix) and the code "WYWIEW".
bool Wstaw(const QString& nazwa, double t, double x, QString& faktyczna, QString& komunikat)
{
    if (!assistant::WstawPunktNaWykres(nazwa, komunikat, t, x)) return false;
    faktyczna = Wykres.Punkty[IlePunktow].Nazwa.str();
    Wykres.Punkty[IlePunktow].KodPrzemiany = QStringLiteral("WYWIEW");
    return true;
}

}  // namespace

bool JestProsbaOStroneWywiewna(const QString& u)
{
    const auto jedno = [&u](std::initializer_list<const char16_t*> slowa) {
        return std::any_of(slowa.begin(), slowa.end(), [&u](const char16_t* s) { return u.contains(QStringView(s)); });
    };
    return u.contains(u"wywiew") && jedno({u"rysuj", u"narysuj", u"pokaz", u"dorysuj", u"draw", u"exhaust"})
           && !jedno({u"analiz", u"centrala", u"nawiewno"});
}

bool RysujStroneWywiewna()
{
    const TStronaWywiewna& w = StronaWywiewna;
    if (!w.Jest) {
        assistant::AsystentOdpowiedz(Wybierz(
            "Najpierw wykonaj analize ukladu z odzyskiem (np. \"analiza system ... odzysk=80 ...\") - wtedy bede mial "
            "dane strony wywiewnej do narysowania.",
            "Run a system analysis with heat recovery first (e.g. \"analiza system ... odzysk=80 ...\") - then I will "
            "have the exhaust-side data to draw."));
        return true;
    }
    QString ra;
    for (int p = 1; p <= std::min(IlePunktow, MaksPunktow) && ra.isEmpty(); ++p)
        if (Wykres.Punkty[p].Nazwa.view().compare(u"RA", Qt::CaseInsensitive) == 0) ra = Wykres.Punkty[p].Nazwa.str();
    if (ra.isEmpty()) {
        assistant::AsystentOdpowiedz(Wybierz("Nie znajduje punktu RA (pomieszczenie) - wykonaj ponownie analize systemu.",
                                             "Point RA (room) is missing - run the system analysis again."));
        return true;
    }
    const double roRA = Gestosc(w.TPom, w.XPom);
    const double m = roRA * w.VWyrzutu;  // [kg/h]

    QString eha, odmowa;
    const bool jestEHA = Wstaw(QStringLiteral("EHA"), w.TWyrzutu, w.XWyrzutu, eha, odmowa);
    bool jestPosredni = false;
    if (w.Sekcje) {
        QString nazwa = QStringLiteral("HRw");
        const int ile = SchematIleSekcjiWywiewu;
        if (ile >= 1 && ile <= kMaksSekcjiWywiewu) {
            const int ostatni = SchematRodzajeWywiewu[size_t(ile - 1)];
            if (ostatni == 3) nazwa = QStringLiteral("CC'");
            else if (ostatni == 4) nazwa = QStringLiteral("HC'");
            else if (ostatni == 5) nazwa = QStringLiteral("SPR");
        }
        QString posredni, komunikat;
        jestPosredni = Wstaw(nazwa, w.TPoSekcjach, w.XPoSekcjach, posredni, komunikat);
        if (jestPosredni) {
            Przemiana(ra, posredni, m / roRA, KolorSekcji(5));
            if (jestEHA) Przemiana(posredni, eha, m / Gestosc(w.TPoSekcjach, w.XPoSekcjach), KolorSekcji(7));
        }
    } else if (jestEHA) {
        Przemiana(ra, eha, m / roRA, KolorSekcji(7));
    }
    if (jestEHA || jestPosredni) {
        WykresZmieniony = true;
        PrzerysujWykres();
    }
    if (jestEHA) {
        assistant::AsystentOdpowiedz(Wybierz(
            "Narysowalem przemiany po stronie WYWIEWNEJ: RA -> (rekuperator) -> EHA (wyrzutnia). Powietrze wywiewane "
            "zmienia stan w rekuperatorze, wymieniajac cieplo z powietrzem nawiewanym.",
            "Drew the EXHAUST-side processes: RA -> (recuperator) -> EHA (exhaust). The exhaust air changes state "
            "across the recuperator as it exchanges heat with the supply air."));
        return true;
    }
    assistant::AsystentOdpowiedz(
        Wybierz("NIE udalo sie narysowac strony wywiewnej - punkt EHA zostal odrzucony: ",
                "FAILED to draw the exhaust side - the EHA point was rejected: ")
        + odmowa
        + Wybierz(" Wykonaj ponownie analize systemu (stany wywiewne zostana przeliczone) i sprobuj jeszcze raz.",
                  " Re-run the system analysis (the exhaust-side states will be recomputed) and try again."));
    return false;
}

}  // namespace analysis
