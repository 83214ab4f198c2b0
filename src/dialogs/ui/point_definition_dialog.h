#pragma once
// The point definition dialog: names a point placed by a click on the chart,
// chooses its label side and may create a process that ends at it (from the
// point defined last or from a chosen point), with its airflow as a volume or a
// mass flow in SI or IP units. It writes only the process; the caller adds the
// point after the dialog closed accepted.
#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QLineEdit;
class QRadioButton;
class QComboBox;
class QGroupBox;
class QPushButton;
class QToolButton;
class QLabel;

class TForm27 : public QDialog {
    Q_OBJECT
public:
    explicit TForm27(QWidget* parent = nullptr);
    ~TForm27() override;

    QLabel* Label1 = nullptr;        // "PODAJ NAZWĘ PUNKTU"
    QLineEdit* Edit1 = nullptr;      // name of the new point
    QRadioButton* RadioButton1 = nullptr;  // mode 1: point only
    QRadioButton* RadioButton2 = nullptr;  // mode 2: process from the point defined last
    QRadioButton* RadioButton3 = nullptr;  // mode 3: process from a chosen point
    QGroupBox* GroupBox1 = nullptr;  // "PUNKT"
    QGroupBox* GroupBox2 = nullptr;  // "PRZEMIANA", shown in modes 2 and 3
    QGroupBox* GroupBox4 = nullptr;  // "POŁOŻENIE OPISU PUNKTU"
    QComboBox* ComboBox1 = nullptr;  // start point of the process
    QLineEdit* Edit2 = nullptr;      // process name
    QRadioButton* RadioButton8 = nullptr;  // airflow as volume
    QRadioButton* RadioButton9 = nullptr;  // airflow as mass
    QLineEdit* Edit3 = nullptr;      // [m³/h]
    QLineEdit* Edit4 = nullptr;      // [kg/h]
    QLineEdit* Edit5 = nullptr;      // [cfm]
    QLineEdit* Edit6 = nullptr;      // [lb/h]
    QRadioButton* RadioButton4 = nullptr;  // label below
    QRadioButton* RadioButton5 = nullptr;  // label right
    QRadioButton* RadioButton6 = nullptr;  // label above
    QRadioButton* RadioButton7 = nullptr;  // label left
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // "Anuluj"
    QPushButton* BitBtn1 = nullptr;  // "Help"
    QToolButton* SpeedButton1 = nullptr;  // help

    // Set by OK once every check passed and the process was written, cleared by
    // "Anuluj" and at every opening; the caller reads it after the modal run.
    bool Zaakceptowany = false;

    // Shows an information box titled "VY GRAF INFO" (tests replace it).
    static std::function<void(const QString& tekst)> Komunikat;
    // Opens a web link (tests replace it).
    static std::function<void(const QUrl& adres)> OtworzLink;

    // Handlers, named as the dialog's events.
    Q_INVOKABLE void FormActivate();
    void RadioButton1Click(bool zaznaczony);
    void RadioButton2Click(bool zaznaczony);
    void RadioButton3Click(bool zaznaczony);
    void Edit1Change();
    void ComboBox1Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void RadioButtonOpisuClick(bool zaznaczony);
    void Button1Click();
    void BitBtn2Click();
    void BitBtn1Click();

    // Places the three buttons at top h and makes the client area h + 37 high
    // (96-dpi pixels, scaled to the screen).
    void UstawWysokoscFormy(int h);
    // The label placement code of the ticked radio: "_D", "_P", "_G" or "_L".
    QString KodOpisu() const;
    // Ticks the label radio of a code ("_D", "_P", "_G", "_L"; others tick "_D").
    void UstawKodOpisu(const QString& kod);
    // Mode 1, 2 or 3.
    int Tryb() const;
    // The help link of a fetched link list: its 8th line when that is an
    // absolute http(s) address; empty otherwise (missing file, fewer lines, any
    // other text).
    static QUrl LinkPomocy(const QString& lista);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void PokazPrzemiane(bool pokaz);
    void UstawNazwePrzemiany();
    bool SprawdzPunkty();
    int WysokoscTrybu(bool zPrzemiana) const;
    void PrzeliczPrzeplyw(int pole);
};

extern TForm27* Form27;
