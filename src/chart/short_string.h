#pragma once
// Fixed-capacity strings of the chart records: at most N characters held in
// place, so that a record holding them copies in one assignment and compares
// as a whole. Assigning a longer text keeps its first N characters. Equality is
// exact (same length, same characters, case counts). Characters are UTF-16 code
// units; a character outside the Basic Multilingual Plane is never split by a cut.
// Conversion to a single-byte code page for the chart file is done by the file
// writer, one character to one byte.
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

template <int N>
class TShortString {
    static_assert(N > 0 && N < 256, "a ShortString holds 1..255 characters");

public:
    static constexpr int Pojemnosc = N;  // capacity [characters]

    TShortString() = default;
    TShortString(QStringView s) { assign(s); }
    TShortString(const QString& s) { assign(QStringView(s)); }
    TShortString(const char* utf8) { assign(QString::fromUtf8(utf8)); }

    TShortString& operator=(QStringView s) { assign(s); return *this; }
    TShortString& operator=(const QString& s) { assign(QStringView(s)); return *this; }
    TShortString& operator=(const char* utf8) { assign(QString::fromUtf8(utf8)); return *this; }

    QString str() const { return QString(reinterpret_cast<const QChar*>(chars_.data()), len_); }
    QStringView view() const { return QStringView(chars_.data(), len_); }
    int length() const { return len_; }
    bool isEmpty() const { return len_ == 0; }
    void clear() { *this = TShortString(); }

    // The characters past the length are always zero, so the defaulted
    // comparison is an exact comparison of the text.
    bool operator==(const TShortString&) const = default;
    friend bool operator==(const TShortString& a, QStringView b) { return a.view() == b; }
    friend bool operator==(const TShortString& a, const QString& b) { return a.view() == QStringView(b); }
    friend bool operator==(const TShortString& a, const char* utf8) { return a.str() == QString::fromUtf8(utf8); }

private:
    void assign(QStringView s)
    {
        qsizetype n = std::min<qsizetype>(s.size(), N);
        if (n > 0 && n < s.size() && s.at(n - 1).isHighSurrogate()) --n;
        chars_.fill(0);
        if (n > 0) std::memcpy(chars_.data(), s.utf16(), size_t(n) * sizeof(char16_t));
        len_ = std::uint8_t(n);
    }

    std::uint8_t len_ = 0;
    std::array<char16_t, N> chars_{};
};
