// The golden set on the UI thread: the collecting mode is on inside a scope
// guard, every request goes through the model client as a user's would, and
// the suite pumps the pending events in 50 ms rounds while the request runs,
// which is where the reply (and a Cancel click) arrives.
#include "selftest/ui/golden_set_suite.h"

#include "assistant/confirmation.h"
#include "assistant/language.h"
#include "assistant/model_request.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "selftest/golden_set.h"
#include "selftest/ui/suite_progress.h"

#include <QFile>
#include <QThread>

#include <exception>
#include <memory>

namespace selftest {

int LimitOczekiwanZlotegoZbioru = 1200;
bool ZlotyZbiorTrwa = false;

namespace {

const QString kPlikZbioru = QStringLiteral("testy_asystenta.txt");
const QString kPlikWyniku = QStringLiteral("testy_wynik.txt");

// The collecting mode set for the suite and put back, with the collected
// texts emptied, however the suite ends.
class TStrazZbierania {
public:
    TStrazZbierania() : poprzedni_(assistant::TrybTestuAsystenta), trwa_(ZlotyZbiorTrwa)
    {
        assistant::TrybTestuAsystenta = true;
        ZlotyZbiorTrwa = true;
    }
    ~TStrazZbierania()
    {
        assistant::TrybTestuAsystenta = poprzedni_;
        assistant::OdpowiedzTestowa = {};
        ZlotyZbiorTrwa = trwa_;
    }
    TStrazZbierania(const TStrazZbierania&) = delete;
    TStrazZbierania& operator=(const TStrazZbierania&) = delete;

private:
    bool poprzedni_, trwa_;
};

QString Czytaj(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

QString SciezkaZlotegoZbioru() { return SciezkaWyniku(kPlikZbioru); }

void ZapiszDomyslnyZlotyZbior()
{
    const QString sciezka = SciezkaZlotegoZbioru();
    if (sciezka.isEmpty() || QFile::exists(sciezka)) return;
    ZapiszPlikWyniku(sciezka, DomyslnyZlotyZbior());
}

void TestZlotegoZbioru(const TOknoZlotegoZbioru& okno)
{
    using assistant::WybierzTekstJezyka;
    ZapiszDomyslnyZlotyZbior();
    const QList<TTestZloty> testy = CzytajZlotyZbior(Czytaj(SciezkaZlotegoZbioru()));
    const int n = int(testy.size());
    if (n == 0) {
        if (okno.Komunikat)
            okno.Komunikat(QStringLiteral("VY GRAF"), WybierzTekstJezyka(QStringLiteral("Brak testow w pliku testy_asystenta.txt"),
                                                                        QStringLiteral("No tests in testy_asystenta.txt")));
        return;
    }
    const QString ile = Liczba(n);
    if (!assistant::PotwierdzOKAnuluj(WybierzTekstJezyka(
            QStringLiteral("Uruchomic ") + ile +
                QStringLiteral(" testow asystenta? Kazdy test to jedno zapytanie do modelu jezykowego (zuzywa limit "
                               "klucza). Komendy NIE beda wykonywane - projekt zostanie nietkniety."),
            QStringLiteral("Run ") + ile +
                QStringLiteral(" assistant tests? Each test is one request to the language model (it uses the key's "
                               "quota). Commands will NOT be executed - your project stays untouched."))))
        return;

    std::unique_ptr<TOknoPostepuZestawu> oknoPostepu;
    TPostepZestawu postep = okno.Postep;
    if (!postep) {
        oknoPostepu = std::make_unique<TOknoPostepuZestawu>(
            okno.Rodzic, WybierzTekstJezyka(QStringLiteral("Test asystenta"), QStringLiteral("Assistant test")));
        postep = oknoPostepu->Postep();
    }

    QStringList linie{QStringLiteral("=== TEST ASYSTENTA (golden-set) ===")};
    int zaliczone = 0;
    int wykonane = 0;  // counted tests gone through, sent or not
    bool przerwano = false;
    try {
        const TStrazZbierania straz;
        for (const TTestZloty& t : testy) {
            if (przerwano) break;
            ++wykonane;
            if (!t.DoWyslania()) continue;  // counted, never sent: it cannot pass
            assistant::OdpowiedzTestowa = {};
            assistant::AsystentZapytajLLM(t.Polecenie);
            for (int r = 0; assistant::ZapytanieWToku && r < LimitOczekiwanZlotegoZbioru; ++r) {
                if (!postep(wykonane, n)) {
                    // The running request's reply is dropped when it comes.
                    assistant::OdrzucOdpowiedz = true;
                    przerwano = true;
                    break;
                }
                QThread::msleep(50);
            }
            if (!przerwano && assistant::ZapytanieWToku) {
                // Out of time: the late reply is dropped, and the next test's
                // request goes out at once instead of waiting behind it.
                assistant::OdrzucOdpowiedz = true;
                assistant::ZapytanieWToku = false;
                assistant::LicznikZakonczonych = assistant::LicznikZapytan;
            }
            const QString otrzymane = assistant::OdpowiedzTestowa.Komendy.trimmed();
            const bool ok = ZaliczonyTestZloty(otrzymane, t.Fragment);
            if (ok) ++zaliczone;
            linie << LinieTestuZlotego(t, otrzymane, ok);
            if (!przerwano && !postep(wykonane, n)) przerwano = true;
        }
    } catch (const std::exception&) {
        return;  // the collecting mode is back; no result file
    }

    linie.insert(1, LiniaWynikuZlotego(zaliczone, n));
    if (przerwano && wykonane < n)
        linie << QStringLiteral("[UWAGA] przerwano po ") + Liczba(wykonane) + QStringLiteral(" z ") + ile;
    oknoPostepu.reset();
    ZapiszPlikWyniku(SciezkaWyniku(kPlikWyniku), linie);

    if (okno.PokazAsystenta) okno.PokazAsystenta();
    assistant::AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Test asystenta: "), QStringLiteral("Assistant test: ")) +
                                 Liczba(zaliczone) + u'/' + ile +
                                 WybierzTekstJezyka(QStringLiteral(" zaliczonych. Szczegoly w pliku testy_wynik.txt"),
                                                    QStringLiteral(" passed. Details in testy_wynik.txt")));
    if (okno.Komunikat) okno.Komunikat(QStringLiteral("VY GRAF - test asystenta"), linie.join(QStringLiteral("\r\n")));
}

}  // namespace selftest
