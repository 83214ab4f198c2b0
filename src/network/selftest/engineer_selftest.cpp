// The demanding engineer: small installations checked against hand
// calculations and the rules of the trade, case by case.
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/selftest/engineer_cases.h"
#include "network/selftest/network_selftest.h"

#include <QFileInfo>

namespace network {

namespace samotest {

// The cases share one global model and one set of global settings, so the values set here are only
// a starting point. A case that changes fluid, mode or temperature affects those after it unless
// it restores them, so order matters.
void TSymulacjaInzyniera::Uruchom(const QString& folder)
{
    folder_ = folder;
    UstawWode();
    RMaks = 150;
    TrybObliczen = 0;
    UkladOtwarty = true;
    InstalacjaSsaca = false;
    S1();
    S2();
    S3();
    S4();
    S5();
    S6();
    S7();
    S8();
    S9();
    S10();
    S11();
    S12();
    S13();
    S14();
    S15();
    S16();
    S17();
    S18();
    S18b();
    S19();
    S20();
    S21();
    S23();
    S24();
    S29();
    S28();
    S30();
    S31();
    S32();
    S33();
    S35();
    S36();
    S37();
    S38();
    S39();
    S40();
    S41();
    S42();
    S43();
    S44();
    S45();
    S46();
    S47();
    S48();
    S49();
    S50();
    S22();
    S25();
    S26();
    S27();
}

// Clears the model first, so nodes added earlier are lost. The node indices go out only through
// non-null pointers; the segment index is the result.
int TSymulacjaInzyniera::JednaRura(double dn, int* zrodlo, int* odbiornik)
{
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 10, 0, 0, 5);
    if (zrodlo) *zrodlo = src;
    if (odbiornik) *odbiornik = o;
    return DodajOdcinekSymulacji(src, o, dn);
}

// Adds to the model without clearing it, so the case calls WyczyscModel first. The fan sits on a
// 0.3 m stub, with a node on each side.
TSymulacjaInzyniera::TLiniaWentylatora TSymulacjaInzyniera::LiniaZWentylatorem(bool czerpnia, double xm, double xo,
                                                                               double q, double dn)
{
    TLiniaWentylatora l{};
    l.src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    if (czerpnia) UstawTypZrodlaWezla(l.src, tzCzerpnia);
    l.m = DodajWezelSymulacji(rwWezel, xm, 0, 0, 0);
    l.t = DodajWezelSymulacji(rwWezel, xm + 0.3, 0, 0, 0);
    l.o = DodajWezelSymulacji(rwOdplyw, xo, 0, 0, q);
    l.dolot = DodajOdcinekSymulacji(l.src, l.m, dn);
    l.krociec = DodajOdcinekSymulacji(l.m, l.t, dn);
    DodajOdcinekSymulacji(l.t, l.o, dn);
    l.slot = MaszynaWWezle(l.m, l.t, l.krociec, arWentylator);
    // Type 2 makes the fitting's value a pressure in Pa, where a negative number is a rise.
    Odcinki[l.krociec].Arm[l.slot].TypStraty = 2;
    return l;
}

}  // namespace samotest

void SymulacjaInzynieraRV(const QString& plik)
{
    samotest::TSymulacjaInzyniera symulacja;
    {
        // The inner block ends the life of zachowany before the results are written.
        const samotest::TZachowanyModel zachowany;
        // The guide page and the manual go beside the result file.
        symulacja.Uruchom(QFileInfo(plik).absolutePath() + u'/');
    }
    symulacja.wyniki.Zapisz(plik);
}

}  // namespace network
