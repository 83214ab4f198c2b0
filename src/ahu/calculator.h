#pragma once
// The AHU selection calculator: the section table and its drag arrangement, the
// section switches, the five-pass calculation driver over the sections in the
// user's left-to-right order, the result store WynikiKCW and the writing of the
// results into the window model (SI or IP). Every air state is computed at the
// energy calculator's working pressure energy::CisnienieObliczen [Pa].
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "ahu/ahu_window_model.h"
#include "platform/paths.h"

namespace ahu {

// One air state: T [°C], X [kg/kg], RH [0..1], Ro [kg/m³], H [kJ/kg], Ps, Pp, Pg [Pa],
// TR dew point and TM wet bulb [°C]. Each state keeps only the fields its routine fills.
struct TStanKCW {
    double T = 0, X = 0, RH = 0, Ro = 0, H = 0, Ps = 0, Pp = 0, Pg = 0, TR = 0, TM = 0;
};

// The result store of the calculator (one instance, WynikiKCW). Airflows [m³/h],
// powers [kW], masses [kg/h], shares as fractions.
struct TWynikiKCW {
    double SprawnoscT = 0, SprawnoscX = 0, Recyrkulacja = 0;
    double Vs = 0, Ve = 0, Vrec = 0, Vsw = 0, Vcz = 0, Veh = 0, Vwyrzutu = 0;
    double Ts = 0;
    double ZyskiQ = 0, ZyskiW = 0, Eps = 0;
    double RoNawiewu = 0, RoSNawiewu = 0;
    // Inputs of the last successful read (kept when a later read fails).
    double tOA = 0, RHOA = 0, tR = 0, RHR = 0;
    TStanKCW OA, EA, HR, MA, HC1, CC1, DH, CC2, HC2, HA, EHA, ADP1, ADP2, DHmix, Regen;
    double OdzyskJawna = 0, OdzyskCalkowita = 0, SprawnoscTRzecz = 0, SprawnoscXRzecz = 0;
    double MieszanieJawna = 0, MieszanieCalkowita = 0;
    double MocHC1 = 0, MocHC2 = 0;
    double CC1Calkowita = 0, CC1Jawna = 0, CC1Skropliny = 0, CC1BF = 0;
    double CC2Calkowita = 0, CC2Jawna = 0, CC2Skropliny = 0, CC2BF = 0;
    double DHk = 0, DHxr = 0, DHBypass = 0, DHCalkowita = 0, DHJawna = 0, DHWilgoc = 0;
    double DHtRegWlot = 0, DHVreg = 0, DHEtaReg = 0, DHQreg = 0, DHRoReg = 0, DHtReg = 0;
    double MasaNawilzania = 0;
    double SkroplinyWyrzutni = 0;
    double PomCalkowite = 0, PomJawne = 0, PomUtajone = 0, PomWilgoc = 0, PomSHR = 0, PomEps = 0;
    // Design points (written by the climate design points).
    double LatoT = 0, LatoRH = 0, LatoH = 0, ZimaT = 0, ZimaRH = 0;
};

extern TWynikiKCW WynikiKCW;
// The last calculation problem, kept for the built-in tests.
extern QString OstatniBladKCW;
// A project is being read, or a self-test drives the window: no messages. The
// text of a message that would have been shown is kept in BladObliczenKCW
// (messages joined by " | "), so the self-test can report it.
extern bool WczytywanieKCW;
extern QString BladObliczenKCW;
// Keeps the message's text in BladObliczenKCW.
void ZachowajBladKCW(const QString& tekst);
// The extract airflow is the user's own: the automatic sizing leaves Edit22.
extern bool WywiewNarzucony;

// A message for the user: title, text, buttons (OK, or OK and Cancel) and the
// language line it came from (0 for the default error report).
enum class TIkonaKCW { Informacja, Ostrzezenie, Blad };
struct TKomunikatKCW {
    QString Tytul;
    QString Tekst;
    bool OkAnuluj = false;
    int Linia = 0;
    TIkonaKCW Ikona = TIkonaKCW::Informacja;
};

// The user values the section switches put back.
struct TWartosciUzytkownikaKCW {
    double Ts = 20;            // supply temperature [°C]
    QString SprawnoscT = "75"; // recovery temperature efficiency [%] as typed
    QString SprawnoscX = "0";  // recovery moisture efficiency [%]
    QString Recyrkulacja = "0";// recirculation share [%]
    double RHWywiewu = 50;     // extract RH [%]
};

// One section row: id 1..8 and its controls.
struct TSekcjaKCW {
    int Id = 0;
    QString Kod, Wlacznik, Grupa, Obraz1, Obraz2;
    int Przesuniecie1 = 0, Przesuniecie2 = 0;  // picture left − group box left [px]
    int Slot = 0;
};

// Results window content: one group with its rows.
struct TWierszWynikuKCW {
    QString Pole, Napis, Tekst, Jednostka;
};
struct TGrupaWynikuKCW {
    QString Nazwa, Napis;
    std::vector<TWierszWynikuKCW> Wiersze;
};

// Text of the language choice: Polish when the Polish item is ticked.
QString TekstPLEN20(const QString& pl, const QString& en);
// "-" for NaN, else the value rounded to 2 decimals.
QString FormatujWynikKCW(double v);
// The system's temporary folder, with its trailing separator; empty when there
// is none, so nothing is written into the root folder instead.
inline QString FolderTymczasowy14() { return platform::KatalogTemp(); }
// A temperature field's text [°C]: blank or no number → 0; F2T in IP.
double CzytajTemperature14(const QString& tekst);

// The calculator behind the window TForm14: its controls' model, the stored user
// values and every routine of the window's calculation. The window holds one and
// forwards its handlers here; tests drive it directly.
class TKalkulatorKCW {
public:
    TKalkulatorKCW();

    TForm14Model M;
    TWartosciUzytkownikaKCW Uzytkownika;
    // Shows a message to the user (the window opens a box; tests record it).
    std::function<void(const TKomunikatKCW&)> Pokaz;

    // Section table and arrangement.
    void UstawSekcje();
    void UlozSekcje();
    bool TabelaGotowa() const { return tabelaGotowa_; }
    const std::array<TSekcjaKCW, 8>& Sekcje() const { return sekcje_; }
    const std::array<int, 8>& Sloty() const { return sloty_; }
    void SekcjaMouseDown(int wiersz, int x, bool lewyPrzycisk);
    void SekcjaMouseMove(int x, bool lewyWcisniety);
    void SekcjaMouseUp();
    std::array<int, 8> KolejnoscSekcjiKCW() const;

    // Section switches.
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox22Click();
    void CheckBox23Click();
    void CheckBox24Click();
    void CheckBox11Click();

    // The calculation: five passes, then the messages they raised.
    void Button1Click();
    bool ZyskiPuste() const;

    void ZapiszWynikiKCW();
    void WyczyscWynikiKCW();
    // Results window content for the sections switched on.
    std::vector<TGrupaWynikuKCW> TrescWynikowKCW() const;

    // Section routines (the driver runs them in the user's order).
    void ObliczOdzyskKCW();
    void ObliczMieszanieKCW();
    void ObliczNagrzewnice1KCW();
    void ObliczChlodnice1KCW();
    void ObliczOsuszaczKCW();
    void ObliczChlodnice2KCW();
    void ObliczNagrzewnice2KCW();
    void ObliczNawilzaczKCW();
    void ObliczWyrzutnieKCW();

private:
    enum class Wynik { Dalej, Koniec };
    Wynik Przebieg();
    Wynik BilansPomieszczenia();
    void ObciazeniaPomieszczenia();
    bool ZapiszPola();
    void ObliczChlodnice(int nr);
    bool Wl(const QString& n) const { return M.Checked(n); }
    void Zglos(const TKomunikatKCW& k);
    void UstawPrzelacznik(int wiersz, bool wlaczony);

    std::array<TSekcjaKCW, 8> sekcje_{};
    std::array<int, 8> sloty_{};
    bool tabelaGotowa_ = false;
    int przeciagany_ = -1;
    int xNacisku_ = 0;
    int lewaMin_ = 0, prawaMax_ = 0;

    // Running state and the recovery's supply-side inlet.
    double t_ = 0, x_ = 0, h_ = 0, ro_ = 0;
    // The air a section leaves becomes the running state the next one takes in.
    void UstawBiezacy(const TStanKCW& s)
    {
        t_ = s.T;
        x_ = s.X;
        h_ = s.H;
        ro_ = s.Ro;
    }
    double tWlHR_ = 0, xWlHR_ = 0, hWlHR_ = 0;

    std::vector<TKomunikatKCW> oczekujace_;
    bool pokazuje_ = false;
    bool ponownie_ = false;
};

}  // namespace ahu
