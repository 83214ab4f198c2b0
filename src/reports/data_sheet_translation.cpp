// The data sheet's translation pass over the assistant's translation cache:
// the filter that translates and counts, the rule for the second pass and the
// wait for the background translator between the passes.
#include "reports/data_sheet_translation.h"

#include "assistant/language.h"
#include "platform/net/net_async.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace reports {

int NieprzetlumaczoneTeksty = 0;
int TrybKarty = 0;
bool CzekanieKartyPrzerwane = false;

namespace {

constexpr qint64 kCzekanieMs = 45000;
constexpr int kKrokMs = 120;

bool CzteryLitery(const QString& t)
{
    int ciag = 0;
    for (QChar c : t) {
        const bool litera = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        ciag = litera ? ciag + 1 : 0;
        if (ciag >= 4) return true;
    }
    return false;
}


}  // namespace

std::function<qint64()> ZegarKarty = [] {
    static QElapsedTimer zegar;
    if (!zegar.isValid()) zegar.start();
    return zegar.elapsed();
};

std::function<void(int ms)> PauzaKarty = [](int ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(ulong(ms));
};

QString TlumaczTekstKarty(const QString& tekst)
{
    if (!assistant::CzyJezykObcy() || tekst.size() <= 3 || !CzteryLitery(tekst)) return tekst;
    const QString wynik = assistant::PrzetlumaczKomunikat(tekst);
    if (wynik == tekst) ++NieprzetlumaczoneTeksty;
    return wynik;
}

bool DrugiPrzebiegKarty()
{
    return TrybKarty == 0 && assistant::CzyJezykObcy() && NieprzetlumaczoneTeksty > 0 && !assistant::TlumaczenieWstrzymane;
}

bool CzekajNaTlumaczenieKarty()
{
    CzekanieKartyPrzerwane = false;
    // Keeps the user's input from the windows while the export waits; Esc ends the wait.
    platform::net::BlokadaWejscia filtr([] { CzekanieKartyPrzerwane = true; });
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(&filtr);
    const qint64 start = ZegarKarty();
    while (!CzekanieKartyPrzerwane && ZegarKarty() - start < kCzekanieMs && !assistant::TlumaczenieWstrzymane &&
           (assistant::TlumaczenieWToku || !assistant::KolejkaTlumaczen.isEmpty()))
        PauzaKarty(kKrokMs);
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(&filtr);
    return !CzekanieKartyPrzerwane;
}

}  // namespace reports
