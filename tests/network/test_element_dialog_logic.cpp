// The dialogs' arithmetic without widgets, for what the dialog tests do not
// reach: a stored size between the sizes of a series, and the English texts.
#include "network/editor/element_dialogs.h"

#include "network/engine/catalogues.h"
#include "network/engine/units.h"
#include "model_fixture.h"

using namespace network;

namespace {

class ElementDialogLogic : public ModelFixture {};

TEST_F(ElementDialogLogic, ASizeOutsideTheSeriesIsOfferedAsItIs)
{
    struct Przypadek {
        double DNmm;
        int wybrana;          // -1: the extra entry at the end
        QString tekst;
    };
    const Przypadek przypadki[]{
        {0, 0, "auto (wg kryterium)"},
        {RozmiarZSzeregu(4) + 0.009, 5, FormatujLiczbeRV(0, RozmiarZSzeregu(4))},
        {RozmiarZSzeregu(4) + 0.5, -1, FormatujLiczbeRV(2, RozmiarZSzeregu(4) + 0.5) + " mm"},
        {-5, 0, "auto (wg kryterium)"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.DNmm);
        int wybrana = -2;
        const QVector<TPozycjaRozmiaruRV> l = PozycjeRozmiarow(p.DNmm, wybrana);
        const int oczekiwana = p.wybrana < 0 ? int(l.size()) - 1 : p.wybrana;
        EXPECT_EQ(l.size(), 1 + LiczbaRozmiarow() + (p.wybrana < 0 ? 1 : 0));
        EXPECT_EQ(wybrana, oczekiwana);
        EXPECT_EQ(l[wybrana].Tekst, p.tekst);
        // The entry's size is what OK stores: the stored one itself for the extra entry.
        if (p.wybrana < 0) {
            EXPECT_EQ(l[wybrana].Rozmiar, p.DNmm);
        }
    }
}

TEST_F(ElementDialogLogic, EnglishHazardTexts)
{
    English();
    EXPECT_TRUE(OpisKlasyZagrozenia(0).startsWith("LH – " + PobierzKlaseZagrozenia(0).OpisEN + "   ("));
    const TWynikKlasyRV w = PrzeliczKlase(0, "2,25", "21", "80", true);
    EXPECT_EQ(OpisWynikuKlasy(w),
              "Required head flow:  47,3 l/min\n"
              "Pressure from Q = K·√p:  0,349 bar   → taken as 0,50 bar (code minimum)\n"
              "Design area:  " + FormatujLiczbeRV(0, PobierzKlaseZagrozenia(0).PowDzialania * 1.25) +
                  " m²   →  heads in the area: " + QString::number(w.n) + "\n"
              "Water demand:  " + FormatujLiczbeRV(0, w.q * w.n) + " l/min  (" +
                  FormatujLiczbeRV(2, w.q * w.n * 60 / 1000) + " m³/h)");
    EXPECT_EQ(PozycjeRoliOdcinka(roPodejscie).first(), "auto – terminal branch");
}

}  // namespace
