/*
 * Builds the input of a room run from plain values and gathers what the run gives back, so a test
 * states just the fields it changes. Baza fills a complete snapshot with climate, elements and
 * profile, and the small setters then overwrite its texts, checks and profile cells. Uruchom moves
 * that snapshot into a Przebieg, which wires the callbacks before it constructs the run, and calls
 * run() directly. Records and outcome are read through the run itself, while messages and
 * notifications land in a shared block behind a mutex.
 */
#pragma once
// A small room for the run tests: 100 m³, 100 m³/h supply, 0.1 infiltration
// changes, every element defined but of zero area (so only the supply and the
// infiltration conduct heat), a synthetic climate year, short runs.
#include "simulation/engine/room_run.h"
#include "simulation/engine/routines.h"

#include "physics/converters.h"
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace simtest {

using namespace simulation;

// Hours are numbered from 1, so slot 0 stays at its defaults. Temperature repeats daily (hour 1 is
// 6 °C, hour 23 is 28 °C, hour 24 is 5 °C), while pressure differs in each hour, 99001 Pa in hour
// 1, so a misread hour shows up.
inline std::shared_ptr<ClimateCopy> SyntheticClimate(bool cisnienieZPliku = false)
{
    auto k = std::make_shared<ClimateCopy>();
    k->godziny.resize(kGodzinRoku + 1);
    k->cisnienia.resize(kGodzinRoku + 1);
    for (int i = 1; i <= kGodzinRoku; ++i) {
        auto& g = k->godziny[std::size_t(i)];
        const int dzienRoku = (i - 1) / 24 + 1;
        // The month advances while the day of the year lies beyond the day count before the next
        // month. With 31 days before February, hour 745 is day 32, which becomes month 2, day 1.
        int mies = 1;
        while (mies < 12 && dzienRoku > DzienRoku48(mies + 1, 0)) ++mies;
        g.Nr = i;
        g.Miesiac = mies;
        g.Dzien = dzienRoku - DzienRoku48(mies, 0);
        g.Godzina = (i - 1) % 24 + 1;
        g.T = 5.0 + (i % 24);
        g.RH = 60;
        k->cisnienia[std::size_t(i)] = 99000.0 + i;
    }
    k->ileGodzin = kGodzinRoku;
    k->wczytany = true;
    k->cisnienieZPliku = cisnienieZPliku;
    return k;
}

inline void Ustaw(RunSnapshot& m, const char* nazwa, const QString& tekst)
{
    m.teksty.insert(QString::fromLatin1(nazwa), tekst);
}
inline void Ustaw(RunSnapshot& m, const char* nazwa, double v)
{
    // Snapshot fields hold text, so a number is stored in numtext's default form, which
    // NaImperialne parses back.
    Ustaw(m, nazwa, numtext::FloatToStr(v));
}
// Gross areas of N, S, E, W, R, F; window areas and window U of N, S, E, W, R.
inline constexpr std::array<const char*, 6> kPolaAw{"Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31"};
inline constexpr std::array<const char*, 5> kPolaAo{"Edit32", "Edit33", "Edit34", "Edit35", "Edit36"};
inline constexpr std::array<const char*, 5> kPolaUo{"Edit43", "Edit96", "Edit97", "Edit98", "Edit73"};
template <std::size_t N>
void UstawPola(RunSnapshot& m, const std::array<const char*, N>& nazwy, const QString& tekst)
{
    for (const char* n : nazwy) Ustaw(m, n, tekst);
}

// Checks exactly one of a group of radio buttons.
inline void Wybierz(RunSnapshot& m, std::initializer_list<int> grupa, int nr)
{
    // The other buttons of the group are written as false, so an earlier choice cannot stay
    // checked beside the new one. A number outside the group leaves the whole group unchecked.
    for (int g : grupa) m.zaznaczone.insert(QStringLiteral("RadioButton%1").arg(g), g == nr);
}
inline void Dane(RunSnapshot& m, int nr) { Wybierz(m, {1, 2, 31}, nr); }
inline void TrybNawiewu(RunSnapshot& m, int nr) { Wybierz(m, {17, 18, 32, 33, 34, 35}, nr); }
inline void Opcja(RunSnapshot& m, int nr, bool on)
{
    m.zaznaczone.insert(QStringLiteral("CheckBox%1").arg(nr), on);
}

// Fills profile row `row` (1..18) with the same text in every hour.
inline void WierszProfilu(RunSnapshot& m, int row, const QString& tekst)
{
    // Row 0 and column 0 are headings, hence 19 rows and 25 columns for 18 variables over 24
    // hours. Short grids are padded and longer ones keep their size.
    if (m.siatkaProfilu.size() < 19) m.siatkaProfilu.resize(19);
    QStringList& r = m.siatkaProfilu[row];
    while (r.size() < 25) r.append(QString());
    for (int c = 1; c <= 24; ++c) r[c] = tekst;
}

inline RunSnapshot Baza()
{
    RunSnapshot m = DomyslnaMigawka();
    m.klimat = SyntheticClimate();
    for (int k = 0; k < kLiczbaPrzegrod; ++k) {
        m.wallDefined[std::size_t(k)] = true;
        m.walls[std::size_t(k)].IsExternal = true;
        UstawWartosciPowierzchni(m.walls[std::size_t(k)], k);
    }
    UstawPola(m, kPolaAw, "0");
    Ustaw(m, "Edit91", "100");
    Ustaw(m, "Edit12", "100");
    Ustaw(m, "Edit21", "600");
    Ustaw(m, "Edit4", "10");
    Ustaw(m, "Edit72", "22");
    Ustaw(m, "Edit11", "22");
    Ustaw(m, "Edit13", "50");
    // A neutral profile: the CONST fields' values in every hour.
    WierszProfilu(m, 6, "100");
    WierszProfilu(m, 7, "22");
    WierszProfilu(m, 8, "50");
    WierszProfilu(m, 9, "50");
    WierszProfilu(m, 10, "22");
    for (int r : {1, 2, 3, 4, 5, 17, 18}) WierszProfilu(m, r, "0");
    for (int r = 11; r <= 16; ++r) WierszProfilu(m, r, "22");
    return m;
}

// The same inputs typed in imperial units: every field that the run converts
// from IP is given its metric value converted to IP.
inline RunSnapshot NaImperialne(const RunSnapshot& si)
{
    struct Grupa { std::initializer_list<const char*> pola; double (*si2ip)(double); };
    const Grupa grupy[] = {
        {{"Edit1"}, PA2INHG},
        {{"Edit2", "Edit94", "Edit84", "Edit83", "Edit85", "Edit112", "Edit11", "Edit72", "Edit44", "Edit45",
          "Edit46", "Edit47", "Edit48", "Edit49"},
         T2F},
        {{"Edit91"}, m32ft3},
        {{"Edit15"}, JkgK2BTUlbF},
        {{"Edit17"}, kg2lb},
        {{"Edit16"}, RO2D},
        {{"Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Edit35",
          "Edit36"},
         m22ft2},
        {{"Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42", "Edit43", "Edit96", "Edit97", "Edit98",
          "Edit73"},
         Wm2K2BTUft2F},
        {{"Edit10"}, Q2KBTU},
        {{"Edit14"}, KGH2LBH},
        {{"Edit12", "Edit103"}, V2CFM},
    };
    // Listed text fields alone are converted; profile cells and climate are copied as they are.
    // Text that is no number counts as 0 before conversion, so a temperature becomes 32 °F rather
    // than 0 °F.
    RunSnapshot ip = si;
    ip.systemJednostek = 1;
    for (const Grupa& g : grupy)
        for (const char* n : g.pola)
            Ustaw(ip, n, g.si2ip(numtext::StrToFloatDef(si.tekst(QString::fromLatin1(n)), 0)));
    return ip;
}

inline QString Linia(int nr) { return QStringLiteral("<%1>").arg(nr); }

// One run with its messages and notifications collected.
struct Przebieg {
    struct Zebrane {
        std::mutex mx;
        std::vector<RunMessage> wiadomosci;
        std::vector<std::int64_t> starty;
        std::vector<double> dataStartu;
        std::vector<std::int64_t> postep;
    };
    // The callbacks hold their own reference to this block through zz instead of capturing this,
    // so it lives as long as either side needs it.
    std::shared_ptr<Zebrane> z = std::make_shared<Zebrane>();
    std::unique_ptr<RoomSimulationRun> run;

    explicit Przebieg(RunSnapshot m)
    {
        RunCallbacks cb;
        cb.linia = Linia;
        auto zz = z;
        cb.wiadomosc = [zz](const RunMessage& w) {
            std::lock_guard<std::mutex> lk(zz->mx);
            zz->wiadomosci.push_back(w);
        };
        cb.start = [zz](std::int64_t ns, double dataStartu) {
            // One lock covers both vectors, so equal indexes belong to the same start
            // notification.
            std::lock_guard<std::mutex> lk(zz->mx);
            zz->starty.push_back(ns);
            zz->dataStartu.push_back(dataStartu);
        };
        cb.postep = [zz](std::int64_t s) {
            std::lock_guard<std::mutex> lk(zz->mx);
            zz->postep.push_back(s);
        };
        run = std::make_unique<RoomSimulationRun>(std::move(m), std::move(cb));
    }
    const RunOutcome& wynik() const { return run->wynik(); }
    std::int64_t n() const { return run->gotoweRekordy(); }
    double operator()(Kol k, std::int64_t i) const { return run->rekordy()(k, i); }
    // Needs at least one finished record, since with n() at 0 the index would be -1.
    double ostatni(Kol k) const { return (*this)(k, n() - 1); }
    std::vector<RunMessage> wiadomosci() const
    {
        // The copy is made under the lock, so a caller can iterate over it while callbacks still
        // add messages.
        std::lock_guard<std::mutex> lk(z->mx);
        return z->wiadomosci;
    }
    std::vector<RunMessage> zTytulem(const QString& tytul) const
    {
        std::vector<RunMessage> out;
        for (const auto& w : wiadomosci())
            if (w.tytul == tytul) out.push_back(w);
        return out;
    }
};

inline std::unique_ptr<Przebieg> Uruchom(RunSnapshot m)
{
    auto p = std::make_unique<Przebieg>(std::move(m));
    p->run->run();
    return p;
}

// Runs share no state: the fixture holds nothing of its own.
class RunTest : public ::testing::Test {};

}  // namespace simtest
