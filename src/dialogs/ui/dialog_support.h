#pragma once
// What the point and process dialogs share: their message boxes (replaceable, so
// tests can read them), hiding the main window's chart overlay while a dialog
// is open, and numbers in the fields with the program's decimal comma.
#include <QLayout>
#include <QString>
#include <QUrl>

#include <functional>

class QLineEdit;

namespace dialogs {

// Shows a message box titled `tytul`; with okAnuluj it has OK and Cancel and the
// answer is true for OK. Qt widgets only. Tests replace it.
using TKomunikatDialogu = std::function<bool(const QString& tytul, const QString& tekst, bool okAnuluj)>;
extern TKomunikatDialogu KomunikatDialogu;
bool Komunikat(const QString& tytul, const QString& tekst, bool okAnuluj = false);

// The main window's add-point command ("DODAJ PUNKT" of the slope-line and
// process lists); the main window plugs it in, empty in tests that do not.
extern std::function<void()> DodajPunktGlowny;

// The help video of a window: line `linia` (1-based) of the maker's link list
// (shell::PobierzLinkFilmuPomocy), the Polish one or, with polski false, the
// English one (windows pass the ticked interface language; the point dialogs'
// videos are all on the Polish list). A web address is handed to `otworz`
// (the desktop's opener unless a test replaces OtworzLinkPomocy). Offline, or
// when the line holds no web address, the box of language line 296 titled
// "VY GRAF INFO". The probe and the fetch run off the UI thread under the
// network wait, which Esc cancels (then nothing more happens).
extern std::function<void(const QUrl& adres)> OtworzLinkPomocy;
// Whether the Internet answers (shell::CzyJestInternet) and the fetch of the
// list into a local file (shell::PobierzPlikFTP); tests replace them.
extern std::function<bool()> SondaInternetuPomocy;
extern std::function<bool(const QString& zdalny, const QString& lokalny)> PobierzListePomocy;
void OtworzPomocWideo(int linia, const std::function<void(const QUrl&)>& otworz = OtworzLinkPomocy, bool polski = true);

// Line n of the language table, empty when the loaded file has none.
QString Linia(int n);

// The main window's chart overlay (TForm25.Image4) is hidden while at least one
// dialog that asked for it is open; each Ukryj must be paired with one Pokaz.
void UkryjObrazWykresu();
void PokazObrazWykresu();

// v rounded halves to even to `miejsca` decimals, in the general format with the
// decimal comma ("7,24", "100", "588,6").
QString Liczba(double v, int miejsca);
// The field's number (decimal comma); false for an empty or malformed text.
bool CzytajLiczbe(const QLineEdit* pole, double& v);

// The pressure the main window's pressure label shows [Pa]; the working
// pressure when there is no main window or its label holds no number.
double CisnienieEtykietyGlownej();

// A control of type T named `nazwa`, placed next in the window's layout `uklad`.
template <class T>
T* NazwanaKontrolka(QLayout* uklad, const char* nazwa)
{
    auto* k = new T(uklad->parentWidget());
    k->setObjectName(QString::fromLatin1(nazwa));
    uklad->addWidget(k);
    return k;
}

}  // namespace dialogs
