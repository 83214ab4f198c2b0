// Assembly of the system prompt: the fixed text from the installation data with
// its few switched values put in, then the context of the chart, built last so
// that everything that changes between requests stays at the end.
#include "assistant_commands/prompt/system_prompt.h"
#include "platform/save_file.h"

#include "analysis/formatters.h"
#include "assistant/model_request.h"
#include "assistant/options.h"
#include "assistant_commands/prompt/context_sources.h"
#include "assistant_commands/prompt/current_system.h"
#include "assistant/request_text.h"
#include "assistant/room_types.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "selftest/batch_mode.h"
#include "selftest/test_trace.h"

#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <QSaveFile>

#include <exception>

namespace assistant {

namespace {

// The shipped text: sections opened by a line "@@ name"; "{{NAME}}" marks a
// value put in when the prompt is built.
QHash<QString, QString> WczytajSekcje()
{
    QHash<QString, QString> s;
    QFile f(platform::InstallationFile(QStringLiteral("assistant/system_prompt.txt")));
    // A file that cannot be opened gives an empty table. StalaCzescPromptu then returns an empty
    // text, and the prompt consists of the context alone.
    if (!f.open(QIODevice::ReadOnly)) return s;
    QString tekst = QString::fromUtf8(f.readAll());
    // A byte order mark left in front would stop the first line from starting with "@@", and its
    // section would be lost. The carriage returns go for a similar reason: the text is split at
    // line feeds only.
    if (tekst.startsWith(QChar(0xFEFF))) tekst.remove(0, 1);
    tekst.remove(u'\r');
    QString nazwa;
    QStringList linie;
    // Stores the lines gathered so far under the current name and empties the list for the next
    // section. Without a name nothing is stored. A name used twice keeps only its later text,
    // because insert replaces the earlier value.
    const auto zamknij = [&] {
        if (!nazwa.isEmpty()) s.insert(nazwa, linie.join(u'\n').trimmed());
        linie.clear();
    };
    for (const QString& l : tekst.split(u'\n')) {
        if (l.startsWith(QLatin1String("@@"))) {
            // The finished section must be stored before the name changes, or its lines would be
            // filed under the next one.
            zamknij();
            nazwa = l.mid(2).trimmed();
        } else if (!nazwa.isEmpty()) {
            // Only lines after a first header get here, so text above it is dropped and can serve
            // as notes in the file.
            linie << l;
        }
    }
    // The last section has no header after it to close it, so it is stored here.
    zamknij();
    return s;
}

// The file is read at the first call and the result is kept until the program ends. An edited file
// takes effect only after a restart, and a failed first read is kept as well.
const QHash<QString, QString>& Sekcje()
{
    static const QHash<QString, QString> s = WczytajSekcje();
    return s;
}

QString Stala(double v, int miejsca) { return numtext::FloatToStrFixed(v, 15, miejsca); }

// The stored values are SI, with rh as a fraction and x in kg/kg; only the text is converted. For
// x=0.01 the SI form prints 10.00 g/kg and the IP form 0.01 * 7000 = 70.00 gr/lb.
QString OpisPunktu(const TPunktWykresu& p, bool ip)
{
    if (ip)
        return p.Nazwa.str() + QStringLiteral(" (t=") + Stala(T2F(p.T), 1) + QStringLiteral("F, rh=") + Stala(p.RH * 100, 1) +
               QStringLiteral("%, x=") + Stala(p.X * 7000, 2) + QStringLiteral("gr/lb, h=") + Stala(I2H(p.H), 2) +
               QStringLiteral("BTU/lb, tm=") + Stala(T2F(p.TM), 1) + QStringLiteral("F, tr=") + Stala(T2F(p.TR), 1) +
               QStringLiteral("F)");
    return p.Nazwa.str() + QStringLiteral(" (t=") + Stala(p.T, 1) + QStringLiteral("C, rh=") + Stala(p.RH * 100, 1) +
           QStringLiteral("%, x=") + Stala(p.X * 1000, 2) + QStringLiteral("g/kg, h=") + Stala(p.H, 2) +
           QStringLiteral("kJ/kg, tm=") + Stala(p.TM, 1) + QStringLiteral("C, tr=") + Stala(p.TR, 1) + QStringLiteral("C)");
}

// Looks for plain substrings, so a stem such as "stref" also finds its inflected forms. The
// comparison is case-sensitive, which is why the caller passes text already simplified by
// UproscTekst.
bool ZawieraKtores(const QString& t, std::initializer_list<const char*> igly)
{
    for (const char* i : igly)
        if (t.contains(QLatin1String(i))) return true;
    return false;
}

// The comfort-zone selector's standard items after the first ("hide all"), as
// the main window labels them, then the user's own zones.
QString ListaStref()
{
    QString w;
    w += core::TekstJezyka(2364, QStringLiteral("ASHRAE 55-2017/2020...")) + QStringLiteral(" | ");
    w += core::TekstJezyka(2365, QStringLiteral("EN 16798-1:2019...")) + QStringLiteral(" | ");
    w += core::TekstJezyka(2366, QStringLiteral("ASHRAE TC 9.9...")) + QStringLiteral(" | ");
    // Slots with an empty name hold no zone and are passed over, so gaps in the array do not show
    // up as blank items in the list.
    for (int i = 1; i <= MaksStref; ++i)
        if (!Strefy[i].Nazwa.str().isEmpty()) w += Strefy[i].Nazwa.str() + QStringLiteral(" | ");
    return w;
}

// The flag is shared, so it is read under the assistant's lock. The value is copied before the
// lock is released on return, and the caller works with that copy even if the flag changes
// afterwards.
bool CzyProtokolTekstowy()
{
    QMutexLocker l(&ZamekAsystenta());
    return ProtokolTekstowy;
}

}  // namespace

// Fills the markers of the "prompt" section with values that depend on the language, the tool
// protocol and the unit system. Nothing from the user's question or the chart goes in, so the text
// stays the same between requests as long as those settings do.
QString StalaCzescPromptu(bool polski, bool tekstowy)
{
    QString t = Sekcje().value(QStringLiteral("prompt"));
    if (t.isEmpty()) return t;
    const bool ip = core::CzyIP();
    // The pre-cool temperatures of the examples, written as the analysis engine writes them.
    const QString adp = analysis::FormatujLiczbeTemperaturySIIP(10);
    const QString kondensacja = analysis::FormatujLiczbeTemperaturySIIP(8);
    t.replace(QStringLiteral("{{INTERFACE_LANGUAGE}}"), polski ? QStringLiteral("POLISH") : QStringLiteral("ENGLISH"));
    // The order of the replacements matters. The tool section goes in before the pre-cool, room
    // and unit markers are handled, so it may contain those markers and they will be filled. An
    // {{INTERFACE_LANGUAGE}} inside it would stay as it is, because that marker has already been
    // dealt with.
    t.replace(QStringLiteral("{{TOOL_BLOCK}}"), Sekcje().value(tekstowy ? QStringLiteral("tools_text") : QStringLiteral("tools_on")));
    t.replace(QStringLiteral("{{PRECOOL_ADP}}"), adp);
    t.replace(QStringLiteral("{{PRECOOL_CONDENSING}}"), kondensacja);
    t.replace(QStringLiteral("{{ROOM_BANDS}}"), OpisPasmWymian());
    t.replace(QStringLiteral("{{UNIT_SYSTEM}}"), Sekcje().value(ip ? QStringLiteral("units_ip") : QStringLiteral("units_si")));
    return t;
}

// Puts the inventory of the chart on one line and then adds the optional blocks, each behind "  ||
// " and only when it has content. The question is used only to look up matching knowledge and
// earlier commands; it is not copied into the line.
QString LiniaKontekstu(const QString& pytanie, bool nowaAnaliza)
{
    const bool ip = core::CzyIP();
    QStringList punkty;
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) punkty << OpisPunktu(Wykres.Punkty[i], ip);
    QStringList przemiany;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        // A process without an airflow is listed by its ends alone. The flow is written in m3/h in
        // both unit systems, unlike the point values, which follow the selector.
        przemiany << p.Punkt1.str() + QStringLiteral("->") + p.Punkt2.str() +
                         (p.V > 0 ? QStringLiteral(" V=") + Stala(p.V, 0) + QStringLiteral("m3/h") : QString());
    }
    QString w = (punkty.isEmpty() ? QStringLiteral("(none)") : punkty.join(QStringLiteral("; "))) +
                QStringLiteral("  || PROCESSES: ") +
                (przemiany.isEmpty() ? QStringLiteral("(none)") : przemiany.join(QStringLiteral("; "))) +
                QStringLiteral("  || PRESSURE=") + Stala(CisnienieBarometryczne, 0) + QStringLiteral("Pa  || UNITS=") +
                (ip ? QStringLiteral("IP") : QStringLiteral("SI"));
    // The last analysed unit is left out when a new analysis is asked for. If describing it
    // throws, only that block is dropped and the rest of the context still reaches the model.
    if (!nowaAnaliza) {
        QString uklad;
        try {
            uklad = AsystentStanUkladu();
        } catch (const std::exception&) {
            uklad.clear();
        }
        if (!uklad.isEmpty()) w += QStringLiteral("  || ") + uklad;
    }
    const QString pamiec = PamiecWszystko();
    if (!pamiec.isEmpty())
        w += QStringLiteral("  || USER MEMORY (long-term preferences the user asked to remember - honor them): ") + pamiec;
    const QString wiedza = WiedzaSzukaj(pytanie, 3);
    if (!wiedza.isEmpty())
        w += QStringLiteral("  || KNOWLEDGE (relevant excerpts from the user knowledge base; cite the [source] when you "
                            "rely on them): ") +
             wiedza;
    // The user's earlier commands guide the model only while the command memory is on.
    const QString przyklady = AsystentPamiecPolecen ? NaukaPrzyklady(pytanie, 2) : QString();
    if (!przyklady.isEmpty())
        w += QStringLiteral("  || EARLIER SUCCESSFUL COMMANDS of this user for similar requests (follow their naming and "
                            "style when it fits): ") +
             przyklady;
    return w;
}

// Builds the part of the prompt that changes with each request: a unit warning, the chart
// inventory and lists that the question seems to need. For a new analysis LiniaKontekstu is not
// called at all, so the user memory, the knowledge excerpts and the learned examples are left out
// together with the old chart data.
QString CzescKontekstu(const QString& pytanie, bool nowaAnaliza)
{
    const QString linia = nowaAnaliza ? QString() : LiniaKontekstu(pytanie, false);
    QString w;
    // Foreign units are looked for only when the program works in SI. A question with "2000 cfm"
    // then brings in a warning that names CFM, while in IP mode no warning is added.
    const QString obce = core::CzyIP() ? QString() : WykryjObceJednostki(pytanie);
    if (!obce.isEmpty())
        w += QStringLiteral("\nUNIT ALERT: the user request uses units this program does NOT take: ") + obce +
             QStringLiteral(". The chart is SI, so EVERY number you put into a command MUST be converted first (see "
                            "CONVERSIONS above), and a wet bulb goes in as wbt=, never as rh=. Nothing downstream can "
                            "catch a unit mistake - a CFM value passed as m3/h is a perfectly plausible number that is "
                            "simply wrong. Convert, then state in \"odp\" what you converted and to what.");
    if (nowaAnaliza) {
        w += QStringLiteral("\nExisting points: (chart inventory omitted - the user requests a NEW full system analysis; "
                            "build the command ONLY from the user message, never from old chart data).");
    } else {
        w += QStringLiteral("\nExisting points: ") + linia + u'.';
        // Unlike the section list of the current system, this one prints the real table index and
        // keeps processes whose ends are gone. The number can therefore be used in a command that
        // picks a process by its number.
        if (IlePrzemian > 0) {
            w += QStringLiteral("\nExisting PROCESSES (nr: name, point1->point2, V m3/h): ");
            for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
                const TPrzemianaWykresu& p = Wykres.Przemiany[i];
                w += QString::number(i) + QStringLiteral(": ") + p.Nazwa.str() + QStringLiteral(", ") + p.Punkt1.str() +
                     QStringLiteral("->") + p.Punkt2.str() + QStringLiteral(", V=") + Stala(p.V, 0) + QStringLiteral(" | ");
            }
        }
        if (IleWspolczynnikow > 0) {
            w += QStringLiteral("\nExisting SHR/EPSILON LINES (name: point, eps kJ/kg): ");
            for (int i = 1; i <= IleWspolczynnikow && i <= MaksWspolczynnikow; ++i) {
                const TWspolczynnikKierunkowy& k = Wykres.Wspolczynniki[i];
                w += k.Nazwa.str() + QStringLiteral(": ") + k.PunktPrzeciecia.str() + QStringLiteral(", ") +
                     Stala(k.Wartosc, 0) + QStringLiteral(" | ");
            }
        }
    }
    // The keywords below are written without Polish diacritics, so they are compared with the
    // simplified question and not with the original. The menu, button and zone lists are added
    // only on a match, which keeps them out of the prompt for other questions.
    const QString u = UproscTekst(pytanie);
    if (ZawieraKtores(u, {"menu", "uruchom", "otworz", "wlacz", "eksport", "zapisz", "drukuj", "kalkulator", "modul", "open",
                          "run", "launch", "print", "export", "save", "pokaz", "ukryj", "narzedz"}))
        w += QStringLiteral("\nAvailable menu captions: ") + PodajPozycjeMenu() +
             QStringLiteral("\nToolbar buttons and switches - captions/hints (invoke with: menu <fragment>; a switch "
                            "toggles): ") +
             PodajNapisyPrzyciskow();
    if (ZawieraKtores(u, {"strefa", "stref", "komfort", "zone"}))
        w += QStringLiteral("\nAvailable comfort zones (use with: strefa <name>; list them with: strefa): ") + ListaStref();
    return w;
}

// Joins the fixed text and the context, in that order, and then applies two test aids. The variant
// is applied before the dump, so the dumped file shows the prompt exactly as it is returned.
QString ZbudujPromptSystemowy(const QString& pytanie, bool nowaAnaliza)
{
    QString prompt = StalaCzescPromptu(core::CzyPolski(), CzyProtokolTekstowy()) +
                     CzescKontekstu(pytanie, nowaAnaliza);
    if (selftest::CzyTestSwiatowy()) {
        const QString folder = platform::ProgramFolder();
        QFile f(folder + QStringLiteral("/prompt_wariant.txt"));
        // The folder is tested before the file is opened. With an empty folder name the path would
        // start at the root of the drive, and a file lying there could change the prompt.
        if (!folder.isEmpty() && f.open(QIODevice::ReadOnly)) ZastosujWariantPromptu(prompt, QString::fromUtf8(f.readAll()));
    }
    if (selftest::ZrzutPromptu) {
        // The request for a dump is good for one prompt. The flag is cleared before the file is
        // opened, so a failed write is not tried again at the next request.
        selftest::ZrzutPromptu = false;
        const QString folder = platform::ProgramFolder();
        QSaveFile f(folder + QStringLiteral("/prompt_zrzut.txt"));
        if (!folder.isEmpty() && f.open(QIODevice::WriteOnly)) {
            f.write(TekstZrzutuPromptu(prompt, pytanie).toUtf8());
            // QSaveFile writes to a temporary file, and the target is replaced only by the commit.
            // Without this call the dump would be thrown away when f goes out of scope.
            platform::CommitSaveFile(f);
        }
    }
    return prompt;
}

// Returns the labels of the units found, separated by commas, or an empty text. The blank added at
// each end lets patterns such as " ft " match at the very start or end of the question: "10 ft" is
// searched as " 10 ft ".
QString WykryjObceJednostki(const QString& tekst)
{
    const QString t = u' ' + tekst.toLower() + u' ';
    QStringList lista;
    const auto dodaj = [&lista](const QString& etykieta) {
        // Several patterns share one label, so a question with both "wet bulb" and " wb" still
        // gets a single entry.
        if (!lista.contains(etykieta)) lista << etykieta;
    };
    bool fahrenheit = t.contains(QLatin1String("deg f")) || t.contains(QLatin1String("fahrenheit"));
    // Looks for a lone "f" that closes a temperature. "70f" counts because a digit stands before
    // it, and "70°f" because the degree sign follows a digit. "5ft" is skipped since a letter
    // comes after the "f", and so is "out of", where no digit stands before the "o". Starting at 1
    // keeps t[i - 1] inside the text.
    for (qsizetype i = 1; !fahrenheit && i < t.size(); ++i) {
        if (t[i] != u'f') continue;
        if (i + 1 < t.size() && t[i + 1].isLetterOrNumber()) continue;
        const QChar przed = t[i - 1];
        fahrenheit = przed.isDigit() || ((przed == u'o' || przed == u'\u00B0') && i >= 2 && t[i - 2].isDigit());
    }
    if (fahrenheit) dodaj(QStringLiteral("deg F"));
    static const std::pair<const char*, const char*> kIgly[] = {
        {"cfm", "CFM"}, {"l/s", "l/s"}, {" lps", "l/s"}, {"mbh", "MBH"}, {"btu", "Btu/h"},
        {" tons", "tons of refrigeration"}, {" tr ", "TR (tons of refrigeration)"}, {"gr/lb", "gr/lb"}, {"lb/h", "lb/h"},
        {"in.w.g", "in.w.g."}, {"in.wg", "in.w.g."}, {"inhg", "inHg"}, {" wb", "wet bulb (WB)"},
        {"wet bulb", "wet bulb (WB)"}, {"mokrego termometru", "wet bulb (WB)"}, {"feuchtkugel", "wet bulb (WB)"},
        {"% sat", "percentage saturation"}, {" sf ", "square feet"}, {"sq ft", "square feet"}, {" ft ", "feet"}};
    for (const auto& [igla, etykieta] : kIgly)
        if (t.contains(QLatin1String(igla))) dodaj(QLatin1String(etykieta));
    return lista.join(QStringLiteral(", "));
}

// Each line starting with "USUN:" names a fragment, and the prompt is cut from that fragment to
// the end of its line. The line feed and any text before the fragment stay. With the prompt
// "A\nBCD\nE" and "USUN: CD" the result is "A\nB\nE". The return value is the number of cuts made,
// and prompt is changed in place.
int ZastosujWariantPromptu(QString& prompt, const QString& wariant)
{
    const qsizetype przed = prompt.size();
    int usuniete = 0;
    for (const QString& surowa : wariant.split(u'\n')) {
        const QString linia = surowa.trimmed();
        if (linia.isEmpty() || linia.startsWith(u'#') || !linia.startsWith(QLatin1String("USUN:"))) continue;
        // The prefix "USUN:" is five characters long. An empty fragment has to be skipped, because
        // indexOf finds an empty string at position 0 and the first line of the prompt would be
        // removed.
        const QString fragment = linia.mid(5).trimmed();
        if (fragment.isEmpty()) continue;
        const QString cytat = u'"' + fragment.left(40) + QStringLiteral("...\"");
        // Only the first exact occurrence is cut, and the search runs on the prompt as the earlier
        // lines have left it. To remove a second occurrence, the variant must repeat the line.
        const qsizetype p = prompt.indexOf(fragment);
        // A fragment that is not found goes into the test trace and the remaining lines are still
        // applied, so a variant can be carried out in part.
        if (p < 0) {
            selftest::ZapiszSladTestu(QStringLiteral("BATCH: wariant promptu - NIE ZNALEZIONO akapitu ") + cytat);
            continue;
        }
        qsizetype k = prompt.indexOf(u'\n', p);
        // The last line of the prompt has no line feed after it, so the cut then runs to the end
        // of the text.
        if (k < 0) k = prompt.size();
        prompt.remove(p, k - p);
        ++usuniete;
        selftest::ZapiszSladTestu(QStringLiteral("BATCH: wariant promptu - usunieto akapit ") + cytat + QStringLiteral(" (") +
                                  QString::number(k - p) + QStringLiteral(" znakow)"));
    }
    if (usuniete > 0)
        selftest::ZapiszSladTestu(QStringLiteral("BATCH: prompt systemowy po wariancie: ") + QString::number(prompt.size()) +
                                  QStringLiteral(" znakow (bylo ") + QString::number(przed) +
                                  QStringLiteral("), usunietych akapitow: ") + QString::number(usuniete));
    return usuniete;
}

// Lays out the prompt and the question under their own headings, each with its length. The lengths
// are QString sizes, that is UTF-16 units, so they can differ from the size in bytes of the UTF-8
// file the caller writes.
QString TekstZrzutuPromptu(const QString& prompt, const QString& pytanie)
{
    const QString n = QStringLiteral("\r\n");
    return QStringLiteral("=== PROMPT SYSTEMOWY (czesc \"system\") ===") + n + QStringLiteral("znakow: ") +
           QString::number(prompt.size()) + n + n + prompt + n + n +
           QStringLiteral("=== PYTANIE UZYTKOWNIKA (czesc \"user\") ===") + n + QStringLiteral("znakow: ") +
           QString::number(pytanie.size()) + n + pytanie + n;
}

}  // namespace assistant
