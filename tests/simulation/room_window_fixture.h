#pragma once
// The room simulation window made for a test: every element defined as one
// plain layer, a climate year taken as loaded, a 100 m³ room with a 100 m³/h
// supply (the explicit step holds at 10 s), messages recorded instead of shown.
#include "simulation/engine/climate_state.h"
#include "simulation/engine/walls.h"
#include "simulation/ui/simulation_windows.h"

#include "core/interface_state.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace simtest {

class ZOknemSymulacji : public ::testing::Test {
protected:
    QTemporaryDir dane;
    std::unique_ptr<simulation::TForm48> okno;
    QStringList komunikaty;

    void SetUp() override
    {
        using namespace simulation;
        qputenv("XDG_DATA_HOME", dane.path().toUtf8());
        core::InterfaceState::instance().setUnitSystem(0);
        for (int k = 0; k < kLiczbaPrzegrod; ++k) {
            WallDefined[std::size_t(k)] = true;
            Walls[std::size_t(k)] = {};
            UstawWartosciPowierzchni(Walls[std::size_t(k)], k);
            Walls[std::size_t(k)].Layers[0] = {true, 16, 0.24, 0.14, 1000, 500, 4e-12};
        }
        KlimatWczytany = true;
        KlimatZProjektu = false;
        IleGodzinKlimatu = kGodzinRoku;
        TForm48::Komunikat48 = [this](QMessageBox::Icon, const QString& tytul, const QString& tekst) {
            komunikaty << tytul + "|" + tekst;
        };
        okno = std::make_unique<TForm48>();
        Form48 = okno.get();
        E("Edit91")->setText("100");
        E("Edit12")->setText("100");
    }
    void TearDown() override
    {
        using namespace simulation;
        okno.reset();
        TForm48::Komunikat48 = nullptr;
        WallDefined = {};
        KlimatWczytany = false;
        core::InterfaceState::instance().setUnitSystem(0);
    }
    QLineEdit* E(const char* n) const { return okno->findChild<QLineEdit*>(QString::fromLatin1(n)); }
    // Processes events until `warunek` holds (at most `ms`).
    template <class F>
    bool Czekaj(F warunek, int ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (!warunek() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return warunek();
    }
};

}  // namespace simtest
