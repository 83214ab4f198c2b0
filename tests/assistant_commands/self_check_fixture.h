#pragma once
// A clean assistant on an empty chart for the self-checks and the pending
// proposal: English texts, a chat key, replay mode (every message the program
// sends the model is kept in ZapytaniaOdtwarzane, replies are taken from
// OdpowiedziOdtwarzane, nothing reaches a network), and the guard's question
// counted and answered by odpowiedzOK; the assistant log goes to a folder of the test's own.
#include "analysis/analysis_fixture.h"
#include "analysis/run_end.h"
#include "assistant/confirmation.h"
#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant/task_card/card.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/model_queue.h"
#include "selftest/batch_mode.h"

#include <QTemporaryDir>

class SelfCheckTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        staryXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
        Polski(false);
        Wyczysc();
        assistant::KluczCzatuUstawiony = QStringLiteral("sk-1");
        selftest::TrybWsadowy = false;  // the guard asks (logs go to the test's own folder)
        assistant::TrybOdtwarzania = true;
        assistant::ZapytajOKAnuluj = [this](const QString&) {
            ++pytania;
            return odpowiedzOK;
        };
    }
    void TearDown() override
    {
        assistant::ZapytajOKAnuluj = nullptr;
        assistant::KluczCzatuUstawiony.clear();
        selftest::TrybWsadowy = assistant::TrybOdtwarzania = assistant::TrybTestuAsystenta = false;
        assistant::AsystentWeryfikacja = assistant::AsystentZatwierdzajZalozenia = false;
        assistant::KartaZadania.reset();
        Wyczysc();
        qputenv("XDG_DATA_HOME", staryXdg);
        AnalysisTest::TearDown();
    }
    static void Wyczysc()
    {
        assistant::LiniaOdUzytkownika = false;
        assistant::WyczyscSasiadowDyspozytora();
        assistant::WyczyscStanDyspozytora();
        assistant::WyczyscKolejkeModelu();
        assistant::WyczyscSesje();
        assistant::ZapytaniaOdtwarzane.clear();
        assistant::OdpowiedziOdtwarzane.clear();
        assistant::GlebokoscOdtwarzania = 0;
        assistant::OstatniaKomendaAnalizy.clear();
        analysis::CzekaWynikProbny = false;
        analysis::WynikProbnyAnalizy.clear();
    }
    // A reply envelope with these command lines (JSON strings) and answer.
    static QString Koperta(const QString& komendy, const QString& odp)
    {
        return QStringLiteral("{\"komendy\":[") + komendy + QStringLiteral("],\"odp\":\"") + odp
               + QStringLiteral("\"}");
    }
    static bool Odpowiedziano(const QString& tekst)
    {
        return assistant::OdpowiedziAsystenta().contains(tekst);
    }

    QTemporaryDir folder;
    QByteArray staryXdg;
    int pytania = 0;
    bool odpowiedzOK = false;
};
