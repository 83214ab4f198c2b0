// The installation editor window as far as the pipe calculator needs it: a bare
// modal window with a close button, held in the editor's global form variable.
#include "network/ui/network_editor_window.h"

#include "network/engine/model.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace network {

TForm60* Form60 = nullptr;

TForm60::TForm60(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form60"));
    setWindowTitle(CzyPolskiRV() ? QStringLiteral("Edytor instalacji") : QStringLiteral("Piping editor"));
    auto* uklad = new QVBoxLayout(this);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Close, this);
    uklad->addWidget(przyciski);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace network
