#pragma once
// The point library window "BIBLIOTEKA PUNKTÓW": the points stored in the
// library file, listed by name in file order, from which the user inserts one
// into the chart, deletes one, or clears the whole library.
#include <QDialog>

#include <functional>

class QAction;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    // Reads the library into the list each time the window shows (a missing
    // file is told; an input error lists the records read before it).
    Q_INVOKABLE void FormActivate();
    // "Wczytaj" and a double click on a row: the chosen point into the chart.
    void Button1Click();
    void ListBox1DblClick();
    // "Wyczyść bazę" (asks first), "Usuń punkt z biblioteki", "Zamknij" / "Anuluj".
    void Wyczybaz1Click();
    void Usupunktzbiblioteki1Click();
    void Zamknij1Click();
    void BitBtn1Click();

    // The Yes/No question of the clearing (Qt widgets); tests answer it.
    std::function<bool(const QString& tytul, const QString& tekst)> Pytanie;
    // The chosen row, 1-based; 0 none.
    int WybranyPunktBiblioteki = 0;

    QMenuBar* MainMenu1;
    QMenu* Plik1;
    QAction *Wyczybaz1, *Zamknij1, *Usupunktzbiblioteki1;
    QMenu* PopupMenu1;
    QListWidget* ListBox1;
    QPushButton *Button1, *BitBtn1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void PokazBladZapisu(const QString& blad);
};

extern TForm5* Form5;
