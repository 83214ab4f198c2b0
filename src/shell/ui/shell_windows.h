#pragma once
// The shell's own windows that start-up creates hidden: the news window, the
// About box, the program update and the feedback form. Until their work is
// built they are empty; the news window's modal show returns at once.
#include <QDialog>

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

// About box.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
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
