#pragma once
// Screenshots as JPEG files: the one encoder (24-bit baseline JPEG) and the
// numbered file in the shared temporary folder, written so that nothing
// already lying at the name (a planted link) is followed.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// Encodes a copy of `bitmapa` as a 24-bit baseline JPEG (not progressive) at
// `jakosc` 0..100 into `jpeg`. False for an empty bitmap or a failed encoding.
bool ZapiszJakoJpeg(const QImage& bitmapa, QByteArray& jpeg, int jakosc);

// Writes `jpeg` as `folder`/`nazwa`: a new file created exclusively under a
// fresh name in that folder, then renamed onto the name, so that a file or
// link already there is replaced, never written through. False with the
// reason in `blad`; nothing is left behind on failure.
bool ZapiszPlikZrzutu(const QString& folder, const QString& nazwa, const QByteArray& jpeg, QString* blad = nullptr);

}  // namespace platform
