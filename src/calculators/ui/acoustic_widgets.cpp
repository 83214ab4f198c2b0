// The shared controls of the room acoustic windows.
#include "calculators/ui/acoustic_widgets.h"

#include "calculators/ui/pressure_loss_window.h"
#include "platform/gui/font_table.h"
#include "platform/number_errors.h"
#include "platform/paths.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace calculators::akustyka {

// Creates the labels, pictures and button layout that the acoustic windows have in common, and
// reports a field whose text is not a number. Obraz builds on Etykieta, and the widgets get a
// parent that owns them.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    if (*nazwa) l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

QLabel* Obraz(QWidget* rodzic, const char* nazwa, const char* plik)
{
    QLabel* l = Etykieta(rodzic, nazwa, QString());
    QPixmap p;
    const QString sciezka = platform::InstallationFile(QStringLiteral("calc/") + QString::fromLatin1(plik));
    // An empty path leaves the pixmap null, so a missing picture gives an empty label and the
    // window still opens.
    if (!sciezka.isEmpty()) p.load(sciezka);
    l->setPixmap(p);
    return l;
}

// `oblicz` comes back unconnected, so the caller attaches its own calculation. The window must not
// have a layout yet, because one is installed here.
void GrupaZPrzyciskami(QDialog* okno, QGroupBox* grupa, QPushButton*& oblicz, QPushButton*& zamknij)
{
    oblicz = new QPushButton(QStringLiteral("Oblicz"), okno);
    oblicz->setObjectName(QStringLiteral("Button1"));
    zamknij = new QPushButton(QStringLiteral("Zamknij"), okno);
    zamknij->setObjectName(QStringLiteral("BitBtn1"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(oblicz);
    przyciski->addStretch(1);
    przyciski->addWidget(zamknij);
    auto* uklad = new QVBoxLayout(okno);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    QObject::connect(zamknij, &QPushButton::clicked, okno, &QDialog::reject);
}

void BladPola(const QWidget* pole, const QString& tekst)
{
    // A field without a tooltip is reported by its objectName, for example "Edit52: " followed by
    // the conversion message.
    const QString nazwa = pole->toolTip().isEmpty() ? pole->objectName() : pole->toolTip();
    TForm15::Komunikat(TForm15::Okno::Blad,
                       nazwa + QStringLiteral(": ") + numtext::BladKonwersjiLiczby(tekst));
}

}  // namespace calculators::akustyka
