// The code-page text fields on any bytes: the first byte picks the code page
// and the field capacity, the rest is a record image read as ShortString fields
// at every offset, decoded as plain text, and written back.
#include "platform/codepage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {
constexpr int kCodePages[] = {1250, 1252, 1254, 1257, 437};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const int codePage = kCodePages[(data[0] & 7) % 5];
    const QByteArrayView image(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int capacity = 1 + (data[0] >> 3) * 8;   // 1..249

    const QString all = platform::ToUnicode(image, codePage);
    const QByteArray back = platform::FromUnicode(all, codePage);
    // Every byte reads as one character and every character writes one byte;
    // what was written reads and writes again unchanged.
    if (all.size() != image.size() || back.size() != image.size()) std::abort();
    if (platform::FromUnicode(platform::ToUnicode(back, codePage), codePage) != back) std::abort();

    for (qsizetype offset = 0; offset <= image.size() + 1; offset += 1 + capacity / 4) {
        QString field;
        const bool read = platform::ReadShortString(image, offset, capacity, field, codePage);
        if (read != (offset < image.size())) std::abort();
        if (field.size() > capacity) std::abort();
        QByteArray copy = image.toByteArray();
        platform::WriteShortString(copy, offset, capacity, field, codePage);
        if (copy.size() < offset + capacity + 1) std::abort();
        QString again;
        platform::ReadShortString(copy, offset, capacity, again, codePage);
        if (again != field && platform::FromUnicode(again, codePage) != platform::FromUnicode(field, codePage))
            std::abort();
    }
    bool truncated = false;
    const QByteArray encoded = platform::EncodeShortString(all, capacity, codePage, &truncated);
    if (encoded.size() != capacity + 1) std::abort();
    if (platform::DecodeShortString(encoded, capacity, codePage).size() > capacity) std::abort();
    return 0;
}
