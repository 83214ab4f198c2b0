// Slope lines as the interpreter edits them. Deleting a line goes through the
// chart's own deletion, which lets go of the points placed on it and of the
// airflow link that follows its gains and moves colours and label sizes with
// their lines; a rename carries the points and the link along.
#include "assistant_commands/slope_line_commands.h"

#include "assistant/chart_services.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/command_units.h"
#include "assistant_commands/dispatcher_checks.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace assistant {

namespace {

using numtext::FixedStr;

QString Cudzyslow(const QString& s) { return u'"' + s + u'"'; }
bool Rowne(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
// Slots are numbered from 1. The clamp keeps the loops within the array whatever the stored count
// says.
int IleLinii() { return std::clamp(IleWspolczynnikow, 0, MaksWspolczynnikow); }

// The first token, in order, that names a line.
int LiniaZeSlow(const RozbiorPolecenia& r, bool poKotwicy)
{
    // The delete and change commands pass poKotwicy = false and look for the anchor themselves
    // afterwards, through LiniaZaczepionaW, so that a line's name is tried first. 0 means that no
    // token named a line.
    for (const QString& s : r.Slowa)
        if (const int k = ZnajdzLinieKierunkowa(s, poKotwicy)) return k;
    return 0;
}

// The first line anchored at that point.
int LiniaZaczepionaW(const QString& punkt)
{
    // When several lines share an anchor, the one with the lowest number wins.
    for (int i = 1; i <= IleLinii(); ++i)
        if (Rowne(Wykres.Wspolczynniki[i].PunktPrzeciecia.view(), punkt)) return i;
    return 0;
}

void PoZmianie()
{
    WykresZmieniony = true;
    PrzerysujWykres();
}

bool WszystkieLinie(const RozbiorPolecenia& r) { return r.ma(fWszystko); }

// Runs the first family from `od` on whose condition holds: a family that
// does nothing with the line hands it on in the table's order.
bool DalejOd(int od, RozbiorPolecenia& r, bool MoznaLLM)
{
    // The table is indexed by the family number itself. Only the first family whose condition
    // holds gets a turn; its result is returned even when it is false.
    const auto& t = RodzinyPolecen();
    for (int nr = od; nr <= IleRodzinPolecen; ++nr) {
        const TRodzinaPolecen& f = t[static_cast<size_t>(nr)];
        if (f.Warunek && f.Warunek(r)) return f.Wykonaj ? f.Wykonaj(r, MoznaLLM) : false;
    }
    return false;
}

}  // namespace

// The line's slope in kJ of total heat per kg of moisture. 2501 + 1.84 t is the enthalpy of 1 kg
// of water vapour at t, the latent part, and 1 - shr is its share of the total. For shr = 0.7 at
// 24 degrees: (44.16 + 2501) / 0.3, about 8484 kJ/kg. An shr above 1 gives a negative slope.
double EpsilonZSHR(double shr, double t)
{
    // At shr = 1 no moisture is added and the quotient would divide by zero; a very large value
    // stands for that line instead.
    if (std::abs(1 - shr) < 0.001) return 1500000;
    return (1.84 * t + 2501) / (1 - shr);
}

// The excluded words belong to other commands that may also name epsilon or SHR: without these
// tests "ukryj katomierz SHR" would be taken as hiding a line.
bool WarunekWidocznosciLinii(const RozbiorPolecenia& r)
{
    return (r.ma(fUkryj) || r.ma(fPokaz)) && (r.ma(fEpsilon) || r.ma(fShr)) && !r.ma(fKatomierz) && !r.ma(fWstaw)
           && !r.ma(fUsun) && !r.ma(fZmien) && !r.ma(fKolor) && !r.ma(fRozmiar);
}

bool WarunekKoloruLinii(const RozbiorPolecenia& r)
{
    return r.ma(fKolor) && r.ma(fKolorNazwany) && (r.ma(fEpsilon) || r.ma(fShr));
}

bool PolecenieWidocznoscLiniiKierunkowych(RozbiorPolecenia& r, bool)
{
    const bool ukryj = r.ma(fUkryj);
    int ile = 0;
    if (WszystkieLinie(r)) {
        for (int i = 1; i <= IleLinii(); ++i) {
            // Unnamed slots are neither changed nor counted in the reply.
            if (Wykres.Wspolczynniki[i].Nazwa.isEmpty()) continue;
            Wykres.Wspolczynniki[i].Rysuj = !ukryj;
            ++ile;
        }
    } else {
        const int k = LiniaZeSlow(r, true);
        if (k == 0)
            return OdpowiedzPara(
                QStringLiteral("Podaj nazwe linii (np. ukryj epsilon E1), jej punkt zaczepienia, albo \"wszystkie\"."),
                QStringLiteral("Give the line name (e.g. ukryj epsilon E1), its anchor point, or \"wszystkie\" (all)."));
        Wykres.Wspolczynniki[k].Rysuj = !ukryj;
        ile = 1;
    }
    PoZmianie();
    const QString n = QString::number(ile);
    if (ukryj)
        return OdpowiedzPara(QStringLiteral("Ukryto linie wsp. kierunkowego: ") + n,
                             QStringLiteral("Slope lines hidden: ") + n);
    return OdpowiedzPara(QStringLiteral("Pokazano linie wsp. kierunkowego: ") + n,
                         QStringLiteral("Slope lines shown: ") + n);
}

// Deletes either all lines or one. A single line is looked up by name first and by the anchor at
// the first named point second, and consent is asked only once a line is found, so a wrong name
// gets just the hint.
bool PolecenieUsunLinieKierunkowe(RozbiorPolecenia& r, bool)
{
    if (WszystkieLinie(r)) {
        if (!ZgodaNaKomendeNiszczaca(r.Linia)) return true;  // the guard has replied
        const int ile = IleWspolczynnikow;
        // From the last, so that each deletion frees the slot at the end.
        for (int k = IleLinii(); k >= 1; --k) UsunWspolczynnikZPowiazaniami(k);
        // Goes over the whole array, not just the used slots, so no colour or label size is left
        // for a line added later.
        for (int k = 1; k <= MaksWspolczynnikow; ++k) {
            Wykres.Wspolczynniki[k] = TWspolczynnikKierunkowy{};
            KoloryWspolczynnikow[k] = 0;
            RozmiaryOpisowWspolczynnikow[k] = 0;
        }
        IleWspolczynnikow = 0;
        PoZmianie();
        const QString n = QString::number(ile);
        return OdpowiedzPara(QStringLiteral("Usunieto wszystkie linie epsilon/SHR (") + n + QStringLiteral(")."),
                             QStringLiteral("Deleted all epsilon/SHR lines (") + n + QStringLiteral(")."));
    }
    int k = LiniaZeSlow(r, false);
    if (k == 0 && !r.NazwanePunkty.isEmpty()) k = LiniaZaczepionaW(r.NazwanePunkty[0]);
    if (k == 0) {
        const QString n = QString::number(IleWspolczynnikow);
        return OdpowiedzPara(
            QStringLiteral("Podaj nazwe (usun epsilon E1) albo punkt zaczepienia (usun epsilon P1); jest linii: ") + n,
            QStringLiteral("Give the name (usun epsilon E1) or its anchor point (usun epsilon P1); lines: ") + n);
    }
    if (!ZgodaNaKomendeNiszczaca(r.Linia)) return true;  // the guard has replied
    // Copied before the deletion, after which slot k no longer holds this line.
    const QString nazwa = Wykres.Wspolczynniki[k].Nazwa.str();
    UsunWspolczynnikZPowiazaniami(k);
    PoZmianie();
    return OdpowiedzPara(QStringLiteral("Usunieto linie ") + nazwa + u'.', QStringLiteral("Deleted line ") + nazwa + u'.');
}

// Finds the line, then applies name, anchor and value in that order, each optional. The order
// matters: the name clash is refused before anything is written, and the value may need the
// temperature of the new anchor.
bool PolecenieZmienLinieKierunkowa(RozbiorPolecenia& r, bool MoznaLLM)
{
    const QStringList& pkt = r.NazwanePunkty;
    QString nowaKotwica;
    int k = LiniaZeSlow(r, false);
    if (k > 0) {
        // With a line name given, the first point is the target: "edytuj shr E1 P2" moves E1 to
        // P2.
        if (!pkt.isEmpty()) nowaKotwica = pkt[0];
    } else if (!pkt.isEmpty()) {
        // Without a line name the first point finds the line and the second is the target: "edytuj
        // shr P1 P2" moves the line at P1 to P2.
        k = LiniaZaczepionaW(pkt[0]);
        if (pkt.size() >= 2) nowaKotwica = pkt[1];
    }
    if (k == 0) {
        if (pkt.isEmpty() && r.Nazwa.isEmpty() && r.Liczby.isEmpty())
            return OdpowiedzPara(
                QStringLiteral("Ktora linie SHR/epsilon edytowac? Wskaz nazwe (edytuj shr E1) albo punkt przeciecia "
                               "(edytuj shr P1). Zmienic mozna: nazwa=, punkt <nowy>, wartosc w kJ/kg albo shr=<0-1>."),
                QStringLiteral("Which SHR/epsilon line should I edit? Give its name (edytuj shr E1) or its anchor point "
                               "(edytuj shr P1). You can change: nazwa=, punkt <new>, a value in kJ/kg or shr=<0-1>."));
        // The command holds a point, name or number but fits no line, so another family may be
        // meant.
        return DalejOd(30, r, MoznaLLM);
    }
    TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[k];
    QString zmianyPL, zmianyEN;
    const auto dopisz = [&](const QString& pl, const QString& en) {
        if (!zmianyPL.isEmpty()) {
            zmianyPL += QStringLiteral(", ");
            zmianyEN += QStringLiteral(", ");
        }
        zmianyPL += pl;
        zmianyEN += en;
    };
    if (!r.Nazwa.isEmpty()) {
        const QString nowa = QString(r.Nazwa).replace(u'_', u' ').toUpper();
        for (int i = 1; i <= IleLinii(); ++i)
            if (i != k && Rowne(Wykres.Wspolczynniki[i].Nazwa.view(), nowa))
                return OdpowiedzPara(QStringLiteral("Linia o nazwie ") + Cudzyslow(nowa) + QStringLiteral(" juz istnieje."),
                                     QStringLiteral("A line named ") + Cudzyslow(nowa) + QStringLiteral(" already exists."));
        const QString stara = l.Nazwa.str();
        l.Nazwa = nowa;
        // Read back from the field, so the points and the airflow link, found by the old name,
        // receive exactly what the line now holds. They refer to the line by name, not by number,
        // and would lose it otherwise.
        const QString zapisana = l.Nazwa.str();
        for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
            TPunktWykresu& p = Wykres.Punkty[i];
            if (p.NaWspolczynniku && Rowne(p.Wspolczynnik.view(), stara)) p.Wspolczynnik = zapisana;
        }
        if (!AutomatPrzeplywu._nazwa_eps.isEmpty() && Rowne(AutomatPrzeplywu._nazwa_eps, stara))
            AutomatPrzeplywu._nazwa_eps = zapisana;
        dopisz(QStringLiteral("nowa nazwa ") + Cudzyslow(nowa), QStringLiteral("new name ") + Cudzyslow(nowa));
    }
    if (!nowaKotwica.isEmpty()) {
        // An unknown target is passed over: the anchor stays, and nothing is added to the list of
        // changes.
        if (const int p = ZnajdzPunktPoNazwie(nowaKotwica)) {
            l.PunktPrzeciecia = Wykres.Punkty[p].Nazwa.str();
            const QString nazwa = l.PunktPrzeciecia.str();
            dopisz(QStringLiteral("przeniesiono na punkt ") + nazwa, QStringLiteral("moved to point ") + nazwa);
        }
    }
    // Looked up after the move, so an SHR is converted at the temperature of the new anchor. 0
    // means that the anchor point was not found.
    const int kotwica = ZnajdzPunktPoNazwie(l.PunktPrzeciecia.str());
    // Stays at -1 when no usable value is given. An explicit eps comes first, then an shr between
    // 0 and 1, then the first bare number.
    double eps = -1;
    if (r.Eps.podany) {
        eps = r.Eps.wartosc;
    } else if (r.SHR.podany && r.SHR.wartosc > 0 && r.SHR.wartosc < 1 && kotwica > 0) {
        eps = EpsilonZSHR(r.SHR.wartosc, Wykres.Punkty[kotwica].T);
    } else if (!r.Liczby.isEmpty()) {
        const double v = r.Liczby.first();
        // A bare number between 0 and 1 is read as an SHR, a larger one as the slope: at a 24
        // degree anchor 0.7 gives about 8484 kJ/kg, while 5000 is used as it is.
        if (v > 0 && v < 1) {
            if (kotwica > 0) eps = EpsilonZSHR(v, Wykres.Punkty[kotwica].T);
        } else {
            eps = v;
        }
    }
    // Zero and negative values leave the line's slope as it was.
    if (eps > 0) {
        l.Wartosc = eps;
        const QString e = FixedStr(eps, 0) + QStringLiteral(" kJ/kg");
        dopisz(QStringLiteral("nowa wartosc eps=") + e, QStringLiteral("new value eps=") + e);
    }
    const QString nazwa = l.Nazwa.str();
    if (zmianyPL.isEmpty())
        return OdpowiedzPara(QStringLiteral("Podaj, co zmienic w linii ") + nazwa
                                 + QStringLiteral(": nazwa=, punkt <nowy> (przeniesienie), wartosc w kJ/kg albo shr=<0-1>."),
                             QStringLiteral("Tell me what to change in line ") + nazwa
                                 + QStringLiteral(": nazwa=, punkt <new> (move), a value in kJ/kg or shr=<0-1>."));
    PoZmianie();
    return OdpowiedzPara(QStringLiteral("Zmieniono linie ") + nazwa + QStringLiteral(": ") + zmianyPL + u'.',
                         QStringLiteral("Changed line ") + nazwa + QStringLiteral(": ") + zmianyEN + u'.');
}

bool PolecenieKolorLiniiKierunkowej(RozbiorPolecenia& r, bool)
{
    int ile = 0;
    if (WszystkieLinie(r)) {
        // Stored one higher because 0 is what new and cleared slots hold; a colour of 0 is thus
        // kept as 1 and stays distinct.
        for (int i = 1; i <= IleLinii(); ++i, ++ile) KoloryWspolczynnikow[i] = r.Kolor + 1;
    } else {
        const int k = LiniaZeSlow(r, true);
        if (k == 0)
            return OdpowiedzPara(
                QStringLiteral("Podaj nazwe linii (np. kolor epsilon E1 czerwony) albo jej punkt zaczepienia."),
                QStringLiteral("Give the line name (e.g. kolor epsilon E1 czerwony) or its anchor point."));
        KoloryWspolczynnikow[k] = r.Kolor + 1;
        ile = 1;
    }
    PoZmianie();
    const QString n = QString::number(ile);
    return OdpowiedzPara(QStringLiteral("Zmieniono kolor linii wsp. kierunkowego: ") + n,
                         QStringLiteral("Slope line colour changed: ") + n);
}

bool PolecenieRozmiaryEtykiet(RozbiorPolecenia& r, bool)
{
    // Needs at least one number in the command, as first() may not be called on an empty list.
    // Halves go to the even side: 12.5 gives 12 and 13.5 gives 14.
    const double n = numtext::RoundHalfEven(r.Liczby.first());
    const bool linie = r.ma(fEpsilon) || r.ma(fShr);
    const auto podpowiedz = [] {
        return OdpowiedzPara(
            QStringLiteral("Podaj cel i rozmiar (4-96 pkt), np.: rozmiar punktu P1 14 / rozmiar epsilon E1 12."),
            QStringLiteral("Give the target and size (4-96 pt), e.g.: rozmiar punktu P1 14 / rozmiar epsilon E1 12."));
    };
    // Written as a negation so that NaN is refused as well; the cast to int below then gets a
    // value it can hold.
    if (!(n >= 4 && n <= 96)) return podpowiedz();
    const int rozmiar = static_cast<int>(n);
    if (!linie) {
        // The labels of the named points.
        if (r.NazwanePunkty.isEmpty()) return podpowiedz();
        int ile = 0;
        for (const QString& nazwa : r.NazwanePunkty) {
            const int p = ZnajdzPunktPoNazwie(nazwa);
            // Unknown names are skipped, so the reply's count can be lower than the number of
            // names, even 0.
            if (p < 1 || p > MaksPunktow) continue;
            Wykres.Punkty[p].RozmiarCzcionki = rozmiar;
            ++ile;
        }
        PoZmianie();
        const QString c = QString::number(ile);
        return OdpowiedzPara(QStringLiteral("Zmieniono rozmiar etykiet punktow: ") + c,
                             QStringLiteral("Point label size changed: ") + c);
    }
    int ile = 0;
    if (WszystkieLinie(r)) {
        for (int i = 1; i <= IleLinii(); ++i, ++ile) RozmiaryOpisowWspolczynnikow[i] = rozmiar;
    } else {
        const int k = LiniaZeSlow(r, true);
        if (k == 0)
            return OdpowiedzPara(QStringLiteral("Podaj nazwe linii, np.: rozmiar epsilon E1 12."),
                                 QStringLiteral("Give the line name, e.g.: rozmiar epsilon E1 12."));
        RozmiaryOpisowWspolczynnikow[k] = rozmiar;
        ile = 1;
    }
    PoZmianie();
    const QString c = QString::number(ile);
    return OdpowiedzPara(QStringLiteral("Zmieniono rozmiar opisu linii: ") + c,
                         QStringLiteral("Slope line label size changed: ") + c);
}

// Works out the value, finds the point, converts an SHR and only then takes a slot, so every
// refusal leaves the chart unchanged. The command must name at least one point, because first() is
// called on the list.
bool PolecenieDodajLinieKierunkowa(RozbiorPolecenia& r, bool MoznaLLM)
{
    double wartosc = 0;
    bool zMocy = false;
    if (r.ma(fEpsilon) && r.Q.podany && r.Mw.podany) {
        const double q = MocPolecenia(r, r.Q.wartosc);
        const double mw = WodaPolecenia(r, r.Mw.wartosc);
        if (std::abs(mw) < 1e-6)
            return OdpowiedzPara(QStringLiteral("Strumien wilgoci (mw=) nie moze byc zerowy."),
                                 QStringLiteral("The moisture flow (mw=) cannot be zero."));
        // kW times 3600 is kJ/h, and dividing by kg/h leaves kJ/kg: q=10 with mw=1 gives 36000.
        wartosc = q * 3600 / mw;
        zMocy = true;
    } else if (!r.Liczby.isEmpty()) {
        wartosc = r.Liczby.first();
    } else {
        // With the model available the command is left to it; the hint is given only when it is
        // not.
        if (MoznaLLM) return false;
        return OdpowiedzPara(
            QStringLiteral("Podaj wartosc, np.: shr P1 0.7, epsilon P1 5000 albo epsilon P1 q=10 mw=1 (moc kW / wilgoc kg/h)."),
            QStringLiteral("Give the value, e.g.: shr P1 0.7, epsilon P1 5000 or epsilon P1 q=10 mw=1 (power kW / moisture kg/h)."));
    }
    const QString p1 = r.NazwanePunkty.first();
    const int p = ZnajdzPunktPoNazwie(p1);
    if (p == 0)
        return OdpowiedzPara(QStringLiteral("Nie znalazlem punktu ") + Cudzyslow(p1)
                                 + QStringLiteral(". Dla pomieszczenia uzyj RA, np. ")
                                 + Cudzyslow(QStringLiteral("epsilon RA q=20 mw=5")) + u'.',
                             QStringLiteral("Point ") + Cudzyslow(p1) + QStringLiteral(" not found. For the room use RA, e.g. ")
                                 + Cudzyslow(QStringLiteral("epsilon RA q=20 mw=5")) + u'.');
    double eps = wartosc;
    // A quotient of q and mw is already a slope, so only a typed SHR is converted, even if the
    // command also says epsilon.
    if (r.ma(fShr) && !zMocy) {
        if (wartosc < -5 || wartosc > 5)
            return OdpowiedzPara(
                QStringLiteral("SHR poza sensownym zakresem (-5..5) - sprawdz, czy nie podano procentow zamiast ulamka "
                               "(np. 0,93 zamiast 93)."),
                QStringLiteral("SHR outside a sensible range (-5..5) - check you did not pass a percentage instead of a "
                               "fraction (e.g. 0.93 not 93)."));
        eps = EpsilonZSHR(wartosc, Wykres.Punkty[p].T);
    }
    if (IleWspolczynnikow >= MaksWspolczynnikow)
        return OdpowiedzPara(QStringLiteral("Osiagnieto maksymalna liczbe wspolczynnikow (20)."),
                             QStringLiteral("Maximum number of slope coefficients (20) reached."));
    const int k = IleWspolczynnikow + 1;
    IleWspolczynnikow = k;
    TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[k];
    l = TWspolczynnikKierunkowy{};
    l.Nazwa = QStringLiteral("E") + QString::number(k);
    l.PunktPrzeciecia = Wykres.Punkty[p].Nazwa.str();
    l.Wartosc = eps;
    l.Rysuj = true;
    KoloryWspolczynnikow[k] = 0;
    RozmiaryOpisowWspolczynnikow[k] = 0;
    PoZmianie();
    const QString tekst = l.PunktPrzeciecia.str() + QStringLiteral(" (eps=") + FixedStr(eps, 0) + QStringLiteral(" kJ/kg)");
    return OdpowiedzPara(QStringLiteral("Dodano wspolczynnik kierunkowy przez punkt ") + tekst,
                         QStringLiteral("Slope coefficient added through point ") + tekst);
}

bool PolecenieKatomierz(RozbiorPolecenia& r, bool)
{
    const bool ukryj = r.ma(fUkryj);
    // Set before the try block, so the choice is kept even when the hook or the redraw throws, and
    // the reply is given either way. Unlike the line edits, this does not mark the chart as
    // changed.
    StanOknaGlownego.CheckBox10 = !ukryj;
    try {
        if (ChartHooks.zastosujStanOkna) ChartHooks.zastosujStanOkna();
        PrzerysujWykres();
    } catch (...) {
    }
    if (ukryj) return OdpowiedzPara(QStringLiteral("Ukrywam katomierz SHR."), QStringLiteral("Hiding the SHR protractor."));
    return OdpowiedzPara(QStringLiteral("Pokazuje katomierz SHR."), QStringLiteral("Showing the SHR protractor."));
}

}  // namespace assistant
