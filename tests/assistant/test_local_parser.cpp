// The local request parser: sentences to commands or reasons, the parameter
// extraction on normalised fragments, and the word lists with their files.
#include "assistant/local/local_parser.h"
#include "assistant/local/sentence_parameters.h"
#include "assistant/local/word_lists.h"
#include "platform/qstring_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace assistant;

// The dispatcher's simplification: lower case, Polish letters folded.
QString Zdanie(const char* s) { return QString::fromUtf8(s).toLower(); }

// One table row: a sentence, the language code and unit flag handed to the parser, and the
// outcome. komenda and powod exclude each other, because an empty komenda is what marks a row as a
// refusal.
struct Przypadek {
    const char* zdanie;
    const char* kod;
    // True asks for inch-pound output. The row that sets it expects 10 kW of losses as q=-34120,
    // that is 10 times 3412 with the minus sign of a loss.
    bool ip;
    const char* komenda;  // empty: declines
    // Compared as a prefix, so a row may quote just the stable beginning of a long reason. An
    // empty string here on a refusing row would match whatever reason came back.
    const char* powod;    // the reason (start of it), when declining
};

// Runs each row through RozbiorLokalny with its own language and units. Polish and English have
// built-in lists, while the German and French rows need their word-list files to be found, so they
// also fail when the data folder is wrong.
TEST(LocalParser, SentencesGiveTheirCommandOrReason)
{
    // Losses become a negative q and gains a positive one. Values are converted before they are
    // written: 2000 cfm outdoor plus 6000 cfm return air is 8000 cfm, which gives v=13592, and the
    // return share 6000/8000 gives mieszanie=75. A latent gain of 3 kW turns into mw=4.32. An
    // outdoor winter temperature without a humidity, as in the -20 row, is written with rh=80.
    const Przypadek przypadki[] = {
        {"dobierz centrale na zime, 28000 m3/h, straty ciepla 50 kW, pomieszczenie 16 stopni i 50%, odzysk 63%, "
         "nagrzewnica i nawilzacz parowy",
         "pl", false,
         "analiza system zima odzysk=63 nagrzewnica nawilzacz para nawiew v=28000 zyski q=-50 mw=0 pomieszczenie t=16 "
         "rh=50",
         ""},
        {"design a winter unit, 28000 m3/h, heat loss 50 kW, room 16 degrees and 50%, recovery 63%, heater and steam "
         "humidifier",
         "en", false,
         "analiza system zima odzysk=63 nagrzewnica nawilzacz para nawiew v=28000 zyski q=-50 mw=0 pomieszczenie t=16 "
         "rh=50",
         ""},
        {"zaprojektuj uklad na lato z odzyskiem 50%, chlodnica o ADP 8 stopni, zyski 30 kW, w pomieszczeniu 24 C i 50%",
         "pl", false, "analiza system lato odzysk=50 chlodnica tsc=8 zyski q=30 mw=0 pomieszczenie t=24 rh=50", ""},
        {"dobierz uklad zimowy: straty 100 kW, nagrzewnica, nawilzacz wodny, odzysk 80%, w hali 22 stopnie i 45%", "pl",
         false,
         "analiza system zima odzysk=80 nagrzewnica nawilzacz woda zyski q=-100 mw=0 pomieszczenie t=22 rh=45", ""},
        {"dobierz uklad zimowy: straty 100 kW, nawilzacz wodny, nagrzewnica, odzysk 80%, w hali 22 stopnie i 45%", "pl",
         false, "", "nietypowa kolejnosc sekcji"},
        {"dobierz centrale na lato, chlodnica adp 7, za chlodnica nagrzewnica, zyski 30 kW, pomieszczenie 24 c 50%", "pl",
         false, "analiza system lato chlodnica tsc=7 nagrzewnica zyski q=30 mw=0 pomieszczenie t=24 rh=50", ""},
        {"zaprojektuj centralke, latem, 12 000 m3/h, recyrkulacja 50%, chlodnica adp 7, zyski 25 kW, pomieszczenie 24 c "
         "55%",
         "pl", false,
         "analiza system lato mieszanie=50 chlodnica tsc=7 nawiew v=12000 zyski q=25 mw=0 pomieszczenie t=24 rh=55", ""},
        {"dobierz centrale na lato bez nawilzacza, odzysk 60%, zyski 25 kW i 2 kg/h, pomieszczenie 24oC 50%", "pl",
         false, "analiza system lato odzysk=60 zyski q=25 mw=2 pomieszczenie t=24 rh=50", ""},
        {"zaprojektuj uklad zimowy, nie stosuj odzysku ciepla na rekuperatorze, straty 40 kW, nagrzewnica, "
         "pomieszczenie 20oC 40%",
         "pl", false, "", "przeczenie przy nazwie sekcji (\"bez ...\", \"nie stosuj ...\") - lokalnie umiem sekcje tylko DODAWAC"},
        {"design a summer AHU without a humidifier, cooling coil ADP 8 degrees, gains 30 kW, room 24 degrees 50%", "en",
         false, "", "przeczenie przy nazwie sekcji"},
        {"czy w tym ukladzie oplaca sie odzysk ciepla?", "pl", false, "", "zdanie zawiera element spoza lokalnej sciezki"},
        {"dobierz centrale na zime ze zyskami 30 kW i stratami 20 kW", "pl", false, "",
         "zdanie mowi naraz o zyskach i stratach - nie zgaduje"},
        {"dobierz centrale z GWC na zime, straty 40 kW, pomieszczenie 20 c 40%", "pl", false, "",
         "zdanie zawiera element spoza lokalnej sciezki"},
        {"dobierz centrale na lato, odzysk 60%, sprawnosc nawilzacza 90%, pomieszczenie 24 c 50%", "pl", false, "",
         "nie wytlumaczylem liczby w zdaniu (\"...awnosc nawilzacza 90%, pomieszczen...\") - oddaje modelowi, zeby nie "
         "zgadywac"},
        {"dobierz centrale na zime, nawilzacz parowy albo wodny, straty 20 kW, pomieszczenie 20 c 40%", "pl", false, "",
         "nie wiem, czy nawilzacz ma byc parowy czy wodny"},
        {"dodaj punkt t=20 rh=50", "pl", false, "", "brak slowa o doborze ukladu"},
        {"dobierz centrale na zime, straty 20 kW", "pl", false, "", "brak temperatury pomieszczenia"},
        {"czemu w tym ukladzie grzejesz powietrze do 18 stopni, skoro potem chlodzisz do 14 na sucho", "pl", false, "",
         "pytanie o POWOD doboru, nie polecenie - oddaje modelowi z pelnym obrazem ukladu"},
        {"justify the preheat coil in this AHU design", "en", false, "", "zdanie zawiera element spoza lokalnej sciezki"},
        // Other languages through the word-list files shipped beside the program.
        {"Zentrale für den Winter auslegen, 28000 m3/h, Heizlast 50 kW, Raum 20 Grad 40%, Wärmerückgewinnung 70%, "
         "Erhitzer und Dampfbefeuchter",
         "de", false,
         "analiza system zima odzysk=70 nagrzewnica nawilzacz para nawiew v=28000 zyski q=-50 mw=0 pomieszczenie t=20 "
         "rh=40",
         ""},
        {"Klimazentrale für den Sommer, 12 000 m3/h, Kühlregister Taupunkt 8 Grad, Kühllast 30 kW, Raum 24 Grad 50%",
         "de", false, "analiza system lato chlodnica tsc=8 nawiew v=12000 zyski q=30 mw=0 pomieszczenie t=24 rh=50", ""},
        {"CTA en été, 10 000 m3/h, batterie froide point de rosée 8 degrés, apports 25 kW, salle 24 degrés 50%", "fr",
         false, "analiza system lato chlodnica tsc=8 nawiew v=10000 zyski q=25 mw=0 pomieszczenie t=24 rh=50", ""},
        {"dobierz centrale", "..", false, "", "brak slownika dla jezyka .. (plik slowa_lokalne_...txt)"},
        // English requests whose values come from the extraction rules.
        {"AHU for an office, summer, outdoor 32 C 40%, 2000 cfm OA and 6000 cfm return, off coil 13 C, reheat to 18 C, "
         "30 kW sensible, 3 kW latent, room 24 C / 50 %",
         "en", false,
         "analiza system lato zewnetrze t=32 rh=40 mieszanie=75 chlodnica t=13 nagrzewnica t=18 nawiew v=13592 "
         "zyski q=33.1 mw=4.32 pomieszczenie t=24 rh=50",
         ""},
        {"summer ahu, outdoor 35/24 wb, 10000 m3/h, cooling coil adp 10 c, heat gains 40 kw, room 24 c 50%", "en", false,
         "analiza system lato zewnetrze t=35 wbt=24 chlodnica tsc=10 nawiew v=10000 zyski q=40 mw=0 pomieszczenie t=24 "
         "rh=50",
         ""},
        {"winter ahu with heat recovery 70%, outdoor -20 c, 5000 m3/h, heater, steam humidifier, room 20 c 40%", "en",
         false,
         "analiza system zima zewnetrze t=-20 rh=80 odzysk=70 nagrzewnica nawilzacz para nawiew v=5000 pomieszczenie "
         "t=20 rh=40",
         ""},
        {"design an ahu for summer, 20 000 cfm, chw 7/12 c, off coil 12 c, reheat 16 c, room 24 c 50%, delta t 8 k", "en",
         false,
         "analiza system lato chlodnica t=12 nagrzewnica t=16 nawiew v=33980 pomieszczenie t=24 rh=50 dtnaw=8 "
         "woda=7/12",
         ""},
        {"summer AHU, 5000 m3/h, dehumidifier down to x 8, cooling coil, room 24 c 50%, gains 10 kw", "en", false, "",
         "nietypowa kolejnosc sekcji"},
        // Sections: a humidifier asked about is left out, steam pulls the heater before it, a coil
        // temperature implies a cooler, a winter humidifier a heater first; the season from the states.
        {"winter ahu, 5000 m3/h, room 20 c 40%, is a humidifier needed, heater", "en", false,
         "analiza system zima nagrzewnica nawiew v=5000 pomieszczenie t=20 rh=40", ""},
        {"winter ahu, 5000 m3/h, steam humidifier and heater, room 20 c 40%", "en", false,
         "analiza system zima nagrzewnica nawilzacz para nawiew v=5000 pomieszczenie t=20 rh=40", ""},
        {"summer ahu, 5000 m3/h, off coil 13 c, heater, room 24 c 50%", "en", false,
         "analiza system lato chlodnica t=13 nagrzewnica nawiew v=5000 pomieszczenie t=24 rh=50", ""},
        {"winter ahu, 5000 m3/h, humidifier, room 20 c 40%", "en", false,
         "analiza system zima nagrzewnica nawilzacz nawiew v=5000 pomieszczenie t=20 rh=40", ""},
        {"ahu, 5000 m3/h, outdoor 30 c 40%, room 24 c 50%", "en", false,
         "analiza system lato zewnetrze t=30 rh=40 nawiew v=5000 pomieszczenie t=24 rh=50", ""},
        {"summer ahu, 5000 m3/h, supply 16 c, room 24 c 50%, outdoor 32 c", "en", false, "",
         "czerpnia letnia bez wilgotnosci (RH albo mokrego termometru) - nie zgaduje"},
        // Inch-pound: a bare room temperature is read in deg F and written back so.
        {"dobierz centrale na zime, straty 10 kW, pomieszczenie 75", "pl", true,
         "analiza system zima zyski q=-34120 mw=0 pomieszczenie t=75", ""},
        {"dobierz centrale na lato, zyski 10 kW, pomieszczenie 24 c 50%, parametr=5", "pl", false, "",
         "nieznany parametr \"parametr=\" - nie ryzykuje, ze jego wartosc trafi w zle miejsce"},
        {"dobierz centrale na lato i zime, zyski 10 kW, pomieszczenie 24 c 50%", "pl", false, "",
         "polecenie nazywa OBA sezony - jeden przebieg zgubilby drugi"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.zdanie);
        // Fresh strings for each row, so a reason or command left by the previous sentence can't
        // satisfy this one.
        QString powod, komenda;
        RozbiorLokalny(Zdanie(p.zdanie), QString::fromLatin1(p.kod), powod, komenda, p.ip);
        // Checked for refusing rows too: a refusal must leave the command empty, not half built.
        EXPECT_EQ(komenda, QString::fromUtf8(p.komenda));
        // Looks at the first character of the C string, so "" selects the refusal branch.
        if (*p.komenda) {
            EXPECT_TRUE(powod.isEmpty()) << powod.toStdString();
        } else {
            EXPECT_TRUE(powod.startsWith(QString::fromUtf8(p.powod))) << powod.toStdString();
        }
    }
}

// Covers the steps that tidy a sentence before numbers are read from it: joining thousands,
// spelling out special characters and cutting out a city.
TEST(LocalParser, TextHelpers)
{
    // Groups are joined when the last one has exactly three digits. So 12 000 becomes 12000 and
    // 1,00,000 becomes 100000, but 10 0000 ends in four digits and stays two numbers.
    EXPECT_EQ(NormalizujTysiace(QStringLiteral(" 12 000 qmh 1,00,000 10 0000 "), false),
              QStringLiteral(" 12000 qmh 100000 10 0000 "));
    // With the flag set, a lone comma before three digits separates thousands, so 28,000 is 28000.
    // 1.5 has one digit after the dot and stays a decimal.
    EXPECT_EQ(NormalizujTysiace(QStringLiteral(" 28,000 28.000 1.5 "), true), QStringLiteral(" 28000 28000 1.5 "));
    // With the flag clear, 28,000 is left alone, since the comma may be a decimal one, while
    // 28.000 is still joined.
    EXPECT_EQ(NormalizujTysiace(QStringLiteral(" 28,000 28.000 "), false), QStringLiteral(" 28,000 28000 "));
    // Compared without simplified(), so the blanks count. The replacements for the plus-minus
    // sign, delta and the arrow bring blanks of their own, which is why doubled blanks are
    // expected next to them.
    EXPECT_EQ(ZwinZnakiSpecjalne(QString::fromUtf8("m³/h ±2 größe 20–25 δt → x")),
              QString::fromUtf8("m3/h  +- 2 grosse 20-25  delta t  ->  x"));
    // The text is passed by reference: the city is returned and its phrase, country included, is
    // cut out, so that later steps don't meet those words again.
    QString t = QStringLiteral(" dla miasta krakow w polsce, lato ");
    EXPECT_EQ(MiastoZeZdania(t), QStringLiteral("krakow"));
    EXPECT_EQ(t.simplified(), QStringLiteral("dla , lato"));
    // Here no country follows the name, and the result is an empty string rather than a guess.
    t = QStringLiteral(" dla miasta krakow ");
    EXPECT_EQ(MiastoZeZdania(t), QString());
    // A city in Poland is put on the map before the command.
    QString powod, komenda;
    RozbiorLokalny(QStringLiteral("dobierz centrale dla miasta krakow w polsce, zima, straty 10 kw, pomieszczenie 20 c 40%"),
                   QStringLiteral("pl"), powod, komenda, false);
    // The result holds two commands joined by \r\n, so whoever runs it must split the lines.
    // winter_ex stands where an outdoor state would otherwise be written.
    EXPECT_EQ(komenda, QStringLiteral("mapa krakow poland\r\nanaliza system zima winter_ex zyski q=-10 mw=0 "
                                      "pomieszczenie t=20 rh=40"));
}

// The extraction on normalised fragments: what each rule reads and what it removes.
TEST(LocalParser, ExtractionRules)
{
    // Uses the built-in English list, so these checks don't depend on a word-list file.
    TSlownik en;
    SlownikEN(en);
    // Refills t with the fragment and lets the extraction work on it in place. The caller gets the
    // values read as the result and can look in t for what was consumed.
    const auto wyciagnij = [&](const char* s, QString& t) {
        t = QString::fromLatin1(s);
        return WyciagnijParametry(t, en);
    };
    QString t;
    // The number of a standard is not a design value. The whole phrase is removed, so that 62.1 or
    // 7 can't be picked up later as a temperature or percentage.
    for (const char* s : {" ashrae 62.1 ", " din en 16798 ", " iso 7 "}) {
        wyciagnij(s, t);
        EXPECT_TRUE(t.trimmed().isEmpty()) << s;
    }
    // A percent sign after the number makes it a value again, so the 7 must survive.
    wyciagnij(" iso 7 % ", t);
    EXPECT_TRUE(t.contains(u'7'));
    // A range is reduced to its lower end, and the unit stays behind for the rules that read
    // percentages.
    wyciagnij(" 20-25 % ", t);
    EXPECT_EQ(t.simplified(), QStringLiteral("20 %"));

    TParametryZdania P = wyciagnij(" chw 7/12 stc ", t);
    EXPECT_EQ(P.WodaZasilanie, 7);
    EXPECT_EQ(P.WodaPowrot, 12);
    // Without a unit, 45/55 is too warm for chilled water in deg C and is read as deg F: (45 - 32)
    // / 1.8 = 7.2222 and (55 - 32) / 1.8 = 12.7778.
    P = wyciagnij(" chw 45/55 ", t);
    EXPECT_NEAR(P.WodaZasilanie, 7.2222, 1e-4);
    EXPECT_NEAR(P.WodaPowrot, 12.7778, 1e-4);
    // Supply warmer than return is rejected and both fields stay NaN. The pair is still taken out
    // of the text, so its digits can't be mistaken for something else.
    P = wyciagnij(" chw 12/7 ", t);
    EXPECT_TRUE(std::isnan(P.WodaZasilanie) && std::isnan(P.WodaPowrot));
    EXPECT_TRUE(t.trimmed().isEmpty());

    // Latent power becomes a moisture flow in kg/h through the heat of evaporation: 3 * 3600 /
    // 2501 = 4.3183.
    EXPECT_NEAR(wyciagnij(" 3 kw latent ", t).ZyskWilgoci, 4.3183, 1e-4);
    // The field holds the return-air share, so 30 % outdoor air is stored as 100 - 30 = 70. In the
    // mixed 30/70 form below, the second number is already that share.
    EXPECT_EQ(wyciagnij(" 30 % oa ", t).Recyrkulacja, 70);
    EXPECT_EQ(wyciagnij(" mixed 30/70 ", t).Recyrkulacja, 70);
    // The two flows are added and converted at 1.699011 m3/h per cfm: 8000 cfm gives 13592.088.
    // The recirculation is 6000/8000 = 75 %.
    P = wyciagnij(" 2000 cfm oa and 6000 cfm return ", t);
    EXPECT_NEAR(P.StrumienCalk, 13592.088, 1e-3);
    EXPECT_NEAR(P.Recyrkulacja, 75, 1e-9);
    // An outdoor flow alone says nothing about the total, so it goes to its own field: 2000 *
    // 1.699011 = 3398.022.
    P = wyciagnij(" 2000 cfm oa ", t);
    EXPECT_NEAR(P.StrumienSwiezy, 3398.022, 1e-3);

    // Nothing in this fragment tells the unit, so the dry-bulb and wet-bulb numbers are kept as
    // written.
    P = wyciagnij(" design 95/78 wb ", t);
    EXPECT_EQ(P.TZew, 95);
    EXPECT_EQ(P.TMokryZew, 78);
    // The same pair beside a flow in cfm is taken as deg F: (95 - 32) / 1.8 = 35 and (78 - 32) /
    // 1.8 = 25.5556. A unit elsewhere in the sentence can therefore change how a bare pair is
    // read.
    P = wyciagnij(" design 95/78 wb, 4000 cfm ", t);
    EXPECT_NEAR(P.TZew, 35, 1e-9);
    EXPECT_NEAR(P.TMokryZew, 25.5556, 1e-4);

    // Two states in one sentence must not mix: each humidity goes with the temperature before it,
    // whether a comma or a slash stands between them.
    P = wyciagnij(" outdoor 32 stc, 40 % and room 24 stc / 50 % ", t);
    EXPECT_EQ(P.TZew, 32);
    EXPECT_EQ(P.RHZew, 40);
    EXPECT_EQ(P.TPom, 24);
    EXPECT_EQ(P.RHPom, 50);
    // There is room for one outdoor temperature. The first is kept and the flag records that a
    // second was named.
    P = wyciagnij(" summer 32 stc and winter -20 stc ", t);
    EXPECT_EQ(P.TZew, 32);
    EXPECT_TRUE(P.DrugaZewnetrzna);

    EXPECT_EQ(wyciagnij(" delta t 8 k ", t).DTNawiew, 8);
    // A temperature difference is scaled without the 32 degree offset: 15 / 1.8 = 8.3333.
    EXPECT_NEAR(wyciagnij(" delta t 15 stf ", t).DTNawiew, 8.3333, 1e-4);

    // Extraction overwrites what it consumes with blanks instead of deleting it. The length stays
    // the same, so positions found before and after the extraction refer to the same places in the
    // sentence.
    const QString przed = QStringLiteral(" odzysk 60 % ashrae 62.1 , 12 stc off coil ");
    t = przed;
    WyciagnijParametry(t, en);
    EXPECT_EQ(t.size(), przed.size());
}

// Covers the search functions the extraction is built on: a number within a window, after, before
// or beside a word, and the word searches themselves.
TEST(LocalParser, NumberFinders)
{
    double v = 0;
    int start = 0, dl = 0;
    // Rows for the window search. A thousands group is read as one number, 10 0000 stops at 10,
    // and a minus sign set apart by a blank still belongs to 5,5. In the last row the digit lies
    // beyond the window, so nothing is found.
    const struct {
        const char* tekst;
        bool jest;
        double wartosc;
    } liczby[] = {{" ab 10 000 qmh", true, 10000}, {" ab 10 0000", true, 10}, {" ab - 5,5 x", true, -5.5},
                  {" abcdef 1", false, 0}};
    for (const auto& l : liczby) {
        EXPECT_EQ(LiczbaWOknie(QString::fromLatin1(l.tekst), 1, 6, v, start, dl), l.jest) << l.tekst;
        // The value is compared on a hit alone; after a miss v may still hold the number from the
        // row before.
        if (l.jest) {
            EXPECT_EQ(v, l.wartosc) << l.tekst;
        }
    }

    QString t = QStringLiteral(" straty 50 kw, pomieszczenie 16  stc ");
    // The word is given as a stem, so "pomieszcz" finds "pomieszczenie", and the two blanks before
    // the unit don't matter.
    EXPECT_TRUE(LiczbaPoSlowie(t, QStringLiteral("pomieszcz"), QStringLiteral("stc"), v));
    EXPECT_EQ(v, 16);
    // The number after "straty" is in kw, not stc, so the search fails. It must leave the text
    // alone, because the next call still needs that 50.
    EXPECT_FALSE(LiczbaPoSlowie(t, QStringLiteral("strat"), QStringLiteral("stc"), v));
    EXPECT_TRUE(LiczbaPrzedSlowem(t, QStringLiteral("kw"), v));
    EXPECT_EQ(v, 50);
    // Still the original 37 characters: both hits were blanked in place. What remains is "straty"
    // and the comma, since the search before "kw" takes the number and its unit but not the word
    // in front.
    EXPECT_EQ(t.size(), 37);
    EXPECT_EQ(t.simplified(), QStringLiteral("straty ,"));

    // The nearer number wins; in temperature mode a percentage is passed over.
    t = QStringLiteral(" 5 x odzysku 63%, ");
    EXPECT_TRUE(LiczbaObokSlowa(t, QStringLiteral("odzysk"), false, v));
    EXPECT_EQ(v, 63);
    t = QStringLiteral(" 50% pokoj 21 ");
    EXPECT_TRUE(LiczbaObokSlowa(t, QStringLiteral("pokoj"), true, v));
    EXPECT_EQ(v, 21);
    // The earliest hit in the text wins, not the first alternative in the list: b stands before a.
    // Positions count from 1, so the b at index 1 gives 2.
    EXPECT_EQ(PierwszaPozycjaSlowa(QStringLiteral(" b a "), QStringLiteral("a|b")), 2);
    EXPECT_TRUE(ZawieraSlowo(QStringLiteral(" why "), QStringLiteral(" why")));
    // A leading blank in an alternative ties it to the start of a word, so " why" is not found
    // inside "somewhy". The empty alternative after the bar must not count as a match either.
    EXPECT_FALSE(ZawieraSlowo(QStringLiteral("somewhy"), QStringLiteral(" why|")));
}

// Word-list files: beside the program first, then the user's folder.
class WordListFiles : public ::testing::Test {
protected:
    // Test mode has to be on before the user folder is asked for, or the path would be that of the
    // real user data. The old variable is saved before it is replaced.
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        stary = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", QFile::encodeName(program.path()));
        uzytkownik = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // writableLocation returns a path but doesn't create it, and Zapisz needs the folder to
        // exist.
        QDir().mkpath(uzytkownik);
    }
    // The user folder outlives the test, so its file is deleted by hand, whereas QTemporaryDir
    // removes the program folder itself. The environment variable and test mode apply to the whole
    // process and are set back for the tests that follow.
    void TearDown() override
    {
        QFile::remove(QDir(uzytkownik).filePath(QStringLiteral("slowa_lokalne_xy.txt")));
        qputenv("VYGRAF_DATA", stary);
        QStandardPaths::setTestModeEnabled(false);
    }
    // Replaces the "xy" list in the given folder. The file is closed when f goes out of scope, so
    // the full text is on disk when this returns. A failed ASSERT leaves this helper but not the
    // test that called it.
    static void Zapisz(const QString& folder, const char* tresc)
    {
        QFile f(QDir(folder).filePath(QStringLiteral("slowa_lokalne_xy.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tresc);
    }
    // Stands in for the program's data folder. GoogleTest builds a new fixture for each test, so
    // each one starts with it empty.
    QTemporaryDir program;
    QString uzytkownik;
    QByteArray stary;
};

// Works through one record s from step to step, so the order matters: later checks rely on the
// files written and the values loaded before them.
TEST_F(WordListFiles, ReadingRules)
{
    TSlownik s;
    EXPECT_FALSE(WczytajSlownikLokalny(QStringLiteral("xy"), s));  // no file: nothing changes
    EXPECT_TRUE(s.Kod.isEmpty());

    Zapisz(program.path(), "dobor = dimensionner\n");
    // A list with dobor but no pomieszczenie is reported as unusable, yet the value already read
    // stays in the record. Callers must go by the return value, not by whether fields are filled.
    EXPECT_FALSE(WczytajSlownikLokalny(QStringLiteral("xy"), s));
    EXPECT_EQ(s.Dobor, QStringLiteral("dimensionner"));

    // One file with the odd cases together: comment and blank lines, a line without a key, an
    // empty value, a key in capitals, a CR line end, a repeated key and an unknown one. None of
    // them makes the load fail. Values are lowered to match the lowered sentences, and the later
    // zima replaces the earlier.
    Zapisz(program.path(), "# lists\n\n dobor = a|b\n=x\nstop=\nPOMIESZCZENIE = Sala|Hala\r\nzima=hiver\nzima=winter\n"
                           "nieznany=1\n");
    EXPECT_TRUE(WczytajSlownikLokalny(QStringLiteral("xy"), s));
    EXPECT_EQ(s.Kod, QStringLiteral("xy"));
    EXPECT_EQ(s.Pomieszczenie, QStringLiteral("sala|hala"));
    EXPECT_EQ(s.Zima, QStringLiteral("winter"));
    EXPECT_TRUE(s.Stop.isEmpty());

    // The user's folder is read only when the program's folder has no file.
    Zapisz(uzytkownik, "dobor=u\npomieszczenie=u\n");
    EXPECT_TRUE(WczytajSlownikLokalny(QStringLiteral("xy"), s));
    EXPECT_EQ(s.Dobor, QStringLiteral("a|b"));
    // With the program's file gone, the same call falls through to the user's list, and dobor
    // changes from "a|b" to "u".
    QFile::remove(QDir(program.path()).filePath(QStringLiteral("slowa_lokalne_xy.txt")));
    EXPECT_TRUE(WczytajSlownikLokalny(QStringLiteral("xy"), s));
    EXPECT_EQ(s.Dobor, QStringLiteral("u"));

    // A language without a file is handed to the model.
    QString powod, komenda;
    // The fixture's folders hold no German list, so the sentence is refused before any word is
    // examined, and the reason names the file that would be needed.
    RozbiorLokalny(QStringLiteral("zentrale auslegen fur winter, 28000 m3/h, 50 kw"), QStringLiteral("de"), powod, komenda,
                   false);
    EXPECT_EQ(powod, QStringLiteral("brak slownika dla jezyka de (plik slowa_lokalne_de.txt)"));
    EXPECT_TRUE(komenda.isEmpty());

    // A code that is not two letters names no file.
    for (const char* kod : {"..", "x", "x/", "xyz"}) EXPECT_FALSE(WczytajSlownikLokalny(QString::fromLatin1(kod), s)) << kod;
}

// Shows that SlownikJezyka remembers a single language. Asking for Polish replaces the cached
// "xy", so the next request for it reads the file again.
TEST_F(WordListFiles, CacheReadsAFileLanguageAgainAfterSwitching)
{
    TSlownik s;
    Zapisz(program.path(), "dobor=eins\npomieszczenie=raum\n");
    ASSERT_TRUE(SlownikJezyka(QStringLiteral("xy"), s));
    EXPECT_EQ(s.Dobor, QStringLiteral("eins"));
    ASSERT_TRUE(SlownikJezyka(QStringLiteral("pl"), s));
    EXPECT_EQ(s.Kod, QStringLiteral("pl"));
    Zapisz(program.path(), "dobor=zwei\npomieszczenie=raum\n");
    ASSERT_TRUE(SlownikJezyka(QStringLiteral("xy"), s));
    // "eins" here would mean that the old record had survived the switch.
    EXPECT_EQ(s.Dobor, QStringLiteral("zwei"));
    // A failed read keeps the cached record.
    EXPECT_FALSE(SlownikJezyka(QStringLiteral("qq"), s));
    // The language code is matched without regard to case, so "XY" reaches the same list.
    ASSERT_TRUE(SlownikJezyka(QStringLiteral("XY"), s));
    EXPECT_EQ(s.Dobor, QStringLiteral("zwei"));
}

// With "rozbior_slad.on" beside the program, the reasons carry what is left of
// the text and the section positions.
TEST_F(WordListFiles, TraceFileAddsTheRestAndThePositions)
{
    // bez is the full reason without the trace and ze the text the trace appends. In the second
    // row HU=39 and HC=56 belong to words at indexes 37 and 54 of the sentence, both shifted by
    // two, and 0 means the section is absent. The humidifier coming before the heater is what
    // makes that order unusual.
    const struct {
        const char* zdanie;
        const char* bez;
        const char* ze;
    } przypadki[] = {
        {"dobierz centrale na lato, odzysk 60%, sprawnosc nawilzacza 90%, pomieszczenie 24 c 50%",
         "nie wytlumaczylem liczby w zdaniu (\"...awnosc nawilzacza 90%, pomieszczen...\") - oddaje modelowi, zeby nie "
         "zgadywac",
         " | RESZTA:  dobierz centrale na lato, , sprawnosc nawilzacza 90%, pomieszczenie "},
        {"dobierz uklad zimowy: straty 100 kw, nawilzacz wodny, nagrzewnica, pomieszczenie 22 c 45%",
         "nietypowa kolejnosc sekcji", " [HC=56 CC=0 DH=0 HU=39]"},
        {"dobierz centrale na zime, powietrze zewnetrzne, straty 10 kw, pomieszczenie 20 c 40%",
         "podano powietrze zewnetrzne, ale nie odczytalem jednoznacznie t i RH czerpni",
         " | RESZTA:  dobierz centrale na zime, powietrze zewnetrzne, straty 10 kw, pomieszczenie "},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zdanie);
        QString powod, komenda;
        // First pass without the trace file, which fixes the plain reason that the second pass
        // must extend.
        RozbiorLokalny(QString::fromLatin1(p.zdanie), QStringLiteral("pl"), powod, komenda, false);
        EXPECT_EQ(powod, QString::fromLatin1(p.bez));
        QFile slad(QDir(program.path()).filePath(QStringLiteral("rozbior_slad.on")));
        ASSERT_TRUE(slad.open(QIODevice::WriteOnly));
        // The file stays empty, as its presence is the switch. The next call sees it at once, so
        // the check is not remembered from the call before.
        slad.close();
        RozbiorLokalny(QString::fromLatin1(p.zdanie), QStringLiteral("pl"), powod, komenda, false);
        // powod still held the first reason when the parser was called again, so equality also
        // shows that the parser replaces the text instead of appending to it.
        EXPECT_EQ(powod, QString::fromLatin1(p.bez) + QString::fromLatin1(p.ze));
        // Removed so that the first pass of the next row runs without the trace.
        slad.remove();
    }
}

TEST(WordLists, BuiltInSetsAndTheBlankRule)
{
    TSlownik pl, en;
    SlownikPL(pl);
    SlownikEN(en);
    EXPECT_TRUE(pl.Wczytany && en.Wczytany);
    // Some lists are empty even in the built-in sets, so code that searches them has to treat an
    // empty list as "no such word".
    EXPECT_TRUE(pl.ZaChlodnica.isEmpty() && pl.NawiewT.isEmpty() && pl.Reheat.isEmpty() && pl.Jednostki.isEmpty());
    EXPECT_TRUE(en.Jednostki.isEmpty());
    // Outer blanks shrink to one instead of being trimmed away, since that blank marks a word
    // boundary for ZawieraSlowo. Empty and blank-only alternatives are dropped; a lone blank would
    // otherwise match nearly any sentence.
    EXPECT_EQ(AlternatywyListy(QStringLiteral("  czy  | why|a||  ")), (QStringList{" czy ", " why", "a"}));
}

}  // namespace
