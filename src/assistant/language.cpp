// Message language and the background translation: the per-language cache
// (read once per language, saved whole after every batch), the queue of
// templates, and one batch at a time sent through the network layer, whose
// completion arrives on the UI thread.
#include "assistant/language.h"

#include "assistant/mascot.h"
#include "assistant/model_io/json_writer.h"
#include "assistant/model_io/translation_format.h"
#include "assistant/model_keys.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/net/net_async.h"
#include "platform/save_file.h"
#include "platform/program_settings.h"
#include "selftest/batch_mode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace assistant {

QStringList TlumaczeniaKomunikatow;
QStringList KolejkaTlumaczen;
// Guards partia and jezykPartii, which hold one batch at a time. A reload for another language
// leaves it set, so the new language waits until the running batch ends.
bool TlumaczenieWToku = false;
// Set when a batch for the current language brings no usable answer; WczytajTlumaczenia lifts it.
bool TlumaczenieWstrzymane = false;
QString JezykTlumaczen;

namespace {

constexpr int kMaksPartii = 25;

bool pamiecIstnieje = false;  // the cache and the queue exist (after the first load)
QStringList partia;           // templates of the running batch
QString jezykPartii;          // the language file the running batch translates for

// False as well while no application object exists. The lists and flags here have no lock, so
// translation keeps to this one thread.
bool WatekUI()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString ZnajdzTlumaczenie(const QString& wzor) { return ZnajdzWPamieci(TlumaczeniaKomunikatow, wzor); }

void DodajDoKolejkiTlumaczen(const QString& angielski)
{
    // WczytajTlumaczenia empties the queue when it loads, so a template added before that would be
    // lost.
    if (!pamiecIstnieje) return;
    QStringList liczby;
    const QString wzor = ZamienLiczbyNaZnaczniki(angielski, liczby);
    if (ZnajdzTlumaczenie(wzor).isEmpty() && !KolejkaTlumaczen.contains(wzor)) KolejkaTlumaczen.append(wzor);
}

// The program's web address, kept out of translations: the installation setting.
QString AdresWww() { return platform::AdresWwwProgramu(); }

void ZakonczPartieTlumaczen(const QStringList& wyniki)
{
    // Results for a language left meanwhile belong to no cache.
    const bool tenSamJezyk = jezykPartii == JezykTlumaczen;
    // Answers are matched to templates by position alone. With 24 answers for 25 templates nothing
    // tells which one is absent, so the whole batch is refused; a failed request arrives as an
    // empty list and ends the same way.
    if (tenSamJezyk && wyniki.size() == partia.size() && !wyniki.isEmpty() && pamiecIstnieje) {
        for (qsizetype i = 0; i < partia.size(); ++i) {
            // An empty answer is not stored, yet its template leaves the queue below; the next
            // showing of the message queues it again.
            if (!wyniki[i].isEmpty() && ZnajdzTlumaczenie(partia[i]).isEmpty())
                TlumaczeniaKomunikatow.append(partia[i] + u'\t' + wyniki[i]);
            // Removed by value, not by position, because the queue may have been emptied and
            // refilled while the request ran.
            KolejkaTlumaczen.removeAll(partia[i]);
        }
        ZapiszTlumaczenia();
        UstawPodpowiedzMaskotki();
        PrzerysujWykres();
    } else if (tenSamJezyk) {
        // Without this stop the last line of the function would send the same failing templates
        // again at once, and so on without end.
        TlumaczenieWstrzymane = true;
    }
    // Cleared only after the refresh above: a message looked up there could otherwise start a new
    // batch, whose templates the next line would wipe.
    TlumaczenieWToku = false;
    partia.clear();
    // Works through a long queue batch by batch: 60 templates go out as 25, 25 and 10.
    if (!TlumaczenieWstrzymane && !KolejkaTlumaczen.isEmpty()) AsystentTlumaczWTle();
}

}  // namespace

QString WybierzTekstJezyka(const QString& polski, const QString& angielski)
{
    return core::CzyPolski() ? polski : PrzetlumaczKomunikat(angielski);
}

bool CzyJezykObcy()
{
    const QString plik = core::KodJezyka;
    return !plik.isEmpty() && plik != u"pl.lng" && plik != u"en.lng";
}

QString PrzetlumaczKomunikat(const QString& angielski)
{
    if (!CzyJezykObcy() || !WatekUI()) return angielski;
    // Must come before the lookup, so that a template is not answered from the cache of the
    // previous language.
    if (!pamiecIstnieje || JezykTlumaczen != core::KodJezyka) WczytajTlumaczenia();
    QStringList liczby;
    const QString wzor = ZamienLiczbyNaZnaczniki(angielski, liczby);
    const QString tlumaczenie = ZnajdzTlumaczenie(wzor);
    if (!tlumaczenie.isEmpty()) return WstawLiczby(tlumaczenie, liczby);
    if (!KolejkaTlumaczen.contains(wzor)) KolejkaTlumaczen.append(wzor);
    // Also called when the template was queued earlier, since that call may have found no chat
    // key; the queue then starts moving once a key exists.
    if (!KolejkaTlumaczen.isEmpty()) AsystentTlumaczWTle();
    return angielski;
}

// Only the first two letters of the language file name count: "de.lng" gives
// "asystent_tlum_de.txt". Empty without a data folder, and the translations then last only for the
// run.
QString PodajPlikTlumaczen()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) return {};
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("asystent_tlum_") + core::KodJezyka.left(2) + QStringLiteral(".txt"));
}

void WczytajTlumaczenia()
{
    TlumaczeniaKomunikatow.clear();
    KolejkaTlumaczen.clear();
    // Has to be set before the two messages are queued below, as DodajDoKolejkiTlumaczen does
    // nothing without it.
    pamiecIstnieje = true;
    TlumaczenieWstrzymane = false;
    JezykTlumaczen = core::KodJezyka;
    const QString plik = PodajPlikTlumaczen();
    QFile f(plik);
    if (!plik.isEmpty() && f.open(QIODevice::ReadOnly)) TlumaczeniaKomunikatow = CzytajPlikTlumaczen(f.readAll());
    // These waiting messages are queued before anything shows them, so they head the first batch.
    // The file is read first because templates already translated are not queued.
    DodajDoKolejkiTlumaczen(QStringLiteral("Thinking..."));
    DodajDoKolejkiTlumaczen(QStringLiteral("One moment - still processing the previous question."));
}

void ZapiszTlumaczenia()
{
    if (!pamiecIstnieje || !CzyJezykObcy()) return;
    const QString plik = PodajPlikTlumaczen();
    if (!plik.isEmpty()) platform::SaveFile(plik, ZapiszPlikTlumaczen(TlumaczeniaKomunikatow));
}

QString PodajNazweJezykaUI()
{
    // Keyed by the letters of the language files, which are not always ISO 639 codes: Swedish is
    // "se" here but "sv" there. The model therefore gets a name, and the bare code only for a
    // language not listed.
    static const char* const kNazwy[][2] = {
        {"de", "German"}, {"es", "Spanish"}, {"fr", "French"}, {"it", "Italian"}, {"nl", "Dutch"},
        {"pt", "Portuguese"}, {"se", "Swedish"}, {"no", "Norwegian"}, {"fi", "Finnish"}, {"dk", "Danish"},
        {"cz", "Czech"}, {"sk", "Slovak"}, {"si", "Slovenian"}, {"hr", "Croatian"}, {"hu", "Hungarian"},
        {"lt", "Lithuanian"}, {"lv", "Latvian"}, {"ee", "Estonian"}, {"tr", "Turkish"}, {"ru", "Russian"},
        {"gr", "Greek"}, {"ro", "Romanian"}, {"bg", "Bulgarian"}};
    const QString kod = core::KodJezyka.left(2);
    for (const auto& p : kNazwy)
        if (kod == QLatin1String(p[0])) return QString::fromLatin1(p[1]);
    return QStringLiteral("the language with ISO code \"") + kod + u'"';
}

QByteArray CialoPartiiTlumaczen(const QStringList& partiaWzorow, const QString& jezyk, const QString& model,
                                bool bezTemperatury)
{
    // Two demands carry the rest of the code: unchanged placeholders, because WstawLiczby puts the
    // numbers back into them, and the same order and count, because ZakonczPartieTlumaczen pairs
    // answers with templates by index.
    const QString system =
        QStringLiteral("Translate the short UI messages of an HVAC psychrometrics application (VY-GRAF) from English into ")
        + jezyk + QStringLiteral(". Keep the placeholders {0},{1},... EXACTLY unchanged. ")
        + QStringLiteral("Do not translate: VY-GRAF, ") + AdresWww()
        + QStringLiteral(", command words in quotes (like \"klucz\", \"pomoc\"), ")
        + QStringLiteral("units and technical symbols. Reply with ONLY a JSON array of the translated strings, ")
        + QStringLiteral("same order and count as the input array, nothing else.");
    const QString uzytkownik = QString::fromLatin1(JsonTablicaTekstow(partiaWzorow));
    TObiektJson cialo;
    cialo.DodajTekst(QStringLiteral("model"), model);
    // With bezTemperatury the member is left out altogether, not sent with another value.
    if (!bezTemperatury) cialo.DodajLiczbe(QStringLiteral("temperature"), 0);
    cialo.DodajLiczbe(QStringLiteral("max_tokens"), 2000);
    cialo.Dodaj(QStringLiteral("messages"),
                JsonTablica({TObiektJson().DodajTekst(QStringLiteral("role"), QStringLiteral("system"))
                                 .DodajTekst(QStringLiteral("content"), system).Json(),
                             TObiektJson().DodajTekst(QStringLiteral("role"), QStringLiteral("user"))
                                 .DodajTekst(QStringLiteral("content"), uzytkownik).Json()}));
    return cialo.Json();
}

void AsystentTlumaczWTle()
{
    if (TlumaczenieWToku || TlumaczenieWstrzymane || KolejkaTlumaczen.isEmpty() || !WatekUI()) return;
    // A batch run activates every window and the messages it shows stay
    // queued: nothing goes out to translate them.
    if (selftest::TrybWsadowy) return;
    const QString klucz = PobierzKluczCzatu();
    // Nothing has changed up to here, so the queue simply waits for a later call.
    if (klucz.isEmpty()) return;
    TlumaczenieWToku = true;
    // A copy: the templates stay queued until the answer comes, which keeps the same message from
    // being queued twice meanwhile.
    partia = KolejkaTlumaczen.mid(0, kMaksPartii);
    // Remembered because a reload may change JezykTlumaczen while the request runs; the answer is
    // used only if the two still agree at the end.
    jezykPartii = JezykTlumaczen;

    platform::net::Zadanie z;
    z.adres = PodajAdresCzatu();
    z.metoda = platform::net::Metoda::Post;
    z.limitPolaczeniaMs = 8000;
    z.limitOdpowiedziMs = 30000;
    // A batch of short lines: the text default's 8 MiB in 2 minutes.
    z.UstawGranice(platform::net::GraniceTekstu);
    z.naglowki = {{"Authorization", "Bearer " + klucz.toUtf8()}, {"Content-Type", "application/json"}};
    z.cialo = CialoPartiiTlumaczen(partia, PodajNazweJezykaUI(), PodajModelCzatu(), RozpoznajDostawce(klucz) == 9);

    // Owned by the application, so a batch still running at exit is cancelled and joined.
    auto* p = new platform::net::Pobieranie(std::move(z), QCoreApplication::instance());
    // Runs inside a signal of p, so p is released with deleteLater and not deleted on the spot.
    // ZakonczPartieTlumaczen may already create the next request before p is gone.
    QObject::connect(p, &platform::net::Pobieranie::Zakonczono, p, [p](const platform::net::Wynik& w) {
        const QStringList wyniki = w.Udane() ? OdczytajOdpowiedzTlumaczenia(w.cialo) : QStringList{};
        p->deleteLater();
        ZakonczPartieTlumaczen(wyniki);
    });
    p->Rozpocznij();
}

}  // namespace assistant
