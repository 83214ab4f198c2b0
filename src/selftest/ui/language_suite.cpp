// The understanding suite on the program's own local parser: each sentence is
// folded as the dispatcher folds a typed line and parsed with the corpus
// line's language code, imperial units off.
#include "selftest/ui/language_suite.h"

#include "assistant/language.h"
#include "assistant/local/local_parser.h"
#include "assistant/request_text.h"
#include "assistant/session/session.h"
#include "selftest/batch_mode.h"
#include "selftest/language_corpus.h"
#include "selftest/ui/suite_progress.h"
#include "selftest/ui/suites.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace selftest {

namespace {

const QString kPlikKorpusu = QStringLiteral("testy_jezyka.txt");
const QString kPlikWyniku = QStringLiteral("testy_jezyka_wynik.txt");

// The corpus text; false when the file cannot be read.
bool Czytaj(const QString& sciezka, QString& tekst)
{
    QFile f(sciezka);
    // An empty path counts as unreadable, and tekst is left untouched on failure.
    if (sciezka.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    tekst = QString::fromUtf8(f.readAll());
    return true;
}

// Handed to LinieTestuJezyka as its parser callback. The results travel through powod and komenda,
// so a parser that throws halfway leaves in them what it had already stored.
void RozbiorProgramu(const QString& zdanie, const QString& jezyk, QString& powod, QString& komenda)
{
    // A parser fault costs this sentence only: whatever it produced stands.
    try {
        assistant::RozbiorLokalny(assistant::UproscTekst(zdanie, true), jezyk, powod, komenda, false);
    } catch (...) {
    }
}

}  // namespace

QString SciezkaKorpusuJezyka() { return SciezkaWyniku(kPlikKorpusu); }

void ZapiszDomyslnyKorpusJezyka()
{
    const QString sciezka = SciezkaKorpusuJezyka();
    if (sciezka.isEmpty() || QFileInfo::exists(sciezka)) return;
    // Set before the write and whatever its outcome, because TestRozumieniaBezModelu passes the
    // flag on to LinieTestuJezyka.
    KorpusJezykaOdtworzony = true;
    ZapiszPlikWyniku(sciezka, DomyslnyKorpusJezyka());
}

// Batch and menu runs share the parsing and the result file; only a menu run goes on to the panel
// and the message box. Each callback of okno is tested first, since calling an empty std::function
// throws.
void TestRozumieniaBezModelu(const TOknoTestuJezyka& okno)
{
    using assistant::WybierzTekstJezyka;
    const bool menu = !TrybWsadowy;
    ZapiszDomyslnyKorpusJezyka();
    const QString sciezka = SciezkaKorpusuJezyka();
    QString korpus;
    // A failed read does not stop the run: korpus stays empty, and the result file is still
    // written from whatever LinieTestuJezyka returns for it.
    const bool odczytany = Czytaj(sciezka, korpus);
    if (!odczytany && menu && okno.Komunikat)
        okno.Komunikat(QStringLiteral("VY GRAF"),
                       WybierzTekstJezyka(QStringLiteral("Nie mozna odczytac pliku korpusu: "),
                                          QStringLiteral("Cannot read the corpus file: ")) +
                           sciezka);

    // Declared outside the if because postep may come from this window, which therefore has to
    // live until LinieTestuJezyka has returned.
    std::unique_ptr<TOknoPostepuZestawu> oknoPostepu;
    TPostepZestawu postep = okno.Postep;
    // A progress callback supplied by the caller wins; the suite opens its own window only from
    // the menu and with a parent to own it.
    if (!postep && menu && okno.Rodzic) {
        oknoPostepu = std::make_unique<TOknoPostepuZestawu>(
            okno.Rodzic, WybierzTekstJezyka(QStringLiteral("Test rozumienia"), QStringLiteral("Understanding test")));
        postep = oknoPostepu->Postep();
    }

    int poprawne = 0;
    int ocenione = 0;
    const QStringList linie = LinieTestuJezyka(korpus, KorpusJezykaOdtworzony, kPlikKorpusu, RozbiorProgramu, postep,
                                               &poprawne, &ocenione);
    // The progress window goes away before the result is shown, so it does not stay open behind
    // the message box.
    oknoPostepu.reset();
    ZapiszPlikWyniku(SciezkaWyniku(kPlikWyniku), linie);
    if (!menu) return;

    if (okno.PokazAsystenta) okno.PokazAsystenta();
    assistant::AsystentOdpowiedz(
        WybierzTekstJezyka(QStringLiteral("Test rozumienia: "), QStringLiteral("Understanding test: ")) + Liczba(poprawne) +
        u'/' + Liczba(ocenione) +
        WybierzTekstJezyka(QStringLiteral(" poprawnych. Szczegoly w pliku testy_jezyka_wynik.txt"),
                           QStringLiteral(" correct. Details in testy_jezyka_wynik.txt")));
    if (okno.Komunikat) okno.Komunikat(QStringLiteral("VY GRAF - test rozumienia"), linie.join(QStringLiteral("\r\n")));
}

// With an empty TOknoTestuJezyka there is no progress window and no message box; outside a batch
// run the score still goes to the assistant panel.
void TestRozumieniaBezModelu() { TestRozumieniaBezModelu(TOknoTestuJezyka{}); }

}  // namespace selftest
