#pragma once
// The room acoustic calculator TForm22: fan noise followed octave by octave
// (63 .. 8000 Hz) through silencer, duct run and terminal into a room, to the
// A-weighted level at the listener with its NR and NC; and its help window
// TForm23 on the absorption coefficient and the directivity factor.
#include "calculators/ui/calculator_dialog.h"

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace calculators {

using TPolaPasm = std::array<QLineEdit*, 8>;

class TForm22 : public OknoKalkulatora {
    Q_OBJECT
public:
    explicit TForm22(QWidget* parent = nullptr);
    ~TForm22() override;

    // Shows a window modally (TForm23, TForm34, TForm35); tests replace it.
    static std::function<void(QDialog*)> PokazModalnie;

    // Room.
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit *Edit52 = nullptr, *Edit53 = nullptr, *Edit54 = nullptr, *Edit55 = nullptr;  // L, W, H, r [m]
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;                               // α, Q
    QPushButton *Button3 = nullptr, *Button4 = nullptr;                                 // "?" of α and Q
    QLabel* Image1 = nullptr;
    // Source.
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QLabel* Label53 = nullptr;
    TPolaPasm Zrodlo{};  // Edit1 .. Edit8
    QLineEdit* Edit9 = nullptr;
    // Attenuating elements, each row 63 .. 8000 Hz.
    QGroupBox* GroupBox4 = nullptr;
    TPolaPasm TlumikTlumienie{};  // Edit10 .. Edit17
    TPolaPasm TlumikSzum{};       // Edit20 .. Edit27
    TPolaPasm KanalyTlumienie{};  // Edit29 .. Edit36
    TPolaPasm KanalySzum{};       // Edit71, Edit70 .. Edit64
    // Terminal.
    QGroupBox* GroupBox6 = nullptr;
    TPolaPasm Nawiewnik{};  // Edit56 .. Edit63
    QLineEdit* Edit74 = nullptr;
    // Results.
    QGroupBox* GroupBox5 = nullptr;
    TPolaPasm LwA{};  // Edit18, Edit19, Edit28, Edit37 .. Edit41
    QLineEdit* Edit42 = nullptr;
    TPolaPasm LpA{};  // Edit43 .. Edit50
    QLineEdit *Edit51 = nullptr, *Edit72 = nullptr, *Edit73 = nullptr;  // Lp(A) total, NC, NR
    QPushButton *Button5 = nullptr, *Button1 = nullptr, *Button2 = nullptr, *SpeedButton2 = nullptr, *BitBtn1 = nullptr;
    QScrollArea* ScrollBox = nullptr;

    void Button5Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void RadioButton1Click() { UstawEtykieteZrodla(); }
    void RadioButton2Click() { UstawEtykieteZrodla(); }
    void SpeedButton2Click();
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void FormPaint() override;

    // The source row's label takes the caption of the ticked unit (also when a
    // language is applied).
    void UstawEtykieteZrodla();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void DopasujDoEkranu();
};
extern TForm22* Form22;

// The help on α (text) and Q (picture).
class TForm23 : public QDialog {
    Q_OBJECT
public:
    explicit TForm23(QWidget* parent = nullptr);
    ~TForm23() override;

    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // The text from language lines: a blank line before each.
    void UstawTekst(const QStringList& linie);
};
extern TForm23* Form23;

}  // namespace calculators
