// The self-test corpora on any bytes: the same text read as the foreign-market
// prompts ("prompty_swiatowe.txt"), as its replay file ("_sym.txt") and as the
// golden set ("testy_asystenta.txt"), with the judges and result lines of each.
#include "selftest/golden_set.h"
#include "selftest/prompt_corpus.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const QList<QPair<QString, QString>> odpowiedzi = selftest::CzytajOdpowiedziPowtorki(tekst);
    for (const selftest::TPromptSwiatowy& p : selftest::CzytajPromptySwiatowe(tekst)) {
        // A sentence is never empty, and no field keeps a blank at its ends.
        if (p.Zdanie.isEmpty() || p.Zdanie.trimmed() != p.Zdanie || p.Id.trimmed() != p.Id) std::abort();
        selftest::JezykRynku(p.Rynek, QStringLiteral("pl"));
        selftest::OdpowiedzPowtorki(odpowiedzi, p.Id);
        if (selftest::LinieKomend(p.Zdanie).isEmpty()) std::abort();
    }
    for (const auto& [id, odpowiedz] : odpowiedzi)
        if (id.isEmpty()) std::abort();

    for (const selftest::TTestZloty& t : selftest::CzytajZlotyZbior(tekst)) {
        const bool ok = selftest::ZaliczonyTestZloty(tekst, t.Fragment);
        const QStringList linie = selftest::LinieTestuZlotego(t, tekst, ok);
        if (linie.size() != (ok ? 1 : 3)) std::abort();
    }
    selftest::CzyModelRozumujacy(tekst);
    return 0;
}
