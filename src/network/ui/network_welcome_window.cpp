// The network editor's welcome window: hidden until its caller shows it; Start
// (or Enter) ends it with OK and shows the pipe calculator modally.
#include "network/ui/network_welcome_window.h"

#include "network/engine/model.h"
#include "network/ui/pipe_calculator_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace network {

TForm58* Form58 = nullptr;

TForm58::TForm58(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form58"));
    setWindowTitle(QStringLiteral("RUROVIA"));
    resize(900, 600);
    auto* uklad = new QVBoxLayout(this);
    uklad->addStretch(1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    FStartButton = new QPushButton(this);
    FStartButton->setObjectName(QStringLiteral("FStartButton"));
    FStartButton->setFixedSize(180, 34);
    FStartButton->setDefault(true);
    FStartButton->setAutoDefault(true);
    dol->addWidget(FStartButton);
    uklad->addLayout(dol);
    connect(FStartButton, &QPushButton::clicked, this, [this] { StartClick(); });
    UstawTeksty();
}

TForm58::~TForm58()
{
    if (Form58 == this) Form58 = nullptr;
}

void TForm58::UstawTeksty() { FStartButton->setText(TekstRV(u"Rozpocznij", u"Start")); }

void TForm58::showEvent(QShowEvent* e)
{
    UstawTeksty();
    QDialog::showEvent(e);
}

void TForm58::StartClick()
{
    // The welcome window's loop ends with OK once the calculator closes.
    done(QDialog::Accepted);
    if (Form57) Form57->exec();
}

}  // namespace network
