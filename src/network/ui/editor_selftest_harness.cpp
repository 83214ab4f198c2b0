// The shared harness of the editor's unattended self-tests.
#include "network/ui/editor_selftest_harness.h"

#include "network/editor/editor_state.h"
#include "network/editor/view.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "selftest/report.h"

#include <cmath>
#include <exception>

namespace network {

// Collects the check results of an editor self-test, keeps the editor's globals from being changed
// by it, and supplies the arithmetic to aim simulated clicks. A TStanEdytora made before the test
// copies the globals, and its destructor writes them back. In between, the test turns model points
// into pixels with EkranXTestu and EkranYTestu, which read the live zoom and offsets, and reports
// each outcome through TWynikiSymulacji, which saves its list as it goes.
std::function<void(TForm60&)> PrzygotujSymulacjeInterfejsu;

namespace symulacja {

TWynikiSymulacji::TWynikiSymulacji(QString plik, QStringList naglowek) : plik_(std::move(plik)), linie_(std::move(naglowek)) {}

void TWynikiSymulacji::Sprawdz(bool ok, const QString& tekst)
{
    ++Wykonane;
    if (ok) ++Poprawne;
    linie_ << (ok ? QStringLiteral("[OK]   ") : QStringLiteral("[BLAD] ")) +
                  (Etykieta.isEmpty() ? tekst : Etykieta + QStringLiteral(": ") + tekst);
    Zapisz();
}

void TWynikiSymulacji::Info(const QString& tekst)
{
    linie_ << QStringLiteral("[INFO] ") + tekst;
    Zapisz();
}

void TWynikiSymulacji::WstawWynik()
{
    // Goes in behind the first header line, or at index 0 when the list is empty. This changes
    // only the list in memory; the file gets the line at the next Zapisz.
    linie_.insert(qMin(1, int(linie_.size())), QStringLiteral("WYNIK: ") + selftest::Liczba(Poprawne) + u'/' +
                                                    selftest::Liczba(Wykonane) + QStringLiteral(" sprawdzen poprawnych"));
}

void TWynikiSymulacji::Zapisz() const
{
    // An empty path keeps the results in memory only.
    if (!plik_.isEmpty()) selftest::ZapiszPlikWyniku(plik_, linie_);
}

// The member initialisers read the globals, so the snapshot is taken at the moment `new Dane`
// runs.
struct TStanEdytora::Dane {
    TModelRV model = Model;
    bool zadane = ZadaneCisnienieZasilania;
    int maszyny = LiczbaMaszynDoDoboru;
    bool deficyt = DeficytPoliczony;
    double zoom = ZoomWidoku;
    int offX = OffsetXWidoku, offY = OffsetYWidoku;
    TKsztaltRV ksztalt = RysKsztalt;
    double dn = RysDN, a = RysA, b = RysB, q = RysQ;
};

TStanEdytora::TStanEdytora() : d_(new Dane) {}

TStanEdytora::~TStanEdytora()
{
    Model = d_->model;
    ZadaneCisnienieZasilania = d_->zadane;
    LiczbaMaszynDoDoboru = d_->maszyny;
    DeficytPoliczony = d_->deficyt;
    ZoomWidoku = d_->zoom;
    OffsetXWidoku = d_->offX;
    OffsetYWidoku = d_->offY;
    RysKsztalt = d_->ksztalt;
    RysDN = d_->dn;
    RysA = d_->a;
    RysB = d_->b;
    RysQ = d_->q;
    // Paths and results worked out during the test do not belong to the restored model.
    Sciezki.clear();
    InstalacjaPoliczona = false;
    delete d_;
}

namespace {
// Rounding as the test's transform wants it: halves to even (the default rounding mode).
int Zaokraglij(double v) { return int(std::nearbyint(v)); }
}  // namespace

int EkranXTestu(double X, double Y) { return OffsetXWidoku + Zaokraglij((X + 0.70710678 * Y) * 40 * ZoomWidoku); }
// Subtracted because screen y grows downwards: at zoom 1, raising Z by 1 moves the point 40 pixels
// up.
int EkranYTestu(double Y, double Z) { return OffsetYWidoku - Zaokraglij((Z + 0.70710678 * Y) * 40 * ZoomWidoku); }

int KlawiszQt(int vk)
{
    struct Para {
        int vk, qt;
    };
    static constexpr Para kTabela[] = {{65, Qt::Key_A},   {27, Qt::Key_Escape}, {46, Qt::Key_Delete},
                                       {90, Qt::Key_Z},   {112, Qt::Key_F1},    {55, Qt::Key_7},
                                       {188, Qt::Key_Comma}, {53, Qt::Key_5},   {13, Qt::Key_Return}};
    for (const Para& p : kTabela)
        if (p.vk == vk) return p.qt;
    return 0;
}

QString Komunikat(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace symulacja
}  // namespace network
