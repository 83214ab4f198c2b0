#pragma once
// The shell's own windows that start-up creates hidden: the news window, the
// About box, the program update and the feedback form.
#include <QDialog>
#include <QUrl>

#include <functional>

#include "shell/ui/feedback_form.h"
#include "shell/ui/news_window.h"
#include "shell/ui/update_window.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TImage;

namespace shell {

// About box "O PROGRAMIE": the product name, the logo (a click opens the
// program's web site) and the installed version in Label10.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    Q_INVOKABLE void FormActivate();
    void FormPaint();
    void FormDestroy();
    void Image1Click();
    // The web site's address: the setting "StronaWWW", else the program's page.
    static QString AdresStrony();

    QGroupBox* GroupBox1 = nullptr;
    TImage* Image1 = nullptr;
    // What the program is, the version's caption and the rights (language lines 235-237).
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // Opens an address with the desktop; tests put their own here.
    std::function<bool(const QUrl&)> OtworzAdres;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
extern TForm1* Form1;

}  // namespace shell
