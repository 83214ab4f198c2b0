// The command catalogue's verbs and the prose words that mark a sentence
// addressed to a person; the gate keeps prose away from the interpreter when a
// model can read it. The destructive-command guard asks the user about model lines.
#include "assistant_commands/dispatcher_checks.h"

#include "assistant/confirmation.h"
#include "assistant/language.h"
#include "assistant/request_text.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"

#include <QRegularExpression>

namespace assistant {

// Judges a line by its text alone in most of this code and by marks set elsewhere in the consent
// guard. AsystentToKomenda looks at the first folded word and CzyBudowaKomendy at the shape of the
// whole sentence; AsystentBramka lets a line through when both agree. LiniaDoZgody only tells
// whether a line belongs to the guarded kinds and asks nothing. ZgodaNaKomendeNiszczaca reads the
// four globals below, which must describe the current line before it is called, and may open a
// question.
bool LiniaOdUzytkownika = false;
bool PakietPotwierdzony = false;
bool LiniaWlasnaTestu = false;
QStringList LiniePotwierdzone;

namespace {

// Entries are compared for equality with the first word of a folded line, so each must be one
// lower-case word without diacritics or dashes. An entry of two words could never match.
const char* const kCzasowniki[] = {
    "wstaw", "dodaj", "add", "insert", "usun", "delete", "remove", "zmien", "edytuj", "change", "edit",
    "set", "ustaw", "ogrzej", "podgrzej", "heat", "ochlodz", "schlodz", "cool", "nawilz", "humidify",
    "osusz", "dehumidify", "zmieszaj", "mix", "polacz", "connect", "przeplyw", "chmurka", "bubble",
    "opis", "strefa", "zone", "epsilon", "eps", "shr", "lista", "list", "pokaz", "show", "ukryj",
    "hide", "mapa", "mollier", "carrier", "wyczysc", "clear", "nowy", "otworz", "open", "uruchom",
    "kcw", "kze", "mes", "straty", "flow", "menu", "jezyk", "jednostki", "siatka", "grid", "katomierz",
    "animacja", "raport", "orto", "snap", "skok", "zaczep", "odczep", "analiza", "przeanalizuj",
    "centrala", "dwusezonowa", "dwusezonowy", "dwusezonowe", "dwusezon", "report", "zdjecie",
    "zdjecia", "linia", "strzalka", "prostokat", "kolo", "elipsa", "tekst", "text", "przesun", "move",
    "grubosc", "kolor", "color", "pomoc", "help", "samouczek", "tutorial", "cisnienie", "pressure",
    "klucz", "key", "model", "wczytaj", "cofnij", "undo", "porownaj", "compare", "tabela", "table",
    "warianty", "zapisz", "eksportuj", "eksport", "export", "log", "dziennik", "zle", "rozmiar",
    "size", "szybciej", "wolniej", "faster", "slower", "show_llm", "showllm", "przyjmij", "przyjmuje",
    "akceptuj", "akceptuje", "accept", "odrzuc", "reject", "zalozenia", "assumptions", "karta",
    "rysuj", "narysuj", "dorysuj", "draw",
};

// Each word between single blanks, so " word " finds it.
const QLatin1String kSlowaProzy(" mi mnie mna moge mozesz moglbys moglabys prosze poprosze chcialbym chcialabym chce chcialem potrzebuje musze powinienem powinnam jak jaki jaka jakie czy dlaczego czemu gdzie kiedy zeby aby wyjasnij wytlumacz powiedz opowiedz pokazac zobaczyc me my how why what where when please could would should explain tell co czego czym ile kto ktory ktora ktore ktorego ktorych which who many przeciez uzasadnij warum wieso weshalb begrunde pourquoi perche varfor hvorfor miksi waarom proc justify ");

// The folded line with dashes as blanks.
QString Uproszczona(const QString& linia) { return UproscTekst(linia.trimmed()); }

}  // namespace

bool AsystentToKomenda(const QString& linia)
{
    const QString s = Uproszczona(linia);
    if (s.startsWith(QLatin1String("cmd="))) return true;
    const QString w = s.section(u' ', 0, 0);
    // section() gives an empty first field for an empty line and also for folded text that begins
    // with a blank; neither counts as a command.
    if (w.isEmpty()) return false;
    for (const char* v : kCzasowniki)
        if (w == QLatin1String(v)) return true;
    return false;
}

bool CzyBudowaKomendy(const QString& linia)
{
    const QString s = Uproszczona(linia);
    if (s.isEmpty()) return false;
    // This comes before the other tests, so a line holding "=" in its folded form is accepted even
    // with a "?", a prose word or more than 8 words.
    if (s.startsWith(QLatin1String("cmd=")) || s.contains(u'=')) return true;
    if (s.contains(u'?')) return false;
    static const QRegularExpression kOdstepy(QStringLiteral("[ ,]+"));
    const QStringList slowa = s.split(kOdstepy, Qt::SkipEmptyParts);
    // The blanks on both sides make this a whole-word search. In "przesun kolo w prawo" the bare
    // "w" would otherwise be found inside "powiedz" and the command taken for prose.
    for (const QString& w : slowa)
        if (QString(kSlowaProzy).contains(u' ' + w + u' ')) return false;
    return slowa.size() <= 8;
}

// The verb test alone is too broad: "pokaz mi wykres" starts with a catalogue verb, but "mi" is a
// prose word, so the gate refuses it.
bool AsystentBramka(const QString& linia) { return AsystentToKomenda(linia) && CzyBudowaKomendy(linia); }

// The line must arrive trimmed as well, since the prefixes are matched from its first character.
// "model " needs its blank: the bare word "model" does not match.
bool KomendaKonsoliModelu(const QString& male)
{
    return male.startsWith(u"model ") || male.startsWith(u"show_llm") || male.startsWith(u"showllm")
           || male == u"show llm" || male == u"pokaz llm" || male.startsWith(u"menu ");
}

bool LiniaDoZgody(const QString& linia)
{
    const QString male = linia.trimmed().toLower();
    if (KomendaKonsoliModelu(male)) return true;
    // These are prefix matches, so a file command is still caught when parameters follow its name.
    for (const char* p : {"cmd=clear_chart", "cmd=save_project", "cmd=open_project", "cmd=save_image", "cmd=export_points"})
        if (male.startsWith(QLatin1String(p))) return true;
    return false;
}

bool ZgodaNaKomendeNiszczaca(const QString& linia)
{
    // The marks are read before the test-mode refusal, so a marked line passes in test mode too.
    // The list needs an exact, case-sensitive match with the trimmed line.
    if (LiniaOdUzytkownika || LiniaWlasnaTestu || PakietPotwierdzony || LiniePotwierdzone.contains(linia.trimmed())) return true;
    if (TrybTestuAsystenta) return false;
    const QString pytanie =
        WybierzTekstJezyka(QStringLiteral("Asystent (model) chce wykonac polecenie:"),
                           QStringLiteral("The assistant (model) wants to run the command:"))
        + QStringLiteral("\n\n") + linia + QStringLiteral("\n\n")
        + WybierzTekstJezyka(QStringLiteral("Zezwolic?"), QStringLiteral("Allow?"));
    // A refusal is answered here, while the test-mode refusal above returns false with no reply.
    if (PotwierdzOKAnuluj(pytanie)) return true;
    AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Anulowano - polecenie modelu nie zostalo wykonane."),
                                         QStringLiteral("Cancelled - the model's command was not run.")));
    return false;
}

}  // namespace assistant
