// Command readers: number texts, words, keys at word starts, clauses, the
// last-word finders, winter words and normalisation.
#include "analysis/readers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace analysis;

namespace {

// NaN compares unequal even to itself, so EXPECT_DOUBLE_EQ would fail on a correct NaN result;
// that case goes through isnan instead.
void ExpectNum(double got, double want, const char* what)
{
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << what << " gave " << got;
    else
        EXPECT_DOUBLE_EQ(got, want) << what;
}

// As a wanted value it means that the reader found no usable number.
const double NaN = std::nan("");

TEST(Readers, NumberTexts)
{
    // Comma and dot both work as the decimal separator and may end the number, but a second one
    // spoils it: "1.2.3" gives NaN, not 1.2. Reading stops at the first character that cannot
    // belong to the number, so "40 rh" gives 40 and "5e3" gives 5, as exponents are not read.
    struct Case { const char* text; double want; } cases[] = {
        {"1,5", 1.5}, {"12.", 12}, {"12,", 12}, {"+3", 3}, {"-7.25", -7.25}, {"1.2.3", NaN},
        {"1,2,3", NaN}, {"-", NaN}, {"", NaN}, {"abc", NaN}, {"40 rh", 40}, {"5e3", 5},
    };
    for (const Case& c : cases)
        ExpectNum(CzytajTekstLiczby(QString::fromLatin1(c.text), 1), c.want, c.text);
}

TEST(Readers, DotNumberIgnoresProgramSeparator)
{
    ExpectNum(CzytajLiczbeKropka(QStringLiteral(" 2.5 ")), 2.5, "2.5");
    ExpectNum(CzytajLiczbeKropka(QStringLiteral("2,5")), NaN, "2,5");
    // 1 followed by 400 zeros is far above the largest double, about 1.8e308; the reader must
    // answer NaN, not infinity.
    ExpectNum(CzytajLiczbeKropka(QStringLiteral("1") + QString(400, u'0')), NaN, "overflow");
}

TEST(Readers, NumberAfterWord)
{
    // With slash set, the value wanted is the one behind the slash: 60 in "70/60", and NaN when
    // there is no slash. Spaces around the slash are allowed, but other text before it, as in "70
    // x/60", breaks the pair.
    struct Case { const char* text; const char* word; bool slash; double want; } cases[] = {
        {"odzysk=70/60", "odzysk", false, 70},
        {"odzysk=70/60", "odzysk", true, 60},
        {"odzysk=70", "odzysk", true, NaN},
        {"odzysk 70 / 60 chlodnica", "odzysk", true, 60},
        {"odzysk=70 x/60", "odzysk", true, NaN},
        {"kubatura : = 5000", "kubatura", false, 5000},
        {"mieszanie chlodnica", "mieszanie", false, NaN},
        {"nic tu nie ma", "odzysk", false, NaN},
    };
    for (const Case& c : cases)
        ExpectNum(OdczytajLiczbePoSlowie(QString::fromLatin1(c.text), QString::fromLatin1(c.word), c.slash), c.want,
                  c.text);
}

TEST(Readers, KeyOnlyAtWordStart)
{
    // A key must not match inside a longer one: "wbt=18" ends in "t=", and "rhpom=50" begins with
    // "rh". An underscore counts as part of the word, so "q_t=4" holds no "t". The start of the
    // text is a word start too, even without a space.
    struct Case { const char* clause; const char* key; double want; } cases[] = {
        {" tsc=8 t=14", "t", 14},
        {" wbt=18 t=24", "t", 24},
        {" rhpom=50 rh=40", "rh", 40},
        {" t 21 x=5", "t", 21},
        {" t 21 t=23", "t", 23},  // "key=" wins over "key "
        {" x1=4", "x", NaN},
        {" max=4", "x", NaN},
        {" q_t=4", "t", NaN},
        {"t=5", "t", 5},
        {" t=", "t", NaN},
    };
    for (const Case& c : cases)
        ExpectNum(OdczytajWartoscKlucza(QString::fromLatin1(c.clause), QString::fromLatin1(c.key)), c.want, c.clause);
}

TEST(Readers, SectionParameterStaysInItsClause)
{
    const QString t = QStringLiteral("analiza system zewnetrze t=30 pomieszczenie wbt=18 t=24 nawiew v=5000 t=18");
    ExpectNum(OdczytajParametrSekcji(t, QStringLiteral("pomieszczenie"), QStringLiteral("t")), 24, "room t");
    ExpectNum(OdczytajParametrSekcji(t, QStringLiteral("zewnetrze"), QStringLiteral("t")), 30, "outdoor t");
    ExpectNum(OdczytajParametrSekcji(t, QStringLiteral("nawiew"), QStringLiteral("t")), 18, "supply t");
    // The only "v=" stands in the nawiew clause, so the search must stop at that word instead of
    // running on to 5000.
    ExpectNum(OdczytajParametrSekcji(t, QStringLiteral("pomieszczenie"), QStringLiteral("v")), NaN, "room v");
    ExpectNum(OdczytajParametrSekcji(t, QStringLiteral("zyski"), QStringLiteral("q")), NaN, "no word");
}

TEST(Readers, LastWordBefore)
{
    const QString t = QStringLiteral("zyski q=1 chlodnica q=2 zyski mw=3 osusz x=1");
    // Positions count from 1, hence the +1 after indexOf; this leaves 0 free to mean "not found".
    const int q2 = t.indexOf(QStringLiteral("q=2")) + 1;
    EXPECT_EQ(ZnajdzOstatniaSekcjePrzed(t, q2), t.indexOf(QStringLiteral("chlodnica")) + 1);
    EXPECT_EQ(ZnajdzOstatnieZyskiPrzed(t, q2), 1);
    const int mw = t.indexOf(QStringLiteral("mw=")) + 1;
    EXPECT_EQ(ZnajdzOstatnieZyskiPrzed(t, mw), t.lastIndexOf(QStringLiteral("zyski")) + 1);
    EXPECT_EQ(ZnajdzOstatniaSekcjePrzed(t, 1), 0);
    // The word starts exactly at the limit, position 1, and so does not lie before it.
    EXPECT_EQ(ZnajdzOstatnieSlowoPrzed(t, QStringLiteral("zyski"), 1), 0);
}

TEST(Readers, WinterWords)
{
    // The bare stem "zim" counts, yet "zimno" does not. A letter, digit or underscore just before
    // the stem rules it out, while a bracket does not.
    struct Case { const char* text; bool winter; } cases[] = {
        {"analiza zima", true},     {"w zimie", true},        {"tryb zimowy", true},
        {"do zimy", true},          {"winter case", true},    {"zim", true},
        {"zimno jest", false},      {"lazimy", false},        {"x_zima", false},
        {"2zima", false},           {"lato", false},          {"(zima)", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZnajdzSlowoZima(QString::fromLatin1(c.text)) > 0, c.winter) << c.text;
    // The result points at the "z" itself, the 7th character, and not at the space before it.
    EXPECT_EQ(ZnajdzSlowoZima(QStringLiteral("lato, zimie")), 7);
}

TEST(Readers, NormalisationFoldsPolishLettersAfterLowerCasing)
{
    // Both ż and ź fold to a plain z, and capitals such as Ł and Ą end up as l and a.
    EXPECT_EQ(NormalizujKomende(QStringLiteral("CHŁODNICA Żółć źdźbło ĄĘŃŚ")),
              QStringLiteral("chlodnica zolc zdzblo aens"));
}

TEST(Readers, BlankingKeepsPositions)
{
    QString t = QStringLiteral("abc woda=7 def");
    // Position 5 with length 6 covers "woda=7"; with the spaces on both sides that makes eight
    // blanks, and "def" stays at position 12.
    ZamazFragment(t, 5, 6);
    EXPECT_EQ(t, QStringLiteral("abc        def"));
    // The length runs far past the end of the text; the blanking must stop there and must not
    // lengthen the string.
    ZamazFragment(t, 12, 50);
    EXPECT_EQ(t.size(), 14);
}

TEST(Readers, MessagesJoined)
{
    QString lista;
    DolaczKomunikat(lista, QStringLiteral("a"));
    DolaczKomunikat(lista, QStringLiteral("b"));
    EXPECT_EQ(lista, QStringLiteral("a; b"));
}

}  // namespace
