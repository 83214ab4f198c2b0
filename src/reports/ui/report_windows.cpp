// The report header dialog that start-up creates; empty until the reports
// are built.
// Each window is hidden until its caller shows it; its global pointer
// follows it from creation to destruction.
#include "reports/ui/report_windows.h"

namespace reports {

TForm38* Form38 = nullptr;

TForm38::TForm38(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form38"));
}

TForm38::~TForm38()
{
    if (Form38 == this) Form38 = nullptr;
}

}  // namespace reports
