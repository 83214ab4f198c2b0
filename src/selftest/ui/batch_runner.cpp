// The batch runner's start, its three modes and their endings.
#include "selftest/ui/batch_runner.h"

#include "assistant_commands/dispatcher_neighbours.h"
#include "chart/chart_document.h"
#include "network/selftest/network_selftest.h"
#include "network/ui/network_selftests.h"
#include "platform/paths.h"
#include "selftest/batch_mode.h"
#include "selftest/report.h"
#include "selftest/test_trace.h"
#include "selftest/ui/modal_guard.h"
#include "selftest/ui/suites.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <exception>

namespace selftest {

namespace {

// Counts timer ticks until the main window is ready, then carries out the whole run inside a
// single BatchTimerTimer call. That call picks the mode from the arguments, clears old results,
// starts the modal guard, runs the suites and ends the program. Suites go through WStrazy, so an
// exception costs one suite and not the run. UstawOknoWsadu has to come before the first tick,
// because the batch timer, the unit switch and the guard's owner are all reached through Okno.
constexpr int kOstatniTikCzekania = 60;
constexpr int kTikStraznikaMs = 250;

// The window and its timer are held as QPointers, which turn null when the object is destroyed, so
// users of this record test them first.
TOknoWsadu& Okno()
{
    static TOknoWsadu o;
    return o;
}

// The timer is a child of the main window and dies with it; the QPointer then reads null instead
// of dangling.
QPointer<QTimer>& TimerStraznika()
{
    static QPointer<QTimer> t;
    return t;
}

// Rethrowing is the way to get at the type behind an exception_ptr, and with it the message.
QString Komunikat(const std::exception_ptr& e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& w) {
        return QString::fromUtf8(w.what());
    } catch (...) {
        return {};
    }
}

// Runs one piece of the run; an exception it raises becomes the trace line
// `przedrostek` + its message (empty for anything but a standard exception).
template <class F>
void WStrazy(const QString& przedrostek, F&& f)
{
    try {
        f();
    } catch (...) {
        ZapiszSladTestu(przedrostek + Komunikat(std::current_exception()));
    }
}

// Old result files of this mode; directories and, outside the foreign-market
// run, that run's files stay. A file that cannot be deleted stays too.
void UsunStareWyniki(const QString& folder, const QStringList& wzorce, bool swiatowy)
{
    // Both tests protect files: an empty path would make QDir work in the current directory, and
    // an empty pattern list would match every file there.
    if (folder.isEmpty() || wzorce.isEmpty()) return;
    const QDir katalog(folder);
    const QStringList pliki = katalog.entryList(wzorce, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nazwa : pliki) {
        // The full run's pattern "testy_*_wynik.txt" also matches "testy_swiatowe_wynik.txt", so
        // the name is tested again here. It is lower-cased because entryList ignores case by
        // default.
        if (!swiatowy && nazwa.toLower().startsWith(QLatin1String("testy_swiatowe"))) continue;
        QFile::remove(katalog.filePath(nazwa));
    }
}

void WlaczStraznika()
{
    ResetujStraznika();
    TOknoWsadu& o = Okno();
    // The timer is made once and reused by a later start. Without a window there is none, and the
    // start below is skipped.
    if (!TimerStraznika() && o.Okno) {
        auto* t = new QTimer(o.Okno.data());
        t->setObjectName(QStringLiteral("TimerStraznikaModalnego"));
        t->setInterval(kTikStraznikaMs);
        // The handler is copied into the connection, so a later UstawOknoWsadu does not change
        // what an existing timer calls.
        const std::function<void()> tik = o.TikStraznika;
        QObject::connect(t, &QTimer::timeout, t, [tik] {
            if (tik) tik();
        });
        TimerStraznika() = t;
    }
    // The suites run inside a timer slot, so these ticks arrive only while a nested event loop
    // runs, such as the one of a modal window.
    if (TimerStraznika()) TimerStraznika()->start();
}

void WylaczStraznika()
{
    if (TimerStraznika()) TimerStraznika()->stop();
}

// Takes the rows in table order: pin the units, run the suite, trace the done line. The done line
// is written after a failed suite too, so it marks the end of a row and not its success.
void PelnyPrzebieg(const QString& folder)
{
    for (const TWierszWsadu& w : WierszeWsadu()) {
        if (!w.Przypiecie.isEmpty() && !w.PrzypiecieWStrazy) PrzypnijJednostkiSI(w.Przypiecie);
        // The word "bramka" gives "BATCH: WYJATEK bramka " before the message; an empty word
        // leaves no double blank.
        const QString przedrostek =
            QStringLiteral("BATCH: WYJATEK ") + (w.Slowo.isEmpty() ? QString() : w.Slowo + u' ');
        WStrazy(przedrostek, [&] {
            if (!w.Przypiecie.isEmpty() && w.PrzypiecieWStrazy) PrzypnijJednostkiSI(w.Przypiecie);
            if (w.Zestaw) w.Zestaw(QDir(folder).filePath(w.Plik));
        });
        if (!w.Gotowe.isEmpty()) ZapiszSladTestu(w.Gotowe);
    }
    // The last suite may leave other units selected, so the program is pinned once more after the
    // rows.
    PrzypnijJednostkiSI(QStringLiteral("po tescie jednostek"));

    // The guard stops before its report is written, so no further tick can come between the report
    // and the count traced below.
    WylaczStraznika();
    ZapiszPlikWyniku(QDir(folder).filePath(QStringLiteral("testy_modalne_wynik.txt")), RaportStraznika());
    TrybWsadowy = false;
    ZapiszSladTestu(QStringLiteral("BATCH: koniec testu (okien modalnych: ") + Liczba(OknaZablokowane()) + u')');
}

// The ending of the two single-suite modes: no guard report; the chart they
// drew is no unsaved work of anyone's.
void KoniecTrybuJednegoZestawu()
{
    WylaczStraznika();
    TrybWsadowy = false;
    WykresZmieniony = false;
}

void ZakonczWsad()
{
    // Set before the exit call, so that code run by the exit already sees the batch as finished.
    WsadZakonczony = true;
    if (ZakonczProgramWsadu) ZakonczProgramWsadu();
}

// The pin starts outside the suite's guard; Wiersze changes that afterwards for one row. Empty
// literals become empty strings, which PelnyPrzebieg takes as "none".
TWierszWsadu Wiersz(const char* przypiecie, std::function<void(const QString&)> zestaw, const char* plik,
                    const char* slowo, const char* gotowe)
{
    return {QString::fromLatin1(przypiecie), false, std::move(zestaw), QString::fromLatin1(plik),
            QString::fromLatin1(slowo), QString::fromLatin1(gotowe)};
}

std::vector<TWierszWsadu> Wiersze()
{
    // The order here is the order of the run. Where a lambda drops its argument, the suite is not
    // told the path built from the row's file name.
    std::vector<TWierszWsadu> w{
        Wiersz("", TestBramki, "testy_bramka_wynik.txt", "bramka", "BATCH: test bramki gotowy"),
        Wiersz("przed testem jezyka", [](const QString&) { TestRozumieniaBezModelu(); }, "testy_jezyka_wynik.txt",
               "jezyk", "BATCH: test jezyka gotowy"),
        Wiersz("przed testem fizyki", [](const QString&) { TestFizyki(); }, "testy_fizyka_wynik.txt", "",
               "BATCH: test fizyki gotowy"),
        Wiersz("przed testem obrazu", TestObrazuUkladu, "testy_obraz_wynik.txt", "obraz", "BATCH: test obrazu gotowy"),
        Wiersz("przed testem rozmowy", TestRozmowySymulowanej, "testy_rozmowa_wynik.txt", "rozmowa",
               "BATCH: test rozmowy gotowy"),
        Wiersz("przed testem mieszania", TestStopniaMieszania, "testy_mieszanie_wynik.txt", "mieszanie",
               "BATCH: test mieszania gotowy"),
        Wiersz("", TestDrugiegoZrodlaStalych, "testy_zrodla_wynik.txt", "zrodla", "BATCH: test zrodel gotowy"),
        Wiersz("przed testem stanow narysowanych", TestStanowNarysowanych, "testy_narysowane_wynik.txt", "narysowane",
               "BATCH: test stanow narysowanych gotowy"),
        Wiersz("", TestStresu, "testy_stres_wynik.txt", "stres", "BATCH: test stresu gotowy"),
        Wiersz("", TestOdczytowGranicznych, "testy_granice_wynik.txt", "granice", "BATCH: test granic gotowy"),
        Wiersz("", TestZalegania, "testy_zaleganie_wynik.txt", "zaleganie", "BATCH: test zalegania gotowy"),
        Wiersz("", TestKomendAngielskich, "testy_angielski_wynik.txt", "angielski", "BATCH: test angielskiego gotowy"),
        // The prompt dump: the request routine writes it and, in a batch run,
        // sends nothing.
        Wiersz("",
               [](const QString&) {
                   ZrzutPromptu = true;
                   assistant::AsystentZapytajLLM(QStringLiteral("zmierz rozmiar promptu"));
               },
               "prompt_zrzut.txt", "zrzut promptu", "BATCH: zrzut promptu gotowy"),
        Wiersz("przed testem karty", [](const QString&) { TestKartyZadania(); }, "testy_karta_wynik.txt", "karta",
               "BATCH: test karty gotowy"),
        Wiersz("przed testem Form57", network::TestInterfejsuForm57, "testy_form57_wynik.txt", "form57", ""),
        Wiersz("", network::TestEdytoraRV, "testy_rurovia_wynik.txt", "rurovia", ""),
        Wiersz("", network::SymulacjaInzynieraRV, "symulacja_rurovia_wynik.txt", "symulacja RV", ""),
        Wiersz("", network::SymulacjaEdycjiRV, "symulacja_edycji_wynik.txt", "symulacja edycji", ""),
        Wiersz("", network::SymulacjaInterfejsuRV, "symulacja_interfejsu_wynik.txt", "symulacja interfejsu", ""),
        Wiersz("", network::SymulacjaSystemowRV, "symulacja_systemow_wynik.txt", "symulacja systemow", ""),
        Wiersz("", TestyUkladuJednostek, "testy_jednostki_wynik.txt", "jednostki", ""),
    };
    // Index 14, counted from 0, is the Form57 row; a row inserted or removed above it means this
    // number must change too.
    w[14].PrzypiecieWStrazy = true;
    return w;
}

}  // namespace

std::function<void(const QString&, const QString&)> ZestawArtefaktow = ArtefaktyPorownawcze;
std::function<void(const QString&, const QString&)> ZestawSwiatowy = PrzejazdPromptowSwiatowych;
// exit only asks the event loop to leave and then returns, so the rest of the current tick still
// runs.
std::function<void()> ZakonczProgramWsadu = [] { QCoreApplication::exit(0); };

// Built on the first call and handed out by reference, so a replaced row stays replaced for later
// runs.
std::vector<TWierszWsadu>& WierszeWsadu()
{
    static std::vector<TWierszWsadu> w = Wiersze();
    return w;
}

void UstawOknoWsadu(TOknoWsadu okno) { Okno() = std::move(okno); }

// Has its own guard, so an exception from the window's functions becomes a trace line and the
// caller goes on to its suite.
void PrzypnijJednostkiSI(const QString& moment)
{
    WStrazy(QStringLiteral("BATCH: przypiecie jednostek (") + moment + QStringLiteral(") WYJATEK "), [&] {
        const TOknoWsadu& o = Okno();
        // No window, no way to read the selector, or SI already selected: nothing is traced or
        // switched. Any value but 0 counts as not SI.
        if (!o.Okno || !o.UkladJednostek || o.UkladJednostek() == 0) return;
        ZapiszSladTestu(QStringLiteral("BATCH: ") + moment + QStringLiteral(" - program byl w jednostkach IP, przypinam SI"));
        if (o.WybierzSI) o.WybierzSI();
    });
}

void BatchTimerTimer(bool gotowy, const QStringList& argumenty)
{
    ++LicznikTikowWsadu;
    // While the window is not ready, ticks 1 to 59 return here and tick 60 starts the run
    // regardless; a ready window starts it at once.
    if (!gotowy && LicznikTikowWsadu < kOstatniTikCzekania) return;
    // Stopped before any suite runs, since a nested event loop in a suite would otherwise deliver
    // another tick and start a second run inside the first.
    if (Okno().TimerWsadu) Okno().TimerWsadu->stop();
    ZapiszSladTestu(QStringLiteral("BATCH: start testu (tik ") + Liczba(LicznikTikowWsadu) + u')');
    TrybWsadowy = true;

    const bool artefakty = CzyTrybArtefaktow(argumenty);
    const bool swiatowy = CzyTestSwiatowy(argumenty);
    const QString folder = platform::ProgramFolder();
    // An artefact run that is not also a foreign-market run deletes nothing.
    if (swiatowy)
        UsunStareWyniki(folder, {QStringLiteral("testy_swiatowe_wynik.txt")}, true);
    else if (!artefakty)
        UsunStareWyniki(folder, QStringLiteral("testy_*_wynik.txt|symulacja_*_wynik.txt").split(u'|'), false);
    WlaczStraznika();

    if (artefakty) {
        ZapiszSladTestu(QStringLiteral("BATCH: tryb ARTEFAKTY - wykonanie komend, zapis .vyc + CSV"));
        WStrazy(QStringLiteral("BATCH: WYJATEK artefakty "), [&] {
            if (ZestawArtefaktow)
                ZestawArtefaktow(QDir(folder).filePath(QStringLiteral("komendy_swiatowe.txt")),
                                 QDir(folder).filePath(QStringLiteral("artefakty")));
        });
        ZapiszSladTestu(QStringLiteral("BATCH: artefakty gotowe - zamykam"));
        KoniecTrybuJednegoZestawu();
    } else if (swiatowy) {
        // Set before the suite starts, because it also chooses the result file: the two model
        // choices write to different names and do not overwrite each other.
        TrybTanszegoModelu = CzyTanszyModel(argumenty);
        ZrzutPromptu = true;
        ZapiszSladTestu(QStringLiteral("BATCH: tryb SWIATOWY - przejazd promptow przez model") +
                        (TrybTanszegoModelu ? QStringLiteral(" (POLKA TANSZA: flash)") : QStringLiteral(" (model rozumujacy)")));
        WStrazy(QStringLiteral("BATCH: WYJATEK swiatowe "), [&] {
            if (ZestawSwiatowy)
                ZestawSwiatowy(QDir(folder).filePath(QStringLiteral("prompty_swiatowe.txt")),
                               QDir(folder).filePath(TrybTanszegoModelu ? QStringLiteral("testy_swiatowe_wynik_flash.txt")
                                                                        : QStringLiteral("testy_swiatowe_wynik.txt")));
        });
        ZapiszSladTestu(QStringLiteral("BATCH: przejazd swiatowy gotowy - zamykam"));
        KoniecTrybuJednegoZestawu();
    } else {
        // The full run does its own ending, with the guard report, in place of
        // KoniecTrybuJednegoZestawu.
        PelnyPrzebieg(folder);
    }
    // The three modes meet here, and since WStrazy catches what a suite throws, a failed suite
    // still lets the program end.
    ZakonczWsad();
}

}  // namespace selftest
