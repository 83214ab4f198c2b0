#pragma once
// The shell's own windows that start-up creates hidden: the news window, the
// About box, the program update and the feedback form. Until their work is
// built they are empty; the news window's modal show returns at once.
#include <QDialog>
#include <QUrl>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class TImage;

namespace shell {

// News window "CO NOWEGO": the settings loader shows it modally at start.
class TForm19 : public QDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);
    ~TForm19() override;
    // Returns at once (Accepted) until the news page is built; counts its calls.
    int exec() override;
    int IlePokazan = 0;
};
extern TForm19* Form19;

// About box "O PROGRAMIE": the product name, the logo (a click opens the
// program's web site) and the installed version in Label10.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    void FormActivate();
    void FormPaint();
    void FormDestroy();
    void Image1Click();
    // The web site's address: the setting "StronaWWW", else the program's page.
    static QString AdresStrony();

    QGroupBox* GroupBox1 = nullptr;
    TImage* Image1 = nullptr;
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

// Program update.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;
};
extern TForm6* Form6;

// Feedback e-mail form.
class TForm46 : public QDialog {
    Q_OBJECT
public:
    explicit TForm46(QWidget* parent = nullptr);
    ~TForm46() override;
};
extern TForm46* Form46;

}  // namespace shell
