// The point library window: the list is the library file as read at the last
// activation; inserting copies the stored record into the chart unchanged.
#include "dialogs/ui/point_library_window.h"

#include "chart/chart_document.h"
#include "chart/point_commands.h"
#include "chart/point_library.h"
#include "core/language_table.h"
#include "dialogs/ui/dialog_support.h"
#include "selftest/batch_mode.h"

#include <QAction>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the stored points by name and moves the chosen one into the chart, or removes one or all
// of them from the store. Each showing reloads BibliotekaPunktow and fills the list from it in the
// same order, so a row number doubles as an index into that container. The choice travels between
// the handlers as the 1-based number WybranyPunktBiblioteki, which inserting and deleting turn
// back into a zero-based index. Code that refills or reorders the list must therefore keep both in
// step and reset the number.
TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form5");
    setWindowTitle(core::TekstJezyka(303, QStringLiteral("BIBLIOTEKA PUNKTÓW")));
    auto* uklad = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    uklad->setMenuBar(MainMenu1);
    Plik1 = MainMenu1->addMenu(core::TekstJezyka(304, QStringLiteral("Plik")));
    Plik1->setObjectName("Plik1");
    Wyczybaz1 = Plik1->addAction(core::TekstJezyka(305, QStringLiteral("Wyczyść bazę")));
    Wyczybaz1->setObjectName("Wyczybaz1");
    Zamknij1 = Plik1->addAction(core::TekstJezyka(306, QStringLiteral("Zamknij")));
    Zamknij1->setObjectName("Zamknij1");

    ListBox1 = dialogs::NazwanaKontrolka<QListWidget>(uklad, "ListBox1");
    ListBox1->setMinimumSize(220, 240);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Usupunktzbiblioteki1 = PopupMenu1->addAction(core::TekstJezyka(307, QStringLiteral("Usuń punkt z biblioteki")));
    Usupunktzbiblioteki1->setObjectName("Usupunktzbiblioteki1");

    auto* przyciski = new QHBoxLayout;
    uklad->addLayout(przyciski);
    przyciski->addStretch(1);
    Button1 = dialogs::NazwanaKontrolka<QPushButton>(przyciski, "Button1");
    Button1->setText(core::TekstJezyka(308, QStringLiteral("Wczytaj")));
    Button1->setDefault(true);
    BitBtn1 = dialogs::NazwanaKontrolka<QPushButton>(przyciski, "BitBtn1");
    BitBtn1->setText(core::TekstJezyka(309, QStringLiteral("Anuluj")));

    // No is the preselected button and any answer but Yes counts as a refusal, so a stray Enter or
    // Escape leaves the library as it was.
    Pytanie = [this](const QString& tytul, const QString& tekst) {
        return QMessageBox::question(this, tytul, tekst, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    };
    connect(Wyczybaz1, &QAction::triggered, this, [this] { Wyczybaz1Click(); });
    connect(Zamknij1, &QAction::triggered, this, [this] { Zamknij1Click(); });
    connect(Usupunktzbiblioteki1, &QAction::triggered, this, [this] { Usupunktzbiblioteki1Click(); });
    // The list reports the click position in the coordinates of its viewport, so the viewport does
    // the mapping to the screen; mapping through another widget would shift the menu.
    connect(ListBox1, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(p)); });
    // Qt counts rows from 0 and reports -1 for no current row, so adding 1 gives 0 for none: row 2
    // becomes 3, and -1 becomes 0.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int r) { WybranyPunktBiblioteki = r + 1; });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The cancel button: Escape closes the dialog through reject() as well.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// The global pointer is cleared only while it still names this object, so destroying another
// instance does not hide the current one.
TForm5::~TForm5()
{
    if (Form5 == this) Form5 = nullptr;
}

// Each showing reads the file again. Activation changes inside the dialog (its
// own message boxes closing) do not: the missing-file message would come back.
void TForm5::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TForm5::FormActivate()
{
    // Emptied before the read, so the early return for a missing file leaves no old rows and no
    // old choice behind.
    ListBox1->clear();
    WybranyPunktBiblioteki = 0;
    const TOdczytBiblioteki wynik = WczytajBibliotekePunktow();
    if (wynik == TOdczytBiblioteki::BrakPliku) {
        // The notice is for a person opening the library; a batch run
        // activates the window unshown and nobody would answer it.
        if (!selftest::TrybWsadowy)
            dialogs::Komunikat(QStringLiteral("VY GRAF"),
                               core::TekstJezyka(311, QStringLiteral("Biblioteka punktów jest pusta: nie zapisano w niej jeszcze żadnego punktu.")));
        return;
    }
    for (const TPunktWykresu& p : BibliotekaPunktow) ListBox1->addItem(p.Nazwa.str());
    // Reset once more after filling, whatever the row signal did meanwhile: the window opens with
    // nothing chosen.
    WybranyPunktBiblioteki = 0;
}

void TForm5::Button1Click()
{
    const int k = WybranyPunktBiblioteki;
    // The number must lie in 1..size before it becomes an index; with three points, 3 reads
    // element 2, while 0 and 4 end here without a message.
    if (k < 1 || size_t(k) > BibliotekaPunktow.size()) return;
    // Both refusals return with the window still open and the choice kept, so the user can pick
    // another point. A successful insertion alone goes on to the redraw and closes the window as
    // accepted.
    switch (WstawPunktZBiblioteki(BibliotekaPunktow[size_t(k - 1)])) {
    case TWstawienieZBiblioteki::NazwaNaWykresie:
        dialogs::Komunikat(QStringLiteral("VY GRAF"),
                           core::TekstJezyka(312, QStringLiteral("Na wykresie jest już punkt o tej nazwie. Zmień nazwę punktu na wykresie lub wybierz inny punkt z biblioteki.")));
        return;
    case TWstawienieZBiblioteki::BrakMiejsca:
        dialogs::Komunikat(QStringLiteral("VY GRAF"), KomunikatLimituPunktow());
        return;
    case TWstawienieZBiblioteki::Wstawiony:
        break;
    }
    if (ChartHooks.przerysuj) ChartHooks.przerysuj();
    accept();
}

void TForm5::ListBox1DblClick()
{
    // Takes the row from the list itself, so the insertion does not depend on the row signal
    // having run before the double click.
    WybranyPunktBiblioteki = ListBox1->currentRow() + 1;
    Button1Click();
}

void TForm5::Wyczybaz1Click()
{
    if (!Pytanie(QStringLiteral("VY GRAF INFO"),
                 core::TekstJezyka(313, QStringLiteral("Czy na pewno wyczyścić bibliotekę punktów?"))))
        return;
    QString blad;
    // The rows and the choice are dropped only after the clearing succeeded; on failure the list
    // stays as it was and the error text is shown.
    if (!WyczyscBibliotekePunktow(&blad)) {
        PokazBladZapisu(blad);
        return;
    }
    ListBox1->clear();
    WybranyPunktBiblioteki = 0;
}

void TForm5::Usupunktzbiblioteki1Click()
{
    // Without a chosen row there is nothing to delete.
    if (WybranyPunktBiblioteki < 1) return;
    QString blad;
    // The list is rebuilt from BibliotekaPunktow whether or not the deletion succeeded, so it
    // shows what memory holds now. The choice falls back to none, otherwise a second delete would
    // hit the point that moved up into the same row. The error is told last, when list and choice
    // already agree again.
    const bool ok = UsunZBibliotekiPunktow(WybranyPunktBiblioteki - 1, &blad);
    ListBox1->clear();
    for (const TPunktWykresu& p : BibliotekaPunktow) ListBox1->addItem(p.Nazwa.str());
    WybranyPunktBiblioteki = 0;
    if (!ok) PokazBladZapisu(blad);
}

void TForm5::Zamknij1Click() { reject(); }
void TForm5::BitBtn1Click() { reject(); }

void TForm5::PokazBladZapisu(const QString& blad) { dialogs::Komunikat(QStringLiteral("VY GRAF"), blad); }
