// The AHU selection project file: writing the model's controls as text lines
// and reading them back by control name, converting numbers between SI and IP.
#include "ahu/kcw_project.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include "ahu/selection_window_logic.h"
#include "core/interface_state.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/project_text.h"
#include "platform/save_file.h"

namespace ahu {

namespace {

const QString kLiniaSI = QStringLiteral("Form14:Jednostki:UKLAD=SI");
const QString kLiniaIP = QStringLiteral("Form14:Jednostki:UKLAD=IP");

// Lower-case name → the model's name and class.
const QHash<QString, std::pair<QString, TLiniaKCW::Klasa>>& Indeks()
{
    static const auto indeks = [] {
        QHash<QString, std::pair<QString, TLiniaKCW::Klasa>> h;
        for (const QString& n : KontrolkiKCW()) {
            TLiniaKCW::Klasa k = TLiniaKCW::Edit;
            if (n.startsWith(QLatin1String("CheckBox"))) k = TLiniaKCW::CheckBox;
            else if (n.startsWith(QLatin1String("ComboBox"))) k = TLiniaKCW::ComboBox;
            else if (n.startsWith(QLatin1String("RadioButton"))) k = TLiniaKCW::RadioButton;
            h.insert(n.toLower(), {n, k});
        }
        return h;
    }();
    return indeks;
}

void Zastosuj(TKalkulatorKCW& k, const TProjektKCW& p, bool tylkoTeksty)
{
    const bool ip = core::CzyIP();
    for (const TLiniaKCW& l : p.linie) {
        switch (l.klasa) {
        case TLiniaKCW::Edit:
            k.M.SetText(l.kontrolka, PrzeliczWartoscKCW(l.kontrolka, l.wartosc, p.ip, ip));
            break;
        case TLiniaKCW::ComboBox: k.M.SetText(l.kontrolka, l.wartosc); break;
        case TLiniaKCW::CheckBox:
        case TLiniaKCW::RadioButton:
            if (!tylkoTeksty) k.M.SetChecked(l.kontrolka, l.stan);
            break;
        }
    }
}

}  // namespace

const QStringList& KontrolkiKCW()
{
    static const QStringList lista = [] {
        QStringList l;
        for (int i = 1; i <= 103; ++i) l << QStringLiteral("Edit%1").arg(i);
        for (int i = 1; i <= 25; ++i) l << QStringLiteral("CheckBox%1").arg(i);
        for (int i = 1; i <= 4; ++i) l << QStringLiteral("ComboBox%1").arg(i);
        for (int i = 1; i <= 13; ++i) l << QStringLiteral("RadioButton%1").arg(i);
        return l;
    }();
    return lista;
}

QByteArray TekstPlikuKCW(const TForm14Model& m, bool ip)
{
    QString t = (ip ? kLiniaIP : kLiniaSI) + QStringLiteral("\r\n");
    const auto& indeks = Indeks();
    for (const QString& n : KontrolkiKCW()) {
        const auto klasa = indeks.value(n.toLower()).second;
        QString wartosc;
        const char* slowo = "Edit";
        switch (klasa) {
        case TLiniaKCW::Edit: wartosc = m.Text(n); break;
        case TLiniaKCW::ComboBox: slowo = "ComboBox"; wartosc = m.Text(n); break;
        case TLiniaKCW::CheckBox: slowo = "CheckBox"; wartosc = m.Checked(n) ? "True" : "False"; break;
        case TLiniaKCW::RadioButton: slowo = "RadioButton"; wartosc = m.Checked(n) ? "True" : "False"; break;
        }
        t += QStringLiteral("Form14:%1:%2=%3\r\n").arg(QLatin1String(slowo), n, wartosc);
    }
    return platform::KodujTekstProjektu(t);
}

bool CzytajProjektKCW(QByteArrayView bajty, TProjektKCW& projekt, QString* blad)
{
    projekt = TProjektKCW();
    // Lines end at CR LF, CR or LF, as a text list splits them.
    const QStringList linie = platform::LinieTekstu(platform::DekodujTekstProjektu(bajty));

    for (const QString& l : linie)
        if (l.contains(QLatin1String("Jednostki:UKLAD=IP"))) {
            projekt.ip = true;
            break;
        }
    const auto& indeks = Indeks();
    for (int nr = 0; nr < linie.size(); ++nr) {
        const QString& l = linie[nr];
        const qsizetype rowna = l.indexOf(u'='), d1 = l.indexOf(u':');
        if (rowna < 0 || d1 < 0) continue;
        const qsizetype d2 = l.indexOf(u':', d1 + 1);
        if (d2 < 0 || rowna < d2) continue;
        const QString slowo = l.mid(d1 + 1, d2 - d1 - 1);
        const QString nazwa = l.mid(d2 + 1, rowna - d2 - 1);
        const auto it = indeks.constFind(nazwa.toLower());
        if (nazwa.isEmpty() || it == indeks.constEnd()) continue;
        TLiniaKCW linia;
        linia.kontrolka = it->first;
        linia.klasa = it->second;
        linia.wartosc = l.mid(rowna + 1);
        static const char* const slowa[] = {"Edit", "CheckBox", "ComboBox", "RadioButton"};
        if (slowo != QLatin1String(slowa[linia.klasa])) continue;
        if (linia.klasa == TLiniaKCW::CheckBox || linia.klasa == TLiniaKCW::RadioButton) {
            if (!platform::CzytajLogiczna(linia.wartosc, linia.stan)) {
                if (blad)
                    *blad = QStringLiteral("'%1' is not a valid boolean value (line %2: %3)")
                                .arg(linia.wartosc)
                                .arg(nr + 1)
                                .arg(l);
                projekt = TProjektKCW();
                return false;
            }
        }
        projekt.linie.push_back(linia);
    }
    return true;
}

void ZastosujProjektKCW(TKalkulatorKCW& k, const TProjektKCW& p)
{
    WczytywanieKCW = true;
    struct Koniec {
        ~Koniec() { WczytywanieKCW = false; }
    } koniec;
    const bool bylo = k.M.HandleryWstrzymane;
    k.M.HandleryWstrzymane = true;
    Zastosuj(k, p, false);
    k.M.HandleryWstrzymane = bylo;

    // The section switches in the order of the section box, then the airflow mode.
    k.CheckBox1Click();
    k.CheckBox2Click();
    k.CheckBox3Click();
    CheckBox13Click(k);
    k.CheckBox4Click();
    k.CheckBox22Click();
    k.CheckBox23Click();
    k.CheckBox24Click();
    if (k.M.Checked(QStringLiteral("RadioButton4"))) RadioButton4Click(k);
    else if (k.M.Checked(QStringLiteral("RadioButton3"))) RadioButton3Click(k);
    else k.Button1Click();

    // The typed values those handlers overwrote come back.
    k.M.HandleryWstrzymane = true;
    Zastosuj(k, p, true);
    k.M.HandleryWstrzymane = bylo;

    k.Uzytkownika.Ts = CzytajTemperature14(k.M.Text(QStringLiteral("Edit17")));
    double v;
    for (const auto& [pole, cel] : {std::pair{"Edit34", &k.Uzytkownika.SprawnoscT},
                                   std::pair{"Edit35", &k.Uzytkownika.SprawnoscX},
                                   std::pair{"Edit36", &k.Uzytkownika.Recyrkulacja}}) {
        const QString t = k.M.Text(QLatin1String(pole));
        if (numtext::TryStrToFloat(t.trimmed(), v)) *cel = t;
    }
    if (numtext::TryStrToFloat(k.M.Text(QStringLiteral("Edit25")).trimmed(), v)) k.Uzytkownika.RHWywiewu = v;
    k.Button1Click();
}

bool WczytajPlikKCW(TKalkulatorKCW& k, const QString& plik, QString* blad)
{
    QFile f(plik);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly)) {
        if (blad) *blad = QStringLiteral("Cannot open file \"%1\". %2").arg(plik, f.errorString());
        return false;
    }
    const QByteArray bajty = f.readAll();
    TProjektKCW p;
    if (!CzytajProjektKCW(bajty, p, blad)) return false;
    PlikKCW = plik;
    ZastosujProjektKCW(k, p);
    return true;
}

bool ZapiszPlikKCW(const TForm14Model& m, const QString& plik, QString* blad)
{
    if (!platform::SaveFile(plik, TekstPlikuKCW(m, core::CzyIP()), blad)) return false;
    PlikKCW = plik;
    NiezapisanyKCW = false;
    return true;
}

}  // namespace ahu
