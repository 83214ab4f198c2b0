// The "/artefakty" run: the command file's scenarios through the assistant's
// entry as model lines (so a destructive line is refused as in any batch run),
// each scenario starting from an empty SI chart with the climate map off, and
// after it its chart file, the chart picture as a Windows bitmap, its drawn
// sections and its summary row from the last analysis.
#include "selftest/ui/comparison_artefacts_suite.h"

#include "analysis/last_analysis.h"
#include "assistant/options.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "chart/chart_document.h"
#include "chart/drawing_layer.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "selftest/comparison_artefacts.h"
#include "selftest/test_trace.h"
#include "selftest/ui/suites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace selftest {

// Replays a command file and keeps the section rows, summary rows and log in memory until the last
// scenario is done; only chart files and pictures go to disk on the way. ArtefaktyPorownawcze
// splits the text, then for each entry resets the program if the id changed, feeds the lines in,
// and turns the result into files and rows. The steps exchange data through global state (chart,
// picture, last analysis, captured reply), so the reset must come before the commands and the
// writing after them. Hooks in this object may be unset and are tested before a call.
TOknoArtefaktow OknoArtefaktow;

namespace {

QString L(int n) { return QString::number(n); }

// The output of one run, collected until its end.
struct TPrzebieg {
    QString Folder;      // the output folder
    QString FolderKomend;  // the command file's folder, the root of "wczytaj_vyc"
    // Sekcje and Podsumowanie start with their heading row, so their number of data rows is size
    // minus one; Log starts empty.
    QStringList Sekcje, Podsumowanie, Log;
};

// The reply of a load: the counts, the pressure and every point and direction line.
QString OpisWczytania(const QString& sciezka)
{
    // The text is built from the global chart, not from the file, so call this only after the load
    // has filled the chart.
    QString o = QStringLiteral("wczytano ") + QFileInfo(sciezka).fileName() + QStringLiteral(": punktow=") + L(IlePunktow)
                + QStringLiteral(", przemian=") + L(IlePrzemian) + QStringLiteral(", epsilonow=") + L(IleWspolczynnikow)
                + QStringLiteral(", pb=") + numtext::FloatToStr(CisnienieBarometryczne) + QStringLiteral(" Pa; punkty: ");
    // Chart arrays are used from index 1, so the count itself is the last valid index.
    for (int i = 1; i <= IlePunktow; ++i) {
        // X is stored in kg/kg and shown in g/kg: 0.0073 becomes 7.3 before formatting.
        const TPunktWykresu& p = Wykres.Punkty[i];
        o += p.Nazwa.str() + u'(' + numtext::FormatFloat(QStringLiteral("0.0"), p.T) + QStringLiteral("C/")
             + numtext::FormatFloat(QStringLiteral("0.00"), p.X * 1000) + QStringLiteral("g) ");
    }
    o += QStringLiteral("; epsilony: ");
    for (int i = 1; i <= IleWspolczynnikow; ++i) o += Wykres.Wspolczynniki[i].Nazwa.str() + u' ';
    return o;
}

// The braces fill TStanSekcji by position, so this order must follow the order of its fields. X
// goes in unscaled.
TStanSekcji Stan(const TPunktWykresu& p) { return {p.T, p.X, p.RH, p.H}; }

// Every process whose two points are in use, numbered from 1.
void DopiszSekcje(TPrzebieg& r, const QString& id)
{
    // Counts written rows, not chart indices, so skipped processes leave no gap: if process 2 has
    // no name, process 3 gets number 2.
    int nr = 0;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        if (p.Nazwa.isEmpty()) continue;
        // A process holds the names of its ends, not their indices. A result of zero or less means
        // no usable point, and the process is then dropped before it takes a number.
        const int a = OstatniPunktONazwie(p.Punkt1);
        const int b = OstatniPunktONazwie(p.Punkt2);
        if (a <= 0 || b <= 0) continue;
        TSekcjaArtefaktu s{id, ++nr, p.Nazwa.str(), p.Punkt1.str(), p.Punkt2.str(), Stan(Wykres.Punkty[a]),
                           Stan(Wykres.Punkty[b]), p.V};
        r.Sekcje << WierszSekcji(s, CisnienieBarometryczne);
    }
}

// Cells are positional: a field added or moved here needs the same change in the heading row and
// in the row for a scenario without analysis. The caller must have checked Jest, since the values
// come from the last-analysis record.
QString WierszPodsumowania(const QString& id, const QStringList& komendy)
{
    const analysis::TWynikOstatniejAnalizy& w = analysis::WynikOstatniejAnalizy;
    const double p = CisnienieBarometryczne;
    // NaN marks a value the analysis did not have, so that it is not mistaken for a real zero.
    const double brak = std::nan("");
    bool dwaUklady = false;
    // One point with "_2" anywhere in its name is enough to put 2 in the column for the number of
    // systems.
    for (int i = 1; i <= IlePunktow; ++i) dwaUklady = dwaUklady || Wykres.Punkty[i].Nazwa.str().contains(QLatin1String("_2"));
    const auto n = [](double v) { return LiczbaDoCsv(v); };
    // Room humidity ratio is not stored but computed from temperature and RH, which is in percent
    // and hence divided by 100. Dry mass flows use the dry room density for all three streams:
    // 10000 m3/h at 1.19 gives 11900. The density ratio is formed only above 0.01, which keeps an
    // unset supply density from being a divisor.
    const QStringList pola{
        KomorkaTekstu(id),
        w.Lato ? QStringLiteral("lato") : QStringLiteral("zima"),
        n(p),
        n(w.VNawiew),
        n(w.VWywiew),
        n(w.TZew),
        n(w.RhZew),
        n(w.TPom),
        n(1000 * wilgoc_x(w.RhPom / 100, cisnienie_nasycenia(w.TPom), p)),
        n(w.RhPom),
        n(w.ZyskiPodane ? w.Q : brak),
        n(w.ZyskiPodane ? w.Mw : brak),
        n(w.TNawiewu),
        n(w.XNawiewu * 1000),
        n(w.WymaganyNawiewJest ? w.TWymagane : brak),
        n(w.WymaganyNawiewJest ? w.XWymagane * 1000 : brak),
        n(w.VCzerpni),
        n(w.VRecyrkulacji),
        n(w.VCzerpniZew),
        n(w.GestoscPom),
        n(w.GestoscZew),
        n(w.GestoscNawiewu),
        n(w.VCzerpni * w.GestoscSuchaPom),
        n(w.VRecyrkulacji * w.GestoscSuchaPom),
        n(w.VNawiew * w.GestoscSuchaPom),
        n(w.GestoscSuchaPom),
        n(w.GestoscSuchaNawiewu),
        n(w.GestoscSuchaNawiewu > 0.01 ? w.GestoscSuchaPom / w.GestoscSuchaNawiewu : brak),
        dwaUklady ? QStringLiteral("2") : QStringLiteral("1"),
        KomorkaTekstu(w.Uklad),
        KomorkaTekstu(komendy.join(QStringLiteral(" | "))),
        KomorkaTekstu(w.Uwagi, QStringLiteral(" ")),
        KomorkaTekstu(w.OstrzezeniaFizyki, QStringLiteral(" ")),
        KomorkaTekstu(assistant::TekstPrzechwycony, QStringLiteral(" || ")),
    };
    return pola.join(u';');
}

// The chart picture as a Windows bitmap through a safe save.
bool ZapiszObraz(const QString& sciezka, QString& blad)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves an earlier picture as it was.
    QSaveFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly) || !ObrazWykresu.save(&f, "BMP") || !f.commit()) {
        // A missing picture makes the save fail without a file error, so it gets a message of its
        // own.
        blad = ObrazWykresu.isNull() ? QStringLiteral("brak obrazu wykresu") : f.errorString();
        return false;
    }
    return true;
}

// A chart or picture that cannot be written only adds a log line; the section and summary rows are
// still appended. An empty id leaves nothing at all.
void ZapiszArtefaktyScenariusza(TPrzebieg& r, const QString& id, const QStringList& komendy)
{
    if (id.isEmpty()) return;
    // The id becomes a file name: only a plain one is written.
    const bool nazwa = platform::IsPlainFileName(id);
    const QString vyc = QDir(r.Folder).filePath(id + QStringLiteral(".vyc"));
    // The reason is set beforehand because a bad name skips the save call, and then nothing else
    // would fill it. It is set again before the picture, as the chart save may have changed it.
    QString blad = QStringLiteral("nazwa scenariusza nie jest nazwa pliku");
    if (!nazwa || !ZapiszWykresArtefakt(vyc, blad))
        r.Log << QStringLiteral("    [BLAD ZAPISU] ") + (nazwa ? vyc : id + QStringLiteral(".vyc")) + QStringLiteral(" - ") + blad;
    blad = QStringLiteral("nazwa scenariusza nie jest nazwa pliku");
    if (!nazwa || !ZapiszObraz(QDir(r.Folder).filePath(id + QStringLiteral(".bmp")), blad))
        r.Log << QStringLiteral("    [BLAD OBRAZU] ") + id + QStringLiteral(" - ") + blad;
    else  // the trace names the picture's size: a run's bitmap can be checked against it
        ZapiszSladTestu(QStringLiteral("BATCH: artefakty ") + id + QStringLiteral(".bmp - obraz wykresu %1x%2")
                                                                   .arg(ObrazWykresu.width())
                                                                   .arg(ObrazWykresu.height()));
    DopiszSekcje(r, id);
    // Jest is lowered when a scenario starts, so here it tells whether an analysis has run since
    // that reset. Without one, the figures would belong to an earlier scenario, hence the other
    // row.
    r.Podsumowanie << (analysis::WynikOstatniejAnalizy.Jest
                           ? WierszPodsumowania(id, komendy)
                           : WierszBezAnalizy(id, komendy, assistant::TekstPrzechwycony));
}

// Each reset step is wrapped on its own, so a step that throws does not keep the next one from
// running.
template <class F>
void BezWyjatkow(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}

void RozpocznijScenariusz(TPrzebieg& r, const QString& id)
{
    analysis::WynikOstatniejAnalizy.Jest = false;
    // A question left open by the scenario before could make the next line count as its answer, so
    // this goes before the clearing command.
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
    const TOknoArtefaktow& o = OknoArtefaktow;
    BezWyjatkow([&] {
        if (o.MapaKlimatu && o.MapaKlimatu() && o.WylaczMapeKlimatu) o.WylaczMapeKlimatu();
    });
    BezWyjatkow([&] {
        if (o.UkladJednostek && o.UkladJednostek() != 0 && o.UstawUkladJednostek) o.UstawUkladJednostek(0);
    });
    BezWyjatkow([&] {
        // The object lives until the end of this lambda, so it covers the clearing line alone; the
        // file's own commands run without it.
        const assistant::TLinieWlasneTestu wlasna;
        assistant::AsystentWejscie(QStringLiteral("wyczysc wykres"), true);
    });
    // Emptied after the clearing, so that the reply to it does not end up in the scenario's
    // summary row.
    assistant::TekstPrzechwycony.clear();
    r.Log << QStringLiteral("--- ") + id;
}

void WykonajKomende(TPrzebieg& r, const QString& komenda)
{
    r.Log << QStringLiteral("    ") + komenda;
    QString sciezka;
    // A load line is handled here and never reaches the assistant; sciezka receives its path.
    if (KomendaWczytaniaWykresu(komenda, sciezka)) {
        try {
            // Only a name below the command file's folder is read.
            const QString plik = platform::ResolveRelativeInFolder(r.FolderKomend, sciezka);
            // Thrown so that a refused path is reported by the same handler as a failed load.
            if (plik.isEmpty()) throw std::runtime_error("sciezka poza folderem pliku komend: " + sciezka.toStdString());
            WczytajWykresArtefaktu(plik);
            // The picture is saved from ObrazWykresu later, so the chart is redrawn to match the
            // loaded data.
            if (OknoArtefaktow.FormActivate) OknoArtefaktow.FormActivate();
            r.Log << QStringLiteral("    wczytano: punktow=") + L(IlePunktow) + QStringLiteral(" przemian=") + L(IlePrzemian)
                         + QStringLiteral(" epsilonow=") + L(IleWspolczynnikow) + QStringLiteral(" pb=")
                         + numtext::FloatToStr(CisnienieBarometryczne);
            assistant::TekstPrzechwycony += OpisWczytania(plik);
        } catch (const std::exception& e) {
            const QString tekst = QString::fromUtf8(e.what());
            r.Log << QStringLiteral("    [WYJATEK WCZYTANIA] ") + tekst;
            // Added to the captured text as well, so the failure shows in the summary row and not
            // only in the log.
            assistant::TekstPrzechwycony += QStringLiteral("BLAD WCZYTANIA: ") + tekst;
        }
        return;
    }
    // An exception is logged and the scenario goes on with its next command.
    try {
        assistant::AsystentWejscie(komenda, true);
    } catch (const std::exception& e) {
        r.Log << QStringLiteral("    [WYJATEK] ") + QString::fromUtf8(e.what());
    } catch (...) {
        r.Log << QStringLiteral("    [WYJATEK] ?");
    }
}

}  // namespace

void ArtefaktyPorownawcze(const QString& plikKomend, const QString& folder)
{
    if (!QFileInfo(plikKomend).isFile()) return;
    QDir().mkpath(folder);
    QString tekst;
    if (QFile f(plikKomend); f.open(QIODevice::ReadOnly)) tekst = QString::fromUtf8(f.readAll());

    TPrzebieg r{folder, QFileInfo(plikKomend).absolutePath(), {NaglowekSekcji}, {NaglowekPodsumowania}, {}};
    r.Log << QStringLiteral("=== ARTEFAKTY DO PORONWANIA DESKTOP <-> WEB ===")
          << QStringLiteral("Komendy NIE pochodza z tego przebiegu - sa wziete z przejazdu na zywo")
          << QStringLiteral("i tutaj tylko WYKONANE. Zero zapytan do modelu, wiec wejscie jest")
          << QStringLiteral("ustalone i mierzony jest WYLACZNIE silnik.")
          << QStringLiteral("Jednostki: t [C], x [g/kg], RH [%], Q [kW], wilgoc [kg/h], V [m3/h], p [Pa].") << QString();

    // The switches and the unit item are kept here and put back after the last scenario.
    const bool cichy = assistant::AnalizaCicha;
    const bool zatwierdzaj = assistant::AsystentZatwierdzajZalozenia;
    const TOknoArtefaktow& o = OknoArtefaktow;
    int uklad = 0;
    BezWyjatkow([&] { uklad = o.UkladJednostek ? o.UkladJednostek() : 0; });
    assistant::AnalizaCicha = true;
    assistant::AsystentZatwierdzajZalozenia = false;

    const QList<TScenariuszArtefaktow> scenariusze = PodzielNaScenariusze(tekst);
    // With ids A, A, B the reset runs for the first and third entry; the second continues on the
    // chart the first one left.
    QString biezacy;
    for (qsizetype i = 0; i < scenariusze.size(); ++i) {
        const TScenariuszArtefaktow& s = scenariusze.at(i);
        ZapiszSladTestu(QStringLiteral("BATCH: artefakty %1/%2").arg(i + 1).arg(scenariusze.size()));
        // Only a line with another id than the current one starts a scenario.
        if (s.Id != biezacy) RozpocznijScenariusz(r, s.Id);
        biezacy = s.Id;
        for (const QString& k : s.Komendy) WykonajKomende(r, k);
        // Runs for each entry, so a repeated id replaces its picture and adds further rows.
        ZapiszArtefaktyScenariusza(r, s.Id, s.Komendy);
    }

    assistant::AnalizaCicha = cichy;
    assistant::AsystentZatwierdzajZalozenia = zatwierdzaj;
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
    BezWyjatkow([&] {
        if (o.UkladJednostek && o.UkladJednostek() != uklad && o.UstawUkladJednostek) o.UstawUkladJednostek(uklad);
    });

    // Minus one for the heading row: six entries in Podsumowanie are five commands' rows.
    r.Log << QString()
          << QStringLiteral("Zapisano: ") + L(int(r.Podsumowanie.size()) - 1) + QStringLiteral(" polecen, ")
                 + L(int(r.Sekcje.size()) - 1) + QStringLiteral(" wierszy sekcji.");
    // Each file by itself: one that fails does not keep the others back.
    const QDir d(folder);
    ZapiszPlikArtefaktu(d.filePath(QStringLiteral("sekcje.csv")), r.Sekcje);
    ZapiszPlikArtefaktu(d.filePath(QStringLiteral("podsumowanie.csv")), r.Podsumowanie);
    ZapiszPlikArtefaktu(d.filePath(QStringLiteral("przebieg.txt")), r.Log);
}

}  // namespace selftest
