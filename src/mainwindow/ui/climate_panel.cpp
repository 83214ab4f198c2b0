// The climate-map panel of the main window: region, country and station lists
// fed by the EPW services, the map kind and its help box, and a given climate
// file put on the map. Each handler reads the lists, calls the climate engine
// and writes the lists back; the engine does the fetching and the reading.
#include "mainwindow/ui/main_window.h"

#include "chart/chart_settings.h"
#include "climate/climate_map.h"
#include "climate/epw_services.h"
#include "climate/extreme_points.h"
#include "climate/frequency_map.h"
#include "core/language_table.h"
#include "platform/numtext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace {

// Built-in Polish texts that Ostrzezenie hands to core::TekstJezyka along with the line number. A
// new result code needs its case here, or its fallback is an empty string.
QString DomyslnaLinia(int linia)
{
    switch (linia) {
    case 2420: return QStringLiteral("Nie udalo sie pobrac listy krajow.");
    case 2421: return QStringLiteral("Nie udalo sie pobrac listy lokalizacji.");
    case 2422: return QStringLiteral("Nie udalo sie pobrac danych klimatycznych.");
    case 2423: return QStringLiteral("W archiwum nie znaleziono pliku EPW.");
    case 2424: return QStringLiteral("Nie udalo sie odczytac pliku EPW.");
    default: return QString();
    }
}

// A step's outcome: nothing after success or a cancel, else its warning.
void Ostrzezenie(QWidget* okno, int linia)
{
    if (linia <= 0) return;
    QMessageBox::warning(okno, QStringLiteral("VY GRAF"), core::TekstJezyka(linia, DomyslnaLinia(linia)));
}

// Wait cursor for the life of the object. The handlers hold it in an inner block, so the normal
// cursor is back before a warning box opens.
struct Klepsydra {
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
};

// Appends without clearing, so callers empty the list first.
void Wypelnij(QComboBox* lista, const QStringList& pozycje)
{
    const QSignalBlocker cicho(lista);
    lista->addItems(pozycje);
    lista->setCurrentIndex(-1);  // filling selects nothing
}

}  // namespace

// The activated signal comes from a user's choice only. Code that calls setCurrentIndex therefore
// starts no download.
void TForm25::PodepnijPanelMapy()
{
    connect(ComboBox4, &QComboBox::activated, this, [this] { ComboBox4Change(); });
    connect(ComboBox5, &QComboBox::activated, this, [this] { ComboBox5Change(); });
    connect(ComboBox6, &QComboBox::activated, this, [this] { ComboBox6Change(); });
    // A download of the panel blocks the window: the map's label says how far
    // it has come and that Esc ends it, then shows its own text again.
    climate::PostepPobieraniaEPW = [etykieta = QPointer<QLabel>(Label80), poprzedni = QString(),
                                    trwa = false](qint64 odebrane, qint64 calosc) mutable {
        // The callback is global and can outlive the window; the QPointer turns null once the
        // label is destroyed.
        if (!etykieta) return;
        // A negative count marks the end of a download. The old text returns only if progress was
        // shown, otherwise an empty string would replace the label.
        if (odebrane < 0) {
            if (trwa) etykieta->setText(poprzedni);
            trwa = false;
            return;
        }
        // Saved at the first report only; later the label already holds progress text.
        if (!trwa) poprzedni = etykieta->text();
        trwa = true;
        const QString kb = numtext::FixedStr(double(odebrane) / 1024, 0);
        // With 51200 of 204800 bytes the label reads 50 of 200 kB. A total of zero or less counts
        // as unknown and gives the short form.
        etykieta->setText(calosc > 0 ? core::TekstJezyka(3042, QStringLiteral("Pobieranie: %1 z %2 kB (Esc przerywa)"))
                                           .arg(kb, numtext::FixedStr(double(calosc) / 1024, 0))
                                     : core::TekstJezyka(3041, QStringLiteral("Pobieranie: %1 kB (Esc przerywa)")).arg(kb));
    };
}

// Both lists and their addresses go before the fetch, since stations hang on a country and
// countries on a region. Returns 0 on success and also when no region is selected.
int TForm25::ComboBox8Change()
{
    ComboBox4->clear();
    ComboBox5->clear();
    climate::AdresyKrajowEPW.clear();
    climate::AdresyStacjiEPW.clear();
    StanOknaGlownego.ComboBox8 = ComboBox8->currentText();
    if (ComboBox8->currentIndex() < 0) return 0;
    climate::TListaEPW lista;
    int wynik;
    {
        Klepsydra k;
        wynik = climate::PobierzKrajeEPW(ComboBox8->currentIndex(), lista);
    }
    // After a failure the country list stays empty, which lets the next opening of it try again
    // through UpewnijSieZeSaKrajeEPW.
    if (wynik == 0) {
        climate::AdresyKrajowEPW = lista.adresy;
        Wypelnij(ComboBox4, lista.pozycje);
    }
    Ostrzezenie(this, wynik);
    return wynik;
}

int TForm25::ComboBox4Change()
{
    ComboBox5->clear();
    climate::AdresyStacjiEPW.clear();
    const int i = ComboBox4->currentIndex();
    // Item i belongs to address i, but an item added by name has no address: with 3 addresses,
    // index 3 stops here.
    if (i < 0 || i >= climate::AdresyKrajowEPW.size()) return 0;
    climate::TListaEPW lista;
    int wynik;
    {
        Klepsydra k;
        wynik = climate::PobierzStacjeEPW(climate::AdresyKrajowEPW[i], lista);
    }
    if (wynik == 0) {
        climate::AdresyStacjiEPW = lista.adresy;
        Wypelnij(ComboBox5, lista.pozycje);
        KrajMapyKlimatu = ComboBox4->currentText();
        StanOknaGlownego.ComboBox4 = KrajMapyKlimatu;
        // Only marks the grid stale; the redraw comes once a station is loaded.
        climate::SiatkaMapyAktualna = false;
    }
    Ostrzezenie(this, wynik);
    return wynik;
}

// The station name is stored only after a successful load, so StanOknaGlownego.ComboBox5 still
// holds the previous one when a failure has to put the list back.
int TForm25::ComboBox5Change()
{
    const int i = ComboBox5->currentIndex();
    if (i < 0 || i >= climate::AdresyStacjiEPW.size()) return 0;
    int wynik;
    {
        Klepsydra k;
        wynik = climate::WczytajStacjeEPW(ComboBox5->currentText(), climate::AdresyStacjiEPW[i]);
    }
    if (wynik != 0) {
        // The map still shows the station it showed: so does the list.
        const QSignalBlocker cicho(ComboBox5);
        ComboBox5->setCurrentIndex(StanOknaGlownego.ComboBox5.isEmpty() ? -1 : ComboBox5->findText(StanOknaGlownego.ComboBox5));
        Ostrzezenie(this, wynik);
        return wynik;
    }
    StanOknaGlownego.ComboBox5 = ComboBox5->currentText();
    // Hiding the panel or the menu's off item sets the kind to 0, so it is read again from the
    // list before the redraw.
    climate::RodzajMapyKlimatu = climate::RodzajMapyZIndeksu(ComboBox6->currentIndex());
    FormActivate();
    return 0;
}

void TForm25::ComboBox6Change()
{
    try {
        StanOknaGlownego.ComboBox6 = ComboBox6->currentIndex();
        const int rodzaj = climate::RodzajMapyZIndeksu(ComboBox6->currentIndex());
        // Compared before the assignment below, so choosing the current kind again shows no help
        // box.
        if (rodzaj != climate::RodzajMapyKlimatu) {
            const auto [linia, tekst] = climate::OpisMapy(rodzaj);
            QMessageBox::information(this, QStringLiteral("VY GRAF INFO"), core::TekstJezyka(linia, tekst));
        }
        climate::RodzajMapyKlimatu = rodzaj;
        climate::SiatkaMapyAktualna = false;
        FormActivate();
    } catch (...) {
    }
}

// Fetches only when the list is empty and a region is chosen, then reselects the remembered
// country, which ComboBox8Change cleared from the list but not from KrajMapyKlimatu.
int TForm25::UpewnijSieZeSaKrajeEPW()
{
    if (ComboBox4->count() > 0 || ComboBox8->currentIndex() < 0) return 0;
    const int wynik = ComboBox8Change();
    if (!KrajMapyKlimatu.isEmpty()) ComboBox4->setCurrentIndex(ComboBox4->findText(KrajMapyKlimatu));
    return wynik;
}

// Countries come first because ComboBox4Change needs a selected country and its address. An error
// has already been shown to the user by then. The remembered city is only selected, not loaded.
int TForm25::UpewnijSieZeSaLokalizacjeEPW()
{
    if (const int wynik = UpewnijSieZeSaKrajeEPW(); wynik != 0) return wynik;
    if (ComboBox5->count() > 0 || ComboBox4->currentIndex() < 0) return 0;
    const int wynik = ComboBox4Change();
    if (!MiastoMapyKlimatu.isEmpty()) ComboBox5->setCurrentIndex(ComboBox5->findText(MiastoMapyKlimatu));
    return wynik;
}

// The event filter calls these on a mouse press, before the list handles it, so the items are
// there when it opens.
void TForm25::ComboBox4DropDown() { UpewnijSieZeSaKrajeEPW(); }
void TForm25::ComboBox5DropDown() { UpewnijSieZeSaLokalizacjeEPW(); }

void ZaznaczLubDodajPozycje(QComboBox* lista, const QString& tekst)
{
    if (!lista || tekst.isEmpty()) return;
    const QSignalBlocker cicho(lista);
    // MatchFixedString ignores case, so "poland" selects an existing "Poland" instead of adding a
    // second item.
    int i = lista->findText(tekst, Qt::MatchFixedString);
    if (i < 0) {
        lista->addItem(tekst);
        i = lista->count() - 1;
    }
    lista->setCurrentIndex(i);
}

void PokazMapeKlimatuZPliku(const QString& plik, const QString& miasto, const QString& kraj, const QString& region)
{
    // A refused file returns before any list is touched.
    if (!Form25 || !climate::UstawPlikMapyKlimatu(plik, miasto, kraj)) return;
    ZaznaczLubDodajPozycje(Form25->ComboBox8, region);
    ZaznaczLubDodajPozycje(Form25->ComboBox4, kraj);
    ZaznaczLubDodajPozycje(Form25->ComboBox5, miasto);
    climate::RodzajMapyKlimatu = climate::RodzajMapyZIndeksu(Form25->ComboBox6->currentIndex());
    // Ticking the box runs its toggled handler only if it was off, so the redraw below is still
    // needed when it was already on.
    Form25->CheckBox(9)->setChecked(true);
    Form25->FormActivate();
}
