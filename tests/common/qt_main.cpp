// Entry point of the widget tests: one QApplication on the offscreen platform
// for the whole test program, then the GoogleTest cases. The tours are marked
// as shown in the user's settings; the tests of the tours keep settings of their own.
#include "common/tours_shown.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    testhelpers::TouryJuzPokazane();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
