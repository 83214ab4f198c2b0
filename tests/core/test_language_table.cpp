// The interface language table's look-up: defaults for lines out of range or
// holding nothing, the line as it stands otherwise, with backslash-n expanded.
#include "core/language_table.h"

#include <gtest/gtest.h>

namespace {

class LanguageTable : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (QString& linia : core::TekstyJezyka) linia.clear();
    }
};

TEST_F(LanguageTable, StartsEmptySoEveryLookUpGivesItsDefault)
{
    for (int n : {1, 2352, 5000}) {
        EXPECT_TRUE(core::TekstyJezyka[n].isEmpty()) << n;
        EXPECT_EQ(core::TekstJezyka(n, "domyslny"), "domyslny") << n;
    }
}

TEST_F(LanguageTable, LookUpCases)
{
    struct Przypadek {
        const char* nazwa;
        int id;
        QString linia;
        QString wynik;
    };
    const Przypadek przypadki[] = {
        {"text as it stands, outer blanks kept", 10, " Plik... ", " Plik... "},
        {"backslash-n becomes CR LF", 11, "dwa\\nwiersze", "dwa\r\nwiersze"},
        {"blanks only give the default", 12, "   ", "D"},
        {"control characters only give the default", 13, "\t\r\x01", "D"},
        {"last line of the table", 5000, "koniec", "koniec"},
        {"id 0 gives the default", 0, {}, "D"},
        {"id 5001 gives the default", 5001, {}, "D"},
        {"negative id gives the default", -3, {}, "D"},
    };
    for (const auto& p : przypadki)
        if (p.id >= 1 && p.id <= core::IleTekstowJezyka) core::TekstyJezyka[p.id] = p.linia;
    for (const auto& p : przypadki) EXPECT_EQ(core::TekstJezyka(p.id, "D"), p.wynik) << p.nazwa;
    // A direct reader gets the line untouched.
    EXPECT_EQ(core::TekstyJezyka[11], "dwa\\nwiersze");
}

}  // namespace
