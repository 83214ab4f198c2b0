// The network editor's welcome window: hidden until its caller shows it.
#include "network/ui/network_welcome_window.h"

namespace network {

TForm58* Form58 = nullptr;

TForm58::TForm58(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form58"));
    setWindowTitle(QStringLiteral("RUROVIA"));
}

TForm58::~TForm58()
{
    if (Form58 == this) Form58 = nullptr;
}

}  // namespace network
