// Wall definition without widgets: equivalent properties and U, the U the wall
// window shows, its unit factors and number text, the record built on
// confirmation, and presets in the settings store.
#include "simulation/engine/materials.h"
#include "simulation/engine/wall_definition.h"
#include "simulation/engine/wall_presets.h"
#include "simulation/engine/walls.h"

#include "platform/numtext.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace simulation;

namespace {

// Pins down the numbers of the wall engine and the exactness of its preset storage. Layer values
// go in as arrays of five or as TWallData records; surface resistances are set first, since
// CalcWallEquivalents reads them to get U. ZbudujPrzegrode55 takes form rows to a finished record,
// and the preset functions carry such a record through the settings store and back. Piec builds
// the arrays, leaving slots without a value at zero, which means a row that does not count; it
// takes at most five values.
std::array<double, 5> Piec(std::initializer_list<double> v)
{
    std::array<double, 5> a{};
    std::size_t i = 0;
    for (double x : v) a[i++] = x;
    return a;
}

}  // namespace

// Rows run from 0 to 51; asking for the name of row 52, one past the end, gives an empty text.
TEST(Walls, MaterialTableHasFiftyTwoRowsWithRowZeroEmpty)
{
    EXPECT_EQ(Materials[0].Lambda, 0.0);
    EXPECT_EQ(Materials[51].Lambda, 1.5);
    EXPECT_EQ(Materials[9].Lambda, 0.77);
    EXPECT_EQ(NazwaMaterialu(7), QStringLiteral("Wełna mineralna"));
    EXPECT_EQ(NazwaMaterialu(36), QStringLiteral("Żelbet (strop)"));
    EXPECT_TRUE(NazwaMaterialu(52).isEmpty());
}

TEST(Walls, TheUShownCountsEveryRowWithThicknessAndConductivity)
{
    struct P { std::array<double, 5> d, lambda; int element; bool zewn; const char* tekst; };
    // The last case has a thickness without conductivity, which would divide by zero if it were
    // counted, and a conductivity without thickness.
    const P tabela[] = {
        {Piec({0.2}), Piec({1.5}), 5, true, "5,769"},   // external floor, row 51: Rsi 0
        {Piec({0.1}), Piec({0.77}), 0, false, "2,565"}, // internal wall, row 9
        {Piec({0, 0.1}), Piec({0.5, 0}), 0, true, "5,882"},  // no row counts: 1/(0.13 + 0.04)
    };
    for (const P& p : tabela)
        EXPECT_EQ(TekstU55(UWyswietlane55(p.d, p.lambda, p.element, p.zewn), false), QString::fromLatin1(p.tekst));
    // In IP the U is shown in Btu/(h ft² °F).
    const double U = UWyswietlane55(Piec({0.2}), Piec({1.5}), 5, true);
    // The conversion works on the unrounded U and rounding comes last: 5.76923 * 0.17611 =
    // 1.01602, shown to three decimals.
    EXPECT_EQ(TekstU55(U, true), numtext::FloatToStr(numtext::RoundHalfEven(U * 0.1761101838, 3)));
    EXPECT_EQ(TekstU55(0, false), QStringLiteral("0"));
}

TEST(Walls, EquivalentsOfTwoLayers)
{
    TWallData w;
    w.IsExternal = true;
    // Sets Rsi 0.13 and Rse 0.04 for an external wall; this must precede the calculation, which
    // takes them from the record.
    UstawWartosciPowierzchni(w, 0);
    w.Layers[0] = {true, 7, 0.1, 0.04, 840, 40, 0};
    w.Layers[1] = {true, 14, 0.1, 1.0, 900, 1900, 0};
    w.Layers[2] = {false, 9, 0.3, 0.77, 840, 1800, 0};  // not enabled: not counted
    // Resistance is 0.1 / 0.04 + 0.1 / 1.0 = 2.6 over 0.2 m. Density is weighted by thickness: (4
    // + 190) / 0.2 = 970. Heat capacity is weighted by mass: (4 * 840 + 190 * 900) / 194 = 898.76.
    CalcWallEquivalents(w);
    EXPECT_NEAR(w.d_eq, 0.2, 1e-15);
    EXPECT_NEAR(w.lambda_eq, 0.2 / 2.6, 1e-15);
    EXPECT_NEAR(w.lambda_eq, 0.076923, 1e-6);
    EXPECT_NEAR(w.ro_eq, 970, 1e-9);
    EXPECT_NEAR(w.c_eq, 174360.0 / 194, 1e-9);  // 898.8 to one decimal
    EXPECT_NEAR(w.c_eq, 898.8, 0.05);
    EXPECT_NEAR(w.U, 1 / (2.6 + 0.13 + 0.04), 1e-15);
    // Nothing counted: every equivalent 0, U from the surface resistances alone.
    TWallData pusta;
    pusta.Rsi = 0.13;
    pusta.Rse = -1;  // a negative resistance is not counted
    CalcWallEquivalents(pusta);
    EXPECT_EQ(pusta.d_eq, 0.0);
    EXPECT_EQ(pusta.lambda_eq, 0.0);
    EXPECT_EQ(pusta.ro_eq, 0.0);
    EXPECT_EQ(pusta.c_eq, 0.0);
    EXPECT_NEAR(pusta.U, 1 / 0.13, 1e-12);
    TWallData zero;
    CalcWallEquivalents(zero);
    // With no resistance at all U is 0 instead of a division by zero.
    EXPECT_EQ(zero.U, 0.0);
}

TEST(Walls, DisplayUnitsConvertBothWays)
{
    using W = WielkoscWarstwy;
    // A foot is exactly 0.3048 m, so this is compared bit for bit; the factors below may differ by
    // a few units in the last place.
    EXPECT_EQ(ZWyswietlenia55(W::d, 1, true), 0.3048);
    EXPECT_EQ(DoWyswietlenia55(W::d, 0.3048, true), 1.0);
    EXPECT_DOUBLE_EQ(ZWyswietlenia55(W::c, 1, true), 4186.8);
    EXPECT_DOUBLE_EQ(DoWyswietlenia55(W::lambda, 1, true), 0.5777893165236444906);
    EXPECT_DOUBLE_EQ(DoWyswietlenia55(W::ro, 1000, true), 62.43);
    EXPECT_DOUBLE_EQ(ZWyswietlenia55(W::delta, 1, true), 5.72134886e-11);
    for (W q : {W::d, W::lambda, W::c, W::ro, W::delta}) {
        // In SI the value must pass through untouched, hence the exact comparison.
        EXPECT_EQ(DoWyswietlenia55(q, 0.37, false), 0.37);
        EXPECT_EQ(ZWyswietlenia55(q, 0.37, false), 0.37);
        if (q != W::c) {
            EXPECT_NEAR(ZWyswietlenia55(q, DoWyswietlenia55(q, 0.37, true), true), 0.37, 1e-15);
        }
    }
}

TEST(Walls, FieldNumbersAreTheShortestTextThatReadsBack)
{
    struct P { double v; const char* tekst; };
    // 0.1 + 0.2 is not the double nearest to 0.3, so it needs 17 digits to read back; small values
    // take the exponent form.
    const P tabela[] = {{0.1, "0,1"}, {0.1 + 0.2, "0,30000000000000004"}, {1e-11, "1E-11"}, {1800, "1800"},
                        {0.3048 * 3, "0,9144000000000001"}, {0, "0"}};
    for (const P& p : tabela) {
        EXPECT_EQ(TekstLiczby55(p.v), QString::fromLatin1(p.tekst));
        EXPECT_EQ(LiczbaZPola55(TekstLiczby55(p.v)), p.v);
    }
    // Text that is not a number, or no text, counts as 0, which leaves the row out instead of
    // raising an error.
    EXPECT_EQ(LiczbaZPola55(QStringLiteral("abc")), 0.0);
    EXPECT_EQ(LiczbaZPola55(QString()), 0.0);
}

TEST(Walls, ConfirmationEnablesLayersWithAMaterialAndAThickness)
{
    std::array<WierszWarstwy55, 5> wiersze{};
    wiersze[0] = {0, 0.2, 0.5, 900, 1000, 0};   // thickness without a material
    wiersze[1] = {9, 0, 0.77, 840, 1800, 0};    // material without a thickness
    // Starts as true, so the false below proves that the function writes it.
    bool zdef = true;
    TWallData w = ZbudujPrzegrode55(4, true, wiersze, zdef);
    EXPECT_FALSE(zdef);
    // An undefined element gets U 0, not the value its surface resistances alone would give.
    EXPECT_EQ(w.U, 0.0);
    EXPECT_TRUE(w.IsRoof);
    EXPECT_EQ(w.alpha_zi, 10.0);
    EXPECT_EQ(w.Layers[0].d, 0.2);  // typed values stay in the record
    wiersze[2] = {9, 0.1, 0.7, 840, 1800, 3e-12};  // a typed conductivity over the row's 0.77
    w = ZbudujPrzegrode55(0, false, wiersze, zdef);
    EXPECT_TRUE(zdef);
    EXPECT_TRUE(w.Layers[2].Enabled);
    EXPECT_FALSE(w.Layers[0].Enabled);
    // Internal wall with 0.13 on each side: 1 / (0.142857 + 0.26) = 2.482. The table's 0.77 would
    // give 2.565, so the typed conductivity wins.
    EXPECT_NEAR(w.U, 1 / (0.1 / 0.7 + 0.26), 1e-12);
}

TEST(Walls, AMaterialChoiceWritesItsLayerOnly)
{
    TWallData w;
    // Thickness and U are preset to values the choice must not touch, as U is recalculated on
    // confirmation.
    w.Layers[2].d = 0.25;
    w.U = 1.5;
    EXPECT_EQ(WybierzMaterial55(w, 2, 14), 14);
    EXPECT_TRUE(w.Layers[2].Enabled);
    EXPECT_EQ(w.Layers[2].lambda, 1.0);
    EXPECT_EQ(w.Layers[2].ro, 1900.0);
    EXPECT_EQ(w.Layers[2].d, 0.25);
    EXPECT_EQ(w.U, 1.5);
    // A row outside the table is treated as row 0: the returned index is 0, the layer is disabled
    // and its properties are cleared.
    EXPECT_EQ(WybierzMaterial55(w, 2, 99), 0);
    EXPECT_FALSE(w.Layers[2].Enabled);
    EXPECT_EQ(w.Layers[2].lambda, 0.0);
}

namespace {

// Each test gets its own fixture object and so its own empty folder; the store is pointed away
// from it before the folder is deleted.
class Presets : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { platform::SetSettingsFolders(dir.filePath("user"), dir.filePath("machine")); }
    void TearDown() override { platform::SetSettingsFolders({}, {}); }
};

// Values that rounded decimal text would damage: a sum needing 17 digits, a third, the neighbour
// of 0.2, the smallest denormal, 1e300 and a negative zero. The material index -1 checks that a
// negative integer survives too.
TWallData Dziwna()
{
    TWallData w;
    w.IsExternal = true;
    w.IsRoof = true;
    UstawWartosciPowierzchni(w, 4);
    w.Layers[0] = {true, 7, 0.1 + 0.2, 1.0 / 3, 840, 40, 2e-11};
    w.Layers[4] = {true, -1, std::nextafter(0.2, 1.0), 5e-324, 1e300, -0.0, 3e-12};
    CalcWallEquivalents(w);
    return w;
}

bool RowneBitowo(const TWallData& a, const TWallData& b)
{
    // Compares bytes because == would take -0.0 and 0.0 as equal and would call a NaN different
    // from itself.
    auto eq = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    bool ok = a.IsExternal == b.IsExternal && a.IsRoof == b.IsRoof && a.IsFloor == b.IsFloor && eq(a.Rsi, b.Rsi) &&
              eq(a.Rse, b.Rse) && eq(a.alpha_ze, b.alpha_ze) && eq(a.alpha_zi, b.alpha_zi) && eq(a.U, b.U) &&
              eq(a.d_eq, b.d_eq) && eq(a.lambda_eq, b.lambda_eq) && eq(a.ro_eq, b.ro_eq) && eq(a.c_eq, b.c_eq);
    for (std::size_t k = 0; k < 5; ++k) {
        const TWallLayer &x = a.Layers[k], &y = b.Layers[k];
        ok = ok && x.Enabled == y.Enabled && x.MaterialIdx == y.MaterialIdx && eq(x.d, y.d) && eq(x.lambda, y.lambda) &&
             eq(x.c, y.c) && eq(x.ro, y.ro) && eq(x.delta, y.delta);
    }
    return ok;
}

}  // namespace

TEST_F(Presets, ASavedPresetReadsBackBitEqual)
{
    const TWallData w = Dziwna();
    // Saved with spaces around the name; the list and the later reads use the trimmed one.
    ASSERT_EQ(ZapiszPresetSciany(QStringLiteral("  Dach 1 "), w), ZapisPresetu::Zapisany);
    EXPECT_EQ(NazwyPresetowScian(), QStringList{QStringLiteral("Dach 1")});
    const auto r = WczytajPresetSciany(QStringLiteral("Dach 1"));
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(RowneBitowo(*r, w));
    // Overwritten value by value.
    TWallData w2 = w;
    w2.Layers[0].d = 0.5;
    // Saving under an existing name replaces its values without an error.
    ASSERT_EQ(ZapiszPresetSciany(QStringLiteral("Dach 1"), w2), ZapisPresetu::Zapisany);
    EXPECT_EQ(WczytajPresetSciany(QStringLiteral("Dach 1"))->Layers[0].d, 0.5);
    EXPECT_FALSE(WczytajPresetSciany(QStringLiteral("brak")).has_value());
    EXPECT_TRUE(UsunPresetSciany(QStringLiteral("Dach 1")));
    EXPECT_TRUE(NazwyPresetowScian().isEmpty());
}

TEST_F(Presets, NamesWithSlashesOrNothingSaveNothing)
{
    for (const char* n : {"a/b", "a\\b", "   ", "", "\\", "x/"}) {
        // BezNazwy tells a refused name apart from Blad, a write that failed. Reading and deleting
        // refuse the same names.
        EXPECT_EQ(ZapiszPresetSciany(QString::fromLatin1(n), Dziwna()), ZapisPresetu::BezNazwy) << n;
        EXPECT_FALSE(WczytajPresetSciany(QString::fromLatin1(n)).has_value()) << n;
        EXPECT_FALSE(UsunPresetSciany(QString::fromLatin1(n))) << n;
    }
    EXPECT_TRUE(NazwyPresetowScian().isEmpty());
    platform::SettingsStore s;
    // Slashes separate keys in the store, so "a/b" taken as a path could have left a key "a"
    // behind.
    EXPECT_FALSE(s.KeyExists(QStringLiteral("Software\\TERVALIS_SIMULATOR\\WallPresets\\a")));
    // A refusal comes before any write, so not even the settings file is created.
    EXPECT_FALSE(QFile::exists(platform::SettingsFile(platform::SettingsRoot::CurrentUser)));
}

TEST_F(Presets, AFailedWriteIsReported)
{
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    platform::SetSettingsFolders(dir.filePath("blocker/user"), dir.filePath("machine"));
    // The folder path leads through a plain file, so the store cannot be written although the name
    // is valid.
    EXPECT_EQ(ZapiszPresetSciany(QStringLiteral("P"), Dziwna()), ZapisPresetu::Blad);
}

TEST_F(Presets, MissingValuesReadAsZero)
{
    {
        // The store is closed and leaves scope before the preset is read, so the reader starts
        // from what was written.
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\TERVALIS_SIMULATOR\\WallPresets\\Czesc"), true));
        s.WriteInteger(QStringLiteral("IsExternal"), 1);
        // Doubles are kept as the hex text of their bytes, and Layer2 in a value's name is
        // Layers[1] in the record.
        s.WriteString(QStringLiteral("Layer2_d"), BajtyDouble(0.25));
        s.WriteString(QStringLiteral("Layer2_lambda"), QStringLiteral("nie liczba"));
        ASSERT_TRUE(s.CloseKey());
    }
    const auto r = WczytajPresetSciany(QStringLiteral("czesc"));  // names match without regard to case
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->IsExternal);
    EXPECT_EQ(r->Layers[1].d, 0.25);
    // A stored text that does not decode gives 0, just like a value that was never written.
    EXPECT_EQ(r->Layers[1].lambda, 0.0);
    EXPECT_EQ(r->Rsi, 0.0);
    EXPECT_EQ(r->Layers[1].MaterialIdx, 0);
    // The bytes of 1.0 run from the lowest to the highest, so f03f ends the text. Eight bytes make
    // 16 digits; the 14 digits below are rejected.
    EXPECT_EQ(BajtyDouble(1.0), QStringLiteral("000000000000f03f"));
    EXPECT_FALSE(DoubleZBajtow(QStringLiteral("000000000000f03")).has_value());
}
