// A downloaded key list on any bytes: the pool, the models, and the scrambler
// round trip of every key it descrambled.
#include "assistant/model_io/key_list.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString klucz = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01");
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const assistant::TListaKluczy l =
        assistant::RozbierzListeKluczy(tekst, klucz, [](const QString& k) { return k.startsWith(QLatin1String("sk-")); });
    for (const QString& k : l.pula) {
        if (k.isEmpty()) std::abort();
        // A descrambled key scrambles back to a line that reads as the same key.
        if (k.startsWith(QLatin1String("sk-")) && assistant::OdszyfrujXor(assistant::SzyfrujXor(k, klucz), klucz) != k)
            std::abort();
    }
    return 0;
}
