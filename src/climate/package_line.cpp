// The package line scrambler: position i of a line maps printable ASCII c to
// 32 + ((k_i - (c - 32)) mod 95), an involution for any k_i; k_i mixes the
// key's UTF-8 bytes with the position so that equal characters differ along
// the line.
#include "climate/package_line.h"

#include <QByteArray>

namespace climate {

QString OdszyfrujLinieKlimatu(const QString& linia, const QString& klucz)
{
    const QByteArray k = klucz.toUtf8();
    QString out = linia;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out[i].unicode();
        if (c < 32 || c > 126) continue;
        const int ki = (k.isEmpty() ? 0 : static_cast<unsigned char>(k[i % k.size()])) + int(i % 95) * 7;
        const int r = ((ki - (int(c) - 32)) % 95 + 95) % 95;
        out[i] = QChar(char16_t(32 + r));
    }
    return out;
}

}  // namespace climate
