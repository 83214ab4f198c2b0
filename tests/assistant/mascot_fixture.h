/*
 * Puts plain values in place of the assistant's windows, clock and random draws, so a test can run
 * the mascot's timer routine step by step. The window record answers queries from its fields and
 * writes most commands back into them, which is where a test reads the outcome. The fixture
 * installs the record, the clock and the draws through global hooks after the base set-up, and
 * removes the record before the base tear-down. Tests then move time on in 40 ms steps.
 */
#pragma once
// The assistant's windows as a plain record for the mascot's tick, with a
// scripted clock [ms], scripted random draws and a cursor the test moves.
#include "assistant/mascot.h"
#include "assistant/mascot_timer.h"
#include "assistant/model_request.h"
#include "assistant/session/session.h"
#include "chart/chart_settings.h"
#include "climate/climate_map.h"
#include "session_fixture.h"

#include <QList>

struct TWidokTestowy final : assistant::TWidokAsystenta {
    QSize klient{1200, 800};
    QRect maskotka{1000, 70, 52, 52};
    bool maskotkaWidoczna = true, ciagnieta = false;
    QRect czat{600, 70, 380, 384};
    bool czatOtwarty = false;
    bool dymek = false;
    QString tekstDymka;
    QPoint polozenieDymka;
    QPoint kursor{5, 5};
    bool nadWykresem = false;
    QString tytul;
    // Counts calls of OtworzCzat, also those made while the chat is already open, so a repeated
    // opening shows.
    int otwarcia = 0;
    int pokazania = 0;  // texts shown in the bubble

    QSize Klient() const override { return klient; }
    QRect Maskotka() const override { return maskotka; }
    bool MaskotkaWidoczna() const override { return maskotkaWidoczna; }
    bool MaskotkaCiagnieta() const override { return ciagnieta; }
    void PrzesunMaskotke(QPoint q) override { maskotka.moveTopLeft(q); }
    void MaskotkaNaWierzch() override {}
    void RysujMaskotke(int, int, int) override {}
    QRect Czat() const override { return czat; }
    bool CzatOtwarty() const override { return czatOtwarty; }
    void OtworzCzat() override
    {
        czatOtwarty = true;
        ++otwarcia;
    }
    void ZamknijCzat() override { czatOtwarty = false; }
    void TytulCzatu(const QString& t) override { tytul = t; }
    bool DymekWidoczny() const override { return dymek; }
    void PokazDymek(const QString& t, QPoint q) override
    {
        dymek = true;
        ++pokazania;
        tekstDymka = t;
        polozenieDymka = q;
    }
    // Leaves pokazania alone, so a test can tell a changed text from a bubble shown anew.
    void ZmienTekstDymka(const QString& t) override { tekstDymka = t; }
    void PrzesunDymek(QPoint q) override { polozenieDymka = q; }
    void UkryjDymek() override { dymek = false; }
    void DymekNaWierzch() override {}
    QPoint Kursor() const override { return kursor; }
    bool KursorNadWykresem() const override { return nadWykresem; }
};

// An English session with the test's windows, clock and draws; an empty draw
// script answers n − 1 (no idle pose, the last of a list).
class MascotTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        teraz = 1'000'000;
        losowania.clear();
        assistant::ZegarAsystenta = [this] { return teraz; };
        // Scripted values are taken from the front and handed over as they are, without a check
        // against n.
        assistant::LosujAsystent = [this](int n) { return losowania.isEmpty() ? n - 1 : losowania.takeFirst(); };
        assistant::DecyzjaOczekujaca = nullptr;
        assistant::ZapytanieWToku = false;
        assistant::LicznikZapytan = assistant::LicznikZakonczonych = 0;
        assistant::PozycjaWlasna = assistant::CzatPrzypiety = assistant::CzatOtwartyNaStale = false;
        assistant::WczytajKomentarzeZBajtow({});
        assistant::WidokAsystenta = &widok;
        assistant::ZresetujMaskotke();
        // Set after the reset, so that the reset cannot overwrite it.
        assistant::PowitanieDymka = true;  // the greeting is a case of its own
        climate::RodzajMapyKlimatu = -1;
        StanOknaGlownego.ProstokatLegendy = {};
    }
    void TearDown() override
    {
        // The record is a member of this fixture, so the global pointer must not outlive it.
        assistant::WidokAsystenta = nullptr;
        assistant::ZresetujMaskotke();
        assistant::ZapytanieWToku = false;
        assistant::ZapomnijKomentarze();
        SessionTest::TearDown();
    }
    // n ticks of 40 ms.
    void tyknij(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            // Time moves before the routine runs, so the first tick already sees 40 ms gone; 25
            // ticks make one second.
            teraz += 40;
            assistant::AsystentTimerTimer();
        }
    }
    int liczbaWpisow(const QString& znacznik) const
    {
        int n = 0;
        for (const auto& w : assistant::LogAsystenta()) n += w.first == znacznik;
        return n;
    }

    TWidokTestowy widok;
    qint64 teraz = 0;
    QList<int> losowania;
};
