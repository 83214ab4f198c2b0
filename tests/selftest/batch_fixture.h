#pragma once
// A batch run inside the test program: a fresh program folder, the trace
// captured in a list, the main window played by a plain widget with a unit
// selector of its own, the ending recorded instead of leaving the event loop,
// and the run table put back afterwards.
#include "selftest/batch_mode.h"
#include "selftest/test_trace.h"
#include "selftest/ui/batch_runner.h"
#include "selftest/ui/modal_guard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace testhelpers {

class PrzebiegWsadowy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        staryFolder = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", folder.path().toUtf8());
        wiersze = selftest::WierszeWsadu();
        artefakty = selftest::ZestawArtefaktow;
        swiatowy = selftest::ZestawSwiatowy;
        selftest::UstawSluchaczaSladu([this](const QString& t) { slad << t; });
        selftest::ZakonczProgramWsadu = [this] { ++zakonczenia; };
        selftest::LicznikTikowWsadu = 0;
        selftest::TrybWsadowy = false;
        selftest::WsadZakonczony = false;
        okno = std::make_unique<QWidget>();
        timer = new QTimer(okno.get());
        timer->start(100000);
        selftest::UstawOknoWsadu({okno.get(), timer, [this] { return uklad; }, [this] { uklad = 0; },
                                  [this] { selftest::TikStraznikaModalnego(okno.get()); }});
    }
    void TearDown() override
    {
        selftest::WierszeWsadu() = wiersze;
        selftest::ZestawArtefaktow = artefakty;
        selftest::ZestawSwiatowy = swiatowy;
        selftest::UstawSluchaczaSladu({});
        selftest::UstawOknoWsadu({});
        okno.reset();
        selftest::TrybWsadowy = false;
        selftest::WsadZakonczony = false;
        selftest::ZrzutPromptu = false;
        selftest::TrybTanszegoModelu = false;
        selftest::ResetujStraznika();
        qputenv("VYGRAF_DATA", staryFolder);
    }
    // Every row's suite replaced by `zestaw`, given the row's number (1..21) and path.
    void ZastapZestawy(const std::function<void(int, const QString&)>& zestaw)
    {
        auto& w = selftest::WierszeWsadu();
        for (size_t i = 0; i < w.size(); ++i)
            w[i].Zestaw = [zestaw, i](const QString& sciezka) { zestaw(int(i) + 1, sciezka); };
    }
    // Ticks of a started program: ready or not.
    void Tik(bool gotowy, const QStringList& argumenty = {QString(), QStringLiteral("/testfizyki")})
    {
        selftest::BatchTimerTimer(gotowy, argumenty);
    }
    QString Sciezka(const QString& nazwa) const { return QDir(folder.path()).filePath(nazwa); }

    QTemporaryDir folder;
    QByteArray staryFolder;
    std::vector<selftest::TWierszWsadu> wiersze;
    std::function<void(const QString&, const QString&)> artefakty, swiatowy;
    QStringList slad;
    int zakonczenia = 0;
    int uklad = 0;  // the unit selector: 0 SI, 1 IP
    std::unique_ptr<QWidget> okno;
    QTimer* timer = nullptr;
};

}  // namespace testhelpers
