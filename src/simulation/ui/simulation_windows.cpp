// Windows of the room simulation workbench that start-up creates; empty
// until the simulations are built.
// Each window is hidden until its caller shows it; its global pointer
// follows it from creation to destruction.
#include "simulation/ui/simulation_windows.h"

namespace simulation {

TForm47* Form47 = nullptr;
TForm48* Form48 = nullptr;
TForm49* Form49 = nullptr;
TForm50* Form50 = nullptr;
TForm52* Form52 = nullptr;
TForm53* Form53 = nullptr;
TForm55* Form55 = nullptr;
TForm56* Form56 = nullptr;

TForm47::TForm47(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form47"));
}

TForm47::~TForm47()
{
    if (Form47 == this) Form47 = nullptr;
}

TForm48::TForm48(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form48"));
}

TForm48::~TForm48()
{
    if (Form48 == this) Form48 = nullptr;
}

TForm49::TForm49(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form49"));
}

TForm49::~TForm49()
{
    if (Form49 == this) Form49 = nullptr;
}

TForm50::TForm50(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form50"));
}

TForm50::~TForm50()
{
    if (Form50 == this) Form50 = nullptr;
}

TForm52::TForm52(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form52"));
}

TForm52::~TForm52()
{
    if (Form52 == this) Form52 = nullptr;
}

TForm53::TForm53(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form53"));
}

TForm53::~TForm53()
{
    if (Form53 == this) Form53 = nullptr;
}

TForm55::TForm55(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form55"));
}

TForm55::~TForm55()
{
    if (Form55 == this) Form55 = nullptr;
}

TForm56::TForm56(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form56"));
}

TForm56::~TForm56()
{
    if (Form56 == this) Form56 = nullptr;
}

}  // namespace simulation
