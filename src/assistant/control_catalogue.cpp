// The control catalogue's text lists for the prompt, built on demand through
// the window side's hook.
#include "assistant/control_catalogue.h"

#include "assistant/options.h"

namespace assistant {

QStringList KatalogKontrolek;
TKatalogKontrolekHooks KatalogKontrolekHooks;

void UpewnijSieZeKatalogJest()
{
    // KatalogKontrolekGotowy is only read here, so the hook has to set it or the next call builds
    // again. With no hook the list stays as it is, and an empty one gives empty texts.
    if (KatalogKontrolekGotowy) return;
    if (KatalogKontrolekHooks.zbuduj) KatalogKontrolekHooks.zbuduj();
}

QString PodajPozycjeMenuKatalogu()
{
    UpewnijSieZeKatalogJest();
    QStringList wynik;
    for (const QString& l : KatalogKontrolek)
        if (l.startsWith(QLatin1String("MENU|"))) wynik << l.mid(5);
    return wynik.join(QStringLiteral(" | "));
}

QString PodajNapisyPrzyciskowKatalogu()
{
    UpewnijSieZeKatalogJest();
    QStringList wynik;
    for (const QString& l : KatalogKontrolek) {
        if (!l.startsWith(QLatin1String("BTN|")) && !l.startsWith(QLatin1String("CHK|"))) continue;
        // The search starts at 4, just past the first "|" at index 3. "BTN|b1|Save|Save file" thus
        // gives "Save Save file", and a line without a second "|" is left out.
        const qsizetype drugi = l.indexOf(u'|', 4);
        if (drugi < 0) continue;
        QString t = l.mid(drugi + 1);
        t.replace(u'|', u' ');
        t = t.trimmed();
        if (!t.isEmpty()) wynik << t;
    }
    return wynik.join(QStringLiteral(" | "));
}

}  // namespace assistant
