// The controls the network editor's code-built dialogs are made of, each
// placed at fixed bounds and named for the self-tests.
#include "network/ui/editor_dialog_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace network {

// Creates a modal fixed-size dialog and the controls that go into it, placed by absolute pixel
// coordinates. The dialog is returned in a unique_ptr, while each control gets the dialog as its
// Qt parent, so the raw pointers handed back are valid only while the dialog lives. The dialog is
// centred in the available area of its parent's screen, or of the primary screen when there is no
// parent. Kolor can then tint a finished control.
std::unique_ptr<QDialog> NowyDialog(QWidget* rodzic, const char* nazwa, const QString& tytul, int szer, int wys)
{
    auto d = std::make_unique<QDialog>(rodzic);
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setWindowTitle(tytul);
    d->setModal(true);
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint);
    d->setFixedSize(szer, wys);
    if (QScreen* s = rodzic ? rodzic->screen() : QGuiApplication::primaryScreen())
        d->move(s->availableGeometry().center() - QPoint(szer / 2, wys / 2));
    return d;
}

void Kolor(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    // Only the WindowText role of a copied palette changes, so the other colours stay as they
    // were.
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

QLineEdit* Pole(QWidget* d, const char* nazwa, int x, int y, int szer, const QString& tekst)
{
    auto* e = new QLineEdit(tekst, d);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setGeometry(x, y, szer, 24);
    return e;
}

QComboBox* Lista(QWidget* d, const char* nazwa, int x, int y, int szer, const QStringList& pozycje, int wybrana)
{
    auto* c = new QComboBox(d);
    c->setObjectName(QString::fromLatin1(nazwa));
    c->setGeometry(x, y, szer, 24);
    c->addItems(pozycje);
    // Filling an empty combo box already selects row 0, so an index outside the list needs no
    // handling.
    if (wybrana >= 0 && wybrana < c->count()) c->setCurrentIndex(wybrana);
    return c;
}

QCheckBox* Pudelko(QWidget* d, const char* nazwa, int x, int y, int szer, const QString& tekst, bool zaznaczone)
{
    auto* b = new QCheckBox(tekst, d);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setGeometry(x, y, szer, 20);
    b->setChecked(zaznaczone);
    return b;
}

void Przyciski(QDialog* d, const QString& ok, const QString& anuluj, int x, int y, int szer, int odstep, int wys)
{
    auto* b1 = new QPushButton(ok, d);
    b1->setObjectName(QStringLiteral("btnOK"));
    b1->setGeometry(x, y, szer, wys);
    b1->setDefault(true);
    QObject::connect(b1, &QPushButton::clicked, d, &QDialog::accept);
    auto* b2 = new QPushButton(anuluj, d);
    b2->setObjectName(QStringLiteral("btnAnuluj"));
    // With x 200, szer 85 and odstep 10 the second button starts at 295.
    b2->setGeometry(x + szer + odstep, y, szer, wys);
    QObject::connect(b2, &QPushButton::clicked, d, &QDialog::reject);
}

}  // namespace network
