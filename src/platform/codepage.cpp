// Code-page conversion through glibc iconv. Conversion runs over the whole text
// at once; where iconv stops at a character it cannot convert, that character
// is replaced ('?' when encoding, the same-numbered character when decoding)
// and the conversion resumes after it.
#include "platform/codepage.h"

#include <QList>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <vector>

namespace platform {
namespace {

const char* iconvName(int codePage)
{
    switch (codePage) {
    case 1250: return "WINDOWS-1250";
    case 1252: return "WINDOWS-1252";
    case 1254: return "WINDOWS-1254";
    case 1257: return "WINDOWS-1257";
    default: return nullptr;
    }
}

const char* utf32Name()
{
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-32LE" : "UTF-32BE";
}

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return cd_; }

private:
    iconv_t cd_;
};

// Every code page here, and the ASCII fallback, holds ASCII unchanged: such
// text (most names, and every empty field of a record) needs no converter.
bool Ascii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}
bool Ascii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

}  // namespace

bool IsSupportedCodePage(int codePage)
{
    return iconvName(codePage) != nullptr;
}

QByteArray FromUnicode(const QString& text, int codePage, int* replaced)
{
    if (Ascii(QStringView(text))) {
        if (replaced) *replaced = 0;
        return text.toLatin1();
    }
    int count = 0;
    QByteArray out;
    const QList<uint> ucs4 = text.toUcs4();
    const char* name = iconvName(codePage);
    Converter conv(name ? name : "ASCII", utf32Name());
    if (!conv.valid()) {
        for (uint c : ucs4) {
            const bool ascii = c < 128;
            out += ascii ? static_cast<char>(c) : '?';
            count += ascii ? 0 : 1;
        }
        if (replaced) *replaced = count;
        return out;
    }
    std::vector<char> buffer(static_cast<size_t>(ucs4.size()) + 16);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(ucs4.constData()));
    size_t inLeft = static_cast<size_t>(ucs4.size()) * sizeof(uint);
    while (inLeft > 0) {
        char* dst = buffer.data();
        size_t dstLeft = buffer.size();
        const size_t rc = iconv(conv.handle(), &in, &inLeft, &dst, &dstLeft);
        out.append(buffer.data(), static_cast<qsizetype>(dst - buffer.data()));
        if (rc != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: one character the code page cannot hold.
        out += '?';
        ++count;
        in += sizeof(uint);
        inLeft -= std::min(inLeft, sizeof(uint));
    }
    if (replaced) *replaced = count;
    return out;
}

QString ToUnicode(QByteArrayView bytes, int codePage)
{
    if (Ascii(bytes)) return QString::fromLatin1(bytes.data(), bytes.size());
    const char* name = iconvName(codePage);
    Converter conv(utf32Name(), name ? name : "ISO-8859-1");
    if (!name || !conv.valid()) return QString::fromLatin1(bytes.data(), bytes.size());
    std::vector<char32_t> decoded;
    decoded.reserve(static_cast<size_t>(bytes.size()));
    std::vector<char32_t> buffer(static_cast<size_t>(bytes.size()) + 4);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        char* dst = reinterpret_cast<char*>(buffer.data());
        size_t dstLeft = buffer.size() * sizeof(char32_t);
        const size_t rc = iconv(conv.handle(), &in, &inLeft, &dst, &dstLeft);
        const size_t produced = static_cast<size_t>(dst - reinterpret_cast<char*>(buffer.data())) / sizeof(char32_t);
        decoded.insert(decoded.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(produced));
        if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
        // An undefined byte: the character of the same number.
        decoded.push_back(static_cast<unsigned char>(*in));
        ++in;
        --inLeft;
    }
    return QString::fromUcs4(decoded.data(), static_cast<qsizetype>(decoded.size()));
}

QByteArray EncodeShortString(const QString& text, int capacity, int codePage, bool* truncated)
{
    capacity = std::clamp(capacity, 1, 255);
    QByteArray bytes = FromUnicode(text, codePage);
    const bool cut = bytes.size() > capacity;
    if (cut) bytes.truncate(capacity);
    if (truncated) *truncated = cut;
    QByteArray field(capacity + 1, '\0');
    field[0] = static_cast<char>(bytes.size());
    std::copy(bytes.cbegin(), bytes.cend(), field.begin() + 1);
    return field;
}

QString DecodeShortString(QByteArrayView field, int capacity, int codePage)
{
    if (field.isEmpty()) return {};
    capacity = std::clamp(capacity, 1, 255);
    qsizetype length = static_cast<unsigned char>(field[0]);
    length = std::min({length, static_cast<qsizetype>(capacity), field.size() - 1});
    return ToUnicode(field.sliced(1, length), codePage);
}

void WriteShortString(QByteArray& image, qsizetype offset, int capacity, const QString& text, int codePage)
{
    if (offset < 0) return;
    const QByteArray field = EncodeShortString(text, capacity, codePage);
    if (image.size() < offset + field.size()) image.resize(offset + field.size(), '\0');
    std::copy(field.cbegin(), field.cend(), image.begin() + offset);
}

bool ReadShortString(QByteArrayView image, qsizetype offset, int capacity, QString& out, int codePage)
{
    out.clear();
    if (offset < 0 || offset >= image.size()) return false;
    out = DecodeShortString(image.sliced(offset), capacity, codePage);
    return true;
}

}  // namespace platform
