// The picture request: Base64 in 76-character lines inside a data URL, one
// chat-completions POST to the vision model on a worker, and the reply handed
// back to the UI thread, where the reply handler runs it like a model reply.
#include "assistant/media/vision.h"

#include "assistant/language.h"
#include "assistant/media/media_hooks.h"
#include "assistant/model_io/json_writer.h"
#include "assistant/model_io/model_reply.h"
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "assistant/session/session.h"
#include "platform/net/net.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace assistant {

// Turns a picture file or an already encoded picture into a question for a vision model and passes
// the answer on as an ordinary model reply. AsystentWyslijPlikObrazu checks and encodes the file,
// then AsystentWyslijObraz checks the key and the running flag and starts the worker. The worker
// blocks in WykonajOdczytObrazu, and its result reaches ZakonczOdczytObrazu, which ends the
// request. ZapytanieWToku and the request counters are shared with the other requests, so every
// start that sets them has to reach that ending.
int LimitPolaczeniaObrazuMs = 8000;
int LimitOdpowiedziObrazuMs = 90000;

namespace {

QString T(const char* pl, const char* en) { return WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)); }

}  // namespace

// Built once on the first call and returned by reference, which stays valid afterwards. The cmd=
// lines and the odp/komendy shape are a contract with the reply handler, which receives the
// model's text unchanged.
const QString& PromptWzroku()
{
    static const QString p = QStringLiteral(
        "You are the VISION module of VY-GRAF, an HVAC psychrometric chart app. The user sends an image - usually a "
        "psychrometric (Mollier/Carrier) chart, an AHU/air-handling scheme, or a device nameplate. Read it and reproduce "
        "the air POINTS and PROCESSES you can clearly identify, using these command lines (exact form): cmd=add_point "
        "t=<C> rh=<pct> x=<g/kg> h=<kJ/kg> wbt=<C> dpt=<C> name=<n>  (give at least TWO of t/rh/x/h/wbt/dpt). "
        "cmd=add_process type=connect|heat|cool|humidify_steam|humidify_water|dehumidify|mix p1=<name> p2=<name> "
        "[to_t=|to_rh=|to_x=] [v=<m3/h>]. Reply ONLY as JSON: "
        "{\"odp\":\"<short summary in the language of the user question; for Polish use FULL diacritics a c e l n o s z "
        "z with their accents>\",\"komendy\":[\"cmd=...\",\"cmd=...\"]}"
        ". Use ONLY values you can actually read from the image - never invent points. If the image is not "
        "psychrometric/HVAC related, return komendy=[] and say so briefly in odp.");
    return p;
}

// Lines are joined by CRLF with none after the last. 100 bytes encode to 136 characters, giving
// lines of 76 and 60, 138 characters in all; the reserve asks for 136 + 1 * 2 + 2 = 140, so the
// string need not grow. Empty data gives an empty string.
QString Base64WLiniach(const QByteArray& dane)
{
    const QByteArray b = dane.toBase64();
    QString wynik;
    wynik.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76) {
        if (i > 0) wynik += QLatin1String("\r\n");
        wynik += QLatin1String(b.mid(i, 76));
    }
    return wynik;
}

// Only the file name decides, in any letter case: "Scan.PNG" is image/png, and every other name,
// even one without an extension, is sent as image/jpeg.
QString TypObrazu(const QString& plik)
{
    return QFileInfo(plik).fileName().toLower().endsWith(QLatin1String(".png")) ? QStringLiteral("image/png")
                                                                                 : QStringLiteral("image/jpeg");
}

QString PytanieDoObrazu(const QString& tekstPola)
{
    const QString t = tekstPola.trimmed();
    if (!t.isEmpty()) return t;
    return T("Odczytaj ten obraz i dodaj punkty oraz przemiany, ktore rozpoznasz.",
             "Read this image and add the points and processes you can identify.");
}

// The user message carries a two-part content array, the question first and the picture second.
// Inner objects are finished before the outer ones take their JSON.
QByteArray CialoZapytaniaObrazu(const TZapytanieObrazu& z)
{
    TObiektJson system;
    system.DodajTekst(QStringLiteral("role"), QStringLiteral("system")).DodajTekst(QStringLiteral("content"), z.sysp);
    TObiektJson tekst;
    tekst.DodajTekst(QStringLiteral("type"), QStringLiteral("text")).DodajTekst(QStringLiteral("text"), z.pytanie);
    TObiektJson adres;
    adres.DodajTekst(QStringLiteral("url"), QStringLiteral("data:") + z.mime + QStringLiteral(";base64,") + z.b64);
    TObiektJson obraz;
    obraz.DodajTekst(QStringLiteral("type"), QStringLiteral("image_url")).Dodaj(QStringLiteral("image_url"), adres.Json());
    TObiektJson uzytkownik;
    uzytkownik.DodajTekst(QStringLiteral("role"), QStringLiteral("user"))
        .Dodaj(QStringLiteral("content"), JsonTablica({tekst.Json(), obraz.Json()}));
    TObiektJson cialo;
    cialo.DodajTekst(QStringLiteral("model"), QStringLiteral("gpt-4o-mini"))
        .DodajLiczbe(QStringLiteral("max_tokens"), 2000)
        .Dodaj(QStringLiteral("messages"), JsonTablica({system.Json(), uzytkownik.Json()}));
    return cialo.Json();
}

// Blocks until the request ends. A failed or cancelled request returns an empty string, which the
// completion reports as an unreadable picture.
QString WykonajOdczytObrazu(const TZapytanieObrazu& z, const QString& klucz, const std::atomic_bool* anuluj)
{
    platform::net::Zadanie zad;
    zad.adres = PodajDostawce(3).host + QStringLiteral("/v1/chat/completions");
    zad.metoda = platform::net::Metoda::Post;
    zad.naglowki = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + klucz.toUtf8()}};
    zad.cialo = CialoZapytaniaObrazu(z);
    zad.limitPolaczeniaMs = LimitPolaczeniaObrazuMs;
    zad.limitOdpowiedziMs = LimitOdpowiedziObrazuMs;
    // The total limit is never shorter than both phases together: with the defaults it is at least
    // 8000 + 90000 = 98000 ms, so a slow but permitted reply is not cut off early.
    zad.limitCalkowityMs = qMax(platform::net::GraniceTekstu.calkowityMs, LimitPolaczeniaObrazuMs + LimitOdpowiedziObrazuMs);
    zad.anuluj = anuluj;
    const platform::net::Wynik w = platform::net::Wykonaj(zad);
    if (!w.Udane()) return {};
    return OdczytajOdpowiedzModelu(w.cialo, {}).tresc;
}

// True means the picture was read and passed on, not that a request started: AsystentWyslijObraz
// may still turn it down with a message of its own.
bool AsystentWyslijPlikObrazu(const QString& plik, const QString& tekstPola)
{
    const QFileInfo info(plik);
    if (info.size() > kMaksObrazuBajtow) {
        AsystentOdpowiedz(T("Obraz jest za duzy (ponad 20 MB).", "The image is too large (over 20 MB)."));
        return false;
    }
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // One byte above the limit is requested, so a file that grew after the size check is noticed
    // while the read stays bounded.
    const QByteArray dane = f.read(kMaksObrazuBajtow + 1);
    if (dane.isEmpty() || dane.size() > kMaksObrazuBajtow) return false;
    if (HakiMediow.pokazAsystenta) HakiMediow.pokazAsystenta();
    AsystentWyslijObraz(PytanieDoObrazu(tekstPola), Base64WLiniach(dane), TypObrazu(plik));
    return true;
}

void AsystentWyslijObraz(const QString& pytanie, const QString& b64, const QString& mime)
{
    const QString klucz = PodajKluczOpenAI();
    if (!klucz.startsWith(PrefiksOgolny)) {
        const QString prefiks = PodajDostawce(3).prefiksy.value(0);
        AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Wzrok wymaga klucza OpenAI (") + prefiks +
                                                 QStringLiteral(") w pliku kluczy."),
                                             QStringLiteral("Vision requires an OpenAI key (") + prefiks +
                                                 QStringLiteral(") in the keys file.")));
        return;
    }
    if (ZapytanieWToku) {
        AsystentOdpowiedz(T("Chwileczke - poprzednie pytanie jeszcze sie przetwarza.",
                            "One moment - still processing the previous question."));
        return;
    }
    // Set only after both refusals above, since they return without a completion that would clear
    // the flag.
    ZapytanieWToku = true;
    ++LicznikZapytan;
    AsystentOdpowiedz(T("Ogladam obraz...", "Looking at the image..."));
    TZapytanieObrazu z{pytanie, b64, mime, PromptWzroku()};
    UruchomPraceAsystenta(
        [z = std::move(z), klucz](const std::atomic_bool* anuluj) -> std::function<void()> {
            const QString wynik = WykonajOdczytObrazu(z, klucz, anuluj);
            return [wynik] { ZakonczOdczytObrazu(wynik); };
        },
        true);
}

void ZakonczOdczytObrazu(const QString& wynik)
{
    // Comes first on every path: if the flag stayed set after an empty result, later pictures
    // would be refused as still processing.
    if (!ZakonczZapytanieMediow()) return;
    if (!wynik.trimmed().isEmpty()) {
        if (HakiMediow.obsluzOdpowiedz) HakiMediow.obsluzOdpowiedz(wynik);
        return;
    }
    AsystentOdpowiedz(T("Nie udalo sie odczytac obrazu (sprawdz klucz OpenAI / internet).",
                        "Could not read the image (check the OpenAI key / internet)."));
}

}  // namespace assistant
