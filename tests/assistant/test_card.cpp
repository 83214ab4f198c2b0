// The task card: which numbers of a command the user's sentence states, the
// guard that puts locked user values back, the task tests and the chat text.
#include "assistant/task_card/card.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace assistant;

// States loads, room temperature, humidity and volume, but no air changes, mixing or cooler
// setting; those can come only from the model.
const QString kZdanie = QString::fromUtf8(
    "mam cleanroom klasy iso 8, zyski ciepla 20kW oraz wilgoci 1kg/h, w pomieszczeniu musze utrzymac +20oC i "
    "RH=50%, kubatura 5000m3");
// wymiany=20 and rhpom=50 repeat numbers found in the sentence, where they belong to other
// quantities. An equal number alone must therefore not make a field the user's.
const QString kKomenda = QStringLiteral("analiza system lato mieszanie=80 chlodnica rhpom=50 nagrzewnica zyski q=20 "
                                        "mw=1 pomieszczenie t=20 rh=50 kubatura=5000 wymiany=20");

// Returns the card by value, so each test can change its own copy.
TKartaZadania KartaCleanroomu()
{
    TKartaZadania k;
    k.ZKomendy(kKomenda, kZdanie);
    return k;
}

TEST(TaskCard, RecordingTellsTheUsersNumbersFromTheModels)
{
    TKartaZadania k = KartaCleanroomu();
    EXPECT_EQ(k.Komenda, kKomenda);
    EXPECT_EQ(k.Zdanie, kZdanie);
    // Keys are looked up without regard to case, hence the ZYSKI.Q row. A key the card does not
    // hold reports zrBrak.
    struct Case {
        const char* klucz;
        TZrodloPola zrodlo;
    } cases[] = {{"kubatura", zrUzytkownik}, {"zyski.q", zrUzytkownik}, {"pomieszczenie.t", zrUzytkownik},
                 {"wymiany", zrModel},       {"mieszanie", zrModel},    {"chlodnica.rhpom", zrModel},
                 {"ZYSKI.Q", zrUzytkownik},  {"odzysk", zrBrak}};
    for (const Case& c : cases) EXPECT_EQ(k.ZrodloPola(QString::fromUtf8(c.klucz)), c.zrodlo) << c.klucz;
    // For fields recorded from a sentence, lock and quote go together with the origin: a user
    // field is locked and quotes the sentence, a model field has neither.
    for (int i = 0; i < k.Ile(); ++i) {
        const TPoleKarty p = k.Pole(i);
        EXPECT_EQ(p.Zamek, p.Zrodlo == zrUzytkownik) << p.Klucz.toStdString();
        EXPECT_EQ(p.Cytat, p.Zrodlo == zrUzytkownik ? kZdanie : QString()) << p.Klucz.toStdString();
    }

    // The model's next command: a locked value it does not restate keeps value
    // and origin, model values follow it, nothing is removed, a blank sentence
    // keeps the task sentence.
    const int ile = k.Ile();
    // The blank sentence gives no backing for kubatura=6000, so the locked 5000 stays, while the
    // unlocked wymiany moves from 20 to 25.
    k.ZKomendy(QStringLiteral(" analiza system lato kubatura=6000 wymiany=25 "), QStringLiteral("  "));
    double w = 0;
    EXPECT_TRUE(k.Wartosc(QStringLiteral("kubatura"), w));
    EXPECT_EQ(w, 5000);
    EXPECT_EQ(k.ZrodloPola(QStringLiteral("kubatura")), zrUzytkownik);
    EXPECT_TRUE(k.Wartosc(QStringLiteral("wymiany"), w));
    EXPECT_EQ(w, 25);
    // The new command leaves out the loads and the room state. Their fields stay on the card, so a
    // shorter command never loses a requirement.
    EXPECT_EQ(k.Ile(), ile);
    // Komenda keeps the trimmed text as it came and so says 6000 while the field says 5000. Read
    // locked values from the fields, not from this text.
    EXPECT_EQ(k.Komenda, QStringLiteral("analiza system lato kubatura=6000 wymiany=25"));
    EXPECT_EQ(k.Zdanie, kZdanie);

    // "20 kw" ties the number to the loads only once the blanks are gone.
    TKartaZadania moc;
    // The 6 in "6 osob" equals wymiany=6 but counts people, so the air changes stay the model's.
    moc.ZKomendy(QStringLiteral("analiza system zyski q=20 wymiany=6"), QStringLiteral("moc 20 kw, 6 osob"));
    EXPECT_EQ(moc.ZrodloPola(QStringLiteral("zyski.q")), zrUzytkownik);
    EXPECT_EQ(moc.ZrodloPola(QStringLiteral("wymiany")), zrModel);
}

TEST(TaskCard, GuardRestoresLockedValuesTheModelChanged)
{
    const TKartaZadania k = KartaCleanroomu();
    const QString opis = k.OpisTekst(true);
    // Two locked fields are really changed, q and kubatura. The mixing and the heater outlet are
    // not the user's, and t=20.2 is within the tolerance: 1 % of 20 plus 0.05 allows 0.25.
    const QString model = QStringLiteral("analiza system lato mieszanie=90 chlodnica rhpom=50 nagrzewnica t=19.9 zyski "
                                         "q=120 mw=1 pomieszczenie t=20.2 rh=50 kubatura=30000 wymiany=20");
    QStringList uwagi;
    // The empty sentence means the user asked for nothing new, so no change to a locked value is
    // excused.
    const QString wynik = ChronPolaUzytkownika(&k, model, QString(), false, &uwagi);
    // The expected text is built from the model's command, so any edit beyond the two restored
    // values, even in spacing, fails the comparison.
    EXPECT_EQ(wynik, QString(model)
                         .replace(QStringLiteral("kubatura=30000"), QStringLiteral("kubatura=5000"))
                         .replace(QStringLiteral("q=120"), QStringLiteral("q=20")));
    // Notes come in the order of the fields in the command, so zyski.q stands before kubatura.
    EXPECT_EQ(uwagi, (QStringList{"field \"zyski.q\": the model changed 20 -> 120, which you did not ask for - "
                                  "restoring 20.",
                                  "field \"kubatura\": the model changed 5000 -> 30000, which you did not ask for - "
                                  "restoring 5000."}));
    EXPECT_EQ(k.OpisTekst(true), opis);  // the guard leaves the card alone

    uwagi.clear();
    ChronPolaUzytkownika(&k, model, QString(), true, &uwagi);
    EXPECT_EQ(uwagi.value(1), QStringLiteral("pole \"kubatura\": model zmienil 5000 -> 30000, o co nie prosiles - "
                                             "przywracam 5000."));
    EXPECT_EQ(ChronPolaUzytkownika(&k, model, QString(), true, nullptr), wynik);  // no list: still restored

    // Commands the guard must hand back unchanged and without a note. In the second row the
    // difference of 0.25 lies right on the limit of 0.2 + 0.05 and still counts as the same value.
    struct Case {
        const char* komenda;
        const char* zdanie;
    } nietkniete[] = {
        {"analiza system lato kubatura=8000", "zmien kubature na 8000 m3"},  // the user asks for it
        {"analiza system lato pomieszczenie t=20.25 kubatura=5000", ""},       // within 1 % + 0.05
        {"analiza system lato nagrzewnica t=30 odzysk=70", ""},               // not the user's fields
    };
    for (const Case& c : nietkniete) {
        uwagi.clear();
        const QString komenda = QString::fromUtf8(c.komenda);
        EXPECT_EQ(ChronPolaUzytkownika(&k, komenda, QString::fromUtf8(c.zdanie), true, &uwagi), komenda);
        EXPECT_TRUE(uwagi.isEmpty()) << c.komenda;
    }
    TKartaZadania pusta;
    // An empty card and a null card have nothing to protect, so the model's command passes through
    // unchanged.
    EXPECT_EQ(ChronPolaUzytkownika(&pusta, model, QString(), true, &uwagi), model);
    EXPECT_EQ(ChronPolaUzytkownika(nullptr, model, QString(), true, &uwagi), model);

    // A locked air-change rate is put back; what the user asked for becomes the user's.
    TKartaZadania wymiany;
    // The field is locked directly, without a sentence or quote: the guard needs only the value,
    // origin and lock.
    wymiany.Ustaw(QStringLiteral("wymiany"), 20, zrUzytkownik, QString(), true);
    uwagi.clear();
    EXPECT_EQ(ChronPolaUzytkownika(&wymiany, QStringLiteral("analiza system wymiany=120"), QString(), true, &uwagi),
              QStringLiteral("analiza system wymiany=20"));
    EXPECT_EQ(uwagi.size(), 1);
    TKartaZadania zmiana = KartaCleanroomu();
    // Unlike the blank sentence in the recording test, this one names 8000 m3. That is enough to
    // overwrite the locked 5000, and the new value is again the user's.
    zmiana.ZKomendy(QStringLiteral("analiza system lato kubatura=8000"), QStringLiteral("zmien kubature na 8000 m3"));
    double w = 0;
    zmiana.Wartosc(QStringLiteral("kubatura"), w);
    EXPECT_EQ(w, 8000);
    EXPECT_EQ(zmiana.ZrodloPola(QStringLiteral("kubatura")), zrUzytkownik);
}

TEST(TaskCard, WholeAndNewTasks)
{
    const QString dobierz = QString::fromUtf8("dobierz centrale z odzyskiem, swieze minimum 1000 m3/h, zyski ciepla "
                                              "30 kW i wilgoci 5 kg/h, w pomieszczeniu +24oC i RH=50%");
    // The load stands at the start and the room temperature only after at least 400 characters.
    // The whole text is a full task, while its first 400 characters hold a load without a room
    // state.
    QString dlugie = QStringLiteral("zyski ciepla 30 kW, ");
    while (dlugie.size() < 400) dlugie += QStringLiteral("hala produkcyjna z duza iloscia maszyn, ");
    dlugie += QStringLiteral("w pomieszczeniu +22oC");
    // A full task needs both a load and a room state. The capitals and the degree sign of the
    // "ZYSKI 10 kW, W SALI 21°C" row must be recognised as well.
    struct Case {
        QString zdanie;
        bool pelne;
    } cases[] = {
        {QStringLiteral("zmien temperature pomieszczenia na 22"), false},
        {QStringLiteral("chlodnica tsc=5"), false},
        {QStringLiteral("przyjmij"), false},
        {QStringLiteral("policz 20 kw"), false},  // "#kw" is a load, but no room state
        {dobierz, true},
        {kZdanie, true},
        {QString::fromUtf8("ZYSKI 10 kW, W SALI 21°C"), true},
        {dlugie, true},
        {dlugie.left(400), false},
    };
    for (const Case& c : cases) EXPECT_EQ(CzyPelneZadanie(c.zdanie), c.pelne) << c.zdanie.toStdString();

    // A new task is a full task sentence that differs from the one on a filled card. A change
    // request such as "zmien temperature pomieszczenia na 22" continues the current task.
    const TKartaZadania k = KartaCleanroomu();
    EXPECT_TRUE(CzyNoweZadanie(&k, dobierz));
    EXPECT_FALSE(CzyNoweZadanie(&k, QStringLiteral("  ") + kZdanie.toUpper()));  // the card's own task
    EXPECT_FALSE(CzyNoweZadanie(&k, QStringLiteral("zmien temperature pomieszczenia na 22")));
    TKartaZadania pusta;
    // This card has a sentence but no fields, so there is no current task that a new one could
    // replace.
    pusta.Zdanie = kZdanie;
    EXPECT_FALSE(CzyNoweZadanie(&pusta, dobierz));
    EXPECT_FALSE(CzyNoweZadanie(nullptr, dobierz));
}

TEST(TaskCard, DescriptionShowsOriginsLocksAndQuotes)
{
    TKartaZadania k = KartaCleanroomu();
    // With the room type set, the description gains its own line for it right after the heading.
    k.TypObiektu = 3;
    // Adds the third origin, so that the user, model and program labels all appear in one
    // description.
    k.Ustaw(QStringLiteral("nawiew.v"), 4200, zrSilnik, QString(), false);
    const QString pl = k.OpisTekst(true);
    const QStringList linie = pl.split(QStringLiteral("\r\n"));
    EXPECT_EQ(linie.value(0), QStringLiteral("ZALOZENIA BIEZACEGO ZADANIA (kazda liczba z jej pochodzeniem):"));
    EXPECT_TRUE(linie.value(1).startsWith(QStringLiteral("  typ obiektu: ")));
    // The quote is cut to its first 90 characters, which keeps a long task sentence from filling
    // the chat line.
    EXPECT_TRUE(linie.contains(QStringLiteral("  kubatura = 5000   [podane przez Ciebie, ZAMKNIETE]  <- \"")
                               + kZdanie.left(90) + u'"'));
    EXPECT_TRUE(linie.contains(QStringLiteral("  wymiany = 20   [propozycja modelu]")));
    EXPECT_TRUE(linie.contains(QStringLiteral("  nawiew.v = 4200   [policzone przez program]")));
    EXPECT_TRUE(linie.last().startsWith(QStringLiteral("Pola ZAMKNIETE sa Twoimi wymaganiami")));
    // Heading, room type, one line per field and the closing text. With the eight fields of
    // kKomenda and nawiew.v that makes 2 + 9 + 1 = 12 lines.
    EXPECT_EQ(linie.size(), 2 + k.Ile() + 1);

    const QString en = k.OpisTekst(false);
    EXPECT_TRUE(en.contains(QStringLiteral("  room type: ")));
    EXPECT_TRUE(en.contains(QStringLiteral("  zyski.q = 20   [given by you, LOCKED]  <- \"mam cleanroom")));
    EXPECT_TRUE(en.endsWith(QStringLiteral("e.g. \"set the air changes to 25\".")));
    // Asking for the English text in between must not change what the Polish one says.
    EXPECT_EQ(k.OpisTekst(true), pl);

    // Clearing takes the fields, both texts and the room type, which goes back to -1 for not set.
    k.Wyczysc();
    EXPECT_EQ(k.OpisTekst(true), QStringLiteral("Karta zadania jest pusta - nie wykonano jeszcze zadnej analizy."));
    EXPECT_EQ(k.OpisTekst(false), QStringLiteral("The task card is empty - no analysis has been run yet."));
    EXPECT_EQ(k.TypObiektu, -1);
    EXPECT_TRUE(k.Komenda.isEmpty() && k.Zdanie.isEmpty());
}

TEST(TaskCard, FieldsByKey)
{
    TKartaZadania k;
    // The first spelling of a key is kept: the second call finds this field without regard to case
    // and changes its value, not its name.
    k.Ustaw(QStringLiteral("Pomieszczenie.T"), 21, zrModel, QStringLiteral("pierwszy"), false);
    k.Ustaw(QStringLiteral("pomieszczenie.t"), 22, zrModel, QString(), false);  // same field, old quote kept
    // A blank key adds nothing, which is why the five calls leave three fields.
    k.Ustaw(QStringLiteral("  "), 1, zrModel, QString(), false);
    k.Ustaw(QStringLiteral("odzysk"), 75, zrUzytkownik, QStringLiteral("z odzyskiem 75%"), true);
    k.Ustaw(QStringLiteral("wymiany"), 6, zrModel, QString(), false);
    ASSERT_EQ(k.Ile(), 3);
    EXPECT_EQ(k.Pole(0).Klucz, QStringLiteral("Pomieszczenie.T"));
    EXPECT_EQ(k.Pole(0).Wartosc, 22);
    EXPECT_EQ(k.Pole(0).Cytat, QStringLiteral("pierwszy"));
    // Indexes run from 0 to 2 here. One step outside on either side gives a blank field with NaN
    // as its value, so a caller cannot take it for a real zero.
    for (int i : {-1, 3}) {
        const TPoleKarty p = k.Pole(i);
        EXPECT_TRUE(p.Klucz.isEmpty() && std::isnan(p.Wartosc) && p.Zrodlo == zrBrak && p.Cytat.isEmpty() && !p.Zamek);
    }
    double w = 0;
    EXPECT_FALSE(k.Wartosc(QStringLiteral("kubatura"), w));
    // A failed lookup overwrites w with NaN and does not leave the earlier 0 standing.
    EXPECT_TRUE(std::isnan(w));
    QStringList lista{QStringLiteral("przed")};
    // Model fields are appended after what the list already holds and their number is returned;
    // the user's odzysk is left out.
    EXPECT_EQ(k.PolaModelu(&lista), 2);
    EXPECT_EQ(lista, (QStringList{"przed", "Pomieszczenie.T=22", "wymiany=6"}));
    // Without a list the call just counts.
    EXPECT_EQ(k.PolaModelu(nullptr), 2);
}

}  // namespace
