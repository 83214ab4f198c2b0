#pragma once
// The analysis of one plain-language chart command: its words read as
// parameter pairs, named chart points, verbs, filler words, bare numbers and
// unrecognised words, and the airflow that new processes get.
#include <QString>
#include <QStringList>

#include <bitset>

namespace assistant {

// The verb flags; a token sets the first flag whose word list holds it.
enum FlagaPolecenia {
    fCofnij, fWstaw, fUsun, fPunkt, fLista, fPomoc, fMapa, fUkryj, fPokaz, fLato, fZima, fNumer,
    fRozmiar, fIzolinie, fEtykiety, fZapisz, fOtworz, fProjekt, fObraz, fEksport, fCarrier, fMollier,
    fWyczysc, fGrzej, fChlodz, fNawilz, fOsusz, fMieszaj, fPrzemiana, fPrzemiany, fZmien,
    fKalkulatorCentrali, fKalkulatorEnergii, fSymulacja, fKalkulatorStrat, fCisnienie, fWszystko,
    fChmurka, fStrefa, fEpsilon, fShr, fWczytaj, fPlik, fNawiew, fGrubosc, fPrzesun, fSiatka,
    fKolor, fKolorNazwany, fPrzeplyw, fJezyk, fJednostki, fSI, fIP, fKolo, fAnimacja, fKatomierz,
    fOrto, fZaczep, fOdczep, fSnap, fSkok, fRaport, fZdjecie, fSamouczek, fSorpcyjnie,
    IleFlagPolecenia
};

// A Double parameter of the command with its given-flag, in the user's units.
struct TParametrPolecenia {
    bool podany = false;
    double wartosc = 0;
};

// The state of one interpreted line.
struct RozbiorPolecenia {
    QString Linia;       // the line as it came, for the consent to a deletion
    QStringList Slowa;   // the tokens, in order
    QString Norm;        // the folded line the substring tests read

    TParametrPolecenia T, RH, X, H;  // state parameters
    bool StanPodanyDwukrotnie = false;  // one of T, RH, X, H came twice (the later value wins)
    TParametrPolecenia V, SHR, Eps, Q, Mw, Tsc, Wbt, Dpt;
    QString Punkt1, Punkt2, Nazwa;   // verbatim tokens after their keys

    QStringList NazwanePunkty;       // ≤ 3, each as the chart spells it
    QList<double> Liczby;            // ≤ 4 bare numbers
    QString NierozpoznaneSlowa;      // joined by single blanks

    std::bitset<IleFlagPolecenia> Flagi;
    int RodzajElementu = 0;          // 0 none, 1 text, 2 line, 3 rectangle, 4 circle/ellipse, 5 arrow
    int KierunekPoziomy = 0;         // −1 left, +1 right
    int KierunekPionowy = 0;         // −1 down, +1 up
    int Kolor = 0;                   // colour number of a named colour (fKolorNazwany)
    bool Woda = false;               // steam/water choice: true = water

    double PrzeplywNowychPrzemian = 1000;  // m³/h
    bool Polski = false;             // the interface language at the start of the analysis
    bool IP = false;                 // the unit system at the start of the analysis
    bool Wynik = true;

    bool ma(FlagaPolecenia f) const { return Flagi.test(f); }
    // How many of T, RH, X, H were given.
    int IleParametrowStanu() const { return T.podany + RH.podany + X.podany + H.podany; }
};

// Reads the line (already translated; not a protocol line): tokens, the token
// loop, two-word point names and the airflow for new processes. The chart's
// point table and the unit system are read.
RozbiorPolecenia RozbierzPolecenie(const QString& linia);

// True when a line that may go to the model should: a state parameter came
// twice or some word was not understood, unless the bubble or zone word is in it.
bool OddacModelowi(const RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
