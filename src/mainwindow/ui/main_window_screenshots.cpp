// "POBIERZ WYKRES": the chart copied to the clipboard, or saved as a numbered
// JPEG screenshot in the temporary folder and offered to the desktop's image
// application.
#include "mainwindow/ui/main_window.h"

#include "chart/view_export.h"
#include "core/language_table.h"
#include "core/screenshot_counter.h"
#include "platform/gui/jpeg_output.h"
#include "platform/paths.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

namespace {

// The chart overlay and the crosshair out of the picture while `krok` runs.
template <class F>
void BezNakladek(TForm25& okno, F&& krok)
{
    // Each pointer is tested, so this also works before the crosshair lines exist. Only Image4 is
    // shown again afterwards.
    for (QWidget* w : {static_cast<QWidget*>(okno.Image4), static_cast<QWidget*>(okno.LiniaCelownikaPozioma),
                       static_cast<QWidget*>(okno.LiniaCelownikaPionowa)})
        if (w) w->hide();
    // Lets the hiding be painted before krok runs; otherwise a copy of the screen could still hold
    // the overlays.
    QApplication::processEvents();
    krok();
    if (okno.Image4) okno.Image4->show();
}

}  // namespace

void TForm25::BitBtn14Click()
{
    auto* przycisk = findChild<QPushButton*>(QStringLiteral("BitBtn14"));
    if (!PopupMenu4 || !przycisk) return;
    // The menu opens 25 pixels below the button's top edge; popup() returns at once and does not
    // wait for a choice.
    PopupMenu4->popup(przycisk->mapToGlobal(QPoint(0, 25)));
}

void TForm25::KOPIUJDOSCHOWKA1Click()
{
    BezNakladek(*this, [this] {
        // The first wait lies between the hiding and the copy, the second between the copy and the
        // return of the overlay.
        if (Czekaj) Czekaj(500);
        KopiujEkranDoSchowka();
        if (Czekaj) Czekaj(500);
    });
}

void TForm25::OTWRZIEDYTUJWPAINT1Click()
{
    BezNakladek(*this, [this] { ZrobZrzutWykresu(); });
}

void TForm25::ZrobZrzutWykresu()
{
    const int numer = core::NastepnyNumerZrzutu();
    QImage obraz;
    PrzygotujWidokDoEksportu();
    // An exception from grab() is swallowed so that PrzywrocWidokPoEksporcie still runs and the
    // view does not stay in its export state; obraz is then null.
    try {
        obraz = grab().toImage();
    } catch (...) {
    }
    PrzywrocWidokPoEksporcie();
    const QString folder = platform::KatalogTemp();
    const QString nazwa = QStringLiteral("vy%1.jpg").arg(numer);
    QByteArray jpeg;
    QString blad;
    // The first step that fails fills blad and skips the rest, so an empty blad below means the
    // file was written. Number 7 gives the name vy7.jpg.
    if (folder.isEmpty()) blad = QStringLiteral("No temporary folder");
    else if (!platform::ZapiszJakoJpeg(obraz, jpeg, 100)) blad = QStringLiteral("The picture could not be encoded");
    else platform::ZapiszPlikZrzutu(folder, nazwa, jpeg, &blad);
    if (!blad.isEmpty()) {
        if (Komunikat) Komunikat(QStringLiteral("VY GRAF"), blad);
        return;
    }
    // No separator is added, so folder must already end with one.
    const QString plik = folder + nazwa;
    const QString tekst = core::TekstJezyka(1193, QStringLiteral("Obraz wykresu zapisano w pliku ")) + plik
                          + core::TekstJezyka(1194, QStringLiteral(". Otworzyć go w edytorze obrazów?"));
    if (PytanieOKAnuluj && PytanieOKAnuluj(QStringLiteral("VY GRAF INFO"), tekst) && OtworzAdres)
        OtworzAdres(QUrl::fromLocalFile(plik));
}
