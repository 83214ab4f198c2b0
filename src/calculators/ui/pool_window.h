#pragma once
// The pool window TForm18: the ventilation of an indoor swimming-pool hall after
// VDI 2089 (moisture from the water, the attractions and the wet floors, the
// moisture and glazing air flows and which governs, the pool's heat), and its
// fixed-layout text report.
#include "calculators/water/pool_evaporation.h"

#include "calculators/ui/calculator_dialog.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QUrl;
class TImage;

namespace calculators {

class TForm18 : public OknoKalkulatora {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);
    ~TForm18() override;

    // Seams that tests replace: the report's file (empty when cancelled) and
    // the opening of the written report with the desktop's application.
    static std::function<QString(TForm18* okno)> WybierzPlikRaportu;
    static std::function<void(const QUrl&)> OtworzDokument;
    // The report's save dialog as WybierzPlikRaportu shows it.
    static QFileDialog* UtworzDialogRaportu(QWidget* rodzic);

    TImage* Image1 = nullptr;  // header picture
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
              *GroupBox5 = nullptr, *GroupBox6 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    // Pool inputs: area, water, hall air, its humidity, pressure, supply air,
    // its humidity, velocity; floors; glazing length.
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit28 = nullptr, *Edit29 = nullptr, *Edit18 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr,
              *Edit19 = nullptr;
    std::array<QCheckBox*, water::kIleAtrakcji> CheckBox{};  // CheckBox1..CheckBox10
    std::array<QLineEdit*, water::kIleAtrakcji> EditAtrakcji{};  // their quantities Edit6..Edit15
    // Results: xi, xk, Wb, Wa, Wp, Wc, V, Vo, Qm, Qs, E.
    QLineEdit *Edit30 = nullptr, *Edit31 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr,
              *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr,
              *Edit32 = nullptr;
    QLabel *Label60 = nullptr, *Label61 = nullptr;  // the governing flow's mark
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *BitBtn1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    void FormActivate() override;
    void FormPaint() override;
    void FormClose() override;
    void Button1Click() { Oblicz(true); }
    void Button2Click();
    // Every input's change handler: the calculation without a word for a text
    // that is not (yet) a number.
    void ComboBox1Change() { Oblicz(false); }
    void ComboBox2Change() { Oblicz(false); }
    void EditChange() { Oblicz(false); }
    // Box i (0..9): its quantity field enabled while ticked, "0" when unticked.
    void CheckBoxClick(int i);
    // The pool kind list refilled from the language table (lines 1657..1661),
    // showing line 1657 with no entry chosen; the relabelling calls it.
    void WypelnijRodzajeBasenu();

private:
    void Oblicz(bool zPrzycisku);
    water::TDaneBasenu Dane() const;
    QLineEdit* PoleBasenu(int i) const;  // the input field of water::TPoleBasenu i (not ComboBox2)
};
extern TForm18* Form18;

}  // namespace calculators
