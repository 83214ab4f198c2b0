// The AHU selection window's design conditions and its plot on the chart: the
// season buttons and their pop-up items, the region → country → station
// cascade over the public EPW repository, the design points of the loaded
// year, and "Rysuj przemiany na VY" with its physics guard.
#include "ahu/chart_plot.h"
#include "ahu/selection_window_logic.h"
#include "ahu/ui/ahu_selection_window.h"
#include "chart/chart_document.h"
#include "climate/epw_hours.h"
#include "climate/epw_services.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "dialogs/flow_choice.h"
#include "physics/converters.h"
#include "platform/gui/busy_cursor.h"
#include "platform/numtext.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include <algorithm>

namespace ahu {

// Sets the outdoor temperature and humidity of the AHU design, either as fixed values for a season
// or from a downloaded climate year, and draws the calculated processes on the chart. ComboBox4,
// ComboBox3 and ComboBox2 form a chain: a change in one empties the lists below it and loads the
// next, and AdresyKrajow14 and AdresyStacji14 hold the addresses in the same order as the list
// items. An empty address list means that its level has to be loaded again. Picking a station
// loads its file, derives the design points and writes those of the current season to Edit2 and
// Edit4. The hooks to the main window may be unset, so each is tested before it is called.
THakiOknaGlownegoKCW HakiOknaGlownegoKCW;

namespace {

// The fallback text goes through fromUtf8 because the literals passed here can hold Polish
// letters.
QString Tr(int linia, const char* domyslny)
{
    return core::TekstJezyka(linia, QString::fromUtf8(domyslny));
}

// One digit is always kept after the decimal separator, so a whole 31 still shows its zero.
QString Liczba1(double v)
{
    return numtext::FormatFloat(QStringLiteral("0.0"), v);
}

}  // namespace

// Widens only the drop-down view; the box itself keeps its size. The result is the widest item or
// the box, whichever is larger, plus 30 pixels: a 300 pixel text in a 145 pixel box gives 330. It
// measures the items present at the time, so it has to be called after the list is filled.
void DopasujSzerokoscListy(QComboBox* c)
{
    if (!c || c->count() == 0)
        return;
    const QFontMetrics fm(c->font());
    int szer = c->width();
    for (int i = 0; i < c->count(); ++i)
        szer = std::max(szer, fm.horizontalAdvance(c->itemText(i)));
    szer += 30;
    // The cap comes after the margin is added, so even the padded width stays 40 pixels below the
    // screen width.
    if (const QScreen* ekran = c->screen())
        szer = std::min(szer, ekran->geometry().width() - 40);
    c->view()->setMinimumWidth(szer);
}

// ---------------------------------------------------------------- the season

void TForm14::UstawSezon14(bool lato)
{
    TKalkulatorKCW& k = Kalkulator;
    // The picture differs by season only for the type chosen with RadioButton9; for the others
    // Image1 stays as it is.
    if (k.M.Checked(QStringLiteral("RadioButton9")))
        UstawObraz(QStringLiteral("Image1"), lato ? QStringLiteral("GHE_S.bmp") : QStringLiteral("GHE_W.bmp"));
    const bool ip = core::CzyIP();
    // Both texts of a pair are the same temperature: 24 × 1.8 + 32 = 75.2 and 20 × 1.8 + 32 = 68.
    // They are written as finished texts, so the IP one carries its own decimal comma.
    k.M.SetText(QStringLiteral("Edit23"), lato ? (ip ? QStringLiteral("75,2") : QStringLiteral("24"))
                                               : (ip ? QStringLiteral("68") : QStringLiteral("20")));
    k.M.SetText(QStringLiteral("Edit25"), lato ? QStringLiteral("55") : QStringLiteral("40"));
    // The query hook has to be set and return true, and the action hook has to be set, before the
    // true and false calls are made as a pair.
    if (HakiOknaGlownegoKCW.cisnienieMozeWGore && HakiOknaGlownegoKCW.cisnienieMozeWGore()
        && HakiOknaGlownegoKCW.cisnienie) {
        HakiOknaGlownegoKCW.cisnienie(true);
        HakiOknaGlownegoKCW.cisnienie(false);
    }
    QMenu* menu = lato ? PopupMenu2 : PopupMenu1;
    QWidget* przycisk = Kontrolka(lato ? QStringLiteral("RadioButton2") : QStringLiteral("RadioButton1"));
    // A hidden window gets no menu, so the season can be set from code without a pop-up appearing.
    // popup() returns at once; the user's choice arrives after this method has ended.
    if (menu && przycisk && isVisible())
        menu->popup(przycisk->mapToGlobal(QPoint(0, przycisk->height())));
}

// The model is asked whether the button is really on, so a call for a button that is off changes
// nothing.
void TForm14::RadioButton1Click()
{
    if (Kalkulator.M.Checked(QStringLiteral("RadioButton1")))
        UstawSezon14(false);
}

void TForm14::RadioButton2Click()
{
    if (Kalkulator.M.Checked(QStringLiteral("RadioButton2")))
        UstawSezon14(true);
}

// Fixed outdoor values the user can then edit: 32 °C and 50 % for summer, -20 °C and 100 % for
// winter. In IP the temperatures become 89.6 and -4, hence the format with an optional decimal.
// The calculation runs last, when both fields hold their new texts.
void TForm14::WartosciUzytkownika14(bool lato)
{
    TKalkulatorKCW& k = Kalkulator;
    const QString pozycja = Tr(2563, "PODANE  PRZEZ UŻYTKOWNIAKA");
    PodpisGrupy13(lato, pozycja);
    const double t = lato ? 32 : -20;
    k.M.SetText(QStringLiteral("Edit2"), core::CzyIP() ? numtext::FormatFloat(QStringLiteral("0.#"), T2F(t))
                                                       : numtext::FormatFloat(QStringLiteral("0"), t));
    k.M.SetText(QStringLiteral("Edit4"), lato ? QStringLiteral("50") : QStringLiteral("100"));
    // The three lists are locked while the values are the user's own; DaneKlimatyczne14 unlocks
    // them again.
    for (const char* c : {"ComboBox2", "ComboBox3", "ComboBox4"})
        k.M.SetEnabled(QLatin1String(c), false);
    Button1Click();
}

void TForm14::DOWOLNE1Click()
{
    WartosciUzytkownika14(false);
}
void TForm14::DOWOLNE2Click()
{
    WartosciUzytkownika14(true);
}

// Switches the design conditions to climate data. With a station already selected it is loaded
// again and the design recalculated; otherwise the user is only told what to choose.
void TForm14::DaneKlimatyczne14(bool lato)
{
    TKalkulatorKCW& k = Kalkulator;
    KlimatZDanychKCW = true;
    // Unlocked before the station is checked, because after the message below the user needs these
    // lists to make the choice.
    for (const char* c : {"ComboBox2", "ComboBox3", "ComboBox4"})
        k.M.SetEnabled(QLatin1String(c), true);
    PodpisGrupy13(lato, Tr(2562, "WYSZUKAJ Z DANYCH KLIMATYCZNYCH"));
    auto* c2 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox2")));
    if (!c2 || c2->currentIndex() < 0) {
        const QString nl = QStringLiteral("\r\n");
        const QString tekst = lato ? core::TekstJezyka(2583, QString()) + nl + core::TekstJezyka(2584, QString()) + nl
                                         + core::TekstJezyka(2585, QString())
                                   : core::TekstJezyka(2580, QString()) + nl + core::TekstJezyka(2581, QString()) + nl
                                         + core::TekstJezyka(2582, QString());
        PokazKomunikat({QStringLiteral("VY GRAF INFO"), tekst, false, lato ? 2583 : 2580, TIkonaKCW::Informacja});
        return;
    }
    // ComboBox2Change takes the season from RadioButton2 and not from `lato`, so the model's
    // button must already match. If the load fails, Edit2 and Edit4 keep their texts and the
    // calculation still runs on them.
    ComboBox2Change();
    Button1Click();
}

void TForm14::WGMIASTA1Click()
{
    DaneKlimatyczne14(false);
}
void TForm14::WGMIASTA2Click()
{
    DaneKlimatyczne14(true);
}

// The title is the season's text followed by the chosen item. Ampersands are removed since a group
// box title would treat them as shortcut marks; remove() edits in place, which is why a copy is
// taken.
void TForm14::PodpisGrupy13(bool lato, const QString& pozycja)
{
    if (auto* g = qobject_cast<QGroupBox*>(Kontrolka(QStringLiteral("GroupBox13")))) {
        QString p = pozycja;
        g->setTitle((lato ? core::TekstJezyka(227, QString()) : core::TekstJezyka(226, QString())) + p.remove(u'&'));
    }
}

// ---------------------------------------------------------------- the cascade

void TForm14::ComboBox4Change()
{
    auto* c4 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox4")));
    auto* c3 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox3")));
    auto* c2 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox2")));
    if (!c4 || !c3 || !c2)
        return;
    {
        // clear() changes the current index, and unblocked signals could start the handlers of the
        // lower lists in the middle of the reset.
        const QSignalBlocker b3(c3), b2(c2);
        c3->clear();
        c2->clear();
    }
    // The addresses go together with the items. Left behind, they would pair old addresses with
    // new positions and keep the drop-down handlers from loading again.
    AdresyKrajow14.clear();
    AdresyStacji14.clear();
    if (c4->currentIndex() < 0)
        return;
    climate::TListaEPW lista;
    int wynik;
    {
        // The inner block ends the busy cursor before a message can open.
        platform::TKursorZajety kursor;
        wynik = climate::PobierzKrajeEPW(c4->currentIndex(), lista);
    }
    if (wynik < 0)
        return;  // cancelled by the user: nothing to say
    if (wynik != 0) {
        PokazKomunikat({QStringLiteral("VY GRAF"),
                        Tr(2440, "Nie udalo sie pobrac listy krajow z repozytorium danych klimatycznych EPW.\r\n"
                                 "Sprawdz polaczenie z internetem."),
                        false, 2440, TIkonaKCW::Ostrzezenie});
        return;
    }
    AdresyKrajow14 = lista.adresy;
    const QSignalBlocker b3(c3);
    c3->addItems(lista.pozycje);
    // Adding items to an empty combo box selects the first one. Resetting to -1 leaves the country
    // open until the user picks it.
    c3->setCurrentIndex(-1);
    DopasujSzerokoscListy(c3);
}

// Country chosen: the same steps one level lower. It also serves ComboBox2DropDown, which calls it
// to restore a missing station list.
void TForm14::ComboBox3Change()
{
    auto* c3 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox3")));
    auto* c2 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox2")));
    if (!c3 || !c2)
        return;
    {
        const QSignalBlocker b2(c2);
        c2->clear();
    }
    AdresyStacji14.clear();
    const int i = c3->currentIndex();
    // The index is checked against the address list, not the combo box, because it is used to read
    // an address.
    if (AdresyKrajow14.isEmpty() || i < 0 || i >= AdresyKrajow14.size())
        return;
    climate::TListaEPW lista;
    int wynik;
    {
        platform::TKursorZajety kursor;
        wynik = climate::PobierzStacjeEPW(AdresyKrajow14[i], lista);
    }
    if (wynik < 0)
        return;
    if (wynik != 0) {
        PokazKomunikat({QStringLiteral("VY GRAF"), Tr(2421, "Nie udalo sie pobrac listy lokalizacji."), false, 2421,
                        TIkonaKCW::Ostrzezenie});
        return;
    }
    AdresyStacji14 = lista.adresy;
    const QSignalBlocker b2(c2);
    c2->addItems(lista.pozycje);
    c2->setCurrentIndex(-1);
    DopasujSzerokoscListy(c2);
    // Stored only after a successful download, so a failed or cancelled one leaves the last
    // working country to return to.
    KrajKCW = c3->currentText();
}

// Downloads and reads the file of the selected station. True means that the climate data is loaded
// and LokalizacjaKCW and PlikEPWKCW name it; on false both keep their previous values. The user is
// told of each failure except a cancelled download.
bool TForm14::PobierzEPWDlaLokalizacji()
{
    auto* c2 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox2")));
    const int i = c2 ? c2->currentIndex() : -1;
    if (i < 0) {
        PokazKomunikat({QStringLiteral("VY GRAF INFO"),
                        Tr(2452, "Nie wybrano lokalizacji.\r\nWskaz kolejno REGION, KRAJ i LOKALIZACJE."), false, 2452,
                        TIkonaKCW::Informacja});
        return false;
    }
    // Guards the address lookup below: a position without an address means that the items and
    // addresses no longer belong together.
    if (AdresyStacji14.isEmpty() || i >= AdresyStacji14.size()) {
        PokazKomunikat({QStringLiteral("VY GRAF INFO"),
                        Tr(2453, "Lista lokalizacji jest nieaktualna.\r\nWybierz ponownie REGION i KRAJ."), false, 2453,
                        TIkonaKCW::Ostrzezenie});
        return false;
    }
    const QString nazwa = c2->itemText(i);
    QString plik;
    int wynik;
    {
        platform::TKursorZajety kursor;
        wynik = climate::PobierzPlikStacjiEPW(nazwa, AdresyStacji14[i], plik);
        // A file that arrives but cannot be read gets a code of its own, so it is reported apart
        // from a failed download. The codes 2423 and 2424 are also the language lines of their
        // messages.
        if (wynik == 0 && !climate::WczytajEPW(plik))
            wynik = 2424;
    }
    if (wynik < 0)
        return false;
    if (wynik != 0) {
        // Any other positive code falls back to the general download text, while the message still
        // carries the code itself.
        const QString tekst = wynik == 2423 ? Tr(2423, "W pobranym archiwum nie znaleziono pliku EPW.")
                              : wynik == 2424
                                  ? Tr(2424, "Nie udalo sie odczytac pliku EPW.")
                                  : Tr(2422, "Nie udalo sie pobrac danych klimatycznych.\r\nSprawdz polaczenie z internetem.");
        PokazKomunikat({QStringLiteral("VY GRAF"), tekst, false, wynik, TIkonaKCW::Ostrzezenie});
        return false;
    }
    LokalizacjaKCW = nazwa;
    PlikEPWKCW = plik;
    return true;
}

// Loads the station, derives the design points, fills the outdoor fields and then reports. The
// order matters: WynikiKCW is read only after WyznaczPunktyProjektoweKCW has run on the newly
// loaded year.
void TForm14::ComboBox2Change()
{
    if (!PobierzEPWDlaLokalizacji())
        return;
    WyznaczPunktyProjektoweKCW();
    const TWynikiKCW& w = WynikiKCW;
    // A file can be read and still yield no hours. Stopping here keeps results without data out of
    // the input fields.
    if (climate::IleGodzinEPW <= 0) {
        PokazKomunikat({QStringLiteral("VY GRAF INFO"),
                        core::TekstJezyka(2569, QString()) + QStringLiteral("\r\n") + core::TekstJezyka(2570, QString()),
                        false, 2569, TIkonaKCW::Ostrzezenie});
        return;
    }
    const bool ip = core::CzyIP();
    const bool lato = Kalkulator.M.Checked(QStringLiteral("RadioButton2"));
    const double t = lato ? w.LatoT : w.ZimaT;
    const double rh = lato ? w.LatoRH : w.ZimaRH;
    // The design points are in SI and converted only for display, so 30 °C is written as 86 in IP.
    // Humidity is a percentage in both systems.
    Kalkulator.M.SetText(QStringLiteral("Edit2"), Liczba1(ip ? T2F(t) : t));
    Kalkulator.M.SetText(QStringLiteral("Edit4"), Liczba1(rh));
    FormActivate();

    auto* c2 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox2")));
    const QString nl = QStringLiteral("\r\n");
    const QString jT = ip ? QStringLiteral("F") : QStringLiteral("C");
    const auto temp = [ip](double v) { return Liczba1(ip ? T2F(v) : v); };
    // The report lists winter and summer together, although only the season selected above went
    // into the fields.
    QString tekst = core::TekstJezyka(2571, QString()) + nl + nl;
    tekst += core::TekstJezyka(2572, QString()) + QStringLiteral(":   ") + climate::LokalizacjaEPW + nl;
    tekst += core::TekstJezyka(2573, QString()) + QStringLiteral(":     ") + (c2 ? c2->currentText() : QString()) + nl;
    tekst += core::TekstJezyka(2574, QString()) + QStringLiteral(": ")
             + numtext::FormatFloat(QStringLiteral("0"), ip ? m2ft(climate::WysokoscEPW) : climate::WysokoscEPW)
             + (ip ? QStringLiteral(" ft") : QStringLiteral(" m")) + QStringLiteral(" n.p.m.") + nl;
    tekst += core::TekstJezyka(2575, QString()) + QStringLiteral(":   ") + QString::number(climate::IleGodzinEPW) + nl + nl;
    tekst += core::TekstJezyka(2576, QString()) + QStringLiteral(": ") + temp(w.ZimaT) + u' ' + jT + QStringLiteral("  przy ")
             + numtext::FormatFloat(QStringLiteral("0"), w.ZimaRH) + QStringLiteral("% RH") + nl;
    tekst += core::TekstJezyka(2577, QString()) + QStringLiteral(":    ") + temp(w.LatoT) + u' ' + jT + QStringLiteral("  przy ")
             + numtext::FormatFloat(QStringLiteral("0"), w.LatoRH) + QStringLiteral("% RH") + nl + nl;
    tekst += core::TekstJezyka(2578, QString()) + QStringLiteral(": ") + QUrl(climate::AdresRepozytoriumEPW()).host();
    PokazKomunikat({QStringLiteral("VY GRAF - ") + core::TekstJezyka(2579, QString()), tekst, false, 2571, TIkonaKCW::Informacja});
}

// Opening an empty country list loads it again, for example after a failed or cancelled download.
// Nothing happens when addresses are present or no region is chosen.
void TForm14::ComboBox3DropDown()
{
    auto* c4 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox4")));
    auto* c3 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox3")));
    if (!c4 || !c3 || !AdresyKrajow14.isEmpty() || c4->currentIndex() < 0)
        return;
    ComboBox4Change();
    const QSignalBlocker b(c3);
    // findText gives -1 for a country that is not in this region, which leaves the list
    // unselected. Signals are blocked so that restoring the selection does not also download the
    // stations.
    c3->setCurrentIndex(c3->findText(KrajKCW));
}

// Restores the levels from the top down: the country has to be back in ComboBox3 before its
// stations can be requested.
void TForm14::ComboBox2DropDown()
{
    ComboBox3DropDown();
    auto* c3 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox3")));
    auto* c2 = qobject_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBox2")));
    if (!c3 || !c2 || !AdresyStacji14.isEmpty() || c3->currentIndex() < 0)
        return;
    ComboBox3Change();
    const QSignalBlocker b(c2);
    // With signals blocked, selecting the remembered station again does not download its file or
    // open the report.
    c2->setCurrentIndex(c2->findText(LokalizacjaKCW));
}

// ---------------------------------------------------------------- the plot

void TForm14::BitBtn3Click()
{
    const TWynikStraznikaKCW straznik = StraznikFizykiKCW(Kalkulator);
    // A self-test driving the window keeps the guard's messages instead of showing them.
    const auto zglos = [this](const TKomunikatKCW& k) {
        if (WczytywanieKCW)
            ZachowajBladKCW(k.Tekst);
        else
            PokazKomunikat(k);
    };
    if (!straznik.Bledy.isEmpty()) {
        setResult(0);  // the window stays open
        zglos({QStringLiteral("VY GRAF"), KomunikatBledowStraznika(straznik), false, 0, TIkonaKCW::Blad});
        return;
    }
    if (!straznik.Ostrzezenia.isEmpty())
        zglos({QStringLiteral("VY GRAF"), KomunikatOstrzezenStraznika(straznik), false, 0, TIkonaKCW::Ostrzezenie});

    const THakiOknaGlownegoKCW& h = HakiOknaGlownegoKCW;
    if (h.nowyWykres)
        h.nowyWykres();
    dialogs::WyborPrzeplywu::instancja().UstawObjetosc(true);
    RysujPunktyKCW(Kalkulator);
    // The picture needs both check boxes and the hook. It is grabbed here while the window is
    // still open, since accept() below hides it.
    if (Kalkulator.M.Checked(QStringLiteral("CheckBox11")) && Kalkulator.M.Checked(QStringLiteral("CheckBox18"))
        && h.wstawZrzut) {
        const QImage zrzut = grab().toImage();
        h.wstawZrzut(zrzut);
    }
    RysujPrzemianyKCW(Kalkulator);
    if (h.cisnienie) {
        h.cisnienie(true);
        h.cisnienie(false);
    }
    // Comes after the points and processes have been drawn.
    DopasujZakresyOsiKCW();
    // The climate map needs both the climate-data flag and a loaded file; the flag alone is set
    // even when no station has been chosen yet.
    if (KlimatZDanychKCW && !PlikEPWKCW.isEmpty() && h.mapaKlimatu) {
        const auto tekst = [this](const char* n) {
            auto* c = qobject_cast<QComboBox*>(Kontrolka(QLatin1String(n)));
            return c ? c->currentText() : QString();
        };
        h.mapaKlimatu(PlikEPWKCW, tekst("ComboBox2"), tekst("ComboBox3"), tekst("ComboBox4"));
    }
    WykresZmieniony = true;
    PrzerysujWykres();
    // accept() gives the dialog its accepted result, in contrast to the zero set when the guard
    // finds errors.
    accept();
    close();
}

}  // namespace ahu
