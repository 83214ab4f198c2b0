#pragma once
// The duct heat loss and gain window TForm24: an insulated round or
// rectangular duct in air of another temperature gives the air temperature at
// its end, the heat flow, the dew points, the temperatures through the wall
// and the two condensation warnings; TForm33 shows the calculation scheme.
#include "calculators/ui/calculator_dialog.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class TImage;

namespace calculators {

class TForm24 : public OknoKalkulatora {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);
    ~TForm24() override;

    // Opens help video line `linia` of the interface language's list (tests replace it).
    static std::function<void(int linia)> PomocWideo;

    QScrollArea* ScrollBox1 = nullptr;
    QGroupBox *GroupBox2 = nullptr, *GroupBox1 = nullptr, *GroupBox3 = nullptr, *GroupBox5 = nullptr,
              *GroupBox6 = nullptr;
    // Inputs.
    QLineEdit *Edit1 = nullptr, *Edit11 = nullptr, *Edit2 = nullptr, *Edit12 = nullptr, *Edit3 = nullptr,
              *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit13 = nullptr,
              *Edit22 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QLineEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QLabel *LabelWymiar = nullptr, *LabelB = nullptr, *LabelBJednostka = nullptr;
    // Results, and the wall temperatures at the start and at the end.
    QLineEdit *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr,
              *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr, *Edit23 = nullptr;
    QLineEdit *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr,
              *Edit29 = nullptr;
    TImage *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *BitBtn1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;

    void Button1Click();
    void Button2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void FormActivate() override;
    void FormClose() override;
    void FormPaint() override;
    // A window larger than the screen takes the screen's size in that
    // direction and scrolls; then it is centred.
    void DopasujOknoDoEkranu24();
    static QRect GeometriaNaEkranie24(const QSize& okno, const QRect& ekran);

private:
    // Loads a picture of the installation's calc folder; an empty picture
    // when the file is missing or unreadable.
    static void Wczytaj(TImage* obraz, const char* plik);
    void PrzelaczRodzaj(bool okragly);
};
extern TForm24* Form24;

// The calculation scheme.
class TForm33 : public QDialog {
    Q_OBJECT
public:
    explicit TForm33(QWidget* parent = nullptr);
    ~TForm33() override;
    TImage* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
extern TForm33* Form33;

}  // namespace calculators
