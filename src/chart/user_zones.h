#pragma once
// User comfort zones: translucent named polygons on the chart (t [°C], x [g/kg]
// vertices), the open polygon of the zone tool, the hit test of the names,
// moving and deleting, the one-zone file (.vys) and the list file that keeps
// every zone between runs. Files are UTF-8 with a byte-order mark, CR LF line
// ends and '.' numbers, written through a safe save.
#include "chart/chart_document.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <array>

extern TTablica<bool, MaksStref> StrefyPredefiniowane;   // added by a standard window: fixed position
extern std::array<QPoint, MaksStref + 1> PolozeniaEtykietStref;  // left/top of each name as last drawn [px]
extern bool RysowanieStrefy;                              // the zone tool is active
extern TTablica<double, MaksWierzcholkowStrefy> NowaStrefaT, NowaStrefaX;  // vertices clicked so far
extern int IleWierzcholkowStrefy;
extern int KolorNowejStrefy;                               // Windows colour, RGB (0, 128, 0) at start
extern int PrzesuwanaStrefa;                               // zone whose name is dragged, 0 none
extern double PoczatekPrzesuwaniaStrefyT, PoczatekPrzesuwaniaStrefyX;  // chart point of the press

void RysujStrefyUzytkownika();
// The shown zone whose name lies under the pixel, the last zone first; 0 when none.
int ZnajdzStrefePodKursorem(int x, int y);
// Adds dt [K] and dx [g/kg] to every vertex of zone n.
void PrzesunStrefeUzytkownika(int n, double dt, double dx);
// Removes zone n; later zones and their predefined flags move down.
void UsunStrefeUzytkownika(int n);

// The zone tool: starts with no vertices; a click adds the chart point (t, x)
// unless 40 are there; closing with a non-empty name and more than 2 vertices
// appends the zone (not beyond 30 zones). True when a zone was added.
void RozpocznijRysowanieStrefy();
void DodajWierzcholekStrefy(double t, double x);
bool ZamknijStrefe(const QString& nazwa);
// The closed outline of zone n shifted by (dt, dx), drawn during a drag of its name.
void RysujObrysPrzesuwanejStrefy(int n, double dt, double dx);
// The hint over the name of zone n, in the interface language.
QString PodpowiedzStrefy(int n);

// The .vys text of zone n (empty for no such zone).
QByteArray TekstPlikuStrefy(int n);
bool ZapiszPlikStrefy(const QString& sciezka, int n, QString* blad = nullptr);
enum class TWynikWczytaniaStrefy { NieJestPlikiemStrefy, Pominieta, Dodana };
// Appends the zone of a .vys text: not a zone file without its header; skipped
// silently for a malformed second line or a full table.
TWynikWczytaniaStrefy WczytajStrefeZTekstu(const QByteArray& bajty);

// The list file "strefy_ostatnie.vyz" in the user's data folder (the folder is
// created when missing).
QString PlikStrefOstatnich();
QByteArray TekstStrefOstatnich();
// Writes every zone to the list file; a failure stays silent.
void ZapiszStrefyOstatnie();
// Replaces the zones by those of a list-file text; nothing for a text that is
// not one.
void WczytajStrefyOstatnieZTekstu(const QByteArray& bajty);
void WczytajStrefyOstatnie();
