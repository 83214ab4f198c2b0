// The console words, read in the dispatcher's order: key (user lines only),
// model, model note, menu. Each one replies and ends the line's dispatch.
#include "assistant_commands/console_commands.h"

#include "assistant/control_catalogue.h"
#include "assistant/language.h"
#include "assistant/model_keys.h"
#include "assistant/request_text.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "platform/settings_store.h"

#include <exception>

namespace assistant {

namespace {

// Compared with the trimmed argument: 19 characters are refused, 20 are accepted.
constexpr qsizetype kNajkrotszyKlucz = 20;

void Odpowiedz(const QString& pl, const QString& en) { AsystentOdpowiedz(WybierzTekstJezyka(pl, en)); }

// Looks in the current user's settings first, then in the machine-wide ones. A missing key, a
// missing value and a blank value all count as unset, so a blank user value does not hide the
// machine's. The default is returned when neither root has text.
QString Ustawienie(const QString& nazwa, const char* domyslne)
{
    const QString klucz = QStringLiteral("Software\\VY GRAF\\ASYSTENT_DOSTAWCY");
    for (const platform::SettingsRoot r : {platform::SettingsRoot::CurrentUser, platform::SettingsRoot::LocalMachine}) {
        platform::SettingsStore s(r);
        if (s.OpenKeyReadOnly(klucz) && s.ValueExists(nazwa)) {
            const QString v = s.ReadString(nazwa).trimmed();
            if (!v.isEmpty()) return v;
        }
    }
    return QString::fromLatin1(domyslne);
}

// The text after the line's first blank, trimmed.
QString ArgumentPoSpacji(const QString& linia)
{
    const qsizetype i = linia.indexOf(u' ');
    return i < 0 ? QString() : linia.mid(i + 1).trimmed();
}

// Handles removal and storing in one command. The removal words are compared first, because they
// are shorter than kNajkrotszyKlucz and would otherwise be refused as too short a key.
void KomendaKlucza(const QString& linia)
{
    const QString arg = ArgumentPoSpacji(linia);
    if (arg.compare(u"usun", Qt::CaseInsensitive) == 0 || arg.compare(u"delete", Qt::CaseInsensitive) == 0) {
        // An empty string stands for "no user key"; the settings are written at once so the
        // removal also lasts.
        UstawKluczUzytkownika(QString());
        ZapiszUstawieniaKluczy();
        // Asked after the removal, so a non-empty answer means that another key is still
        // available, and the reply says which mode follows.
        if (!PobierzKluczCzatu().isEmpty())
            Odpowiedz(QStringLiteral("Klucz uzytkownika usuniety - wracam na klucz wbudowany programu."),
                      QStringLiteral("User key removed - falling back to the built-in key."));
        else
            Odpowiedz(QStringLiteral("Klucz API usuniety - dzialam tylko lokalnie."),
                      QStringLiteral("API key removed - local mode only."));
        return;
    }
    if (arg.size() < kNajkrotszyKlucz) {
        AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Za krotki klucz. Uzycie: klucz <twoj_klucz>"),
                                             QStringLiteral("Key too short. Usage: key <your_key>"))
                          + u' ' + GdzieKluczDarmowy());
        return;
    }
    // The result is held until the end so that the extra note from KomunikatBrakSejfu appears
    // below the main reply.
    const bool zapisany = UstawKluczUzytkownika(arg);
    ZapiszUstawieniaKluczy();
    // The provider is worked out from the key just given, and the model is asked for only after
    // the key was set, so the reply describes the new state.
    const QString dostawca = PodajNazweDostawcy(RozpoznajDostawce(arg));
    Odpowiedz(QStringLiteral("Klucz API zapisany. Dostawca: ") + dostawca + QStringLiteral(", model: ") + PodajModelCzatu()
                  + QStringLiteral(". Mozesz teraz pisac swobodnym tekstem, np. \"ogrzej powietrze z P1 do 30 stopni\"."),
              QStringLiteral("API key saved. Provider: ") + dostawca + QStringLiteral(", model: ") + PodajModelCzatu()
                  + QStringLiteral(". You can now write in free text, e.g. \"heat the air from P1 to 86 degrees\"."));
    if (!zapisany) DopiszDoCzatu(KomunikatBrakSejfu(), false);
}

void KomendaModelu(const QString& linia)
{
    const QString arg = ArgumentPoSpacji(linia);
    const bool domyslny = arg.compare(u"domyslny", Qt::CaseInsensitive) == 0
                          || arg.compare(u"default", Qt::CaseInsensitive) == 0
                          || arg.compare(u"reset", Qt::CaseInsensitive) == 0;
    // An empty name stands for the default model. Any other text is taken as typed, without
    // checking that such a model exists.
    ModelCzatuUstawiony = domyslny ? QString() : arg;
    ZapiszUstawieniaKluczy();
    // Shows what PodajModelCzatu returns rather than the argument, so a reset names the model now
    // in effect.
    Odpowiedz(QStringLiteral("Model LLM: ") + PodajModelCzatu(), QStringLiteral("LLM model: ") + PodajModelCzatu());
}

void KomendaDopiskuModelu(const QString& linia)
{
    // "show_llm off" gives "off" and switches the note off. "show_llm" gives an empty argument,
    // and "show llm" gives "llm", which is cleared below; both flip the current state, as does any
    // word not listed.
    QString arg = linia.contains(u' ') ? ArgumentPoSpacji(linia).toLower() : QString();
    if (arg == u"llm") arg.clear();
    if (arg == u"on" || arg == u"1" || arg == u"tak" || arg == u"wlacz") PokazLLM = true;
    else if (arg == u"off" || arg == u"0" || arg == u"nie" || arg == u"wylacz") PokazLLM = false;
    else PokazLLM = !PokazLLM;
    // Saved after the change and before the reply, which then reports the new state.
    ZapiszPokazLLM();
    if (PokazLLM)
        Odpowiedz(QStringLiteral("Dopisek o modelu WLACZONY - pod kazda odpowiedzia zobaczysz, ktory LLM odpowiedzial "
                                 "(show_llm wylacza)."),
                  QStringLiteral("Model note ENABLED - each reply will show which LLM answered (show_llm turns it off)."));
    else
        Odpowiedz(QStringLiteral("Dopisek o modelu WYLACZONY (show_llm wlacza z powrotem)."),
                  QStringLiteral("Model note DISABLED (show_llm turns it back on)."));
}

// Searches the menu first and the buttons second, so a caption that fits both invokes the menu
// item.
void KomendaMenu(const QString& linia)
{
    // Drops the five characters of "menu ", which the caller has already matched: "menu Plik"
    // leaves "Plik". This form is kept for the failure reply, while the simplified one is used for
    // searching.
    const QString podpis = linia.mid(5).trimmed();
    const QString t = UproscTekst(podpis);
    // Each hook may be unset: a missing search hook counts as nothing found, and a missing click
    // hook leaves only the reply.
    const TKatalogKontrolekHooks& h = KatalogKontrolekHooks;
    try {
        if (QObject* pozycja = h.znajdzMenu ? h.znajdzMenu(t) : nullptr) {
            // Qt marks the keyboard mnemonic in a caption with an ampersand, which should not show
            // in the chat.
            const QString napis = pozycja->property("text").toString().remove(u'&');
            // The reply goes out before the click, so it stands above anything the item's handler
            // writes and is shown even if that handler throws.
            Odpowiedz(QStringLiteral("Wywoluje z menu: ") + napis, QStringLiteral("Invoking menu item: ") + napis);
            if (h.kliknij) h.kliknij(pozycja);
            return;
        }
        if (QObject* przycisk = h.znajdzPrzycisk ? h.znajdzPrzycisk(t) : nullptr) {
            Odpowiedz(QStringLiteral("Klikam przycisk: ") + przycisk->objectName(),
                      QStringLiteral("Clicking button: ") + przycisk->objectName());
            if (h.kliknij) h.kliknij(przycisk);
            return;
        }
    } catch (const std::exception&) {
        return;  // the item's own handler reports its errors; the reply is already shown
    }
    Odpowiedz(QStringLiteral("Nie znalazlem takiej pozycji menu ani przycisku: ") + podpis,
              QStringLiteral("No such menu item or button: ") + podpis);
}

}  // namespace

QString StronaKluczyGroq() { return Ustawienie(QStringLiteral("STRONA_KLUCZY_GROQ"), "https://console.groq.com/keys"); }
QString StronaKluczyGoogle()
{
    return Ustawienie(QStringLiteral("STRONA_KLUCZY_GOOGLE"), "https://aistudio.google.com/apikey");
}

QString GdzieKluczDarmowy()
{
    return WybierzTekstJezyka(QStringLiteral("(darmowy klucz: Groq - "), QStringLiteral("(free key: Groq - "))
           + StronaKluczyGroq() + QStringLiteral(", Google AI Studio - ") + StronaKluczyGoogle() + u')';
}

// Matches on the lowercased line but passes on the original spelling, since keys and model names
// may depend on case. A key line from the model matches no branch and ends without effect.
// "show_llm" is matched as a prefix so that it can carry an argument, while "show llm" must be the
// whole line.
void KomendaKonsoli(const QString& linia, bool zModelu)
{
    ZanotujKomendeKonsoli(linia);
    const QString t = linia.trimmed();
    const QString male = t.toLower();
    if (!zModelu && (male.startsWith(u"klucz ") || male.startsWith(u"key "))) KomendaKlucza(t);
    else if (male.startsWith(u"model ")) KomendaModelu(t);
    else if (male.startsWith(u"show_llm") || male.startsWith(u"showllm") || male == u"show llm" || male == u"pokaz llm")
        KomendaDopiskuModelu(t);
    else if (male.startsWith(u"menu ")) KomendaMenu(t);
}

}  // namespace assistant
