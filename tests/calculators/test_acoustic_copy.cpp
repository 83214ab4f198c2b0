// The copy of the sheet's acoustics to the room calculator over small sheets.
#include "calculators/duct/acoustic_copy.h"
#include "duct_fixture.h"

#include <QStringList>

using namespace duct;

namespace {

using TWiersz = std::array<const char*, 8>;

void Slot(int i, const char* rodzaj, const char* znacznik, const TWiersz& tlumienie, const TWiersz& szum = {},
          const TWiersz& moc = {}, bool mocWdB = true)
{
    TRekordKsztaltki& r = Ksztaltki[i];
    r.UstawTekst(pole::Lp, QString::number(i));
    r.UstawTekst(pole::Rodzaj, QString::fromLatin1(rodzaj));
    r.UstawTekst(pole::Znacznik, QString::fromLatin1(znacznik));
    for (int k = 0; k < PasmaOktawowe; ++k) {
        r.UstawTekst(pole::Tlumienie(k), QString::fromUtf8(tlumienie[size_t(k)] ? tlumienie[size_t(k)] : ""));
        r.UstawTekst(pole::SzumWlasny(k), QString::fromUtf8(szum[size_t(k)] ? szum[size_t(k)] : ""));
        r.UstawTekst(pole::MocAkustyczna(k), QString::fromUtf8(moc[size_t(k)] ? moc[size_t(k)] : ""));
    }
    r.UstawFlage(pole::MocWdB, mocWdB);
    IleKsztaltek = std::max(IleKsztaltek, i + 1);
}

QStringList Lista(const TPasmoTekstow& p) { return QStringList(p.begin(), p.end()); }
QStringList Lista(const TWiersz& w) { return QStringList(w.begin(), w.end()); }

const TWiersz kJeden = {"1", "1", "1", "1", "1", "1", "1", "1"};
const TWiersz kFan = {"80", "78", "75", "72", "70", "66", "63", "60"};
const TWiersz kFan2 = {"90", "88", "85", "82", "80", "76", "73", "70"};
const TWiersz kTlumik = {"5", "8", "12", "18", "22", "20", "15", "12"};
const TWiersz kTlumikSzum = {"10", "12", "15", "14", "12", "10", "8", "6"};

using AcousticCopy = ducttest::DuctTable;

}  // namespace

TEST_F(AcousticCopy, DuctFanAndSilencerGoToTheirRows)
{
    Slot(0, "1", "TUBE*", kJeden, {"0", "0", "0", "0", "0", "0", "0", "0"});
    Slot(1, "23", "FAN_C", kFan, {}, {}, false);
    Slot(2, "21", "SILANCER_C", kTlumik, kTlumikSzum);
    const TKopiaAkustyki k = KopiaDoKalkulatoraAkustycznego();
    EXPECT_EQ(Lista(k.tlumienieKanalow), Lista(kJeden));
    ASSERT_TRUE(k.zrodlo);
    EXPECT_EQ(Lista(*k.zrodlo), Lista(kFan));
    EXPECT_FALSE(k.zrodloWdB);
    ASSERT_TRUE(k.tlumikTlumienie && k.tlumikSzum);
    EXPECT_EQ(Lista(*k.tlumikTlumienie), Lista(kTlumik));
    EXPECT_EQ(Lista(*k.tlumikSzum), Lista(kTlumikSzum));
    EXPECT_FALSE(k.nawiewnik);
    // The silencer is the loudest at 63 Hz.
    EXPECT_EQ(Lista(k.szumKanalow), Lista(kTlumikSzum));
}

TEST_F(AcousticCopy, LastFanWinsAndFansStayOutOfTheDuctSumByTypeOrTag)
{
    struct Przypadek {
        const char* nazwa;
        const char* rodzajDrugiego;
        const char* znacznikDrugiego;
    } const przypadki[] = {
        {"two round fans: the second is the source", "23", "FAN_C"},
        {"a roof fan is left out and copied as the source", "40", "FAN_C"},
        {"a fan whose tag was edited stays out of the duct sum", "24", "TUBE*"},
    };
    for (const auto& p : przypadki) {
        ZerujTabeleKsztaltek();
        Slot(0, "1", "TUBE*", kJeden);
        Slot(1, "23", "FAN_C", kFan);
        Slot(2, p.rodzajDrugiego, p.znacznikDrugiego, kFan2);
        const TKopiaAkustyki k = KopiaDoKalkulatoraAkustycznego();
        EXPECT_EQ(Lista(k.tlumienieKanalow), Lista(kJeden)) << p.nazwa;
        ASSERT_TRUE(k.zrodlo) << p.nazwa;
        EXPECT_EQ(Lista(*k.zrodlo), Lista(kFan2)) << p.nazwa;
        EXPECT_TRUE(k.zrodloWdB) << p.nazwa;
    }
}

TEST_F(AcousticCopy, DuctSumSkipsTextsThatAreNoNumbersAndRoundsToOneDecimal)
{
    Slot(0, "1", "TUBE*", {"1,25", "x", "", "2", "2", "2", "2", "2"});
    Slot(1, "3", "ELBOW", {"1,2", "1", "1", "1", "1", "1", "1", "1"});
    Slot(2, "9", "GRILLE", {"0,5", "0", "0", "0", "0", "0", "0", "0"}, {}, {"30", "32", "34", "33", "31", "28", "24", "20"});
    // A silencer tagged as one but of another type is still kept out by its tag.
    Slot(3, "1", "SILANCER_R", kJeden);
    const TKopiaAkustyki k = KopiaDoKalkulatoraAkustycznego();
    EXPECT_EQ(Lista(k.tlumienieKanalow), QStringList({"3", "1", "1", "3", "3", "3", "3", "3"}));
    ASSERT_TRUE(k.nawiewnik);
    EXPECT_EQ(k.nawiewnik->at(0), "30");
    EXPECT_FALSE(k.zrodlo);
}

TEST_F(AcousticCopy, DuctSelfNoiseOfTheLoudestRowAt63HzElseOfTheFirst)
{
    Slot(0, "1", "TUBE*", kJeden, {"0", "1", "2", "3", "4", "5", "6", "7"});
    Slot(1, "3", "ELBOW", kJeden, {"-5", "9", "9", "9", "9", "9", "9", "9"});
    EXPECT_EQ(Lista(KopiaDoKalkulatoraAkustycznego().szumKanalow), QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
    Slot(2, "3", "ELBOW", kJeden, {"12,5", "11", "10", "9", "8", "7", "6", "5"});
    Slot(3, "3", "ELBOW", kJeden, {"12,5", "0", "0", "0", "0", "0", "0", "0"});
    // Only a louder row takes over, so the first of two equal rows stays.
    EXPECT_EQ(KopiaDoKalkulatoraAkustycznego().szumKanalow[1], "11");
    // An empty sheet hands on its blank slot.
    ZerujTabeleKsztaltek();
    EXPECT_EQ(Lista(KopiaDoKalkulatoraAkustycznego().szumKanalow), QStringList(8, QString()));
}
