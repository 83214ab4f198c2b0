// Reading of an analysis command into the run context, in the order of a run:
// normalisation, chilled water, season and trial mode, removed phrases and
// synonyms, clauses read before the chain, the new-or-same chart decision, room,
// gains and airflows, the supply chain, unit conversion, and the checks.
// Consumed clauses are blanked in the working copy so that positions stay valid.
#include "analysis/analyzer.h"

#include "analysis/block_diagram_state.h"
#include "analysis/checks.h"
#include "analysis/messages.h"
#include "analysis/new_chart.h"
#include "analysis/readers.h"
#include "analysis/run_steps.h"
#include "analysis/variants.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "chart/undo.h"
#include "physics/converters.h"
#include "core/interface_state.h"

#include <cmath>

namespace analysis {

namespace {

// A word and its clause: 0-based start of the word, 0-based end of the clause
// (exclusive) and the clause text after the word.
struct Klauzula {
    // Both positions are 0-based, while ZnajdzNajwczesniejsze and ZamazFragment count from 1, so
    // code that passes them on has to add or subtract one.
    int start = -1;
    int koniec = -1;
    QString tekst;
};

// The clause after the word found at `start` (0-based): up to the earliest later
// occurrence of any terminator, searched from the character right after the word.
Klauzula KlauzulaSlowa(const QString& t, int start, int dlugoscSlowa, const QStringList& terminatory)
{
    // Example: in "chlodnica t=12 nawiew v=500" with start 0 and length 9, the search begins at
    // 1-based 10 and finds "nawiew" at q = 16, so koniec is 15 and tekst is " t=12 ".
    Klauzula k;
    k.start = start;
    const int poSlowie = start + dlugoscSlowa;
    const int q = ZnajdzNajwczesniejsze(t, terminatory, poSlowie + 1);
    // A q of 0 means that no terminator follows, and the clause then runs to the end of the text.
    k.koniec = q > 0 ? q - 1 : static_cast<int>(t.size());
    k.tekst = t.mid(poSlowie, k.koniec - poSlowie);
    return k;
}

void Zamaz(QString& t, const Klauzula& k)
{
    // The blanked range starts at the word itself, so both the word and its keys are gone for
    // later searches.
    ZamazFragment(t, k.start + 1, k.koniec - k.start);
}

double KluczAlboInny(const QString& klauzula, const char* pierwszy, const char* drugi)
{
    // The second key is read only when the first is missing; if both are written, the first wins.
    // With neither, the result is the "not given" value, which callers test with Podana.
    const double v = OdczytajWartoscKlucza(klauzula, QString::fromLatin1(pierwszy));
    return Podana(v) ? v : OdczytajWartoscKlucza(klauzula, QString::fromLatin1(drugi));
}

const QStringList& TerminatoryPrzedLancuchem()
{
    // "wyw_", "nawilz" and "osusz" are beginnings of words, so one entry stops a clause at every
    // exhaust section or at any ending of the word.
    static const QStringList slowa = {
        QStringLiteral("wyw_"),      QStringLiteral("odzysk"),      QStringLiteral("mieszanie"),
        QStringLiteral("chlodnica"), QStringLiteral("nagrzewnica"), QStringLiteral("nawilz"),
        QStringLiteral("osusz"),     QStringLiteral("wentylator"),  QStringLiteral("gwc"),
        QStringLiteral("rura_ciepla"), QStringLiteral("nawiew"),    QStringLiteral("wywiew"),
        QStringLiteral("zyski"),     QStringLiteral("pomieszczenie"),
    };
    return slowa;
}

// The words that start a supply section; index + 1 is the section kind.
const QStringList& SlowaSekcji()
{
    // Built once from the section table. CzytajLancuch turns an index into a kind by adding 1, so
    // kOdzysk has to be 1 and the kinds up to kGwc have to stay consecutive.
    static const QStringList slowa = [] {
        QStringList s;
        for (int rodzaj = kOdzysk; rodzaj <= kGwc; ++rodzaj)
            s << QString::fromLatin1(OpisRodzaju(rodzaj).Slowo);
        return s;
    }();
    return slowa;
}

// Step 2: "woda=supply/return" chilled-water temperatures [C], first occurrence only.
void CzytajWode(TKontekstAnalizy& k)
{
    QString& t = k.Komenda;
    const int p = t.indexOf(QStringLiteral("woda="));
    if (p < 0)
        return;
    // A decimal comma is accepted here and turned into a dot before the number is read, so "6,5"
    // gives 6.5.
    auto ZnakWody = [](QChar c) { return (c >= u'0' && c <= u'9') || c == u',' || c == u'-' || c == u'.'; };
    auto Czytaj = [](const QString& s) {
        QString kropka = s;
        kropka.replace(u',', u'.');
        // An empty piece becomes NaN, meaning not given: "woda=/12" leaves the supply temperature
        // missing and still reads 12 as the return.
        return kropka.isEmpty() ? std::nan("") : CzytajLiczbeKropka(kropka);
    };
    // The 5 is the length of "woda=". For "woda=6/12" at the start of the text, i goes from 5 to 6
    // at the slash and ends at 9, and nine characters are blanked.
    int i = p + 5;
    const int poczatek1 = i;
    while (i < t.size() && ZnakWody(t[i]))
        ++i;
    k.TWodyZasilanie = Czytaj(t.mid(poczatek1, i - poczatek1));
    // Without a slash the return temperature keeps the value it already has in the context.
    if (i < t.size() && t[i] == u'/') {
        ++i;
        const int poczatek2 = i;
        while (i < t.size() && ZnakWody(t[i]))
            ++i;
        k.TWodyPowrot = Czytaj(t.mid(poczatek2, i - poczatek2));
    }
    ZamazFragment(t, p + 1, i - p);
}

// Step 3: season (winter words, or losses without a summer word) and trial mode.
void UstalSezonITryb(TKontekstAnalizy& k)
{
    const QString& t = k.Komenda;
    // Summer is the starting assumption: a command without a winter word begins as a summer case,
    // and the test below can only switch it to winter.
    k.Lato = ZnajdzSlowoZima(t) == 0;
    if (k.Lato && !t.contains(QStringLiteral("lato")) && !t.contains(QStringLiteral("summer"))
        && (t.contains(QStringLiteral("q=-")) || t.contains(QStringLiteral("straty"))))
        k.Lato = false;
    // A trial run passes DecyzjaNowyCzyTenSam without the question, without the consent check and
    // without clearing the chart or the schematic state.
    k.Probny = t.contains(QStringLiteral("probny")) || t.contains(QStringLiteral("probna"))
               || t.contains(QStringLiteral("dryrun"));
}

// Step 4: phrases that carry no parameters go first, then synonyms in table order.
void ZastapSynonimy(TKontekstAnalizy& k)
{
    // Replacement changes the length of the text, so this step has to run before any clause
    // position is taken from it.
    QString& t = k.Komenda;
    // Each phrase gives way to a space, not to nothing, so that the words on either side do not
    // run together. Left in place, its "rh" could be met by the readers that look for that word.
    for (const char* s : {"rh wynikowe", "rh wynikowa", "wilgotnosc wynikowa", "resulting rh"})
        t.replace(QString::fromLatin1(s), QStringLiteral(" "));
    struct Synonim {
        const char* fraza;
        const char* slowo;
    };
    // A longer phrase has to stand above a shorter one that it contains: "gruntowy wymiennik
    // ciepla" comes before "gruntowy wymiennik", otherwise the word "ciepla" would be left behind
    // after "gwc".
    static const Synonim synonimy[] = {
        {"zraszanie_wywiew", "wyw_zraszanie"},
        {"wentylator wywiewny", "wyw_wentylator"},
        {"wentylator wywiewu", "wyw_wentylator"},
        {"exhaust fan", "wyw_wentylator"},
        {"rura ciepla", "rura_ciepla"},
        {"rure ciepla", "rura_ciepla"},
        {"heat pipe", "rura_ciepla"},
        {"wrap-around", "rura_ciepla"},
        {"wrap around", "rura_ciepla"},
        {"kolo pasywne", "rura_ciepla"},
        {"passive wheel", "rura_ciepla"},
        {"dual wheel", "rura_ciepla"},
        {"czerpnia gruntowa", "gwc"},
        {"wymiennik gruntowy", "gwc"},
        {"gruntowy wymiennik ciepla", "gwc"},
        {"gruntowy wymiennik", "gwc"},
        {"ground heat exchanger", "gwc"},
        {"earth tube", "gwc"},
    };
    for (const Synonim& s : synonimy)
        t.replace(QString::fromLatin1(s.fraza), QString::fromLatin1(s.slowo));
}

// Step 5: exhaust-side coils, "bez wentylator", exhaust fan, fans clause, heat pipe.
void CzytajKlauzulePrzedLancuchem(TKontekstAnalizy& k)
{
    // The order of the blocks matters. Each one blanks what it has read, so the blocks below it,
    // and later the chain reader working on the same text, do not meet those words again.
    QString& t = k.Komenda;
    const QStringList& term = TerminatoryPrzedLancuchem();

    static const QStringList slowaWywiewu = {QStringLiteral("wyw_chlodnica"), QStringLiteral("wyw_nagrzewnica"),
                                             QStringLiteral("wyw_zraszanie"), QStringLiteral("wyw_nawilzacz")};
    // Runs parallel to slowaWywiewu: the same index picks the word and its kind. Spraying and
    // humidifying share kNawilzacz, so a new word needs an entry at the same place in both tables.
    static const int rodzajeWywiewu[] = {kChlodnica, kNagrzewnica, kNawilzacz, kNawilzacz};
    int od = 1;
    // The limit is tested before the counter is raised, so the stored index stays within 1 to
    // kMaksSekcjiWywiewu.
    while (k.IleSekcjiWywiewu < kMaksSekcjiWywiewu) {
        int ktore = -1;
        const int p = ZnajdzNajwczesniejsze(t, slowaWywiewu, od, &ktore);
        if (p == 0)
            break;
        // ktore was filled by the search above and is valid only because p is not 0 at this point.
        const QString& slowo = slowaWywiewu[ktore];
        const Klauzula kl = KlauzulaSlowa(t, p - 1, static_cast<int>(slowo.size()), term);
        TSekcjaWywiewu& s = k.SekcjeWywiewu[++k.IleSekcjiWywiewu];
        s.Rodzaj = rodzajeWywiewu[ktore];
        s.T = OdczytajWartoscKlucza(kl.tekst, QStringLiteral("t"));
        s.Rh = OdczytajWartoscKlucza(kl.tekst, QStringLiteral("rh"));
        s.X = OdczytajWartoscKlucza(kl.tekst, QStringLiteral("x"));
        s.Q = OdczytajWartoscKlucza(kl.tekst, QStringLiteral("q"));
        s.Delta = OdczytajWartoscKlucza(kl.tekst, QStringLiteral("delta"));
        s.TSc = OdczytajWartoscKlucza(kl.tekst, QStringLiteral("tsc"));
        // tekst starts after the section word, and this reader looks for a number behind a given
        // word, so the word is glued back in front.
        s.Liczba = OdczytajLiczbePoSlowie(slowo + kl.tekst, slowo);
        Zamaz(t, kl);
        // koniec is 0-based, so adding 1 gives the 1-based position of the terminator itself. If
        // that terminator is the next exhaust section, the next pass finds it there.
        od = kl.koniec + 1;
    }

    const QString bez = QStringLiteral("bez wentylator");
    // Has to run before the loop over the plural forms: "wentylatorow" in "bez wentylatorow" would
    // otherwise be read there as a description of the fans. Blanking each hit is also what ends
    // this loop.
    for (int p = t.indexOf(bez); p >= 0; p = t.indexOf(bez)) {
        k.BezWentylatorow = true;
        // The phrase has 14 characters. Going on to the next space takes the word ending along, so
        // "bez wentylatorow" disappears whole and leaves no "ow" behind.
        int koniec = t.indexOf(u' ', p + 14);
        if (koniec < 0)
            koniec = static_cast<int>(t.size());
        ZamazFragment(t, p + 1, koniec - p);
    }

    const QString wywWent = QStringLiteral("wyw_wentylator");
    // One exhaust fan is read, from the first occurrence. Its temperature rise may be written as
    // dt or as delta, and dt has priority.
    if (const int p = t.indexOf(wywWent); p >= 0) {
        const Klauzula kl = KlauzulaSlowa(t, p, static_cast<int>(wywWent.size()), term);
        k.WentylatorWywiewu = true;
        k.DtWentylatoraWywiewu = KluczAlboInny(kl.tekst, "dt", "delta");
        k.DpWentylatoraWywiewu = OdczytajWartoscKlucza(kl.tekst, QStringLiteral("dp"));
        k.EtaWentylatoraWywiewu = OdczytajWartoscKlucza(kl.tekst, QStringLiteral("sprawnosc"));
        Zamaz(t, kl);
    }

    static const QStringList mnogie = {QStringLiteral("wentylatorami"), QStringLiteral("wentylatorem"),
                                       QStringLiteral("wentylatorow"), QStringLiteral("wentylatory")};
    // The forms are tried in list order, not in text order: clauses with "wentylatorami" are read
    // before those with "wentylatorem", wherever they stand. The loop ends because each clause
    // read is blanked.
    for (;;) {
        int p = -1;
        QString slowo;
        for (const QString& m : mnogie) {
            p = t.indexOf(m);
            if (p >= 0) {
                slowo = m;
                break;
            }
        }
        if (p < 0)
            break;
        const Klauzula kl = KlauzulaSlowa(t, p, static_cast<int>(slowo.size()), term);
        k.WentylatoryOpisane = true;
        // A value already found is kept, and later clauses only fill gaps. With dt=1 in the first
        // clause read and dt=2 dp=300 in the second, the result is dt 1 and dp 300.
        if (!Podana(k.DtWentylatorow))
            k.DtWentylatorow = KluczAlboInny(kl.tekst, "dt", "delta");
        if (!Podana(k.DpWentylatorow))
            k.DpWentylatorow = OdczytajWartoscKlucza(kl.tekst, QStringLiteral("dp"));
        if (!Podana(k.EtaWentylatorow))
            k.EtaWentylatorow = KluczAlboInny(kl.tekst, "sprawnosc", "eta");
        Zamaz(t, kl);
    }

    const QString rura = QStringLiteral("rura_ciepla");
    if (const int p = t.indexOf(rura); p >= 0) {
        QStringList termRury = term;
        // The heat pipe word is taken off its own terminators, because synonyms can leave it twice
        // in a row. In "rura_ciepla rura_ciepla dt=4" the clause then reaches past the second word
        // and dt is read.
        termRury.removeAll(rura);
        const Klauzula kl = KlauzulaSlowa(t, p, static_cast<int>(rura.size()), termRury);
        k.RuraCiepla = true;
        double dt = KluczAlboInny(kl.tekst, "dt", "delta");
        // The negated test also catches NaN, so a missing, zero or negative difference gets the
        // default. The default is in input units: 5.4 in IP becomes 3.0 when PrzeliczJednostki
        // divides it by 1.8.
        if (!(dt > 0))
            dt = core::CzyIP() ? 5.4 : 3.0;
        if (dt > 18)
            dt = 18;
        k.DtRuryCiepla = dt;
        Zamaz(t, kl);
    }
}

// Step 6: new chart or the same one; the question when the command cannot tell;
// otherwise the previous system is banked, the chart cleared and one undo step kept.
bool DecyzjaNowyCzyTenSam(TKontekstAnalizy& k)
{
    const QString& t = k.Komenda;
    // The added spaces let " nowy " match as a whole word at the very start or end of the command
    // too, without matching inside a longer word.
    const QString obramowany = u' ' + t + u' ';
    k.NowyWykres = obramowany.contains(QStringLiteral(" nowy ")) || obramowany.contains(QStringLiteral(" nowym "))
                   || t.contains(QStringLiteral("nowy plik")) || t.contains(QStringLiteral("new file"))
                   || t.contains(QStringLiteral("od nowa"));
    k.TenSamWykres = t.contains(QStringLiteral("ten sam")) || t.contains(QStringLiteral("tym samym"))
                     || obramowany.contains(QStringLiteral(" same ")) || t.contains(QStringLiteral("nadpisz"))
                     || t.contains(QStringLiteral("dorysuj")) || t.contains(QStringLiteral("na tym"));

    // OA is not in this list: an intake point alone does not count as a system on the chart. The
    // name has to match in full after trimming, in either letter case.
    static const QStringList nazwyUkladu = {QStringLiteral("RA"), QStringLiteral("HR"), QStringLiteral("MA"),
                                            QStringLiteral("CC"), QStringLiteral("HC"), QStringLiteral("HU")};
    for (int i = 1; i <= IlePunktow; ++i) {
        const TPunktWykresu& pt = Wykres.Punkty[i];
        const QString nazwa = pt.Nazwa.str();
        if (nazwyUkladu.contains(nazwa.trimmed().toUpper()))
            k.UkladNaWykresie = true;
        // The loop does not stop at the first hit, so with several OA points the last one supplies
        // the previous intake state. RH is a fraction on the chart and a percentage in the
        // context.
        if (nazwa == QStringLiteral("OA") || nazwa.startsWith(QStringLiteral("OA_"))) {
            k.PoprzedniaCzerpnia = true;
            k.TPoprzedniejCzerpni = pt.T;
            k.RhPoprzedniejCzerpni = pt.RH * 100;
        }
    }

    AnalizaCzekajacaNaDecyzje.clear();
    // The question is asked only if nothing settles the matter. With a system on the chart,
    // "analiza system chlodnica t=12" leads to it; adding "zyski q=5" makes the task complete
    // enough to go on as a new one.
    if (k.UkladNaWykresie && !k.NowyWykres && !k.TenSamWykres && !k.Probny
        && !Podana(OdczytajParametrSekcji(t, QStringLiteral("pomieszczenie"), QStringLiteral("t")))
        && !Podana(OdczytajParametrSekcji(t, QStringLiteral("nawiew"), QStringLiteral("v")))
        && !t.contains(QStringLiteral("zyski")) && !t.contains(QStringLiteral("straty"))) {
        const int p = t.indexOf(QStringLiteral("system"));
        // The 7 covers "system" and the character after it: in "analiza system chlodnica t=12" the
        // word is at 8, so the rest starts at 15 with "chlodnica". If nothing follows, the working
        // text is stored as it is.
        QString reszta = (p >= 0 ? t.mid(p + 7) : t.mid(6)).trimmed();
        AnalizaCzekajacaNaDecyzje = reszta.isEmpty() ? t : QStringLiteral("analiza system ") + reszta;
        assistant::PokazMaskotePytajaca();
        assistant::AsystentOdpowiedz(Wybierz(
            "Na wykresie jest juz dobrany uklad, a z tego polecenia nie umiem jednoznacznie wywnioskowac, czy to "
            "CALKIEM NOWE zadanie, czy ciag dalszy poprzedniego doboru. Napisz \"nowa\" (czysty wykres, dobor od "
            "zera) albo \"ten sam\" (dorysuj do istniejacego ukladu). \"anuluj\" przerywa polecenie.",
            "The chart already holds a selected system and I cannot tell from this request whether it is a "
            "COMPLETELY NEW task or a continuation of the previous selection. Reply \"new\" (clear chart, select "
            "from scratch) or \"same\" (add to the existing system). \"cancel\" aborts the request."));
        // Returns before the schematic state or the chart is touched, so the existing system stays
        // as it was while the answer is awaited.
        return false;
    }

    // The undo step keeps only points, processes and slope lines: unsaved work
    // goes only with consent when the command did not come from the user.
    if (k.UkladNaWykresie && !k.TenSamWykres && !k.Probny && WykresZmieniony
        && !ZgodaNaNowyWykres(k.KomendaWejsciowa)) {
        // This path returns false as well. It differs from the question by AnalizaOdrzucona being
        // set and AnalizaCzekajacaNaDecyzje being empty. The consent call stands last in the
        // condition, so it is reached only with a system on the chart and unsaved changes.
        AnalizaOdrzucona = true;
        return false;
    }

    // Applies to an empty chart too: any real run that does not continue the same chart starts
    // from a clean schematic state.
    if (!k.TenSamWykres && !k.Probny)
        ZresetujStanSchematu();

    if (k.UkladNaWykresie && !k.TenSamWykres && !k.Probny) {
        ZapiszWariant(QString());
        // A copy by value. It and the three counts have to be taken before NowyWykresAnalizy,
        // because the undo step is written from them after the clearing.
        const TRekordWykresu kopia = Wykres;
        const int punkty = IlePunktow;
        const int przemiany = IlePrzemian;
        const int wspolczynniki = IleWspolczynnikow;
        WykresZmieniony = false;
        NowyWykresAnalizy();
        ZapiszStanCofania(kopia, punkty, przemiany, wspolczynniki);
    }
    return true;
}

// Step 8: room, gains, room volume and air changes, airflows, SHR.
void CzytajPomieszczenieIPrzeplywy(TKontekstAnalizy& k)
{
    const QString& t = k.Komenda;
    const QString pom = QStringLiteral("pomieszczenie");
    k.TPom = OdczytajParametrSekcji(t, pom, QStringLiteral("t"));
    k.RhPomieszczenia = OdczytajParametrSekcji(t, pom, QStringLiteral("rh"));
    k.WbtPom = OdczytajParametrSekcji(t, pom, QStringLiteral("wbt"));
    // Records whether the humidity was typed in the command, as opposed to being set by a later
    // step.
    k.RhPomZnana = Podana(k.RhPomieszczenia);

    // A bare "q=" or "mw=" belongs to the equipment section written after the
    // last "zyski" before it; otherwise it is the room's.
    auto Zysk = [&t](const char* klucz) {
        const QString kl = QString::fromLatin1(klucz);
        double v = OdczytajParametrSekcji(t, QStringLiteral("zyski"), kl);
        if (Podana(v))
            return v;
        // Only the first bare occurrence is tested. In "nagrzewnica q=20" without "zyski" the
        // heater is the nearest word before the key, so the room gain stays not given.
        const int p = t.indexOf(kl + u'=');
        if (p >= 0 && ZnajdzOstatniaSekcjePrzed(t, p + 1) > ZnajdzOstatnieZyskiPrzed(t, p + 1))
            return std::nan("");
        return OdczytajLiczbePoSlowie(t, kl);
    };
    k.QZyski = Zysk("q");
    k.MwZyski = Zysk("mw");
    // One gain without the other is completed with zero: "zyski q=5" means 5 of heat and no
    // moisture. With neither written both stay missing, and ZyskiPodane is false.
    if (Podana(k.QZyski) != Podana(k.MwZyski)) {
        if (!Podana(k.QZyski))
            k.QZyski = 0;
        else
            k.MwZyski = 0;
    }
    k.ZyskiPodane = Podana(k.QZyski) && Podana(k.MwZyski);

    k.Kubatura = OdczytajLiczbePoSlowie(t, QStringLiteral("kubatura"));
    // From here on 0 stands for "not given"; the negated test sends NaN and negative numbers there
    // too. Later code tests for > 0 before it divides by the volume.
    if (!(k.Kubatura > 0))
        k.Kubatura = 0;
    k.Wymiany = OdczytajLiczbePoSlowie(t, QStringLiteral("wymiany"));
    if (!Podana(k.Wymiany))
        k.Wymiany = OdczytajLiczbePoSlowie(t, QStringLiteral("ach="));
    if (!(k.Wymiany > 0))
        k.Wymiany = 0;

    k.VNawiew = OdczytajParametrSekcji(t, QStringLiteral("nawiew"), QStringLiteral("v"));
    if (!Podana(k.VNawiew))
        k.VNawiew = OdczytajLiczbePoSlowie(t, QStringLiteral("strumien"));
    // Last of three sources, after "nawiew v=" and "strumien". A volume of 300 with 4 air changes
    // gives 1200 m3/h; in IP, 6000 ft3 with 4 changes gives 6000 * 4 / 60 = 400 CFM.
    if (!Podana(k.VNawiew) && k.Kubatura > 0 && k.Wymiany > 0) {
        // In IP the volume is in cubic feet and the airflow in CFM.
        k.VNawiew = core::CzyIP() ? k.Kubatura * k.Wymiany / 60 : k.Kubatura * k.Wymiany;
        k.VZWymian = true;
    }

    k.VWywiew = OdczytajParametrSekcji(t, QStringLiteral("wywiew"), QStringLiteral("v"));
    const double p = OdczytajParametrSekcji(t, QStringLiteral("wywiew"), QStringLiteral("p"));
    // The exhaust as a percentage of supply; anything outside 0 to 500, or missing, becomes 0 and
    // is ignored.
    k.PWywiew = (p > 0 && p <= 500) ? p : 0;
    k.WywiewPodany = Podana(k.VWywiew) || k.PWywiew > 0;
    // Evaluated after the air-change calculation, so an airflow computed from the room volume
    // counts as given and is not selected later.
    k.VNawiewDobierany = !Podana(k.VNawiew);
    // A percentage replaces an exhaust airflow written directly: a supply of 2000 with p=80 gives
    // 1600. If the supply is still unknown, the percentage just stays in PWywiew.
    if (k.PWywiew > 0 && Podana(k.VNawiew))
        k.VWywiew = k.VNawiew * k.PWywiew / 100;

    // The typed room state is copied here, before the steps that follow can work on TPom and
    // RhPomieszczenia.
    k.TPomPodana = k.TPom;
    k.RhPomPodana = k.RhPomieszczenia;

    k.SHR = OdczytajSHR(t, k.TPom);
}

// Reads the keys of one section of the given kind from its clause.
void CzytajSekcje(TSekcjaAnalizy& s, const QString& slowo, const QString& kl)
{
    // A key absent from the clause yields the "not given" value, so each parameter can be tested
    // with Podana afterwards.
    auto K = [&kl](const char* klucz) { return OdczytajWartoscKlucza(kl, QString::fromLatin1(klucz)); };
    switch (s.Rodzaj) {
    case kOdzysk:
        // The same text is read twice, and the last argument alone decides which value comes back:
        // the heat efficiency or the moisture one.
        s[Par::EtaOdzysku] = OdczytajLiczbePoSlowie(slowo + kl, slowo, false);
        s[Par::EtaWilgoci] = OdczytajLiczbePoSlowie(slowo + kl, slowo, true);
        break;
    case kMieszanie:
        s[Par::Recyrkulacja] = OdczytajLiczbePoSlowie(slowo + kl, slowo);
        s[Par::RhPom] = K("rhpom");
        break;
    case kChlodnica:
        // The "t" of a cooling coil goes to TChl, while other kinds store theirs in T. The unit
        // conversion therefore lists both, and a new temperature parameter has to be added there
        // as well.
        s[Par::TChl] = K("t");
        s[Par::RhChl] = K("rh");
        s[Par::TSc] = K("tsc");
        s[Par::RhSc] = K("rhsc");
        s[Par::Bf] = K("bf");
        s[Par::RhPom] = K("rhpom");
        s[Par::Q] = K("q");
        s[Par::Delta] = K("delta");
        break;
    case kNagrzewnica:
        s[Par::T] = K("t");
        s[Par::Q] = K("q");
        s[Par::Delta] = K("delta");
        break;
    case kNawilzacz:
        s[Par::RhPom] = K("rhpom");
        s[Par::Rh] = K("rh");
        s[Par::X] = K("x");
        s[Par::Mw] = K("mw");
        // Steam is recognised by the presence of the word; no value is expected.
        s.Para = kl.contains(QStringLiteral("para"));
        break;
    case kOsuszacz:
        s[Par::X] = K("x");
        s[Par::Rh] = K("rh");
        s[Par::T] = K("t");
        s[Par::KAds] = K("kads");
        s[Par::RhPom] = K("rhpom");
        s[Par::Udzial] = K("udzial");
        s.Kondensacyjny = kl.contains(QStringLiteral("kond"));
        break;
    case kWentylator:
        s[Par::Delta] = KluczAlboInny(kl, "dt", "delta");
        s[Par::Dp] = K("dp");
        s[Par::Sprawnosc] = KluczAlboInny(kl, "sprawnosc", "eta");
        break;
    case kGwc:
        s[Par::T] = K("t");
        // The two efficiency keys are tried in the opposite order to the fan's, which matters only
        // when a clause contains both.
        s[Par::Sprawnosc] = KluczAlboInny(kl, "eta", "sprawnosc");
        s[Par::TGrunt] = K("tgrunt");
        break;
    default:
        break;
    }
}

// Step 9: the supply chain in the order of the air flow, at most 24 sections.
void CzytajLancuch(TKontekstAnalizy& k)
{
    const QString& t = k.Komenda;
    k.IleSekcji = 0;
    for (int i = 1; i <= kMaksSekcji; ++i)
        k.Sekcje[i] = TSekcjaAnalizy();
    // "nawiew" does not end a clause here, unlike in TerminatoryPrzedLancuchem: in "nagrzewnica
    // nawiew t=30" the 30 still reaches the heater.
    static const QStringList konceKlauzuli = SlowaSekcji() + QStringList{QStringLiteral("pomieszczenie"),
                                                                         QStringLiteral("zyski"),
                                                                         QStringLiteral("wywiew")};
    int od = 1;
    while (k.IleSekcji < kMaksSekcji) {
        int ktore = -1;
        const int p = ZnajdzNajwczesniejsze(t, SlowaSekcji(), od, &ktore);
        if (p == 0)
            break;
        const QString& slowo = SlowaSekcji()[ktore];
        const Klauzula kl = KlauzulaSlowa(t, p - 1, static_cast<int>(slowo.size()), konceKlauzuli);
        // Sections are stored from index 1 in the order they are written, which is taken as the
        // order of the air flow.
        TSekcjaAnalizy& s = k.Sekcje[++k.IleSekcji];
        s.Rodzaj = ktore + 1;
        CzytajSekcje(s, slowo, kl.tekst);
        // Nothing is blanked in this step, so the search resumes right behind the word. With p =
        // 16 and a word of 9 letters it goes on from position 25.
        od = p + static_cast<int>(slowo.size());
    }
}

// Step 13: fresh-air and minimum airflows, IP input to SI, the coil wall floor,
// the mixing degree, and room temperatures written in degrees F with SI selected.
void PrzeliczJednostki(TKontekstAnalizy& k)
{
    const QString& t = k.Komenda;
    k.VSwieze = OdczytajLiczbePoSlowie(t, QStringLiteral("swieze"));
    if (!Podana(k.VSwieze))
        k.VSwieze = OdczytajLiczbePoSlowie(t, QStringLiteral("minfresh"));
    // The negated comparison turns a missing or negative airflow into 0. These values are read in
    // input units, so they have to be in place before the CFM conversion below.
    if (!(k.VSwieze >= 0))
        k.VSwieze = 0;
    k.VMin = OdczytajLiczbePoSlowie(t, QStringLiteral("vmin"));
    if (!(k.VMin >= 0))
        k.VMin = 0;

    // Kept in the context so that the answer can print the room volume back in the units of the
    // command.
    k.JednostkiIP = core::CzyIP();
    if (k.JednostkiIP) {
        // An outdoor temperature that was not typed is not a value in degrees F, so it is left
        // alone.
        if (k.TZewPodana)
            k.TZew = F2T(k.TZew);
        k.TPom = F2T(k.TPom);
        k.TPomPodana = F2T(k.TPomPodana);
        k.WbtZew = F2T(k.WbtZew);
        k.WbtPom = F2T(k.WbtPom);
        k.QZyski = BTU2Q(k.QZyski);
        k.MwZyski = LBH2KGH(k.MwZyski);
        // The guard leaves a zero or missing airflow unchanged.
        for (double* v : {&k.VNawiew, &k.VWywiew, &k.VMin, &k.VSwieze})
            if (*v > 0)
                *v = CFM2V(*v);
        if (k.Kubatura > 0)
            k.Kubatura *= 0.0283168;
        // Temperature differences are divided by 1.8 without the offset of 32: a difference of 5.4
        // degrees F is 3.0 K. Passing them through F2T would give a wrong result.
        k.DtWentylatoraWywiewu /= 1.8;
        k.DtRuryCiepla /= 1.8;
        k.DpWentylatoraWywiewu = INWG2PA(k.DpWentylatoraWywiewu);
        for (int i = 1; i <= k.IleSekcji; ++i) {
            TSekcjaAnalizy& s = k.Sekcje[i];
            for (Par p : {Par::TChl, Par::TSc, Par::T, Par::TGrunt})
                s[p] = F2T(s[p]);
            s[Par::Q] = BTU2Q(s[Par::Q]);
            s[Par::Mw] = LBH2KGH(s[Par::Mw]);
            s[Par::Delta] /= 1.8;
            s[Par::Dp] = INWG2PA(s[Par::Dp]);
            s[Par::X] = W2X(s[Par::X]);
        }
        for (int i = 1; i <= k.IleSekcjiWywiewu; ++i) {
            TSekcjaWywiewu& s = k.SekcjeWywiewu[i];
            s.T = F2T(s.T);
            s.TSc = F2T(s.TSc);
            s.Q = BTU2Q(s.Q);
            s.Delta /= 1.8;
            s.X = W2X(s.X);
        }
    }
    for (int i = 1; i <= k.IleSekcji; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        // Runs after the IP conversion, so the limit is compared in degrees C: -40 F is -40 C and
        // becomes -30. A missing value fails the comparison and stays missing.
        if (s.Rodzaj == kChlodnica && s[Par::TSc] < -30)
            s[Par::TSc] = -30;
    }

    UstalStopienZmieszania(k);

    // A room at 45 or more is not plausible in degrees C, so the number is taken as F: 75 becomes
    // (75 - 32) / 1.8 = 23.9. A missing room temperature fails the test and nothing is converted.
    if (!k.JednostkiIP && k.TPom >= 45 && k.TPom <= 140) {
        k.StopnieF = true;
        auto NaC = [](double& v) {
            if (Podana(v))
                v = (v - 32) / 1.8;
        };
        NaC(k.TPom);
        if (k.TZewPodana)
            NaC(k.TZew);
        NaC(k.WbtZew);
        NaC(k.WbtPom);
        for (int i = 1; i <= k.IleSekcji; ++i) {
            TSekcjaAnalizy& s = k.Sekcje[i];
            for (Par p : {Par::TChl, Par::TSc, Par::T})
                NaC(s[p]);
        }
    }
}

}  // namespace

// A used context would carry old data over: the exhaust section counter is raised from its current
// value, and fan data already present are not replaced.
bool AnalizaSystemuWKontekscie(const QString& tekst, TKontekstAnalizy& k)
{
    AnalizaOdrzucona = false;
    AnalizaCzekajacaNaDecyzje.clear();

    k.Komenda = NormalizujKomende(tekst);
    // This copy is taken before any blanking. UkladNawiewnoWywiewny needs it, because words
    // consumed by the early readers are no longer in Komenda.
    k.KomendaPelna = k.Komenda;
    k.KomendaWejsciowa = tekst;
    CzytajWode(k);
    UstalSezonITryb(k);
    ZastapSynonimy(k);
    CzytajKlauzulePrzedLancuchem(k);
    if (!DecyzjaNowyCzyTenSam(k))
        return false;
    UstalPowietrzeZewnetrzne(k);
    CzytajPomieszczenieIPrzeplywy(k);
    UstalPrzypadkiPomieszczenia(k);
    CzytajLancuch(k);
    UzupelnijLancuchPrzedWyborem(k);
    WybierzOptimumEnergetyczne(k);
    UzupelnijLancuchPoWyborze(k);
    // The readers up to this point work in the units of the command, and the steps below in SI. A
    // reader moved below this line would bring in unconverted numbers.
    PrzeliczJednostki(k);
    WilgotnosciZTemperaturMokrych(k);
    // A failed check still returns true: the command has been dealt with, and there is no open
    // question waiting for a reply.
    if (!SprawdzDaneAnalizy(k))
        return true;
    RozwiazIOdpowiedz(k);
    return true;
}

bool AnalizaSystemu(const QString& tekst, bool flaga)
{
    (void)flaga;  // the interpreter's own flag; the analysis does not depend on it
    // The context lives for this one run; what outlasts it is what the steps store outside it.
    TKontekstAnalizy k;
    return AnalizaSystemuWKontekscie(tekst, k);
}

}  // namespace analysis
