#pragma once
// The demanding engineer's run. The cases share the result list, the model and
// the settings (a case continues the one before where it says so, and a setting
// one case leaves is what the next one finds), so they are members of one
// class, their bodies spread over files by theme.
#include "network/engine/model.h"
#include "network/engine/routes.h"
#include "network/selftest/selftest_frame.h"

#include <QStringList>
#include <QVector>

#include <cmath>

namespace network::samotest {

// The pressure profile along a route, as the chart draws it.
struct TProfil {
    QVector<double> odl, stat, dyn, calk;
    QStringList etyk;
    int n = 0;
    TProfil(int od, int doW) { n = ProfilCisnienTrasy(od, doW, odl, stat, dyn, calk, etyk); }
    bool Pelny(int punkty) const
    {
        return n == punkty && odl.size() == punkty && stat.size() == punkty && dyn.size() == punkty &&
               calk.size() == punkty;
    }
};

class TSymulacjaInzyniera {
public:
    TListaWynikow wyniki{QStringLiteral("=== SYMULACJA: WYMAGAJACY INZYNIER SPRAWDZA RUROVIA ===")};

    // Every case in its order; pages are written into `folder` (with a
    // trailing delimiter).
    void Uruchom(const QString& folder);

private:
    QString folder_;
    double bazaS2_ = 0;
    // S3 and S4, S8 and S9 share their model's segments.
    int u_ = -1, v_ = -1, a_ = -1;

    bool Sprawdz(bool ok, const QString& tekst) { return wyniki.Sprawdz(ok, tekst); }
    bool SprawdzObliczenie(const QString& przed) { return wyniki.SprawdzObliczenie(przed); }
    // A line written only when the latest calculation left a result.
    void Policzone(bool ok, const QString& tekst)
    {
        if (InstalacjaPoliczona) Sprawdz(ok, tekst);
    }
    static QString W(const char* tekst) { return QString::fromUtf8(tekst); }

    static void PowietrzeA()
    {
        GestoscPlynu = 1.204;
        LepkoscPlynu = 1.82e-5;
    }
    static void PowietrzeB()
    {
        GestoscPlynu = 1.2;
        LepkoscPlynu = 1.81e-5;
    }
    static const TOdcinekRV& O(int s) { return Odcinki[s]; }
    static double AQ(int s) { return std::abs(Odcinki[s].Q); }
    // The one pipe of S1, S14 to S19 and S23's first model: src → outlet 10 m
    // away, 5 m³/h, the given size; returns the segment.
    static int JednaRura(double dn, int* zrodlo = nullptr, int* odbiornik = nullptr);

    // An air line src → m → t → o of one size, the fan at m on the stub m → t
    // (its loss a fixed Δp, to be set by the case); src an intake or a plain source.
    struct TLiniaWentylatora {
        int src, m, t, o, dolot, krociec, slot;
    };
    static TLiniaWentylatora LiniaZWentylatorem(bool czerpnia, double xm, double xo, double q, double dn);

    // Hydraulics (engineer_hydraulics.cpp).
    void S1();
    void S2();
    void S3();
    void S4();
    void S5();
    void S6();
    void S7();
    void S8();
    void S9();
    void S10();
    void S11();
    void S12();
    void S13();
    void S14();
    void S15();
    void S16();
    void S17();
    void S18();
    void S18b();
    void S19();
    void S20();
    void S21();
    void S23();
    void S24();
    void S22();
    // Installation kinds, design guides and the manual (engineer_guides.cpp).
    void S28();
    // Heat and insulation, ducts, given pressures, a fan at a node, roles and
    // balancing (engineer_heat_ducts.cpp).
    void S29();
    void S30();
    void S31();
    void S32();
    void S33();
    void S35();
    void S36();
    // Receivers, sources, NPSH, gas, a pump curve, natural flows, regulation,
    // a siphon and kvs valves (engineer_sources_regulation.cpp).
    void S37();
    void S38();
    void S39();
    void S40();
    void S41();
    void S42();
    void S43();
    void S44();
    void S45();
    void S46();
    void S47();
    void S48();
    void S49();
    void S50();
    // Sprinklers and the bill of materials (engineer_sprinklers.cpp).
    void S25();
    void S26();
    void S27();
};

}  // namespace network::samotest
