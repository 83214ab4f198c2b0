#pragma once
// One picture of the installation data: drawn on white with antialiasing and
// written as a BMP into the folder, and the caption every picture uses.
// Shared by the picture tools.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <functional>

inline bool ZapiszObrazek(const QString& folder, const char* nazwa, int w, int h,
                          const std::function<void(QPainter&)>& rysuj)
{
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    rysuj(p);
    p.end();
    const QString plik = QDir(folder).filePath(QString::fromLatin1(nazwa));
    if (!obraz.save(plik, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
        return false;
    }
    return true;
}

// A caption in black at `gdzie` (its baseline), `rozmiar` pixels high.
inline void Napis(QPainter& p, const QPointF& gdzie, const QString& tekst, int rozmiar = 12, bool gruby = false)
{
    QFont f = p.font();
    f.setPixelSize(rozmiar);
    f.setBold(gruby);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(gdzie, tekst);
}
