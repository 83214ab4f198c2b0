// Room types and their air-change bands; recognition walks the rows in order,
// so a specific cleanroom class wins over the general word of a later row.
#include "assistant/room_types.h"

#include "platform/numtext.h"

#include <QStringList>

namespace assistant {

namespace {

// Recognises a room type in a sentence and supplies its air-change band and design texts. The rows
// are constant, and the row index links the functions: TypObiektuZeSlow folds the sentence with
// BezPolskichZnakow and returns an index, and TypObiektuNr turns that index into a row of QString
// values. OpisPasmWymian walks the same rows to write the bands for the model, so the numbers it
// quotes and those a lookup returns come from one place. No mutable state is kept, so the calls
// may come in any order.
struct Wiersz {
    const char* nazwa;
    const char* nazwaEn;
    // Must be stored already folded, because the sentence is folded before the comparison; a
    // capital or a Polish letter here could not be found. Stems are enough, as the match is by
    // substring: "kuchni" hits both "kuchnia" and "kuchni".
    const char* slowa;
    // Meant to satisfy min <= typ <= max; nothing here checks it, and the three are returned and
    // printed as they stand.
    double min, typ, max;
    const char* uklad;
    const char* uwaga;
    const char* uwagaEn;
};

// Row order is part of the behaviour. "Cleanroom ISO 7" finds nothing in rows 0 and 1 and stops at
// row 2 on "iso 7"; were the ISO 8 row placed earlier, its general word "cleanroom" would win and
// give 10-30 instead of 30-60 changes per hour. In the same way "sala operacyjna, szpital" stops
// at row 4, before "szpital" in row 5. Inserting a row also shifts the index of those after it.
const Wiersz kTypy[] = {
    {"cleanroom ISO 5 / GMP A-B", "ISO 5 / GMP A-B cleanroom", "|iso 5|iso5|iso klasy 5|gmp a|gmp b|klasa a|laminar|", 240, 400, 600, "mieszanie chlodnica nagrzewnica",
     "Taka krotnosc realizuje SUFIT LAMINARNY z recyrkulacja miejscowa, a nie jedna centrala mieszajaca. Centrala pokrywa powietrze swieze i uzdatnianie; strumien laminarny liczy sie osobno.",
     "Such a rate is delivered by a LAMINAR CEILING with local recirculation, not by one mixing AHU. The AHU covers fresh air and treatment; the laminar stream is sized separately."},
    {"cleanroom ISO 6", "ISO 6 cleanroom", "|iso 6|iso6|iso klasy 6|", 90, 150, 240, "mieszanie chlodnica nagrzewnica",
     "Przy tej krotnosci recyrkulacja jest niemal pewna - udzial powietrza swiezego wynika z higieny i kaskady nadcisnien, nie z krotnosci.",
     "At this rate recirculation is practically certain - the fresh-air share follows hygiene and the pressure cascade, not the change rate."},
    {"cleanroom ISO 7 / GMP C", "ISO 7 / GMP C cleanroom", "|iso 7|iso7|iso klasy 7|gmp c|klasa c|", 30, 45, 60, "mieszanie chlodnica nagrzewnica",
     "Filtry HEPA na nawiewie, kaskada nadcisnien miedzy strefami, nagrzewnica wtorna do kontroli wilgotnosci.",
     "HEPA filters on the supply, a pressure cascade between zones, a reheat coil for humidity control."},
    {"cleanroom ISO 8 / GMP D", "ISO 8 / GMP D cleanroom", "|iso 8|iso8|iso klasy 8|gmp d|klasa d|cleanroom|clean room|pomieszczenie czyste|", 10, 20, 30, "mieszanie chlodnica nagrzewnica",
     "Strumien wynika z KLASY CZYSTOSCI, nie z zyskow ciepla - dlatego roznica temperatur nawiewu wychodzi mala, a bilans cieplny domyka NAGRZEWNICA WTORNA za chlodnica.",
     "The airflow follows the CLEANLINESS CLASS, not the heat gains - hence the small supply temperature difference, with the sensible balance closed by a REHEAT coil after the cooler."},
    {"sala operacyjna", "operating theatre", "|sala operacyjna|blok operacyjny|operating theat|operating room|", 15, 20, 25, "mieszanie chlodnica nagrzewnica nawilzacz para",
     "Nadcisnienie wzgledem korytarza, nawiew stropem laminarnym nad polem operacyjnym, wilgotnosc trzymana w waskim pasmie.",
     "Overpressure against the corridor, laminar ceiling over the operating field, humidity held in a narrow band."},
    {"sala chorych / szpitalna", "hospital patient room", "|sala chorych|szpital|patient room|hospital ward|", 4, 6, 8, "odzysk chlodnica nagrzewnica",
     "Zwykle 100% powietrza swiezego (bez recyrkulacji miedzy salami) - odzysk ciepla staje sie wtedy oplacalny.",
     "Usually 100% outdoor air (no recirculation between rooms) - heat recovery then pays off."},
    {"laboratorium", "laboratory", "|laboratorium|laborator|laboratory|dygestor|fume hood|", 6, 8, 12, "odzysk chlodnica nagrzewnica",
     "Strumien czesto narzucaja DYGESTORIA, a nie krotnosc - wtedy wywiew jest wielkoscia zadana, a nawiew z niego wynika (podcisnienie).",
     "The airflow is often set by FUME HOODS rather than by the change rate - the exhaust is then the given quantity and the supply follows (underpressure)."},
    {"serwerownia / data center", "server room / data centre", "|serwerowni|data center|data centre|szafy rack|server room|", 20, 30, 60, "mieszanie chlodnica",
     "Praktycznie same zyski jawne (SHR ok. 1) - nawilzania zwykle nie ma, a strumien wynika z mocy IT i dopuszczalnego przyrostu temperatury w szafie.",
     "Almost purely sensible load (SHR near 1) - humidification is usually absent and the airflow follows the IT power and the allowed rack temperature rise."},
    {"basen kryty", "indoor swimming pool", "|basen|plywalni|swimming pool|natatorium|", 3, 4, 6, "odzysk mieszanie chlodnica nagrzewnica",
     "Tu rzadzi BILANS WILGOCI (odparowanie z lustra wody), a nie krotnosc wymian - strumien dobiera sie z ilosci odparowanej wody i wilgotnosci utrzymywanej w hali.",
     "Here the MOISTURE BALANCE (evaporation from the water surface) rules, not the change rate - the airflow follows the evaporation rate and the hall humidity setpoint."},
    {"kuchnia gastronomiczna", "commercial kitchen", "|kuchni|gastronom|okap|kitchen|", 15, 25, 40, "odzysk chlodnica nagrzewnica",
     "Strumien narzucaja OKAPY. Nawiew jest zwykle o kilkanascie procent MNIEJSZY od wywiewu (podcisnienie, zeby zapachy nie szly na sale).",
     "The airflow is set by the HOODS. Supply is usually a dozen or so percent LOWER than exhaust (underpressure, to keep odours out of the dining area)."},
    {"biuro", "office", "|biuro|biurow|open space|office|", 2, 3, 6, "odzysk chlodnica nagrzewnica",
     "Zwykle decyduje strumien higieniczny na osobe, a nie krotnosc: podaj liczbe osob, a strumien policzy sie pewniej.",
     "Usually the per-person hygienic rate decides, not the change rate: give the occupancy and the airflow will be sized more reliably."},
    {"sala konferencyjna / audytorium", "conference room / auditorium", "|sala konferencyjna|audytorium|aula|conference room|auditorium|", 4, 6, 10, "odzysk chlodnica nagrzewnica",
     "Obciazenie skokowe i zmienne - warto liczyc dla obsady projektowej, a uklad przewidziec na prace czesciowa.",
     "The load is intermittent and variable - size for design occupancy but plan the system for part-load operation."},
    {"hala produkcyjna", "production hall", "|hala produkc|hala przemyslowa|zaklad produkc|production hall|factory|", 2, 4, 8, "odzysk chlodnica nagrzewnica",
     "Krotnosc jest tu tylko orientacja - decyduja zyski technologiczne i wentylacja miejscowa przy maszynach.",
     "The change rate is only indicative here - process gains and local exhaust at the machines decide."},
    {"garaz podziemny", "underground car park", "|garaz|parking podziemny|car park|parking garage|", 4, 6, 10, "wentylator",
     "Wentylacja bytowa sterowana czujnikami CO/LPG; uzdatniania powietrza zwykle nie ma - to nie jest zadanie dla centrali klimatyzacyjnej.",
     "Demand ventilation driven by CO/LPG sensors; air treatment is normally absent - this is not an air-handling-unit task."},
};

// Derived from the table, so the bounds check and the search follow when a row is added or
// removed.
constexpr int kIle = int(sizeof(kTypy) / sizeof(kTypy[0]));

// The decimal separator is passed explicitly as a point, so a fractional band would not be written
// with a comma.
QString Liczba(double v) { return numtext::FloatToStrGeneral(v, 4, u'.'); }

}  // namespace

int LiczbaTypowObiektow() { return kIle; }

// Accepts the -1 of TypObiektuZeSlow directly: it falls outside the range and yields a row with
// empty texts and a 0-0-0 band, so a caller must test for that before sizing an airflow with it.
TTypObiektu TypObiektuNr(int nr)
{
    if (nr < 0 || nr >= kIle) return {};
    const Wiersz& w = kTypy[nr];
    // Filled by position, so the order here must match the member order of TTypObiektu. Most
    // members are QString, and two swapped texts would still compile.
    return {QString::fromUtf8(w.nazwa), QString::fromUtf8(w.nazwaEn), QString::fromUtf8(w.slowa), w.min, w.typ, w.max,
            QString::fromUtf8(w.uklad), QString::fromUtf8(w.uwaga), QString::fromUtf8(w.uwagaEn)};
}

int TypObiektuZeSlow(const QString& zdanie)
{
    // Folding puts the sentence into the same form as the stored words, so "Pływalnia" becomes
    // "plywalnia" and meets "plywalni".
    const QString s = BezPolskichZnakow(zdanie);
    if (s.trimmed().isEmpty()) return -1;
    // The first hit ends both loops, so a sentence naming two types gets the one with the lower
    // row, whatever their order in the sentence. Skipping empty parts is essential: each list
    // begins and ends with "|", and the empty strings this leaves would be contained in any
    // sentence, making row 0 match everything.
    for (int i = 0; i < kIle; ++i)
        for (const QString& slowo : QString::fromUtf8(kTypy[i].slowa).split(u'|', Qt::SkipEmptyParts))
            if (s.contains(slowo)) return i;
    return -1;
}

QString OpisPasmWymian()
{
    QString t = QStringLiteral(
        "ROOM-TYPE AIR-CHANGE BANDS - the PROGRAM owns these numbers. Never invent your own and never quote a rate "
        "from memory: take it from this table, name the band, and propose the typical value as wymiany=. ");
    // Each row becomes one entry; the office row gives "office 2-6/h (typ. 3); ". The English name
    // is used whatever the interface language, in line with the English text around it.
    for (const Wiersz& w : kTypy)
        t += QString::fromUtf8(w.nazwaEn) + u' ' + Liczba(w.min) + u'-' + Liczba(w.max) + QStringLiteral("/h (typ. ")
             + Liczba(w.typ) + QStringLiteral("); ");
    return t + QStringLiteral("When the user names an object type instead of an airflow, pass kubatura= and ")
           + QStringLiteral("wymiany= and let the PROGRAM size the airflow.");
}

QString BezPolskichZnakow(const QString& tekst)
{
    QString w = tekst;
    // Works through a reference, so the copy is changed in place, one character for one character;
    // the length stays equal to that of the input.
    for (QChar& c : w) {
        // Lower-casing comes first so that the switch needs just the small letters: "Ł" turns into
        // "ł" here and into "l" below.
        c = c.toLower();
        switch (c.unicode()) {
        case u'ą': c = u'a'; break;
        case u'ć': c = u'c'; break;
        case u'ę': c = u'e'; break;
        case u'ł': c = u'l'; break;
        case u'ń': c = u'n'; break;
        case u'ó': c = u'o'; break;
        case u'ś': c = u's'; break;
        case u'ź': case u'ż': c = u'z'; break;
        default: break;
        }
    }
    return w;
}

}  // namespace assistant
