// Corrections of a drawn analysis: each row is a diff on the drawn command and
// what must come of it (the new command's pieces, or the error), so a field put
// in the wrong clause, a layout change let through or a lost note shows here.
#include "assistant/task_card/analysis_correction.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace assistant;

// Source of the rows about replacing, adding and removing. Its nagrzewnica clause is empty and its
// chlodnica clause has rhpom but no t, so a field can be added to either, and wymiany closes the
// text, so removing it also tests the end of the command.
const QString kLato = QStringLiteral(
    "analiza system lato mieszanie=80 chlodnica rhpom=50 nagrzewnica zyski q=20 mw=1 pomieszczenie t=20 rh=50 "
    "kubatura=5000 wymiany=20");
// Here nawilzacz is followed by para, which carries no value. A field given under the short key
// nawilz must land after the whole word and before para, giving "nawilzacz rh=55 para".
const QString kZima = QStringLiteral(
    "analiza system zima nagrzewnica t=20 nawilzacz para zyski q=-30 mw=0 pomieszczenie t=20 rh=50");

// One row runs one correction. An empty zawiera means the call must fail; the wording of the error
// is compared only when blad is not empty.
struct Korekta {
    const char* nazwa;
    QString komenda;
    const char* roznica;
    QStringList zawiera;  // pieces of the new command; empty: an error is expected
    const char* blad;     // the error, when one is expected
    // Notes the call must add to those already in the list. A failing row can still have one: in
    // "wymiany=25 odzysk=70" the first change is noted before the second stops the correction.
    int uwag;
};

TEST(AnalysisCorrection, DiffsOnTheDrawnCommand)
{
    // The pieces carry their neighbours on purpose: "nagrzewnica t=19.9 zyski" is found only if
    // the new t stands inside the heater clause, while a bare "t=19.9" would also match in the
    // wrong one.
    const Korekta przypadki[] = {
        {"heater outlet added after its word", kLato, "nagrzewnica.t=19.9",
         {"nagrzewnica t=19.9 zyski", "kubatura=5000", "wymiany=20"}, "", 1},
        {"two values replaced", kLato, "wymiany=25 pomieszczenie.rh=45", {"wymiany=25", "t=20 rh=45 kubatura"}, "", 2},
        {"a field removed with its blank", kLato, "-wymiany", {"kubatura=5000"}, "", 1},
        {"humidifier value after the whole word", kZima, "nawilz.rh=55", {"nawilzacz rh=55 para"}, "", 1},
        {"words and unreadable values skip", kLato, "prosze wymiany=abc =5", {}, "roznica jest pusta - nie ma czego zmienic", 0},
        {"a new section is a layout change", kLato, "odzysk=70", {},
         "pola \"odzysk\" nie ma w tej analizie i nie moge go dopisac - to zmiana UKLADU (dolozenie sekcji), a nie "
         "parametru; podaj pelna komende",
         0},
        {"no second cooler", kLato, "chlodnica#2.t=8", {}, "", 0},
        {"nothing drawn", QString(), "wymiany=25", {}, "nie ma jeszcze narysowanej analizy, ktora mozna by poprawic", 0},
        {"a missing field to remove", kLato, "-odzysk", {}, "nie znalazlem pola \"odzysk\" do usuniecia", 0},
        {"notes before a failure stay", kLato, "wymiany=25 odzysk=70", {}, "", 1},
    };
    for (const Korekta& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QString nowa, blad;
        // The list starts with one entry so that the size check proves notes are appended and
        // never replace what the caller had: two changed values must leave 1 + 2 = 3 entries.
        QStringList uwagi{QStringLiteral("earlier note")};
        KorektaAnalizy(p.komenda, QString::fromLatin1(p.roznica), true, nowa, blad, &uwagi);
        // Exactly one of the two outputs may be filled. The check fails when both are empty and
        // when both hold text.
        EXPECT_NE(nowa.isEmpty(), blad.isEmpty());
        EXPECT_EQ(uwagi.size(), 1 + p.uwag) << uwagi.join(u'|').toStdString();
        if (p.zawiera.isEmpty()) {
            EXPECT_TRUE(nowa.isEmpty());
            if (*p.blad) {
                // Rows that leave blad empty, such as the second cooler, pin the refusal but leave
                // its wording free.
                EXPECT_EQ(blad, QString::fromLatin1(p.blad));
            }
            // The checks below are for accepted corrections and would fail on the error text of a
            // refused one.
            continue;
        }
        EXPECT_TRUE(blad.isEmpty()) << blad.toStdString();
        for (const QString& kawalek : p.zawiera) EXPECT_TRUE(nowa.contains(kawalek)) << nowa.toStdString();
        // The source commands hold single blanks, so a double one can come only from the edit, for
        // example from a field removed without the blank beside it.
        EXPECT_FALSE(nowa.contains(QStringLiteral("  "))) << nowa.toStdString();
    }
}

TEST(AnalysisCorrection, NotesAndEnglishTexts)
{
    QString nowa, blad;
    QStringList uwagi;
    // Notes follow the order of the diff, not of the command: wymiany comes first although it is
    // last in kLato. The decimal comma of 19,9 is read as a number and written back as 19.9.
    KorektaAnalizy(kLato, QStringLiteral("wymiany=25 pomieszczenie.rh=45 nagrzewnica.t=19,9"), true, nowa, blad, &uwagi);
    EXPECT_EQ(uwagi, (QStringList{"wymiany: 20 -> 25", "pomieszczenie.rh: 50 -> 45", "dopisano nagrzewnica.t = 19.9"}));
    // KorektaAnalizy appends, so without this the three Polish notes would still be in the list at
    // the next comparison.
    uwagi.clear();
    KorektaAnalizy(kLato, QStringLiteral("-wymiany"), false, nowa, blad, &uwagi);
    EXPECT_EQ(uwagi, QStringList{"removed wymiany"});
    // Plain words carry no key with a value, so nothing is left to apply. The notes list may be
    // null.
    KorektaAnalizy(kLato, QStringLiteral("tylko slowa"), false, nowa, blad, nullptr);
    EXPECT_EQ(blad, QStringLiteral("the diff is empty - nothing to change"));
    // A command of blanks counts as nothing drawn, just like an empty one.
    KorektaAnalizy(QStringLiteral("  "), QStringLiteral("wymiany=25"), false, nowa, blad, nullptr);
    EXPECT_EQ(blad, QStringLiteral("there is no drawn analysis yet to correct"));
    // The successful removal of wymiany above had filled nowa; a failed call must not leave that
    // older command behind for the caller to run.
    EXPECT_TRUE(nowa.isEmpty());
}

// Both helpers return the whole new command, and an empty string when they refuse, so a caller has
// to test for empty before using the result.
TEST(AnalysisCorrection, AddAndRemoveFields)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Blanks at the end of the command are dropped before the field is added, which leaves one
    // blank before kubatura instead of three.
    EXPECT_EQ(DopiszPoleKomendy(QStringLiteral("analiza system  "), QStringLiteral("kubatura"), 300),
              QStringLiteral("analiza system kubatura=300"));
    // NaN has no number text a command could carry, so the addition is refused.
    EXPECT_TRUE(DopiszPoleKomendy(kLato, QStringLiteral("kubatura"), nan).isEmpty());
    EXPECT_TRUE(DopiszPoleKomendy(kLato, QStringLiteral("t"), 5).isEmpty());  // a plain key off the list
    EXPECT_TRUE(DopiszPoleKomendy(kLato, QStringLiteral("mieszanie"), 50).isEmpty());  // a section
    // The section in the key decides which t goes: the heater's t=20 is removed and the cooler's
    // t=8 stays, as does the word nagrzewnica itself.
    EXPECT_EQ(UsunPoleKomendy(QStringLiteral("a chlodnica t=8 nagrzewnica t=20"), QStringLiteral("nagrzewnica.t")),
              QStringLiteral("a chlodnica t=8 nagrzewnica"));
    // A bare t must match a whole key and not the start of tsc. The value goes with its sign and
    // decimal comma, so neither "-3,5" nor ",5" stays behind.
    EXPECT_EQ(UsunPoleKomendy(QStringLiteral("a tsc=8 t=-3,5 b"), QStringLiteral("t")), QStringLiteral("a tsc=8 b"));
    // The cooler clause of kLato has no t. The t=20 under pomieszczenie must not be removed in its
    // place.
    EXPECT_TRUE(UsunPoleKomendy(kLato, QStringLiteral("chlodnica.t")).isEmpty());
}

TEST(AnalysisCorrection, UnambiguousKeys)
{
    // These keys name one place by themselves: through a section prefix, an occurrence number such
    // as #2, or a word that needs no section.
    for (const char* k : {"pomieszczenie.t", "kubatura", "odzysk", "mieszanie", "chlodnica#2.t", "waluta"})
        EXPECT_TRUE(CzyKluczJednoznaczny(QString::fromLatin1(k))) << k;
    // Bare keys like t and rh can occur under several sections, so they do not say which field is
    // meant; an empty key is refused too.
    for (const char* k : {"t", "rh", "tsc", "v", ""}) EXPECT_FALSE(CzyKluczJednoznaczny(QString::fromLatin1(k))) << k;
}

TEST(AnalysisCorrection, SupplyAirflowPutBack)
{
    // Only a v inside the nawiew clause may be replaced. When that clause has none, a v under
    // wywiew or pomieszczenie must not be taken for it, and the result is empty.
    const struct {
        const char* komenda;
        double V;
        const char* wynik;  // empty: refused
    } przypadki[] = {
        {"analiza system lato nawiew v=600000 pomieszczenie t=20", 125000, "analiza system lato nawiew v=125000 pomieszczenie t=20"},
        {"analiza system NAWIEW t=16 v=2500,5 wywiew v=2000", 2500.4, "analiza system NAWIEW t=16 v=2500 wywiew v=2000"},
        {"analiza system nawiew t=16 wywiew v=3000", 2500, ""},
        {"analiza system nawiew t=16 pomieszczenie v=3000", 2500, ""},
        {"analiza system wywiew v=3000", 2500, ""},
        {"analiza system nawiew t=16", 2500, ""},
    };
    // Whole strings are compared, so the rest of the command must stay as it was, including the
    // capitals of NAWIEW. The airflow is written as a whole number: 2500.4 gives v=2500.
    for (const auto& p : przypadki)
        EXPECT_EQ(UstawVNawiewuWKomendzie(QString::fromLatin1(p.komenda), p.V), QString::fromLatin1(p.wynik)) << p.komenda;
}

}  // namespace
