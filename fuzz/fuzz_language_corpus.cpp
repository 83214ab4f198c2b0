// The understanding corpus ("testy_jezyka.txt") on any bytes: read by the
// reading rules and judged case by case through the whole result file, with
// a parser whose outcome the input decides (a command of one or two lines, or
// a reason), so every row of the judge is reached.
#include "selftest/language_corpus.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const QList<selftest::TZdanieKorpusu> zdania = selftest::CzytajKorpusJezyka(tekst);
    for (const selftest::TZdanieKorpusu& z : zdania)
        // No field keeps a blank at its ends.
        if (z.Jezyk.trimmed() != z.Jezyk || z.Zdanie.trimmed() != z.Zdanie || z.Oczekiwane.trimmed() != z.Oczekiwane)
            std::abort();

    const selftest::TRozbiorZdania rozbior = [](const QString& zdanie, const QString& jezyk, QString& powod,
                                                QString& komenda) {
        switch (zdanie.size() % 3) {
        case 0: komenda = zdanie; break;
        case 1: komenda = jezyk + QStringLiteral("\r\n") + zdanie.toLower(); break;
        default: powod = zdanie.left(5); break;
        }
    };
    for (const bool odtworzony : {false, true}) {
        int poprawne = -1, ocenione = -1;
        const QStringList linie = selftest::LinieTestuJezyka(tekst, odtworzony, QStringLiteral("testy_jezyka.txt"), rozbior,
                                                             {}, &poprawne, &ocenione);
        if (ocenione != int(zdania.size()) || poprawne < 0 || poprawne > ocenione) std::abort();
        if (linie.size() < 2 + (odtworzony ? 4 : 0) + ocenione) std::abort();
        if (!linie[1].startsWith(QStringLiteral("WYNIK: "))) std::abort();
    }
    selftest::LiczbaLiniiKorpusu(tekst);
    selftest::KomendaKorpusu(tekst);
    return 0;
}
