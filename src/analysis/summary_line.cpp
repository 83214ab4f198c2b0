// The rotor estimate of every run and the trial run's end: one machine-readable
// line of key=value pairs for the assistant's agent step, the headline values,
// the energy-balance hand-over and a short answer. Nothing is drawn.
#include "analysis/chain.h"
#include "analysis/formatters.h"
#include "analysis/last_analysis.h"
#include "analysis/messages.h"
#include "analysis/run_end.h"
#include "analysis/solver_air.h"
#include "assistant/session/session.h"
#include "assistant/room_types.h"
#include "assistant/task_card.h"
#include "assistant/task_card/card_text.h"
#include "platform/numtext.h"
#include "selftest/batch_mode.h"

#include <cmath>

namespace analysis {

// Turns a solved TKontekstAnalizy into one text line and a set of globals. SzacujRotor fills
// SzacunekRotora, which LiniaPodsumowania only reads, so the estimate has to run before the line
// is built. ZakonczProbnaAnalize ends a trial run: it stores the headline values in
// OstatniaAnaliza, keeps the line in WynikProbnyAnalizy, may hand over a balance correction, then
// answers. BilansNawiewu works from the context and is called both for the line and for the
// hand-over, so the two agree as long as k does not change between them.
QString WynikProbnyAnalizy;
bool CzekaWynikProbny = false;
bool BilansDoPoprawy = false;
QString KomendaBilansu;
double WymaganaTNawiewu = kBrak;
QString PodpowiedzBilansu;
TSzacunekRotora SzacunekRotora;

namespace {

// Fixed notation with `miejsca` decimals after rounding to `precyzja`
// significant digits (exponent form beyond them); "?" for NaN.
QString Stala(double v, int miejsca, int precyzja)
{
    if (std::isnan(v))
        return QStringLiteral("?");
    return numtext::FloatToStrFixed(v, precyzja, miejsca);
}
// Rounded to an integer, halves to even; "?" for NaN.
QString Calkowita(double v)
{
    if (std::isnan(v))
        return QStringLiteral("?");
    return numtext::FixedStr(v, 0);
}

QString SlowoFlagi(int kod)
{
    // Code 13 does not arrive here from LiniaPodsumowania, which files it under info. A code
    // without a word is printed as its number, so a new flag still shows in the line.
    switch (kod) {
    case 1: return QStringLiteral("NAGRZEWNICA_CHLODZI");
    case 2: return QStringLiteral("CHLODNICA_GRZEJE");
    case 3: return QStringLiteral("NAWILZACZ_OSUSZA");
    case 4: return QStringLiteral("OSUSZACZ_NAWILZA");
    case 7: return QStringLiteral("PONIZEJ_ADP");
    case 8: return QStringLiteral("WODNY_GRZEJE");
    case 10: return QStringLiteral("SORPCJA_CHLODZI");
    case 11: return QStringLiteral("MGLA");
    case 12: return QStringLiteral("PONIZEJ_5GKG");
    default: return QString::number(kod);
    }
}

}  // namespace

bool NadmiarDanych(const TKontekstAnalizy& k)
{
    // The inputs are over-determined when gains, airflow and room temperature are all set and the
    // supply temperature was not derived from the balance: nothing is left free to close it.
    return k.ZyskiPodane && !k.VNawiewDobierany && !k.StrumienNarzucony && !k.PriorytetSwiezego
           && Podana(k.TPomPodana) && !k.TNawiewuZBilansu;
}

TBilansNawiewu BilansNawiewu(const TKontekstAnalizy& k)
{
    TBilansNawiewu b;
    // The negated comparisons also reject NaN, which would pass a plain "less than" test. The
    // default result then leaves Chybiony as the struct initialises it.
    if (!k.ZyskiPodane || !(k.VNawiew > 1) || !Podana(k.QZyski) || !(std::abs(k.QZyski) > 0.05))
        return b;
    // The floor of 1 kg/h keeps the division by m below from blowing up.
    const double m = std::max(ObliczStrumienMasyPowietrza(k), 1.0);
    b.QNawiewu = (k.HPom - k.HNawiewu) * m / 3600;
    // The tolerance is 5 % of the gains plus 0.05 kW. For gains of 10 kW it is 0.55 kW: a supply
    // removing 9.5 kW passes, one removing 9.4 kW is a miss.
    if (!(std::abs(b.QNawiewu - k.QZyski) > 0.05 * std::abs(k.QZyski) + 0.05))
        return b;
    b.Chybiony = true;
    // The balance solved backwards for the supply enthalpy. With a room at 50 kJ/kg, gains of 10
    // kW and 3600 kg/h it gives 40 kJ/kg; the temperature is then read at the unchanged supply
    // moisture.
    const double hWym = k.HPom - k.QZyski * 3600 / m;
    b.TWymagana = powietrze::TzH(hWym, k.XNawiewu);
    return b;
}

int TypPomieszczenia()
{
    // The task card wins; a missing card or a negative type falls back to the words of the task
    // sentence. The result may still be negative, so callers check the range.
    int typ = assistant::KartaZadania ? assistant::KartaZadania->TypObiektu : -1;
    if (typ < 0)
        typ = assistant::TypObiektuZeSlow(assistant::ZdanieZadania);
    return typ;
}

double SHRNawiewu(const TKontekstAnalizy& k)
{
    // A slope near zero, or NaN, returns 0 instead of dividing by it.
    if (!(std::abs(k.EpsPom) > 0.001))
        return 0;
    // The latent share is the vapour enthalpy divided by the room slope in kJ/kg. For a slope of
    // 10000 and a supply at 16 C: 1 - 2530.4 / 10000 = 0.75.
    return 1 - (2501 + 1.84 * k.TNawiewu) / k.EpsPom;
}

void SzacujRotor(const TKontekstAnalizy& k)
{
    // Cleared before any test, so a run that does not qualify cannot keep the previous run's
    // estimate.
    SzacunekRotora = {};
    bool odzysk = false;
    for (int i = 1; i <= k.IleSekcji; ++i)
        odzysk = odzysk || k.Sekcje[i].Rodzaj == kOdzysk;
    // The estimate is for a system that has heat recovery but transfers practically no moisture
    // with it; it shows what a moisture-transferring rotor would add.
    if (!odzysk || k.EtaWilgociUkladu > 0.001 || !(k.EtaOdzyskuUkladu > 0.01) || !Podana(k.XZew) || !Podana(k.XPom)
        || !(k.VNawiew > 1) || !(k.GestoscNawiewu > 0.1))
        return;
    TSzacunekRotora& r = SzacunekRotora;
    // Moisture effectiveness is taken equal to the heat effectiveness but capped: 0.60 stays 0.60,
    // 0.80 becomes 0.75.
    r.EtaX = std::min(k.EtaOdzyskuUkladu, 0.75);
    r.Dx = (k.XPom - k.XZew) * r.EtaX;
    // An intake flow below 1 m3/h counts as not set, and the supply flow stands in for it.
    const double v = k.VCzerpni < 1 ? k.VNawiew : k.VCzerpni;
    // Dx keeps its sign, while M and Q are magnitudes. For 1000 m3/h at 1.2 kg/m3 and Dx = 0.002
    // kg/kg, M is 2.4 kg/h and, with a room at 22 C, Q is about 1.7 kW.
    r.M = v * k.GestoscNawiewu * std::abs(r.Dx);
    r.Q = (2501 + 1.84 * k.TPom) * r.M / 3600;
    r.Jest = r.Q > 0.5 && std::abs(r.Dx) > 0.0002;
}

QString LiniaPodsumowania(const TKontekstAnalizy& k)
{
    // Optional keys are left out when their value is not given, so a reader has to look pairs up
    // by key and not by position.
    const double v = k.VNawiew;
    QString l = QStringLiteral("sezon=") + (k.Lato ? QStringLiteral("lato") : QStringLiteral("zima"));
    l += QStringLiteral(" vn_m3h=") + Calkowita(v);
    l += QStringLiteral(" swieze_m3h=") + Calkowita(k.VCzerpni);
    l += QStringLiteral(" recyrkulacja_pct=") + Calkowita((Podana(k.Recyrkulacja) ? k.Recyrkulacja : 0) * 100);
    l += QStringLiteral(" tpom_c=") + Stala(k.TPom, 1, 6);
    l += QStringLiteral(" xpom_gkg=") + Stala(k.XPom * 1000, 2, 6);
    // RhPomieszczenia is a fraction and is capped at 100 %, whereas RhPomPodana below is already
    // in percent.
    l += QStringLiteral(" rh_uzyskane_pct=") + Calkowita(std::min(k.RhPomieszczenia, 1.0) * 100);
    if (Podana(k.RhPomPodana))
        l += QStringLiteral(" rh_cel_pct=") + Calkowita(k.RhPomPodana);
    if (Podana(k.TPomPodana) && Podana(k.RhPomPodana))
        l += QStringLiteral(" xpom_cel_gkg=")
             + Stala(wilgoc_x(k.RhPomPodana / 100, cisnienie_nasycenia(k.TPomPodana), CisnienieBarometryczne) * 1000,
                     2, 6);
    l += QStringLiteral(" tnaw_c=") + Stala(k.TNawiewu, 1, 6);
    l += QStringLiteral(" xnaw_gkg=") + Stala(k.XNawiewu * 1000, 2, 6);
    l += QStringLiteral(" tzew_c=") + Stala(k.TZew, 1, 6);
    l += QStringLiteral(" xzew_gkg=") + Stala(k.XZew * 1000, 2, 6);
    if (Podana(k.QZyski))
        l += QStringLiteral(" zyski_q_kw=") + Stala(k.QZyski, 1, 8);
    // The test also protects the division: without a room volume no air-change keys are written.
    if (k.Kubatura > 0) {
        const double wymiany = v / k.Kubatura;
        l += QStringLiteral(" kubatura_m3=") + Stala(k.Kubatura, 0, 12);
        l += QStringLiteral(" wymiany_1h=") + Stala(wymiany, 1, 7);
        const int typ = TypPomieszczenia();
        // This wide band applies when the room type is unknown or outside the table.
        double min = 0.3, max = 60;
        if (typ >= 0 && typ < assistant::LiczbaTypowObiektow()) {
            const assistant::TTypObiektu t = assistant::TypObiektuNr(typ);
            // A space separates the pairs, so spaces inside a value become underscores.
            l += QStringLiteral(" typ_obiektu=") + QString(t.NazwaEn).replace(u' ', u'_');
            min = t.AchMin;
            max = t.AchMax;
        }
        l += QStringLiteral(" wymiany_pasmo=") + assistant::FormatujLiczbeKarty(min) + u'-'
             + assistant::FormatujLiczbeKarty(max);
        // A small slack keeps rounding from raising the flag: with an upper limit of 8, 8.005
        // passes and 8.02 is reported.
        if (wymiany > max + 0.01 || wymiany < min - 0.005)
            l += QStringLiteral(" wymiany_poza_pasmem=1");
    }
    if (!k.NieznaneKlucze.trimmed().isEmpty())
        l += QStringLiteral(" klucze_obce=") + k.NieznaneKlucze.trimmed().replace(u' ', u',');
    if (NawilzaczNasycony && Podana(TMinNawilzacza))
        l += QStringLiteral(" nawilz_nasycony=1 nawilz_tmin_c=") + Stala(TMinNawilzacza, 1, 6);
    // The index is checked before the section is read; the wall temperature is reported only when
    // the solver used it to meet the RH target.
    if (k.Solver.CelRHScianka && k.SekcjaCeluRH > 0 && k.SekcjaCeluRH <= k.IleSekcji
        && Podana(k.Sekcje[k.SekcjaCeluRH][Par::TSc]))
        l += QStringLiteral(" adp_dobrane_c=") + Stala(k.Sekcje[k.SekcjaCeluRH][Par::TSc], 1, 6);
    if (Podana(k.MwZyski))
        l += QStringLiteral(" zyski_mw_kgh=") + Stala(k.MwZyski, 1, 8);
    if (k.EtaWilgociUkladu > 0.001)
        l += QStringLiteral(" odzysk_wilgoci_pct=") + Calkowita(k.EtaWilgociUkladu * 100);
    if (SzacunekRotora.Jest)
        l += QStringLiteral(" rotor_higro_kw=") + Stala(SzacunekRotora.Q, 1, 8) + QStringLiteral(" rotor_higro_kgh=")
             + Stala(SzacunekRotora.M, 1, 8) + QStringLiteral(" rotor_higro_etax=")
             + Calkowita(SzacunekRotora.EtaX * 100);

    QStringList etykiety, flagi, info;
    for (int i = 1; i <= k.IleSekcji; ++i) {
        const TSekcjaAnalizy& s = k.Sekcje[i];
        etykiety << s.Etykieta;
        if (s.FlagaFizyki == 13)
            info << s.Etykieta + QStringLiteral(":KONDENSACJA_GLEBOKA");
        else if (s.FlagaFizyki != 0)
            flagi << s.Etykieta + u':' + SlowoFlagi(s.FlagaFizyki);
    }
    if (k.PrzeciazenieChlodnicy)
        flagi << QStringLiteral("MOC_PONAD_ADP");
    if (Podana(k.TWodyZasilanie)) {
        const auto kropka = [](double t) { return numtext::FormatFloat(QStringLiteral("0.0"), t, u'.'); };
        QString w = QStringLiteral("WODA:") + kropka(k.TWodyZasilanie);
        if (Podana(k.TWodyPowrot))
            w += u'/' + kropka(k.TWodyPowrot);
        // The ADP shown is the water supply temperature plus a fixed 2.5 K, so water at 7/12 gives
        // "WODA:7.0/12.0->ADP=9.5".
        info << w + QStringLiteral("->ADP=") + kropka(k.TWodyZasilanie + 2.5);
    }
    l += QStringLiteral(" sekcje=") + etykiety.join(u',');
    // This key is written even without flags, as "brak", while info is dropped when empty.
    l += flagi.isEmpty() ? QStringLiteral(" flagi=brak") : QStringLiteral(" flagi=") + flagi.join(u',');
    if (!info.isEmpty())
        l += QStringLiteral(" info=") + info.join(u',');
    const TBilansNawiewu b = BilansNawiewu(k);
    if (b.Chybiony) {
        l += QStringLiteral(" bilans_zly=1 qnaw_kw=") + Stala(b.QNawiewu, 1, 8) + QStringLiteral(" tnaw_wymagane_c=")
             + Stala(b.TWymagana, 1, 7);
        if (NadmiarDanych(k))
            l += QStringLiteral(" nadmiar_danych=1");
    }
    return l;
}

void ZakonczProbnaAnalize(TKontekstAnalizy& k)
{
    if (!AnalizaCicha)
        assistant::PokazKomentarzZdarzenia(QStringLiteral("optymalizacja"));

    OstatniaAnaliza.Jest = true;
    OstatniaAnaliza.V = k.VNawiew;
    OstatniaAnaliza.TPom = k.TPom;
    OstatniaAnaliza.RhPom = k.RhPomieszczenia * 100;
    OstatniaAnaliza.TNawiewu = k.TNawiewu;
    OstatniaAnaliza.SHR = SHRNawiewu(k);

    WynikProbnyAnalizy = LiniaPodsumowania(k);
    const TBilansNawiewu b = BilansNawiewu(k);
    // The correction is stored only in batch mode, and not for over-determined inputs, where a new
    // supply temperature would contradict what was given.
    if (b.Chybiony && selftest::TrybWsadowy && !NadmiarDanych(k)) {
        BilansDoPoprawy = true;
        ZapiszKorekteBilansu(k, b.TWymagana, 15);
    }
    if (!AnalizaCicha)
        CzekaWynikProbny = true;

    const QString odpowiedz = Wybierz("DOBOR PROBNY (", "TRIAL SIZING (")
                              + (k.Lato ? Wybierz("lato", "summer") : Wybierz("zima", "winter")) + QStringLiteral("): ")
                              + Wybierz("strumien nawiewu = ", "supply airflow = ") + FormatujPrzeplywSIIP(k.VNawiew)
                              + QStringLiteral("; ") + Wybierz("pomieszczenie ", "room ")
                              + FormatujTemperatureSIIP(k.TPom) + QStringLiteral(" / ")
                              + numtext::FixedStr(std::min(k.RhPomieszczenia, 1.0) * 100, 0) + QStringLiteral("% RH; ")
                              + Wybierz("nawiew ", "supply ") + FormatujTemperatureSIIP(k.TNawiewu) + QStringLiteral(". ")
                              + Wybierz("Nie narysowano - to dobor do porownania.",
                                        "Not drawn - this is a sizing for comparison.");
    assistant::AsystentOdpowiedz(odpowiedz);
}

}  // namespace analysis
