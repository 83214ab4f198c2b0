// The AHU window's buttons that reach outside it: "K.Z.E" hands the design to
// the annual energy calculator and opens it, "POBIERZ " saves a picture of the
// window in the shared temporary folder, "FILM" opens the video manual; and the
// wiring of the button bar's extras with the default outside hooks.
#include "ahu/window_extras.h"
#include "ahu/ui/ahu_selection_window.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "core/screenshot_counter.h"
#include "dialogs/ui/dialog_support.h"
#include "energy/ui/energy_windows.h"
#include "platform/gui/jpeg_output.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace ahu {

void TForm14::PodepnijDodatki()
{
    const std::pair<const char*, void (TForm14::*)()> przyciski[] = {{"SpeedButton1", &TForm14::SpeedButton1Click},
                                                                     {"BitBtn5", &TForm14::BitBtn5Click},
                                                                     {"BitBtn14", &TForm14::BitBtn14Click},
                                                                     {"SpeedButton2", &TForm14::SpeedButton2Click},
                                                                     {"SpeedButton5", &TForm14::SpeedButton5Click}};
    for (const auto& [n, f] : przyciski)
        if (auto* b = qobject_cast<QPushButton*>(Kontrolka(QLatin1String(n)))) connect(b, &QPushButton::clicked, this, f);
    const auto pytanie = [this](const QString& tytul, const QString& tekst, QMessageBox::StandardButtons przyciski,
                                QMessageBox::StandardButton tak) {
        QMessageBox box(QMessageBox::Question, tytul, tekst, przyciski, this);
        return box.exec() == tak;
    };
    PytanieOKAnuluj = [pytanie](const QString& tytul, const QString& tekst) {
        return pytanie(tytul, tekst, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    };
    PytanieTakNie = [pytanie](const QString& tytul, const QString& tekst) {
        return pytanie(tytul, tekst, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    };
    UruchomDialogKoloru = [](QColorDialog& okno) { return okno.exec() == QDialog::Accepted; };
    OtworzAdres = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };
    PokazModalnie = [](QDialog* okno) { okno->exec(); };
}

void TForm14::BitBtn5Click()
{
    energy::TForm21* kze = energy::Form21;
    if (!kze) return;
    // Writes run the energy calculator's own change and click handlers.
    for (const TZapisKZE& z : PrzekazanieDoKZE(Kalkulator.M)) {
        if (z.Przelacznik) {
            const int n = z.Pole.mid(8).toInt();
            if (n > 0 && n < 43 && kze->CheckBox[n]) kze->CheckBox[n]->setChecked(z.Zaznaczony);
        } else if (QLineEdit* e = kze->PoleEdycji(z.Pole.mid(4).toInt())) {
            e->setText(z.Tekst);
        }
    }
    if (PokazModalnie) PokazModalnie(kze);
}

void TForm14::BitBtn14Click()
{
    const bool pl = core::CzyPolski();
    const int n = core::NastepnyNumerZrzutu();
    const QString folder = FolderTymczasowy14();
    const QString nazwa = QStringLiteral("KCW%1.jpg").arg(n);
    QByteArray jpeg;
    QString blad;
    if (folder.isEmpty())
        blad = QString::fromUtf8(pl ? "Brak folderu tymczasowego (TMPDIR: " : "No temporary folder (TMPDIR: ") +
               qEnvironmentVariable("TMPDIR") + u')';
    else if (!platform::ZapiszJakoJpeg(grab().toImage(), jpeg, 100))
        blad = QString::fromUtf8(pl ? "Nie można zakodować obrazu okna." : "The picture of the window could not be encoded.");
    else platform::ZapiszPlikZrzutu(folder, nazwa, jpeg, &blad);
    if (!blad.isEmpty()) {
        if (PokazKomunikat) PokazKomunikat({QStringLiteral("VY GRAF"), blad, false, 0, TIkonaKCW::Blad});
        return;
    }
    const QString plik = folder + nazwa;
    const QString tekst = core::TekstJezyka(1193, QString::fromUtf8(pl ? "Obraz zapisano w pliku " : "The picture has been saved in the file ")) +
                          plik +
                          core::TekstJezyka(1194, QString::fromUtf8(pl ? ". Otworzyć go w edytorze obrazów?" : ". Open it in the image editor?"));
    // OK opens it in the desktop's image application.
    if (PytanieOKAnuluj && PytanieOKAnuluj(QStringLiteral("VY GRAF INFO"), tekst) && OtworzAdres)
        OtworzAdres(QUrl::fromLocalFile(plik));
}

void TForm14::SpeedButton2Click()
{
    // The manual's address is the second line of the language's link list.
    dialogs::OtworzPomocWideo(2, dialogs::OtworzLinkPomocy, core::CzyPolski());
}

}  // namespace ahu
