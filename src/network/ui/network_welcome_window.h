#pragma once
// The welcome window of the RUROVIA network editor, created hidden at start-up.
// As far as it is built: its Start button, which opens the pipe calculator
// (from which the network editor is reached).
#include <QDialog>

class QPushButton;

namespace network {

class TForm58 : public QDialog {
    Q_OBJECT
public:
    explicit TForm58(QWidget* parent = nullptr);
    ~TForm58() override;

    void UstawTeksty();
    void StartClick();

    QPushButton* FStartButton;

protected:
    void showEvent(QShowEvent* e) override;
};
extern TForm58* Form58;

}  // namespace network
