// Program settings under "Software\VY GRAF\SETTINGS": every value a string
// ("1"/"0" switches, decimal integers, colour names, the pressure in Pa). The
// loader applies each value's own missing-value rule; a value that does not
// convert takes that default, is traced, and reading goes on.
#include "shell/ui/program_settings.h"

#include "chart/chart_style_snapshot.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "platform/settings_store.h"
#include "shell/colour_names.h"
#include "shell/settings_defaults.h"
#include "shell/ui/theme_window.h"

#include <cmath>

namespace shell {

bool wczytano_ini = false;
bool TrwaWczytywanieUstawien = false;
double WysokoscNPM = 0;

namespace {

std::function<void(const QString&)>& Odbiornik()
{
    static std::function<void(const QString&)> o;
    return o;
}

QString Przelacznik(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Reads the open key (or nothing when the key could not be opened).
class Odczyt {
public:
    explicit Odczyt(const platform::SettingsStore* s) : s_(s) {}
    bool jest(const QString& n) const { return s_ && s_->ValueExists(n); }
    QString tekst(const QString& n) const { return s_ ? s_->ReadString(n) : QString(); }
    int liczba(const QString& n, int domyslna) const
    {
        if (!s_) return domyslna;
        return s_->ReadInteger(n).value_or(domyslna);
    }
    int kolor(const QString& n, int domyslny) const
    {
        if (!jest(n)) return domyslny;
        int k = 0;
        if (TekstNaKolor(tekst(n), k)) return k;
        LogujDiagnostyke(QStringLiteral("VY_INI: WYJATEK w glownym odczycie: EConvertError: '%1' is not a valid colour")
                             .arg(tekst(n)));
        return domyslny;
    }

private:
    const platform::SettingsStore* s_;
};

void CzytajFazePierwsza(const Odczyt& r, TUstawieniaOkna& okno, int& uklad)
{
    auto& u = UstawieniaWykresu;
    auto& o = StanOknaGlownego;

    const double p = CisnienieZUstawien(r.tekst(QStringLiteral("pb")));
    u.Edit1 = numtext::FloatToStr(numtext::RoundHalfEven(p, 0));
    o.CisnienieHPa = static_cast<int>(numtext::RoundHalfEven(p / 100, 0));
    WysokoscNPM = WysokoscZCisnienia(p / 100);

    u.UpDown1.UstawPozycje(r.liczba(QStringLiteral("Torgdown"), -30));
    u.UpDown2.UstawPozycje(r.liczba(QStringLiteral("Torgup"), 35));
    u.UpDown3.UstawPozycje(r.liczba(QStringLiteral("Xorg"), 20));
    KopiaZakresuT.Dolna = u.UpDown1.Position;
    KopiaZakresuT.Gorna = u.UpDown2.Position;

    bool* cb[] = {&u.CheckBox1,  &u.CheckBox2,  &u.CheckBox3,  &u.CheckBox4,  &u.CheckBox5,
                  &u.CheckBox6,  &u.CheckBox7,  &u.CheckBox8,  &u.CheckBox9,  &u.CheckBox10,
                  &u.CheckBox11, &u.CheckBox12, &u.CheckBox13, &u.CheckBox14, &u.CheckBox15,
                  &u.CheckBox16, &u.CheckBox17, &u.CheckBox18, &u.CheckBox19};
    for (int i = 0; i < 19; ++i) *cb[i] = r.tekst(QStringLiteral("CB%1").arg(i + 1)) == QLatin1String("1");
    u.CheckBox31 = r.tekst(QStringLiteral("CB31")) != QLatin1String("0");

    bool* rb[] = {&u.RadioButton1, &u.RadioButton2, &u.RadioButton3, &u.RadioButton4};
    for (int i = 0; i < 4; ++i) *rb[i] = r.tekst(QStringLiteral("RB%1").arg(i + 1)) == QLatin1String("1");

    u.ColorBox1 = r.kolor(QStringLiteral("CBOX1"), KolorRGB(255, 0, 0));
    u.ColorBox2 = r.kolor(QStringLiteral("CBOX2"), KolorRGB(0, 128, 0));
    u.ColorBox3 = r.kolor(QStringLiteral("CBOX3"), KolorRGB(0, 0, 255));
    u.ColorBox4 = r.kolor(QStringLiteral("CBOX4"), KolorRGB(0, 0, 128));
    u.ColorBox5 = r.kolor(QStringLiteral("CBOX5"), KolorRGB(0, 0, 128));
    u.ColorBox7 = r.kolor(QStringLiteral("CBOX7"), KolorRGB(128, 0, 0));
    u.ColorBox6 = r.kolor(QStringLiteral("CBOX6"), KolorRGB(128, 0, 128));
    for (int i = 1; i <= 5; ++i) KoloryCiemne[i] = r.kolor(QStringLiteral("CBOX%1D").arg(i), KoloryCiemne[i]);
    UstawKoloryMotywu(r.tekst(QStringLiteral("DARKMODE")) == QLatin1String("1"));
    UstawGlifMotywu();

    u.CheckBox21 = !r.jest(QStringLiteral("AUTOFITOPISOW")) || r.tekst(QStringLiteral("AUTOFITOPISOW")) == QLatin1String("1");
    u.RadioButton6 = r.tekst(QStringLiteral("ANIMACJASTRZALKA")) == QLatin1String("1");
    u.RadioButton5 = !u.RadioButton6;

    struct Grubosc { QString* edit; TUpDown* ud; int domyslna; bool ustawUd; };
    const Grubosc grubosci[] = {{&u.Edit6, &u.UpDown4, 1, false},  {&u.Edit7, &u.UpDown5, 1, false},
                                {&u.Edit8, &u.UpDown6, 1, false},  {&u.Edit9, &u.UpDown7, 2, false},
                                {&u.Edit10, &u.UpDown8, 4, true},  {&u.Edit11, &u.UpDown9, 2, false},
                                {&u.Edit13, &u.UpDown10, 1, true}};
    for (int i = 0; i < 7; ++i) {
        const QString n = QStringLiteral("THICKNES%1").arg(i + 1);
        const Grubosc& g = grubosci[i];
        if (r.jest(n)) {
            *g.edit = r.tekst(n);
            g.ud->UstawPozycje(r.liczba(n, g.domyslna));
        } else {
            *g.edit = QString::number(g.domyslna);
            if (g.ustawUd) g.ud->UstawPozycje(g.domyslna);
        }
    }

    u.Edit2 = QString::number(r.liczba(QStringLiteral("EDIT"), 15));
    okno.panelPunktowX = r.liczba(QStringLiteral("XG"), 0);
    okno.panelPunktowY = r.liczba(QStringLiteral("YG"), 0);

    LogujDiagnostyke(QStringLiteral("VY_INI: UKLAD z rejestru = [") + r.tekst(QStringLiteral("UKLAD")) + QLatin1Char(']'));
    uklad = r.liczba(QStringLiteral("UKLAD"), 0);
    okno.uklad = uklad;
    o.ComboBox2 = uklad;
    okno.jedn = r.liczba(QStringLiteral("JEDN"), 0);
    okno.jezyk = r.liczba(QStringLiteral("JEZYK"), 2);
    (void)r.liczba(QStringLiteral("POLE KOMFORTU"), -1);  // read, the picker keeps its designed text

    const QString animuj = r.tekst(QStringLiteral("ANIMUJ"));
    o.CheckBox1 = animuj.isEmpty() || animuj == QLatin1String("1");
    okno.logo = r.tekst(QStringLiteral("LOGO"));
}

}  // namespace

void LogujDiagnostyke(const QString& linia)
{
    if (Odbiornik()) Odbiornik()(linia);
}

void UstawOdbiornikDiagnostyki(std::function<void(const QString&)> odbiornik)
{
    Odbiornik() = std::move(odbiornik);
}

double CisnienieZUstawien(const QString& tekst)
{
    double p = 101325;
    if (!tekst.isEmpty() && !numtext::TryStrToFloat(tekst, p)) p = 101325;
    if (!(p >= 60000)) p = 60000;  // also a non-finite text
    if (p > 120000) p = 120000;
    return p;
}

TStylWykresu StylWykresuZUstawien(const TUstawieniaOkna& okno)
{
    // The chart's snapshot, with the choices this write stores in place of the
    // window mirror's: the file must describe what the settings now hold.
    TStylWykresu s = ::StylWykresuZUstawien();
    s.carrier = okno.uklad == 1;
    s.ip = okno.jedn == 1;
    s.poleKomfortu = okno.poleKomfortu;
    return s;
}

void zapisz_ini(const TUstawieniaOkna& okno)
{
    const auto& u = UstawieniaWykresu;
    const auto& o = StanOknaGlownego;
    LogujDiagnostyke(QStringLiteral("zapisz_ini: START, ComboBox2(uklad)=%1").arg(o.ComboBox2));
    platform::SettingsStore s;
    if (!s.OpenKey(QString::fromLatin1(KluczUstawien), true)) return;
    const auto pisz = [&s](const QString& n, const QString& v) { s.WriteString(n, v); };

    pisz(QStringLiteral("pb"), QString::number(o.CisnienieHPa * 100));
    pisz(QStringLiteral("Torgdown"), QString::number(u.UpDown1.Position));
    pisz(QStringLiteral("Torgup"), QString::number(u.UpDown2.Position));
    pisz(QStringLiteral("Xorg"), QString::number(u.UpDown3.Position));
    const bool cb[] = {u.CheckBox1,  u.CheckBox2,  u.CheckBox3,  u.CheckBox4,  u.CheckBox5,
                       u.CheckBox6,  u.CheckBox7,  u.CheckBox8,  u.CheckBox9,  u.CheckBox10,
                       u.CheckBox11, u.CheckBox12, u.CheckBox13, u.CheckBox14, u.CheckBox15,
                       u.CheckBox16, u.CheckBox17, u.CheckBox18, u.CheckBox19};
    for (int i = 0; i < 19; ++i) pisz(QStringLiteral("CB%1").arg(i + 1), Przelacznik(cb[i]));
    pisz(QStringLiteral("CB31"), Przelacznik(u.CheckBox31));
    const bool rb[] = {u.RadioButton1, u.RadioButton2, u.RadioButton3, u.RadioButton4};
    for (int i = 0; i < 4; ++i) pisz(QStringLiteral("RB%1").arg(i + 1), Przelacznik(rb[i]));
    // The boxes hold the present theme's set; the other theme's set is kept
    // beside them, the light one only once it has been recorded.
    const int kolory[] = {0, u.ColorBox1, u.ColorBox2, u.ColorBox3, u.ColorBox4, u.ColorBox5};
    for (int i = 1; i <= 5; ++i)
        pisz(QStringLiteral("CBOX%1D").arg(i), KolorNaTekst(CiemnyMotyw ? kolory[i] : KoloryCiemne[i]));
    if (!CiemnyMotyw || KoloryJasneZapamietane)
        for (int i = 1; i <= 5; ++i)
            pisz(QStringLiteral("CBOX%1").arg(i), KolorNaTekst(CiemnyMotyw ? KoloryJasne[i] : kolory[i]));
    pisz(QStringLiteral("CBOX6"), KolorNaTekst(u.ColorBox6));
    pisz(QStringLiteral("CBOX7"), KolorNaTekst(u.ColorBox7));
    pisz(QStringLiteral("DARKMODE"), Przelacznik(CiemnyMotyw));
    pisz(QStringLiteral("AUTOFITOPISOW"), Przelacznik(u.CheckBox21));
    pisz(QStringLiteral("ANIMACJASTRZALKA"), Przelacznik(u.RadioButton6));
    const QString grubosci[] = {u.Edit6, u.Edit7, u.Edit8, u.Edit9, u.Edit10, u.Edit11, u.Edit13};
    for (int i = 0; i < 7; ++i) pisz(QStringLiteral("THICKNES%1").arg(i + 1), grubosci[i]);
    pisz(QStringLiteral("EDIT"), u.Edit2);
    pisz(QStringLiteral("XG"), QString::number(okno.panelPunktowX));
    pisz(QStringLiteral("YG"), QString::number(okno.panelPunktowY));
    pisz(QStringLiteral("UKLAD"), QString::number(okno.uklad));
    pisz(QStringLiteral("JEDN"), QString::number(okno.jedn));
    pisz(QStringLiteral("POLE KOMFORTU"), QString::number(okno.poleKomfortu));
    if (okno.jezyk >= 1 && okno.jezyk <= 21) pisz(QStringLiteral("JEZYK"), QString::number(okno.jezyk));
    pisz(QStringLiteral("ANIMUJ"), Przelacznik(o.CheckBox1));
    s.CloseKey();
    ZapiszStylWykresuJson(StylWykresuZUstawien(okno));
}

void VY_INI(bool juzWczytano, TUstawieniaOkna& okno)
{
    if (juzWczytano) {
        LogujDiagnostyke(QStringLiteral("VY_INI: pominiete (juz wczytano)"));
        return;
    }
    if (TrwaWczytywanieUstawien) {
        LogujDiagnostyke(QStringLiteral("VY_INI: pominiete (trwa juz rownolegle wczytywanie)"));
        return;
    }
    TrwaWczytywanieUstawien = true;
    struct Koniec {
        ~Koniec() { TrwaWczytywanieUstawien = false; }
    } koniec;
    LogujDiagnostyke(QStringLiteral("VY_INI: START wczytywania ustawien"));
    int uklad = 0;
    {
        platform::SettingsStore s;
        const bool otwarty = s.OpenKey(QString::fromLatin1(KluczUstawien), false);
        CzytajFazePierwsza(Odczyt(otwarty ? &s : nullptr), okno, uklad);
    }
    wczytano_ini = true;
    LogujDiagnostyke(QStringLiteral("VY_INI: ZAKONCZONE OK, uklad=%1").arg(uklad));
}

}  // namespace shell
