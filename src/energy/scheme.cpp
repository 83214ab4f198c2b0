// The scheme's tables: component boxes with their controls and pictures, the
// exchanger layouts, the chart modes, the fresh-air text without mixing and
// the logo addresses. Plain data and small lookups.
#include "energy/scheme.h"

#include "physics/converters.h"
#include "platform/numtext.h"
#include "platform/program_settings.h"
#include "platform/web_link.h"

namespace energy {

namespace {

// Splits a space-separated list of control names; SkipEmptyParts keeps a doubled space from
// producing an empty name.
QStringList Nazwy(const char* lista) { return QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts); }

}  // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. Each row is filled by position, so the values must keep the field
// order of TSkladnikSchematu.
const QList<TSkladnikSchematu>& SkladnikiSchematu()
{
    // Result labels: Label335..338, 298, 299, 304, 334 on the scheme; the annual
    // lines Label72/80/125/187 (cooling), 151 (condensate), 95/96/181/188
    // (humidification), 136/137 (water); the chart's read-outs Label64 Ec(u),
    // Label129 En(h), Label134 mH2O.
    static const QList<TSkladnikSchematu> t = {
        {kBoxAF, "AF", 15, "hc1.bmp", "sarrow.bmp", 16, 1, true, Nazwy("Edit387 Label298"), {}},
        {kBoxHR, "HR", 2, "", "srarrow.bmp", 8, 2, true,
         Nazwy("GroupBox11 Edit7 UpDown5 Edit12 UpDown6 Edit15 UpDown7 Label304"), {}},
        {kBoxMA, "MA", 5, "", "", 9, 3, true, {}, {}},
        {kBoxSF, "SF", 7, "wn.bmp", "sarrow.bmp", 10, 4, true, Nazwy("Edit1 Edit17 Edit18 UpDown9 Edit19 Label299"),
         Nazwy("Edit1 Edit17 Edit18 UpDown9")},
        {kBoxHC, "HC", 8, "hc1.bmp", "sarrow.bmp", 11, 5, true,
         Nazwy("Edit2 Edit22 Edit10 CheckBox21 CheckBox37 CheckBox39 Label335"), Nazwy("Edit2")},
        {kBoxCC, "CC", 9, "cc1.bmp", "sarrow.bmp", 12, 6, true,
         Nazwy("Edit8 Edit9 Edit23 Edit11 CheckBox22 CheckBox38 CheckBox40 Label336 Label72 Label80 Label125 "
               "Label187 Label151 Label64"),
         Nazwy("Edit8 Edit9 Edit23 Edit11 Edit13 Edit29")},
        {kBoxDR, "DR", 10, "hc2.bmp", "sarrow.bmp", 13, 7, true, Nazwy("Edit380 Edit386 Edit388 Label337 GroupBox13"),
         {}},
        {kBoxHA, "HA", 11, "np1.bmp", "sarrow.bmp", 15, 8, true,
         Nazwy("Edit16 Edit385 Label338 Label95 Label96 Label181 Label188 Label129 RadioButton3 RadioButton4 GroupBox12"),
         Nazwy("Edit16 Edit385 Edit14")},
        {kBoxAC, "AC", 18, "np1.bmp", "sarrow.bmp", 17, 9, false, Nazwy("Edit24 Edit25 UpDown8 Edit26 Label303 Label136 "
                                                                         "Label137 Label134"),
         {}},
        {kBoxRF, "RF ---->", 6, "ww.bmp", "rarrow.bmp", 0, -1, true, Nazwy("Edit20 Edit21 UpDown10 Edit30 Label334"),
         Nazwy("Edit20 Edit21 Edit30 UpDown10")},
    };
    return t;
}

// The pointer leads into the static table and must not be deleted. A box without a row, such as
// kBoxBeta (41), gives nullptr, so callers have to test the result.
const TSkladnikSchematu* SkladnikSchematu(int checkBox)
{
    for (const TSkladnikSchematu& s : SkladnikiSchematu())
        if (s.CheckBox == checkBox) return &s;
    return nullptr;
}

// Edit22 and Edit10 stand in the HC row's shown list but not in its enabled list, because DR or AF
// can enable them too. Adding them to the HC row's enabled list would tie them to HC alone.
QStringList WlaczoneGrupyGrzania() { return Nazwy("Edit22 Edit10"); }
QStringList PokazaneGrupyGrzania() { return Nazwy("Label71 Label79 Label124 Label186 Label61"); }
// Edit19 is split in the same way: the SF row shows it, while the fan group enables it, since RF
// needs it as well.
QStringList WlaczoneGrupyWentylatorow() { return Nazwy("Edit19"); }
QStringList PokazaneGrupyWentylatorow() { return Nazwy("Label110 Label111 Label182 Label189 Label240"); }

int TrybPrzyciskuWykresu(int bitBtn)
{
    // Button 7 plots the outdoor air and belongs to no component row, so it is answered before the
    // search.
    if (bitBtn == 7) return 0;
    for (const TSkladnikSchematu& s : SkladnikiSchematu())
        if (s.PrzyciskWykresu == bitBtn && bitBtn != 0) return s.TrybWykresu;
    return -1;
}

// The order follows the chart modes: index 0 is button 7 with mode 0, index 1 is button 16 with
// mode 1, and so on to button 17 with mode 9.
const QList<int>& PrzyciskiWykresu()
{
    static const QList<int> t = {7, 16, 8, 9, 10, 11, 12, 13, 15, 17};
    return t;
}

QString ObrazWymiennika(TTypWymiennika typ)
{
    switch (typ) {
    case TTypWymiennika::CF: return QStringLiteral("rek1.bmp");
    case TTypWymiennika::R: return QStringLiteral("rek2.bmp");
    case TTypWymiennika::GL: return QStringLiteral("rek3.bmp");
    }
    // Reached for a value outside the enumeration; the empty name leaves the picture unchanged.
    return {};
}

TUkladSchematu UkladWymiennika(TTypWymiennika typ)
{
    // Starts from the defaults, −1 and empty text, so a part not assigned below keeps its present
    // state.
    TUkladSchematu u;
    u.Image2 = ObrazWymiennika(typ);
    if (typ == TTypWymiennika::CF) {
        // Outdoor air enters at the top, exhaust leaves at the bottom.
        u.Edit15Zero = true;
        u.Image16 = QStringLiteral("ai1.bmp");
        u.Image17 = QStringLiteral("aex1.bmp");
        u.Label341 = QStringLiteral("OA");
        u.Label342 = QStringLiteral("EHA");
        u.TopLabel320 = 38, u.TopLabel321 = 165, u.TopLabel339 = 75, u.TopLabel340 = 131;
        u.TopImage15 = 58, u.TopBitBtn16 = 83, u.TopBitBtn7 = 83;
    } else {
        // Rotary and glycol: the two sides swap; the anti-freeze heater moves with the outdoor air.
        u.Edit15Zero = typ == TTypWymiennika::GL;
        // Of the three types, R alone leaves the moisture recovery editable and its value
        // untouched; CF and GL set it to zero and keep it locked.
        u.Edit15Wlaczone = typ == TTypWymiennika::R;
        u.Image16 = QStringLiteral("aex1.bmp");
        u.Image17 = QStringLiteral("ai1.bmp");
        u.Label341 = QStringLiteral("EHA");
        u.Label342 = QStringLiteral("OA");
        // The label tops are those of the CF layout exchanged in pairs: 38 with 165 and 75 with
        // 131. Image15 and both buttons move down by the same 52, from 58 to 110 and from 83 to
        // 135, so changing one top means changing its partners.
        u.TopLabel320 = 165, u.TopLabel321 = 38, u.TopLabel339 = 131, u.TopLabel340 = 75;
        u.TopImage15 = 110, u.TopBitBtn16 = 135, u.TopBitBtn7 = 135;
    }
    return u;
}

// Uses the captions, side pictures and label tops of the rotary layout, with an arrow in place of
// the exchanger. Both chart button tops stay at −1, so the buttons are not moved, and the moisture
// recovery is neither zeroed nor made editable.
TUkladSchematu UkladBezOdzysku()
{
    TUkladSchematu u;
    u.Image2 = QStringLiteral("srarrow.bmp");
    u.Image16 = QStringLiteral("aex1.bmp");
    u.Image17 = QStringLiteral("ai1.bmp");
    u.Label341 = QStringLiteral("EHA");
    u.Label342 = QStringLiteral("OA");
    u.TopLabel320 = 165, u.TopLabel321 = 38, u.TopLabel339 = 131, u.TopLabel340 = 75;
    u.TopImage15 = 110;
    return u;
}

QString PrzeplywBezMieszania21(double vsNom, bool ip)
{
    return numtext::FloatToStr(ip ? V2CFM(vsNom) : vsNom);
}

// Picture 3 selects the weather provider; any other number is treated as the carbon-intensity
// source.
QUrl AdresLogo21(int obraz)
{
    const QString nazwa = obraz == 3 ? QStringLiteral("AdresDostawcyPogody") : QStringLiteral("AdresZrodlaCO2");
    QString adres = platform::UstawienieProgramu(nazwa, {platform::SettingsRoot::CurrentUser, platform::SettingsRoot::LocalMachine});
    // The default replaces an empty setting before the address check. A setting that is filled in
    // but refused by AdresWWW therefore gives an empty address, not the default.
    if (adres.isEmpty())
        adres = obraz == 3 ? QStringLiteral("https://www.weatherapi.com/") : QStringLiteral("https://ourworldindata.org/");
    return platform::AdresWWW(adres);
}

}  // namespace energy
