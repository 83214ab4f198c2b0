// Chart settings dialog window: the range edits and the logo preview.
#include "mainwindow/ui/chart_settings_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TForm26* Form26 = nullptr;

TForm26::TForm26(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("USTAWIENIA WYKRESU"));
    auto* uklad = new QVBoxLayout(this);
    QLineEdit** pola[3] = {&Edit3, &Edit4, &Edit5};
    const char* nazwy[3] = {"Edit3", "Edit4", "Edit5"};
    for (int i = 0; i < 3; ++i) {
        *pola[i] = new QLineEdit(this);
        (*pola[i])->setObjectName(QString::fromLatin1(nazwy[i]));
        (*pola[i])->setReadOnly(true);
        uklad->addWidget(*pola[i]);
    }
    Edit3->setText(QStringLiteral("-30"));
    Edit4->setText(QStringLiteral("40"));
    Edit5->setText(QStringLiteral("35"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(120, 60);
    uklad->addWidget(Image1);
}

TForm26::~TForm26()
{
    if (Form26 == this) Form26 = nullptr;
}
