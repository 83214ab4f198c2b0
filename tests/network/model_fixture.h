#pragma once
// Puts the whole network model back to its defaults around each test, and the
// interface language back to Polish, so that tests never see each other's state.
#include "network/engine/model.h"
#include "core/interface_state.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        network::Model = network::TModelRV{};
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    void TearDown() override
    {
        network::Model = network::TModelRV{};
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    static void English() { core::InterfaceState::instance().setLanguageNumber(2); }
};
