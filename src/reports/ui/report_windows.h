#pragma once
// The report header dialog that start-up creates; empty until the reports
// are built.
#include <QDialog>

namespace reports {

// Report header.
class TForm38 : public QDialog {
    Q_OBJECT
public:
    explicit TForm38(QWidget* parent = nullptr);
    ~TForm38() override;
};
extern TForm38* Form38;

}  // namespace reports
