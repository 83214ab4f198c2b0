// The understanding corpus, its reading rules and judge, as plain text work.
#include "selftest/language_corpus.h"

#include "selftest/corpus_text.h"
#include "selftest/report.h"

namespace selftest {

// Measures how well a sentence parser supplied by the caller turns user requests into commands.
// LinieTestuJezyka drives the run: it splits the corpus text into cases, passes each sentence to
// the parser, brings the command into corpus form and lets LinieZdaniaKorpusu decide whether the
// outcome matches the expectation. The verdict lines pile up in one list, and the score is put in
// near the top once the loop is over. None of these functions reads or sets the flag below; the
// report learns of a recreated corpus through its own parameter.
bool KorpusJezykaOdtworzony = false;

namespace {

// Expectations that are not commands, matched in any letter case. ODDAJ passes when the parser
// yields no command; POKAZ passes whatever happens and just shows the outcome.
const QString kOddaj = QStringLiteral("ODDAJ");
const QString kPokaz = QStringLiteral("POKAZ");

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Adjacent literals join into one entry: a case spread over several source lines is
// still one corpus line, and a comma slipped in between would cut it in two.
const QStringList& DomyslnyKorpusJezyka()
{
    static const QStringList linie{
        QStringLiteral("# TEST ROZUMIENIA ZDAN BEZ MODELU JEZYKOWEGO."),
        QStringLiteral("# Format:  <kod jezyka> | <zdanie uzytkownika> => <oczekiwana komenda>"),
        QStringLiteral("# Gdy poprawna reakcja to oddanie zdania modelowi, wpisz:  => ODDAJ"),
        QStringLiteral("# Linie z # sa pomijane. Dopisuj wlasne sformulowania - to jest"),
        QStringLiteral("# najtanszy sposob, by asystent rozumial coraz wiecej bez chmury."),
        QStringLiteral("# --- POLSKI: typowe sformulowania ---"),
        QStringLiteral("pl | dobierz centrale na zime, 28000 m3/h, straty ciepla 50 kW, pomieszczenie 16 stopni i 50%, odzysk "
                       "63%, nagrzewnica i nawilzacz parowy => analiza system zima odzysk=63 nagrzewnica nawilzacz para "
                       "nawiew v=28000 zyski q=-50 mw=0 pomieszczenie t=16 rh=50"),
        QStringLiteral("pl | zaprojektuj uklad na lato z odzyskiem 50%, chlodnica o ADP 8 stopni, zyski 30 kW, w pomieszczeniu "
                       "24 C i 50% => analiza system lato odzysk=50 chlodnica tsc=8 zyski q=30 mw=0 pomieszczenie t=24 rh=50"),
        QStringLiteral("pl | potrzebuje centrale wentylacyjna na lato, zyski ciepla 30 kW i wilgoci 5 kg/h, chlodnica, w "
                       "pomieszczeniu 24 stopnie 50 procent => analiza system lato chlodnica zyski q=30 mw=5 pomieszczenie "
                       "t=24 rh=50"),
        QStringLiteral("pl | dobierz uklad zimowy: straty 100 kW, nagrzewnica, nawilzacz wodny, odzysk 80%, w hali 22 stopnie i "
                       "45% => analiza system zima odzysk=80 nagrzewnica nawilzacz woda zyski q=-100 mw=0 pomieszczenie t=22 "
                       "rh=45"),
        QStringLiteral("# kolejnosc wyliczenia to NIE kolejnosc sekcji - bez slowa \"za/przed/potem\" nie zgadujemy"),
        QStringLiteral("pl | dobierz uklad zimowy: straty 100 kW, nawilzacz wodny, nagrzewnica, odzysk 80%, w hali 22 c i 45% "
                       "=> ODDAJ"),
        QStringLiteral("pl | dobierz centrale na lato, chlodnica adp 7, za chlodnica nagrzewnica, zyski 30 kW, pomieszczenie 24 "
                       "c 50% => analiza system lato chlodnica tsc=7 nagrzewnica zyski q=30 mw=0 pomieszczenie t=24 rh=50"),
        QStringLiteral("pl | zaprojektuj centralke, latem, 12 000 m3/h, recyrkulacja 50%, chlodnica adp 7, zyski 25 kW, "
                       "pomieszczenie 24 c 55% => analiza system lato mieszanie=50 chlodnica tsc=7 nawiew v=12000 zyski q=25 "
                       "mw=0 pomieszczenie t=24 rh=55"),
        QStringLiteral("pl | dobierz centrale, straty ciepla 30 kW, nagrzewnica, pomieszczenie 20 stopni 40 procent => analiza "
                       "system zima nagrzewnica zyski q=-30 mw=0 pomieszczenie t=20 rh=40"),
        QStringLiteral("# --- POLSKI: przypadki, w ktorych modul MA sie poddac ---"),
        QStringLiteral("pl | czy w tym ukladzie oplaca sie odzysk ciepla? => ODDAJ"),
        QStringLiteral("pl | dobierz centrale na zime ze zyskami 30 kW i stratami 20 kW => ODDAJ"),
        QStringLiteral("pl | dobierz centrale z GWC na zime, straty 40 kW, pomieszczenie 20 c 40% => ODDAJ"),
        QStringLiteral("pl | dobierz centrale na lato, odzysk 60%, sprawnosc nawilzacza 90%, pomieszczenie 24 c 50% => ODDAJ"),
        QStringLiteral("pl | dobierz centrale na zime, nawilzacz parowy albo wodny, straty 20 kW, pomieszczenie 20 c 40% => "
                       "ODDAJ"),
        QStringLiteral("pl | dodaj punkt t=20 rh=50 => ODDAJ"),
        QStringLiteral("pl | dobierz centrale na zime, straty 20 kW => ODDAJ"),
        QStringLiteral("# --- ANGIELSKI ---"),
        QStringLiteral("en | design a winter unit, 28000 m3/h, heat loss 50 kW, room 16 degrees and 50%, recovery 63%, heater "
                       "and steam humidifier => analiza system zima odzysk=63 nagrzewnica nawilzacz para nawiew v=28000 "
                       "zyski q=-50 mw=0 pomieszczenie t=16 rh=50"),
        QStringLiteral("en | design a summer system with 50% recovery, cooling coil with ADP 8 degrees, gains 30 kW, room 24 "
                       "degrees 50% => analiza system lato odzysk=50 chlodnica tsc=8 zyski q=30 mw=0 pomieszczenie t=24 "
                       "rh=50"),
        QStringLiteral("en | why is the recovery efficiency so low? => ODDAJ"),
        QStringLiteral("# --- PRZECZENIE PRZY NAZWIE SEKCJI: sekcji ma NIE BYC ---"),
        QStringLiteral("# Lokalnie umiem sekcje wylacznie DODAWAC, wiec \"bez nawilzacza\" wstawialoby"),
        QStringLiteral("# nawilzacz. Przeczenie przy nazwie sekcji oddaje CALE polecenie modelowi."),
        QStringLiteral("pl | dobierz centrale na lato bez nawilzacza, odzysk 60%, zyski 25 kW i 2 kg/h, pomieszczenie 24oC 50% "
                       "=> analiza system lato odzysk=60 zyski q=25 mw=2 pomieszczenie t=24 rh=50"),
        QStringLiteral("pl | zaprojektuj uklad zimowy, nie stosuj odzysku ciepla na rekuperatorze, straty 40 kW, nagrzewnica, "
                       "pomieszczenie 20oC 40% => ODDAJ"),
        QStringLiteral("en | design a summer AHU without a humidifier, cooling coil ADP 8 degrees, gains 30 kW, room 24 degrees "
                       "50% => ODDAJ"),
        QStringLiteral("# --- PYTANIE O POWOD: zarzut do gotowego ukladu, nie polecenie doboru ---"),
        QStringLiteral("pl | czemu w tym ukladzie grzejesz powietrze do 18 stopni, skoro potem chlodzisz do 14 na sucho => "
                       "ODDAJ"),
        QStringLiteral("pl | po co w tym ukladzie odzysk, skoro na zewnatrz jest chlodniej niz w pomieszczeniu => ODDAJ"),
        QStringLiteral("en | justify the preheat coil in this AHU design => ODDAJ"),
        QStringLiteral("# --- INNY JEZYK bez pliku slownika: ma oddac modelowi ---"),
        QStringLiteral("de | zentrale auslegen fur winter, 28000 m3/h, 50 kW => ODDAJ"),
    };
    return linie;
}

// Splits at the first "|" and then at the first "=>" after it, so further bars stay in the
// sentence and further arrows stay in the expectation. For "pl | dodaj punkt t=20 rh=50 => ODDAJ"
// the fields are "pl", "dodaj punkt t=20 rh=50" and "ODDAJ".
QList<TZdanieKorpusu> CzytajKorpusJezyka(const QString& tekst)
{
    QList<TZdanieKorpusu> zdania;
    // There is no test for "#" in this loop, so LinieKorpusu has to drop the comments: the format
    // line of the built-in corpus holds both "|" and "=>" and would otherwise count as a case.
    for (const QString& linia : LinieKorpusu(tekst)) {
        const qsizetype kreska = linia.indexOf(u'|');
        if (kreska < 0) continue;
        const QString reszta = linia.mid(kreska + 1).trimmed();
        const qsizetype strzalka = reszta.indexOf(QLatin1String("=>"));
        if (strzalka < 0) continue;
        // The 2 is the length of "=>". Empty fields are accepted here; a case with nothing after
        // the arrow is kept, and LinieZdaniaKorpusu then fails it whatever the parser returns.
        zdania.append({linia.left(kreska).trimmed(), reszta.left(strzalka).trimmed(), reszta.mid(strzalka + 2).trimmed()});
    }
    return zdania;
}

// Counts comments and blank lines too, unlike the reading of cases. "a\r\nb" gives one break plus
// an open last line, so 2; "a\n" gives 1.
int LiczbaLiniiKorpusu(const QString& tekst)
{
    // Without this exit an empty text would count as one line, because it does not end with a
    // break.
    if (tekst.isEmpty()) return 0;
    QString t = tekst;
    // The pairs must go first: replacing single CRs before them would turn each CR LF into two
    // breaks and double the count.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    int n = int(t.count(u'\n'));
    if (!t.endsWith(u'\n')) ++n;  // the last line has no break after it
    return n;
}

// Trimming comes before the replacement, so a closing line break leaves no dangling separator:
// "a\r\nb\r\n" becomes "a ;; b". A command of blanks alone becomes empty, which the judge takes as
// not understood.
QString KomendaKorpusu(const QString& komenda)
{
    QString k = komenda.trimmed();
    k.replace(QLatin1String("\r\n"), QLatin1String(" ;; "));
    return k;
}

// An empty command means that the parser gave the sentence up. The expectation is tried as POKAZ,
// then as ODDAJ, and only then as a command, so those two words can never be expected as commands
// themselves.
QStringList LinieZdaniaKorpusu(const TZdanieKorpusu& z, const QString& komenda, const QString& powod, bool& ok)
{
    const QString& zdanie = z.Zdanie;
    const bool jest = !komenda.isEmpty();
    if (z.Oczekiwane.compare(kPokaz, Qt::CaseInsensitive) == 0) {
        ok = true;
        if (jest) return {QStringLiteral("[LOKALNIE] ") + zdanie.left(110), QStringLiteral("           -> ") + komenda};
        return {QStringLiteral("[DO MODELU] ") + zdanie.left(110), QStringLiteral("           powod: ") + powod};
    }
    if (z.Oczekiwane.compare(kOddaj, Qt::CaseInsensitive) == 0) {
        ok = !jest;
        if (ok) return {QStringLiteral("[OK]   (oddane modelowi) ") + zdanie, QStringLiteral("       powod: ") + powod};
        return {QStringLiteral("[BLAD] mialo trafic do modelu, a zostalo zrozumiane lokalnie: ") + zdanie,
                QStringLiteral("       wyszlo: ") + komenda};
    }
    // Apart from letter case the match is exact, so the order of sections and the spacing count.
    // The test of jest keeps an empty command from matching an empty expectation.
    ok = jest && komenda.compare(z.Oczekiwane, Qt::CaseInsensitive) == 0;
    if (ok) return {QStringLiteral("[OK]   ") + zdanie};
    if (jest)
        return {QStringLiteral("[BLAD] zla komenda: ") + zdanie, QStringLiteral("       wyszlo:    ") + komenda,
                QStringLiteral("       oczekiwano:") + z.Oczekiwane};
    return {QStringLiteral("[BLAD] nie zrozumiane (a powinno): ") + zdanie, QStringLiteral("       powod: ") + powod};
}

QStringList LinieTestuJezyka(const QString& tekstKorpusu, bool odtworzony, const QString& nazwaPliku,
                             const TRozbiorZdania& rozbior, const TPostepKorpusu& postep, int* poprawne, int* ocenione)
{
    QStringList linie{QStringLiteral("=== TEST ROZUMIENIA BEZ MODELU ===")};
    // This notice follows the title for now; the score inserted at index 1 later pushes it down to
    // third place.
    if (odtworzony)
        linie << QStringLiteral("[UWAGA] Pliku ") + nazwaPliku + QStringLiteral(" NIE BYLO - korpus")
              << QStringLiteral("        odtworzony z WERSJI WBUDOWANEJ (") + Liczba(LiczbaLiniiKorpusu(tekstKorpusu)) +
                     QStringLiteral(" linii). Wynik ponizej")
              << QStringLiteral("        dotyczy TYLKO zdan domyslnych - wczesniejszy korpus promptow ZGINAL.")
              << QStringLiteral("        Odtworz plik z kopii, zanim uznasz zielony raport za potwierdzenie.");
    const QList<TZdanieKorpusu> zdania = CzytajKorpusJezyka(tekstKorpusu);
    const int n = int(zdania.size());
    int dobre = 0;
    int wszystkie = 0;
    // Both texts are declared inside the loop, so a reason or command from one sentence cannot
    // leak into the next.
    for (const TZdanieKorpusu& z : zdania) {
        QString powod, komenda;
        // Without a parser every case is judged as given up: the built-in corpus would then score
        // 15 of 25, its ODDAJ cases.
        if (rozbior) rozbior(z.Zdanie, z.Jezyk, powod, komenda);
        bool ok = false;
        linie << LinieZdaniaKorpusu(z, KomendaKorpusu(komenda), powod, ok);
        ++wszystkie;
        if (ok) ++dobre;
        // Progress is reported after the case is counted, so a stopped run includes the case it
        // stopped at. Stopping at the last case leaves nothing undone and adds no notice below.
        if (postep && !postep(wszystkie, n)) break;
    }
    QString wynik = QStringLiteral("WYNIK: ") + Liczba(dobre) + u'/' + Liczba(wszystkie) +
                    QStringLiteral(" zdan obsluzonych poprawnie");
    if (odtworzony)
        wynik += QStringLiteral("   [UWAGA: KORPUS ODTWORZONY Z WERSJI WBUDOWANEJ - to NIE jest Twoj dorobek]");
    // The score is known only after the loop, yet belongs right under the title. The title is
    // always in the list, so index 1 is valid even for a corpus without cases.
    linie.insert(1, wynik);
    if (wszystkie < n)
        linie << QStringLiteral("[UWAGA] przerwano po ") + Liczba(wszystkie) + QStringLiteral(" z ") + Liczba(n);
    // Either pointer may be null. After a stopped run they receive the counts of the cases judged
    // so far, not of the whole corpus.
    if (poprawne) *poprawne = dobre;
    if (ocenione) *ocenione = wszystkie;
    return linie;
}

}  // namespace selftest
