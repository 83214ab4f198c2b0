// Room types: recognition in a sentence, the empty row outside the table and
// the band paragraph for the model.
#include "assistant/room_types.h"

#include <gtest/gtest.h>

namespace {

using namespace assistant;

// Sentences are matched to row numbers of the room-type table, and the typical air changes of the
// row found confirm that the number points where it should. An unmatched sentence gives -1, which
// leads to an empty row. The second test checks the paragraph that lists the air-change bands for
// the model.
TEST(RoomTypes, RecognisedFromTheSentence)
{
    struct Case {
        const char* zdanie;
        int typ;
        double wymiany;  // typical air changes of the row
    } cases[] = {
        {"mam cleanroom klasy iso 8", 3, 20},
        {"cleanroom iso 7 o kubaturze 800 m3", 2, 45},
        {"projektuje basen kryty", 8, 4},
        {"serwerownia 300 kW mocy IT", 7, 30},
        {"Sala Operacyjna", 4, 20},
        {"GARAŻ podziemny", 13, 6},
        {"policz mi cos tam", -1, 0},
        {"   ", -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypObiektuZeSlow(QString::fromUtf8(c.zdanie)), c.typ) << c.zdanie;
        // For -1 this reads the empty row, whose air changes are 0, so unmatched sentences need no
        // branch of their own.
        EXPECT_EQ(TypObiektuNr(c.typ).AchTyp, c.wymiany) << c.zdanie;
    }
    EXPECT_EQ(LiczbaTypowObiektow(), 14);
    // Valid numbers run from 0 to 13; 14 is the first one past the end and gives an empty row
    // instead of an error.
    EXPECT_TRUE(TypObiektuNr(14).Nazwa.isEmpty());
    EXPECT_EQ(TypObiektuNr(13).UwagaEn.left(19), QStringLiteral("Demand ventilation "));
    EXPECT_EQ(BezPolskichZnakow(QString::fromUtf8("ZAŻÓŁĆ gęślą jaźń")), QStringLiteral("zazolc gesla jazn"));
}

TEST(RoomTypes, BandParagraph)
{
    const QString t = OpisPasmWymian();
    EXPECT_TRUE(t.startsWith(QStringLiteral("ROOM-TYPE AIR-CHANGE BANDS - the PROGRAM owns these numbers. ")));
    EXPECT_TRUE(t.contains(QStringLiteral("wymiany=. ISO 5 / GMP A-B cleanroom 240-600/h (typ. 400); ISO 6 cleanroom")));
    // This piece spans the seam between the last band and the closing instruction, so it also
    // fixes the separator that follows the last row.
    EXPECT_TRUE(t.contains(QStringLiteral("underground car park 4-10/h (typ. 6); When the user names an object type "
                                          "instead of an airflow, pass kubatura= and wymiany= and let the PROGRAM "
                                          "size the airflow.")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("size the airflow.")));
}

}  // namespace
