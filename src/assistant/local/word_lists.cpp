// Word lists of the local request parser: the built-in Polish and English sets,
// the reader of a translator's "key = a|b|c" file and the one-record cache.
#include "assistant/local/word_lists.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <mutex>

namespace assistant {

namespace {

// Turns a language code into a filled TSlownik. SlownikJezyka is the way in: it answers from its
// cache when the code matches, otherwise it lets SlownikPL, SlownikEN or WczytajSlownikLokalny
// fill a fresh record and caches that. The file reader finds its file through PlikSlownika and
// uses the key table to decide which member a line fills. AlternatywyListy works on a finished
// list and cuts it into the pieces to be matched.
struct Klucz {
    const char* nazwa;
    QString TSlownik::*pole;
};

// The reader lowers a file's key and then compares it whole, so names here must be lower case:
// "NawiewT = ..." in a file becomes "nawiewt" and finds its row. A new list that files should be
// able to fill needs a row here as well as a member.
const Klucz kKlucze[] = {
    {"dobor", &TSlownik::Dobor},
    {"stop", &TSlownik::Stop},
    {"odzysk", &TSlownik::Odzysk},
    {"mieszanie", &TSlownik::Mieszanie},
    {"przeplyw", &TSlownik::Przeplyw},
    {"swieze", &TSlownik::Swieze},
    {"zewnetrze", &TSlownik::Zewnetrze},
    {"adp", &TSlownik::Adp},
    {"zyski", &TSlownik::Zyski},
    {"straty", &TSlownik::Straty},
    {"wilgoc", &TSlownik::Wilgoc},
    {"pomieszczenie", &TSlownik::Pomieszczenie},
    {"lato", &TSlownik::Lato},
    {"zima", &TSlownik::Zima},
    {"nagrzewnica", &TSlownik::Nagrzewnica},
    {"chlodnica", &TSlownik::Chlodnica},
    {"nawilzacz", &TSlownik::Nawilzacz},
    {"osuszacz", &TSlownik::Osuszacz},
    {"para", &TSlownik::Para},
    {"woda", &TSlownik::Woda},
    {"zachlodnica", &TSlownik::ZaChlodnica},
    {"nawiewt", &TSlownik::NawiewT},
    {"reheat", &TSlownik::Reheat},
};

// Explicit ranges are used because a general letter test would also accept accented and non-Latin
// letters. Both cases pass: "de" and "DE" are accepted, "d1" and "deu" are not.
bool DwieLiteryAscii(const QString& kod)
{
    if (kod.size() != 2) return false;
    for (QChar c : kod)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    return true;
}

// The first existing file wins and the places are not merged: a file beside the program hides one
// in the user's folder, which hides the installed one. The code goes into the file name unchanged,
// so its case matters on a case-sensitive file system. An empty result means no file was found.
QString PlikSlownika(const QString& kod)
{
    const QString nazwa = QStringLiteral("slowa_lokalne_") + kod + QStringLiteral(".txt");
    const QString program = platform::ProgramFolder();
    if (!program.isEmpty() && QFile::exists(QDir(program).filePath(nazwa))) return QDir(program).filePath(nazwa);
    const QString uzytkownik = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!uzytkownik.isEmpty() && QFile::exists(QDir(uzytkownik).filePath(nazwa))) return QDir(uzytkownik).filePath(nazwa);
    // The lists we ship stay in the installation folder even when it is read-only
    // and the folder "beside the program" is the user's.
    const QString zainstalowany = platform::InstallationFile(nazwa);
    if (!zainstalowany.isEmpty() && QFile::exists(zainstalowany)) return zainstalowany;
    return {};
}

}  // namespace

// Blanks at the ends matter because they tie a match to a word boundary, so they survive the trim,
// but a run of them shrinks to one. For example " why||  tr  |plot" gives " why", " tr " and
// "plot".
QStringList AlternatywyListy(const QString& lista)
{
    QStringList wynik;
    for (const QString& a : lista.split(u'|')) {
        const QString t = a.trimmed();
        // Must come before front() and back(), which need a non-empty string; a non-empty trimmed
        // text proves that the raw one has characters.
        if (t.isEmpty()) continue;
        QString w;
        if (a.front().isSpace()) w += u' ';
        w += t;
        if (a.back().isSpace()) w += u' ';
        wynik.append(w);
    }
    return wynik;
}

// Starts from an empty record, so nothing of a previous language stays behind. ZaChlodnica,
// NawiewT and Reheat are not filled for Polish, so code that uses them must cope with an empty
// list.
void SlownikPL(TSlownik& s)
{
    s = TSlownik{};
    s.Kod = QStringLiteral("pl");
    // Entries are mostly stems, so one alternative covers many inflected forms: "analiz" is found
    // in "analiza" and "analizuj".
    s.Dobor = QStringLiteral("analiz|dobierz|dobrac|dobor|zaprojekt|projekt|centrala|centrale|centralke|uklad|nawiewn");
    // The blank after "jak " and "czy " keeps them from matching the start of a longer word: "jak
    // " is not found in "jakosc".
    s.Stop = QStringLiteral(
        "?|czy |dlaczego|jak |ile |porownaj|wyjasnij|wytlumacz|opisz|sprawdz|gwc|gruntow|glikol|pompa ciepla|basen|shr|"
        "epsilon|epsylon|punkt|przemian|wykres|rysuj|bypass|wyw_|na wywiewie|sekcja wywiewn|sekcje wywiewn|zraszan|kads|"
        "regeneracj|klimat|wtorn|wstepn|drugiej chlodnic|pierwszej chlodnic|a w zimie|a w lecie|oraz w zimie|"
        "oraz w lecie");
    s.Odzysk = QStringLiteral("odzysk|rekuperat|wymiennik|sprawnosc odzysk");
    s.Mieszanie = QStringLiteral("recyrkulacj|mieszani|komora mieszan|stopien zmieszania");
    s.Przeplyw = QStringLiteral("wydajnosc|strumien nawiewu|strumien|przeplyw|nawiew v");
    s.Swieze = QStringLiteral("powietrza swiezego|swiezego powietrza|powietrze swieze|swieze");
    s.Zewnetrze = QStringLiteral(
        "powietrza czerpanego|powietrze czerpane|powietrza zewnetrznego|powietrze zewnetrzne|czerpni|zewnetrzn|"
        "na zewnatrz");
    s.Adp = QStringLiteral("adp|sciank|tsc");
    s.Zyski = QStringLiteral("zysk|obciazen ciepln");
    s.Straty = QStringLiteral("strat|ubyt");
    s.Wilgoc = QStringLiteral("wilgoc|zyski wilgoc|para wodna");
    s.Pomieszczenie = QStringLiteral("pomieszcz|wewnatrz|w srodku|w sal|w hal|hali|sali|strefie|pokoj");
    s.Lato = QStringLiteral("letni|latem|dla lata|na lato|w lecie|okresu lata");
    s.Zima = QStringLiteral("zim");
    s.Nagrzewnica = QStringLiteral("nagrzewnic|grzalk|podgrzew");
    s.Chlodnica = QStringLiteral("chlodnic|schlodz|chlodzeni");
    s.Nawilzacz = QStringLiteral("nawilzacz|nawilzani|nawilzyc");
    s.Osuszacz = QStringLiteral("osuszacz|osuszani|osuszyc|rotor");
    s.Para = QStringLiteral("parow|nawilzanie para|para wodna");
    s.Woda = QStringLiteral("wodn|adiabat|zraszaj");
    s.Wczytany = true;
}

// Lists may overlap, since each is searched on its own: "cooling load" stands in Dobor, Zyski and
// Chlodnica, and "reheat" in both Nagrzewnica and Reheat. Removing a phrase from one list leaves
// the others as they are.
void SlownikEN(TSlownik& s)
{
    s = TSlownik{};
    s.Kod = QStringLiteral("en");
    s.Dobor = QStringLiteral(
        "analys|analyz|design|select|size |sizing|air handling|ahu|fahu|doas|rtu|tfa|pau|unit for|system for|"
        "psych check|psychrometric|run a |run an |coil load|cooling load|heating load|coil duty|coil duties|coil tr|"
        "coil kw|in tr|tr please|tr?|kw please|loads please|show the|mixing|mixed air|make-up|makeup|natatorium|"
        "data centre|data center|data hall|cleanroom|clean room|operating theatre|hospital|theatre|theater|mall|office|"
        "school|lab |laboratory|museum|hotel|mosque|store|factory|warehouse|shopping|aquatic|swimming pool|pool hall|"
        "acmv|hvac|ventilation|humidifier|coil");
    // The leading blank in " why" and " shr" asks for a word start. It also works for the first
    // word of a request, because the working text has a blank at both ends.
    s.Stop = QStringLiteral(
        " why|compare|comparison|explain|describe|justify|ground|heat pump| shr|sensible heat ratio|epsilon|add point|"
        "add a point|plot|chart|draw|bypass|exhaust side|spray|sorption|regeneration|city of|for the city|climate|"
        "summer_ex|winter_ex|and in winter|and in summer|summer/winter|winter/summer|vs |vs.|versus|instead of|avoid|"
        "with and without|alternative|either|free cooling|wrap-around|wraparound|hot gas|hot-gas|indirect|"
        "evaporative cooling|air washer|desiccant|per person|/person");
    s.Odzysk = QStringLiteral(
        "recovery|recuperat|heat exchanger|efficiency|effectiveness|effective|efficient|wheel|erv|erw|hrw|run-around|"
        "run around|runaround|heat pipe|plate");
    s.Mieszanie = QStringLiteral("recircul|recirc|mixing|mixed air");
    s.Przeplyw = QStringLiteral("airflow|air flow|supply flow|capacity");
    s.Swieze = QStringLiteral(
        "fresh air|fresh-air|outdoor air|outside air|minimum fresh|make-up air|makeup air|min oa|oa min");
    s.Zewnetrze = QStringLiteral("outdoor conditions|outdoor design|ambient air|outside air|intake air");
    s.Adp = QStringLiteral("adp|apparatus dew|coil surface");
    s.Zyski = QStringLiteral("gain|heat load|cooling load|sensible");
    s.Straty = QStringLiteral("loss|heat loss");
    s.Wilgoc = QStringLiteral("moisture|humidity gain|water vapour|water vapor|evaporation|latent");
    s.Pomieszczenie =
        QStringLiteral("room|indoor|inside|space|return|hall|theatre|theater|ward|gallery|hot aisle");
    s.Lato = QStringLiteral("summer");
    s.Zima = QStringLiteral("winter");
    s.Nagrzewnica = QStringLiteral("heater|heating coil|reheat|heated to|gas heat|preheat|frost coil");
    // A bare " tr" would also be found in "transfer" or "tray", so the unit is listed with each
    // ending that may follow it: blank, question mark, full stop and comma.
    s.Chlodnica = QStringLiteral(
        "cooler|cooling coil|chiller coil|chw coil|chilled water coil|cw coil|dx coil|coil tr|coil load|coil kw|"
        "coil duty|coil duties|condensate|cooling kw|cooling load|main coil|pre-cool|coil + reheat|coil + main|"
        "coil and reheat|coil then reheat| tr | tr?| tr.| tr,|in tr|tr please|cooling capacity");
    // The leading blank keeps this from matching inside "dehumidifier", which belongs to Osuszacz.
    s.Nawilzacz = QStringLiteral(" humidif");
    s.Osuszacz = QStringLiteral(
        "dehumidifier|desiccant|desiccant rotor|sorption rotor|dehumidification wheel|dehumidifying wheel");
    s.Para = QStringLiteral("steam");
    s.Woda = QStringLiteral("water|adiabat|evaporat");
    s.ZaChlodnica = QStringLiteral(
        "off coil|off-coil|offcoil|after the coil|behind the coil|leaving air|lat|coil to|cooled to|coil off|"
        "coil outlet|coil at");
    s.NawiewT = QStringLiteral("supply|discharge|supply air|supply temperature");
    s.Reheat = QStringLiteral("reheat|reheated|heated to|heating coil to|heater to|gas heat|main heater");
    s.Wczytany = true;
}

// The record is reset only after the file has been read in full, so a failed open or read leaves
// it untouched. A file that reads well but lacks a required list returns false with the record
// already overwritten, so pass a scratch record, as SlownikJezyka does.
bool WczytajSlownikLokalny(const QString& kod, TSlownik& s)
{
    // The code names a file: anything but two letters could leave the folder.
    if (!DwieLiteryAscii(kod)) return false;
    const QString sciezka = PlikSlownika(kod);
    if (sciezka.isEmpty()) return false;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) return false;
    const QByteArray bajty = plik.readAll();
    // readAll() hands back whatever it got before an error, so without this test a half-read file
    // could pass as a complete one.
    if (plik.error() != QFileDevice::NoError) return false;

    s = TSlownik{};
    s.Kod = kod;
    const QString tekst = QString::fromUtf8(bajty);
    for (const QString& surowa : tekst.split(u'\n')) {
        // Trimming also drops the carriage return of files with Windows line ends.
        const QString linia = surowa.trimmed();
        if (linia.isEmpty() || linia.front() == u'#') continue;
        const qsizetype rowna = linia.indexOf(u'=');
        // Skips both a line without "=" (-1) and one with nothing before it (0). Only the first
        // "=" divides the line, so a value may contain more.
        if (rowna < 1) continue;
        const QString klucz = linia.left(rowna).trimmed().toLower();
        // The trim takes the outer blanks of the whole value, while those beside a "|" stay. An
        // alternative that needs its leading blank must therefore not stand first: "why| vs" keeps
        // the one before "vs".
        const QString wartosc = linia.mid(rowna + 1).trimmed().toLower();
        if (wartosc.isEmpty()) continue;
        // An unknown key is passed over silently, and a key given twice keeps its last non-empty
        // value.
        for (const Klucz& k : kKlucze)
            if (klucz == QLatin1String(k.nazwa)) s.*(k.pole) = wartosc;
    }
    // Dobor and Pomieszczenie are the minimum for a usable language; the other lists may stay
    // empty.
    s.Wczytany = !s.Dobor.isEmpty() && !s.Pomieszczenie.isEmpty();
    return s.Wczytany;
}

// The lock is held through the file read as well, so two threads cannot fill the cache at once,
// and each caller gets its own copy. A changed file is not noticed while its language stays
// cached; asking for another language in between makes it read again.
bool SlownikJezyka(const QString& kod, TSlownik& s)
{
    static std::mutex blokada;
    static TSlownik pamiec;
    const std::lock_guard<std::mutex> zamek(blokada);
    if (pamiec.Wczytany && pamiec.Kod.compare(kod, Qt::CaseInsensitive) == 0) {
        s = pamiec;
        return true;
    }
    // Filled apart from the cache and from the caller's record, so a failed read changes neither.
    TSlownik nowy;
    if (kod.compare(QLatin1String("pl"), Qt::CaseInsensitive) == 0)
        SlownikPL(nowy);
    else if (kod.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
        SlownikEN(nowy);
    else if (!WczytajSlownikLokalny(kod, nowy))
        return false;
    pamiec = nowy;
    s = nowy;
    return true;
}

}  // namespace assistant
