// The .kze project text: control lines and the climate block written with the
// shared project-text encoder, read back by a parser that checks every line
// first; climate numbers use '.', the humidity ratio of each hour follows from
// its temperature, relative humidity and pressure.
#include "energy/kze_project.h"

#include <cmath>

#include "platform/numtext.h"
#include "platform/project_text.h"

namespace energy {

namespace {

// The parser compares a line's kind with this list exactly, case included, and drops a line whose
// kind is not here; a new kind needs an entry before it can be read back.
const QStringList& Rodzaje()
{
    static const QStringList r = {"Edit", "CheckBox", "ComboBox", "RadioButton", "CheckListBox", "Label"};
    return r;
}

double LiczbaKropka(const QString& t) { return numtext::StrToFloatDef(t, 0, u'.'); }

// Empty, non-numeric or out-of-range text gives 0, so a missing date field reads as 0 and a
// malformed hour key falls to the range check on the hour number.
int Calkowita(const QString& t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString Liczba(double v) { return numtext::FloatToStr(v, u'.'); }

// A climate line: false when it is not one.
bool CzytajLinieKlimatu(const QString& l, TProjektKZE& p)
{
    if (!l.startsWith(QLatin1String("Klimat:"))) return false;
    const qsizetype rowna = l.indexOf(u'=');
    // True means only that the line is claimed: a climate line without "=" is dropped here and
    // never tried as a control line.
    if (rowna < 0) return true;
    const QString klucz = l.mid(7, rowna - 7);
    const QStringList pola = l.mid(rowna + 1).split(u';');
    // Short lines are allowed: a field past the end reads as empty text instead of indexing
    // outside the list.
    const auto pole = [&pola](int i) { return i < pola.size() ? pola[i] : QString(); };
    if (klucz.compare(QLatin1String("Meta"), Qt::CaseInsensitive) == 0) {
        TMetaKlimatuKZE m;
        m.IleGodzin = Calkowita(pole(0));
        m.Lokalizacja = pole(1);
        m.Wysokosc = LiczbaKropka(pole(2));
        m.SrednieCisnienie = LiczbaKropka(pole(3));
        m.CisnienieZKlimatu = pole(4) == QLatin1String("1");
        // A later meta line replaces an earlier one whole.
        p.Meta = m;
    } else if (klucz.size() >= 2 && klucz[0] == u'H') {
        const int b = Calkowita(klucz.mid(1));
        // "H0", "H8761" and "Habc" (read as 0) are skipped without failing the file.
        if (b < 1 || b > kGodzinRoku) return true;
        TGodzinaKlimatu21 g;
        g.Nr = b;
        g.Miesiac = Calkowita(pole(0));
        g.Dzien = Calkowita(pole(1));
        g.Godzina = Calkowita(pole(2));
        g.T = LiczbaKropka(pole(3));
        g.RH = LiczbaKropka(pole(4));
        g.P = LiczbaKropka(pole(5));
        g.X = WilgotnoscGodzinyKZE(g.T, g.RH, g.P);
        // Hours are appended in file order and duplicates are kept, so Nr, not the list position,
        // tells which hour a record is.
        p.Godziny << g;
    }
    return true;
}

}  // namespace

QString LiniaJednostekKZE(bool ip) { return ip ? QStringLiteral("Form21:Meta:Units=IP") : QStringLiteral("Form21:Meta:Units=SI"); }

double WilgotnoscGodzinyKZE(double t, double rh, double p)
{
    // Vapour pressure in Pa, the Magnus saturation pressure times RH. For 20 °C and 50 % it is
    // about 1168 Pa, which at 101325 Pa gives a ratio of about 0.00726 kg/kg.
    const double pv = rh / 100 * 610.5 * std::exp(17.269 * t / (t + 237.3));
    // Written as a negated comparison so that NaN also returns 0; it keeps the divisor below above
    // 1 Pa.
    if (!(p - pv > 1)) return 0;
    return 0.621945 * pv / (p - pv);
}

bool CzytajProjektKZE(QByteArrayView bajty, TProjektKZE& projekt, QString* blad)
{
    projekt = TProjektKZE();
    const QStringList linie = platform::LinieTekstu(platform::DekodujTekstProjektu(bajty));
    for (int nr = 0; nr < linie.size(); ++nr) {
        const QString& l = linie[nr];
        if (CzytajLinieKlimatu(l, projekt)) continue;
        const qsizetype rowna = l.indexOf(u'='), d1 = l.indexOf(u':');
        if (rowna < 0 || d1 < 0) continue;
        const qsizetype d2 = l.indexOf(u':', d1 + 1);
        // Both colons must come before the first "=", so the value itself may hold ":" or "=".
        // "Form21:Edit:Edit22=1" has colons at 6 and 11 and "=" at 18.
        if (d2 < 0 || rowna < d2) continue;
        TLiniaKZE linia;
        linia.Okno = l.left(d1);
        linia.Rodzaj = l.mid(d1 + 1, d2 - d1 - 1);
        linia.Nazwa = l.mid(d2 + 1, rowna - d2 - 1);
        linia.Wartosc = l.mid(rowna + 1);
        if (linia.Okno != QLatin1String("Form21") && linia.Okno != QLatin1String("Form41") &&
            linia.Okno != QLatin1String("Form42"))
            continue;
        // Must come before the kind check, which would drop the line because "Meta" is not a
        // listed kind.
        if (linia.Okno == QLatin1String("Form21") && linia.Rodzaj == QLatin1String("Meta") &&
            linia.Nazwa == QLatin1String("Units")) {
            projekt.Jednostki = linia.Wartosc;
            continue;
        }
        if (!Rodzaje().contains(linia.Rodzaj)) continue;
        bool dobra = true;
        QString zla;
        if (linia.Rodzaj == QLatin1String("CheckBox") || linia.Rodzaj == QLatin1String("RadioButton")) {
            dobra = platform::CzytajLogiczna(linia.Wartosc, linia.Stan);
            zla = linia.Wartosc;
        } else if (linia.Rodzaj == QLatin1String("CheckListBox")) {
            const QStringList elementy = linia.Wartosc.split(u',');
            // Elements past the 24th are ignored unchecked, and the loop ends at the first bad one
            // so that the message quotes it.
            for (int i = 0; i < elementy.size() && i < 24 && dobra; ++i) {
                bool v = false;
                dobra = platform::CzytajLogiczna(elementy[i], v);
                if (dobra) linia.Zaznaczenia << v;
                else zla = elementy[i];
            }
        }
        if (!dobra) {
            if (blad)
                *blad = QStringLiteral("'%1' is not a valid boolean value (line %2: %3)").arg(zla).arg(nr + 1).arg(l);
            // Control lines and hours already collected are discarded too, so a caller never sees
            // half a project.
            projekt = TProjektKZE();
            return false;
        }
        projekt.Linie << linia;
    }
    return true;
}

QByteArray TekstPlikuKZE(const TDaneZapisuKZE& d)
{
    QString t;
    t.reserve(64 * (d.Linie.size() + d.IleGodzin));
    for (const TLiniaKZE& l : d.Linie) {
        QString wartosc = l.Wartosc;
        // Ticks are written from Stan and Zaznaczenia; Wartosc is ignored for these kinds, so a
        // caller must set the typed fields.
        if (l.Rodzaj == QLatin1String("CheckBox") || l.Rodzaj == QLatin1String("RadioButton"))
            wartosc = QString::fromLatin1(l.Stan ? "True" : "False");
        else if (l.Rodzaj == QLatin1String("CheckListBox")) {
            QStringList e;
            for (bool z : l.Zaznaczenia) e << QString::fromLatin1(z ? "True" : "False");
            wartosc = e.join(u',');
        }
        t += l.Okno + u':' + l.Rodzaj + u':' + l.Nazwa + u'=' + wartosc + QStringLiteral("\r\n");
    }
    t += LiniaJednostekKZE(d.IP) + QStringLiteral("\r\n");
    const int ile = std::min(d.IleGodzin, kGodzinRoku);
    // The order matters: the pointer is tested before the table is read. Hours are indexed from 1.
    if (d.Klimat && ile > 0 && (*d.Klimat)[1].Miesiac > 0) {
        QString lok = d.Lokalizacja;
        // The reader splits on ";": an unreplaced one would push the elevation and the fields
        // after it one place on.
        lok.replace(u';', u',');
        // Joined, not formatted: a location may hold a '%'.
        t += QStringLiteral("Klimat:Meta=") + QString::number(ile) + u';' + lok + u';' + Liczba(d.Wysokosc) + u';' +
             Liczba(d.SrednieCisnienie) + u';' + QString::number(d.CisnienieZKlimatu ? 1 : 0) + QStringLiteral("\r\n");
        // X is not written, since the reader recomputes it from T, RH and P.
        for (int i = 1; i <= ile; ++i) {
            const TGodzinaKlimatu21& g = (*d.Klimat)[i];
            t += QStringLiteral("Klimat:H%1=%2;%3;%4;%5;%6;%7\r\n")
                     .arg(i)
                     .arg(g.Miesiac)
                     .arg(g.Dzien)
                     .arg(g.Godzina)
                     .arg(Liczba(g.T), Liczba(g.RH), Liczba(g.P));
        }
    }
    return platform::KodujTekstProjektu(t);
}

}  // namespace energy
