// The tools menu of the main window: the calculators, each shown modally.
#include "mainwindow/ui/main_window.h"

#include "calculators/ui/pressure_loss_window.h"
#include "core/language_table.h"
#include "energy/shared_values.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>

void TForm25::ZbudujMenuNarzedzi()
{
    QMenu* narzedzia = menuBar()->addMenu(core::TekstJezyka(33, QStringLiteral("Narzędzia")));
    narzedzia->setObjectName("Narzdzia1");
    narzedzia->menuAction()->setObjectName("Narzdzia1");
    QMenu* kalkulatory = narzedzia->addMenu(core::TekstJezyka(34, QStringLiteral("Kalkulatory")));
    kalkulatory->setObjectName("Kalkulatory1");
    kalkulatory->menuAction()->setObjectName("Kalkulatory1");
    Kalkulatorstratcinienia1 = kalkulatory->addAction(QStringLiteral("Kalkulator strat ciśnienia"));
    Kalkulatorstratcinienia1->setObjectName("Kalkulatorstratcinienia1");
    connect(Kalkulatorstratcinienia1, &QAction::triggered, this, [this] { Kalkulatorstratcinienia1Click(); });
    QAction* kcw = kalkulatory->addAction(core::TekstJezyka(38, QStringLiteral("Kalkulator central wentylacyjnych")));
    kcw->setObjectName("Kalkulatorcentralwentylacyjnych1");
    connect(kcw, &QAction::triggered, this, [this] {
        if (auto* okno = findChild<QDialog*>(QStringLiteral("Form14"), Qt::FindDirectChildrenOnly); okno && PokazModalnie)
            PokazModalnie(okno);
    });
    QAction* kze = kalkulatory->addAction(QStringLiteral("Kalkulator zużycia energii"));
    kze->setObjectName("Kalkulatorzuyciaenergii1");
    connect(kze, &QAction::triggered, this, [this] {  // Kalkulatorzuyciaenergii1Click: the calculator's work counts as unsaved
        energy::NiezapisanyKZE = true;
        if (auto* okno = findChild<QDialog*>(QStringLiteral("Form21"), Qt::FindDirectChildrenOnly); okno && PokazModalnie)
            PokazModalnie(okno);
    });
    QAction* rurovia = kalkulatory->addAction(QStringLiteral("RUROVIA")); rurovia->setObjectName("RUROVIA1");
    connect(rurovia, &QAction::triggered, this, [this] { if (auto* o = findChild<QDialog*>(QStringLiteral("Form58"), Qt::FindDirectChildrenOnly); o && PokazModalnie) PokazModalnie(o); });
    // The simulations' way in: a button beside the menus.
    BitBtn24 = new QPushButton(QStringLiteral("F.E.M."), menuBar());
    BitBtn24->setObjectName("BitBtn24");
    DodajDoRoguMenu(BitBtn24);
    connect(BitBtn24, &QPushButton::clicked, this, [this] { BitBtn24Click(); });
}

namespace {

// The menu bar places its corner widget at the size it had when set and does
// not look again when that widget asks for more room (a button's caption
// changed by the language): the strip passes its layout requests on to the
// bar as a resize, which places it anew, so no caption is clipped.
class RogMenuRosnie : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest)
            if (auto* bar = qobject_cast<QMenuBar*>(static_cast<QWidget*>(o)->parentWidget())) {
                QResizeEvent r(bar->size(), bar->size());
                QCoreApplication::sendEvent(bar, &r);
            }
        return false;
    }
};

}  // namespace

void TForm25::DodajDoRoguMenu(QWidget* w)
{
    // A second setCornerWidget on the same corner would orphan the first widget at the bar's
    // origin, over the first menus; so the corner holds one strip and buttons join it.
    auto* pasek = qobject_cast<QWidget*>(menuBar()->cornerWidget(Qt::TopRightCorner));
    if (!pasek || pasek->objectName() != QStringLiteral("RogMenu")) {
        pasek = new QWidget(menuBar());
        pasek->setObjectName(QStringLiteral("RogMenu"));
        auto* uklad = new QHBoxLayout(pasek);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->setSpacing(2);
        menuBar()->setCornerWidget(pasek, Qt::TopRightCorner);
        pasek->installEventFilter(new RogMenuRosnie(pasek));
    }
    pasek->layout()->addWidget(w);
    w->show();
    pasek->show();
}

void TForm25::BitBtn24Click()
{
    if (auto* okno = findChild<QDialog*>(QStringLiteral("Form47"), Qt::FindDirectChildrenOnly); okno && PokazModalnie)
        PokazModalnie(okno);
}

void TForm25::Kalkulatorstratcinienia1Click()
{
    // The sheet hides the chart picture while it is active and shows it on closing.
    if (!calculators::Form15) return;
    if (PokazModalnie) PokazModalnie(calculators::Form15);
    else calculators::Form15->exec();
}
