#pragma once
// The interpreter's chart families run as the user's lines on a clean chart at
// 101325 Pa, SI units, Polish replies; redraws counted, the consent question
// scripted.
#include "assistant/confirmation.h"
#include "assistant/session/session.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"

class ChartCommands : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        assistant::PrzywrocRodzinyPolecen();
        assistant::WyczyscSesje();
        assistant::LiniaOdUzytkownika = true;
        ChartHooks.przerysuj = [this] { ++przerysowania; };
        assistant::ZapytajOKAnuluj = [this](const QString&) {
            ++pytania;
            return zgoda;
        };
    }
    void TearDown() override
    {
        assistant::ZapytajOKAnuluj = nullptr;
        assistant::WyczyscSesje();
        assistant::LiniaOdUzytkownika = false;
        core::InterfaceState::instance().setUnitSystem(0);
        ChartTest::TearDown();
    }
    // Runs the line and returns its one reply (empty when none).
    QString wykonaj(const char* linia, bool moznaLLM = false, bool* wynik = nullptr)
    {
        assistant::WyczyscSesje();
        przerysowania = 0;
        const bool w = assistant::AsystentWykonajLokalnie(QString::fromUtf8(linia), moznaLLM);
        if (wynik) *wynik = w;
        EXPECT_LE(assistant::OdpowiedziAsystenta().size(), 1) << linia;
        return assistant::OdpowiedziAsystenta().value(0);
    }
    // A point at t [°C] and rh [%].
    int punktRH(const QString& nazwa, double t, double rh)
    {
        return punkt(nazwa, t, wilgoc_x(rh / 100, cisnienie_nasycenia(t), 101325));
    }
    static int nr(const char* nazwa) { return OstatniPunktONazwie(QString::fromUtf8(nazwa)); }

    int przerysowania = 0;
    int pytania = 0;
    bool zgoda = false;
};
