// The program-wide interface state: English and SI until a main window ticks a
// language, and one notification per real change.
#include "core/interface_state.h"

#include <gtest/gtest.h>

namespace {

TEST(InterfaceState, WithoutAMainWindowMessagesAreEnglishAndUnitsSi)
{
    auto& s = core::InterfaceState::instance();
    EXPECT_EQ(s.languageNumber(), 0);
    EXPECT_FALSE(core::CzyPolski());
    EXPECT_FALSE(core::CzyIP());
}

TEST(InterfaceState, NotifiesOnlyRealChanges)
{
    auto& s = core::InterfaceState::instance();
    int jezyk = 0, jednostki = 0;
    auto c1 = QObject::connect(&s, &core::InterfaceState::languageChanged, [&](int) { ++jezyk; });
    auto c2 = QObject::connect(&s, &core::InterfaceState::unitSystemChanged, [&](int) { ++jednostki; });
    s.setLanguageNumber(1);
    s.setLanguageNumber(1);
    EXPECT_TRUE(core::CzyPolski());
    s.setUnitSystem(1);
    s.setUnitSystem(1);
    EXPECT_TRUE(core::CzyIP());
    EXPECT_EQ(jezyk, 1);
    EXPECT_EQ(jednostki, 1);
    s.setLanguageNumber(0);
    s.setUnitSystem(0);
    QObject::disconnect(c1);
    QObject::disconnect(c2);
}

}  // namespace
