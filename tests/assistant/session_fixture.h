#pragma once
// A clean assistant session for each test: an empty chat log, the user's data
// folder in a temporary folder, English interface, no key, nothing recorded,
// the voice a recording stand-in.
#include "assistant/language.h"
#include "assistant/mascot.h"
#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant/speech.h"
#include "assistant/speech_doubles.h"
#include "chart/theme.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "selftest/batch_mode.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<QTemporaryDir>();
        staryXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", folder->path().toUtf8());
        jezyk(2, QString());
        assistant::UsunDziennikCzatu();
        assistant::UtworzDziennikCzatu();
        assistant::WyczyscSesje();
        duble = std::make_unique<TDubleMowy>();
        assistant::ZacznijNowyPrzebiegLogu();
        assistant::KluczCzatuUstawiony.clear();
        selftest::TrybWsadowy = false;
        assistant::TekstPrzechwycony.clear();
        assistant::GlosAsystenta = false;
        assistant::StanMaskotki = assistant::CzasStanuMaskotki = assistant::OdliczaniePodniecenia = 0;
        CiemnyMotyw = false;
    }
    void TearDown() override
    {
        duble.reset();
        assistant::UsunDziennikCzatu();
        assistant::WyczyscSesje();
        assistant::KluczCzatuUstawiony.clear();
        jezyk(1, QString());
        qputenv("XDG_DATA_HOME", staryXdg);
    }
    // Interface language number (1 pl, 2 en, 3 de ...) and the loaded language file.
    static void jezyk(int numer, const QString& plik)
    {
        core::InterfaceState::instance().setLanguageNumber(numer);
        core::KodJezyka = plik;
    }
    // Chat line n: its text and colour.
    static QString linia(int n) { return assistant::DziennikCzatu()->findBlockByNumber(n).text(); }
    static QColor kolor(int n)
    {
        return assistant::DziennikCzatu()->findBlockByNumber(n).begin().fragment().charFormat().foreground().color();
    }
    static int ileLinii() { return assistant::DziennikCzatu()->blockCount() - 1; }  // the last block is empty

    std::unique_ptr<QTemporaryDir> folder;
    QByteArray staryXdg;
    std::unique_ptr<TDubleMowy> duble;  // the voice records what it is asked to say
};
