// The AHU window's field colours (chosen with the colour dialog, kept in the
// settings store, applied on every show) and its flow animation (three arrow
// buttons moved by the engine's rules every 15 ms while "ANIMUJ PRZEPŁYWY" is ticked).
#include "ahu/window_extras.h"
#include "ahu/ui/ahu_selection_window.h"
#include "core/language_table.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace ahu {

void TForm14::KolorujPole(QLineEdit* e, const QColor& tlo, const QColor& pismo)
{
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, tlo);
    pal.setColor(QPalette::Text, pismo);
    e->setPalette(pal);
}

void TForm14::WczytajKolory()
{
    const TKoloryPolKCW k = WczytajKoloryKCW();
    FUserBackColor = k.UserBack;
    FUserFontColor = k.UserFont;
    FCalcBackColor = k.CalcBack;
    FCalcFontColor = k.CalcFont;
    ZastosujKolory();
}

void TForm14::ZastosujKolory()
{
    for (int n : PolaUzytkownikaKCW())
        if (QLineEdit* e = Edit(n)) KolorujPole(e, FUserBackColor, FUserFontColor);
    for (int n : PolaObliczoneKCW())
        if (QLineEdit* e = Edit(n)) KolorujPole(e, FCalcBackColor, FCalcFontColor);
}

void TForm14::ZapiszKolory()
{
    ZapiszKoloryKCW({FUserBackColor, FUserFontColor, FCalcBackColor, FCalcFontColor});
}

void TForm14::SpeedButton5Click()
{
    QColor* kolory[4] = {&FUserBackColor, &FUserFontColor, &FCalcBackColor, &FCalcFontColor};
    QColor stare[4];
    for (int i = 0; i < 4; ++i) stare[i] = *kolory[i];
    // One dialog for the four choices, each announced by its two language lines.
    QColorDialog okno(this);
    okno.setObjectName(QStringLiteral("ColorDialog1"));
    okno.setOption(QColorDialog::DontUseNativeDialog);
    const auto zapowiedz = [](const QString& a, const QString& b) { return a + u' ' + b; };
    const std::pair<int, QString> zapowiedzi[4] = {
        {2199, zapowiedz(core::TekstJezyka(2199, QString()), core::TekstJezyka(2200, QString()))},
        {2201, zapowiedz(core::TekstJezyka(2201, QString()), core::TekstJezyka(2202, QString()))},
        {2203, zapowiedz(core::TekstJezyka(2203, QString()), core::TekstJezyka(2204, QString()))},
        {2205, zapowiedz(core::TekstJezyka(2205, QString()), core::TekstJezyka(2206, QString()))}};
    for (int i = 0; i < 4; ++i) {
        if (PokazKomunikat) PokazKomunikat({QStringLiteral("VY GRAF"), zapowiedzi[i].second, false, zapowiedzi[i].first});
        okno.setCurrentColor(*kolory[i]);
        if (UruchomDialogKoloru && UruchomDialogKoloru(okno)) *kolory[i] = okno.currentColor();
    }
    if (PytanieTakNie && PytanieTakNie(QStringLiteral("VY GRAF"), core::TekstJezyka(2207, QString()))) {
        ZastosujKolory();
        ZapiszKolory();
    } else {
        for (int i = 0; i < 4; ++i) *kolory[i] = stare[i];
    }
}

void TForm14::CheckBox17Click()
{
    const bool wl = Kalkulator.M.Checked(QStringLiteral("CheckBox17"));
    if (wl) Timer1->start();
    else Timer1->stop();
    Kalkulator.M.SetVisible(QStringLiteral("BitBtn7"), wl);
    Kalkulator.M.SetVisible(QStringLiteral("BitBtn8"), wl);
    // The recirculation arrow needs the mixing section too.
    Kalkulator.M.SetVisible(QStringLiteral("BitBtn9"), wl && Kalkulator.M.Checked(QStringLiteral("CheckBox2")));
}

void TForm14::Timer1Timer()
{
    // Only the three arrows move: the tick recalculates and repaints nothing else.
    const QString nazwy[3] = {QStringLiteral("BitBtn7"), QStringLiteral("BitBtn8"), QStringLiteral("BitBtn9")};
    TStrzalkiKCW s{projekt_.value(nazwy[0]), projekt_.value(nazwy[1]), projekt_.value(nazwy[2])};
    // The recirculation arrow keeps to the mixing group wherever the user dragged it.
    s.Recyrkulacja.setX(Kalkulator.M[QStringLiteral("GroupBox4")].Left + 68);
    KrokAnimacjiKCW(s, OdzyskAnimacjiKCW(Kalkulator.M), UdzialRecyrkulacjiKCW(Kalkulator.M));
    const QPoint nowe[3] = {s.Wlot, s.Wyrzut, s.Recyrkulacja};
    for (int i = 0; i < 3; ++i) {
        if (nowe[i] == projekt_.value(nazwy[i])) continue;
        PolozenieProjektowe(nazwy[i], nowe[i].x(), nowe[i].y());
        if (i < 2)
            if (QWidget* w = Kontrolka(nazwy[i])) w->raise();
    }
}

}  // namespace ahu
