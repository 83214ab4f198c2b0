// Writing and reading the .fem project: controls by window and name in their
// creation order, the envelope elements with numbers in the program's decimal
// comma, the climate year with '.' numbers; reading skips every line it cannot
// understand and assigns values through the controls, so their handlers run.
#include "simulation/engine/fem_project.h"

#include "simulation/engine/climate_state.h"
#include "simulation/engine/fem_text.h"
#include "simulation/engine/walls.h"

#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/save_file.h"

#include <QRegularExpression>
#include <QStringConverter>

#include <algorithm>
#include <iterator>
#include <vector>

namespace simulation {

namespace {

// Turns the registry's controls, the wall elements and the climate year into text lines and back.
// Writing gathers all lines first, then encodes and saves them; reading decodes the bytes, splits
// them into lines and sends each one to the climate, wall or control reader by the word before its
// first colon. Control and wall lines take effect at once, while hour lines wait in a list until
// the last line is read. Derived wall values are not in the file, so the read ends by recomputing
// them from the layers.
const QChar kPrzecinek = QLatin1Char(',');
const QChar kKropka = QLatin1Char('.');

// These names are part of the file format: the writer puts them in each control line and the
// reader compares them with the line's kind, so a changed name makes existing lines of that kind
// be skipped.
QString Rodzaj(KontrolkaFEM::Rodzaj r)
{
    switch (r) {
    case KontrolkaFEM::Rodzaj::Edit: return QStringLiteral("Edit");
    case KontrolkaFEM::Rodzaj::CheckBox: return QStringLiteral("CheckBox");
    case KontrolkaFEM::Rodzaj::ComboBox: return QStringLiteral("ComboBox");
    case KontrolkaFEM::Rodzaj::RadioButton: return QStringLiteral("RadioButton");
    case KontrolkaFEM::Rodzaj::CheckListBox: return QStringLiteral("CheckListBox");
    case KontrolkaFEM::Rodzaj::StringGrid: return QStringLiteral("StringGrid");
    }
    return QString();
}

// The file spells a boolean in two ways: True or False for check boxes and radio buttons, 1 or 0
// for list ticks, wall flags and the climate pressure flag. Each reader expects its own spelling.
QString Logiczna(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
QString Jeden(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Text that is not a whole number, or one too big for int, gives 0 just like a written 0. Callers
// that must tell these apart, such as the element number in WczytajPrzegrode, use toInt with their
// own flag.
int Calkowita(const QString& t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// A number that cannot be read counts as 0 and does not reject its line. The separator must match
// the writer's: comma for layers, dot for climate.
double Liczba(const QString& t, QChar separator) { return numtext::StrToFloatDef(t.trimmed(), 0, separator); }

// A line has the form window:kind:name=value, such as Form48:CheckBox:CheckBox1=True. A grid
// writes one line per row instead, with the row number in the key.
void ZapiszKontrolki(const OknoFEM& okno, QStringList& linie)
{
    for (const KontrolkaFEM& k : okno.kontrolki) {
        const QString przod = okno.nazwa + QLatin1Char(':') + Rodzaj(k.rodzaj) + QLatin1Char(':') + k.nazwa;
        switch (k.rodzaj) {
        case KontrolkaFEM::Rodzaj::Edit:
        case KontrolkaFEM::Rodzaj::ComboBox:
            // The test on the accessor matters because calling an empty std::function throws; a
            // control without one is written with an empty value.
            linie << przod + QLatin1Char('=') + KodujFEM(k.tekst ? k.tekst() : QString());
            break;
        case KontrolkaFEM::Rodzaj::CheckBox:
        case KontrolkaFEM::Rodzaj::RadioButton:
            linie << przod + QLatin1Char('=') + Logiczna(k.zaznaczony && k.zaznaczony());
            break;
        case KontrolkaFEM::Rodzaj::CheckListBox: {
            QStringList p;
            if (k.pozycje)
                for (bool b : k.pozycje()) p << Jeden(b);
            linie << przod + QStringLiteral("=[") + p.join(QLatin1Char(';')) + QLatin1Char(']');
            break;
        }
        case KontrolkaFEM::Rodzaj::StringGrid: {
            // A grid without size accessors writes nothing. The cell accessor is called unchecked,
            // so a grid reporting both rows and columns must have set it.
            const int w = k.wiersze ? k.wiersze() : 0, kol = k.kolumny ? k.kolumny() : 0;
            for (int r = 0; r < w; ++r) {
                QStringList c;
                for (int i = 0; i < kol; ++i) c << KodujFEM(k.komorka(r, i));
                linie << przod + QStringLiteral(":R%1=[").arg(r) + c.join(QLatin1Char(';')) + QLatin1Char(']');
            }
            break;
        }
        }
    }
}

// Reads one control line of a window: `reszta` is the text after "FormNN:".
void WczytajKontrolke(const QString& okno, const QString& reszta, const RejestrFEM& rejestr, WyborKlimatuFEM& wybor)
{
    // Only the first colon is searched for, so later colons stay in the value: "Edit:Edit1=a:b"
    // splits into "Edit" and "Edit1=a:b".
    const int d1 = reszta.indexOf(QLatin1Char(':'));
    if (d1 < 0) return;
    const QString rodzaj = reszta.left(d1);
    const QString po = reszta.mid(d1 + 1);
    // Grids are handled before the common split at "=", because their name ends at a second colon:
    // "StringGrid:StringGrid1:R0=[a;b]".
    if (rodzaj.compare(QLatin1String("StringGrid"), Qt::CaseInsensitive) == 0) {
        const int d2 = po.indexOf(QLatin1Char(':'));
        if (d2 < 0) return;
        const KontrolkaFEM* k = rejestr.znajdz(okno, po.left(d2));
        const QString r = po.mid(d2 + 1);
        const int rowne = r.indexOf(QLatin1Char('='));
        if (!r.startsWith(QLatin1Char('R')) || rowne < 0) return;
        if (!k || k->rodzaj != KontrolkaFEM::Rodzaj::StringGrid || !k->ustawKomorke) return;
        // For "R12=[a;b]" the "=" is at index 3, so the two characters after R give row 12. Rows
        // count from 0, as the writer numbers them.
        const int wiersz = Calkowita(r.mid(1, rowne - 1));
        const int lewy = r.indexOf(QLatin1Char('['));
        // Taking the last "]" lets a cell contain one without cutting the row short. "[]" passes
        // the test and yields one empty cell.
        const int prawy = r.lastIndexOf(QLatin1Char(']'));
        if (lewy < 0 || prawy <= lewy) return;
        const QStringList komorki = r.mid(lewy + 1, prawy - lewy - 1).split(QLatin1Char(';'));
        const int w = k->wiersze(), kol = k->kolumny();
        if (wiersz < 0 || wiersz >= w) return;
        // Cells beyond the grid's columns are dropped, and columns without a field keep their
        // present text.
        for (int i = 0; i < komorki.size() && i < kol; ++i) k->ustawKomorke(wiersz, i, DekodujFEM(komorki[i]));
        return;
    }
    const int rowne = po.indexOf(QLatin1Char('='));
    if (rowne < 0) return;
    const KontrolkaFEM* k = rejestr.znajdz(okno, po.left(rowne));
    // The kind in the line must agree with the registered control, so that a value is never passed
    // to a control of another kind under the same name.
    if (!k || Rodzaj(k->rodzaj).compare(rodzaj, Qt::CaseInsensitive) != 0) return;
    const QString wartosc = po.mid(rowne + 1);
    switch (k->rodzaj) {
    case KontrolkaFEM::Rodzaj::Edit:
        if (k->ustawTekst) k->ustawTekst(DekodujFEM(wartosc));
        break;
    case KontrolkaFEM::Rodzaj::CheckBox:
    case KontrolkaFEM::Rodzaj::RadioButton:
        // Any value other than True, an empty one included, clears the mark.
        if (k->zaznacz) k->zaznacz(wartosc.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
        break;
    case KontrolkaFEM::Rodzaj::ComboBox: {
        const QString t = DekodujFEM(wartosc);
        if (k->ustawTekst) k->ustawTekst(t);
        // The names are compared with the registry's own spelling, not the line's. The text is
        // kept whether or not the list could select it, and a repeated line replaces the earlier
        // one.
        if (okno.compare(QLatin1String("Form48"), Qt::CaseInsensitive) == 0) {
            if (k->nazwa == QLatin1String("ComboBox4")) wybor.region = t;
            else if (k->nazwa == QLatin1String("ComboBox3")) wybor.kraj = t;
            else if (k->nazwa == QLatin1String("ComboBox2")) wybor.miasto = t;
        }
        break;
    }
    case KontrolkaFEM::Rodzaj::CheckListBox: {
        if (!k->zaznaczPozycje || !k->pozycje) break;
        QString v = wartosc;
        // "[1;0;1]" becomes "1;0;1"; a value lacking either bracket is split as it stands.
        if (v.startsWith(QLatin1Char('[')) && v.endsWith(QLatin1Char(']'))) v = v.mid(1, v.size() - 2);
        const QStringList p = v.split(QLatin1Char(';'));
        const int n = int(k->pozycje().size());
        // Every item is set, so those without a field are unticked: three items read from "1;1"
        // end up ticked, ticked, unticked.
        for (int i = 0; i < n; ++i) k->zaznaczPozycje(i, i < p.size() && p[i] == QLatin1String("1"));
        break;
    }
    case KontrolkaFEM::Rodzaj::StringGrid: break;
    }
}

// Takes the text after "Walls:", such as "Meta:2=1;1;0;0" or a Layer line keyed "2,1". Elements
// count from 0 and layers from 1. Fields are separated by semicolons because the comma is the
// decimal sign.
void WczytajPrzegrode(const QString& reszta)
{
    const int d = reszta.indexOf(QLatin1Char(':'));
    if (d < 0) return;
    const QString rodzaj = reszta.left(d);
    const QString po = reszta.mid(d + 1);
    const int rowne = po.indexOf(QLatin1Char('='));
    if (rowne < 0) return;
    const QString klucz = po.left(rowne), wartosc = po.mid(rowne + 1);
    const QStringList p = wartosc.split(QLatin1Char(';'));
    if (rodzaj.compare(QLatin1String("Meta"), Qt::CaseInsensitive) == 0) {
        bool ok = false;
        const int e = klucz.trimmed().toInt(&ok);
        // All checks come before the first assignment, so a rejected line leaves the element as it
        // was. Fields after the fourth are ignored.
        if (!ok || e < 0 || e >= kLiczbaPrzegrod || p.size() < 4) return;
        const auto jeden = [&p](int i) { return p[i].trimmed() == QLatin1String("1"); };
        // This overwrites the defined flag, while a Layer line can only raise it. The order
        // therefore counts, and the writer puts Meta ahead of the layers.
        WallDefined[std::size_t(e)] = jeden(0);
        TWallData& w = Walls[std::size_t(e)];
        w.IsExternal = jeden(1);
        w.IsRoof = jeden(2);
        w.IsFloor = jeden(3);
    } else if (rodzaj.compare(QLatin1String("Layer"), Qt::CaseInsensitive) == 0) {
        const int przecinek = klucz.indexOf(QLatin1Char(','));
        if (przecinek < 0) return;
        bool ok1 = false, ok2 = false;
        const int e = klucz.left(przecinek).trimmed().toInt(&ok1);
        const int n = klucz.mid(przecinek + 1).trimmed().toInt(&ok2);
        if (!ok1 || !ok2 || e < 0 || e >= kLiczbaPrzegrod || n < 1 || n > 5) return;
        TWallLayer& l = Walls[std::size_t(e)].Layers[std::size_t(n - 1)];
        int i = 0;
        // Two layouts are accepted. With seven fields the material number comes second and the
        // numbers start at index 2; with six there is no material, so it becomes 0 and they start
        // at index 1. Both leave exactly five values for the reads below.
        if (p.size() >= 7) {
            l.Enabled = p[0].trimmed() == QLatin1String("1");
            l.MaterialIdx = Calkowita(p[1]);
            i = 2;
        } else if (p.size() == 6) {
            l.Enabled = p[0].trimmed() == QLatin1String("1");
            l.MaterialIdx = 0;
            i = 1;
        } else {
            return;
        }
        l.d = Liczba(p[i], kPrzecinek);
        l.lambda = Liczba(p[i + 1], kPrzecinek);
        l.c = Liczba(p[i + 2], kPrzecinek);
        l.ro = Liczba(p[i + 3], kPrzecinek);
        l.delta = Liczba(p[i + 4], kPrzecinek);
        // A layer that is enabled, or has a thickness or conductivity, makes its element defined
        // even when the Meta line said 0.
        if (l.Enabled || l.d != 0 || l.lambda != 0) WallDefined[std::size_t(e)] = true;
    }
}

// The hours a project gives, gathered apart from the globals: they replace
// the whole year at the end of the read, so no hour of the year held before
// stays among them when the file gives fewer hours than it announces.
struct GodzinaProjektu {
    // Nr inside holds the hour's index in the global arrays. The pressure travels beside it
    // because the globals keep it in a separate array.
    climate::TGodzinaEPW godzina;
    double cisnienie = 0;  // [Pa]
};
using GodzinyProjektu = std::vector<GodzinaProjektu>;

// Takes the text after "Klimat:". The path is only recorded in SciezkaEPWProjektu; no climate file
// is opened here, and SciezkaEPW48, which the writer uses, stays unchanged.
void WczytajKlimat(const QString& reszta, GodzinyProjektu& rok)
{
    const int rowne = reszta.indexOf(QLatin1Char('='));
    if (rowne < 0) return;
    const QString klucz = reszta.left(rowne), wartosc = reszta.mid(rowne + 1);
    if (klucz.compare(QLatin1String("EPW:Sciezka"), Qt::CaseInsensitive) == 0) {
        SciezkaEPWProjektu = DekodujFEM(wartosc);
    } else if (klucz.compare(QLatin1String("Dane:Meta"), Qt::CaseInsensitive) == 0) {
        // PoleFEM counts fields from 1 and returns an empty text for a missing one, so a short
        // Meta line gives zeros and empty texts for what it lacks.
        IleGodzinKlimatu = std::clamp(Calkowita(PoleFEM(wartosc, 1)), 0, kGodzinRoku);
        LokalizacjaKlimatu = DekodujFEM(PoleFEM(wartosc, 2));
        SzerokoscKlimatu = Liczba(PoleFEM(wartosc, 3), kKropka);
        WysokoscKlimatu = Liczba(PoleFEM(wartosc, 4), kKropka);
        SrednieCisnienieKlimatu = Liczba(PoleFEM(wartosc, 5), kKropka);
        CisnienieZPliku = PoleFEM(wartosc, 6) == QLatin1String("1");
        CisnienieZProjektu = CisnienieZPliku;
        // This follows the announced count, whereas KlimatWczytany is raised at the end of the
        // read from the hour lines actually found.
        KlimatZProjektu = IleGodzinKlimatu > 0;
    } else if (klucz.size() >= 7 && klucz.left(6).compare(QLatin1String("Dane:H"), Qt::CaseInsensitive) == 0) {
        // "Dane:H" has six characters, so "Dane:H25" leaves "25". A suffix that is no number
        // becomes 0 and is refused by the next test.
        const int h = Calkowita(klucz.mid(6));
        // The bound protects the global arrays, which are later indexed by this number without
        // another check.
        if (h < 1 || h > kGodzinRoku) return;
        rok.push_back({});
        // The reference stays valid because nothing more is appended to the vector in this call.
        climate::TGodzinaEPW& g = rok.back().godzina;
        g.Nr = h;
        g.Miesiac = Calkowita(PoleFEM(wartosc, 1));
        g.Dzien = Calkowita(PoleFEM(wartosc, 2));
        g.Godzina = Calkowita(PoleFEM(wartosc, 3));
        g.T = Liczba(PoleFEM(wartosc, 4), kKropka);
        g.RH = Liczba(PoleFEM(wartosc, 5), kKropka);
        rok.back().cisnienie = Liczba(PoleFEM(wartosc, 6), kKropka);
    }
}

}  // namespace

// The first match wins, and a window name listed twice has both entries searched. The pointer
// refers into the registry's own lists, so it must not be kept across a change to them.
const KontrolkaFEM* RejestrFEM::znajdz(const QString& okno, const QString& nazwa) const
{
    for (const OknoFEM& o : okna) {
        if (o.nazwa.compare(okno, Qt::CaseInsensitive) != 0) continue;
        for (const KontrolkaFEM& k : o.kontrolki)
            if (k.nazwa.compare(nazwa, Qt::CaseInsensitive) == 0) return &k;
    }
    return nullptr;
}

// Short values stay short: 0.1 already reads back at 15 digits. The sum 0.1 + 0.2 needs 17, since
// fewer digits give back 0.3, a different double.
QString LiczbaFEM(double v, QChar separator)
{
    // The general format at rising precision until the text reads back exactly.
    for (int p = 15; p <= 17; ++p) {
        const QString s = numtext::FloatToStrGeneral(v, p, separator);
        double z = 0;
        if (numtext::TryStrToFloat(s, z, separator) && z == v) return s;
    }
    // Seventeen digits identify any finite double, so this return is left for values that never
    // compare equal, such as NaN.
    return numtext::FloatToStrGeneral(v, 17, separator);
}

// Only reads the globals, as they stand at the call. Undefined elements and disabled layers are
// written too, so their numbers survive a save.
QStringList LinieProjektuFEM(const RejestrFEM& rejestr)
{
    QStringList linie;
    for (const OknoFEM& o : rejestr.okna) ZapiszKontrolki(o, linie);
    for (int e = 0; e < kLiczbaPrzegrod; ++e) {
        const TWallData& w = Walls[std::size_t(e)];
        // The first arg call fills the element number, and the call with four texts then fills the
        // remaining places in one pass, giving for example "Walls:Meta:0=1;1;0;0".
        linie << QStringLiteral("Walls:Meta:%1=%2;%3;%4;%5")
                     .arg(e)
                     .arg(Jeden(WallDefined[std::size_t(e)]), Jeden(w.IsExternal), Jeden(w.IsRoof), Jeden(w.IsFloor));
        for (int n = 1; n <= 5; ++n) {
            const TWallLayer& l = w.Layers[std::size_t(n - 1)];
            // The order of these seven fields is the contract with WczytajPrzegrode, which reads
            // them by position.
            linie << QStringLiteral("Walls:Layer:%1,%2=").arg(e).arg(n) +
                         QStringList{Jeden(l.Enabled), QString::number(l.MaterialIdx), LiczbaFEM(l.d, kPrzecinek),
                                     LiczbaFEM(l.lambda, kPrzecinek), LiczbaFEM(l.c, kPrzecinek),
                                     LiczbaFEM(l.ro, kPrzecinek), LiczbaFEM(l.delta, kPrzecinek)}
                             .join(QLatin1Char(';'));
        }
    }
    if (!SciezkaEPW48.trimmed().isEmpty()) linie << QStringLiteral("Klimat:EPW:Sciezka=") + KodujFEM(SciezkaEPW48);
    const int ile = std::clamp(IleGodzinKlimatu, 0, kGodzinRoku);
    // Month 0 in hour 1 is taken as a year not filled in, and then neither the Meta line nor any
    // hour is written. Index 1 is the first hour.
    if (ile > 0 && KlimatSymulacji[1].Miesiac > 0) {
        linie << QStringLiteral("Klimat:Dane:Meta=") +
                     QStringList{QString::number(ile), KodujFEM(LokalizacjaKlimatu), LiczbaFEM(SzerokoscKlimatu, kKropka),
                                 LiczbaFEM(WysokoscKlimatu, kKropka), LiczbaFEM(SrednieCisnienieKlimatu, kKropka),
                                 Jeden(CisnienieZPliku)}
                         .join(QLatin1Char(';'));
        // The weather and pressure arrays run in parallel under the same hour number, which also
        // goes into the key.
        for (int h = 1; h <= ile; ++h) {
            const climate::TGodzinaEPW& g = KlimatSymulacji[h];
            linie << QStringLiteral("Klimat:Dane:H%1=").arg(h) +
                         QStringList{QString::number(g.Miesiac), QString::number(g.Dzien), QString::number(g.Godzina),
                                     LiczbaFEM(g.T, kKropka), LiczbaFEM(g.RH, kKropka), LiczbaFEM(CisnieniaKlimatu[h], kKropka)}
                             .join(QLatin1Char(';'));
        }
    }
    return linie;
}

QByteArray BajtyProjektuFEM(const QStringList& linie)
{
    QByteArray b;
    for (const QString& l : linie) {
        b += l.toUtf8();
        b += "\r\n";
    }
    return b;
}

bool ZapiszProjektFEM(const QString& plik, const RejestrFEM& rejestr, QString* blad)
{
    return platform::SaveFile(plik, BajtyProjektuFEM(LinieProjektuFEM(rejestr)), blad);
}

QString TekstProjektuFEM(const QByteArray& dane)
{
    if (dane.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(dane.mid(3));
    // The two mark bytes are cut off because the byte order is passed to the decoder explicitly.
    if (dane.startsWith("\xFF\xFE") || dane.startsWith("\xFE\xFF")) {
        QStringDecoder d(dane.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return d.decode(dane.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString t = utf8.decode(dane);
    // The error state is known only after decoding. Plain ASCII passes here, while a lone
    // Windows-1250 byte such as B3 for "ł" is invalid UTF-8 and leads to the fallback.
    if (!utf8.hasError()) return t;
    return platform::ToUnicode(dane, 1250);
}

WyborKlimatuFEM WczytajProjektFEM(const QByteArray& dane, const RejestrFEM& rejestr)
{
    WyborKlimatuFEM wybor;
    // These describe the project being opened, so they are reset even when it has no climate
    // lines. The climate year in memory is left alone at this point.
    SciezkaEPWProjektu.clear();
    KlimatZProjektu = false;
    CisnienieZProjektu = false;
    for (int e = 0; e < kLiczbaPrzegrod; ++e) {
        WallDefined[std::size_t(e)] = false;
        // Without this, layers of the project held before would remain in elements the new file
        // omits or gives only in part.
        Walls[std::size_t(e)] = TWallData{};
    }

    // Lines end at CR LF, a lone LF or a lone CR.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    const QStringList linie = TekstProjektuFEM(dane).split(koniecLinii);
    GodzinyProjektu rok;
    for (const QString& linia : linie) {
        // The line end after the last record leaves an empty string in the split, which is dropped
        // here along with blank lines.
        if (linia.trimmed().isEmpty()) continue;
        const int d = linia.indexOf(QLatin1Char(':'));
        if (d < 0) continue;
        const QString pierwsza = linia.left(d), reszta = linia.mid(d + 1);
        if (pierwsza.compare(QLatin1String("Klimat"), Qt::CaseInsensitive) == 0) WczytajKlimat(reszta, rok);
        else if (pierwsza.compare(QLatin1String("Walls"), Qt::CaseInsensitive) == 0) WczytajPrzegrode(reszta);
        else if (pierwsza.compare(QLatin1String("Form48"), Qt::CaseInsensitive) == 0 ||
                 pierwsza.compare(QLatin1String("Form52"), Qt::CaseInsensitive) == 0 ||
                 pierwsza.compare(QLatin1String("Form56"), Qt::CaseInsensitive) == 0)
            WczytajKontrolke(pierwsza, reszta, rejestr, wybor);
    }
    // A file without usable hour lines leaves the year in memory as it was.
    if (!rok.empty()) {
        // Hours count from 1, so slot 0 is left out. Both arrays are cleared to their end, keeping
        // weather and pressure of the same hour together.
        std::fill(std::begin(KlimatSymulacji) + 1, std::end(KlimatSymulacji), climate::TGodzinaEPW{});
        std::fill(std::begin(CisnieniaKlimatu) + 1, std::end(CisnieniaKlimatu), 0.0);
        for (const GodzinaProjektu& g : rok) {  // in file order: a repeated hour keeps its last line
            KlimatSymulacji[g.godzina.Nr] = g.godzina;
            CisnieniaKlimatu[g.godzina.Nr] = g.cisnienie;
        }
        KlimatWczytany = true;
    }

    for (int e = 0; e < kLiczbaPrzegrod; ++e) {
        // This waits for the last line because layers and flags may arrive in any order and the
        // calculation needs the complete element. Undefined elements stay cleared.
        if (!WallDefined[std::size_t(e)]) continue;
        TWallData& w = Walls[std::size_t(e)];
        UstawWartosciPowierzchni(w, e);
        CalcWallEquivalents(w);
    }
    return wybor;
}

}  // namespace simulation
