// The material table of the wall window: conductivity, specific heat, density
// and vapour permeability of 52 common building materials.
#include "simulation/engine/materials.h"

#include "core/language_table.h"

namespace simulation {

// Holds fixed material properties and finds the display name for a row. The row number ties the
// parts together: it is both the index into this table and the offset into the language lines, so
// rows cannot be moved or inserted without moving those lines too. Thickness is no part of a row,
// which is why the 16 cm and 20 cm slabs carry equal values. Row 0 holds zeros, so nothing may
// divide by its conductivity. A row too many does not compile, but one too few would leave a last
// entry with a null name.
const std::array<TMaterialProps, kLiczbaMaterialow> Materials{{
    {u"WYBIERZ", 0, 0, 0, 0},
    {u"Styropian EPS 70", 0.038, 1400, 15, 1e-11},
    {u"Styropian EPS 100", 0.036, 1400, 20, 1e-11},
    {u"Styropian EPS 200", 0.033, 1400, 30, 1e-11},
    {u"Styropian XPS", 0.029, 1300, 35, 5e-12},
    {u"PIR", 0.023, 1400, 30, 1e-11},
    {u"PUR natryskowy", 0.025, 1400, 35, 1e-11},
    {u"Wełna mineralna", 0.04, 840, 40, 2e-11},
    {u"Wełna skalna", 0.038, 900, 70, 2e-11},
    {u"Cegła pełna", 0.77, 840, 1800, 3e-12},
    {u"Cegła kratówka", 0.45, 840, 1200, 3e-12},
    {u"Pustak ceramiczny 25cm", 0.28, 840, 900, 3e-12},
    {u"Porotherm 25 P+W", 0.29, 840, 800, 3e-12},
    {u"Porotherm 30 P+W", 0.25, 840, 750, 3e-12},
    {u"Bloczek silikatowy", 1, 900, 1900, 3e-12},
    {u"Beton komórkowy 400", 0.12, 1000, 400, 4e-12},
    {u"Beton komórkowy 500", 0.14, 1000, 500, 4e-12},
    {u"Beton komórkowy 600", 0.16, 1000, 600, 4e-12},
    {u"Keramzytobeton", 0.27, 900, 1000, 3e-12},
    {u"Beton ciężki B25", 1.7, 1000, 2400, 2e-12},
    {u"Beton B20", 1.4, 1000, 2200, 2e-12},
    {u"Beton lekki", 0.6, 900, 1600, 3e-12},
    {u"Wylewka cementowa", 1.2, 1000, 2100, 2e-12},
    {u"Wylewka anhydrytowa", 1, 1000, 2000, 2e-12},
    {u"Zaprawa cementowa", 0.93, 900, 1800, 3e-12},
    {u"Klej do płytek", 0.8, 900, 1500, 3e-12},
    {u"Tynk cementowy", 0.87, 840, 1800, 3e-12},
    {u"Tynk gipsowy", 0.35, 1090, 850, 4e-12},
    {u"Drewno sosnowe", 0.18, 1600, 550, 1e-10},
    {u"Sklejka", 0.13, 1500, 600, 1e-10},
    {u"Płyta OSB", 0.13, 1500, 650, 1e-10},
    {u"Płyta MDF", 0.25, 1500, 750, 8e-11},
    {u"Płyta g-k", 0.25, 1000, 800, 5e-11},
    {u"Folia PE paroizolacja", 0.25, 2000, 920, 1e-14},
    {u"Membrana dachowa", 0.3, 1800, 500, 1e-13},
    {u"Papa bitumiczna", 0.7, 1400, 1200, 5e-13},
    {u"Żelbet (strop)", 2.4, 1000, 2500, 2e-12},
    {u"Pustak stropowy Teriva", 0.4, 900, 900, 3e-12},
    {u"Belka Teriva", 1.8, 1000, 2300, 2e-12},
    {u"Strop Teriva (uśredniony)", 0.75, 950, 1400, 3e-12},
    {u"Pustak Ackermanna", 0.4, 900, 900, 3e-12},
    {u"Strop Ackermanna uśredn.", 0.8, 1000, 1600, 3e-12},
    {u"Pustak Fert", 0.45, 900, 950, 3e-12},
    {u"Strop Fert uśredniony", 0.85, 1000, 1700, 3e-12},
    {u"Płyta żelbetowa 16 cm", 2.3, 1000, 2500, 2e-12},
    {u"Płyta żelbetowa 20 cm", 2.3, 1000, 2500, 2e-12},
    {u"Płytki ceramiczne", 1.3, 900, 2300, 3e-12},
    {u"Panel podłogowy", 0.17, 1500, 750, 8e-11},
    {u"Styropian podłogowy EPS100", 0.035, 1400, 20, 1e-11},
    {u"Jastrych cementowy", 1.2, 1000, 2000, 2e-12},
    {u"Keramzyt sypki", 0.095, 900, 350, 4e-12},
    {u"Ziemia ubita (grunt)", 1.5, 900, 1800, 3e-12},
}};

QString NazwaMaterialu(int r)
{
    // The test comes first because the row is used below as an unchecked array index; -1 or 52
    // gives an empty text.
    if (r < 0 || r >= kLiczbaMaterialow) return {};
    return core::TekstJezykaZakresu(2136, 2187, r, QString::fromUtf16(Materials[std::size_t(r)].Name));
}

}  // namespace simulation
