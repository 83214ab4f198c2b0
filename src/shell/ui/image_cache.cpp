// The picture cache: one entry per picture control, keyed by the control and
// removed when the control is destroyed or its window forgets it; each
// rendering draws the first capture smoothly into a bitmap of the control's size.
#include "shell/ui/image_cache.h"

#include "platform/gui/bitmap_draw.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <memory>

TImage::TImage(QWidget* parent) : QLabel(parent) {}

namespace {

std::unique_ptr<QHash<const TImage*, TImageCacheEntry>>& Cache()
{
    static std::unique_ptr<QHash<const TImage*, TImageCacheEntry>> cache;
    return cache;
}

}  // namespace

void EnsureImageCache()
{
    if (!Cache()) Cache() = std::make_unique<QHash<const TImage*, TImageCacheEntry>>();
}

void SharpenImage(TImage* image)
{
    if (!image || image->width() < 1 || image->height() < 1) return;
    const QPixmap obraz = image->pixmap();
    if (obraz.isNull()) return;
    EnsureImageCache();
    auto& cache = *Cache();
    auto it = cache.find(image);
    if (it == cache.end()) {
        it = cache.insert(image, TImageCacheEntry{obraz.toImage(), -1, -1, 0});
        QObject::connect(image, &QObject::destroyed, [image] {
            if (Cache()) Cache()->remove(image);
        });
    } else if (it->OstatniObraz != 0 && obraz.cacheKey() != it->OstatniObraz) {
        // Someone put a new picture in: it is the capture from now on.
        *it = TImageCacheEntry{obraz.toImage(), -1, -1, 0};
    }
    if (it->SourceBitmap.width() < 1 || it->SourceBitmap.height() < 1) return;
    if (it->LastWidth == image->width() && it->LastHeight == image->height()) return;
    QImage nowy(image->width(), image->height(), QImage::Format_RGB32);
    nowy.fill(Qt::white);
    {
        QPainter p(&nowy);
        platform::RysujBitmapeGDIPlus(it->SourceBitmap, p, nowy.rect());
    }
    image->setScaledContents(false);
    const QPixmap wynik = QPixmap::fromImage(nowy);
    image->setPixmap(wynik);
    it->OstatniObraz = image->pixmap().cacheKey();
    it->LastWidth = image->width();
    it->LastHeight = image->height();
}

void SharpenFormImagesExcept(QWidget* form, const QStringList& names)
{
    if (!form) return;
    for (TImage* obraz : form->findChildren<TImage*>()) {
        if (names.contains(obraz->objectName(), Qt::CaseInsensitive)) continue;
        SharpenImage(obraz);
    }
}

void SharpenFormImages(QWidget* form) { SharpenFormImagesExcept(form, {}); }

void ForgetFormImages(QWidget* form)
{
    if (!form || !Cache()) return;
    for (TImage* obraz : form->findChildren<TImage*>()) Cache()->remove(obraz);
}

const TImageCacheEntry* ImageCacheEntry(const TImage* image)
{
    if (!Cache()) return nullptr;
    auto it = Cache()->constFind(image);
    return it == Cache()->constEnd() ? nullptr : &*it;
}
