/*
 * Matches the folded command line against fixed word fragments and passes each recognised request
 * to the analysis module, whose reply goes out through AsystentOdpowiedz. The order of the tests
 * decides when a line fits several of them. A handled variant command yields true and an
 * unrecognised line yields nothing, so the caller can go on to other families.
 */
#include "assistant_commands/variant_commands.h"

#include "analysis/readers.h"
#include "analysis/two_season.h"
#include "analysis/variants.h"
#include "assistant/session/session.h"
#include "assistant/task_card.h"

#include <QStringList>

#include <initializer_list>

namespace assistant {

namespace {

bool MaJedno(const QString& tekst, std::initializer_list<const char*> slowa)
{
    for (const char* s : slowa)
        if (tekst.contains(QLatin1String(s)))
            return true;
    return false;
}

}  // namespace

std::optional<bool> KomendaWariantow(const QString& norm)
{
    if (MaJedno(norm, {"zapisz wariant", "save variant", "zapamietaj wariant"})) {
        AsystentOdpowiedz(analysis::OdpowiedzZapiszWariant());
        return true;
    }
    // "porownaj warianty" also contains "warianty", so the comparison words are excluded here and
    // such a line falls through to the export and comparison tests.
    if (norm.contains(QLatin1String("warianty")) && !MaJedno(norm, {"porown", "roznic", "compare"})) {
        AsystentOdpowiedz(analysis::OdpowiedzListaWariantow());
        return true;
    }
    // Saving and listing are tested first: "zapisz warianty do excela" saves.
    if (MaJedno(norm, {"eksport", "export", "excel", "xls"}) && MaJedno(norm, {"porown", "wariant", "variant", "compar"})) {
        QStringList dalej;
        // A result the export does not know answers nothing.
        if (const QString odpowiedz = analysis::OdpowiedzEksportWariantow(&dalej); !odpowiedz.isEmpty())
            AsystentOdpowiedz(odpowiedz);
        for (const QString& d : dalej)
            AsystentOdpowiedz(d);
        return true;
    }
    if (MaJedno(norm, {"porown", "compare", "roznic"}) && MaJedno(norm, {"wariant", "variant", "moc", "sekcj", "load"})) {
        bool porownano = false;
        AsystentOdpowiedz(analysis::OdpowiedzPorownanieWariantow(norm, &porownano));
        // The follow-up event is raised only when the analysis reports through the flag that it
        // really compared something; the reply itself is sent either way.
        if (porownano)
            PokazKomentarzZdarzenia(QStringLiteral("porownanie"));
        return true;
    }
    // The added spaces let a word at either end of the line match: "table" alone is found, while
    // "vegetable" is not.
    const QString obramowany = u' ' + norm + u' ';
    if ((MaJedno(obramowany, {" tabel", " table "}) || norm.contains(QLatin1String("zestawienie mocy")))
        && !MaJedno(norm, {"raport", "report"})) {
        AsystentOdpowiedz(analysis::OdpowiedzTabelaMocy());
        return true;
    }
    return std::nullopt;
}

std::optional<bool> KomendaDwusezonowa(const QString& linia, const QString& norm, bool bramkowany)
{
    if (!norm.contains(QLatin1String("dwusezon")))
        return std::nullopt;
    const QString t = norm.trimmed();
    // In the gated mode the line must start with "analiza dwusezon" and hold "=", "lato" and a
    // winter word. False, unlike nothing, says that the line is a two-season one.
    if (bramkowany
        && !(t.startsWith(QLatin1String("analiza dwusezon")) && t.contains(u'=') && t.contains(QLatin1String("lato"))
             && analysis::ZnajdzSlowoZima(t) > 0))
        return false;
    return analysis::AnalizaDwusezonowa(linia);
}

}  // namespace assistant
