#pragma once
// Sharp pictures at any window size: each picture control (TImage) is rendered
// at exactly its size by a smooth rescale of the picture first captured from
// it, and only again after its size changed. Entries go with their control at
// the latest; a window forgets its pictures when it is destroyed.
#include <QImage>
#include <QLabel>
#include <QStringList>

class QWidget;

// A window's picture control: a label that shows a picture (windows' ImageN),
// told apart from the labels that show text.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
};

// One cached picture: the first capture and the size it was last rendered at.
struct TImageCacheEntry {
    QImage SourceBitmap;
    int LastWidth = -1;
    int LastHeight = -1;
    qint64 OstatniObraz = 0;  // the picture this cache last put into the control (its cache key)
};

// Creates the dictionary when it does not exist.
void EnsureImageCache();
// Renders one picture control at its size (nothing for a control smaller than
// 1 × 1 or without a picture). A picture put into the control by someone else
// after a rendering becomes the new capture.
void SharpenImage(TImage* image);
// SharpenImage on every picture control of the form; nothing for none.
void SharpenFormImages(QWidget* form);
// The same, skipping the controls named in `names` (any letter case).
void SharpenFormImagesExcept(QWidget* form, const QStringList& names);
// Removes the form's picture controls from the cache.
void ForgetFormImages(QWidget* form);
// The entry of a control, nullptr when it has none (tests).
const TImageCacheEntry* ImageCacheEntry(const TImage* image);
