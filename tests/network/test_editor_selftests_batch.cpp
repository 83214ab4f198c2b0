// The editor's self-tests as rows of the batch run: a click-through cut short
// by an exception reaches the runner's trace with its word, and its file keeps
// the lines so far without a summary.
#include "network/ui/network_editor_window.h"

#include "batch_fixture.h"
#include "suite_check.h"

#include <stdexcept>

namespace {

class EditorSelftestsInBatch : public testhelpers::PrzebiegWsadowy {
protected:
    void TearDown() override
    {
        network::TForm60::WTrakcieObliczen = nullptr;
        PrzebiegWsadowy::TearDown();
    }
};

TEST_F(EditorSelftestsInBatch, AnExceptionOfTheClickThroughReachesTheTrace)
{
    const QString plik = QStringLiteral("symulacja_interfejsu_wynik.txt");
    for (selftest::TWierszWsadu& w : selftest::WierszeWsadu())
        if (w.Plik != plik) w.Zestaw = {};
    network::TForm60::WTrakcieObliczen = [] { throw std::runtime_error("awaria obliczen"); };
    Tik(true);
    EXPECT_TRUE(slad.contains(QStringLiteral("BATCH: WYJATEK symulacja interfejsu awaria obliczen"))) << slad.join(u'\n').toStdString();
    const QString tekst = testhelpers::TekstWyniku(Sciezka(plik));
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("=== SYMULACJA: CZLOWIEK KLIKA PO CALYM INTERFEJSIE ===")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("I2 pusty rysunek")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("WYNIK:")));
    EXPECT_EQ(zakonczenia, 1);
}

}  // namespace
