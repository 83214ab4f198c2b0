// The unit-system self-test's source scans on any file text: the private-copy
// and settings-pair matchers never fail, name only converters, each once per
// key, and their two layers add exactly one check each.
#include "selftest/unit_checks.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace selftest::jednostki;
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<TZrodlo> zrodla = {{QStringLiteral("src/a/a.cpp"), tekst}, {QStringLiteral("src/physics/b.cpp"), tekst}};
    const QStringList kopie = PlikiZKopiaPrzelicznika(zrodla);
    if (kopie.size() > 1 || (kopie.size() == 1 && kopie[0] != QLatin1String("src/a/a.cpp"))) std::abort();
    for (const auto& [klucz, nazwy] : KluczeRejestru(zrodla)) {
        if (klucz.isEmpty() || nazwy.isEmpty()) std::abort();
        if (QSet<QString>(nazwy.begin(), nazwy.end()).size() != nazwy.size()) std::abort();
        for (const QString& n : nazwy)
            if (!NazwyPrzelicznikow().contains(n)) std::abort();
    }
    TRaport r;
    WarstwaKopii(r, zrodla);
    WarstwaRejestru(r, zrodla);
    if (r.Wszystkie != 2) std::abort();
    return 0;
}
