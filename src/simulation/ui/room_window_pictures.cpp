// The room simulation window's pictures: the room in section and in plan
// beside the schematic's labels, and the four status pictures that tell
// during a run with automatic supply whether the unit heats, cools, dries or
// humidifies. All are picture controls the image cache keeps sharp.
#include "simulation/ui/simulation_windows.h"

#include "simulation/engine/results.h"

#include "platform/paths.h"
#include "shell/ui/image_cache.h"

#include <QPixmap>

namespace simulation {

namespace {

// A picture of the installation's calc folder; a picture that cannot be read
// leaves its control empty.
void Wczytaj(TImage* obraz, const char* plik)
{
    QPixmap p;
    const QString sciezka = platform::InstallationFile(QStringLiteral("calc/") + QString::fromLatin1(plik));
    if (!sciezka.isEmpty()) p.load(sciezka);
    obraz->setPixmap(p);
}

}  // namespace

TImage* TForm48::ObrazSchematu48(const char* nazwa, const char* plik, QWidget* rodzic)
{
    auto* o = new TImage(rodzic);
    o->setObjectName(QString::fromLatin1(nazwa));
    o->setMinimumSize(160, 100);
    Wczytaj(o, plik);
    return o;
}

std::array<TImage*, 4> TForm48::UtworzObrazkiStanu48(QWidget* rodzic)
{
    static const struct {
        const char* nazwa;
        const char* plik;
        const char* podpowiedz;
    } kStany[4] = {{"ImageGrzanie", "stan_grzanie.bmp", "HEATING"},
                   {"ImageChlodzenie", "stan_chlodzenie.bmp", "COOLING"},
                   {"ImageOsuszanie", "stan_osuszanie.bmp", "DEHUMIDIFICATION"},
                   {"ImageNawilzanie", "stan_nawilzanie.bmp", "HUMIDIFICATION"}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* o = new TImage(rodzic);
        o->setObjectName(QString::fromLatin1(kStany[i].nazwa));
        o->setToolTip(QString::fromLatin1(kStany[i].podpowiedz));
        o->setFixedSize(32, 32);
        Wczytaj(o, kStany[i].plik);
        o->hide();
        ObrazkiStanu48[i] = o;
    }
    return ObrazkiStanu48;
}

void TForm48::UstawObrazkiStanu48(const double* wiersz)
{
    // StatusKroku leaves everything off outside the automatic modes or
    // without a controlled flow.
    const StatusCentrali s = StatusKroku(wiersz, int(wiersz[static_cast<int>(Kol::nawiew)]));
    const bool stany[4] = {s.grzanie, s.chlodzenie, s.osuszanie, s.nawilzanie};
    for (std::size_t i = 0; i < 4; ++i)
        if (ObrazkiStanu48[i]) ObrazkiStanu48[i]->setVisible(stany[i]);
}

void TForm48::UkryjObrazkiStanu48()
{
    for (TImage* o : ObrazkiStanu48)
        if (o) o->hide();
}

void TForm48::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    SharpenFormImages(this);
}

}  // namespace simulation
