// NR and NC rating, the room acoustic calculation, the source sum and the level
// at a distance, checked against worked examples.
#include "calculators/acoustics/noise_rating.h"
#include "calculators/acoustics/room_acoustics.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace acoustics;

namespace {

TPasma Pasmo(std::initializer_list<const char*> t)
{
    TPasma p;
    size_t k = 0;
    for (const char* s : t) p[k++] = QString::fromUtf8(s);
    return p;
}

TPasma Stale(const char* t) { return Pasmo({t, t, t, t, t, t, t, t}); }

QStringList Lista(const TPasma& p) { return QStringList(p.begin(), p.end()); }

// The calculator's start values: room 3 × 4 × 3 m, r 1,5 m, α 0,05, Q 1, every band 0.
TWejscieAkustyki Start()
{
    TWejscieAkustyki we;
    we.L = "3", we.W = "4", we.H = "3", we.r = "1,5", we.alfa = "0,05", we.Q = "1";
    for (TPasma* p : {&we.zrodlo, &we.tlumikTlumienie, &we.tlumikSzum, &we.kanalyTlumienie, &we.kanalySzum, &we.nawiewnik})
        *p = Stale("0");
    return we;
}

// A fan through a silencer and a duct run into an office.
TWejscieAkustyki Biuro()
{
    TWejscieAkustyki we;
    we.L = "6", we.W = "5", we.H = "3", we.r = "2", we.alfa = "0,15", we.Q = "2";
    we.zrodlo = Pasmo({"75", "78", "80", "77", "74", "70", "66", "60"});
    we.tlumikTlumienie = Pasmo({"5", "8", "12", "18", "22", "20", "15", "12"});
    we.tlumikSzum = Pasmo({"10", "12", "15", "14", "12", "10", "8", "6"});
    we.kanalyTlumienie = Stale("1");
    we.kanalySzum = Pasmo({"20", "22", "24", "22", "20", "18", "15", "10"});
    we.nawiewnik = Pasmo({"30", "32", "34", "33", "31", "28", "24", "20"});
    return we;
}

}  // namespace

TEST(NoiseRating, BandRatingsOnTheCurvesBetweenAndOutside)
{
    InitNoiseCurves();
    struct Przypadek {
        const char* nazwa;
        int pasmo;
        double poziom, nr, nc;
    } const przypadki[] = {
        {"45 dB at 1 kHz lies between NR 40/50 and NC 40/45", 4, 45, 45, 44},
        {"60 dB at 63 Hz interpolates NR 30..40 and lies on NC 35", 0, 60, 31.25, 35},
        {"30 dB at 63 Hz is below both lowest curves", 0, 30, 0, 0},
        {"40 dB at 63 Hz is below NC 15", 0, 40, 10 - 30.0 / 7, 0},
        {"200 dB at 63 Hz is above both top curves", 0, 200, 130, 70},
        {"a level exactly on NR 20 at 8 kHz rates 20", 7, 13, 20, 17},
    };
    for (const auto& p : przypadki) {
        EXPECT_DOUBLE_EQ(RateBandNR(p.pasmo, p.poziom), p.nr) << p.nazwa;
        EXPECT_DOUBLE_EQ(RateBandNC(p.pasmo, p.poziom), p.nc) << p.nazwa;
    }
    // The tables: 14 NR curves over 9 bands from 31 Hz, 12 NC curves over 8 bands.
    EXPECT_EQ(NRCurves[13].Frequencies.front(), 31);
    EXPECT_EQ(NRCurves[13].Levels.size(), 9u);
    EXPECT_EQ(NRCurves[13].Levels[5], 130);
    EXPECT_EQ(NCCurves[11].Levels.size(), 8u);
    EXPECT_EQ(NCCurves[11].Levels[0], 83);
    // Filling again gives the same curves.
    InitNoiseCurves();
    EXPECT_EQ(NRCurves[13].Levels.size(), 9u);
    EXPECT_EQ(NCCurves[0].Frequencies.back(), 8000);
}

TEST(NoiseRating, SpectrumRatingRoundsEachBandHalfToEvenAndTakesTheLargest)
{
    struct Przypadek {
        const char* nazwa;
        std::array<double, PasmaOceny> widmo;
        int nr, nc;
    } const przypadki[] = {
        // The NC bands at 125 and 4000 Hz fall on 32.5 → 32 and 27.5 → 28.
        {"office spectrum", {60, 50, 45, 40, 35, 30, 25, 20}, 36, 35},
        {"everything below the lowest curves", {30, 20, 10, 0, 0, -10, -10, -10}, 0, 0},
        {"start values of the calculator", {27, 17, 11, 8, 7, 7, 7, 7}, 15, 0},
    };
    for (const auto& p : przypadki) {
        const TOcenaHalasu o = OcenWidmo(p.widmo);
        EXPECT_EQ(o.NR, p.nr) << p.nazwa;
        EXPECT_EQ(o.NC, p.nc) << p.nazwa;
    }
    EXPECT_DOUBLE_EQ(RateBandNC(1, 50), 32.5);
    EXPECT_DOUBLE_EQ(RateBandNC(6, 25), 27.5);
}

TEST(RoomAcoustics, StartValuesGiveTheQuietRoom)
{
    const TWynikAkustyki w = ObliczAkustykePomieszczenia(Start());
    EXPECT_EQ(w.zlePole, -1);
    EXPECT_EQ(w.nawiewnikSuma, "9");
    EXPECT_EQ(w.zrodloSuma, "9");
    EXPECT_EQ(Lista(w.LwA), QStringList({"0", "0,3", "1,4", "4", "6", "6,8", "6,8", "5,3"}));
    EXPECT_EQ(w.LwASuma, "13,6");
    EXPECT_EQ(Lista(w.LpA), QStringList({"0,8", "1,1", "2,1", "4,7", "6,8", "7,5", "7,5", "6"}));
    EXPECT_EQ(w.LpASuma, "14,3");
    EXPECT_EQ(w.widmo, (std::array<double, 8>{27, 17, 11, 8, 7, 7, 7, 7}));
    EXPECT_EQ(w.ocena.NR, 15);
    EXPECT_EQ(w.ocena.NC, 0);
}

TEST(RoomAcoustics, OfficeExampleWithLossesOfEitherSign)
{
    TWejscieAkustyki ujemne = Biuro();
    for (TPasma* p : {&ujemne.tlumikTlumienie, &ujemne.kanalyTlumienie})
        for (QString& t : *p) t.prepend(u'-');
    for (const TWejscieAkustyki& we : {Biuro(), ujemne}) {
        const TWynikAkustyki w = ObliczAkustykePomieszczenia(we);
        EXPECT_EQ(w.zrodloSuma, "84,5");
        EXPECT_EQ(w.nawiewnikSuma, "39,7");
        EXPECT_EQ(Lista(w.LwA), QStringList({"43,2", "53", "58", "55", "51", "50", "51", "46"}));
        EXPECT_EQ(w.LwASuma, "62");
        EXPECT_EQ(Lista(w.LpA), QStringList({"36,6", "46,5", "51,4", "48,4", "44,5", "43,4", "44,4", "39,4"}));
        EXPECT_EQ(w.LpASuma, "55,4");
        EXPECT_EQ(w.widmo, (std::array<double, 8>{63, 62, 60, 51, 44, 42, 43, 40}));
        EXPECT_EQ(w.ocena.NR, 51);
        EXPECT_EQ(w.ocena.NC, 52);
    }
}

TEST(RoomAcoustics, SourceInDbAIsNotWeightedAgain)
{
    TWejscieAkustyki we = Biuro();
    we.zrodloWdB = false;
    const TWynikAkustyki w = ObliczAkustykePomieszczenia(we);
    EXPECT_EQ(w.zrodloSuma, "84,5");
    // 63 Hz: 75 − 5 − 1 = 69 dB(A) dominates the self-noise and the terminal.
    EXPECT_EQ(w.LwA[0], Dziesiate(SumaEnergetyczna(std::array<double, 4>{69, 20 - 26, 10 - 26, 30})));
    EXPECT_NE(w.LwASuma, "62");
}

TEST(RoomAcoustics, BadFieldsAndImpossibleRoomsStopAtTheRightStep)
{
    struct Przypadek {
        const char* nazwa;
        void (*zmien)(TWejscieAkustyki&);
        int zlePole;
        bool bladPomieszczenia;
    } const przypadki[] = {
        {"distance not a number", [](TWejscieAkustyki& we) { we.r = "abc"; }, PoleR, false},
        {"empty terminal field at 8 kHz", [](TWejscieAkustyki& we) { we.nawiewnik[7] = ""; }, PoleNawiewnik + 7, false},
        {"a point instead of the comma", [](TWejscieAkustyki& we) { we.kanalySzum[2] = "1.5"; }, PoleKanalySzum + 2, false},
        {"first of two bad fields is named", [](TWejscieAkustyki& we) { we.Q = "x"; we.zrodlo[0] = "y"; }, PoleQ, false},
        {"alpha 1 divides by zero", [](TWejscieAkustyki& we) { we.alfa = "1"; }, -1, true},
        {"distance 0 divides by zero", [](TWejscieAkustyki& we) { we.r = "0"; }, -1, true},
        {"a room without surface", [](TWejscieAkustyki& we) { we.L = "0"; we.W = "0"; }, -1, true},
        {"alpha above 1 makes the logarithm's argument negative", [](TWejscieAkustyki& we) { we.alfa = "1,5"; we.r = "10"; }, -1, true},
    };
    for (const auto& p : przypadki) {
        TWejscieAkustyki we = Start();
        p.zmien(we);
        const TWynikAkustyki w = ObliczAkustykePomieszczenia(we);
        EXPECT_EQ(w.zlePole, p.zlePole) << p.nazwa;
        EXPECT_EQ(!w.bladPomieszczenia.isEmpty(), p.bladPomieszczenia) << p.nazwa;
        if (p.zlePole >= 0) {
            EXPECT_TRUE(w.zrodloSuma.isEmpty()) << p.nazwa;
            EXPECT_TRUE(w.LwASuma.isEmpty()) << p.nazwa;
        } else {
            // The totals and the sound power entering the room are still given.
            EXPECT_EQ(w.zrodloSuma, "9") << p.nazwa;
            EXPECT_EQ(w.nawiewnikSuma, "9") << p.nazwa;
            EXPECT_FALSE(w.LwASuma.isEmpty()) << p.nazwa;
            EXPECT_TRUE(w.LpASuma.isEmpty()) << p.nazwa;
        }
    }
}

TEST(NoiseSources, EnergySumOfEightSources)
{
    struct Przypadek {
        const char* nazwa;
        std::array<const char*, 8> poziomy;
        const char* suma;
    } const przypadki[] = {
        {"eight sources of 0 dB", {"0", "0", "0", "0", "0", "0", "0", "0"}, "9"},
        {"one of 80 dB", {"80", "0", "0", "0", "0", "0", "0", "0"}, "80"},
        {"two of 80 dB", {"80", "80", "0", "0", "0", "0", "0", "0"}, "83"},
        {"decimal comma", {"70,5", "0", "0", "0", "0", "0", "0", "0"}, "70,5"},
    };
    for (const auto& p : przypadki) {
        std::array<QString, 8> t;
        for (size_t i = 0; i < 8; ++i) t[i] = p.poziomy[i];
        const TSumaZrodel s = SumujZrodla(t);
        EXPECT_EQ(s.zlePole, -1) << p.nazwa;
        EXPECT_EQ(s.suma, p.suma) << p.nazwa;
    }
    const std::array<QString, 8> zle = {"80", "0", "", "x", "0", "0", "0", "0"};
    EXPECT_EQ(SumujZrodla(zle).zlePole, 2);
    EXPECT_TRUE(SumujZrodla(zle).suma.isEmpty());
}

TEST(NoiseSources, LevelAtADistance)
{
    struct Przypadek {
        const char *Lw, *R;
        int Q;
        int zlePole;
        const char* Lp;
    } const przypadki[] = {
        {"80", "1", 1, -1, "69"}, {"80", "1", 8, -1, "78"}, {"80", "2", 2, -1, "66"},
        {"", "", 1, 0, ""},       {"80", "", 1, 1, ""},     {"80", "0", 4, 1, ""},
        {"80", "abc", 1, 1, ""},
    };
    for (const auto& p : przypadki) {
        const TPoziomWOdleglosci w = PoziomWOdleglosci(p.Lw, p.R, p.Q);
        EXPECT_EQ(w.zlePole, p.zlePole) << p.Lw << " " << p.R;
        EXPECT_EQ(w.Lp, p.Lp) << p.Lw << " " << p.R;
    }
}
