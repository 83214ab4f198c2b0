// The physics corpus, its reading rules, the summary-line values and the
// judge of one trial sizing, as plain text work.
#include "selftest/physics_corpus.h"

#include "platform/numtext.h"
#include "selftest/report.h"

#include <QFile>

#include <cmath>

namespace selftest {

// Checks trial sizings of an air handling unit for physical sense, using the one-line summary that
// each trial leaves. Corpus lines are loaded and classified, the caller runs each scenario as a
// trial command, and OcenScenariuszFizyki turns the summary or the refusal into an error text and
// information lines, which LinieScenariuszaFizyki lays out for the report.
// ZapiszDomyslnyKorpusFizyki has to run before the corpus is loaded if a missing file is to be
// replaced, and it is the one function here that sets this flag.
bool KorpusFizykiOdtworzony = false;

namespace {

const QString kPlikKorpusu = QStringLiteral("testy_fizyka.txt");
// Stands for a value the summary does not hold. The judge skips a check when one of its values is
// missing instead of failing the scenario.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The summary writes its numbers with two decimals at most: the margins are
// compared as the decimal values they are, not as their nearest doubles.
constexpr double kLuz = 1e-9;

// Temperatures with one decimal and RH without, as the program writes numbers.
QString T1(double v) { return numtext::FloatToStrFixed(v, 15, 1); }
QString Rh(double v) { return numtext::FloatToStrFixed(v, 15, 0); }

// Infinity is refused along with NaN, so neither reaches the comparisons of the judge.
bool JestLiczba(double v) { return std::isfinite(v); }

// The 60 characters after the marker, trimmed; empty without the marker.
QString PoZnaczniku(const QString& tekst, const QString& znacznik)
{
    // The slice is returned with its blanks, and callers trim it before printing. It is cut by
    // length and not at the next key, so it can run on into whatever follows the value.
    const qsizetype p = tekst.indexOf(znacznik);
    return p < 0 ? QString() : tekst.mid(p + znacznik.size(), 60);
}

// "flagi=" with anything but "brak" after it: the engine reported a violation.
bool SaFlagi(const QString& podsumowanie)
{
    // A summary without "flagi=" counts as having no violation, while "flagi=" with nothing after
    // it counts as one. The 6 is the length of the marker, and the search is case-sensitive, so it
    // needs the original summary and not the upper-case copy.
    const qsizetype p = podsumowanie.indexOf(QLatin1String("flagi="));
    return p >= 0 && !podsumowanie.mid(p + 6).startsWith(QLatin1String("brak"));
}

// The command's part before its loads and room: a section outlet fixed there
// (" t=" or " x=") is a state the unit must hold, whatever the room's RH.
bool UstalaStanSekcji(const QString& komenda)
{
    // The room is itself written as " t=24", so without the cuts nearly any command would seem to
    // fix a section. "chlodnica tsc=5 t=7 osuszacz x=6 zyski q=7" is true through " t=7";
    // "chlodnica tsc=8 zyski q=30 mw=0 pomieszczenie t=24" is false. The second cut serves
    // commands that name the room before the loads or give no loads.
    QString c = komenda.toLower();
    qsizetype p = c.indexOf(QLatin1String(" zyski"));
    if (p >= 0) c = c.left(p);
    p = c.indexOf(QLatin1String(" pomieszczenie"));
    if (p >= 0) c = c.left(p);
    return c.contains(QLatin1String(" t=")) || c.contains(QLatin1String(" x="));
}

// In this mode a NaN is the sole finding that fails a computed scenario. Flags, the balance guard
// and a saturated humidifier become information, because the corpus asks for the impossible here
// and expects it to be reported. The upper-case copy lets "=nan" match in any spelling.
void OcenOdpornosc(const TWejscieOcenyFizyki& w, const QString& duze, TOcenaFizyki& o)
{
    if (duze.contains(QLatin1String("=NAN"))) o.Blad += QStringLiteral("NAN w wyniku; ");
    if (SaFlagi(w.Podsumowanie))
        o.Info << QStringLiteral("[INFO] zgloszone naruszenia: ") + PoZnaczniku(w.Podsumowanie, QStringLiteral("flagi=")).trimmed();
    if (w.StraznikBilansu) o.Info << QStringLiteral("[INFO] straznik bilansu zadzialal: ") + w.OpisStraznika;
    if (w.NawilzaczNasycony)
        o.Info << QStringLiteral("[INFO] nawilzacz przy nasyceniu, min. ") + T1(w.TMinNawilzacza) + QStringLiteral(" C");
}

// Findings are appended, each closed by "; ", so one scenario can report several faults at once.
// What the robustness judge merely notes about flags, balance and saturation is an error here.
void OcenNormalnie(const TWejscieOcenyFizyki& w, const QString& duze, TOcenaFizyki& o)
{
    const QString& s = w.Podsumowanie;
    if (duze.contains(QLatin1String("=NAN"))) o.Blad += QStringLiteral("NAN w wyniku; ");
    if (SaFlagi(s))
        o.Blad += QStringLiteral("flagi fizyczne: ") + PoZnaczniku(s, QStringLiteral("flagi=")).trimmed() + QStringLiteral("; ");
    if (w.StraznikBilansu) o.Blad += QStringLiteral("straznik bilansu: ") + w.OpisStraznika + QStringLiteral("; ");
    if (w.NawilzaczNasycony)
        o.Blad += QStringLiteral("nawilzacz parowy przy NASYCENIU - zadane X nieosiagalne bez podgrzania do ") +
                  T1(w.TMinNawilzacza) + QStringLiteral(" C przed nawilzaczem; ");

    const double tnaw = WartoscZPodsumowania(s, QStringLiteral("tnaw_c"));
    const double tpom = WartoscZPodsumowania(s, QStringLiteral("tpom_c"));
    const double q = WartoscZPodsumowania(s, QStringLiteral("zyski_q_kw"));
    // All three values are needed; if one is missing, the direction of the heat balance is not
    // judged.
    if (JestLiczba(tnaw) && JestLiczba(tpom) && JestLiczba(q)) {
        const QString stany = QStringLiteral("(tnaw=") + T1(tnaw) + QStringLiteral(", tpom=") + T1(tpom) + QStringLiteral("); ");
        // Negative q is a heat loss, and loads within 0.5 kW of zero are not judged. The supply
        // must be more than 0.2 degrees warmer: with q=-50 and a room at 16.0, a supply at 16.2
        // fails and 16.3 passes. kLuz makes a gap of exactly 0.2 fail however the doubles round.
        if (q < -0.5 && !(tnaw - tpom > 0.2 + kLuz))
            o.Blad += QStringLiteral("STRATY ciepla, a nawiew NIE jest cieplejszy od pomieszczenia ") + stany;
        // The mirror case for gains: with q=30 and a room at 24.0, a supply at 23.8 fails and 23.7
        // passes.
        if (q > 0.5 && !(tpom - tnaw > 0.2 + kLuz))
            o.Blad += QStringLiteral("ZYSKI ciepla, a nawiew NIE jest chlodniejszy od pomieszczenia ") + stany;
    }

    const double xnaw = WartoscZPodsumowania(s, QStringLiteral("xnaw_gkg"));
    const double xpom = WartoscZPodsumowania(s, QStringLiteral("xpom_gkg"));
    const double mw = WartoscZPodsumowania(s, QStringLiteral("zyski_mw_kgh"));
    if (JestLiczba(xnaw) && JestLiczba(xpom) && JestLiczba(mw)) {
        // Moisture is judged more loosely than heat: equal contents pass, and the fault begins
        // when the supply is 0.02 g/kg or more on the wrong side. With mw=2 and a room at 9.30, a
        // supply at 9.32 fails and 9.31 passes.
        if (mw > 0.05 && xnaw - xpom >= 0.02 - kLuz)
            o.Blad += QStringLiteral("ZYSKI wilgoci, a nawiew nie jest suchszy od pomieszczenia; ");
        // For moisture losses the limit lies on the other side: with a room at 9.30, a supply at
        // 9.28 fails and 9.29 passes. Loads between -0.05 and 0.05 kg/h are not judged.
        if (mw < -0.05 && !(xnaw - xpom > -0.02 + kLuz))
            o.Blad += QStringLiteral("STRATY wilgoci, a nawiew nie jest wilgotniejszy od pomieszczenia; ");
    }

    const double cel = WartoscZPodsumowania(s, QStringLiteral("rh_cel_pct"));
    const double uzyskane = WartoscZPodsumowania(s, QStringLiteral("rh_uzyskane_pct"));
    // A gap of up to 2 percentage points, 2 included, is passed over without a line.
    if (JestLiczba(cel) && JestLiczba(uzyskane) && std::abs(cel - uzyskane) > 2) {
        const QString sekcje = PoZnaczniku(s, QStringLiteral("sekcje="));
        // The codes are searched in upper case as the summary writes them, hence in s and not in a
        // converted copy.
        const bool nawilza = sekcje.contains(QLatin1String("HU")) || sekcje.contains(QLatin1String("SU"));
        const bool osusza = sekcje.contains(QLatin1String("CC")) || sekcje.contains(QLatin1String("DH"));
        // A missed RH is a fault only if the unit has a section acting in the needed direction and
        // no section outlet is fixed by the command. With a target of 50 and 44 reached, "HU"
        // among the sections makes it an error; "CC" alone leaves it as information, since more
        // moisture is needed.
        if (!UstalaStanSekcji(w.Komenda) && ((cel > uzyskane && nawilza) || (cel < uzyskane && osusza)))
            o.Blad += QStringLiteral("RH pomieszczenia ") + Rh(uzyskane) + QStringLiteral("% zamiast ") + Rh(cel) +
                      QStringLiteral("% (uklad MA czym sterowac); ");
        else
            o.Info << QStringLiteral("[INFO] RH ") + Rh(uzyskane) + QStringLiteral("% wobec celu ") + Rh(cel) +
                          QStringLiteral("% - uklad nie ma czym tego wyrownac (") + sekcje.trimmed() + u')';
    }
}

}  // namespace

QString SciezkaKorpusuFizyki() { return SciezkaWyniku(kPlikKorpusu); }

const QStringList& DomyslnyKorpusFizyki()
{
    // The order carries meaning: the 14 scenarios after "#TRYB=ODPORNOSC" ask for things such as
    // rh=101 or odzysk=150 and are meant for the robustness judge. A scenario added at the end
    // falls under that mode too; one for the full judge belongs above the mode line or after a
    // "#TRYB=NORMALNY".
    static const QStringList linie{
        QStringLiteral("# TEST FIZYKI VY-GRAF - scenariusze doboru ukladu."),
        QStringLiteral("# Kazda linia to komenda analizy; liczona w pamieci (probnie), NIC nie jest rysowane."),
        QStringLiteral("# Program sprawdza: brak NAN, brak flag fizycznych, KIERUNEK bilansu ciepla i wilgoci, RH."),
        QStringLiteral("# Linie z # sa pomijane. Mozesz dopisywac wlasne przypadki."),
        QStringLiteral("# --- ZIMA: straty ciepla -> nawiew MUSI byc cieplejszy od pomieszczenia ---"),
        QStringLiteral("analiza system zima odzysk=50 nagrzewnica nawiew v=28000 zyski q=-50 mw=0 pomieszczenie t=16 rh=50"),
        QStringLiteral("analiza system zima odzysk=50 nagrzewnica nawilzacz para rhpom=50 nawiew v=28000 zyski q=-50 mw=0 "
                       "pomieszczenie t=16 rh=50"),
        QStringLiteral("analiza system zima odzysk=50 nagrzewnica nawilzacz woda rhpom=50 nawiew v=28000 zyski q=-50 mw=0 "
                       "pomieszczenie t=16 rh=50"),
        QStringLiteral("analiza system zima odzysk=75 mieszanie=50 nagrzewnica nawiew v=28000 zyski q=-50 mw=0 "
                       "pomieszczenie t=16 rh=50"),
        QStringLiteral("analiza system zima nagrzewnica zyski q=-10 mw=0 pomieszczenie t=20 rh=50"),
        QStringLiteral("analiza system zima odzysk=80 nagrzewnica nawilzacz woda zyski q=-100 mw=2 pomieszczenie t=22 rh=45"),
        QStringLiteral("# --- LATO: zyski ciepla -> nawiew MUSI byc chlodniejszy od pomieszczenia ---"),
        QStringLiteral("analiza system lato odzysk=50 chlodnica tsc=8 zyski q=30 mw=0 pomieszczenie t=24 rh=50"),
        QStringLiteral("analiza system lato chlodnica tsc=7 zyski q=20 mw=2 pomieszczenie t=24 rh=50"),
        QStringLiteral("analiza system lato odzysk=65 mieszanie=30 chlodnica tsc=8 zyski q=40 mw=4 pomieszczenie t=25 rh=55"),
        QStringLiteral("analiza system lato chlodnica tsc=9 nagrzewnica zyski q=15 mw=1 pomieszczenie t=23 rh=50"),
        QStringLiteral("analiza system lato odzysk=80 chlodnica tsc=5 t=7 osuszacz x=6 chlodnica tsc=2 zyski q=7 mw=2 "
                       "pomieszczenie t=10 rh=50"),
        QStringLiteral("# --- PRZYPADKI SKRAJNE I NIETYPOWE ---"),
        QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=1 mw=0.1 pomieszczenie t=24 rh=50"),
        QStringLiteral("analiza system zima nagrzewnica zyski q=-1 mw=0 pomieszczenie t=20 rh=50"),
        QStringLiteral("analiza system lato odzysk=90 chlodnica tsc=10 zyski q=50 mw=8 pomieszczenie t=26 rh=60"),
        QStringLiteral("analiza system zima odzysk=50 mieszanie=80 nagrzewnica nawilzacz woda zyski q=-30 mw=0 "
                       "pomieszczenie t=20 rh=40"),
        QStringLiteral("analiza system lato mieszanie=100 chlodnica tsc=7 zyski q=10 mw=1 pomieszczenie t=24 rh=50"),
        QStringLiteral("# --- ZAPYTANIA BLEDNE, SPRZECZNE I NIECHLUJNE ---"),
        QStringLiteral("# Tu NIE chodzi o to, by wynik byl \"ladny\" - program ma NIE WYWALIC SIE, NIE dac NAN"),
        QStringLiteral("# i nie udawac, ze policzyl cos niemozliwego. Naruszenia fizyki maja byc zglaszane flaga,"),
        QStringLiteral("# wiec flagi i niedowiezione RH sa tu tylko INFORMACJA, nie bledem."),
        QStringLiteral("#TRYB=ODPORNOSC"),
        QStringLiteral("analiza system zima nagrzewnica t=5 zyski q=-50 mw=0 pomieszczenie t=24 rh=50"),
        QStringLiteral("analiza system lato chlodnica tsc=8 t=30 zyski q=30 mw=0 pomieszczenie t=24 rh=50"),
        QStringLiteral("analiza system zima odzysk=150 nagrzewnica zyski q=-50 mw=0 pomieszczenie t=20 rh=50"),
        QStringLiteral("analiza system zima odzysk=-30 nagrzewnica zyski q=-50 mw=0 pomieszczenie t=20 rh=50"),
        QStringLiteral("analiza system lato chlodnica tsc=25 zyski q=30 mw=0 pomieszczenie t=24 rh=50"),
        QStringLiteral("analiza system zima nagrzewnica nawilzacz para x=60 zyski q=-50 mw=0 pomieszczenie t=20 rh=50"),
        QStringLiteral("analiza system lato chlodnica tsc=8 osuszacz x=0 zyski q=30 mw=2 pomieszczenie t=24 rh=50"),
        QStringLiteral("analiza system zima nagrzewnica nawiew v=100 zyski q=-500 mw=0 pomieszczenie t=20 rh=50"),
        QStringLiteral("analiza system zima nagrzewnica zyski q=0 mw=0 pomieszczenie t=20 rh=50"),
        QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=30 mw=0 pomieszczenie t=90 rh=95"),
        QStringLiteral("analiza system lato odzysk=50 chlodnica tsc=7 zyski q=30 mw=0 pomieszczenie t=24 rh=101"),
        QStringLiteral("analiza system zima nagrzewnica chlodnica tsc=8 nagrzewnica zyski q=-50 mw=0 pomieszczenie t=20 rh=50"),
        QStringLiteral("analiza system zima odzysk=95 mieszanie=99 nagrzewnica zyski q=-50 mw=0 pomieszczenie t=20 rh=50"),
        QStringLiteral("analiza system zima nawilzacz woda zyski q=-40 mw=0 pomieszczenie t=20 rh=60"),
    };
    return linie;
}

void ZapiszDomyslnyKorpusFizyki()
{
    const QString sciezka = SciezkaKorpusuFizyki();
    if (sciezka.isEmpty() || QFile::exists(sciezka)) return;
    // The flag goes up before the write and does not depend on its outcome. An existing file, even
    // an empty one, leaves it as it was.
    KorpusFizykiOdtworzony = true;
    ZapiszPlikWyniku(sciezka, DomyslnyKorpusFizyki());
}

QStringList LinieKorpusuFizyki(const QString& tekst)
{
    QString t = tekst;
    // A mark left in place would hide the "#" of the first line, and RodzajLiniiKorpusu would then
    // report that comment as a line that is no analysis.
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    QStringList linie = t.split(u'\n');
    // Splitting "a\r\nb\r\n" leaves an empty piece after the last break, which is dropped here.
    // Just one is removed, so a real blank line at the end survives, and an empty text gives an
    // empty list.
    if (!linie.isEmpty() && linie.last().isEmpty()) linie.removeLast();
    for (QString& l : linie)
        if (l.endsWith(u'\r')) l.chop(1);
    return linie;
}

QStringList WczytajKorpusFizyki(const QString& sciezka)
{
    QFile f(sciezka);
    // An unreadable file and an empty one both give an empty list, so the caller cannot tell them
    // apart from the result.
    if (sciezka.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    return LinieKorpusuFizyki(QString::fromUtf8(f.readAll()));
}

TLiniaKorpusu RodzajLiniiKorpusu(const QString& linia)
{
    const QString t = linia.trimmed();
    // The mode lines begin with "#" and so must be recognised before the comment rule below
    // swallows them. The whole trimmed line has to match: "# TRYB=ODPORNOSC" with a blank after
    // the "#" is an ordinary comment.
    if (t.compare(QLatin1String("#TRYB=ODPORNOSC"), Qt::CaseInsensitive) == 0) return TLiniaKorpusu::TrybOdpornosci;
    if (t.compare(QLatin1String("#TRYB=NORMALNY"), Qt::CaseInsensitive) == 0) return TLiniaKorpusu::TrybNormalny;
    if (t.isEmpty() || t.startsWith(u'#')) return TLiniaKorpusu::Pomin;
    // The corpus runs as the program's own command lines: anything but an
    // analysis could save, open or delete files.
    if (t.startsWith(QLatin1String("analiza system"), Qt::CaseInsensitive) ||
        t.startsWith(QLatin1String("analiza central"), Qt::CaseInsensitive))
        return TLiniaKorpusu::Scenariusz;
    return TLiniaKorpusu::NieAnaliza;
}

// Uses the same classifier that tells which lines may run, so the total agrees with it; the
// built-in corpus gives 30.
int LiczbaScenariuszyFizyki(const QStringList& linie)
{
    int n = 0;
    for (const QString& l : linie)
        if (RodzajLiniiKorpusu(l) == TLiniaKorpusu::Scenariusz) ++n;
    return n;
}

QString KomendaProbna(const QString& scenariusz)
{
    // The word counts wherever it stands in the line, so passing a command through twice does not
    // append it again.
    if (scenariusz.contains(QLatin1String("probny"), Qt::CaseInsensitive)) return scenariusz;
    return scenariusz + QStringLiteral(" probny");
}

double WartoscZPodsumowania(const QString& podsumowanie, const QString& klucz)
{
    // The blank before the key keeps a short key from matching the tail of a longer one. It also
    // means that a key at the very start of the summary is not found. If a key occurs twice, the
    // first one is read.
    const QString znacznik = u' ' + klucz + u'=';
    const qsizetype p = podsumowanie.indexOf(znacznik);
    if (p < 0) return kNaN;
    qsizetype k = p + znacznik.size();
    const qsizetype start = k;
    while (k < podsumowanie.size()) {
        const QChar c = podsumowanie[k];
        // isDigit also accepts digits of other scripts, hence the ASCII limit. Reading stops at
        // the first other character: " tnaw_c=28,4 tpom_c=16" yields "28,4" and so 28.4, while
        // "=NAN" yields an empty span and the result is NaN.
        if (!(c.isDigit() && c.unicode() < 128) && c != u'+' && c != u',' && c != u'-' && c != u'.') break;
        ++k;
    }
    double v = kNaN;
    if (!numtext::TryStrToFloat(podsumowanie.mid(start, k - start), v, u',', true)) return kNaN;
    return v;
}

TOcenaFizyki OcenScenariuszFizyki(const TWejscieOcenyFizyki& w)
{
    TOcenaFizyki o;
    // No summary means that nothing was computed, so the reply decides. Silence is a fault in both
    // modes; a refusal with a message is acceptable in robustness mode and an error otherwise. The
    // reply is cut to 150 characters to keep the report readable.
    if (w.Podsumowanie.isEmpty()) {
        const QString odpowiedz = w.Odpowiedz.trimmed();
        if (odpowiedz.isEmpty())
            o.Blad = QStringLiteral("brak wyniku I brak komunikatu (program zamilkl)");
        else if (w.Odpornosc)
            o.Info << QStringLiteral("[INFO] odmowa z podpowiedzia: ") + odpowiedz.left(150);
        else
            o.Blad = QStringLiteral("analiza odmowila: ") + odpowiedz.left(150);
        return o;
    }
    // Only the search for NaN uses the upper-case copy; the keys and section codes are looked up
    // in the original spelling.
    const QString duze = w.Podsumowanie.toUpper();
    if (w.Odpornosc)
        OcenOdpornosc(w, duze, o);
    else
        OcenNormalnie(w, duze, o);
    return o;
}

QStringList LinieScenariuszaFizyki(const QString& linia, const TOcenaFizyki& ocena, const QString& podsumowanie)
{
    // Information lines come first and therefore stand above the verdict they belong to, for a
    // pass as well as for a fault.
    QStringList l = ocena.Info;
    if (ocena.Blad.isEmpty()) {
        l << QStringLiteral("[OK]   ") + linia;
        return l;
    }
    l << QStringLiteral("[BLAD] ") + linia << QStringLiteral("       ") + ocena.Blad;
    // A refused or silent scenario has no summary, and its block then ends with the error text.
    if (!podsumowanie.isEmpty()) l << QStringLiteral("       wynik: ") + podsumowanie;
    return l;
}

QString TytulTestuFizyki() { return QStringLiteral("=== TEST FIZYKI (scenariusze doboru, tryb probny) ==="); }

QStringList UwagaKorpusuOdtworzonego(int linii)
{
    return {QStringLiteral("[UWAGA] Pliku ") + kPlikKorpusu + QStringLiteral(" NIE BYLO - korpus"),
            QStringLiteral("        odtworzony z WERSJI WBUDOWANEJ (") + Liczba(linii) + QStringLiteral(" linii). Wynik ponizej"),
            QStringLiteral("        dotyczy TYLKO scenariuszy domyslnych - dopisane wczesniej przypadki ZGINELY."),
            QStringLiteral("        Odtworz plik z kopii, zanim uznasz zielony raport za potwierdzenie.")};
}

QString UwagaNieAnalizy(const QString& linia)
{
    return QStringLiteral("[UWAGA] pominieto (nie jest komenda analizy): ") + linia;
}

QString LiniaWynikuFizyki(int zaliczone, int scenariusze, bool odtworzony)
{
    QString l = QStringLiteral("WYNIK: ") + Liczba(zaliczone) + u'/' + Liczba(scenariusze) +
                QStringLiteral(" scenariuszy poprawnych");
    // The notice shares the line with the score, so a reader who looks at nothing else still
    // learns that the corpus was replaced.
    if (odtworzony) l += QStringLiteral("   [UWAGA: KORPUS ODTWORZONY Z WERSJI WBUDOWANEJ - to NIE jest Twoj dorobek]");
    return l;
}

}  // namespace selftest
