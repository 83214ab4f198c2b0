#pragma once
// The welcome window of the RUROVIA network editor, created hidden at start-up:
// a header with the logo, title and subtitle, a scrolling introduction, and the
// Start button that opens the pipe calculator (from which the network editor is
// reached). Its texts follow the main window's language at every showing.
#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TImage;

namespace network {

class TForm58 : public QDialog {
    Q_OBJECT
public:
    explicit TForm58(QWidget* parent = nullptr);
    ~TForm58() override;

    // Shows the pipe calculator modally (tests replace it).
    static std::function<void()> PokazKalkulator;

    void ZbudujOkno();
    void UstawKolory();
    void UstawTeksty();
    Q_INVOKABLE void FormActivate() {}
    void StartClick();

    TImage* Image1 = nullptr;
    QFrame* FTopPanel = nullptr;
    QFrame* FBottomPanel = nullptr;
    QLabel* FTitleLabel = nullptr;
    QLabel* FSubTitleLabel = nullptr;
    QPlainTextEdit* FTextMemo = nullptr;
    QPushButton* FStartButton = nullptr;
    QFrame* FAccentShape = nullptr;
    QFrame* FLogoShape = nullptr;
    QLabel* FLogoLabel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
extern TForm58* Form58;

}  // namespace network
