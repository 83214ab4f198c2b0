// The picture cache and the About box: rendering from the first capture at the
// control's size, the skip list, forgetting, a picture put in later, and the
// About box's version, logo link and cache calls.
#include "shell/ui/image_cache.h"
#include "shell/ui/shell_windows.h"
#include "shell/version.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

namespace {

QImage Wzor()
{
    // Sharp edges, so that every rescale shows in the pixels.
    QImage w(40, 30, QImage::Format_RGB32);
    w.fill(Qt::white);
    QPainter p(&w);
    p.fillRect(0, 0, 20, 15, Qt::red);
    p.fillRect(20, 15, 20, 15, Qt::blue);
    return w;
}

TImage* Obrazek(QWidget* okno, const QString& nazwa, const QImage& obraz, QSize rozmiar)
{
    auto* o = new TImage(okno);
    o->setObjectName(nazwa);
    o->setPixmap(QPixmap::fromImage(obraz));
    o->resize(rozmiar);
    return o;
}

QImage Pokazany(const TImage* o) { return o->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(ImageCache, RendersFromTheFirstCaptureAtTheControlsSize)
{
    QWidget okno;
    TImage* o = Obrazek(&okno, "Image1", Wzor(), QSize(80, 60));
    TImage* pusty = Obrazek(&okno, "Image2", Wzor(), QSize(0, 0));
    SharpenFormImages(&okno);
    EXPECT_EQ(ImageCacheEntry(pusty), nullptr);  // 0 × 0: no entry
    ASSERT_NE(ImageCacheEntry(o), nullptr);
    EXPECT_EQ(o->pixmap().size(), QSize(80, 60));
    const QImage pierwszy = Pokazany(o);
    EXPECT_EQ(ImageCacheEntry(o)->SourceBitmap.size(), QSize(40, 30));

    o->resize(200, 150);
    SharpenFormImages(&okno);
    EXPECT_EQ(o->pixmap().size(), QSize(200, 150));
    o->resize(80, 60);
    SharpenFormImages(&okno);
    EXPECT_EQ(Pokazany(o), pierwszy);  // from the capture, not from the larger copy

    // The skip list ignores letter case.
    o->resize(100, 70);
    SharpenFormImagesExcept(&okno, {"image1"});
    EXPECT_EQ(o->pixmap().size(), QSize(80, 60));

    // A picture put in after the first rendering is shown and survives a resize.
    QImage nowy(10, 10, QImage::Format_RGB32);
    nowy.fill(Qt::green);
    o->setPixmap(QPixmap::fromImage(nowy));
    SharpenFormImages(&okno);
    EXPECT_EQ(Pokazany(o).pixel(50, 35), QColor(Qt::green).rgb());
    o->resize(60, 40);
    SharpenFormImages(&okno);
    EXPECT_EQ(Pokazany(o).size(), QSize(60, 40));
    EXPECT_EQ(Pokazany(o).pixel(30, 20), QColor(Qt::green).rgb());

    ForgetFormImages(&okno);
    EXPECT_EQ(ImageCacheEntry(o), nullptr);
    QWidget inne;
    ForgetFormImages(&inne);  // never rendered: nothing
    ForgetFormImages(nullptr);
}

TEST(ImageCache, AnEntryGoesWithItsControl)
{
    QWidget okno;
    TImage* o = Obrazek(&okno, "Image1", Wzor(), QSize(50, 50));
    SharpenImage(o);
    ASSERT_NE(ImageCacheEntry(o), nullptr);
    delete o;
    EXPECT_EQ(ImageCacheEntry(o), nullptr);
}

TEST(AboutBox, VersionAndLogoLink)
{
    shell::TForm1 okno;
    // Shown, the box holds the logo, what the program is, its version and the rights.
    okno.show();
    EXPECT_FALSE(okno.Image1->pixmap().isNull());
    const std::pair<const char*, const char*> teksty[] = {
        {"Label1", "Wykres h-x powietrza wilgotnego i kalkulatory dla projektantów HVAC"},
        {"Label3", "Wersja programu:"},
        {"Label10", "1.8.170"},
        {"Label5", "Wszelkie prawa zastrzeżone"}};
    for (const auto& [nazwa, tekst] : teksty) {
        auto* l = okno.findChild<QLabel*>(nazwa);
        ASSERT_NE(l, nullptr) << nazwa;
        EXPECT_EQ(l->text(), QString::fromUtf8(tekst)) << nazwa;
        EXPECT_TRUE(l->isVisible()) << nazwa;
        EXPECT_TRUE(okno.rect().contains(QRect(l->mapTo(&okno, QPoint()), l->size()))) << nazwa;
    }
    okno.hide();
    EXPECT_EQ(okno.findChild<QLabel*>("Label10")->text(), "1.8.170");
    EXPECT_EQ(QString::fromLatin1(shell::WersjaProgramu), "1.8.170");
    EXPECT_EQ(okno.findChild<QGroupBox*>("GroupBox1")->title(), "VY GRAF");
    EXPECT_EQ(okno.findChild<QPushButton*>("BitBtn1")->text(), "ZAMKNIJ");
    QList<QUrl> otwarte;
    okno.OtworzAdres = [&](const QUrl& u) {
        otwarte << u;
        return true;
    };
    okno.Image1Click();
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_EQ(otwarte[0].scheme(), "https");
    EXPECT_EQ(okno.Image1->toolTip(), shell::TForm1::AdresStrony());

    // The window renders its logo when it paints.
    okno.Image1->setPixmap(QPixmap::fromImage(Wzor()));
    okno.show();
    okno.FormPaint();
    EXPECT_EQ(okno.Image1->pixmap().size(), okno.Image1->size());
    EXPECT_NE(ImageCacheEntry(okno.Image1), nullptr);
    okno.FormDestroy();
    EXPECT_EQ(ImageCacheEntry(okno.Image1), nullptr);
}

}  // namespace
