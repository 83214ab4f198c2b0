// The pressure chart window and the editor's command that opens it: results
// made current first, the route chosen (the default one, or one through the
// segment under the fitting menu), the window built in code and shown
// modeless. In the self-test mode nothing is shown and the window goes at once.
#include "network/ui/pressure_chart_window.h"

#include "network/editor/editor_state.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/ui/network_editor_window.h"
#include "platform/gui/font_table.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace network {

namespace {

// Builds the pressure chart window and feeds it with a route. Each list entry carries its node
// index as item data; PrzeliczTrase reads the two chosen indexes back, hands them to Wykres and
// asks Box to repaint. Box then calls back into the window, which renders Wykres into an image and
// draws that, so the screen and the clipboard share one rendering path. The constructor only
// prepares the controls: PrzeliczTrase has to run after it, before the window is shown, for the
// first route to be computed.
QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }

class TBoxWykresu : public QWidget {
public:
    TBoxWykresu(TOknoWykresuRV* okno, QWidget* rodzic) : QWidget(rodzic), okno_(okno)
    {
        // Qt does not clear the background of an opaque widget, so each paint must cover all of
        // Box; RysujWykres does so with an image of Box's own size.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // RysujWykres opens a QPainter on Box, which Qt supports only during Box's own paint event, so
    // repaints are requested with update() instead of by calling it directly.
    void paintEvent(QPaintEvent*) override { okno_->RysujWykres(); }

private:
    TOknoWykresuRV* okno_;
};

}  // namespace

TOknoWykresuRV::TOknoWykresuRV(QWidget* wlasciciel, int od, int doW) : QWidget(wlasciciel, Qt::Window)
{
    setObjectName(QStringLiteral("TOknoWykresuRV"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(W(u"Rozkład ciśnień w instalacji", u"Pressure distribution in the installation"));
    setFont(QFont(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")), 9));
    resize(1020, 600);
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect r = ekran->availableGeometry();
        // The offset is half of the 1020 × 600 size set above and must change with it. A 1920 ×
        // 1040 area at the origin has its centre at (959, 519), which puts the window at (449,
        // 219).
        move(r.center() - QPoint(510, 300));
    }
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    PanelGorny = new QWidget(this);
    PanelGorny->setObjectName(QStringLiteral("PanelGorny"));
    PanelGorny->setFixedHeight(36);
    const auto etykieta = [this](const char* nazwa, const QString& tekst, int x) {
        auto* l = new QLabel(tekst, PanelGorny);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setGeometry(x, 11, 60, 15);
        return l;
    };
    const auto lista = [this](const char* nazwa, int x, const QString& podpowiedz) {
        auto* c = new QComboBox(PanelGorny);
        c->setObjectName(QString::fromLatin1(nazwa));
        c->setEditable(false);
        c->setGeometry(x, 7, 250, 24);
        c->setToolTip(podpowiedz);
        for (int i = 0; i < Wezly.size(); ++i) c->addItem(OpisWezlaWykresu(i), i);
        return c;
    };
    LabOd = etykieta("LabOd", W(u"od węzła", u"from node"), 8);
    cbOd = lista("cbOd", 66, W(u"Początek trasy wykresu. Domyślnie źródło instalacji.",
                               u"Start of the charted route. The installation source by default."));
    LabDo = etykieta("LabDo", W(u"do węzła", u"to node"), 330);
    cbDo = lista("cbDo", 388, W(u"Koniec trasy wykresu. Domyślnie odbiornik obiegu krytycznego.",
                                u"End of the charted route. The critical circuit receiver by default."));
    // findData gives -1 for an index not in the list, and the maximum turns that into the first
    // entry. With no nodes the list stays at -1, which PrzeliczTrase checks for.
    cbOd->setCurrentIndex(std::max(0, cbOd->findData(od)));
    cbDo->setCurrentIndex(std::max(0, cbDo->findData(doW)));
    btnKopiuj = new QPushButton(W(u"Kopiuj do schowka", u"Copy to clipboard"), PanelGorny);
    btnKopiuj->setObjectName(QStringLiteral("btnKopiuj"));
    btnKopiuj->setFlat(true);
    btnKopiuj->setGeometry(652, 6, 170, 26);
    uklad->addWidget(PanelGorny);

    Box = new TBoxWykresu(this, this);
    Box->setObjectName(QStringLiteral("Box"));
    // The stretch of 1 gives Box the height left by the two fixed strips: 600 - 36 - 48 = 516 at
    // the initial size.
    uklad->addWidget(Box, 1);

    LabOpis = new QLabel(OpisWykresuCisnien(), this);
    LabOpis->setObjectName(QStringLiteral("LabOpis"));
    LabOpis->setWordWrap(true);
    LabOpis->setFixedHeight(48);
    uklad->addWidget(LabOpis);

    // The activated signal comes from a user's choice, not from setCurrentIndex, so preselecting a
    // route in code does not recompute the chart.
    connect(cbOd, &QComboBox::activated, this, [this] { WyborZmiana(); });
    connect(cbDo, &QComboBox::activated, this, [this] { WyborZmiana(); });
    connect(btnKopiuj, &QPushButton::clicked, this, [this] { KopiujClick(); });
}

void TOknoWykresuRV::PrzeliczTrase()
{
    // Without a choice in both lists, Wykres keeps its previous route and no repaint is requested.
    if (!cbOd || !cbDo || cbOd->currentIndex() < 0 || cbDo->currentIndex() < 0) return;
    Wykres.PrzeliczTrase(cbOd->currentData().toInt(), cbDo->currentData().toInt());
    Box->update();
}

void TOknoWykresuRV::WyborZmiana() { PrzeliczTrase(); }

void TOknoWykresuRV::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

QImage TOknoWykresuRV::ObrazWykresu() const
{
    // A zero-sized QImage is null and cannot be painted on, hence at least one pixel each way.
    QImage obraz(std::max(1, Box->width()), std::max(1, Box->height()), QImage::Format_RGB888);
    // A new QImage holds uninitialised pixels, so the white fill must precede the drawing.
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    Wykres.RysujNa(p, obraz.width(), obraz.height());
    return obraz;
}

void TOknoWykresuRV::RysujWykres()
{
    const QImage obraz = ObrazWykresu();
    QPainter p(Box);
    p.drawImage(0, 0, obraz);
}

void TOknoWykresuRV::KopiujClick()
{
#ifndef QT_NO_CLIPBOARD
    if (QClipboard* schowek = QGuiApplication::clipboard()) schowek->setImage(ObrazWykresu());
#endif
}

// ---- the editor's command ----------------------------------------------------------------------

void TForm60::PokazWykresCisnien(int Odcinek)
{
    if (FLiczy) return;
    if (Odcinki.isEmpty()) {
        if (!TrybSymulacjiRV) PokazOkno(Okno::Informacja, W(u"Rysunek jest pusty.", u"The drawing is empty."));
        return;
    }
    if (!InstalacjaPoliczona) {
        // Both calculation routes report success as a bool; on failure the segment table is still
        // refilled before the command gives up.
        const bool ok = TrybSymulacjiRV ? ObliczInstalacje() : ObliczWTle();
        if (!ok) {
            PrzytnijTabele();
            WypelnijTabeleOdcinkow();
            if (!TrybSymulacjiRV)
                PokazOkno(Okno::Informacja,
                          W(u"Najpierw wykonaj obliczenia – wykres pokazuje wynik, nie założenia.",
                            u"Run the calculation first – the chart shows results, not assumptions.") +
                              QStringLiteral("\r\n") + KomunikatObliczen);
            return;
        }
        WypelnijTabeleWynikow();
        PokazPodpowiedzStatusu();
    }
    int od = 0, doW = 0;
    TrasaWykresu(Odcinek, od, doW);
    auto* okno = new TOknoWykresuRV(this, od, doW);
    okno->PrzeliczTrase();
    if (TrybSymulacjiRV) {
        // This window is never closed, so WA_DeleteOnClose would not free it; without the delete
        // it would live as long as the editor.
        delete okno;
        return;
    }
    okno->show();
}

}  // namespace network
