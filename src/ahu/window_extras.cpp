// The AHU window's hand-over map to the energy calculator, its field colours in
// the settings store and the restart rules of the flow-animation arrows.
#include "ahu/window_extras.h"

#include "platform/numtext.h"
#include "platform/settings_store.h"

namespace ahu {

std::vector<TZapisKZE> PrzekazanieDoKZE(const TForm14Model& M)
{
    // AHU field → energy calculator field; the same unit system and decimal comma.
    static const std::pair<const char*, const char*> kPola[] = {
        {"Edit16", "Edit1"},  {"Edit17", "Edit2"},  {"Edit50", "Edit8"},  {"Edit51", "Edit23"}, {"Edit23", "Edit13"},
        {"Edit34", "Edit7"},  {"Edit34", "Edit12"}, {"Edit25", "Edit14"}, {"Edit35", "Edit15"}, {"Edit36", "Edit27"}};
    static const std::pair<const char*, const char*> kPrzelaczniki[] = {
        {"CheckBox3", "CheckBox15"}, {"CheckBox13", "CheckBox16"}, {"CheckBox4", "CheckBox17"}};
    std::vector<TZapisKZE> z;
    for (const auto& [a, e] : kPola) z.push_back({QLatin1String(e), M.Text(QLatin1String(a))});
    for (const auto& [a, e] : kPrzelaczniki) z.push_back({QLatin1String(e), {}, true, M.Checked(QLatin1String(a))});
    z.push_back({QStringLiteral("Edit29"), M.Text(QStringLiteral("Edit25"))});
    if (!M.Checked(QStringLiteral("CheckBox1"))) {
        z.push_back({QStringLiteral("Edit7"), QStringLiteral("0")});
        z.push_back({QStringLiteral("Edit12"), QStringLiteral("0")});
    }
    if (!M.Checked(QStringLiteral("CheckBox2"))) z.push_back({QStringLiteral("Edit27"), QStringLiteral("0")});
    return z;
}

// ---- field colours

namespace {
const char* const kNazwyKolorow[4] = {"UserFontColor", "UserBackColor", "CalcFontColor", "CalcBackColor"};
QColor* Kolor(TKoloryPolKCW& k, int i)
{
    QColor* t[4] = {&k.UserFont, &k.UserBack, &k.CalcFont, &k.CalcBack};
    return t[i];
}
}  // namespace

int KolorNaLiczbe(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
QColor LiczbaNaKolor(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

TKoloryPolKCW WczytajKoloryKCW()
{
    TKoloryPolKCW k;
    platform::SettingsStore s(platform::SettingsRoot::CurrentUser);
    if (!s.OpenKeyReadOnly(kKluczKolorowKCW)) return k;
    for (int i = 0; i < 4; ++i)
        if (const auto v = s.ReadInteger(QLatin1String(kNazwyKolorow[i]))) *Kolor(k, i) = LiczbaNaKolor(*v);
    return k;
}

bool ZapiszKoloryKCW(const TKoloryPolKCW& k)
{
    platform::SettingsStore s(platform::SettingsRoot::CurrentUser);
    if (!s.OpenKey(kKluczKolorowKCW, true)) return false;
    TKoloryPolKCW kopia = k;
    for (int i = 0; i < 4; ++i) s.WriteInteger(QLatin1String(kNazwyKolorow[i]), KolorNaLiczbe(*Kolor(kopia, i)));
    return s.CloseKey();
}

const std::vector<int>& PolaUzytkownikaKCW()
{
    static const std::vector<int> p = {40, 2,  4,  45, 41, 42, 11, 50, 51, 43, 17, 57, 66,
                                       16, 59, 60, 44, 22, 23, 25, 61, 34, 35, 36, 46};
    return p;
}

const std::vector<int>& PolaObliczoneKCW()
{
    static const std::vector<int> p = {1,  3,  5,  7,  8,  9,  10, 12, 13, 14, 15, 52, 53, 54,
                                       18, 19, 20, 68, 65, 67, 38, 6,  24, 26, 58, 21, 55, 56,
                                       62, 69, 37, 27, 49, 28, 48, 29, 30, 31, 32, 33, 39, 47};
    return p;
}

// ---- flow animation

TOdzyskAnimacjiKCW OdzyskAnimacjiKCW(const TForm14Model& M)
{
    if (M.Checked(QStringLiteral("RadioButton6"))) return TOdzyskAnimacjiKCW::Krzyzowy;
    if (M.Checked(QStringLiteral("RadioButton5"))) return TOdzyskAnimacjiKCW::Obrotowy;
    if (M.Checked(QStringLiteral("RadioButton9"))) return TOdzyskAnimacjiKCW::Glikolowy;
    return TOdzyskAnimacjiKCW::Inny;
}

double UdzialRecyrkulacjiKCW(const TForm14Model& M)
{
    double r = 0;
    return numtext::TryStrToFloat(M.Text(QStringLiteral("Edit36")).trimmed(), r) ? r : 0;
}

namespace {
// Across the cross-flow exchanger's picture (160..315, both exclusive) an
// arrow climbs by 5 to the supply duct's top 240.
void Wspinaj(QPoint& p)
{
    if (p.x() > 160 && p.x() < 315) p.setY(p.y() > 240 ? p.y() - 5 : 240);
}
}  // namespace

void KrokAnimacjiKCW(TStrzalkiKCW& s, TOdzyskAnimacjiKCW typ, double r)
{
    const bool krzyzowy = typ == TOdzyskAnimacjiKCW::Krzyzowy;
    const bool odzysk = krzyzowy || typ == TOdzyskAnimacjiKCW::Obrotowy || typ == TOdzyskAnimacjiKCW::Glikolowy;
    const bool calaRecyrkulacja = r == 100;
    // 1. Intake.
    s.Wlot.rx() += 5;
    if (odzysk && s.Wlot.x() >= 1540) {
        if (krzyzowy && !calaRecyrkulacja) s.Wlot = {160, 390};
        else s.Wlot = {calaRecyrkulacja ? 470 : 160, 240};
    }
    if (krzyzowy) Wspinaj(s.Wlot);
    // 2. Exhaust.
    s.Wyrzut.rx() -= 5;
    if (odzysk && s.Wyrzut.x() <= (calaRecyrkulacja ? 470 : 160)) s.Wyrzut = {1540, 390};
    if (krzyzowy) Wspinaj(s.Wyrzut);
    // 3. Recirculation.
    if (r > 0) {
        if (s.Recyrkulacja.y() <= 240) s.Recyrkulacja.setY(320);
        s.Recyrkulacja.ry() -= 1;
    }
}

}  // namespace ahu
