#pragma once
// The process list "LISTA PRZEMIAN": the chart's processes with their points,
// draw flag, total and sensible heat, moisture and airflow in eight parallel
// columns; defines, edits and deletes processes, highlights one on the chart and
// exports the list with the defined points to a fixed-width text file.
#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

class TForm32 : public QDialog {
    Q_OBJECT
public:
    explicit TForm32(QWidget* parent = nullptr);
    ~TForm32() override;

    // Empties and refills the columns (the highlighted row forgotten), then
    // refreshes the chart.
    void WypelnijListe();

    // Handlers.
    Q_INVOKABLE void FormActivate();
    void FormClose();
    void ListBoxClick(int wiersz);      // a press on a column; -1: it hit no row
    void ListBoxDblClick();             // double click on a row: edit
    void CheckListBox1ClickCheck(int wiersz);
    void FormMouseWheel(int delta);
    void Button1Click();                // "DEFINIUJ PRZEMIANĘ"
    void Button2Click();                // "EKSPORTUJ PRZEMIANY"
    void Button3Click();                // "DODAJ PUNKT"
    void Button4Click();                // "DODAJ EPSYLON"
    void BitBtn1Click();                // "ZAMKNIJ"
    void Edytujprzemian1Click();
    void Usuprzemian1Click();

    // The save dialog (filter, default extension) answering the chosen file or
    // nothing, and the desktop's opener; tests replace both.
    static std::function<QString(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie)> SaveDialog1;
    static std::function<void(const QString& plik)> OtworzPlik;

    QScrollArea* ScrollBox1;
    QListWidget *ListBox1, *ListBox2, *ListBox3, *ListBox4, *ListBox5, *ListBox6, *ListBox7, *CheckListBox1;
    QLabel *Label1, *Label2, *Label3, *Label5, *Label4, *Label7, *Label9, *Label11, *Label12, *Label14, *Label16;
    QPushButton *Button1, *Button2, *Button3, *Button4, *BitBtn1;
    QPlainTextEdit* Memo1;
    QMenu* PopupMenu1;
    QAction *Definiujprzemin1, *Edytujprzemian1, *Usuprzemian1;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QList<QListWidget*> Kolumny() const;
    void UstawPodpisy();
    int WybranyWiersz() const;
    bool otwarty_ = false;
    bool wypelnia_ = false;
    bool pominDwuklik_ = false;
    int podswietlona_ = 0;  // the process highlighted on the chart; 0 none
};

extern TForm32* Form32;
