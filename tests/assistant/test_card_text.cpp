// The fields of an analysis command: keys by section and occurrence, values
// in card number text, and the replacement of exactly one value.
#include "assistant/task_card/card_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace assistant;

TEST(CardText, FieldsOfACommand)
{
    QStringList pola;
    // The first section of a kind keeps its plain name and a repeated one gets its number, so the
    // two cooler temperatures have different keys.
    PolaKomendy(QStringLiteral("analiza system lato chlodnica t=10 nagrzewnica t=15 chlodnica t=5"), pola);
    EXPECT_EQ(pola, (QStringList{"chlodnica.t=10", "nagrzewnica.t=15", "chlodnica#2.t=5"}));
    // kubatura and wymiany get no prefix although they stand after pomieszczenie, and they do not
    // end that section: the later q=30 still belongs to it. wt=x is no number and is dropped.
    PolaKomendy(QStringLiteral("analiza system lato mieszanie=80 chlodnica rhpom=50 nagrzewnica zyski q=20 mw=1 "
                               "pomieszczenie t=20 rh=50 kubatura=5000 wymiany=20 q=30 wt=x"),
                pola);
    EXPECT_EQ(pola, (QStringList{"mieszanie=80", "chlodnica.rhpom=50", "zyski.q=20", "zyski.mw=1", "pomieszczenie.t=20",
                                 "pomieszczenie.rh=50", "kubatura=5000", "wymiany=20", "pomieszczenie.q=30"}));
    // A value before any section keeps its bare key. Case and Polish letters are folded, the comma
    // becomes a dot and the plus sign goes.
    PolaKomendy(QStringLiteral("Analiza t=-3,5 CHŁODNICA tsc=+8"), pola);
    EXPECT_EQ(pola, (QStringList{"t=-3.5", "chlodnica.tsc=8"}));
}

TEST(CardText, OneValueIsReplaced)
{
    // The double blank before odzysk and the comma in 20,5 show whether a replacement leaves the
    // rest of the text alone.
    const QString k = QStringLiteral("analiza system zima zewnetrze t=-20 rh=90  odzysk=75 nagrzewnica t=18 "
                                     "pomieszczenie t=20,5 rh=40 kubatura=800 wymiany=6");
    // A bare t takes the first t of the command, here the one under zewnetrze. A missing field and
    // a NaN value both give an empty result.
    struct Case {
        const char* klucz;
        double wartosc;
        const char* wynik;  // nullptr: empty
    } cases[] = {
        {"wymiany", 25, "wymiany=25"},
        {"pomieszczenie.t", 22, "pomieszczenie t=22 rh=40"},
        {"nagrzewnica.t", 19.5, "nagrzewnica t=19.5 pomieszczenie"},
        {"t", 1, "zewnetrze t=1 rh=90"},
        {"odzysk", 80, "odzysk=80 nagrzewnica"},
        {"chlodnica.t", 5, nullptr},
        {"nawiew", 3, nullptr},
        {"wymiany", NAN, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.klucz);
        const QString w = PodmienPoleKomendy(k, QString::fromUtf8(c.klucz), c.wartosc);
        if (!c.wynik) {
            EXPECT_TRUE(w.isEmpty());
            continue;
        }
        EXPECT_TRUE(w.contains(QString::fromUtf8(c.wynik))) << w.toStdString();
    }
    const QString odzysk = QStringLiteral("analiza system lato chlodnica t=10");
    // Replacing never adds: without odzysk in the command the result is empty.
    EXPECT_TRUE(PodmienPoleKomendy(odzysk, QStringLiteral("odzysk"), 50).isEmpty());
    // Only the characters of the one value may change, so the double blank must survive.
    EXPECT_EQ(PodmienPoleKomendy(k, QStringLiteral("pomieszczenie.t"), 22),
              QString(k).replace(QStringLiteral("t=20,5"), QStringLiteral("t=22")));
}

TEST(CardText, NumberText)
{
    // At most two decimals, without trailing zeros: 0.125 gives 0.13, and -0.0001 gives 0 with no
    // minus sign.
    struct Case {
        double v;
        const char* tekst;
    } cases[] = {{20.0004, "20"}, {19.9, "19.9"}, {-30, "-30"}, {NAN, "?"}, {2.5, "2.5"}, {-0.0001, "0"}, {0.125, "0.13"}};
    for (const Case& c : cases) EXPECT_EQ(FormatujLiczbeKarty(c.v), QString::fromUtf8(c.tekst)) << c.v;
    EXPECT_EQ(CzytajLiczbeKarty(QStringLiteral(" 19,5 ")), 19.5);
    // The whole text must be one number; a trailing unit as in "5 m" makes it NaN, not 5.
    for (const char* t : {"", "abc", "1.2.3", "5 m"}) EXPECT_TRUE(std::isnan(CzytajLiczbeKarty(QString::fromUtf8(t)))) << t;
}

}  // namespace
