#pragma once
// What the editor's settings panel decides without its widgets: reading the
// drawing parameters, the wall or SDR and the roughness from the texts of their
// fields, applying the drawing parameters to the drawn segments or to the
// selection, the material's typical roughness, marking the segments that
// automatic regulation fitted, and the panel's questions and notices.
#include "network/editor/installation_drawing.h"

#include <QString>

namespace network {

// The drawing fields as the panel holds them; an index below 0 means no choice.
struct TPolaRysowaniaRV {
    int Ksztalt = -1;       // cbKsztalt
    int IndeksDN = -1;      // cbDN: 0 "auto", then the sizes of the series
    QString A, B, HMaks, Q;
};
// Shape and size of new segments, greatest duct height (at least 50 mm) and the
// receiver flow; an empty side is 0 (sized), a number missing keeps the value,
// a negative one becomes 0.
void CzytajParametryRysowania(const TPolaRysowaniaRV& p);

// Drawn segments whose shape is not the one of new segments.
int LiczbaOdcinkowInnegoKsztaltu();
// The question before every drawn segment takes the new shape.
QString PytanieOKsztalcie(int n);
// Every segment takes the drawing shape and size; the results are gone.
void ZastosujRysowanieWszystkim();
// "Apply to selection": with fewer than two items flagged the selected segment,
// else the selected node (its flow); with more, every flagged segment and every
// flagged receiver. False, and nothing changed, when there is nothing to apply to.
bool ZastosujDoZaznaczenia(const TStanRysunkuRV& s);
QString KomunikatBrakuZaznaczenia();

// The wall [mm] (size series 1) or SDR (series 2, from 2.5 up) typed in its field.
void CzytajScianke(const QString& tekst);
// The roughness k [mm] typed in its field, when positive.
void CzytajChropowatosc(const QString& tekst);
// Material i with its typical roughness; true when k changed (the last entry has none).
bool UstawMaterial(int i);
// The size-series list's hint, five lines.
QString PodpowiedzSzeregu();

// The multiple selection holds exactly the segments with a fitting the automatic
// regulation set; nothing else stays selected.
void ZaznaczRegulowane(TStanRysunkuRV& s);
QString KomunikatRegulacjiWylaczonej();
QString KomunikatBalansu(bool wlaczony);

}  // namespace network
