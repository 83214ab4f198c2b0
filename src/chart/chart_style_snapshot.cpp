// Gathers the chart-style snapshot from the chart settings (colours resolved
// through the theme's system-colour table) and hands it to the style-file writer.
#include "chart/chart_style_snapshot.h"

#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "core/interface_state.h"

#include <QColor>

namespace {

// Copies the live settings into a plain TStylWykresu, so the writer needs no knowledge of the
// controls, the theme or the unit state. StylWykresuZUstawien reads the globals afresh on each
// call, Linia and Rgb convert the line styles, and the argument-free ZapiszStylWykresuJson passes
// the result to the overload that saves it.
int Rgb(int kolor)
{
    const QColor c = KolorQt(kolor);
    // Packs the channels as 0xRRGGBB and leaves alpha out: 18, 52 and 86 give 0x123456.
    return (c.red() << 16) | (c.green() << 8) | c.blue();
}

TLiniaStylu Linia(bool widoczna, int kolor, const TUpDown& grubosc)
{
    return {widoczna, Rgb(kolor), grubosc.Position};
}

}  // namespace

TStylWykresu StylWykresuZUstawien()
{
    const TUstawieniaWykresu& u = UstawieniaWykresu;
    const TStanOknaGlownego& o = StanOknaGlownego;
    TStylWykresu s;
    s.carrier = o.ComboBox2 == 1;
    s.ip = core::InterfaceState::instance().unitSystem() == 1;
    // Hectopascals to pascals: 1013 becomes 101300.
    s.cisnienie = o.CisnienieHPa * 100.0;
    s.ciemnyMotyw = CiemnyMotyw;
    s.tMin = u.UpDown1.Position;
    s.tMax = u.UpDown2.Position;
    s.xMax = u.UpDown3.Position;
    s.rh = Linia(u.CheckBox1, u.ColorBox1, u.UpDown4);
    s.gestosc = Linia(u.CheckBox2, u.ColorBox2, u.UpDown5);
    s.entalpia = Linia(u.CheckBox3, u.ColorBox3, u.UpDown6);
    // The control numbers do not run in step here, so check each triple when changing one.
    s.wbt = Linia(u.CheckBox26, u.ColorBox7, u.UpDown10);
    // These three families have no visibility switch; the writer omits the flag for them, so true
    // is a filler.
    s.punkt = Linia(true, u.ColorBox4, u.UpDown7);
    s.przemiana = Linia(true, u.ColorBox5, u.UpDown8);
    s.epsylon = Linia(true, u.ColorBox6, u.UpDown9);
    s.groty = u.CheckBox8;
    s.krzywaChlodzenia = u.CheckBox31;
    s.animuj = o.CheckBox1;
    // The first button set wins, and "L" is also the result when none of the three is set.
    s.polozenie = u.RadioButton1 ? QStringLiteral("D")
                  : u.RadioButton2 ? QStringLiteral("P")
                  : u.RadioButton3 ? QStringLiteral("G")
                                   : QStringLiteral("L");
    s.autofit = u.CheckBox21;
    s.wysokoscCzcionki = u.Edit2;
    s.dbt = u.CheckBox9;
    s.x = u.CheckBox10;
    s.rhOpis = u.CheckBox11;
    s.h = u.CheckBox12;
    s.ro = u.CheckBox13;
    s.mapaWidoczna = u.CheckBox23;
    // Both steps are stored as counts of halves: position 1 means 0.5 and position 2 means 1.
    s.krokT = u.UpDown11.Position * 0.5;
    s.krokX = u.UpDown12.Position * 0.5;
    s.liczby = u.CheckBox32;
    s.poleKomfortu = o.ComboBox1;
    s.region = o.ComboBox8;
    s.kraj = o.ComboBox4;
    s.miasto = o.ComboBox5;
    return s;
}

QString ZapiszStylWykresuJson() { return ZapiszStylWykresuJson(StylWykresuZUstawien()); }
