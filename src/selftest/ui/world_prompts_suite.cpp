// The foreign-market run on the UI thread: per sentence the gate's verdict,
// the local parse, the assistant's state and key chain put back, then the
// model asked (or the stored answer replayed) with the collecting mode on,
// while the run pumps the pending events in 50 ms polls. The result file
// names, per sentence, the provider and model that really answered.
#include "selftest/ui/world_prompts_suite.h"

#include "assistant/local/local_parser.h"
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "assistant/request_text.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "core/interface_state.h"
#include "platform/numtext.h"
#include "selftest/batch_mode.h"
#include "selftest/prompt_corpus.h"
#include "selftest/report.h"
#include "selftest/test_trace.h"
#include "selftest/ui/suites.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <exception>

namespace selftest {

// The wait loops below read these fields afresh on each pass, so a changed limit takes effect even
// in a wait already under way.
TLimityPrzejazdu LimityPrzejazdu;

namespace {

// A file that cannot be opened gives the same empty string as an empty file; callers cannot tell
// the two apart.
QString Czytaj(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// One poll. The sleep comes on top of the time the event handlers take, so the limits count polls
// and not seconds: 7200 polls last at least 360 s.
void Pompuj()
{
    QCoreApplication::processEvents();
    QThread::msleep(50);
}

// Two signs are needed because either can lag behind the other: with 5 requests counted and 4
// finished the assistant is busy even when the flag is already down.
bool Zajety() { return assistant::ZapytanieWToku || assistant::LicznikZakonczonych < assistant::LicznikZapytan; }

void WyczyscZebrane() { assistant::OdpowiedzTestowa = {}; }

// Waits for the request and whatever the reply handler starts after it.
// True when the sentence ran out of time: its reply is then dropped and the
// counters agree again.
bool CzekajNaOdpowiedz(bool zLaska)
{
    // Counts the polls of the busy loop and of the grace loop together, so a request and its
    // follow-ups share one sentence limit.
    int ile = 0;
    for (;;) {
        while (Zajety()) {
            if (ile >= LimityPrzejazdu.Zdanie) {
                // The flag marks the late reply for dropping. The next two lines make Zajety()
                // false again; without them the next sentence would begin its wait with this one's
                // debt.
                assistant::OdrzucOdpowiedz = true;
                assistant::ZapytanieWToku = false;
                assistant::LicznikZakonczonych = assistant::LicznikZapytan;
                WyczyscZebrane();
                return true;
            }
            Pompuj();
            ++ile;
        }
        // Without grace the first idle look ends the wait, and a follow-up started later is not
        // waited for.
        if (!zLaska) return false;
        // The reply handler may start another request shortly after the idle look. All grace polls
        // run, then a busy assistant sends control back to the outer loop. Reaching the limit
        // while idle is not a timeout and returns false.
        for (int k = 0; k < LimityPrzejazdu.Laska && ile < LimityPrzejazdu.Zdanie; ++k, ++ile) Pompuj();
        if (!Zajety()) return false;
    }
}

// Step 10 of the run, in every case: the collecting mode back, the forced
// language and the collected texts cleared, the replay off and empty.
class TStrazPrzejazdu {
public:
    // The present collecting mode is remembered here, so the guard has to be built before the run
    // turns that mode on.
    explicit TStrazPrzejazdu(bool powtorka) : powtorka_(powtorka), zbieranie_(assistant::TrybTestuAsystenta) {}
    ~TStrazPrzejazdu()
    {
        // The mode returns to the value found on entry and not simply to false, so a caller that
        // was already collecting goes on collecting.
        assistant::TrybTestuAsystenta = zbieranie_;
        assistant::KodJezykaTestu.clear();
        WyczyscZebrane();
        // A live run never turned the replay on, so it leaves the replay's state as it found it.
        if (powtorka_) {
            assistant::TrybOdtwarzania = false;
            assistant::OdpowiedziOdtwarzane.clear();
        }
    }
    TStrazPrzejazdu(const TStrazPrzejazdu&) = delete;
    TStrazPrzejazdu& operator=(const TStrazPrzejazdu&) = delete;

private:
    bool powtorka_, zbieranie_;
};

// What the chart holds, for the trace: the run only collects commands, so the
// chart after it is the chart before it.
QString StanWykresu()
{
    // The checksum of the whole record shows a change that leaves the three counts alone. It is
    // padded to four hex digits, so 255 reads 00ff.
    return QStringLiteral("punktow=%1, przemian=%2, epsilonow=%3, suma rekordu=%4")
        .arg(IlePunktow)
        .arg(IlePrzemian)
        .arg(IleWspolczynnikow)
        .arg(qChecksum(ObrazRekorduWykresu(Wykres)), 4, 16, QChar(u'0'));
}

class TSladWykresu {
public:
    // The state is taken at construction and again in the destructor, so the trace line is written
    // on an early return as well.
    TSladWykresu() : przed_(StanWykresu()) {}
    ~TSladWykresu()
    {
        ZapiszSladTestu(QStringLiteral("SWIATOWE: wykres przed przejazdem: ") + przed_ +
                        QStringLiteral("; po przejezdzie: ") + StanWykresu());
    }
    TSladWykresu(const TSladWykresu&) = delete;
    TSladWykresu& operator=(const TSladWykresu&) = delete;

private:
    QString przed_;
};

// The name is copied under the lock and returned by value, so the caller can use it without
// holding the lock. After a reset it stays empty until a model is noted.
QString UzytyModel()
{
    QMutexLocker l(&assistant::ZamekAsystenta());
    return assistant::OstatniUzytyModel;
}

// The assistant as if no sentence had come before, and the key chain back at
// its start (or on a reasoning model's key).
void WyzerujPrzedZapytaniem()
{
    WyczyscZebrane();
    // Queue, pending questions, history and repair count would otherwise make a sentence's answer
    // depend on the sentences before it.
    assistant::KolejkaWypowiedzi.clear();
    assistant::PytanieOczekujace.clear();
    assistant::PoprzedniePytanieModelu.clear();
    assistant::LicznikPowtorzenPytania = 0;
    assistant::HistoriaRozmowy.clear();
    assistant::PytanieProgramu = false;
    assistant::LicznikNapraw = 0;
    // Called before the lock below is taken, because it takes the same lock itself.
    const bool rozumujacy = WybierzKluczRozumujacy();
    QMutexLocker l(&assistant::ZamekAsystenta());
    // Only without a reasoning key does the chain go back to its start; doing it in both cases
    // would undo the choice just made.
    if (!rozumujacy) assistant::PozycjaKlucza = assistant::PozycjaStartowa;
    assistant::LicznikPrzelaczen = 0;
    // Cleared so that a name found after the sentence belongs to this sentence and not to the
    // previous one.
    assistant::OstatniUzytyModel.clear();
}

QString BezLamania(QString t, const QString& na)
{
    // The two-character break goes first. Otherwise "a\r\nb" would get the separator twice, once
    // for each character.
    t.replace(QStringLiteral("\r\n"), na);
    t.replace(u'\n', na);
    t.replace(u'\r', na);
    return t;
}

}  // namespace

// The inner call is to another overload, the one that returns the language; the assistant's own
// code is handed over for markets it does not know.
void JezykRynku(const QString& kod, QString& jezyk) { jezyk = JezykRynku(kod, assistant::PodajKodJezyka()); }

// The pool is copied under the lock and sorted out without it, then the lock is taken again only
// to set the position. Callers must not hold the lock.
bool WybierzKluczRozumujacy()
{
    QStringList pula;
    {
        QMutexLocker l(&assistant::ZamekAsystenta());
        pula = assistant::PulaKluczy;
    }
    for (int i = 0; i < pula.size(); ++i) {
        const int rodzaj = assistant::RozpoznajDostawce(pula[i]);
        if (rodzaj != 8 && rodzaj != 9) continue;
        QMutexLocker l(&assistant::ZamekAsystenta());
        // The index was found in the copy, so it is used only while the pool still has as many
        // keys; otherwise the position stays untouched.
        if (assistant::PulaKluczy.size() != pula.size()) return false;
        assistant::PozycjaKlucza = i;
        return true;
    }
    return false;
}

bool CzyModelRozumujacy() { return CzyModelRozumujacy(UzytyModel()); }

void PrzejazdPromptowSwiatowych(const QString& plikPromptow, const QString& plikWyniku)
{
    // A missing prompt file ends the run before any state is changed, and no result file is
    // written.
    if (!QFileInfo::exists(plikPromptow)) return;
    const QList<TPromptSwiatowy> prompty = CzytajPromptySwiatowe(Czytaj(plikPromptow));
    const bool powtorka = CzyOdpowiedziSymulowane();
    const bool tanszy = TrybTanszegoModelu;
    QString wynik = plikWyniku;
    QList<QPair<QString, QString>> odpowiedzi;
    QString plikPowtorki;
    // In a replay both the stored answers and the result get their paths from SciezkaSym, and
    // leftovers of an earlier replay are emptied before the mode goes on.
    if (powtorka) {
        plikPowtorki = SciezkaSym(plikPromptow);
        odpowiedzi = CzytajOdpowiedziPowtorki(Czytaj(plikPowtorki));
        assistant::OdpowiedziOdtwarzane.clear();
        assistant::ZapytaniaOdtwarzane.clear();
        assistant::GlebokoscOdtwarzania = 0;
        assistant::TrybOdtwarzania = true;
        wynik = SciezkaSym(plikWyniku);
    }
    // Locals are destroyed in reverse order, so the chart trace below is written first, before
    // this guard puts the assistant's modes back.
    const TStrazPrzejazdu straz(powtorka);
    const TSladWykresu slad;

    QStringList linie{QStringLiteral("=== POLECENIA Z RYNKOW ZAGRANICZNYCH - PRZEJAZD NA ZYWO ==="),
                      QStringLiteral("Kazde zdanie idzie ta sama droga co wpisane recznie. Komendy sa"),
                      QStringLiteral("ZBIERANE, nie wykonywane. \"BRAMKA\" to werdykt lokalny sprzed"),
                      QStringLiteral("zapytania: DO MODELU = zdanie oddane modelowi (tak ma byc dla prozy)."),
                      QString()};
    // The key may arrive through an event, so the wait pumps between looks. A replay needs no key
    // and skips this.
    if (!powtorka) {
        bool jest = false;
        for (int i = 0; i < LimityPrzejazdu.Klucz && !jest; ++i) {
            jest = !assistant::PobierzKluczCzatu().trimmed().isEmpty();
            if (!jest) Pompuj();
        }
        // One more look, because the last poll may have brought the key; with a limit of zero it
        // is the only look.
        if (!jest && assistant::PobierzKluczCzatu().trimmed().isEmpty()) {
            linie << QStringLiteral("[PRZERWANE] Brak klucza API - nie ma czym zapytac modelu.");
            ZapiszPlikWyniku(wynik, linie);
            return;
        }
    }

    {
        // Set under the lock and before the heading below asks for the chat model.
        QMutexLocker l(&assistant::ZamekAsystenta());
        assistant::SilniejszyModel = !tanszy;
    }
    linie << QStringLiteral("POLKA MODELU: ") + (tanszy ? QStringLiteral("TANSZA (flash) - przebieg porownawczy")
                                                         : QStringLiteral("ROZUMUJACA (pro) - jak w normalnej pracy"))
          << QStringLiteral("Dostawca startowy: ") +
                 assistant::PodajNazweDostawcy(assistant::RozpoznajDostawce(assistant::PobierzKluczCzatu())) +
                 QStringLiteral(" / ") + assistant::PodajModelCzatu()
          << QStringLiteral("Uklad jednostek wykresu na starcie: ") +
                 (core::InterfaceState::instance().ip() ? QStringLiteral("IP") : QStringLiteral("SI"))
          << QStringLiteral("UWAGA: przy kazdym zdaniu lancuch kluczy jest COFANY na pozycje")
          << QStringLiteral("startowa. Bez tego jedna nieudana odpowiedz przestawia sesje na")
          << QStringLiteral("slabszego dostawce DO KONCA - i reszta przejazdu ocenia juz inny")
          << QStringLiteral("model, o czym nic w wyniku nie mowi. Dostawca, ktory NAPRAWDE")
          << QStringLiteral("odpowiedzial, jest zapisany przy kazdym zdaniu.");
    if (powtorka)
        linie << QStringLiteral("SYMULACJA: odpowiedzi modelu PODSTAWIONE z pliku ") + QFileInfo(plikPowtorki).fileName() +
                     QStringLiteral(" (") + Liczba(odpowiedzi.size()) +
                     QStringLiteral(" odpowiedzi; Claude w roli deepseek-v4-pro). Zero zapytan do API;")
              << QStringLiteral("rozbior JSON, zbieranie komend, straznik halucynacji - droga produkcyjna.");
    linie << QStringLiteral("SLOWNIK LOKALNY wg rynku promptu (en/de/se/fr/pt; inne: jezyk programu); zdanie, ktore parser")
          << QStringLiteral("lokalny sklada sam, NIE idzie do modelu - tak jak w AsystentWykonaj.") << QString();
    assistant::TrybTestuAsystenta = true;

    // The last three add up to the number of sentences. The first counts sentences handed to the
    // assistant, replayed ones included, but not a second asking: 10 sentences with 3 parsed
    // locally give 7.
    int wyslane = 0, zKomendami = 0, tylkoTekst = 0, bezNiczego = 0;
    for (const TPromptSwiatowy& p : prompty) {
        QString jezyk;
        JezykRynku(p.Rynek, jezyk);
        // The forced language has to cover the gate, the local parse and the request, and is
        // cleared once the answer is in.
        assistant::KodJezykaTestu = jezyk;
        // The verdict is only recorded. Whether the model is asked depends on the local parse
        // below, so a line may say LOKALNIE and still show a model's answer.
        const QString bramka =
            assistant::AsystentBramka(p.Zdanie) ? QStringLiteral("LOKALNIE (!)") : QStringLiteral("DO MODELU");
        QString powod, lokalna;
        // A parser that throws counts as one that passed. Both outputs are emptied, since a
        // half-written command text would otherwise be taken for a finished local parse.
        try {
            assistant::RozbiorLokalny(assistant::UproscTekst(p.Zdanie, true), jezyk, powod, lokalna, false);
        } catch (const std::exception&) {
            powod.clear();
            lokalna.clear();
        }
        const bool lokalnie = !lokalna.trimmed().isEmpty();

        // Done for locally parsed sentences too, so they do not inherit the commands or the model
        // name of the sentence before.
        WyzerujPrzedZapytaniem();
        QElapsedTimer czas;
        czas.start();
        bool poCzasie = false;
        int n = 0;
        if (lokalnie) {
            // Local commands go where the model's commands are collected, so the counting and
            // printing below serve both.
            assistant::OdpowiedzTestowa.Komendy = lokalna;
        } else {
            ++wyslane;
            if (powtorka) {
                // The list holds at most this sentence's answer. An id without a stored answer
                // leaves it empty rather than letting a neighbour's answer through.
                assistant::OdpowiedziOdtwarzane.clear();
                const QString odp = OdpowiedzPowtorki(odpowiedzi, p.Id);
                if (!odp.isEmpty()) assistant::OdpowiedziOdtwarzane.append(odp);
            }
            assistant::AsystentZapytajLLM(p.Zdanie);
            // Read before the wait, so that requests started by the reply handler do not raise the
            // number compared below.
            n = assistant::LicznikZapytan;
            poCzasie = CzekajNaOdpowiedz(true);
            assistant::KolejkaWypowiedzi.clear();
            // In a live run, texts stamped with a lower request number than n are older than this
            // request and are dropped: with n = 12, a stamp of 11 is cleared.
            if (powtorka) assistant::OdpowiedziOdtwarzane.clear();
            else if (assistant::OdpowiedzTestowa.IleZapytan < n) WyczyscZebrane();
        }
        assistant::KodJezykaTestu.clear();

        // Asked again when a weaker model answered: the session must be judged
        // on the reasoning model it normally works with.
        const QString pierwszy = UzytyModel();
        // An empty name means no model was noted, which does not lead to a second asking. The key
        // choice stands last because it moves the key position, and && reaches it only when the
        // rest holds.
        if (!lokalnie && !powtorka && !tanszy && !pierwszy.isEmpty() && !CzyModelRozumujacy(pierwszy) &&
            WybierzKluczRozumujacy()) {
            linie << QStringLiteral("    [powtorka] pierwsza odpowiedz przyszla z ") + pierwszy +
                         QStringLiteral(" - to nie jest model rozumujacy; pytam jeszcze raz");
            {
                // The key position is left alone here, because the condition above has just set
                // it.
                QMutexLocker l(&assistant::ZamekAsystenta());
                assistant::LicznikPrzelaczen = 0;
                assistant::OstatniUzytyModel.clear();
            }
            WyczyscZebrane();
            assistant::KodJezykaTestu = jezyk;
            assistant::AsystentZapytajLLM(p.Zdanie);
            const int c = assistant::LicznikZapytan;
            // This wait has no grace period, and its result replaces the first one, so a timeout
            // reported below is that of the second asking.
            poCzasie = CzekajNaOdpowiedz(false);
            assistant::KolejkaWypowiedzi.clear();
            if (assistant::OdpowiedzTestowa.IleZapytan < c) WyczyscZebrane();
            assistant::KodJezykaTestu.clear();
        }

        const QString komendy = assistant::OdpowiedzTestowa.Komendy;
        const QString odp = assistant::OdpowiedzTestowa.Odpowiedz;
        // Commands take precedence: an answer with both commands and text is counted once, under
        // commands, and blanks alone count as nothing.
        if (!komendy.trimmed().isEmpty()) ++zKomendami;
        else if (!odp.trimmed().isEmpty()) ++tylkoTekst;
        else ++bezNiczego;

        const QString uzyty = UzytyModel();
        // The local case is tested first, because in a replay too a locally parsed sentence uses
        // no stored answer.
        const QString kto = lokalnie   ? QStringLiteral("parser lokalny (model nie pytany)")
                            : powtorka ? QStringLiteral("SYMULACJA (Claude w roli deepseek-v4-pro)")
                            : uzyty.isEmpty() ? QStringLiteral("(nieznany)")
                                              : uzyty;
        const bool ostrzez = !(tanszy || CzyModelRozumujacy(uzyty) || powtorka || lokalnie);
        // The time covers everything since the reset, including grace polls and a second asking,
        // so at the default limits an answered live sentence shows at least 2 s.
        linie << QStringLiteral("--- ") + p.Id + QStringLiteral("  [") + p.Rynek + QStringLiteral("]  (") +
                     numtext::FormatFloat(QStringLiteral("0.0"), double(czas.elapsed()) / 1000.0) +
                     QStringLiteral(" s, odpowiedzial: ") + kto +
                     (ostrzez ? QStringLiteral("  <- NIE rozumujacy!") : QString()) + u')'
              << QStringLiteral("ZDANIE : ") + p.Zdanie
              << QStringLiteral("BRAMKA : ") + bramka + QStringLiteral(" [slownik ") + jezyk +
                     (lokalnie ? QStringLiteral(", model NIE pytany") : QString()) + u']' +
                     (lokalnie ? QStringLiteral("   rozbior lokalny ZLOZYL: ") + BezLamania(lokalna, QStringLiteral(" ;; "))
                               : QStringLiteral("   rozbior lokalny: pas (") + powod + u')');
        if (!komendy.trimmed().isEmpty())
            linie << LinieKomend(komendy);
        else
            linie << (poCzasie ? QStringLiteral("KOMENDY: (PRZEKROCZONY CZAS - model nie odpowiedzial w limicie; zapytanie "
                                                "anulowane)")
                               : QStringLiteral("KOMENDY: (brak)"));
        if (!odp.trimmed().isEmpty()) linie << QStringLiteral("ODP    : ") + BezLamania(odp, QStringLiteral(" "));
        linie << QString();
        WyczyscZebrane();
    }

    // Index 4 is the empty line after the four heading lines, so the totals, known only now, land
    // just under the heading. A line added to that heading has to move this index.
    linie.insert(4, QStringLiteral("WYNIK: ") + Liczba(wyslane) + QStringLiteral(" zapytan; ") + Liczba(zKomendami) +
                        QStringLiteral(" z komendami, ") + Liczba(tylkoTekst) +
                        QStringLiteral(" z sama odpowiedzia tekstowa, ") + Liczba(bezNiczego) +
                        QStringLiteral(" bez niczego"));
    ZapiszPlikWyniku(wynik, linie);
}

}  // namespace selftest
