// The batch runner: the confirmation scan over every line of the block, then
// the first eight non-blank lines, each run to its end before the next.
#include "assistant_commands/command_batch.h"

#include "assistant/confirmation.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant/language.h"
#include "assistant/options.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"

#include <QRegularExpression>

#include <utility>

namespace assistant {

namespace {

constexpr int kUsunieciaBezPytania = 2;  // more deletion lines than this need the user's OK

// The lines the user must agree to before the block runs: the clearing line
// always, the deletion lines when there are more than two and the assistant
// asks before deleting. Empty: nothing to ask. When the block asks, its other
// lines the guard would ask about (menu clicks, model choice) are shown too, so
// the one OK never covers a line the user has not seen.
QStringList LinieDoPotwierdzenia(const QStringList& linie)
{
    QStringList zebrane;
    bool czysci = false;
    int usuniecia = 0;
    for (const QString& l : linie) {
        const QString t = l.trimmed();
        if (t.isEmpty()) continue;
        const QString m = t.toLower();
        if (m.startsWith(QLatin1String("cmd=clear_chart"))) {
            czysci = true;
            zebrane << t;
        } else if (m.startsWith(QLatin1String("cmd=delete_point")) || m.startsWith(QLatin1String("cmd=delete_process"))
                   || m.startsWith(QLatin1String("cmd=delete_slope"))) {
            ++usuniecia;
            zebrane << t;
        } else if (LiniaDoZgody(t)) {
            zebrane << t;
        }
    }
    // A clearing line asks even while the setting is off: the new chart it makes
    // cannot be undone past points, processes and slope lines.
    if (czysci || (AsystentPotwierdzanie && usuniecia > kUsunieciaBezPytania)) return zebrane;
    return {};
}

// Hands the guard the lines the user has confirmed while the block runs; a
// block run from inside one of them keeps its own list.
class ZnacznikPakietu {
public:
    explicit ZnacznikPakietu(QStringList potwierdzone) : poprzednie_(std::exchange(LiniePotwierdzone, std::move(potwierdzone))) {}
    ~ZnacznikPakietu() { LiniePotwierdzone = std::move(poprzednie_); }
    ZnacznikPakietu(const ZnacznikPakietu&) = delete;
    ZnacznikPakietu& operator=(const ZnacznikPakietu&) = delete;

private:
    QStringList poprzednie_;
};

}  // namespace

void WykonajPakietKomend(const QString& tekst)
{
    static const QRegularExpression kPodzial(QStringLiteral("\r\n|\n|\r"));
    const QStringList linie = tekst.split(kPodzial);

    QStringList potwierdzone;
    if (!TrybTestuAsystenta) {
        const QStringList zebrane = LinieDoPotwierdzenia(linie);
        if (!zebrane.isEmpty()) {
            const QString pytanie =
                WybierzTekstJezyka(QStringLiteral("Asystent chce wykonac operacje NIEODWRACALNA:"),
                                   QStringLiteral("The assistant wants to perform an IRREVERSIBLE operation:"))
                + u'\n' + zebrane.join(u'\n') + QStringLiteral("\n\n")
                + WybierzTekstJezyka(QStringLiteral("Na pewno wykonac?"), QStringLiteral("Are you sure?"));
            if (!PotwierdzOKAnuluj(pytanie)) {
                AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Anulowano - nic nie zostalo usuniete."),
                                                     QStringLiteral("Cancelled - nothing was deleted.")));
                return;
            }
            potwierdzone = zebrane;
        }
    }

    const ZnacznikPakietu znacznik(std::move(potwierdzone));
    int wykonane = 0;
    int pominiete = 0;
    for (const QString& l : linie) {
        const QString linia = l.trimmed();
        if (linia.isEmpty()) continue;
        if (wykonane >= kLiniiPakietu) {
            ++pominiete;
            continue;
        }
        ++wykonane;
        if (AsystentToKomenda(linia)) {
            DopiszDoCzatu(QStringLiteral("   -> ") + linia, false);
            ZapiszLogAsystenta(QStringLiteral("CMD"), linia);
            AsystentWejscie(linia, true);
        } else {
            AsystentOdpowiedz(linia);
        }
    }
    // A partial run must not look complete.
    if (pominiete > 0)
        AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Pominieto %1 dalszych linii polecen (limit 8 naraz).").arg(pominiete),
                                             QStringLiteral("Skipped %1 further command lines (limit of 8 at a time).").arg(pominiete)));
}

}  // namespace assistant
