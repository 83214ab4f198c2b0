// The chat-completions exchange of one model request: the body (members in a
// fixed order, plain ASCII), the history chosen for it, and the attempts with
// their failover, back-off and error texts. The network goes through the
// shared layer; no key appears in any text this file produces.
#include "assistant/model_request.h"

#include "assistant/model_io/json_writer.h"
#include "assistant/model_io/tools.h"
#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "platform/net/net.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace assistant {

bool ZapytanieWToku = false;
int LicznikZapytan = 0;
int LicznikZakonczonych = 0;

// The same switch as the options' tools switch (the setting "ASYSTENTTOOLS").
std::atomic<bool>& ProtokolTekstowy = AsystentBezNarzedzi;
QString OstatniUzytyModel;
// These limits count per attempt, not per request: a strong-tier request that uses all 8 attempts
// at 5 minutes each can run for about 40 minutes, plus the waits between attempts.
int LimitOdpowiedziSilnyMs = 120000;
int LimitOdpowiedziZwyklyMs = 60000;
int LimitCalkowitySilnyMs = 5 * 60 * 1000;
int LimitCalkowityZwyklyMs = 3 * 60 * 1000;
qint64 MaksOdpowiedziModeluBajtow = 8LL * 1024 * 1024;
std::function<QByteArray()> DefinicjeNarzedzi = [] { return AsystentNarzedzia(); };
// Calls and members left out of the command lines are logged (either thread).
KonwersjaWywolan KonwersjaNarzedzi = [](const QJsonArray& wywolania) {
    const TKomendyNarzedzi k = WywolaniaNaKomendy(wywolania);
    for (const QString& o : k.odrzucone) ZapiszLogAsystenta(QStringLiteral("NARZEDZIA"), o);
    return k.linie;
};
// Called without a test for emptiness, unlike `DefinicjeNarzedzi`, so a replacement must be a
// callable function.
std::function<void(int)> UspijWatek = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };

namespace {

// Put in front of every error text, so the receiver tells a failure from a model reply by the
// first character of `Wynik`.
const QChar kBlad(0x0001);

QByteArray Wiadomosc(const QString& rola, const QString& tresc)
{
    return TObiektJson().DodajTekst(QStringLiteral("role"), rola).DodajTekst(QStringLiteral("content"), tresc).Json();
}

QString TekstPropozycji(const QString& komenda)
{
    return QStringLiteral("PENDING PROPOSAL: the program has ALREADY prepared this analysis and is waiting for the user to "
                          "accept the assumptions before drawing anything: \"") +
           komenda +
           QStringLiteral("\". Nothing has been drawn yet. Read the user message as an answer to that question. Rules: "
                          "any form of yes (for example \"jest ok narysuj\", \"akceptuje\", \"dawaj\", \"zgoda\", "
                          "\"moze byc\", \"rysuj\") -> answer exactly with the command \"przyjmij\"; acceptance with one "
                          "value changed -> \"przyjmij <klucz>=<wartosc>\" (for example \"przyjmij wymiany=25\"); a "
                          "refusal -> \"odrzuc\"; a message about something else entirely -> answer it normally, the "
                          "proposal stays pending. Never claim to have drawn or computed the system while the proposal "
                          "is pending.");
}

// Follows the chart state in the same system message and tells the model whether to defend the
// design or to edit it. Both variants steer it towards a difference command, because a full one
// replaces the drawn layout.
QString OgonStanu(bool zarzut)
{
    if (zarzut)
        return QStringLiteral("  -- The user is NOT giving a new order: they are QUESTIONING this design. Answer in the "
                              "\"odp\" field with the numbers of this unit (all in the CURRENT SYSTEM block). Send "
                              "commands only when the objection proves right, and then only a difference command "
                              "\"analiza zmien <key>=<value> [-<key>]\", never a full \"analiza system ...\" command, "
                              "which would wipe the drawn layout.");
    return QStringLiteral("  -- The user is EDITING this analysis. Output a DIFF, not the whole command: \"analiza zmien "
                          "<key>=<value> [-<key>]\" listing only what the user asked to change, keys written as "
                          "section.key (for example \"nagrzewnica.t\", \"chlodnica.tsc\", \"wymiany\", \"nawiew.v\"); "
                          "everything not listed stays unchanged. Send a full \"analiza system ...\" command only when the "
                          "layout changes (a section is added or removed).");
}

// The history messages: the current design thread, else the newest lines
// within 10000 characters after the chart state.
void DodajHistorie(const TZapytanieLLM& z, std::vector<QByteArray>& w)
{
    const QStringList& h = z.HistKopia;
    int start = -1;
    // Searches from the newest line back for the user's last new design order; `mid(2)` drops the
    // "u|" mark before the text is classified.
    for (int i = h.size() - 1; i >= 0; --i)
        if (h[i].startsWith(QLatin1String("u|")) && CzyNoweZlecenieDoboru(h[i].mid(2))) {
            start = i;
            break;
        }
    // An objection takes this branch even when an order was found: the chart state then stands in
    // for the older conversation, and the index found above is replaced. When an order was found
    // and nothing is questioned, the thread goes out from that order on, without the character
    // budget.
    if (start < 0 || z.zarzutDoDoboru) {
        if (!z.stanWykresu.trimmed().isEmpty())
            w.push_back(Wiadomosc(QStringLiteral("system"), QStringLiteral("CURRENT CHART STATE (the analysis drawn now): ") +
                                                                z.stanWykresu + OgonStanu(z.zarzutDoDoboru)));
        start = ZnajdzPoczatekHistorii(h, 10000);
    }
    // `start` is never negative here, and with an empty history it is 0, so nothing is added.
    // Lines without "u|" go out in the assistant role, labelled as program output.
    for (int i = start; i < h.size(); ++i) {
        if (h[i].startsWith(QLatin1String("u|")))
            w.push_back(Wiadomosc(QStringLiteral("user"), h[i].mid(2)));
        else
            w.push_back(Wiadomosc(QStringLiteral("assistant"), QStringLiteral("[program output] ") + h[i].mid(2)));
    }
}

// Statuses for which another key is worth trying. 400 and 404 belong here because the next key may
// bring another provider, address and model. A status outside the list, such as 422, ends the
// request at once.
bool StatusPrzelaczenia(int s)
{
    for (int k : {429, 401, 402, 403, 400, 404, 408, 500, 502, 503, 529})
        if (s == k) return true;
    return false;
}

}  // namespace

// Charges lines against the budget from the newest back and returns the index where the counting
// stops. For sizes 1000, 4000, 5000, 3000 and a budget of 10000, the rest is 7000, then 2000; the
// line of 4000 does not fit into that, so the result is 1. The newest line is sent however long it
// is, and an empty list gives 0.
int ZnajdzPoczatekHistorii(const QStringList& linie, int budzet)
{
    if (linie.isEmpty()) return 0;
    int i = linie.size() - 1;
    while (i > 0 && budzet - linie[i].size() > 0) {
        budzet -= linie[i].size();
        --i;
    }
    return std::max(i, 0);
}

// The message order is fixed: system prompt, pending proposal, chart state and history, then the
// question last. `nowaAnaliza` leaves out the history together with the chart state, but not the
// proposal.
QByteArray CialoZapytaniaLLM(const TZapytanieLLM& z, const QString& model, int rodzaj, const QByteArray& narzedzia)
{
    std::vector<QByteArray> wiadomosci{Wiadomosc(QStringLiteral("system"), z.prompt)};
    if (!z.propozycja.trimmed().isEmpty()) wiadomosci.push_back(Wiadomosc(QStringLiteral("system"), TekstPropozycji(z.propozycja)));
    if (!z.nowaAnaliza) DodajHistorie(z, wiadomosci);
    wiadomosci.push_back(Wiadomosc(QStringLiteral("user"), z.pytanie));

    TObiektJson o;
    o.DodajTekst(QStringLiteral("model"), model);
    // Kind 9 gets neither a temperature nor tools, even if the caller passes definitions.
    if (rodzaj != 9) o.DodajLiczbe(QStringLiteral("temperature"), 0);
    o.DodajLiczbe(QStringLiteral("max_tokens"), z.silniejszy ? 8000 : 4000);
    if (!narzedzia.isEmpty() && rodzaj != 9) {
        o.Dodaj(QStringLiteral("tools"), narzedzia);
        o.DodajTekst(QStringLiteral("tool_choice"), QStringLiteral("auto"));
    }
    o.Dodaj(QStringLiteral("messages"), JsonTablica(wiadomosci));
    return o.Json();
}

// Key, model, address and provider kind are read anew on each attempt, because a failover in the
// previous one may have changed them all. The loop ends with a reply, a cancel, a status that
// allows no failover, or no further key or attempt; each of these exits sets `Wynik`.
TWynikLLM WykonajZapytanieLLM(const TZapytanieLLM& z)
{
    TWynikLLM w;
    w.numer = z.numer;
    // The `i < 8` tests below keep the last attempt from moving to a key that nothing would use
    // any more, and make it report its error instead.
    for (int i = 1; i <= 8; ++i) {
        const QString klucz = PobierzKluczCzatu();
        const QString model = PodajModelCzatu();
        const int rodzaj = RozpoznajDostawce(klucz);
        w.UzytyLLM = PodajNazweDostawcy(rodzaj) + QStringLiteral(" / ") + model;
        {
            QMutexLocker l(&ZamekAsystenta());
            OstatniUzytyModel = w.UzytyLLM;
        }
        // Read once per attempt, since another worker may flip the switch meanwhile.
        // `zNarzedziami` then records whether this very attempt sent tools, which the handling of
        // a 400 depends on.
        const bool tekstowy = ProtokolTekstowy;
        QByteArray narzedzia;
        if (!tekstowy && rodzaj != 9 && DefinicjeNarzedzi) narzedzia = DefinicjeNarzedzi();
        const bool zNarzedziami = !narzedzia.isEmpty();

        platform::net::Zadanie zad;
        zad.adres = PodajAdresCzatu();
        zad.metoda = platform::net::Metoda::Post;
        zad.limitPolaczeniaMs = 8000;
        zad.limitOdpowiedziMs = z.silniejszy ? LimitOdpowiedziSilnyMs : LimitOdpowiedziZwyklyMs;
        zad.limitCalkowityMs = z.silniejszy ? LimitCalkowitySilnyMs : LimitCalkowityZwyklyMs;
        zad.maksBajtow = MaksOdpowiedziModeluBajtow;
        zad.naglowki = {{"Authorization", "Bearer " + klucz.toUtf8()}, {"Content-Type", "application/json"}};
        zad.cialo = CialoZapytaniaLLM(z, model, rodzaj, narzedzia);
        zad.anuluj = z.anuluj;
        const platform::net::Wynik r = platform::net::Wykonaj(zad);

        // Tested before the general error branch, which would otherwise take the cancel for a
        // network failure and go on to the next key.
        if (r.blad == platform::net::RodzajBledu::Anulowano) {  // the program is closing: no further attempt
            w.Wynik = kBlad + r.opis;
            break;
        }
        if (r.blad != platform::net::RodzajBledu::Brak) {
            if (i < 8 && PrzelaczNaNastepnyKlucz()) continue;
            w.Wynik = kBlad + MaskujKlucze(r.opis);
            break;
        }
        if (r.status == 200) {
            const TOdpowiedzModelu o = OdczytajOdpowiedzModelu(r.cialo, KonwersjaNarzedzi);
            w.Wynik = o.Wynik();
            // The counts are overwritten, not summed: after an empty 200 and a retry that
            // succeeds, only the later exchange is reported.
            w.TokUzyte = o.razem;
            w.TokWe = o.we;
            w.TokWy = o.wy;
            w.TokCacheHit = o.cacheTrafien;
            w.TokCacheMiss = o.cachePudel;
            if (!w.Wynik.isEmpty()) break;
            if (i < 8 && PrzelaczNaNastepnyKlucz()) continue;
            // The keys are masked before the cut to 200 characters; cutting first could split a
            // key, and the remaining piece would no longer match.
            w.Wynik = kBlad + QStringLiteral("EMPTY 200: ") + PodajNazweDostawcy(rodzaj) + QStringLiteral(" (") + model +
                      QStringLiteral(") zwrocil pusta odpowiedz. ") + MaskujKlucze(QString::fromUtf8(r.cialo)).left(200);
            break;
        }
        // Must come before the failover test, whose list also contains 400. The first 400 with
        // tools is blamed on the tools, so the next attempt goes out without them and without a
        // key change. That attempt has `zNarzedziami` false, so another 400 falls through to the
        // failover. The switch is global and stays on for later requests.
        if (r.status == 400 && zNarzedziami && i < 8) {
            ProtokolTekstowy = true;
            ZapiszLogAsystenta(QStringLiteral("TOOLS"),
                               QStringLiteral("dostawca odrzucil narzedzia (400) - przechodze na protokol tekstowy"));
            continue;
        }
        // The order of the conditions matters: `PrzelaczNaNastepnyKlucz` moves the key position,
        // so it may run only once the status qualifies.
        if (i < 8 && StatusPrzelaczenia(r.status) && PrzelaczNaNastepnyKlucz()) {
            // Only rate-limit and overload answers wait, and longer each time: 450 ms after
            // attempt 1, 1350 ms after attempt 7.
            if (r.status == 429 || r.status == 503 || r.status == 529) UspijWatek(i * 150 + 300);
            continue;
        }
        w.Wynik = kBlad + QStringLiteral("HTTP ") + QString::number(r.status) + QStringLiteral(": ") +
                  MaskujKlucze(QString::fromUtf8(r.cialo)).left(200);
        break;
    }
    return w;
}

namespace {

// The request workers in flight. Each is joined: a finished one when the next
// starts, the others when the program stops them. Built after the statics a
// worker reads, so that at the very end it is destroyed, and joins, first.
class WatkiZapytan {
public:
    static WatkiZapytan& Te()
    {
        static WatkiZapytan w;
        return w;
    }

    // Runs `praca` on a worker; the completion it returns runs on the
    // application's thread. With `czekaj` the worker stays until the completion
    // has run, or until the workers are stopped (the UI thread never waits for it).
    void Uruchom(std::function<std::function<void()>(const std::atomic_bool* anuluj)> praca, bool czekaj)
    {
        std::lock_guard<std::mutex> l(zamek_);
        // Joins the workers that have finished, so the list does not grow with every request.
        ZlaczZakonczone();
        // Shared between the worker and its list entry, because the entry moves when the vector
        // grows or is swapped out by `Zatrzymaj`.
        auto koniec = std::make_shared<std::atomic_bool>(false);
        watki_.push_back({std::thread([this, praca = std::move(praca), czekaj, koniec] {
                              std::function<void()> gotowe = praca(&anuluj_);
                              // Owned jointly with the posted completion, which may still run
                              // after this worker has stopped waiting and ended.
                              auto wykonane = std::make_shared<std::atomic_bool>(false);
                              bool wyslane = false;
                              {
                                  // Handed over under the lock, so a stop that has begun
                                  // never sees a completion posted after it.
                                  std::lock_guard<std::mutex> l(zamek_);
                                  QCoreApplication* app = QCoreApplication::instance();
                                  if (!zatrzymane_ && app && gotowe) {
                                      QMetaObject::invokeMethod(
                                          app, [gotowe, wykonane] { gotowe(); *wykonane = true; }, Qt::QueuedConnection);
                                      wyslane = true;
                                  }
                              }
                              // The test of `anuluj_` prevents a deadlock: when the UI thread is
                              // blocked joining this worker, it cannot run the completion the
                              // worker is waiting for.
                              while (czekaj && wyslane && !*wykonane && !anuluj_)
                                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
                              *koniec = true;
                          }),
                          koniec});
    }

    // Must not be called from a worker, which would then join itself. A call with no workers
    // returns at once.
    void Zatrzymaj()
    {
        std::vector<Watek> watki;
        {
            // The lock is released before the joins, because a worker takes it to hand over its
            // completion; joining with it held would block both sides for good.
            std::lock_guard<std::mutex> l(zamek_);
            zatrzymane_ = true;
            anuluj_ = true;
            watki.swap(watki_);
        }
        for (Watek& w : watki) w.watek.join();
        // The flags are cleared only after every join, so no worker being stopped can miss the
        // cancel.
        std::lock_guard<std::mutex> l(zamek_);
        zatrzymane_ = false;  // a later request (a test's next case) runs again
        anuluj_ = false;
    }

    ~WatkiZapytan() { Zatrzymaj(); }

private:
    struct Watek {
        std::thread watek;
        std::shared_ptr<std::atomic_bool> koniec;
    };

    // Local statics are destroyed in the reverse order of their completed construction, so
    // whatever is touched here outlives the pool. A new static that workers use should be touched
    // here too.
    WatkiZapytan()
    {
        ZamekAsystenta();
        LogAsystenta();
        TabelaDostawcow();
        platform::net::AdresDozwolony(QStringLiteral("https://127.0.0.1/"));  // the network layer's own statics
        qAddPostRoutine([] { WatkiZapytan::Te().Zatrzymaj(); });
    }

    void ZlaczZakonczone()
    {
        for (auto i = watki_.begin(); i != watki_.end();) {
            // The flag is the last thing a worker sets, so this join hardly waits.
            if (*i->koniec) {
                i->watek.join();
                i = watki_.erase(i);
            } else {
                ++i;
            }
        }
    }

    // Guards `watki_` and `zatrzymane_`. `anuluj_` is atomic because running requests poll it
    // without the lock.
    std::mutex zamek_;
    std::vector<Watek> watki_;
    std::atomic_bool anuluj_{false};
    bool zatrzymane_ = false;
};

}  // namespace

void UruchomZapytanieLLM(TZapytanieLLM z, std::function<void(const TWynikLLM&)> gotowe)
{
    WatkiZapytan::Te().Uruchom(
        [z = std::move(z), gotowe = std::move(gotowe)](const std::atomic_bool* anuluj) mutable -> std::function<void()> {
            // Replaces whatever the caller put there: the pool's flag is the one that stops this
            // request, and it outlives the worker.
            z.anuluj = anuluj;
            const TWynikLLM w = WykonajZapytanieLLM(z);
            if (!gotowe) return {};
            return [gotowe, w] { gotowe(w); };
        },
        false);
}

// `praca` must watch the flag it is given, since stopping the pool waits until it returns. It runs
// after this call may have returned, so it must not hold references to the caller's locals.
void UruchomPraceAsystenta(std::function<std::function<void()>(const std::atomic_bool* anuluj)> praca, bool czekaj)
{
    WatkiZapytan::Te().Uruchom(std::move(praca), czekaj);
}

void ZakonczZapytaniaLLM() { WatkiZapytan::Te().Zatrzymaj(); }

}  // namespace assistant
