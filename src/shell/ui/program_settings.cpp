// Program settings under "Software\VY GRAF\SETTINGS": every value a string
// ("1"/"0" switches, decimal integers, colour names, the pressure in Pa). The
// loader applies each value's own missing-value rule; a value that does not
// convert takes that default, is traced, and reading goes on.
#include "shell/ui/program_settings.h"
#include "platform/number_errors.h"

#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant/speech.h"
#include "assistant/wake.h"
#include "assistant/ui/chat_panel.h"
#include "chart/chart_style_snapshot.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "climate/climate_map.h"
#include "climate/epw_hours.h"
#include "energy/stored_settings.h"
#include "climate/epw_services.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "platform/settings_store.h"
#include "shell/colour_names.h"
#include "core/interface_state.h"
#include "shell/settings_defaults.h"
#include "selftest/batch_mode.h"
#include "core/language_table.h"
#include "shell/ui/shell_windows.h"
#include "shell/ui/theme_window.h"
#include "shell/ui/language_apply.h"
#include "shell/ui/unit_switch.h"
#include "shell/ui/window_lookup.h"

#include <cxxabi.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace shell {

// Moves the program's settings between the settings store, the chart settings, the assistant's
// switches and the controls of the main and side windows. Loading goes in two phases: the first
// reads the values and sets state and controls, the second applies language and units to the
// windows, since both need the numbers read before. An exception in either phase is traced and the
// load goes on to its end. Saving takes the live controls where they exist and the mirrored state
// otherwise, and stops at the first failed write. Controls are found by name, so a renamed control
// silently drops out of both directions.
TUstawieniaHooks UstawieniaHooks;
bool wczytano_ini = false;
// True while VY_INI runs, which keeps a nested call from starting a second load.
bool TrwaWczytywanieUstawien = false;
// Height in metres worked out from the stored pressure; 0 until the settings have been read.
double WysokoscNPM = 0;

namespace {

// A static inside the function is built at first use, so a trace line or a new receiver works
// however early it comes.
std::function<void(const QString&)>& Odbiornik()
{
    static std::function<void(const QString&)> o;
    return o;
}

QString Przelacznik(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The program's windows and their controls, found by their names.
QWidget* Okno(const QString& nazwa) { return OknoProgramu(nazwa); }

template <class T>
T* Kontrolka(QObject* okno, const QString& nazwa)
{
    return KontrolkaOkna<T>(okno, nazwa);
}

QWidget* Glowne() { return Okno(QStringLiteral("Form25")); }

// Ticks a check box of the main window; its click handler runs as after a click.
void Zaznacz(const char* nazwa, bool stan)
{
    // Signals are not blocked here, unlike in Odhacz: the handlers of a box bring the rest of the
    // window in line with the tick.
    if (auto* c = Kontrolka<QCheckBox>(Glowne(), QString::fromLatin1(nazwa))) c->setChecked(stan);
}

bool Zaznaczone(const char* nazwa, bool domyslne)
{
    auto* c = Kontrolka<QCheckBox>(Glowne(), QString::fromLatin1(nazwa));
    return c ? c->isChecked() : domyslne;
}

// The tick of a menu item of the main window; `domyslne` without the item.
bool Odhaczone(const char* nazwa, bool domyslne)
{
    auto* a = Kontrolka<QAction>(Glowne(), QString::fromLatin1(nazwa));
    return a ? a->isChecked() : domyslne;
}

// A menu tick set from code runs no handler.
// The main menu's language items by language number 1..21.
constexpr const char* kPozycjeJezykow[21] = {"Polski1", "Angielski1", "DE1", "ES1", "FR1", "IT1", "NL1",
                                             "PT1",     "SE1",        "NO1", "FI1", "DK1", "CZ1", "SK1",
                                             "SI1",     "HR1",        "HU1", "LT1", "LV1", "EE1", "R1"};

// Because signals are blocked, the caller must set the variable behind the item itself; the tick
// alone changes no behaviour.
void Odhacz(const char* nazwa, bool stan)
{
    if (auto* a = Kontrolka<QAction>(Glowne(), QString::fromLatin1(nazwa))) {
        const QSignalBlocker cicho(a);
        a->setChecked(stan);
    }
}

// An index outside the list clears the selection instead of keeping the old one: with three
// entries, 3 and -5 both give -1. No handler runs, so callers also update the state that mirrors
// the list.
void UstawIndeks(QComboBox* lista, int indeks)
{
    if (!lista) return;
    const QSignalBlocker cicho(lista);
    lista->setCurrentIndex(indeks >= 0 && indeks < lista->count() ? indeks : -1);
}

void UstawTekstPola(QWidget* okno, const char* nazwa, const QString& tekst)
{
    if (auto* e = Kontrolka<QLineEdit>(okno, QString::fromLatin1(nazwa))) e->setText(tekst);
}

// The readable class name of the exception being handled ("std::runtime_error"),
// "unknown" when the runtime does not say.
QString KlasaWyjatku()
{
    // Works only inside a catch handler, or in a function called from one; elsewhere there is no
    // current exception and the result is "unknown".
    const std::type_info* typ = abi::__cxa_current_exception_type();
    if (!typ) return QStringLiteral("unknown");
    int stan = 0;
    // The demangler allocates the name with malloc, so it is released with free once the QString
    // has copied it. When demangling fails, the raw type name is used.
    char* nazwa = abi::__cxa_demangle(typ->name(), nullptr, nullptr, &stan);
    const QString wynik = QString::fromLatin1(stan == 0 && nazwa ? nazwa : typ->name());
    std::free(nazwa);
    return wynik;
}

void LogujWyjatekOdczytu(const QString& klasa, const QString& komunikat)
{
    LogujDiagnostyke(QStringLiteral("VY_INI: WYJATEK w glownym odczycie: ") + klasa + QStringLiteral(": ") + komunikat);
}

// Reads the open key (or nothing when the key could not be opened).
class Odczyt {
public:
    // Holds the store without owning it: the store must outlive the reader. With a null pointer
    // every value counts as missing, so the whole load runs on defaults.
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
        // A missing colour takes the default silently; a stored text that is no colour is traced
        // as well. Zero cannot signal failure here, as it is itself a valid colour, so the return
        // value of TekstNaKolor decides.
        if (!jest(n)) return domyslny;
        int k = 0;
        if (TekstNaKolor(tekst(n), k)) return k;
        LogujWyjatekOdczytu(QStringLiteral("EConvertError"), QStringLiteral("'%1' is not a valid colour").arg(tekst(n)));
        return domyslny;
    }

private:
    const platform::SettingsStore* s_;
};

// Switch rows that tick a box unless a non-empty text other than "1" is stored.
bool WlaczonyBrakiemLubJedynka(const Odczyt& r, const char* nazwa)
{
    // Missing and empty look alike here and both switch on: "" and "1" give true, "0" and "2" give
    // false.
    const QString t = r.tekst(QString::fromLatin1(nazwa));
    return t.isEmpty() || t == QLatin1String("1");
}

void CzytajGrupeAsystenta(const Odczyt& r)
{
    using namespace assistant;
    // Two missing-value rules: with `jedynka` an absent row means off, with `brakLubJedynka` it
    // means on. A row stored as empty text is off under both, which differs from
    // WlaczonyBrakiemLubJedynka. Changing the helper for a switch changes what a first start does.
    const auto jedynka = [&r](const char* n) { return r.tekst(QString::fromLatin1(n)) == QLatin1String("1"); };
    const auto brakLubJedynka = [&r](const char* n) {
        return !r.jest(QString::fromLatin1(n)) || r.tekst(QString::fromLatin1(n)) == QLatin1String("1");
    };
    // Each switch is set in two places, the variable and then the menu tick, since the tick is set
    // with its signals blocked.
    GlosAsystenta = jedynka("ASYSTENTGLOS");
    Odhacz("AsystentGlos1", GlosAsystenta);
    NasluchAsystenta = jedynka("ASYSTENTWAKE");
    Odhacz("AsystentWake1", NasluchAsystenta);
    GlosAI = WlaczonyBrakiemLubJedynka(r, "ASYSTENTGLOSAI");
    Odhacz("AsystentGlosAI1", GlosAI);
    AsystentWeryfikacja = jedynka("ASYSTENTWERYF2");
    Odhacz("AsystentWeryf1", AsystentWeryfikacja);
    AsystentPotwierdzanie = brakLubJedynka("ASYSTENTPOTW");
    Odhacz("AsystentPotw1", AsystentPotwierdzanie);
    AsystentDrugaOpinia = jedynka("ASYSTENTOPINIA");
    Odhacz("AsystentOpinia1", AsystentDrugaOpinia);
    {
        // The request worker switches it too, under the same lock.
        QMutexLocker zamek(&ZamekAsystenta());
        // The variable has the opposite sense to the stored value: "1" gives false, and a missing
        // row leaves the assistant without tools.
        AsystentBezNarzedzi = !jedynka("ASYSTENTTOOLS");
    }
    Odhacz("AsystentTools1", !AsystentBezNarzedzi);
    AsystentPamiecPolecen = brakLubJedynka("ASYSTENTPAMIEC");
    Odhacz("AsystentPamiec1", AsystentPamiecPolecen);
    // Stored by an older program the option meant something else: only the
    // current program's mark "2" makes it count.
    AsystentZatwierdzajZalozenia = jedynka("ASYSTENTZALOZENIA") && r.tekst(QStringLiteral("ASYSTENTZALOZENIAW")) == u"2";
    Odhacz("AsystentZalozenia1", AsystentZatwierdzajZalozenia);
    AsystentRozumienieLokalne = brakLubJedynka("ASYSTENTLOKALNIE");
    Odhacz("AsystentLokalne1", AsystentRozumienieLokalne);
    // The chat panel's speech toggle follows GlosAsystenta when the panel is built.
    if (TPanelAsystenta* p = PanelAsystenta(); p && p->PrzyciskMowy) p->PrzyciskMowy->setChecked(GlosAsystenta);
    // Set before the listener is started below, so that the first wake already finds its handler.
    // The microphone hook is optional and is looked up at the time of the wake.
    PoWybudzeniu = [] {
        UstawWidocznoscAsystenta(true);
        if (UstawieniaHooks.asystentMik) UstawieniaHooks.asystentMik();
    };
    // Started before MowaGotowa: the listener starts silently.
    UstawNasluch(NasluchAsystenta);
}

// The map group: region, country, city and map kind of the climate-map panel,
// and the stored station's climate year. Any error ends the group quietly.
void CzytajGrupeMapy(const Odczyt& r)
{
    try {
        QWidget* g = Glowne();
        auto* region = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox8"));
        auto* kraj = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox4"));
        auto* miasto = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox5"));
        auto* rodzaj = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox6"));
        // A missing region gives -1, which fails the range check and leaves the list as it stands,
        // unlike a bad map kind, which clears its list.
        const int nrRegionu = r.liczba(QStringLiteral("KLIMATREGION"), -1);
        if (region && nrRegionu >= 0 && nrRegionu < region->count()) {
            UstawIndeks(region, nrRegionu);
            StanOknaGlownego.ComboBox8 = region->currentText();
        }
        // Selects the entry with exactly this text. When the list does not hold it, an editable
        // list still shows the stored text, so a name absent from the present entries is not lost;
        // a fixed list is left with no selection.
        const auto wybierz = [](QComboBox* lista, const QString& tekst) {
            if (!lista) return;
            const QSignalBlocker cicho(lista);
            const int i = lista->findText(tekst);
            if (i >= 0) {
                lista->setCurrentIndex(i);
            } else {
                lista->setCurrentIndex(-1);
                if (lista->isEditable()) lista->setEditText(tekst);
            }
        };
        const QString tKraj = r.tekst(QStringLiteral("KLIMATKRAJ"));
        if (!tKraj.isEmpty()) {
            KrajMapyKlimatu = tKraj;
            StanOknaGlownego.ComboBox4 = tKraj;
            wybierz(kraj, tKraj);
        }
        const QString tMiasto = r.tekst(QStringLiteral("KLIMATMIASTO"));
        if (!tMiasto.isEmpty()) {
            MiastoMapyKlimatu = tMiasto;
            StanOknaGlownego.ComboBox5 = tMiasto;
            wybierz(miasto, tMiasto);
        }
        const int nrRodzaju = r.liczba(QStringLiteral("KLIMATRODZAJ"), 0);
        UstawIndeks(rodzaj, nrRodzaju);
        // Read back from the list, because UstawIndeks turns a number out of range into -1; the
        // raw number counts only when there is no list.
        const int indeksRodzaju = rodzaj ? rodzaj->currentIndex() : nrRodzaju;
        StanOknaGlownego.ComboBox6 = indeksRodzaju;
        // The station is what the city list now shows, which may be its earlier text when no city
        // was stored.
        const QString stacja = miasto ? miasto->currentText() : tMiasto;
        if (climate::WczytajZapisanyEPW(stacja)) {
            // List index to map number: 0 gives 1, 1 gives 2, 2 or more gives 3, and no selection
            // (-1) also gives 1. This is set only once the stored climate year has loaded, and the
            // grid is marked stale so that it is not taken for the new station's.
            climate::RodzajMapyKlimatu = indeksRodzaju <= 0 ? 1 : (indeksRodzaju == 1 ? 2 : 3);
            climate::SiatkaMapyAktualna = false;
        }
    } catch (...) {
    }
}

// Curve points of the heating (HC) or cooling (CC) curve window, stored in SI
// (the rows of the energy calculator's stored values); shown in °F with one
// decimal in IP. A value that is not a number in IP keeps the field as it is
// and is traced.
void CzytajKrzywa(const Odczyt& r, const char* okno, bool ip)
{
    QWidget* w = Okno(QString::fromLatin1(okno));
    for (const energy::TWartoscKZE& v : energy::WartosciKZE()) {
        // The table covers several windows, so rows of other windows are passed over, as are
        // number 12 and those above 23.
        if (v.Okno != QLatin1String(okno) || v.Numer == 12 || v.Numer > 23) continue;
        const QString t = r.tekst(v.Nazwa);
        if (t.isEmpty()) continue;
        // An empty optional means the text could not be converted: the field is left alone and the
        // loop goes on with the next point.
        const std::optional<QString> tekst = energy::TekstDoPola(v, t, ip);
        if (!tekst) {
            LogujWyjatekOdczytu(QStringLiteral("EConvertError"), numtext::BladKonwersjiLiczby(t));
            continue;
        }
        UstawTekstPola(w, v.Kontrolka().toLatin1().constData(), *tekst);
    }
}

// Fills the chart settings, the window mirror and the controls in one pass. The order matters in
// places: the panels' visibility follows from the ticks set before it, and the curve points wait
// for the unit system. `uklad` is handed back separately so that VY_INI can trace it, and stays 0
// if reading ends before it.
void CzytajFazePierwsza(const Odczyt& r, TUstawieniaOkna& okno, int& uklad)
{
    auto& u = UstawieniaWykresu;
    auto& o = StanOknaGlownego;
    QWidget* g = Glowne();
    QWidget* f26 = Okno(QStringLiteral("Form26"));

    // The pressure is kept in two units: a stored "101325" puts 101325 Pa in Edit1 and 1013 hPa in
    // the spin box, while the height is worked out from the unrounded 1013.25 hPa.
    const double p = CisnienieZUstawien(r.tekst(QStringLiteral("pb")));
    u.Edit1 = numtext::FloatToStr(numtext::RoundHalfEven(p, 0));
    o.CisnienieHPa = static_cast<int>(numtext::RoundHalfEven(p / 100, 0));
    if (auto* ud = Kontrolka<QSpinBox>(g, QStringLiteral("UpDown1"))) {
        // Blocked so that setting the value does not run the handlers of a pressure change in the
        // middle of the load.
        const QSignalBlocker cicho(ud);
        ud->setValue(o.CisnienieHPa);
    }
    WysokoscNPM = WysokoscZCisnienia(p / 100);
    if (auto* l = Kontrolka<QLabel>(g, QStringLiteral("Label38")))
        l->setText(core::TekstyJezyka[1232] + u' ' + numtext::FloatToStr(numtext::RoundHalfEven(WysokoscNPM, 1)) +
                   QStringLiteral(" m"));

    // Each range: the up-down's position, then its edit shows the integer read.
    const struct { const char* nazwa; int domyslna; TUpDown* ud; const char* edit; } zakresy[] = {
        {"Torgdown", -30, &u.UpDown1, "Edit3"}, {"Torgup", 35, &u.UpDown2, "Edit4"}, {"Xorg", 20, &u.UpDown3, "Edit5"}};
    for (const auto& z : zakresy) {
        const int v = r.liczba(QString::fromLatin1(z.nazwa), z.domyslna);
        z.ud->UstawPozycje(v);
        UstawTekstPola(f26, z.edit, QString::number(v));
    }
    // Copied from the positions, not from the numbers read, so the copy agrees with what the
    // up-downs hold.
    KopiaZakresuT.Dolna = u.UpDown1.Position;
    KopiaZakresuT.Gorna = u.UpDown2.Position;

    TUstawienie<bool>* cb[] = {&u.CheckBox1,  &u.CheckBox2,  &u.CheckBox3,  &u.CheckBox4,  &u.CheckBox5,
                  &u.CheckBox6,  &u.CheckBox7,  &u.CheckBox8,  &u.CheckBox9,  &u.CheckBox10,
                  &u.CheckBox11, &u.CheckBox12, &u.CheckBox13, &u.CheckBox14, &u.CheckBox15,
                  &u.CheckBox16, &u.CheckBox17, &u.CheckBox18, &u.CheckBox19};
    // Rows CB1 to CB19 are on only when "1" is stored, so a missing row is off. CB31 below is the
    // reverse: only "0" switches it off.
    for (int i = 0; i < 19; ++i) *cb[i] = r.tekst(QStringLiteral("CB%1").arg(i + 1)) == QLatin1String("1");
    u.CheckBox31 = r.tekst(QStringLiteral("CB31")) != QLatin1String("0");

    TUstawienie<bool>* rb[] = {&u.RadioButton1, &u.RadioButton2, &u.RadioButton3, &u.RadioButton4};
    for (int i = 0; i < 4; ++i) *rb[i] = r.tekst(QStringLiteral("RB%1").arg(i + 1)) == QLatin1String("1");

    u.ColorBox1 = r.kolor(QStringLiteral("CBOX1"), KolorRGB(255, 0, 0));
    u.ColorBox2 = r.kolor(QStringLiteral("CBOX2"), KolorRGB(0, 128, 0));
    u.ColorBox3 = r.kolor(QStringLiteral("CBOX3"), KolorRGB(0, 0, 255));
    u.ColorBox4 = r.kolor(QStringLiteral("CBOX4"), KolorRGB(0, 0, 128));
    u.ColorBox5 = r.kolor(QStringLiteral("CBOX5"), KolorRGB(0, 0, 128));
    u.ColorBox7 = r.kolor(QStringLiteral("CBOX7"), KolorRGB(128, 0, 0));
    u.ColorBox6 = r.kolor(QStringLiteral("CBOX6"), KolorRGB(128, 0, 128));
    // Slots 1 to 5 are used and slot 0 is left out. Each slot's present colour is its own default,
    // so a missing row changes nothing.
    for (int i = 1; i <= 5; ++i) KoloryCiemne[i] = r.kolor(QStringLiteral("CBOX%1D").arg(i), KoloryCiemne[i]);
    // Called after both colour sets have been read, so that the theme is set with the stored
    // colours in place.
    UstawKoloryMotywu(r.tekst(QStringLiteral("DARKMODE")) == QLatin1String("1"));
    UstawGlifMotywu();

    CzytajGrupeAsystenta(r);

    // A missing row means on, but a row stored as empty text means off.
    u.CheckBox21 = !r.jest(QStringLiteral("AUTOFITOPISOW")) || r.tekst(QStringLiteral("AUTOFITOPISOW")) == QLatin1String("1");
    u.RadioButton6 = r.tekst(QStringLiteral("ANIMACJASTRZALKA")) == QLatin1String("1");
    // The two buttons are one choice: the second is always the opposite of the first, and only
    // RadioButton6 is stored.
    u.RadioButton5 = !u.RadioButton6;

    // "Pokaż mapę": the newer value, else the older inverted one, else ticked.
    if (r.jest(QStringLiteral("MAPAWIDOCZNA"))) Zaznacz("CheckBox9", r.tekst(QStringLiteral("MAPAWIDOCZNA")) == u"1");
    else if (r.jest(QStringLiteral("MAPAUKRYTA"))) Zaznacz("CheckBox9", r.tekst(QStringLiteral("MAPAUKRYTA")) != u"1");
    else Zaznacz("CheckBox9", true);
    // Without a stored row the box keeps its designed tick.
    if (r.jest(QStringLiteral("WTETYKIETY"))) Zaznacz("CheckBox11", r.tekst(QStringLiteral("WTETYKIETY")) == u"1");

    auto* panel5 = Kontrolka<QWidget>(g, QStringLiteral("Panel5"));
    if (r.jest(QStringLiteral("MAPAKLIMATUPANEL"))) {
        Zaznacz("CheckBox7", r.tekst(QStringLiteral("MAPAKLIMATUPANEL")) == u"1");
    } else {
        // With no stored choice both the map panel and the tool box are switched on. The row
        // PRZYBORNIKWIDOCZNY is read further down, so a stored "0" there still hides the tool box.
        Zaznacz("CheckBox7", true);
        Zaznacz("CheckBox8", true);
        if (panel5) panel5->show();
    }
    // Taken back from the box rather than from the stored text, so that the setting, Panel4 and
    // the tick agree; without the box the earlier setting stands.
    const bool mapa = Zaznaczone("CheckBox7", u.CheckBox23);
    u.CheckBox23 = mapa;
    if (auto* panel4 = Kontrolka<QWidget>(g, QStringLiteral("Panel4"))) panel4->setVisible(mapa);
    if (r.jest(QStringLiteral("PRZYBORNIKWIDOCZNY"))) {
        const bool widoczny = r.tekst(QStringLiteral("PRZYBORNIKWIDOCZNY")) == u"1";
        Zaznacz("CheckBox8", widoczny);
        if (panel5) panel5->setVisible(widoczny);
    }
    if (mapa) CzytajGrupeMapy(r);

    struct Grubosc { TUstawienie<QString>* edit; TUpDown* ud; int domyslna; bool ustawUd; };
    // The last two columns are the default thickness and whether the up-down is moved to it when
    // the row is missing. Where that is false, the edit shows the default and the up-down keeps
    // its position. The order fixes the row names: Edit6 is THICKNES1 and Edit13 is THICKNES7, and
    // zapisz_ini must keep the same order.
    const Grubosc grubosci[] = {{&u.Edit6, &u.UpDown4, 1, false},  {&u.Edit7, &u.UpDown5, 1, false},
                                {&u.Edit8, &u.UpDown6, 1, false},  {&u.Edit9, &u.UpDown7, 2, false},
                                {&u.Edit10, &u.UpDown8, 4, true},  {&u.Edit11, &u.UpDown9, 2, false},
                                {&u.Edit13, &u.UpDown10, 1, true}};
    for (int i = 0; i < 7; ++i) {
        const QString n = QStringLiteral("THICKNES%1").arg(i + 1);
        const Grubosc& gr = grubosci[i];
        if (r.jest(n)) {
            *gr.edit = r.tekst(n);
            gr.ud->UstawPozycje(r.liczba(n, gr.domyslna));
        } else {
            *gr.edit = QString::number(gr.domyslna);
            if (gr.ustawUd) gr.ud->UstawPozycje(gr.domyslna);
        }
    }

    u.Edit2 = QString::number(r.liczba(QStringLiteral("EDIT"), 15));
    okno.panelPunktowX = r.liczba(QStringLiteral("XG"), 0);
    okno.panelPunktowY = r.liczba(QStringLiteral("YG"), 0);

    // The raw text is traced before it is converted, so a value that is not a number can still be
    // seen in the trace.
    LogujDiagnostyke(QStringLiteral("VY_INI: UKLAD z rejestru = [") + r.tekst(QStringLiteral("UKLAD")) + QLatin1Char(']'));
    uklad = r.liczba(QStringLiteral("UKLAD"), 0);
    okno.uklad = uklad;
    o.ComboBox2 = uklad;
    UstawIndeks(Kontrolka<QComboBox>(g, QStringLiteral("ComboBox2")), uklad);
    okno.jedn = r.liczba(QStringLiteral("JEDN"), 0);
    auto* jednostki = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox3"));
    UstawIndeks(jednostki, okno.jedn);
    // The selector is the unit system: the program-wide state follows it as it
    // does the user's choice, or the calculators would compute in the other system.
    const int system = jednostki ? jednostki->currentIndex() : (okno.jedn == 1 ? 1 : 0);
    core::InterfaceState::instance().setUnitSystem(system > 0 ? 1 : 0);
    okno.jezyk = r.liczba(QStringLiteral("JEZYK"), 2);
    (void)r.liczba(QStringLiteral("POLE KOMFORTU"), -1);  // read, the picker keeps its designed text

    // The position in this table gives the box number: "ANIMUJ" is CheckBox1 and "Ql" is
    // CheckBox6. Only the first is also mirrored in the window state.
    const char* animacja[] = {"ANIMUJ", "BELT", "V", "Qt", "Qs", "Ql"};
    for (int i = 0; i < 6; ++i) {
        const bool stan = WlaczonyBrakiemLubJedynka(r, animacja[i]);
        if (i == 0) o.CheckBox1 = stan;
        Zaznacz(QStringLiteral("CheckBox%1").arg(i + 1).toLatin1().constData(), stan);
    }
    okno.logo = r.tekst(QStringLiteral("LOGO"));

    // IP as the selector shows it after JEDN: a value it cannot hold leaves SI.
    const bool ip = system > 0;
    // The curves come last because their texts depend on the unit system settled above; read
    // earlier, IP users would see SI numbers.
    CzytajKrzywa(r, "Form41", ip);
    CzytajKrzywa(r, "Form42", ip);
}

// Second phase: the stored interface language and unit system applied to the
// windows designed in Polish and SI; no region refill, no redraw, no switch.
void CzytajFazeDruga(TUstawieniaOkna& okno)
{
    if (okno.jezyk >= 1 && okno.jezyk <= 21) {
        // The old tick is cleared before the new one is set, so only one language stays ticked.
        // Number 2 picks entry 1 of the table, "Angielski1".
        OdznaczJezyki();
        Odhacz(kPozycjeJezykow[okno.jezyk - 1], true);
        core::InterfaceState::instance().setLanguageNumber(okno.jezyk);
        // The windows are retranslated only when the language file was read; otherwise they keep
        // their present texts, although the tick and the language number have already changed.
        if (core::WczytajPlikJezyka(core::PlikJezyka(okno.jezyk))) ZastosujJezyk();
    } else {
        // No usable number: the menu keeps its tick (designed on Polish), and the
        // messages must speak the ticked language, not the state's empty default.
        for (int i = 1; i <= 21; ++i)
            if (auto* a = Kontrolka<QAction>(Glowne(), QString::fromLatin1(kPozycjeJezykow[i - 1])); a && a->isChecked())
                core::InterfaceState::instance().setLanguageNumber(i);
    }
    auto* jednostki = Kontrolka<QComboBox>(Glowne(), QStringLiteral("ComboBox3"));
    const bool ip = jednostki && jednostki->currentIndex() > 0;
    TBladPola blad;
    if (!UstawJednostkiStartowe(ip, &blad)) {
        // A designed value that is no number: nothing was converted; the
        // program starts in SI rather than in a mixture of both systems.
        LogujDiagnostyke(QStringLiteral("VY_INI: WYJATEK w koncowce (jezyk/jednostki): EConvertError: ") +
                         blad.Komunikat());
        // The selector, okno.jedn, the program-wide state and the windows' fields must all name
        // the same system, so all four are put back to SI together.
        UstawIndeks(jednostki, 0);
        okno.jedn = 0;
        core::InterfaceState::instance().setUnitSystem(0);
        UstawJednostkiStartowe(false);
    }
}

}  // namespace

void LogujDiagnostyke(const QString& linia)
{
    // Without a receiver the line is dropped, so callers may trace at any time without a check.
    if (Odbiornik()) Odbiornik()(linia);
}

void UstawOdbiornikDiagnostyki(std::function<void(const QString&)> odbiornik)
{
    // Replaces the earlier receiver; an empty function switches the trace off.
    Odbiornik() = std::move(odbiornik);
}

double CisnienieZUstawien(const QString& tekst)
{
    double p = 101325;
    // Empty text and text that is no number give 101325, while a number is forced into 60000 to
    // 120000: "50000" gives 60000 and "130000" gives 120000. The default is set again after a
    // failed conversion, whatever that call left in p.
    if (!tekst.isEmpty() && !numtext::TryStrToFloat(tekst, p)) p = 101325;
    // Written as a negated comparison because every comparison with NaN is false: p < 60000 would
    // let NaN through.
    if (!(p >= 60000)) p = 60000;  // also a non-finite text
    if (p > 120000) p = 120000;
    return p;
}

std::vector<std::pair<QString, QString>> WierszeKolorow(const int (&pudelka)[6])
{
    // The present theme's rows come first: a write that stops half-way keeps
    // the colours on screen.
    std::vector<std::pair<QString, QString>> w;
    const auto dodaj = [&w](const char* wzor, const int* zestaw) {
        // `pudelka` and the stored sets use slots 1 to 5; slot 0 is a filler that is not written.
        for (int i = 1; i <= 5; ++i) w.emplace_back(QString::fromLatin1(wzor).arg(i), KolorNaTekst(zestaw[i]));
    };
    if (CiemnyMotyw) {
        dodaj("CBOX%1D", pudelka);
        // Until the light set has been recorded its rows are left out, so the light colours in the
        // store are not overwritten. The dark theme then gives 5 rows instead of 10.
        if (KoloryJasneZapamietane) dodaj("CBOX%1", KoloryJasne);
    } else {
        dodaj("CBOX%1", pudelka);
        dodaj("CBOX%1D", KoloryCiemne);
    }
    return w;
}

TStylWykresu StylWykresuZUstawien(const TUstawieniaOkna& okno)
{
    // The chart's snapshot, with the choices this write stores in place of the
    // window mirror's: the file must describe what the settings now hold.
    TStylWykresu s = ::StylWykresuZUstawien();
    s.carrier = okno.uklad == 1;
    s.ip = okno.jedn == 1;
    s.poleKomfortu = okno.poleKomfortu;
    QWidget* g = Glowne();
    // The spin box counts in hPa and the snapshot in Pa: 1013 becomes 101300.
    if (auto* ud = Kontrolka<QSpinBox>(g, QStringLiteral("UpDown1"))) s.cisnienie = ud->value() * 100.0;
    if (auto* c = Kontrolka<QCheckBox>(g, QStringLiteral("CheckBox1"))) s.animuj = c->isChecked();
    if (auto* l = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox8"))) s.region = l->currentText();
    if (auto* l = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox4"))) s.kraj = l->currentText();
    if (auto* l = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox5"))) s.miasto = l->currentText();
    return s;
}

// Writes all rows through one helper that goes quiet after the first failure, then closes the key
// and only after that writes the chart style file. On failure it returns false and, if `blad` is
// given, fills it with the store's message.
bool zapisz_ini(const TUstawieniaOkna& okno, QString* blad)
{
    const auto& u = UstawieniaWykresu;
    const auto& o = StanOknaGlownego;
    QWidget* g = Glowne();
    auto* uklad = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox2"));
    LogujDiagnostyke(QStringLiteral("zapisz_ini: START, ComboBox2(uklad)=%1").arg(uklad ? uklad->currentIndex() : o.ComboBox2));
    platform::SettingsStore s;
    // The second argument is true here and false in VY_INI: saving may create the key, loading
    // only opens an existing one.
    if (!s.OpenKey(QString::fromLatin1(KluczUstawien), true)) {
        if (blad) *blad = s.ErrorString();
        return false;
    }
    // The first value that cannot be written ends the write there.
    bool zapisane = true;
    const auto pisz = [&s, &zapisane](const QString& n, const QString& v) {
        if (zapisane && !s.WriteString(n, v)) zapisane = false;
    };

    auto* cisnienie = Kontrolka<QSpinBox>(g, QStringLiteral("UpDown1"));
    // Stored in Pa from whole hPa: 1013 is written as "101300".
    pisz(QStringLiteral("pb"), QString::number((cisnienie ? cisnienie->value() : o.CisnienieHPa) * 100));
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
    const int kolory[6] = {0, u.ColorBox1, u.ColorBox2, u.ColorBox3, u.ColorBox4, u.ColorBox5};
    for (const auto& [nazwa, tekst] : WierszeKolorow(kolory)) pisz(nazwa, tekst);
    pisz(QStringLiteral("CBOX6"), KolorNaTekst(u.ColorBox6));
    pisz(QStringLiteral("CBOX7"), KolorNaTekst(u.ColorBox7));
    pisz(QStringLiteral("DARKMODE"), Przelacznik(CiemnyMotyw));
    {
        using namespace assistant;
        pisz(QStringLiteral("ASYSTENTGLOS"), Przelacznik(GlosAsystenta));
        pisz(QStringLiteral("ASYSTENTWAKE"), Przelacznik(NasluchAsystenta));
        pisz(QStringLiteral("ASYSTENTGLOSAI"), Przelacznik(GlosAI));
        pisz(QStringLiteral("ASYSTENTWERYF2"), Przelacznik(AsystentWeryfikacja));
        pisz(QStringLiteral("ASYSTENTPOTW"), Przelacznik(AsystentPotwierdzanie));
        pisz(QStringLiteral("ASYSTENTOPINIA"), Przelacznik(AsystentDrugaOpinia));
        // The user's choice is the tick: a provider that refused tools switches
        // them off for this run only.
        pisz(QStringLiteral("ASYSTENTTOOLS"), Przelacznik(Odhaczone("AsystentTools1", !AsystentBezNarzedzi)));
        pisz(QStringLiteral("ASYSTENTPAMIEC"), Przelacznik(AsystentPamiecPolecen));
        pisz(QStringLiteral("ASYSTENTZALOZENIA"), Przelacznik(AsystentZatwierdzajZalozenia));
        // This mark goes with the row above: without it the loader treats the option as off, even
        // when "1" is stored.
        pisz(QStringLiteral("ASYSTENTZALOZENIAW"), QStringLiteral("2"));
        pisz(QStringLiteral("ASYSTENTLOKALNIE"), Przelacznik(AsystentRozumienieLokalne));
    }
    pisz(QStringLiteral("AUTOFITOPISOW"), Przelacznik(u.CheckBox21));
    pisz(QStringLiteral("ANIMACJASTRZALKA"), Przelacznik(u.RadioButton6));
    pisz(QStringLiteral("MAPAKLIMATUPANEL"), Przelacznik(Zaznaczone("CheckBox7", u.CheckBox23)));
    pisz(QStringLiteral("PRZYBORNIKWIDOCZNY"), Przelacznik(Zaznaczone("CheckBox8", o.Panel5Widoczny)));
    pisz(QStringLiteral("MAPAWIDOCZNA"), Przelacznik(Zaznaczone("CheckBox9", true)));
    pisz(QStringLiteral("WTETYKIETY"), Przelacznik(Zaznaczone("CheckBox11", false)));
    auto* panel4 = Kontrolka<QWidget>(g, QStringLiteral("Panel4"));
    pisz(QStringLiteral("MAPAKLIMATUPANELX"), QString::number(panel4 ? panel4->x() : 0));
    pisz(QStringLiteral("MAPAKLIMATUPANELY"), QString::number(panel4 ? panel4->y() : 0));
    auto* region = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox8"));
    auto* kraj = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox4"));
    auto* miasto = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox5"));
    auto* rodzaj = Kontrolka<QComboBox>(g, QStringLiteral("ComboBox6"));
    // The region and the map kind are stored by index, the country and the city by text, so
    // reordering the region or kind lists changes what a stored number selects.
    pisz(QStringLiteral("KLIMATREGION"), QString::number(region ? region->currentIndex() : -1));
    pisz(QStringLiteral("KLIMATKRAJ"), kraj ? kraj->currentText() : o.ComboBox4);
    pisz(QStringLiteral("KLIMATMIASTO"), miasto ? miasto->currentText() : o.ComboBox5);
    pisz(QStringLiteral("KLIMATRODZAJ"), QString::number(rodzaj ? rodzaj->currentIndex() : o.ComboBox6));
    pisz(QStringLiteral("PRZYBORNIKPANEL5"), Przelacznik(okno.przybornikPrzesuniety));
    // The position is written only for a tool box that has been moved; otherwise the earlier
    // coordinate rows stay untouched.
    if (okno.przybornikPrzesuniety) {
        auto* panel5 = Kontrolka<QWidget>(g, QStringLiteral("Panel5"));
        pisz(QStringLiteral("PRZYBORNIKPANEL5X"), QString::number(panel5 ? panel5->x() : 0));
        pisz(QStringLiteral("PRZYBORNIKPANEL5Y"), QString::number(panel5 ? panel5->y() : 0));
    }
    // The same order as the loader's table, with Edit13 following Edit11; another order would swap
    // the thicknesses at the next start.
    const QString grubosci[] = {u.Edit6, u.Edit7, u.Edit8, u.Edit9, u.Edit10, u.Edit11, u.Edit13};
    for (int i = 0; i < 7; ++i) pisz(QStringLiteral("THICKNES%1").arg(i + 1), grubosci[i]);
    pisz(QStringLiteral("EDIT"), u.Edit2);
    pisz(QStringLiteral("XG"), QString::number(okno.panelPunktowX));
    pisz(QStringLiteral("YG"), QString::number(okno.panelPunktowY));
    pisz(QStringLiteral("UKLAD"), QString::number(okno.uklad));
    pisz(QStringLiteral("JEDN"), QString::number(okno.jedn));
    pisz(QStringLiteral("POLE KOMFORTU"), QString::number(okno.poleKomfortu));
    // A number outside 1 to 21 is not written, so the language stored before is kept.
    if (okno.jezyk >= 1 && okno.jezyk <= 21) pisz(QStringLiteral("JEZYK"), QString::number(okno.jezyk));
    pisz(QStringLiteral("ANIMUJ"), Przelacznik(Zaznaczone("CheckBox1", o.CheckBox1)));
    pisz(QStringLiteral("BELT"), Przelacznik(Zaznaczone("CheckBox2", true)));
    const char* odczyty[] = {"V", "Qt", "Qs", "Ql"};
    // "V" belongs to CheckBox3, hence i + 3, up to "Ql" with CheckBox6; the loader's table starts
    // two entries earlier.
    for (int i = 0; i < 4; ++i)
        pisz(QString::fromLatin1(odczyty[i]),
             Przelacznik(Zaznaczone(QStringLiteral("CheckBox%1").arg(i + 3).toLatin1().constData(), true)));
    // When a write has failed the key is not closed here, so ErrorString is asked straight after
    // the failed write. A failed close counts as a failed save too.
    if (!zapisane || !s.CloseKey()) {
        if (blad) *blad = s.ErrorString();
        return false;
    }
    ZapiszStylWykresuJson(StylWykresuZUstawien(okno));
    return true;
}

bool OknaUstawienGotowe()
{
    // The reading fills controls of these four windows, so VY_INI does nothing until all of them
    // exist.
    for (const char* potrzebne : {"Form25", "Form26", "Form41", "Form42"})
        if (!Okno(QString::fromLatin1(potrzebne))) return false;
    return true;
}

// Loads the settings once all four windows exist, then finishes the start: news window, speech and
// the maximized main window. The three early returns leave `okno` and wczytano_ini unchanged, so a
// call made too early can be repeated.
void VY_INI(bool juzWczytano, TUstawieniaOkna& okno)
{
    if (juzWczytano) {
        LogujDiagnostyke(QStringLiteral("VY_INI: pominiete (juz wczytano)"));
        return;
    }
    if (!OknaUstawienGotowe()) {
        LogujDiagnostyke(QStringLiteral("VY_INI: WYJSCIE - formularze niegotowe"));
        return;
    }
    if (TrwaWczytywanieUstawien) {
        LogujDiagnostyke(QStringLiteral("VY_INI: pominiete (trwa juz rownolegle wczytywanie)"));
        return;
    }
    TrwaWczytywanieUstawien = true;
    // The destructor clears the flag on each way out, an exception included. It runs at the end of
    // the function, so the flag is still set while a news window opened directly below is showing.
    struct Koniec {
        ~Koniec() { TrwaWczytywanieUstawien = false; }
    } koniec;
    LogujDiagnostyke(QStringLiteral("VY_INI: START wczytywania ustawien"));
    int uklad = 0;
    try {
        platform::SettingsStore s;
        // A key that cannot be opened is no error: the null reader gives every value its default.
        // The store lives only inside this block and is gone before the second phase.
        const bool otwarty = s.OpenKey(QString::fromLatin1(KluczUstawien), false);
        CzytajFazePierwsza(Odczyt(otwarty ? &s : nullptr), okno, uklad);
    } catch (const std::exception& e) {
        LogujWyjatekOdczytu(KlasaWyjatku(), QString::fromUtf8(e.what()));
    } catch (...) {
        // Whatever ends the reading, the load still completes below.
        LogujWyjatekOdczytu(KlasaWyjatku(), QString());
    }
    // Called from within the handlers below, where the exception is still current, so KlasaWyjatku
    // can name it.
    const auto logujKoncowke = [](const QString& komunikat) {
        LogujDiagnostyke(QStringLiteral("VY_INI: WYJATEK w koncowce (jezyk/jednostki): ") + KlasaWyjatku() +
                         QStringLiteral(": ") + komunikat);
    };
    // A separate try block, so that language and units are applied even when the first phase broke
    // off, from whatever `okno` holds by then.
    try {
        CzytajFazeDruga(okno);
    } catch (const std::exception& e) {
        logujKoncowke(QString::fromUtf8(e.what()));
    } catch (...) {
        logujKoncowke(QString());
    }
    // Set even after a traced exception: the load counts as done, with the values reached so far.
    wczytano_ini = true;
    LogujDiagnostyke(QStringLiteral("VY_INI: ZAKONCZONE OK, uklad=%1").arg(uklad));
    if (!selftest::CzyTrybTestowy() && Form19) {
        const auto pokazNowosci = [] {
            // Form19 is checked again because a hook may run this later, when the window may be
            // gone.
            if (Form19) Form19->exec();
        };
        // With the hook set, its owner decides when the news appears. Without it exec() blocks
        // here, and speech and the maximizing below wait until the window is closed.
        if (UstawieniaHooks.poNamalowaniuWykresu) UstawieniaHooks.poNamalowaniuWykresu(pokazNowosci);
        else pokazNowosci();
    }
    assistant::MowaGotowa = true;
    if (QWidget* g = Glowne()) {
        // A hidden window only gets the state bit, so it opens maximized later without being shown
        // by the loader; the | keeps its other state bits.
        if (g->isVisible()) g->showMaximized();
        else g->setWindowState(g->windowState() | Qt::WindowMaximized);
    }
}

}  // namespace shell
