// Message boxes, the chart overlay and field numbers for the point and process dialogs.
#include "dialogs/ui/dialog_support.h"

#include "core/interface_state.h"
#include "dialogs/mixing.h"
#include "physics/humid_air.h"

#include "platform/numtext.h"
#include "core/language_table.h"

#include "platform/net/net_async.h"
#include "shell/help_video.h"
#include "shell/platform_utils.h"

#include <QApplication>
#include <QLabel>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include <atomic>

namespace dialogs {

namespace {

// Gives the dialogs message boxes, a help-video opener, a counted hide and show of the chart
// overlay, and number conversion for fields. The message, probe, fetch and open hooks are tested
// for empty before they are called, so a test can swap or clear them. The overlay counter is plain
// shared state without a lock and belongs to the UI thread. Only the help video moves work
// elsewhere, through two waits that share one cancel flag.
int UkrycObrazu = 0;

QWidget* NakladkaWykresu()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form25"))
            return w->findChild<QWidget*>(QStringLiteral("Image4"));
    return nullptr;
}

bool DomyslnyKomunikat(const QString& tytul, const QString& tekst, bool okAnuluj)
{
    QMessageBox box(okAnuluj ? QMessageBox::Warning : QMessageBox::Information, tytul, tekst,
                    okAnuluj ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

TKomunikatDialogu KomunikatDialogu = DomyslnyKomunikat;
std::function<void()> DodajPunktGlowny;
std::function<void(const QUrl&)> OtworzLinkPomocy = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };

std::function<bool()> SondaInternetuPomocy = [] { return shell::CzyJestInternet(); };
std::function<bool(const QString&, const QString&)> PobierzListePomocy = shell::PobierzPlikFTP;

void OtworzPomocWideo(int linia, const std::function<void(const QUrl&)>& otworz, bool polski)
{
    const auto brakPolaczenia = [] {
        Komunikat(QStringLiteral("VY GRAF INFO"),
                  core::TekstJezyka(296, QStringLiteral("Brak połączenia z Internetem. Sprawdź połączenie i spróbuj ponownie.")));
    };
    std::atomic_bool anuluj{false};
    bool jest = false;
    // The hook is copied before the wait, so the worker never reads the global that other code may
    // replace.
    const auto sonda = SondaInternetuPomocy;
    platform::net::CzekajNaPracy([&jest, sonda] { jest = sonda && sonda(); }, anuluj);
    // After a cancel jest may still be false; leaving first keeps a cancel from being reported as
    // a missing connection.
    if (anuluj) return;
    if (!jest) {
        brakPolaczenia();
        return;
    }
    QUrl adres;
    const auto pobierz = PobierzListePomocy;
    platform::net::CzekajNaPracy(
        [&adres, pobierz, polski, linia] {
            if (pobierz) adres = shell::PobierzLinkFilmuPomocy(shell::ListaFilmowPomocy(polski), linia, pobierz);
        },
        anuluj);
    if (anuluj) return;
    // Only a web address opens; an empty line or any other text is reported as no connection.
    if (adres.isEmpty()) brakPolaczenia();
    else if (otworz) otworz(adres);
}

bool Komunikat(const QString& tytul, const QString& tekst, bool okAnuluj)
{
    // With no hook plugged in the answer is true, as if OK had been pressed.
    return KomunikatDialogu ? KomunikatDialogu(tytul, tekst, okAnuluj) : true;
}

QString Linia(int n)
{
    return core::TekstJezyka(n, QString());
}

void UkryjObrazWykresu()
{
    // Only the step from 0 to 1 hides the overlay. With two dialogs open the count goes 0, 1, 2
    // and back 1, 0, and the overlay returns at the last step.
    if (UkrycObrazu++ == 0)
        if (QWidget* w = NakladkaWykresu()) w->hide();
}

void PokazObrazWykresu()
{
    // An extra call at zero is ignored; a count of -1 would make the next hide miss its test for
    // 0.
    if (UkrycObrazu == 0) return;
    if (--UkrycObrazu == 0)
        if (QWidget* w = NakladkaWykresu()) w->show();
}

QString Liczba(double v, int miejsca)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca));
}

bool CzytajLiczbe(const QLineEdit* pole, double& v)
{
    return pole && numtext::TryStrToFloat(pole->text(), v);
}

double CisnienieEtykietyGlownej()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form25"))
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("Label18"))) {
                double p = 0;
                if (CisnienieZEtykiety(l->text(), core::CzyIP(), p)) return p;
            }
    return CisnienieBarometryczne;
}

}  // namespace dialogs
