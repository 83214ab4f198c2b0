// The copy of the sheet's acoustics to the room calculator. Fans and silencers
// are picked by their type, but their attenuation rows hold sound power and
// insertion loss, not duct attenuation: a slot stays out of the duct sum when
// its type or its tag says fan or silencer, so a tag edited by hand cannot
// turn a fan's sound power into attenuation.
#include "calculators/duct/acoustic_copy.h"

#include "platform/numtext.h"

#include <QStringList>

namespace duct {

namespace {

const QStringList kZnacznikiPozaKanalem = {QStringLiteral("FAN_C"), QStringLiteral("FAN_R"), QStringLiteral("SILANCER_C"),
                                           QStringLiteral("SILANCER_R"), QStringLiteral("ROOF_FAN")};
const QStringList kWentylatory = {QStringLiteral("23"), QStringLiteral("24"), QStringLiteral("40")};
const QStringList kTlumiki = {QStringLiteral("21"), QStringLiteral("22")};
const QStringList kNawiewniki = {QStringLiteral("9"), QStringLiteral("18"), QStringLiteral("39")};

TPasmoTekstow Wiersz(const TRekordKsztaltki& r, TPoleTekstu (*pole)(int))
{
    TPasmoTekstow w;
    for (int k = 0; k < PasmaOktawowe; ++k) w[size_t(k)] = r.Tekst(pole(k));
    return w;
}

}  // namespace

TKopiaAkustyki KopiaDoKalkulatoraAkustycznego()
{
    TKopiaAkustyki kopia;
    std::array<double, PasmaOktawowe> sumy{};
    int wybrany = 0;
    double najglosniejszy = 0;
    for (int i = 0; i <= IleKsztaltek && i < SlotyKsztaltek; ++i) {
        const TRekordKsztaltki& r = Ksztaltki[i];
        const QString rodzaj = r.Tekst(pole::Rodzaj);
        const bool wentylator = kWentylatory.contains(rodzaj), tlumik = kTlumiki.contains(rodzaj);
        if (!wentylator && !tlumik && !kZnacznikiPozaKanalem.contains(r.Tekst(pole::Znacznik)))
            for (int k = 0; k < PasmaOktawowe; ++k) {
                double v = 0;
                if (numtext::TryStrToFloat(r.Tekst(pole::Tlumienie(k)), v)) sumy[size_t(k)] += v;
            }
        if (wentylator) {
            kopia.zrodlo = Wiersz(r, pole::Tlumienie);
            kopia.zrodloWdB = r.MocWdB();
        } else if (tlumik) {
            kopia.tlumikTlumienie = Wiersz(r, pole::Tlumienie);
            kopia.tlumikSzum = Wiersz(r, pole::SzumWlasny);
        } else if (kNawiewniki.contains(rodzaj)) {
            kopia.nawiewnik = Wiersz(r, pole::MocAkustyczna);
        }
        double szum63 = 0;
        if (numtext::TryStrToFloat(r.Tekst(pole::SzumWlasny(0)), szum63) && szum63 > najglosniejszy) {
            wybrany = i;
            najglosniejszy = szum63;
        }
    }
    for (int k = 0; k < PasmaOktawowe; ++k)
        kopia.tlumienieKanalow[size_t(k)] = numtext::FloatToStr(numtext::RoundHalfEven(sumy[size_t(k)], 1));
    kopia.szumKanalow = Wiersz(Ksztaltki[wybrany], pole::SzumWlasny);
    return kopia;
}

}  // namespace duct
