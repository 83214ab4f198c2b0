// The room simulation window's pictures: the four status pictures from a table
// of records and during a run (hidden by STOP and by the end), and the
// schematic's and the wall window's pictures in the image cache.
#include "room_window_fixture.h"

#include "shell/ui/image_cache.h"
#include "simulation/engine/results.h"
#include "simulation/ui/exceedance_report.h"

#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace simulation;

namespace {

class ObrazkiOkna : public simtest::ZOknemSymulacji {
protected:
    // Names of the status pictures that show, in the order heating, cooling,
    // dehumidification, humidification.
    QStringList Widoczne() const
    {
        QStringList w;
        for (const char* n : {"ImageGrzanie", "ImageChlodzenie", "ImageOsuszanie", "ImageNawilzanie"})
            if (!okno->findChild<TImage*>(n)->isHidden()) w << QString::fromLatin1(n);
        return w;
    }
};

TEST_F(ObrazkiOkna, StatusPicturesFollowTheRecord)
{
    struct Przypadek {
        int nawiew;
        double m_ctrl, dhs, dts, mh;
        QStringList widoczne;
    } przypadki[] = {
        {18, 0.2, -0.02, 0, 0, {"ImageChlodzenie"}},
        {18, 0.2, 0, 0.1, 0, {"ImageGrzanie"}},
        {18, 0.2, 0, 0, -1e-5, {"ImageOsuszanie"}},
        {33, 0.2, 0, 0, 1e-5, {"ImageNawilzanie"}},
        {35, 0.2, -0.02, 0, 1e-5, {"ImageChlodzenie", "ImageNawilzanie"}},
        {18, 0, -0.02, 0.1, 1e-5, {}},
        {17, 0.2, -0.02, 0.1, 1e-5, {}},
    };
    // Every picture starts hidden, with its hint.
    EXPECT_TRUE(Widoczne().isEmpty());
    EXPECT_EQ(okno->findChild<TImage*>("ImageOsuszanie")->toolTip(), "DEHUMIDIFICATION");
    for (const auto& p : przypadki) {
        double w[kKolumn] = {};
        const auto ustaw = [&w](Kol k, double v) { w[static_cast<int>(k)] = v; };
        ustaw(Kol::nawiew, p.nawiew);
        ustaw(Kol::m_ctrl, p.m_ctrl);
        ustaw(Kol::t_pre, 20);
        ustaw(Kol::ts, 20 + p.dts);
        ustaw(Kol::tsd, 20 + p.dts);
        ustaw(Kol::h_pre, 40);
        ustaw(Kol::hs, 40 + p.dhs);
        ustaw(Kol::mh, p.mh);
        okno->UstawObrazkiStanu48(w);
        EXPECT_EQ(Widoczne(), p.widoczne) << p.nawiew << " " << p.m_ctrl << " " << p.dhs << " " << p.mh;
    }
    okno->UkryjObrazkiStanu48();
    EXPECT_TRUE(Widoczne().isEmpty());
}

TEST_F(ObrazkiOkna, AnAutomaticRunShowsTheStatusUntilItStopsOrEnds)
{
    // The exceedance report at the end closes at once.
    const auto przed = PrzedPokazaniemRaportu48;
    PrzedPokazaniemRaportu48 = [](TRaportPrzekroczen48& r) { QTimer::singleShot(0, &r, &QDialog::reject); };
    okno->findChild<QRadioButton*>("RadioButton18")->setChecked(true);
    E("Edit2")->setText("18");
    E("Edit84")->setText("24");
    E("Edit21")->setText("8640000");
    E("Edit4")->setText("10");
    okno->BitBtn6Click();
    ASSERT_TRUE(Czekaj([&] { return !Widoczne().isEmpty() || !SymulacjaTrwa48; }));
    EXPECT_TRUE(SymulacjaTrwa48);
    EXPECT_FALSE(Widoczne().isEmpty());
    okno->BitBtn7Click();
    ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
    EXPECT_TRUE(Widoczne().isEmpty());

    // A run that ends hides them too, though its last record had a status.
    E("Edit21")->setText("3600");
    okno->BitBtn6Click();
    ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
    EXPECT_EQ(okno->Run->wynik().wynik, RunResult::Finished);
    const StepRecords& r = okno->Run->rekordy();
    const std::int64_t ostatni = okno->Run->gotoweRekordy() - 1;
    double w[kKolumn];
    for (int k = 0; k < kKolumn; ++k) w[k] = r(static_cast<Kol>(k), ostatni);
    EXPECT_EQ(w[static_cast<int>(Kol::nawiew)], 18);
    EXPECT_NE(StatusKroku(w, 18), StatusCentrali{});
    EXPECT_TRUE(Widoczne().isEmpty());
    PrzedPokazaniemRaportu48 = przed;
}

TEST_F(ObrazkiOkna, SchematicAndWallPicturesAreSharpAndForgotten)
{
    auto sciana = std::make_unique<TForm55>();
    TImage* obrazy[3] = {okno->findChild<TImage*>("Image1"), okno->findChild<TImage*>("Image2"),
                         sciana->findChild<TImage*>("Image1")};
    for (TImage* o : obrazy) ASSERT_NE(o, nullptr);
    okno->FormActivate();
    sciana->FormActivate();
    for (TImage* o : obrazy) {
        ASSERT_NE(ImageCacheEntry(o), nullptr) << o->objectName().toStdString();
        EXPECT_FALSE(ImageCacheEntry(o)->SourceBitmap.isNull());
        EXPECT_EQ(o->pixmap().size(), o->size());
    }
    // A new size: the next sharpening renders the picture at it.
    for (TImage* o : obrazy) o->resize(o->width() + 37, o->height() + 11);
    okno->FormActivate();
    sciana->FormActivate();
    for (TImage* o : obrazy) {
        EXPECT_EQ(o->pixmap().size(), o->size());
        EXPECT_EQ(ImageCacheEntry(o)->LastWidth, o->width());
    }
    // Destroying the windows leaves no entry of theirs.
    const TImage* wskazniki[3] = {obrazy[0], obrazy[1], obrazy[2]};
    sciana.reset();
    okno.reset();
    for (const TImage* o : wskazniki) EXPECT_EQ(ImageCacheEntry(o), nullptr);
}

}  // namespace
