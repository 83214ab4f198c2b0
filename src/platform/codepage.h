#pragma once
// Single-byte Windows code pages (1250, 1252, 1254, 1257) to and from Unicode,
// and the ShortString fields of byte-image files: a length byte followed by
// the characters in a code page, in a fixed field of capacity + 1 bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The code page of the program's own byte-image files (the texts are Polish).
inline constexpr int kShortStringCodePage = 1250;

// True for the code pages this module converts: 1250, 1252, 1254, 1257.
bool IsSupportedCodePage(int codePage);

// Unicode → code page. A character the code page cannot hold becomes '?';
// `replaced` (when given) receives how many were replaced. An unsupported code
// page gives every non-ASCII character as '?'.
QByteArray FromUnicode(const QString& text, int codePage, int* replaced = nullptr);

// Code page → Unicode; never fails. A byte the code page leaves undefined
// (0x81 in 1252, for example) becomes the character of the same number
// (U+0081), as the Windows conversion does; an unsupported code page reads the
// bytes as Latin-1.
QString ToUnicode(QByteArrayView bytes, int codePage);

// The capacity + 1 bytes of a ShortString[capacity] field (capacity 1..255):
// the length byte, the text in the code page cut to `capacity` characters, and
// zeros after it. `truncated` (when given) tells whether the text was cut.
QByteArray EncodeShortString(const QString& text, int capacity, int codePage = kShortStringCodePage,
                             bool* truncated = nullptr);

// Reads a ShortString[capacity] field. The length byte is clamped to the
// capacity and to the bytes present in `field`; an empty view reads as "".
QString DecodeShortString(QByteArrayView field, int capacity, int codePage = kShortStringCodePage);

// The same at an offset of a record image. Writing grows `image` with zeros
// when the field reaches beyond its end. Reading a field that starts beyond
// the image returns false and leaves `out` empty; a field cut short by the end
// of the image reads the characters present.
void WriteShortString(QByteArray& image, qsizetype offset, int capacity, const QString& text,
                      int codePage = kShortStringCodePage);
bool ReadShortString(QByteArrayView image, qsizetype offset, int capacity, QString& out,
                     int codePage = kShortStringCodePage);

}  // namespace platform
