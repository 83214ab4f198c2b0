// A protocol line from the model on any text: the executor and the text
// command it hands back run through the local interpreter on a small chart,
// with the destructive-command guard answering Cancel and no window plugged
// in. Every run returns, the status is one of the three, a rewritten line has
// no reply, and the chart tables stay within their counts. With bit 2 of the
// first byte the text is a plain command line of the model instead, run
// through the interpreter's families (heating, mixing, changes, deletions...).
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/protocol.h"
#include "assistant_commands/visibility.h"
#include "chart/chart_document.h"
#include "chart/undo.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"
#include "platform/settings_store.h"
#include "selftest/batch_mode.h"

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Punkt(const char* nazwa, double t, double x, const char* kod = "")
{
    const int n = ++IlePunktow;
    Wykres.Punkty[n].Nazwa = nazwa;
    Wykres.Punkty[n].T = t;
    Wykres.Punkty[n].X = x;
    Wykres.Punkty[n].KodPrzemiany = kod;
    PrzeliczPunkt(n);
}

void Przemiana(const char* a, const char* b)
{
    const int n = ++IlePrzemian;
    Wykres.Przemiany[n].Punkt1 = a;
    Wykres.Przemiany[n].Punkt2 = b;
    Wykres.Przemiany[n].Nazwa = QString::fromLatin1(a) + u'-' + QString::fromLatin1(b);
    Wykres.Przemiany[n].Rysuj = true;
    Wykres.Przemiany[n].V = 1000;
}

// Points OA, P1, P2, RA, two processes and a slope line, nothing else.
void MalyWykres(uint8_t ustawienia)
{
    WyczyscTabeleWykresu();
    WyczyscCofanie();
    CisnienieBarometryczne = 101325;
    WykresZmieniony = false;
    core::InterfaceState::instance().setLanguageNumber((ustawienia & 1) ? 2 : 1);
    core::InterfaceState::instance().setUnitSystem((ustawienia & 2) ? 1 : 0);
    Punkt("OA", 30, 0.012);
    Punkt("P1", 14, 0.009, "CHLODZENIE");
    Punkt("P2", 22, 0.009, "GRZANIE");
    Punkt("RA", 24, 0.0093);
    Przemiana("OA", "P1");
    Przemiana("P1", "P2");
    IleWspolczynnikow = 1;
    Wykres.Wspolczynniki[1].Nazwa = "E1";
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "RA";
    Wykres.Wspolczynniki[1].Wartosc = 8000;
    Wykres.Wspolczynniki[1].Rysuj = true;
    assistant::WyczyscSesje();
    assistant::CzekaNaPotwierdzenieCzyszczenia = false;
    assistant::LiniaOdUzytkownika = false;  // the model wrote the line
}

void SprawdzTabele()
{
    if (IlePunktow < 0 || IlePunktow > MaksPunktow || IlePrzemian < 0 || IlePrzemian > MaksPrzemian
        || IleWspolczynnikow < 0 || IleWspolczynnikow > MaksWspolczynnikow)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Batch mode: the guard's question is answered Cancel, logs stay in memory.
    selftest::TrybWsadowy = true;
    // "remember" writes the user's settings: a folder of the run's own.
    static QTemporaryDir ustawienia;
    platform::SetSettingsFolders(ustawienia.path() + QStringLiteral("/user"), ustawienia.path() + QStringLiteral("/machine"));
    MalyWykres(0);
    return 0;
}

// The first byte picks the interface language (bit 0), the unit system (bit 1)
// and a plain line (bit 2); the rest, after "cmd=" unless plain, is the line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 4) {
        MalyWykres(data[0]);
        assistant::AsystentWykonajLokalnie(tekst, false);
        SprawdzTabele();
        MalyWykres(data[0]);
        assistant::AsystentWykonajLokalnie(tekst, true);
        SprawdzTabele();
        return 0;
    }
    const QString linia = QStringLiteral("cmd=") + tekst;

    MalyWykres(data[0]);
    QString odpowiedz, komenda;
    const int status = assistant::AsystentProtokolWykonaj(linia, odpowiedz, komenda);
    if (status < assistant::spWykonano || status > assistant::spOdrzucono) std::abort();
    if (status == assistant::spPrzepisano && (komenda.isEmpty() || !odpowiedz.isEmpty())) std::abort();
    if (status != assistant::spPrzepisano && !komenda.isEmpty()) std::abort();
    SprawdzTabele();

    MalyWykres(data[0]);
    assistant::AsystentWykonajLokalnie(linia, false);
    SprawdzTabele();
    return 0;
}
