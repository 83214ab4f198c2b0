// Installation kinds: recognition from the fluid, their recommended velocities
// and R limits, names and design hints, and the sprinkler design formulas
// (design density × area, pressure from K and Q, number of heads).
#include "network/engine/installation_kinds.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

namespace network {

namespace {

struct Rodzaj {
    const char16_t* nazwaPL;
    const char16_t* nazwaEN;
    double vMin, vMax, vPodMin, vPodMax;   // [m/s]
    double rMaks;                          // [Pa/m]
};

const Rodzaj kRodzaje[LiczbaRodzajowInstalacji] = {
    {u"Instalacja wodna / grzewcza", u"Water / heating system", 0.5, 2.0, 0.3, 1.0, 150},
    {u"Instalacja na roztworze glikolu", u"Glycol solution system", 0.5, 2.0, 0.3, 1.0, 150},
    {u"Instalacja parowa", u"Steam system", 15, 40, 10, 25, 400},
    {u"Instalacja sprężonego powietrza", u"Compressed air system", 3, 10, 3, 15, 300},
    {u"Instalacja próżniowa", u"Vacuum system", 5, 20, 5, 20, 100},
    {u"Instalacja wentylacyjna", u"Ventilation system", 3, 6, 1.5, 3, 1},
    {u"Instalacja gazowa", u"Gas system", 2, 10, 2, 6, 20},
    {u"Instalacja tryskaczowa", u"Sprinkler system", 1, 6, 1, 10, 500},
    {u"Kanalizacja grawitacyjna", u"Gravity drainage", 0.7, 3.0, 0.7, 2.5, 50},
};

// Design hints: a paragraph and the points to watch, one entry per kind.
struct Wskazowki {
    const char16_t* akapit;
    std::initializer_list<const char16_t*> punkty;
};

const Wskazowki kWskazowkiPL[LiczbaRodzajowInstalacji] = {
    {u"Instalację wodną liczy się jako przepływ cieczy nieściśliwej: opory liniowe z równania Darcy'ego-Weisbacha "
     u"i współczynnika Colebrooka, opory miejscowe ze współczynników ζ. Gęstość i lepkość wody trzeba przyjąć dla "
     u"temperatury pracy: woda o temperaturze 80 °C jest o około 3 % lżejsza i dwa razy mniej lepka niż w 20 °C.",
     {u"• W obiegu zamkniętym hydrostatyka znosi się sama – ustawienie „układ otwarty” musi być wyłączone.",
      u"• Powyżej około 2 m/s w rurach stalowych pojawiają się szumy i erozja.",
      u"• Poniżej 0,3 m/s w odgałęzieniach powietrze nie dociera do odpowietrzników.",
      u"• Nadwyżkę ciśnienia na krótkich obiegach trzeba zdławić zaworem lub zwężeniem średnicy."}},
    {u"Roztwór glikolu liczy się jak wodę, ale z jego własną gęstością i lepkością. Przy stężeniu 30–40 % gęstość "
     u"rośnie o kilka procent, a lepkość w niskiej temperaturze dwu- do czterokrotnie. Obliczenia prowadzi się dla "
     u"najniższej temperatury pracy, bo wtedy opory są największe.",
     {u"• Przy małych prędkościach przepływ staje się laminarny, a współczynnik tarcia rośnie odwrotnie do Re.",
      u"• Ciepło właściwe glikolu jest o 5–15 % niższe niż wody, więc dla tej samej mocy przepływ musi wzrosnąć.",
      u"• Dobierz pompę na lepkość w najniższej temperaturze, nie na lepkość w 20 °C.",
      u"• Sprawdź stężenie: za niskie grozi zamarznięciem, za wysokie niepotrzebnie podnosi opory."}},
    {u"Para ma bardzo małą gęstość, dlatego rurociągi parowe projektuje się na prędkości 15–40 m/s. Gęstość pary "
     u"zależy od ciśnienia: ta sama moc przy 1 bar i przy 8 bar wymaga zupełnie innych średnic, więc obliczenia "
     u"trzeba prowadzić dla gęstości przy ciśnieniu roboczym danego odcinka.",
     {u"• Każdy nieizolowany metr rury skrapla parę – izoluj i licz ilość kondensatu.",
      u"• Kondensat grozi uderzeniami wodnymi: prowadź rury ze spadkiem zgodnym z przepływem i odwadniaj co 30–50 m.",
      u"• Odgałęzienia wyprowadzaj od góry magistrali, żeby nie zbierały kondensatu.",
      u"• Kompensuj wydłużenia: stal w 180 °C wydłuża się o około 2 mm na metr."}},
    {u"Sprężone powietrze liczy się przy ciśnieniu roboczym, nie przy atmosferycznym: powietrze o nadciśnieniu 7 bar "
     u"jest około 8 razy gęstsze. Straty ciśnienia w sieci kosztują energię sprężarki – każde 0,1 bar strat to około "
     u"0,6–0,7 % więcej energii, dlatego cała sieć powinna tracić najwyżej około 0,1 bar.",
     {u"• Odgałęzienia wyprowadzaj od góry przewodu, żeby kondensat nie spływał do odbiorników.",
      u"• Prowadź rury ze spadkiem 1–2 ‰ i montuj spusty kondensatu w najniższych punktach.",
      u"• Sieć pierścieniowa ma o połowę mniejsze straty niż promieniowa.",
      u"• Nieszczelności kosztują więcej niż opory – planuj odcięcia odcinków."}},
    {u"W instalacji próżniowej ta sama masa gazu zajmuje tym większą objętość, im niższe ciśnienie, dlatego "
     u"średnice rosną w kierunku pompy. Wzory dla przepływu nieściśliwego są poprawne tylko wtedy, gdy spadek "
     u"ciśnienia jest małą częścią ciśnienia bezwzględnego.",
     {u"• Przy bardzo niskim ciśnieniu przepływ staje się molekularny i wzory Darcy'ego przestają obowiązywać.",
      u"• Nieszczelności mają większe znaczenie niż tarcie – licz się z dopływem powietrza z zewnątrz.",
      u"• Największa możliwa różnica ciśnień to ciśnienie atmosferyczne; nie da się jej przekroczyć.",
      u"• Sprawdzaj przepływ objętościowy przy ciśnieniu na wlocie pompy, nie przy atmosferycznym."}},
    {u"Kanały wentylacyjne dobiera się przede wszystkim według prędkości, bo to prędkość decyduje o hałasie. Typowo: "
     u"kanały główne 4–6 m/s, rozprowadzające 3–4 m/s, podejścia do nawiewników 1,5–3 m/s. Kanały prostokątne "
     u"liczy się przez średnicę hydrauliczną Dh = 2AB/(A + B): kanał 400 × 100 zachowuje się jak rura Ø160.",
     {u"• Opory miejscowe na łukach i trójnikach mogą przewyższyć tarcie (kolano ostre ζ ok. 1,2, łuk ok. 0,2).",
      u"• Sieć trzeba zrównoważyć przepustnicami, inaczej bliskie nawiewniki dostaną za dużo powietrza.",
      u"• Unikaj kanałów o proporcji boków powyżej 4:1 – rosną opory i koszt blachy.",
      u"• Sprawdź hałas na ostatnich odcinkach przed pomieszczeniem, nie tylko spadek ciśnienia."}},
    {u"Instalację gazową dobiera się na mały dopuszczalny spadek ciśnienia – dla całej instalacji niskiego ciśnienia "
     u"zwykle kilkaset paskali. Obliczenia opiera się na jednoczesnym szczytowym poborze wszystkich urządzeń, z "
     u"uwzględnieniem współczynnika jednoczesności.",
     {u"• Gaz lżejszy od powietrza zbiera się pod stropem, cięższy przy podłodze – to decyduje o czujnikach i "
      u"zakazanych trasach.",
      u"• Powyżej około 10 m/s przepływ jest słyszalny w pomieszczeniach.",
      u"• Uwzględnij straty kurka głównego, filtra i gazomierza.",
      u"• Sprawdź ciśnienie przed najdalszym urządzeniem przy pełnym poborze."}},
    {u"Tryskacz wypływa tyle, na ile pozwala ciśnienie: Q = K·√p. Dlatego sieć liczy się od najniekorzystniejszej "
     u"głowicy w stronę źródła. Obszar obliczeniowy to obszar hydraulicznie najniekorzystniejszy, nie zawsze "
     u"najdalszy od zasilania.",
     {u"• Bliższe głowice wypływają więcej niż wymagane – tę nadwyżkę trzeba uwzględnić w bilansie.",
      u"• Minimalne ciśnienie na głowicy (zwykle 0,5 bar) jest warunkiem prawidłowego zraszania.",
      u"• System suchy ma większy obszar obliczeniowy niż mokry.",
      u"• Sprawdź ciśnienie i wydajność źródła na całkowity przepływ obszaru obliczeniowego."}},
    {u"Kanalizację grawitacyjną dobiera się ze spadku i stopnia napełnienia, a nie z ciśnienia. Prędkość "
     u"samooczyszczania to około 0,7 m/s, a powyżej około 3 m/s ścianki ulegają ścieraniu. Obliczeniowe napełnienie "
     u"to zwykle 50–70 % średnicy.",
     {u"• Przewymiarowana rura jest gorsza niż zbyt mała – płytki strumień nie unosi osadów.",
      u"• Piony wentyluj ponad dach, żeby nie zasysały wody z zamknięć wodnych.",
      u"• Zachowaj minimalny spadek na całej długości, także przy zmianach kierunku.",
      u"• Nie zmniejszaj średnicy w kierunku przepływu."}},
};

const Wskazowki kWskazowkiEN[LiczbaRodzajowInstalacji] = {
    {u"A water system is calculated as incompressible flow: friction from Darcy–Weisbach with the Colebrook factor, "
     u"local losses from ζ coefficients. Use the density and viscosity at the operating temperature: water at 80 °C "
     u"is about 3 % lighter and half as viscous as at 20 °C.",
     {u"• A closed loop cancels its own hydrostatics: the open-system setting must be off.",
      u"• Above about 2 m/s in steel pipes expect noise and erosion; below 0.3 m/s in branches air does not reach "
      u"the vent.",
      u"• Excess pressure on short circuits must be throttled."}},
    {u"A glycol solution is calculated like water with its own density and viscosity: at 30–40 % the density rises "
     u"by a few percent and the viscosity two to four times at low temperature. Calculate at the lowest operating "
     u"temperature.",
     {u"• Low velocities turn laminar: the friction factor is inversely proportional to Re.",
      u"• The heat capacity is 5–15 % below water, so the flow must rise for the same duty.",
      u"• Size the pump for the viscosity at the lowest temperature."}},
    {u"Steam has a very low density, hence velocities of 15–40 m/s. Its density follows the pressure: the same duty "
     u"at 1 bar and at 8 bar needs different sizes.",
     {u"• Every uninsulated metre condenses steam; water hammer follows.",
      u"• Slope with the flow and drain every 30–50 m; take branches off the top of the main.",
      u"• Allow for expansion: steel at 180 °C grows about 2 mm/m."}},
    {u"Compressed air is calculated at its working pressure: air at 7 bar is 8 times denser. Every 0.1 bar of network "
     u"loss costs about 0.6–0.7 % more compressor energy, so the whole network should lose at most about 0.1 bar.",
     {u"• Take branches off the top, slope 1–2 ‰, drain at low points.",
      u"• A ring main halves the losses of a radial one.",
      u"• Leaks cost more than friction."}},
    {u"In a vacuum system the same mass occupies more volume as the pressure falls, so sizes grow towards the pump. "
     u"Incompressible formulas hold only while the loss is a small share of the absolute pressure.",
     {u"• At low pressure the flow becomes molecular and the Darcy formulas no longer apply.",
      u"• Leakage matters more than friction.",
      u"• The largest possible difference is atmospheric pressure."}},
    {u"Ducts are sized by velocity, because velocity makes noise: mains 4–6 m/s, distribution 3–4 m/s, terminal "
     u"branches 1.5–3 m/s. Rectangular ducts work through Dh = 2AB/(A + B): 400 × 100 behaves like Ø160.",
     {u"• Local losses at bends and tees can exceed friction (sharp bend ζ about 1.2, radiused about 0.2).",
      u"• The network must be balanced.",
      u"• Check the noise of the last runs before the room."}},
    {u"A gas system is sized to a small permissible pressure drop, a few hundred Pa for a whole low-pressure "
     u"system, based on the simultaneous peak demand.",
     {u"• Gas lighter than air gathers under the ceiling, heavier at the floor: this decides detectors and forbidden "
      u"routes.",
      u"• Above about 10 m/s the flow is audible indoors.",
      u"• Count the losses of the main cock, filter and meter."}},
    {u"A sprinkler discharges what the pressure allows, Q = K·√p, so the network is calculated from the worst head. "
     u"The governing area is the hydraulically worst one, not always the farthest.",
     {u"• Nearer heads discharge more than required; that surplus belongs in the balance.",
      u"• The minimum head pressure (usually 0.5 bar) is a spray requirement.",
      u"• A dry system has a larger design area."}},
    {u"Gravity drainage is sized from slope and filling, not pressure. The self-cleansing velocity is about 0.7 m/s; "
     u"walls abrade above about 3 m/s; the design filling is usually 50–70 % of the diameter.",
     {u"• An oversized pipe is worse than an undersized one.",
      u"• Vent the stacks above the roof.",
      u"• Never reduce the size along the flow."}},
};

int Indeks(int rodzaj) { return std::clamp(rodzaj, 0, LiczbaRodzajowInstalacji - 1); }

// Lower-cases A–Z only; every other letter, Polish ones included, stays as it is.
QString MaleAZ(QString t)
{
    for (QChar& c : t)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z') c = QChar(char16_t(c.unicode() + 32));
    return t;
}

bool Zawiera(const QString& t, std::initializer_list<const char16_t*> wzorce)
{
    for (const char16_t* w : wzorce)
        if (t.contains(QString::fromUtf16(w))) return true;
    return false;
}

}  // namespace

int RodzajInstalacjiZPlynu(const QString& nazwaPL, const QString& nazwaEN, double gestosc)
{
    const QString t = MaleAZ(nazwaPL + QChar(' ') + nazwaEN);
    if (Zawiera(t, {u"para", u"steam"})) return 2;
    if (Zawiera(t, {u"próżni", u"proznia", u"vacuum"})) return 4;
    if (Zawiera(t, {u"sprężon", u"sprezon", u"compressed"})) return 3;
    if (Zawiera(t, {u"ściek", u"sciek", u"sewage", u"waste"})) return 8;
    if (Zawiera(t, {u"glikol", u"glycol", u"solank", u"brine"})) return 1;
    if (Zawiera(t, {u"gaz ziemn", u"natural gas", u"metan", u"methane", u"propan", u"propane", u"butan", u"butane",
                    u"lpg"}))
        return 6;
    if (Zawiera(t, {u"powietrz", u"air"}) || gestosc < 100) return 5;
    return 0;
}

void NazwaRodzajuInstalacji(int rodzaj, bool polski, QString& tekst)
{
    const Rodzaj& r = kRodzaje[Indeks(rodzaj)];
    tekst = QString::fromUtf16(polski ? r.nazwaPL : r.nazwaEN);
}

void ZalecanePredkosci(int rodzaj, double& sieciMin, double& sieciMax, double& podejsciaMin, double& podejsciaMax)
{
    const Rodzaj& r = kRodzaje[Indeks(rodzaj)];
    sieciMin = r.vMin;
    sieciMax = r.vMax;
    podejsciaMin = r.vPodMin;
    podejsciaMax = r.vPodMax;
}

double ZalecaneKryteriumR(int rodzaj)
{
    return kRodzaje[Indeks(rodzaj)].rMaks;
}

void WskazowkiProjektowe(int rodzaj, bool polski, QString& tekst)
{
    const Wskazowki& w = (polski ? kWskazowkiPL : kWskazowkiEN)[Indeks(rodzaj)];
    const QString crlf = QStringLiteral("\r\n");
    tekst = QString::fromUtf16(w.akapit) + crlf + crlf +
            (polski ? QStringLiteral("NA CO UWAŻAĆ:") : QStringLiteral("WATCH OUT FOR:"));
    for (const char16_t* p : w.punkty) tekst += crlf + QString::fromUtf16(p);
}

double WydatekZGestosci(double gestoscMmMin, double powierzchniaM2)
{
    const double d = gestoscMmMin > 0 ? gestoscMmMin : 0.0;
    const double a = powierzchniaM2 > 0 ? powierzchniaM2 : 0.0;
    return d * a;
}

double CisnienieZKiQ(double K, double Q)
{
    if (!(K > 1e-9)) return 0;
    const double r = Q / K;
    return r * r;
}

int LiczbaGlowic(double powNaGlowice, double powDzialania)
{
    if (!(powNaGlowice > 1e-9)) return 0;
    const double n = std::ceil(powDzialania / powNaGlowice);
    if (!(n > 0)) return 0;
    if (n >= double(INT_MAX)) return INT_MAX;
    return int(n);
}

}  // namespace network
