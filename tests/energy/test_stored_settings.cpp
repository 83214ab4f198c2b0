// The energy calculator's stored values: the table and the SI/IP round trips.
#include <gtest/gtest.h>

#include <QSet>

#include "energy/stored_settings.h"

using namespace energy;

namespace {

// Finds rows of the stored-value table by name, then checks that names and controls are unique and
// that texts survive the way from storage to a field and back. TekstDoPola goes to the field and
// TekstDoZapisu to storage, each with a flag for IP units. An unknown name fails the test but
// still yields the first row, since a reference must be returned.
const TWartoscKZE& Wartosc(const QString& nazwa)
{
    for (const TWartoscKZE& w : WartosciKZE())
        if (w.Nazwa == nazwa) return w;
    ADD_FAILURE() << nazwa.toStdString();
    return WartosciKZE().front();
}

}  // namespace

TEST(UstawieniaKZE, OneRowPerValueAndControl)
{
    const QList<TWartoscKZE>& t = WartosciKZE();
    ASSERT_EQ(t.size(), 104);
    // Sets drop duplicates, so 104 entries in each prove that no name and no control occurs twice.
    QSet<QString> nazwy, kontrolki;
    for (const TWartoscKZE& w : t) {
        nazwy << w.Nazwa;
        // The window name is part of the entry because different windows can have controls with
        // the same name.
        kontrolki << w.Okno + QLatin1Char('.') + w.Kontrolka();
    }
    EXPECT_EQ(nazwy.size(), 104);
    EXPECT_EQ(kontrolki.size(), 104);
    EXPECT_EQ(Wartosc("PBKZE").Kontrolka(), "Edit374");
    EXPECT_EQ(Wartosc("ZRODLO NAGRZEWNICY DR").Kontrolka(), "ComboBox8");
    EXPECT_EQ(Wartosc("ENDMONTH").UpDown, 4);
    EXPECT_EQ(Wartosc("CC26").Okno, "Form42");
    EXPECT_EQ(Wartosc("HC12").Przelicznik, TPrzelicznikIP::Moc);
}

TEST(UstawieniaKZE, IpReadsAndWritesRoundToTheirSteps)
{
    // Each row holds the stored SI text, the IP text shown for it and the text stored again from
    // that. Rounding can shift the value: 9,29 shows as 65, and 65 / 7 comes back as 9,2857.
    const struct {
        const char* nazwa;
        const char* zapisany;
        const char* wIP;
        const char* zpowrotem;
    } przypadki[] = {
        {"VSUP", "1000", "588,6", "1000"},         {"TCCS", "9,5", "49,1", "9,5"},
        {"TSW", "20", "68", "20"},                 {"PBKZE", "101300", "29,9139", "101300,1019"},
        {"DPS", "1000", "4,0146", "999,9923"},     {"XDR", "9,29", "65", "9,2857"},
        {"HC25", "1,5", "5118", "1,5"},              {"HREC", "30", "30", "30"},
        {"CH", "0,35", "0,35", "0,35"},            {"STARTDAY", "01", "01", "01"},
    };
    for (const auto& p : przypadki) {
        const TWartoscKZE& w = Wartosc(p.nazwa);
        // Without IP the text passes unchanged in both directions.
        EXPECT_EQ(TekstDoPola(w, p.zapisany, false), p.zapisany) << p.nazwa;
        EXPECT_EQ(TekstDoPola(w, p.zapisany, true), p.wIP) << p.nazwa;
        EXPECT_EQ(TekstDoZapisu(w, p.wIP, true), p.zpowrotem) << p.nazwa;
        EXPECT_EQ(TekstDoZapisu(w, p.zapisany, false), p.zapisany) << p.nazwa;
    }
    // No number where IP needs one: nothing; an emptied IP field is stored empty.
    EXPECT_EQ(TekstDoPola(Wartosc("VSUP"), "abc", true), std::nullopt);
    EXPECT_EQ(TekstDoZapisu(Wartosc("VSUP"), "abc", true), std::nullopt);
    EXPECT_EQ(TekstDoZapisu(Wartosc("VSUP"), "", true), QString());
    // HREC has no IP conversion, so its text needs no number and passes through as it is.
    EXPECT_EQ(TekstDoPola(Wartosc("HREC"), "abc", true), "abc");
    // Halves go to the even neighbour: 2,5 gives 2 and 3,5 gives 4.
    EXPECT_EQ(LiczbaCalkowita("2,5"), 2);
    EXPECT_EQ(LiczbaCalkowita("3,5"), 4);
    EXPECT_EQ(LiczbaCalkowita("abc"), std::nullopt);
}
