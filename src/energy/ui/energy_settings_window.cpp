// The energy calculator window's stored inputs and activation duties: every
// activation sharpens its pictures, fits the window to the screen and keeps the
// annual chart behind the other controls; each opening also reloads the 104
// stored values (shown in the unit system in force), resets the chart picture,
// the pies and the result placeholders and sets the up-downs from their fields;
// closing stores the values back in SI. The training-page button opens the
// maker's page in the interface language.
#include "energy/ui/energy_windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <qcustomplot.h>

#include "core/interface_state.h"
#include "energy/ui/annual_chart_view.h"
#include "energy/shared_values.h"
#include "energy/stored_settings.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"
#include "platform/program_settings.h"
#include "platform/settings_store.h"
#include "platform/web_link.h"
#include "shell/ui/image_cache.h"

namespace energy {

namespace {

TKomunikat BladKonwersji(const QString& tekst)
{
    TKomunikat k;
    k.Tytul = QStringLiteral("VY GRAF");
    k.Ikona = TIkona::Ostrzezenie;
    k.Tekst = numtext::BladKonwersjiLiczby(tekst);
    return k;
}

// The result placeholders: label, SI text, IP text.
const struct {
    int label;
    const char* si;
    const char* ip;
} kZaslepki[] = {
    {298, "Eaf(e)=0kWh", "Eaf(e)=0BTU"}, {299, "Esf(e)=0kWh", "Esf(e)=0BTU"}, {334, "Erf(e)=0kWh", "Erf(e)=0BTU"},
    {335, "Ehc(e)=0kWh", "Ehc(e)=0BTU"}, {336, "Ecc(e)=0kWh", "Ecc(e)=0BTU"}, {337, "Edr(e)=0kWh", "Edr(e)=0BTU"},
    {338, "Em(e)=0kWh", "Em(e)=0BTU"},   {304, "Erek=0kWh", "Erek=0BTU"},     {305, "Erec=0kWh", "Erec=0BTU"},
    {313, "Vs=0m3/h", "Vs=0cfm"},        {314, "Vex=0m3/h", "Vex=0cfm"},      {320, "Voa=0m3/h", "Voa=0cfm"},
    {321, "Veha=0m3/h", "Veha=0cfm"},    {309, "Vrec=0m3/h", "Vrec=0cfm"},    {303, "mw=0kg/h", "mw=0lb/h"},
};

}  // namespace

QLineEdit* TForm21::PoleWartosci(const TWartoscKZE& w) const
{
    if (w.Okno == QLatin1String("Form41")) return Form41 ? Form41->Edit[w.Numer] : nullptr;
    if (w.Okno == QLatin1String("Form42")) return Form42 ? Form42->Edit[w.Numer] : nullptr;
    return PoleEdycji(w.Numer);
}

void TForm21::AktywacjaKazdorazowa21()
{
    // 1, 3, 4.
    SharpenFormImagesExcept(this, {QStringLiteral("Image1")});
    DopasujOknoDoEkranu21();
    Image1->lower();
}

void TForm21::AktywacjaOtwarcia21()
{
    // 5. From the text before loading.
    if (Edit[15]->text() != QLatin1String("0")) RadioButton[6]->setChecked(true);
    // 6.
    WyczyscWykresRoczny(Image1);
    WyczyscWykresyKolowe();
    // 8, 9.
    if (!WczytajUstawienia21()) return;
    if (!Edit1Change()) return;
    Edit27Change();
    // 10.
    const bool ip = core::CzyIP();
    for (const auto& z : kZaslepki)
        if (auto* l = findChild<QLabel*>(QStringLiteral("Label%1").arg(z.label))) l->setText(QString::fromLatin1(ip ? z.ip : z.si));
    // 11.
    const std::pair<int, int> upDowny[] = {{11, 27}, {5, 7}, {6, 12}, {7, 15}, {8, 25}, {9, 18}, {10, 21}};
    for (const auto& [u, e] : upDowny) {
        const std::optional<int> n = LiczbaCalkowita(Edit[e]->text());
        if (!n) {
            Pokaz(BladKonwersji(Edit[e]->text()));
            return;
        }
        if (UpDown[u]) UpDown[u]->SetPosition(*n);
    }
}

bool TForm21::WczytajUstawienia21()
{
    platform::SettingsStore s;
    if (!s.OpenKey(kKluczUstawien, false)) return true;
    const bool ip = core::CzyIP();
    for (const TWartoscKZE& w : WartosciKZE()) {
        const QString t = s.ReadString(w.Nazwa);
        if (t.isEmpty()) continue;
        if (w.Rodzaj == TRodzajWartosci::Zrodlo) {
            const std::optional<int> i = LiczbaCalkowita(t);
            if (!i) {
                Pokaz(BladKonwersji(t));
                return false;
            }
            if (QComboBox* lista = ComboBoxZrodla[w.Numer]) lista->setCurrentIndex(*i);
            continue;
        }
        const std::optional<QString> tekst = TekstDoPola(w, t, ip);
        const std::optional<int> pozycja = w.Rodzaj == TRodzajWartosci::Okres ? LiczbaCalkowita(t) : std::optional<int>(0);
        if (!tekst || !pozycja) {
            Pokaz(BladKonwersji(t));
            return false;
        }
        if (QLineEdit* pole = PoleWartosci(w)) pole->setText(*tekst);
        if (w.Rodzaj == TRodzajWartosci::Okres && UpDown[w.UpDown]) UpDown[w.UpDown]->SetPosition(*pozycja);
    }
    return true;
}

bool TForm21::FormClose()
{
    platform::SettingsStore s;
    if (!s.OpenKey(kKluczUstawien, true)) return true;
    const bool ip = core::CzyIP();
    for (const TWartoscKZE& w : WartosciKZE()) {
        QString t;
        if (w.Rodzaj == TRodzajWartosci::Zrodlo) {
            const QComboBox* lista = ComboBoxZrodla[w.Numer];
            t = numtext::FloatToStr(lista ? lista->currentIndex() : -1);
        } else {
            const QLineEdit* pole = PoleWartosci(w);
            if (!pole) continue;
            const std::optional<QString> z = TekstDoZapisu(w, pole->text(), ip);
            if (!z) {
                // What was written so far stays; the window stays open.
                s.CloseKey();
                Pokaz(BladKonwersji(pole->text()));
                return false;
            }
            t = *z;
        }
        s.WriteString(w.Nazwa, t);
    }
    return true;
}

void TForm21::done(int r)
{
    if (!FormClose()) return;
    QDialog::done(r);
}

void TForm21::BitBtn6Click()
{
    const QString strona = platform::UstawienieProgramu(QStringLiteral("AdresStronyProducenta"),
                                                        {platform::SettingsRoot::CurrentUser, platform::SettingsRoot::LocalMachine});
    // Without the maker's address set, there is no page to open.
    if (strona.isEmpty()) return;
    const QUrl adres = platform::AdresWWW(strona + (core::CzyPolski() ? QStringLiteral("/sklep2") : QStringLiteral("/en/product-page/online-training")));
    if (adres.isValid() && adres.scheme() == QLatin1String("https") && OtworzAdres) OtworzAdres(adres);
}

}  // namespace energy
