// The protocol executor's line reader and the clear_chart command; the rest of
// the protocol's commands come with the executor's own work.
#include "assistant_commands/protocol.h"

#include "analysis/new_chart.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "assistant/language.h"
#include "chart/chart_document.h"

namespace assistant {

QString WartoscParametru(const QString& linia, const QString& klucz)
{
    const QString wzor = klucz + u'=';
    qsizetype i = 0;
    const qsizetype n = linia.size();
    while (i < n) {
        while (i < n && linia[i] == u' ') ++i;
        if (i >= n) break;
        const qsizetype start = i;
        bool cytat = false;
        while (i < n && (cytat || linia[i] != u' ')) {
            if (linia[i] == u'"') cytat = !cytat;
            ++i;
        }
        const QStringView token = QStringView(linia).mid(start, i - start);
        if (token.size() >= wzor.size() && RowneBezWielkosciLiter(token.left(wzor.size()), wzor)) {
            QString wartosc = token.mid(wzor.size()).toString();
            wartosc.remove(u'"');
            return wartosc;
        }
    }
    return {};
}

int AsystentProtokolWykonaj(const QString& linia, QString& odpowiedz, QString& komenda)
{
    odpowiedz.clear();
    komenda.clear();
    const QString cmd = WartoscParametru(linia, QStringLiteral("cmd")).toLower();
    if (cmd == u"clear_chart") {
        if (WartoscParametru(linia, QStringLiteral("confirm")).toLower() == u"yes") {
            if (!ZgodaNaKomendeNiszczaca(linia)) return spWykonano;  // the guard has replied
            WykresZmieniony = false;  // no question about unsaved work
            analysis::NowyWykresAnalizy();
            PrzerysujWykres();
            odpowiedz = WybierzTekstJezyka(QStringLiteral("Wykres wyczyszczony."), QStringLiteral("Chart cleared."));
        } else {
            CzekaNaPotwierdzenieCzyszczenia = true;
            odpowiedz = WybierzTekstJezyka(QStringLiteral("Wyczyscic CALY wykres? Napisz: tak / nie."),
                                           QStringLiteral("Clear the WHOLE chart? Type: tak (yes) / nie (no)."));
        }
        return spWykonano;
    }
    odpowiedz = WybierzTekstJezyka(QStringLiteral("Nieznana komenda protokolu: "),
                                   QStringLiteral("Unknown protocol command: ")) + cmd;
    return spOdrzucono;
}

}  // namespace assistant
