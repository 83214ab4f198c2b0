#pragma once
// Feedback form "FORMULARZ ZGŁOSZENIOWY": the user's name, phone, e-mail,
// subject, message and one optional attachment, mailed to the maker on a
// worker (the send button disabled meanwhile). The user's address is the
// Reply-To; the contact lines go into the sent text only.
#include "shell/feedback_mail.h"
#include "shell/ui/background_work.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace shell {

class TForm46 : public QDialog {
    Q_OBJECT
public:
    void done(int r) override;
    explicit TForm46(QWidget* parent = nullptr);
    ~TForm46() override;

    Q_INVOKABLE void FormActivate();
    void FormClose();
    void Button1Click();
    void SpeedButton1Click();
    void WybierzZalacznik();
    // True when a network interface other than the loopback is up.
    static bool CzyJestPolaczenie();
    // The send runs.
    bool Trwa() const { return praca_.Trwa(); }

    QPlainTextEdit* Memo2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // What the form asks of the system and the user; tests put their own here.
    // An empty title is a plain message.
    std::function<void(const QString& tytul, const QString& tekst)> Komunikat;
    std::function<bool()> Polaczenie;
    std::function<TUstawieniaPoczty()> UstawieniaPoczty;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TPracaWTle praca_;
};
extern TForm46* Form46;

}  // namespace shell
