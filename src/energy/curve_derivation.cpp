// Curve derivation from the room load: the air heat capacity flow C of the
// supply airflow turns the loads at the two outdoor temperatures into supply
// temperatures tr ± Q/C; the 11 points walk from the design point in equal
// steps, each step read from the text just written, as the fields show them.
#include "energy/curve_derivation.h"

#include <cmath>

#include "physics/converters.h"
#include "platform/numtext.h"

namespace energy {

namespace {

const QString kTytul = QStringLiteral("VY GRAF info");

bool Liczba(const QString& t, double& v) { return numtext::TryStrToFloat(t, v) && std::isfinite(v); }

QString Zaokraglona(double v, int miejsca) { return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca)); }

// A failure after the loads were read: stops the derivation.
struct Przerwij {};

double Czytaj(const TFormKrzywejModel& okno, int n)
{
    double v = 0;
    if (!Liczba(okno.EditText(n), v)) throw Przerwij{};
    return v;
}

double Skonczona(double v)
{
    if (!std::isfinite(v)) throw Przerwij{};
    return v;
}

QList<QPointF> Punkty(const TFormKrzywejModel& okno, std::initializer_list<std::pair<int, int>> pola)
{
    QList<QPointF> p;
    for (const auto& [x, y] : pola) {
        double vx = 0, vy = 0;
        if (!Liczba(okno.EditText(x), vx) || !Liczba(okno.EditText(y), vy)) break;
        p << QPointF(vx, vy);
    }
    return p;
}

}  // namespace

TWynikKrzywej WyznaczKrzywa(TFormKrzywejModel& okno, TFormKrzywejModel::Rodzaj rodzaj,
                             const TDaneKalkulatoraKrzywej& kalkulator, const TTekstJezyka& tekst)
{
    const bool grzanie = rodzaj == TFormKrzywejModel::Rodzaj::Grzewcza;
    const bool ip = kalkulator.IP;
    TWynikKrzywej wynik;
    // 1. The two loads [kW].
    double q1 = 0, q2 = 0;
    if (!Liczba(okno.EditText(12), q1) || !Liczba(okno.EditText(25), q2)) {
        wynik.Komunikat = grzanie ? KomunikatLinii(kTytul, 1517, tekst) : KomunikatLinii(kTytul, 1520, tekst);
        return wynik;
    }
    if (ip) {
        q1 = BTU2Q(q1);
        q2 = BTU2Q(q2);
    }
    const double znak = grzanie ? 1 : -1;  // cooling walks the other way
    try {
        // 2. Airflow [m³/h], outdoor temperatures and room temperature [°C].
        double v = 0, tr = 0;
        if (!Liczba(kalkulator.Edit1, v) || !Liczba(kalkulator.TempPomieszczenia, tr)) throw Przerwij{};
        double te1 = Czytaj(okno, 24), te2 = Czytaj(okno, 26);
        if (ip) {
            v = CFM2V(v);
            tr = F2T(tr);
            te1 = F2T(te1);
            te2 = F2T(te2);
        }
        // 3. Heat capacity flow of the supply air [kW/K]; a zero airflow stops here.
        const double c = v / 3600 * 1.2 * 1.005;
        const double dT1 = Skonczona(q1 / c), dT2 = Skonczona(q2 / c);
        // 4. Step of te [K].
        const double s = std::abs(te2 - te1) / 10;
        // 5.
        okno.SetEditText(1, okno.EditText(24));
        okno.SetEditText(11, okno.EditText(26));
        // 6. The supply temperatures at the two loads.
        const double t1 = tr + znak * dT1, t2 = tr + znak * dT2;
        okno.SetEditText(27, Zaokraglona(ip ? T2F(t1) : t1, 1));
        okno.SetEditText(28, Zaokraglona(ip ? T2F(t2) : t2, 1));
        // 7.
        okno.SetEditText(13, okno.EditText(27));
        okno.SetEditText(23, okno.EditText(28));
        // 8. Step of the supply temperature [K], from the unrounded values.
        const double u = std::abs(t1 - t2) / 10;
        // 9. The inner points, each from the text just written.
        const double krokTe = (ip ? s * 9 / 5 : s) * znak;
        const double krokT = (ip ? u * 9 / 5 : u) * znak;
        for (int k = 2; k <= 10; ++k) {
            okno.SetEditText(k, Zaokraglona(Skonczona(Czytaj(okno, k - 1) + krokTe), 1));
            okno.SetEditText(k + 12, Zaokraglona(Skonczona(Czytaj(okno, k + 11) - krokT), 2));
        }
    } catch (const Przerwij&) {
        wynik.Komunikat = KomunikatLinii(kTytul, 1518, tekst);
        return wynik;
    }
    // 10. The load chart.
    wynik.PunktyObciazenia = PunktyObciazenia(okno);
    return wynik;
}

QList<QPointF> PunktyKrzywej(const TFormKrzywejModel& okno)
{
    return Punkty(okno, {{1, 13}, {2, 14}, {3, 15}, {4, 16}, {5, 17}, {6, 18}, {7, 19}, {8, 20}, {9, 21}, {10, 22}, {11, 23}});
}

QList<QPointF> PunktyObciazenia(const TFormKrzywejModel& okno) { return Punkty(okno, {{24, 12}, {26, 25}}); }

}  // namespace energy
