#pragma once
// A project's windows held in memory for the .fem reader and writer: a few
// edits, boxes and location lists of the simulation window, a check list and
// a small grid of the profile window, and a settings box. A grid write outside
// the grid stops the process, so the fuzzer reports it.
#include "simulation/engine/fem_project.h"

#include <QHash>

#include <cstdlib>

namespace femfuzz {

struct Okna {
    QHash<QString, QString> teksty;
    QHash<QString, bool> stany;
    QVector<bool> lista = QVector<bool>(24, true);
    QVector<QStringList> siatka = QVector<QStringList>(4, QStringList(5));
};

inline simulation::RejestrFEM Rejestr(Okna& o)
{
    using simulation::KontrolkaFEM;
    using R = KontrolkaFEM::Rodzaj;
    const auto tekst = [&o](const QString& n, R r) {
        KontrolkaFEM k;
        k.rodzaj = r;
        k.nazwa = n;
        k.tekst = [&o, n] { return o.teksty.value(n); };
        k.ustawTekst = [&o, n](const QString& t) { o.teksty[n] = t; };
        return k;
    };
    const auto pudelko = [&o](const QString& n, R r) {
        KontrolkaFEM k;
        k.rodzaj = r;
        k.nazwa = n;
        k.zaznaczony = [&o, n] { return o.stany.value(n); };
        k.zaznacz = [&o, n](bool b) { o.stany[n] = b; };
        return k;
    };
    simulation::OknoFEM f48{QStringLiteral("Form48"), {}};
    f48.kontrolki << tekst("Edit1", R::Edit) << tekst("Edit21", R::Edit) << pudelko("CheckBox4", R::CheckBox)
                  << pudelko("RadioButton2", R::RadioButton) << tekst("ComboBox4", R::ComboBox)
                  << tekst("ComboBox3", R::ComboBox) << tekst("ComboBox2", R::ComboBox);
    simulation::OknoFEM f52{QStringLiteral("Form52"), {}};
    KontrolkaFEM lista;
    lista.rodzaj = R::CheckListBox;
    lista.nazwa = QStringLiteral("CheckListBox1");
    lista.pozycje = [&o] { return o.lista; };
    lista.zaznaczPozycje = [&o](int i, bool b) {
        if (i < 0 || i >= o.lista.size()) std::abort();
        o.lista[i] = b;
    };
    KontrolkaFEM siatka;
    siatka.rodzaj = R::StringGrid;
    siatka.nazwa = QStringLiteral("StringGrid1");
    siatka.wiersze = [&o] { return int(o.siatka.size()); };
    siatka.kolumny = [&o] { return int(o.siatka[0].size()); };
    siatka.komorka = [&o](int w, int k) { return o.siatka[w][k]; };
    siatka.ustawKomorke = [&o](int w, int k, const QString& t) {
        if (w < 0 || w >= o.siatka.size() || k < 0 || k >= o.siatka[w].size()) std::abort();
        o.siatka[w][k] = t;
    };
    f52.kontrolki << lista << siatka << tekst("Edit17", R::Edit);
    simulation::OknoFEM f56{QStringLiteral("Form56"), {}};
    f56.kontrolki << pudelko("CheckBox2", R::CheckBox) << tekst("Edit6", R::Edit);
    simulation::RejestrFEM r;
    r.okna << f48 << f52 << f56;
    return r;
}

}  // namespace femfuzz
