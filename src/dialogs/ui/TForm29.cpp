// Point data dialog: created on demand; its components are found by their object names.
#include "dialogs/ui/TForm29.h"

TForm29* Form29 = nullptr;

TForm29::TForm29(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form29");
}

TForm29::~TForm29()
{
    if (Form29 == this) Form29 = nullptr;
}

QObject* TForm29::FindComponent(const QString& nazwa) const
{
    return findChild<QObject*>(nazwa);
}
