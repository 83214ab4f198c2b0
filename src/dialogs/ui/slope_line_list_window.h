#pragma once
// The slope-line list "WSPÓŁCZYNNIKI KIERUNKOWE PRZEMIAN": the chart's direction
// lines in four parallel columns (name, ε, crossing point, drawn), from which
// the user adds, edits, hides and deletes them.
#include <QDialog>

class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QGroupBox;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Rebuilds the four columns from the table, then refreshes the chart.
    void WypelnijListe();

    // Handlers.
    Q_INVOKABLE void FormActivate();
    void FormClose();
    void ListBoxClick(int wiersz);      // a press on a column; -1: it hit no row
    void ListBoxDblClick();             // double click on a row: edit
    void CheckListBox1ClickCheck(int wiersz);
    void Edytuj1Click();                // pop-up: edit
    void Dodaj1Click();                 // pop-up: add, as Button1
    void Usu1Click();                   // pop-up: delete
    void Button1Click();                // "DODAJ EPSYLON"
    void Button2Click();                // "DODAJ PUNKT"
    void Button3Click();                // "DODAJ PRZEMIANĘ"
    void BitBtn1Click();                // "ZAMKNIJ"

    QGroupBox* GroupBox1;
    QListWidget *ListBox1, *ListBox2, *ListBox3, *CheckListBox1;
    QPushButton *Button1, *Button2, *Button3, *BitBtn1;
    QMenu* PopupMenu1;
    QAction *Dodaj1, *Edytuj1, *Usu1;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZaznaczWiersz(int wiersz);
    int WybranyWiersz() const;
    bool otwarty_ = false;
    bool wypelnia_ = false;       // code fills the columns: their handlers stay out
    bool pominDwuklik_ = false;   // a failed click makes the next double click do nothing
};

extern TForm2* Form2;
