// The wake listener's side in the assistant: what to listen for, the start
// with its spoken confirmation or failure, and what a detection does.
#include "assistant/wake.h"

#include "assistant/session/session.h"
#include "assistant/speech.h"
#include "assistant/voice_recording.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/program_settings.h"

#include <QCoreApplication>

namespace assistant {

bool NasluchAktywny = false;
std::function<std::unique_ptr<platform::speech::IWejscieNasluchu>()> UtworzWejscieNasluchu = [] {
    return platform::speech::WejscieMikrofonu();
};

namespace {

constexpr double kDomyslnyProg = 1e-10;

struct TStanNasluchu {
    std::unique_ptr<platform::speech::TNasluch> nasluch;
    TWakeSink sink;
    // Set once the exit routine is registered, so switching the listener on and off does not
    // register it again.
    bool sprzatanie = false;
};

TStanNasluchu& Stan()
{
    static TStanNasluchu s;
    return s;
}

}  // namespace

double ProgNasluchu()
{
    const QString t = platform::UstawienieProgramu(
        QStringLiteral("ProgNasluchu"), {platform::SettingsRoot::CurrentUser, platform::SettingsRoot::LocalMachine});
    double p = 0;
    // An empty, unreadable or out-of-range setting falls back to 1e-10: "0" and "1" are refused,
    // 1e-20 is kept. Written as a negated range test, the condition also refuses NaN, for which
    // every comparison is false.
    if (t.isEmpty() || !numtext::TryStrToFloat(t, p, numtext::kProgramSeparator, true) || !(p > 0 && p < 1))
        return kDomyslnyProg;
    return p;
}

QList<platform::speech::TFrazaKlucza> FrazyBudzace()
{
    const double p = ProgNasluchu();
    // Each word used here has an entry in WymowySlowBudzacych; keep the two lists in step when
    // adding a phrase.
    return {{"ok vy", p}, {"okay vy", p}, {"vy graf", p}};
}

QList<platform::speech::TWymowa> WymowySlowBudzacych()
{
    // "vy" said as the letters' "vee" and as "vie"; "graf" as "graph".
    return {{"vy", "V IY"}, {"vy", "V AY"}, {"graf", "G R AE F"}, {"ok", "OW K EY"}, {"okay", "OW K EY"}};
}

void UstawNasluch(bool wlacz)
{
    if (wlacz) WlaczNasluch();
    else WylaczNasluch();
}

void WlaczNasluch()
{
    if (NasluchAktywny) return;
    TStanNasluchu& s = Stan();
    if (!s.sprzatanie && QCoreApplication::instance()) {
        s.sprzatanie = true;
        // Runs while the application object is being destroyed, so the listener stops before the
        // static state itself goes away at exit.
        qAddPostRoutine([] { WylaczNasluch(); });
    }
    platform::speech::TUstawieniaNasluchu u;
    u.frazy = FrazyBudzace();
    u.wymowy = WymowySlowBudzacych();
    u.folderRoboczy = platform::KatalogPrywatny();
    s.nasluch = std::make_unique<platform::speech::TNasluch>();
    QString blad;
    const bool ok = s.nasluch->Start(UtworzWejscieNasluchu, u, [](const QString& f) { Stan().sink.Rozpoznano(f); }, &blad);
    if (ok) {
        NasluchAktywny = true;
        MowTekst(QStringLiteral("Nasluch wlaczony. Powiedz ok vy."), QStringLiteral("pl"));
        return;
    }
    ZapiszLogAsystenta(QStringLiteral("NASLUCH"), blad);
    // The listener object exists even though its start failed. Releasing it and leaving
    // NasluchAktywny false lets a later WlaczNasluch try from the beginning.
    WylaczNasluch();
    MowTekst(QStringLiteral("Nie udalo sie uruchomic rozpoznawania mowy w systemie."), QStringLiteral("pl"));
}

void WylaczNasluch()
{
    TStanNasluchu& s = Stan();
    // The null test makes repeated calls harmless, including the one at exit after the user has
    // already switched listening off.
    if (s.nasluch) s.nasluch->Stop();
    s.nasluch.reset();
    NasluchAktywny = false;
}

void TWakeSink::Rozpoznano(const QString& fraza)
{
    const QString t = fraza.toLower();
    // All three wake phrases contain "vy", so this lets each of them through and drops any other
    // text.
    if (!t.contains(u"vy")) return;
    // Its own "Powiedz ok vy." or a "vy" inside a spoken request would wake it.
    if (NagrywanieWToku || MowaTrwa()) return;
    MowTekst(QStringLiteral("Slucham"), QStringLiteral("pl"));
    if (PoWybudzeniu) PoWybudzeniu();
}

}  // namespace assistant
