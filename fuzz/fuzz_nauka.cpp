// The learned examples file on any bytes: reuse and the examples never fail,
// a reused command keeps no "|" and comes with the request it was found by,
// and the examples are at most the lines asked for, each in its form.
#include "assistant/learning/learned_examples.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList linie = assistant::LinieNauki(bajty);
    // Sentences taken from the file itself, so that some fit.
    QStringList zdania = {QStringLiteral("dobierz centrale 5000 m3/h, t=-5"), QStringLiteral("wstaw punkt 20")};
    for (qsizetype i = 0; i < linie.size() && i < 4; ++i) zdania << linie[i].section(u'\t', 0, 0) + QStringLiteral(" 7");
    for (const QString& z : zdania) {
        QString komenda, wzorzec;
        assistant::NaukaDopasujWzorzecWLiniach(linie, z, komenda, wzorzec);
        if (komenda.contains(u'|') || komenda.isEmpty() != wzorzec.isEmpty()) std::abort();
        const QString przyklady = assistant::NaukaPrzykladyZLinii(linie, z, 2);
        if (przyklady.count(QStringLiteral("input: ")) > 2 || (!przyklady.isEmpty() && !przyklady.endsWith(u'\n')))
            std::abort();
    }
    return 0;
}
