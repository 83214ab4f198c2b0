// Buttons are caption + 44 px wide, 26 high, wrapped at W − 8 into rows 30 px
// apart (tops 4, 34, 64), 2 px apart and 10 px more between groups. The
// settings row sits 30 px below the last button row; the drawing rows start
// 80 px below it and wrap by 28 px; the status line follows 30 px lower. The
// balance toggle that does not fit the settings row goes into the drawing rows.
#include "network/editor/top_bar_layout.h"

#include <QStringList>
#include <QVector>

#include <algorithm>

namespace network {

const QVector<QStringList>& GrupyPrzyciskow()
{
    static const QVector<QStringList> grupy = {
        {"btnRysuj", "btnWskaz"},
        {"btnCofnij", "btnUsun", "btnWyczysc", "btnZoomFit"},
        {"btnOblicz"},
        {"btnZapisz", "btnWczytaj", "btnRaport", "btnWykres", "btnTermika", "btnPredkosci", "btnWarunki",
         "btnRegulacja", "btnPomoc"},
        {"btnZamknij"}};
    return grupy;
}

namespace {

class TUkladacz {
public:
    TUkladacz(int W, const TPytaniaPaskaRV& p, TUkladPaskaRV& u) : W_(W), p_(p), u_(u) {}

    bool Jest(const QString& n) const { return !p_.Jest || p_.Jest(n); }
    bool Widoczny(const QString& n) const { return Jest(n) && (!p_.Widoczny || p_.Widoczny(n)); }
    int Tekst(const QString& n) const { return p_.SzerokoscTekstu ? p_.SzerokoscTekstu(n) : 0; }
    void Poloz(const QString& n, int x, int y, int w, int h = 0)
    {
        if (Jest(n)) u_.Pozycje.insert(n, QRect(x, y, w, h));
    }
    // Label (automatic size) and control on one row.
    void Para(const QString& etykieta, const QString& kontrolka, int szer, int& x, int wiersz)
    {
        if (!Jest(kontrolka)) return;
        if (!etykieta.isEmpty() && Widoczny(etykieta)) {
            const int w = Tekst(etykieta);
            Poloz(etykieta, x, wiersz + 4, w);
            x += w + 6;
        }
        Poloz(kontrolka, x, wiersz, szer);
        x += szer + 14;
    }
    void ParaZawijana(const QString& etykieta, const QString& kontrolka, int szer, int dodatek, int& x, int& r)
    {
        if (!Jest(kontrolka)) return;
        const int et = !etykieta.isEmpty() && Widoczny(etykieta) ? Tekst(etykieta) + 6 : 0;
        if (et + x + szer + dodatek + 14 > W_ - 8 && x > 8) {
            x = 8;
            r += 28;
        }
        Para(etykieta, kontrolka, szer, x, r);
    }

    int W_;
    const TPytaniaPaskaRV& p_;
    TUkladPaskaRV& u_;
};

}  // namespace

TUkladPaskaRV UlozPasekGorny(int W, const TPytaniaPaskaRV& p)
{
    TUkladPaskaRV u;
    TUkladacz k(W, p, u);

    // 1. Button rows.
    int x = 6, y = 4;
    for (const QStringList& grupa : GrupyPrzyciskow()) {
        for (const QString& n : grupa) {
            if (!k.Jest(n)) continue;
            const int w = k.Tekst(n) + 44;
            if (x + w > W - 8 && x > 6 && y < 64) {
                x = 6;
                y += 30;
            }
            k.Poloz(n, x, y, w, 26);
            x += w + 2;
        }
        x += 10;
    }
    const int a = y;

    // 2. Settings row.
    const int wiersz = a + 30;
    x = 8;
    k.Para("LabRho", "edRho", 62, x, wiersz);
    k.Para("LabMu", "edMu", 74, x, wiersz);
    if (k.Jest("chKrytR")) {
        const int wR = k.Tekst("chKrytR") + 22;
        k.Poloz("chKrytR", x, a + 34, wR);
        if (k.Jest("chKrytV")) k.Poloz("chKrytV", x, a + 56, k.Tekst("chKrytV") + 22);
        x += wR + 4;
    }
    k.Para(QString(), "edKryt", 52, x, wiersz);
    k.Para("LabSiatka", "edSiatka", 46, x, wiersz);
    k.Para("LabPlyn", "cbPlyn", 200, x, wiersz);
    k.Para("LabTryb", "cbTryb", 230, x, wiersz);
    const int wO = std::max(150, k.Tekst("chOtwarty") + 24), wS = std::max(150, k.Tekst("chSsaca") + 24);
    k.Poloz("chOtwarty", x, a + 32, wO);
    k.Poloz("chSsaca", x, a + 52, wS);
    x += std::max(wO, wS) + 12;
    // The balance toggle ends the settings row where it fits there; on a
    // narrower panel (a 1280-pixel screen) it would lie past the panel's edge,
    // out of reach, so it joins the drawing rows before the apply button.
    const int wB = std::max(150, k.Tekst("btnBalans") + 42);
    const bool balansWRzedzie = x + wB <= W - 8;
    if (balansWRzedzie) k.Poloz("btnBalans", x, a + 28, wB, 26);

    // 3. Drawing-parameter rows.
    int r = a + 80;
    x = 8;
    k.ParaZawijana("LabRys", "cbKsztalt", 130, 0, x, r);
    k.ParaZawijana("LabWymiar", "cbWymiar", 200, 0, x, r);
    if (k.Widoczny("edScianka")) {
        u.Pokaz.insert("LabScianka");
        TPytaniaPaskaRV zLabelka = p;
        zLabelka.Widoczny = [&p](const QString& n) { return n == u"LabScianka" || !p.Widoczny || p.Widoczny(n); };
        TUkladacz k2(W, zLabelka, u);
        k2.ParaZawijana("LabScianka", "edScianka", 56, 0, x, r);
    } else {
        u.Ukryj.insert("LabScianka");
        if (k.Jest("edScianka")) k.Poloz("edScianka", x, r, 56);
    }
    k.ParaZawijana("LabMaterial", "cbMaterial", 190, 0, x, r);
    k.ParaZawijana("LabChrop", "edChrop", 62, 0, x, r);
    k.ParaZawijana("LabD1", "cbDN", 96, 0, x, r);
    if (k.Jest("edA")) {
        k.ParaZawijana("LabAB", "edA", 54, 58, x, r);
        const QRect a1 = u.Pozycje.value("edA");
        k.Poloz("edB", a1.x() + 58, a1.y(), 54);
        x += 58;
    }
    if (k.Widoczny("edHmax")) k.ParaZawijana("LabHmax", "edHmax", 50, 0, x, r);
    k.ParaZawijana("LabQ", "edQ", 64, 0, x, r);
    if (!balansWRzedzie && k.Jest("btnBalans")) {
        if (x + wB > W - 8 && x > 8) {
            x = 8;
            r += 28;
        }
        k.Poloz("btnBalans", x, r - 2, wB, 26);
        x += wB + 14;
    }
    const int wZ = std::max(160, k.Tekst("btnZastosuj") + 42);
    if (x + wZ > W - 8 && x > 8) {
        x = 8;
        r += 28;
    }
    k.Poloz("btnZastosuj", x, r - 2, wZ, 26);
    x += wZ + 14;

    // 4. Status line, 5. height.
    k.Poloz("LabStatus", 8, r + 30, std::max(60, W - 16), 17);
    u.Wysokosc = r + 52;
    return u;
}

}  // namespace network
