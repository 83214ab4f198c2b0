// The assistant's voice. MowTekst picks the cloud or the local voice; the
// cloud worker waits up to 10 s for a key, asks the OpenAI speech endpoint
// through the network layer, writes the mp3 into the run's private folder and
// has the UI thread play it, or falls back to the local voice there. The local
// voice chooses among the engine's voices by SAPI-style attribute filters.
#include "assistant/speech.h"

#include "assistant/diacritics.h"
#include "assistant/model_io/json_writer.h"
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "platform/net/net.h"
#include "platform/paths.h"
#include "platform/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

#include <chrono>
#include <thread>

namespace assistant {

bool MowaGotowa = false;
bool GlosAI = true;
std::atomic<bool> BrakKluczaGlosu{false};
bool SAPIGotowe = false;
bool SAPIBlad = false;
std::atomic<int> LicznikPlikowGlosu{0};
std::function<void()> PoWybudzeniu;

std::function<std::unique_ptr<platform::speech::IGlosLokalny>()> UtworzGlosLokalny = [] {
    return platform::speech::UtworzGlosFlite();
};
std::function<std::unique_ptr<platform::speech::IOdtwarzaczMp3>()> UtworzOdtwarzaczMp3 = [] {
    return platform::speech::UtworzOdtwarzaczMp3();
};
std::function<void(int ms)> UspijGlos = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
// The timer starts at the first call, so readings count from there and only the difference between
// two of them means anything.
std::function<qint64()> ZegarMowy = [] {
    static QElapsedTimer zegar;
    if (!zegar.isValid()) zegar.start();
    return zegar.elapsed();
};

namespace {

constexpr int kPytaniaOKlucz = 40;    // asks after the first, 250 ms apart: 10 s at most
constexpr int kPrzerwaKluczaMs = 250;
constexpr qsizetype kNajmniejszeMp3 = 100;  // a body of 100 bytes or less is no speech

// The engines live on the UI thread and are released with the application.
struct TSilniki {
    std::unique_ptr<platform::speech::IGlosLokalny> glos;
    std::unique_ptr<platform::speech::IOdtwarzaczMp3> odtwarzacz;
    bool jestKoniecMowy = false;
    qint64 koniecMowy = 0;  // [ms] of ZegarMowy
    // Set once ZakonczMowe is registered for the application's end; ZakonczMowe leaves it set, so
    // engines made again later do not register it twice.
    bool sprzatanie = false;
};

TSilniki& Silniki()
{
    static TSilniki s;
    return s;
}

// Work handed to the UI thread carries the generation it was handed in;
// ZakonczMowe starts a new one, which drops whatever is still queued.
std::atomic<int> Pokolenie{0};

// Both engine makers call this, so whichever engine comes first registers the cleanup. Qt runs
// post routines while the application object is being destroyed, which releases the engines before
// the static TSilniki itself goes.
void PoSprzataniu()
{
    TSilniki& s = Silniki();
    if (s.sprzatanie) return;
    s.sprzatanie = true;
    qAddPostRoutine([] { ZakonczMowe(); });
}

void ZapamietajKoniecMowy()
{
    Silniki().jestKoniecMowy = true;
    Silniki().koniecMowy = ZegarMowy ? ZegarMowy() : 0;
}

// Runs `f` on the UI thread and waits for it; false when the worker was
// cancelled first (the application ends) and `f` did not run.
bool NaWatkuUI(const std::function<void()>& f, const std::atomic_bool* anuluj)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Queueing to the calling thread and then waiting would block the event loop that has to run
    // the call, so on the UI thread, or without an application, `f` runs directly.
    if (!app || QThread::currentThread() == app->thread()) {
        f();
        return true;
    }
    // The flag is shared because the worker may stop waiting and return while the call is still
    // queued; the lambda's own copy keeps it alive.
    auto wykonane = std::make_shared<std::atomic_bool>(false);
    const int pokolenie = Pokolenie.load();
    QMetaObject::invokeMethod(
        app,
        [f, wykonane, pokolenie] {
            if (pokolenie != Pokolenie.load()) return;
            f();
            *wykonane = true;
        },
        Qt::QueuedConnection);
    // Three things end the wait: the call ran, the worker was cancelled, or ZakonczMowe raised the
    // generation. Without the last, a dropped call would leave the worker polling for a flag that
    // is not going to be set.
    while (!*wykonane && !(anuluj && *anuluj) && pokolenie == Pokolenie.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return *wykonane;
}

bool KluczGlosuDostepny() { return !PodajKluczOpenAI().isEmpty(); }

// The cloud worker: the wait for a key, the cloud, else the local voice.
void PracaGlosu(const QString& tekst, const QString& kod, const std::atomic_bool* anuluj)
{
    bool klucz = KluczGlosuDostepny();
    // The key is asked for once before the loop, so one already there costs no delay; without one
    // the rounds last 40 * 250 ms = 10 000 ms. Cancelling is noticed between the sleeps.
    for (int i = 0; i < kPytaniaOKlucz && !klucz; ++i) {
        if (anuluj && *anuluj) return;
        if (UspijGlos) UspijGlos(kPrzerwaKluczaMs);
        klucz = KluczGlosuDostepny();
    }
    if (anuluj && *anuluj) return;
    if (klucz && MowAI_Core(tekst, anuluj)) return;
    // Asked again after the failed attempt: when a key exists and only the request failed, the
    // flag is false and the next text tries the cloud again; without a key MowTekst goes straight
    // to the local voice.
    BrakKluczaGlosu = !KluczGlosuDostepny();
    NaWatkuUI([tekst, kod] { MowSAPI(tekst, kod); }, anuluj);
}

struct TFiltrGlosu {
    bool meski = false;
    bool maJezyk = false;
    QLocale jezyk;
    bool poprawny = true;
};

TFiltrGlosu CzytajFiltr(const QString& filtr)
{
    TFiltrGlosu f;
    for (const QString& czesc : filtr.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype rowna = czesc.indexOf(u'=');
        // Without "=" the position is -1: left() then returns the whole part as the name, and the
        // value is set empty by hand because mid(0) would return the whole part too.
        const QString nazwa = czesc.left(rowna).trimmed(), wartosc = rowna < 0 ? QString() : czesc.mid(rowna + 1).trimmed();
        if (nazwa.compare(u"Gender", Qt::CaseInsensitive) == 0 && wartosc.compare(u"Male", Qt::CaseInsensitive) == 0) {
            f.meski = true;
        } else if (nazwa.compare(u"Language", Qt::CaseInsensitive) == 0) {
            f.maJezyk = true;
            f.jezyk = JezykSAPI(wartosc);
            if (f.jezyk.language() == QLocale::C) f.poprawny = false;
        } else {
            f.poprawny = false;  // an attribute this engine does not know matches no voice
        }
    }
    return f;
}

bool Pasuje(const platform::speech::TOpisGlosu& g, const TFiltrGlosu& f)
{
    if (f.meski && !g.meski) return false;
    // Language and territory must both agree, so "816" accepts a voice for Portugal but not a
    // Brazilian one.
    return !f.maJezyk || (g.jezyk.language() == f.jezyk.language() && g.jezyk.territory() == f.jezyk.territory());
}

}  // namespace

QString OczyscTekstDoMowy(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar c : tekst) {
        // Tab, CR and LF are below 32 too, so they have to be tested first; otherwise they would
        // be dropped and the words on both sides would run together.
        if (c == u'\t' || c == u'\r' || c == u'\n') wynik += u' ';
        else if (c.unicode() < 32 || c == u'#' || c == u'*' || c == u'`') continue;
        else wynik += c;
    }
    return wynik.trimmed();
}

QString KodJezykaSAPI(const QString& kod)
{
    static const struct { const char* kod; const char* id; } tabela[] = {
        {"pl", "415"}, {"en", "409"}, {"de", "407"}, {"es", "40a"}, {"fr", "40c"}, {"it", "410"},
        {"nl", "413"}, {"pt", "816"}, {"se", "41d"}, {"no", "414"}, {"fi", "40b"}, {"dk", "406"},
        {"cz", "405"}, {"sk", "41b"}, {"si", "424"},
    };
    const QString k = kod.trimmed().toLower();
    for (const auto& w : tabela)
        if (k == QLatin1String(w.kod)) return QString::fromLatin1(w.id);
    return {};
}

QLocale JezykSAPI(const QString& identyfikator)
{
    // Each identifier KodJezykaSAPI can give needs a row here: without one the result is the C
    // locale, CzytajFiltr marks the filter invalid and no voice of that language is chosen.
    static const struct { const char* id; QLocale::Language jezyk; QLocale::Territory kraj; } tabela[] = {
        {"415", QLocale::Polish, QLocale::Poland},         {"409", QLocale::English, QLocale::UnitedStates},
        {"407", QLocale::German, QLocale::Germany},        {"40a", QLocale::Spanish, QLocale::Spain},
        {"40c", QLocale::French, QLocale::France},         {"410", QLocale::Italian, QLocale::Italy},
        {"413", QLocale::Dutch, QLocale::Netherlands},     {"816", QLocale::Portuguese, QLocale::Portugal},
        {"41d", QLocale::Swedish, QLocale::Sweden},        {"414", QLocale::NorwegianBokmal, QLocale::Norway},
        {"40b", QLocale::Finnish, QLocale::Finland},       {"406", QLocale::Danish, QLocale::Denmark},
        {"405", QLocale::Czech, QLocale::CzechRepublic},   {"41b", QLocale::Slovak, QLocale::Slovakia},
        {"424", QLocale::Slovenian, QLocale::Slovenia},
    };
    const QString id = identyfikator.trimmed().toLower();
    for (const auto& w : tabela)
        if (id == QLatin1String(w.id)) return QLocale(w.jezyk, w.kraj);
    return QLocale::c();
}

bool WybierzGlosSAPI(const QString& filtr)
{
    auto& glos = Silniki().glos;
    if (!SAPIGotowe || !glos) return false;
    const TFiltrGlosu f = CzytajFiltr(filtr);
    if (!f.poprawny) return false;
    for (const platform::speech::TOpisGlosu& g : glos->Glosy())
        if (Pasuje(g, f)) return glos->UstawGlos(g);
    return false;
}

// A failed creation is remembered in SAPIBlad and refused from then on, while an engine that
// failed later only loses SAPIGotowe, so the next call builds a new one over the old.
bool InicjujSAPI()
{
    if (SAPIGotowe && Silniki().glos) return true;
    if (SAPIBlad) return false;
    std::unique_ptr<platform::speech::IGlosLokalny> g = UtworzGlosLokalny ? UtworzGlosLokalny() : nullptr;
    if (!g) {
        SAPIBlad = true;
        return false;
    }
    PoSprzataniu();
    g->UstawTempo(0.3);  // SAPI's rate 3 of -10..10
    g->poKoncu = [] { ZapamietajKoniecMowy(); };
    // A failure after speaking began: the next call makes the engine again.
    g->poBledzie = [] { SAPIGotowe = false; };
    Silniki().glos = std::move(g);
    SAPIGotowe = true;
    return true;
}

void MowSAPI(const QString& tekst, const QString& kodJezyka)
{
    const QString t = OczyscTekstDoMowy(tekst);
    if (t.isEmpty() || !InicjujSAPI()) return;
    const QString id = KodJezykaSAPI(kodJezyka);
    const QString meski = QStringLiteral("Gender=Male");
    if (!id.isEmpty()) {
        const QString jezyk = QStringLiteral("Language=") + id;
        // For "pl" the filters tried are "Gender=Male;Language=415", then "Language=415", then
        // "Gender=Male"; when all three fail, the text is still spoken without a new choice of
        // voice.
        if (!WybierzGlosSAPI(meski + u';' + jezyk) && !WybierzGlosSAPI(jezyk)) WybierzGlosSAPI(meski);
    } else {
        WybierzGlosSAPI(meski);
    }
    auto& glos = Silniki().glos;
    if (!SAPIGotowe || !glos || !glos->Mow(t)) SAPIGotowe = false;
}

QByteArray CialoZapytaniaGlosu(const QString& tekst)
{
    TObiektJson o;
    o.DodajTekst(QStringLiteral("model"), QStringLiteral("tts-1"))
        .DodajTekst(QStringLiteral("voice"), QStringLiteral("onyx"))
        .DodajTekst(QStringLiteral("input"), tekst)
        .DodajTekst(QStringLiteral("response_format"), QStringLiteral("mp3"));
    return o.Json();
}

QString PlikGlosu(int n)
{
    const QString folder = platform::KatalogPrywatny();
    if (folder.isEmpty()) return {};
    // The double remainder keeps negative numbers in 0..3, as -1 % 4 is -1 in C++: -1 gives 3, 5
    // gives 1. The names repeat after four files, so the folder does not fill up.
    return QDir(folder).filePath(QStringLiteral("vyglos%1.mp3").arg(((n % 4) + 4) % 4));
}

bool MowAI_Core(const QString& tekst, const std::atomic_bool* anuluj)
{
    try {
        const QString klucz = PodajKluczOpenAI();
        if (klucz.isEmpty()) return false;
        platform::net::Zadanie z;
        z.adres = PodajDostawce(3).host + QStringLiteral("/v1/audio/speech");
        z.metoda = platform::net::Metoda::Post;
        z.naglowki = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + klucz.toUtf8()}};
        z.cialo = CialoZapytaniaGlosu(tekst);
        z.anuluj = anuluj;
        const platform::net::Wynik w = platform::net::Wykonaj(z);
        if (w.blad != platform::net::RodzajBledu::Brak || w.status != 200 || w.cialo.size() <= kNajmniejszeMp3)
            return false;
        // The number is taken only after a usable reply, so failed requests use up no file name;
        // the first file is vyglos1.mp3.
        const QString plik = PlikGlosu(++LicznikPlikowGlosu);
        if (plik.isEmpty() || !platform::SaveFile(plik, w.cialo)) return false;
        return NaWatkuUI([plik] { OdtworzMp3(plik); }, anuluj);
    } catch (...) {
        return false;
    }
}

void OdtworzMp3(const QString& plik)
{
    auto& o = Silniki().odtwarzacz;
    // The player is made once and reused. A failed creation is not remembered, unlike the local
    // voice's, so the next file tries again.
    if (!o) {
        o = UtworzOdtwarzaczMp3 ? UtworzOdtwarzaczMp3() : nullptr;
        if (!o) return;
        PoSprzataniu();
        o->poKoncu = [] { ZapamietajKoniecMowy(); };
    }
    o->Zamknij();
    o->Odtworz(plik);
}

void ZamknijMp3()
{
    if (auto& o = Silniki().odtwarzacz) o->Zamknij();
}

void ZatrzymajMowe()
{
    ZamknijMp3();
    if (SAPIGotowe && Silniki().glos) Silniki().glos->Zatrzymaj();
}

bool MowaTrwa()
{
    const TSilniki& s = Silniki();
    if (s.odtwarzacz && s.odtwarzacz->Gra()) return true;
    if (s.glos && s.glos->Mowi()) return true;
    // With speech ending at 10 000 ms this holds up to 11 499 ms; at 11 500 the difference is 1500
    // and no longer below kOgonMowyMs.
    return s.jestKoniecMowy && ZegarMowy && ZegarMowy() - s.koniecMowy < kOgonMowyMs;
}

void MowTekst(const QString& tekst, const QString& kodJezyka)
{
    if (!MowaGotowa) return;
    QString t = OczyscTekstDoMowy(tekst);
    if (t.isEmpty()) return;
    if (kodJezyka.toLower() == u"pl") t = PrzywrocDiakrytyki(t);
    // A set BrakKluczaGlosu alone does not rule the cloud out: the key is asked for again, so one
    // entered later brings the cloud voice back without a restart.
    if (GlosAI && (!BrakKluczaGlosu || KluczGlosuDostepny())) {
        // The old speech is cut now, since the worker may wait seconds for a key and a reply while
        // it would keep playing.
        ZatrzymajMowe();
        const QString kod = kodJezyka;
        UruchomPraceAsystenta(
            [t, kod](const std::atomic_bool* anuluj) -> std::function<void()> {
                PracaGlosu(t, kod, anuluj);
                return {};
            },
            false);
        return;
    }
    MowSAPI(t, kodJezyka);
}

void ZakonczMowe()
{
    // Raised before anything is released, so a queued call that runs afterwards sees another
    // number and does not make the engines anew.
    ++Pokolenie;
    TSilniki& s = Silniki();
    if (s.odtwarzacz) {
        // The callbacks go first, so that an end or an error reported while stopping does not
        // touch the state being taken down.
        s.odtwarzacz->poKoncu = nullptr;
        s.odtwarzacz->Zamknij();
    }
    if (s.glos) {
        s.glos->poKoncu = nullptr;
        s.glos->poBledzie = nullptr;
        s.glos->Zatrzymaj();
    }
    s.odtwarzacz.reset();
    s.glos.reset();
    s.jestKoniecMowy = false;
    SAPIGotowe = false;
    PoWybudzeniu = nullptr;
}

}  // namespace assistant
