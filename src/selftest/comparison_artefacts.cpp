// The comparison artefacts' tables and command file: scenarios split from the
// command lines, cells in the fixed "." number form, the section's capacities
// from its two states by the dry-air mass flow, and the files' byte form.
#include "selftest/comparison_artefacts.h"

#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "chart/chart_settings.h"
#include "chart/undo.h"
#include "chart/view.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "platform/save_file.h"
#include "selftest/corpus_text.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace selftest {

namespace {

// Moves the bound `granica` past `wartosc` in steps of 5 (at least one) when
// the value reaches it, `wgore` up, else down; the up-down clips it.
bool Rozszerz(double wartosc, TUpDown& upDown, int& granica, bool wgore)
{
    const double roznica = wgore ? wartosc - granica : granica - wartosc;
    if (!(roznica >= 0)) return false;
    const double kroki = std::max(1.0, std::ceil(roznica / 5));
    const double nowa = std::clamp(granica + (wgore ? 5 : -5) * kroki, -100000.0, 100000.0);
    upDown.UstawPozycje(int(nowa));
    granica = upDown.Position;
    return true;
}

void PoszerzOsieDoPunktow()
{
    bool sa = false;
    double tMax = 0, tMin = 0, xMax = 0;
    for (int i = 1; i <= IlePunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        if (p.Nazwa.isEmpty()) continue;
        tMax = sa ? std::max(tMax, p.T) : p.T;
        tMin = sa ? std::min(tMin, p.T) : p.T;
        xMax = std::max(xMax, p.X * 1000);
        sa = true;
    }
    if (!sa) return;
    auto& u = UstawieniaWykresu;
    if (Rozszerz(xMax, u.UpDown3, ZakresOsi.XMax, true)) u.Edit5 = QString::number(u.UpDown3.Position);
    if (Rozszerz(tMax, u.UpDown2, ZakresOsi.TMax, true)) u.Edit4 = QString::number(u.UpDown2.Position);
    if (Rozszerz(tMin, u.UpDown1, ZakresOsi.TMin, false)) u.Edit3 = QString::number(u.UpDown1.Position);
}

}  // namespace

const QString NaglowekSekcji = QStringLiteral(
    "id;nr_sekcji;nazwa_przemiany;punkt_wlot;punkt_wylot;t_wlot_C;x_wlot_gkg;RH_wlot_pct;t_wylot_C;x_wylot_gkg;"
    "RH_wylot_pct;Qt_kW;Qs_kW;Ql_kW;wilgoc_kgh;strumien_m3h;masa_sucha_kgh");

const QString NaglowekPodsumowania = QStringLiteral(
    "id;scenariusz;cisnienie_Pa;strumien_nawiew_m3h;strumien_wywiew_m3h;oa_t_C;oa_RH_pct;pom_t_C;pom_x_gkg;"
    "pom_RH_pct;zyski_q_kW;zyski_mw_kgh;naw_osiagniety_t_C;naw_osiagniety_x_gkg;naw_wymagany_t_C;"
    "naw_wymagany_x_gkg;swieze_V_bazaPom_m3h;recyrk_V_bazaPom_m3h;swieze_V_rzecz_w_czerpni_m3h;ro_pom_kgm3;"
    "ro_czerpnia_kgm3;ro_nawiew_kgm3;swieze_masa_sucha_kgh;recyrk_masa_sucha_kgh;nawiew_masa_sucha_kgh;"
    "ro_pom_sucha_kgm3;ro_naw_sucha_kgm3;czynnik_ro_pom_do_ro_naw;ile_ukladow_w_pliku;uklad;komendy;"
    "uwagi_silnika;ostrzezenia_fizyki;odpowiedz");

QString LiczbaDoCsv(double v) { return std::isnan(v) ? QString() : numtext::FloatToStr(v, u'.'); }

int PoliczKolumny(const QString& naglowek) { return int(naglowek.count(u';')) + 1; }

QString KomorkaTekstu(QString tekst, const QString& zamiastCRLF)
{
    tekst.replace(u';', u',');
    if (!zamiastCRLF.isNull()) tekst.replace(QStringLiteral("\r\n"), zamiastCRLF);
    return tekst;
}

QList<TScenariuszArtefaktow> PodzielNaScenariusze(const QString& tekst)
{
    QList<TScenariuszArtefaktow> scenariusze;
    for (const QString& linia : LinieKorpusu(tekst)) {
        const qsizetype kreska = linia.indexOf(u'|');
        if (kreska < 0) continue;
        const QString id = linia.left(kreska).trimmed();
        const QString komenda = linia.mid(kreska + 1).trimmed();
        if (komenda.isEmpty()) continue;
        if (scenariusze.isEmpty() || scenariusze.last().Id != id) scenariusze.append({id, {}});
        scenariusze.last().Komendy << komenda;
    }
    return scenariusze;
}

bool KomendaWczytaniaWykresu(const QString& komenda, QString& sciezka)
{
    if (komenda.left(12).compare(QLatin1String("wczytaj_vyc "), Qt::CaseInsensitive) != 0) return false;
    sciezka = komenda.mid(12).trimmed();
    return true;
}

QString WierszSekcji(const TSekcjaArtefaktu& s, double p)
{
    const TStanSekcji& a = s.Poczatek;
    const TStanSekcji& b = s.Koniec;
    const double m = gestosc_sucha(a.X, a.T, p) * s.V / 3600;  // [kg/s]
    const double qs = (1.005 + 1.84 * a.X) * (b.T - a.T) * m;
    double qt = qs, ql = 0, wilgoc = 0;
    if (!(std::fabs(b.X - a.X) < 5e-6)) {
        qt = m * (b.H - a.H);
        ql = qt - qs;
        wilgoc = m * (b.X - a.X) * 3600;
    }
    const QStringList pola{s.Id,
                           QString::number(s.Nr),
                           s.Przemiana,
                           s.Wlot,
                           s.Wylot,
                           LiczbaDoCsv(a.T),
                           LiczbaDoCsv(a.X * 1000),
                           LiczbaDoCsv(a.RH * 100),
                           LiczbaDoCsv(b.T),
                           LiczbaDoCsv(b.X * 1000),
                           LiczbaDoCsv(b.RH * 100),
                           LiczbaDoCsv(qt),
                           LiczbaDoCsv(qs),
                           LiczbaDoCsv(ql),
                           LiczbaDoCsv(wilgoc),
                           LiczbaDoCsv(s.V),
                           LiczbaDoCsv(m * 3600)};
    return pola.join(u';');
}

QString WierszBezAnalizy(const QString& id, const QStringList& komendy, const QString& odpowiedzi)
{
    // Columns 1, 2, 31 and 34 of the summary; the rest stay empty.
    const int kolumny = PoliczKolumny(NaglowekPodsumowania);
    QStringList pola(kolumny);
    pola[0] = KomorkaTekstu(id);
    pola[1] = QStringLiteral("(uklad NIE powstal - komenda nie zbudowala analizy)");
    pola[30] = KomorkaTekstu(komendy.join(QStringLiteral(" | ")));
    pola[33] = KomorkaTekstu(odpowiedzi, QStringLiteral(" || "));
    return pola.join(u';');
}

QByteArray TekstPlikuArtefaktu(const QStringList& linie)
{
    QByteArray b("\xEF\xBB\xBF");
    for (const QString& l : linie) b += l.toUtf8() + "\r\n";
    return b;
}

bool ZapiszPlikArtefaktu(const QString& sciezka, const QStringList& linie)
{
    return platform::SaveFile(sciezka, TekstPlikuArtefaktu(linie));
}

bool ZapiszWykresArtefakt(const QString& sciezka, QString& blad)
{
    try {
        return ZapiszPlikWykresu(sciezka, CisnienieBarometryczne, &blad);
    } catch (const std::exception& e) {
        blad = QString::fromUtf8(e.what());
        return false;
    }
}

void WczytajWykresArtefaktu(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(f.errorString().toStdString());
    // The whole record first: the record reader would also take the older, shorter form.
    if (f.size() < RozmiarRekorduWykresu) throw std::runtime_error("plik krotszy niz rekord wykresu");
    WczytajWykresArtefaktuZBajtow(f.readAll());
}

void WczytajWykresArtefaktuZBajtow(const QByteArray& bajty)
{
    TRekordWykresu rekord;
    if (bajty.size() < RozmiarRekorduWykresu || !RekordWykresuZObrazu(bajty, rekord))
        throw std::runtime_error("rekord wykresu odrzucony");
    Wykres = rekord;
    WyczyscCofanie();
    WczytajDodatkiZBajtow(bajty);

    PoliczZajeteSloty();
    PoszerzOsieDoPunktow();
    const double p = Wykres.Cisnienie > 0 && std::isfinite(Wykres.Cisnienie) ? Wykres.Cisnienie : 101325;
    UstawieniaWykresu.Edit1 = numtext::FloatToStr(p);
    CisnienieBarometryczne = p;
    WykresZmieniony = false;
    WidokPowiekszony = false;
}

}  // namespace selftest
