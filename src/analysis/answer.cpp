// The answer of a drawn analysis: the header with the airflows and the room and
// supply states, the notes and advisories in their fixed order, the section
// layout, legend and offer, numbered paragraph by paragraph; then the stored
// results for the data sheet, the variants and the assistant's context.
#include "analysis/formatters.h"
#include "analysis/last_analysis.h"
#include "analysis/messages.h"
#include "analysis/chain.h"
#include "analysis/run_end.h"
#include "analysis/solver_air.h"
#include "assistant/session/session.h"
#include "assistant/task_card.h"
#include "platform/numtext.h"

#include <cmath>

namespace analysis {

namespace {

// PonumerujOdpowiedz splits at the line feed and trims the carriage return away with the other
// trailing white space.
const QString kNowaLinia = QStringLiteral("\r\n");


// Returns the first paragraph. The plausibility notes come back separately through the second
// parameter, so that the caller can put them after the finished header.
QString Naglowek(const TKontekstAnalizy& k, QString& uwagiWiarygodnosci)
{
    QString t = Wybierz("Analiza systemu (", "System analysis (")
                + (k.Lato ? Wybierz("lato", "summer") : Wybierz("zima", "winter")) + QStringLiteral("): ")
                + Wybierz("strumien nawiewu = ", "supply airflow = ") + FormatujPrzeplywSIIP(k.VNawiew);
    // Kubatura is 0 when no volume was given, which also protects the division. Airflow and volume
    // are both SI by now, so 1200 / 300 gives 4.0 changes per hour in either unit system; the
    // volume alone is turned back into ft3 for printing.
    if (k.Kubatura > 0) {
        const bool ip = k.JednostkiIP;
        t += QStringLiteral(" (= ") + numtext::FixedStr(k.VNawiew / k.Kubatura, 1)
             + Wybierz(" wymian/h przy kubaturze ", " air changes/h at a room volume of ")
             + numtext::FixedStr(ip ? k.Kubatura / 0.0283168 : k.Kubatura, 0)
             + (ip ? QStringLiteral(" ft3)") : QStringLiteral(" m3)"));
        if (k.VZWymian)
            t += Wybierz(" [strumien POLICZONY z kubatury i krotnosci wymian]",
                         " [airflow COMPUTED from the room volume and the air-change rate]");
    }
    // Item 2: the air-change statement and its plausibility notes.
    NotaWymian(k, t, uwagiWiarygodnosci);
    // Item 3: exhaust airflow and the flow balance.
    if (!k.VNawiewDobierany || k.WywiewPodany) {
        t += Wybierz(", wywiew = ", ", exhaust = ") + FormatujPrzeplywSIIP(k.VWywiew);
        // A difference of up to 0.5 m3/h counts as balanced, so rounding does not set off the
        // note. An exhaust that was not given does not set it off either.
        if (k.WywiewPodany && std::abs(k.VWywiew - k.VNawiew) > 0.5) {
            t += Wybierz(" (uklad NIEZROWNOWAZONY: odzysk liczony przy Vwy/Vcz<>1, recyrkulacja odnoszona do "
                         "strumienia wywiewanego)",
                         " (UNBALANCED system: recovery computed with Vwy/Vcz<>1, recirculation referenced to the "
                         "exhaust stream)");
            // The split into intake and recirculated air is printed only for a chain that has a
            // mixing or a recovery section.
            if (k.MaMieszanie || k.MaOdzysk)
                t += Wybierz(" [strumienie: czerpnia ", " [flows: intake ") + numtext::FixedStr(k.VCzerpni, 0)
                     + Wybierz(" + recyrkulacja ", " + recirculation ") + numtext::FixedStr(k.VRecyrkulacji, 0)
                     + Wybierz(" = nawiew ", " = supply ") + numtext::FixedStr(k.VNawiew, 0)
                     + Wybierz("; przez rekuperator na wyrzut ", "; through the recuperator to exhaust ")
                     + FormatujPrzeplywSIIP(k.VWyrzutu) + QStringLiteral("]");
        }
    }
    // Item 4: room and supply.
    t += QStringLiteral("; ") + Wybierz("pomieszczenie ", "room ") + FormatujTemperatureSIIP(k.TPom)
         + QStringLiteral(" / ") + numtext::FixedStr(std::min(k.RhPomieszczenia, 1.0) * 100, 0)
         + QStringLiteral("% RH");
    if (k.TPomZZyskow || k.TPomZSHR)
        t += Wybierz(" (wyliczone)", " (computed)");
    t += QStringLiteral("; ") + Wybierz("nawiew ", "supply ") + FormatujTemperatureSIIP(k.TNawiewu);
    // With eps practically zero the SHR part is left out.
    if (std::abs(k.EpsPom) > 0.001)
        t += QStringLiteral("; SHR=") + numtext::FixedStr(SHRNawiewu(k), 2) + QStringLiteral(" (eps=")
             + numtext::FixedStr(k.EpsPom, 0) + QStringLiteral(" kJ/kg)");
    t += QStringLiteral(". ") + Wybierz("Punkty i przemiany narysowane na wykresie.", "Points and processes drawn on the chart.");
    return t;
}

QString LiniaUkladu(const TKontekstAnalizy& k)
{
    QString u;
    // With full recirculation the line starts at MA, not at OA. Recovery and mixing sections are
    // skipped along with the idle ones, and the early return keeps the supply-and-exhaust tag off.
    if (k.PelnaRecyrkulacja) {
        u = QStringLiteral("MA(=RA)");
        for (int i = 1; i <= k.IleSekcji; ++i) {
            const int r = k.Sekcje[i].Rodzaj;
            if (r != kOdzysk && r != kMieszanie && !k.SekcjaBezczynna[i])
                u += QStringLiteral(" -> ") + PodajNazweSekcji(i, k);
        }
        u += QStringLiteral(" -> RA")
             + Wybierz("  (100% recyrkulacji: MA=RA, bez powietrza swiezego - uklad obiegowy)",
                       "  (100% recirculation: MA=RA, no fresh air - recirculating unit)");
        return u;
    }
    // Idle sections are left out, so the line shows the chain as it works, for example "OA -> HR
    // -> CC -> RA".
    u = QStringLiteral("OA");
    for (int i = 1; i <= k.IleSekcji; ++i)
        if (!k.SekcjaBezczynna[i])
            u += QStringLiteral(" -> ") + PodajNazweSekcji(i, k);
    u += QStringLiteral(" -> RA");
    if (k.MaMieszanie)
        u += Wybierz("  (recyrkulacja RA->MA)", "  (recirculation RA->MA)");
    if (UkladNawiewnoWywiewny(k))
        u += Wybierz("  [nawiewno-wywiewna: EHA/wyrzutnia]", "  [supply-and-exhaust: EHA]");
    return u;
}

// Fills two records: OstatniaAnaliza with the request and the answer, and WynikOstatniejAnalizy
// with the flows, densities and states. A value that both hold has to be changed in both places.
void ZapiszWyniki(const TKontekstAnalizy& k, const QString& odpowiedz, const QString& uklad)
{
    OstatniaAnaliza.Jest = true;
    OstatniaAnaliza.V = k.VNawiew;
    OstatniaAnaliza.TPom = k.TPom;
    OstatniaAnaliza.RhPom = std::min(k.RhPomieszczenia, 1.0) * 100;
    OstatniaAnaliza.TNawiewu = k.TNawiewu;
    OstatniaAnaliza.SHR = SHRNawiewu(k);
    SezonOstatniejAnalizy = k.Lato ? TSezon::Lato : TSezon::Zima;
    // The user's last question is preferred; if it is blank, the first 400 characters of the raw
    // command stand in for it.
    OstatniaAnaliza.Prosba = assistant::OstatniePytanie.trimmed().isEmpty()
                                 ? k.KomendaWejsciowa.left(400)
                                 : assistant::OstatniePytanie;
    ZadanieZredagowane.clear();
    OstatniaAnaliza.Odpowiedz = odpowiedz;
    // This record has no mark for missing gains, they are simply 0. In the second record
    // ZyskiPodane tells a true zero from gains that were not given.
    OstatniaAnaliza.Q = Podana(k.QZyski) ? k.QZyski : 0;
    OstatniaAnaliza.Mw = Podana(k.MwZyski) ? k.MwZyski : 0;

    using powietrze::P;
    // Built as a new record and assigned whole at the end, so fields not set here return to their
    // defaults instead of keeping values from the previous analysis.
    TWynikOstatniejAnalizy w;
    w.Jest = true;
    w.Lato = k.Lato;
    w.ZyskiPodane = k.ZyskiPodane && Podana(k.QZyski) && Podana(k.MwZyski);
    w.Q = w.ZyskiPodane ? k.QZyski : 0;
    w.Mw = w.ZyskiPodane ? k.MwZyski : 0;
    w.VNawiew = k.VNawiew;
    w.VWywiew = k.VWywiew;
    w.VCzerpni = k.VCzerpni;
    w.VRecyrkulacji = k.VRecyrkulacji;
    w.VCzerpniZew = k.VCzerpniZew;
    w.GestoscPom = k.GestoscPom;
    w.GestoscZew = gestosc(k.XZew, k.TZew, P());
    w.GestoscNawiewu = k.GestoscNawiewu;
    w.GestoscSuchaPom = gestosc_sucha(k.XPom, k.TPom, P());
    w.GestoscSuchaNawiewu = gestosc_sucha(k.XNawiewu, k.TNawiewu, P());
    w.TZew = k.TZew;
    w.RhZew = powietrze::RH(k.TZew, k.XZew) * 100;
    w.TPom = k.TPom;
    w.RhPom = std::min(k.RhPomieszczenia, 1.0) * 100;
    w.TNawiewu = k.TNawiewu;
    w.XNawiewu = k.XNawiewu;
    w.Uklad = uklad;
    // The outer trim removes the joining space when one of the two notes is empty.
    w.Uwagi = (k.UwagiBilansu.trimmed() + u' ' + k.UwagiAnalizy.trimmed()).trimmed();
    w.OstrzezeniaFizyki = OstrzezeniaAnalizy;
    const double m = k.GestoscNawiewu * k.VNawiew;
    // Without gains, or with a mass flow of 1 kg/h or less, the required supply state is not
    // computed; this also keeps the divisions below away from zero.
    if (w.ZyskiPodane && m > 1) {
        // The supply state that would carry the gains at this mass flow. With density 1.2 and 3000
        // m3/h, m is 3600, so a Q of 10 puts the required enthalpy 10 below that of the room.
        w.HWymagane = k.HPom - 3600 * k.QZyski / m;
        // Moisture content cannot be negative, so large moisture gains at a small airflow stop at
        // 0.
        w.XWymagane = std::max(0.0, k.XPom - k.MwZyski / m);
        w.TWymagane = powietrze::TzH(w.HWymagane, w.XWymagane);
        // A temperature outside -80 to 150, or NaN, marks the required state as absent, although
        // the numbers stay in the record.
        w.WymaganyNawiewJest = w.TWymagane > -80 && w.TWymagane < 150;
    }
    WynikOstatniejAnalizy = w;
}

}  // namespace

bool UkladNawiewnoWywiewny(const TKontekstAnalizy& k)
{
    // Full recirculation rules the exhaust side out whatever else is present. The words are looked
    // up in KomendaPelna, because the working text has had clauses blanked.
    return !k.PelnaRecyrkulacja
           && (k.MaOdzysk || k.MaMieszanie || k.KomendaPelna.contains(QStringLiteral("wywiew"))
               || k.KomendaPelna.contains(QStringLiteral("nawiewno")) || k.IleSekcjiWywiewu > 0);
}

QString PonumerujOdpowiedz(const QString& odpowiedz)
{
    // These have to match the beginnings of the paragraphs composed in OdpowiedzAnalizy, in both
    // languages. If the wording there changes and this list does not, those paragraphs get
    // numbers.
    static const char* const bezNumeru[] = {"Przyjety uklad sekcji", "Assumed section layout", "Legenda:",
                                            "Legend:", "Chcesz cos zmienic", "Want to change"};
    QStringList linie;
    for (QString l : odpowiedz.split(u'\n')) {
        // Trimming also empties lines that held only white space, and those are then dropped, so
        // the notes may contain stray blank lines without harm.
        while (!l.isEmpty() && l.back().isSpace())
            l.chop(1);
        if (!l.isEmpty())
            linie << l;
    }
    if (linie.isEmpty())
        return {};
    // The header is the first line and carries no number.
    QString wynik = linie.first();
    int numer = 0;
    for (qsizetype i = 1; i < linie.size(); ++i) {
        const QString& l = linie[i];
        bool numerowana = true;
        for (const char* p : bezNumeru)
            if (l.startsWith(QLatin1String(p)))
                numerowana = false;
        wynik += kNowaLinia + kNowaLinia;
        // A paragraph without a number does not use one up: header, note, "Legenda:", note comes
        // out as header, "1) note", "Legenda:", "2) note".
        if (numerowana)
            wynik += QString::number(++numer) + QStringLiteral(") ");
        wynik += l;
    }
    return wynik;
}

void OdpowiedzAnalizy(TKontekstAnalizy& k)
{
    QString uwagiWiarygodnosci;
    QString odp = Naglowek(k, uwagiWiarygodnosci);
    // The notes from here on are appended in the order in which they will be numbered, so moving a
    // call changes the numbers the reader sees.
    odp += uwagiWiarygodnosci;
    NotyParametrow(k, odp);
    NotyNadmiaruIOdzysku(k, odp);
    PoradyWilgotnosciPomieszczenia(k, odp);
    PoradyNawilzaniaIOsuszania(k, odp);
    PoradyTemperaturyIStrumienia(k, odp);
    PodpowiedziChlodnicyIKomfortu(k, odp);
    NotyKorektISekcjiBezczynnych(k, odp);
    DodajLinieSHR(k, odp);

    // Composed once and used twice, in the text and in the stored result, so the two agree.
    const QString uklad = LiniaUkladu(k);
    odp += kNowaLinia + Wybierz("Przyjety uklad sekcji: ", "Assumed section layout: ") + uklad + u'.';
    odp += kNowaLinia
           + Wybierz("Legenda: OA=czerpnia, HR=odzysk, MA=mieszanie, CC=chlodnica, HC=nagrzewnica, HU=nawilzacz, "
                     "DH=osuszacz, RA=pomieszczenie.",
                     "Legend: OA=intake, HR=recovery, MA=mixing, CC=cooling coil, HC=heating coil, HU=humidifier, "
                     "DH=dehumidifier, RA=room.");
    odp += kNowaLinia
           + Wybierz("Chcesz cos zmienic (kolejnosc sekcji, parametry, inna konfiguracja)? Napisz to zwyklym zdaniem "
                     "- wykonam analize od nowa i przerysuje wykres. Moge tez SPRAWDZIC, czy da sie ulozyc BARDZIEJ "
                     "OPTYMALNY uklad dla tego zadania i porownac oba warianty - napisz np. \"zoptymalizuj i "
                     "porownaj\".",
                     "Want to change something (section order, parameters, a different configuration)? Just say it "
                     "in plain words - I will rerun the analysis and redraw the chart. I can also CHECK whether a "
                     "MORE OPTIMAL layout exists for this task and compare both variants - just write e.g. "
                     "\"optimise and compare\".");

    // The favourable comment appears only when neither the balance nor the analysis left a remark
    // and the run is not a quiet one.
    if (k.UwagiBilansu.trimmed().isEmpty() && k.UwagiAnalizy.trimmed().isEmpty() && !AnalizaCicha)
        assistant::PokazKomentarzZdarzenia(QStringLiteral("analiza_ok"));
    if (!k.UwagiBilansu.trimmed().isEmpty())
        odp += kNowaLinia + k.UwagiBilansu.trimmed();
    if (!k.UwagiAnalizy.isEmpty())
        odp += kNowaLinia + k.UwagiAnalizy;

    // Numbering comes last, because a paragraph added afterwards would have no number.
    const QString numerowana = PonumerujOdpowiedz(odp);
    // The results are stored before the answer goes out, and the same numbered text is used for
    // both.
    ZapiszWyniki(k, numerowana, uklad);
    assistant::AsystentOdpowiedz(numerowana);
}

}  // namespace analysis
