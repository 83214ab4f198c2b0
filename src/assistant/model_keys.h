#pragma once
// The chat key, its provider, model and endpoint: the provider table (key
// prefixes, API hosts, paths, models), the user's own key, the downloaded key
// pool with the position assigned to this computer and user, the two stored
// keys, the failover to the next usable key, the scrambler of stored and
// downloaded keys, and the settings of keys, model and monthly usage.
// Everything here is shared with the request worker: read and written under
// the assistant lock (the routines take it themselves).
#include <QString>
#include <QStringList>

namespace assistant {

// One provider kind. Prefixes and hosts are settings (see
// WczytajUstawieniaKluczy); the rest is fixed.
struct Dostawca {
    int rodzaj;             // 1..9
    QStringList prefiksy;   // a key beginning with any of them is this kind (empty: every key)
    QString nazwa;          // display name
    QString host;           // "https://host" (tests: "http://127.0.0.1:port")
    QString sciezka;        // chat-completions path
    QString model;          // normal tier
    QString modelSilny;     // strong tier
};
// The table in recognition order (the first matching row wins).
QList<Dostawca>& TabelaDostawcow();
// The documented key prefixes used beyond the table's rows.
extern QString PrefiksOgolny;  // the generic secret-key prefix (row 8)

// The user's own key (empty: none) and the model override (empty: none).
extern QString KluczCzatuUstawiony;
extern QString ModelCzatuUstawiony;
// An explicit chat address that wins over the table (empty: the table's).
extern QString AdresCzatuUstawiony;
// The downloaded pool (absent until a list arrives) and its positions.
extern QStringList PulaKluczy;
extern int PozycjaKlucza;
extern int PozycjaStartowa;
extern int LicznikPrzelaczen;
extern QString ModelZListy;
extern QString ModelRozumujacy;
// The two stored keys in scrambled form, and which one is current (1 or 2).
extern QString KluczZapisany1;
extern QString KluczZapisany2;
extern int NumerKluczaZapisanego;
// The strong tier of the running request.
extern bool SilniejszyModel;
// Show which provider and model answered.
extern bool PokazLLM;
// Monthly counters.
extern qint64 TokenyMiesiaca;
extern int PoleceniaMiesiaca;

int RozpoznajDostawce(const QString& klucz);
QString PodajNazweDostawcy(int rodzaj);
// A copy of the table's row of that kind (its prefixes and host), read under the lock.
Dostawca PodajDostawce(int rodzaj);
QString PobierzKluczCzatu();
QString PodajAdresCzatu();
QString PodajModelCzatu();
QString PodajKluczGroq();
QString PodajKluczOpenAI();
// Moves to the next usable key (the request worker only); false when none is left.
bool PrzelaczNaNastepnyKlucz();
// The key position at the start of a request (`zwykle`: a plain request).
void UstawKluczNaStartZapytania(bool zwykle);

// The key list: parsed on the UI thread; an empty text changes nothing.
void WczytajPuleKluczy(const QString& tekst);
// The position index of this computer and user among `ile` candidates:
// h := h * 31 + c over the UTF-16 units, low 31 bits kept.
quint32 SkrotTozsamosci(const QString& tekst);
// "host|user" upper-cased; both parts come from the environment unless a test sets them.
QString TekstTozsamosci();
void UstawTozsamosc(const QString& komputer, const QString& uzytkownik);

// The scrambler (obfuscation, not protection): its 28-character key is a setting
// without a built-in value; with no key or on any failure the result is empty.
extern QString KluczSzyfru;
QString ZaszyfrujKlucz(const QString& tekst);
QString OdszyfrujKlucz(const QString& zaszyfrowany);
QString PodajKluczZapisany(int numer);

// Settings. The user's key and the stored keys live in the keyring; a value
// found in the settings file moves there and leaves the file. Writers swallow
// every error.
void WczytajUstawieniaKluczy();
void ZapiszUstawieniaKluczy();
void ZapiszPokazLLM();
void DodajZuzycieTokenow(qint64 tokeny);
// Sets the user's own key (the key command): kept in the keyring; false when
// no keyring runs, and the key then works for this run only.
bool UstawKluczUzytkownika(const QString& klucz);
// The message for a key that could not be stored.
QString KomunikatBrakSejfu();

// Every known key (own, pool, stored) replaced by "***" in a text that is
// logged or shown.
QString MaskujKlucze(const QString& tekst);

// The key-list download (once per run): GET on a worker, text handed to
// WczytajPuleKluczy on the UI thread. The address is a setting.
void AsystentPobierzKluczeZSerwera();
extern bool KluczePobierane;  // the once-flag
extern int ListyKluczyOdebrane;  // downloads handed to the UI thread, whatever their outcome
QString AdresListyKluczy();
extern QString SerwerListyKluczy;  // "https://host"
int IlePobranKluczy();
// Forgets the pool, the once-flag and the download count (tests).
void ZerujPobieranieKluczy();

// Back to the start state (tests).
void WyczyscStanKluczy();

}  // namespace assistant
