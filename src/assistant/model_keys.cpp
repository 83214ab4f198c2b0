// The chat key and its provider: recognition by prefix through the provider
// table, the pool with its shelf and per-user position, the failover order
// (pool, then the two stored keys), the XOR/Base64 scrambler, the settings of
// keys, model and usage, and the once-per-run download of the key list.
#include "assistant/model_keys.h"

#include "assistant/language.h"
#include "assistant/model_io/key_list.h"
#include "assistant/session/session.h"
#include "platform/keyring.h"
#include "platform/net/net.h"
#include "platform/net/net_async.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDate>
#include <QMutexLocker>
#include <QProcessEnvironment>
#include <QSysInfo>

#include <algorithm>


namespace assistant {

QString PrefiksOgolny = QStringLiteral("sk-");
QString KluczCzatuUstawiony;
QString ModelCzatuUstawiony;
QString AdresCzatuUstawiony;
QStringList PulaKluczy;
int PozycjaKlucza = 0;
int PozycjaStartowa = 0;
int LicznikPrzelaczen = 0;
QString ModelZListy;
QString ModelRozumujacy;
QString KluczZapisany1;
QString KluczZapisany2;
int NumerKluczaZapisanego = 1;
bool SilniejszyModel = false;
bool PokazLLM = false;
qint64 TokenyMiesiaca = 0;
int PoleceniaMiesiaca = 0;
QString KluczSzyfru;
bool KluczePobierane = false;
int ListyKluczyOdebrane = 0;
QString SerwerListyKluczy;

namespace {

const QString kGlowny = QStringLiteral("Software\\VY GRAF");
const QString kDostawcy = QStringLiteral("Software\\VY GRAF\\ASYSTENT_DOSTAWCY");

QString komputerTestu, uzytkownikTestu;
bool tozsamoscUstawiona = false;
int pobrania = 0;

QList<Dostawca> TabelaDomyslna()
{
    return {
        {1, {QStringLiteral("AIza"), QStringLiteral("AQ.")}, QStringLiteral("Google Gemini"),
         QStringLiteral("https://generativelanguage.googleapis.com"), QStringLiteral("/v1beta/openai/chat/completions"),
         QStringLiteral("gemini-3.5-flash"), QStringLiteral("gemini-3.5-flash")},
        {2, {QStringLiteral("gsk_")}, QStringLiteral("Groq"), QStringLiteral("https://api.groq.com"),
         QStringLiteral("/openai/v1/chat/completions"), QStringLiteral("llama-3.3-70b-versatile"),
         QStringLiteral("llama-3.3-70b-versatile")},
        {9, {QStringLiteral("sk-ant-")}, QStringLiteral("Anthropic Claude"), QStringLiteral("https://api.anthropic.com"),
         QStringLiteral("/v1/chat/completions"), QStringLiteral("claude-haiku-4-5"), QStringLiteral("claude-sonnet-5")},
        {4, {QStringLiteral("sk-or-")}, QStringLiteral("OpenRouter"), QStringLiteral("https://openrouter.ai"),
         QStringLiteral("/api/v1/chat/completions"), QStringLiteral("meta-llama/llama-3.3-70b-instruct:free"),
         QStringLiteral("meta-llama/llama-3.3-70b-instruct:free")},
        {3, {QStringLiteral("sk-proj-")}, QStringLiteral("OpenAI"), QStringLiteral("https://api.openai.com"),
         QStringLiteral("/v1/chat/completions"), QStringLiteral("gpt-4o-mini"), QStringLiteral("gpt-4o-mini")},
        {5, {QStringLiteral("xai-")}, QStringLiteral("xAI (Grok)"), QStringLiteral("https://api.x.ai"),
         QStringLiteral("/v1/chat/completions"), QStringLiteral("grok-3-mini"), QStringLiteral("grok-3-mini")},
        {6, {QStringLiteral("csk-")}, QStringLiteral("Cerebras"), QStringLiteral("https://api.cerebras.ai"),
         QStringLiteral("/v1/chat/completions"), QStringLiteral("llama-3.3-70b"), QStringLiteral("llama-3.3-70b")},
        {8, {QStringLiteral("sk-")}, QStringLiteral("DeepSeek"), QStringLiteral("https://api.deepseek.com"),
         QStringLiteral("/v1/chat/completions"), QStringLiteral("deepseek-v4-flash"), QStringLiteral("deepseek-v4-pro")},
        {7, {}, QStringLiteral("Mistral / OpenAI-compatible"), QStringLiteral("https://api.mistral.ai"),
         QStringLiteral("/v1/chat/completions"), QStringLiteral("mistral-small-latest"),
         QStringLiteral("mistral-small-latest")},
    };
}

const Dostawca& Wiersz(int rodzaj)
{
    for (const Dostawca& d : TabelaDostawcow())
        if (d.rodzaj == rodzaj) return d;
    return TabelaDostawcow().back();
}

bool MaPrefiks(const QString& klucz, int rodzaj)
{
    for (const QString& p : Wiersz(rodzaj).prefiksy)
        if (!p.isEmpty() && klucz.startsWith(p)) return true;
    return false;
}

bool Groq(const QString& k) { return MaPrefiks(k, 2); }

int Rodzaj(const QString& klucz)
{
    for (const Dostawca& d : TabelaDostawcow()) {
        if (d.prefiksy.isEmpty()) return d.rodzaj;
        for (const QString& p : d.prefiksy)
            if (!p.isEmpty() && klucz.startsWith(p)) return d.rodzaj;
    }
    return 7;
}

// The routines below run with the assistant lock held.
QString Zapisany(int numer)
{
    return OdszyfrujKlucz(numer == 2 ? KluczZapisany2 : KluczZapisany1);
}

QString KluczCzatu()
{
    if (!KluczCzatuUstawiony.isEmpty()) return KluczCzatuUstawiony;
    if (!PulaKluczy.isEmpty()) {
        while (PozycjaKlucza >= 0 && PozycjaKlucza < PulaKluczy.size() && Groq(PulaKluczy[PozycjaKlucza])) ++PozycjaKlucza;
        if (PozycjaKlucza >= 0 && PozycjaKlucza < PulaKluczy.size()) return PulaKluczy[PozycjaKlucza];
    }
    const QString biezacy = Zapisany(NumerKluczaZapisanego);
    if (!biezacy.isEmpty() && !Groq(biezacy)) return biezacy;
    const QString drugi = Zapisany(3 - NumerKluczaZapisanego);
    if (!drugi.isEmpty() && !Groq(drugi)) return drugi;
    return {};
}

QString KluczZPrefiksem(int rodzaj)
{
    if (MaPrefiks(KluczCzatuUstawiony, rodzaj)) return KluczCzatuUstawiony;
    for (const QString& k : PulaKluczy)
        if (MaPrefiks(k, rodzaj)) return k;
    for (int n : {1, 2}) {
        const QString k = Zapisany(n);
        if (MaPrefiks(k, rodzaj)) return k;
    }
    return {};
}

QString CzytajWartosc(const QString& klucz, const QString& nazwa)
{
    for (const platform::SettingsRoot r : {platform::SettingsRoot::LocalMachine, platform::SettingsRoot::CurrentUser}) {
        platform::SettingsStore s(r);
        if (s.OpenKeyReadOnly(klucz) && s.ValueExists(nazwa)) return s.ReadString(nazwa).trimmed();
    }
    return {};
}

}  // namespace

QList<Dostawca>& TabelaDostawcow()
{
    static QList<Dostawca> tabela = TabelaDomyslna();
    return tabela;
}

int RozpoznajDostawce(const QString& klucz)
{
    QMutexLocker l(&ZamekAsystenta());
    return Rodzaj(klucz);
}

QString PodajNazweDostawcy(int rodzaj)
{
    QMutexLocker l(&ZamekAsystenta());
    return Wiersz(rodzaj).nazwa;
}

QString PobierzKluczCzatu()
{
    QMutexLocker l(&ZamekAsystenta());
    return KluczCzatu();
}

QString PodajAdresCzatu()
{
    QMutexLocker l(&ZamekAsystenta());
    if (!AdresCzatuUstawiony.isEmpty()) return AdresCzatuUstawiony;
    const Dostawca& d = Wiersz(Rodzaj(KluczCzatu()));
    return d.host + d.sciezka;
}

QString PodajModelCzatu()
{
    QMutexLocker l(&ZamekAsystenta());
    if (!ModelCzatuUstawiony.isEmpty()) return ModelCzatuUstawiony;
    if (KluczCzatuUstawiony.isEmpty()) {
        if (SilniejszyModel && !ModelRozumujacy.isEmpty()) return ModelRozumujacy;
        if (!SilniejszyModel && !ModelZListy.isEmpty()) return ModelZListy;
    }
    const Dostawca& d = Wiersz(Rodzaj(KluczCzatu()));
    return SilniejszyModel ? d.modelSilny : d.model;
}

Dostawca PodajDostawce(int rodzaj)
{
    QMutexLocker l(&ZamekAsystenta());
    return Wiersz(rodzaj);
}

QString PodajKluczGroq()
{
    QMutexLocker l(&ZamekAsystenta());
    return KluczZPrefiksem(2);
}

QString PodajKluczOpenAI()
{
    QMutexLocker l(&ZamekAsystenta());
    return KluczZPrefiksem(3);
}

bool PrzelaczNaNastepnyKlucz()
{
    QMutexLocker l(&ZamekAsystenta());
    if (!KluczCzatuUstawiony.isEmpty()) return false;
    const int n = PulaKluczy.size();
    if (n > 0 && PozycjaKlucza >= 0 && PozycjaKlucza < n) {
        int kroki = 0;
        do {
            PozycjaKlucza = (PozycjaKlucza + 1) % n;
            ++LicznikPrzelaczen;
            ++kroki;
        } while (kroki < n && Groq(PulaKluczy[PozycjaKlucza]));
        if (LicznikPrzelaczen < n && !Groq(PulaKluczy[PozycjaKlucza])) return true;
        PozycjaKlucza = n;
        const QString biezacy = Zapisany(NumerKluczaZapisanego);
        if (!biezacy.isEmpty() && !Groq(biezacy)) return true;
    }
    const QString drugi = Zapisany(3 - NumerKluczaZapisanego);
    if (!drugi.isEmpty() && !Groq(drugi)) {
        NumerKluczaZapisanego = 3 - NumerKluczaZapisanego;
        return true;
    }
    return false;
}

void UstawKluczNaStartZapytania(bool zwykle)
{
    int z = -1, na = -1;
    {
        QMutexLocker l(&ZamekAsystenta());
        LicznikPrzelaczen = 0;
        const int n = PulaKluczy.size();
        if (n > 0 && (PozycjaKlucza >= n || zwykle)) {
            if (zwykle && PozycjaKlucza != PozycjaStartowa && PozycjaKlucza < n) {
                z = PozycjaKlucza;
                na = PozycjaStartowa;
            }
            PozycjaKlucza = PozycjaStartowa;
        }
    }
    if (z >= 0)
        ZapiszLogAsystenta(QStringLiteral("KLUCZ"), QStringLiteral("nowe zdanie - powrot z klucza %1 na startowy %2").arg(z).arg(na));
}

quint32 SkrotTozsamosci(const QString& tekst)
{
    quint64 h = 0;
    for (const QChar c : tekst) h = (h * 31 + c.unicode()) & 0x7FFFFFFFu;
    return quint32(h);
}

QString TekstTozsamosci()
{
    QString k = komputerTestu, u = uzytkownikTestu;
    if (!tozsamoscUstawiona) {
        const QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        k = e.value(QStringLiteral("COMPUTERNAME"), e.value(QStringLiteral("HOSTNAME"), QSysInfo::machineHostName()));
        u = e.value(QStringLiteral("USERNAME"), e.value(QStringLiteral("USER")));
    }
    return (k + u'|' + u).toUpper();
}

void UstawTozsamosc(const QString& komputer, const QString& uzytkownik)
{
    komputerTestu = komputer;
    uzytkownikTestu = uzytkownik;
    tozsamoscUstawiona = true;
}

void WczytajPuleKluczy(const QString& tekst)
{
    if (tekst.isEmpty()) return;
    const QString tozsamosc = TekstTozsamosci();
    QString opis;
    {
        QMutexLocker l(&ZamekAsystenta());
        PozycjaKlucza = 0;
        const TListaKluczy odczyt = RozbierzListeKluczy(tekst, KluczSzyfru, [](const QString& k) {
            return Groq(k) || MaPrefiks(k, 1) || k.startsWith(PrefiksOgolny) || MaPrefiks(k, 5) || MaPrefiks(k, 6);
        });
        PulaKluczy = odczyt.pula;
        ModelZListy = odczyt.model;
        ModelRozumujacy = odczyt.rozumujacy;
        QList<int> polka;
        for (int i = 0; i < PulaKluczy.size(); ++i) {
            const int r = Rodzaj(PulaKluczy[i]);
            if (r == 8 || r == 9) polka.append(i);
        }
        const bool pierwszaPolka = !polka.isEmpty();
        if (!pierwszaPolka)
            for (int i = 0; i < PulaKluczy.size(); ++i)
                if (!Groq(PulaKluczy[i])) polka.append(i);
        const int j = polka.size();
        if (j > 1)
            PozycjaKlucza = polka[int(SkrotTozsamosci(tozsamosc) % quint32(j))];
        else if (j == 1 && pierwszaPolka)
            PozycjaKlucza = polka[0];
        PozycjaStartowa = PozycjaKlucza;
        LicznikPrzelaczen = 0;

        QStringList lista;
        for (int i = 0; i < PulaKluczy.size(); ++i)
            if (!Groq(PulaKluczy[i])) lista.append(QString::number(i) + u':' + Wiersz(Rodzaj(PulaKluczy[i])).nazwa);
        opis = QStringLiteral("lista LLM: ") + lista.join(QStringLiteral(", ")) + QStringLiteral("  || pula shardingu: ") +
               (pierwszaPolka ? QStringLiteral("klucze z modelem ROZUMUJACYM (%1)").arg(j)
                              : QStringLiteral("BRAK kluczy pierwszej polki - wszystkie (%1)").arg(j)) +
               QStringLiteral("  || przydzial dla tego uzytkownika: pozycja ") + QString::number(PozycjaStartowa) +
               QStringLiteral(" = ") + Wiersz(Rodzaj(KluczCzatu())).nazwa;
    }
    ZapiszLogAsystenta(QStringLiteral("KLUCZE"), opis);
}

QString ZaszyfrujKlucz(const QString& tekst) { return SzyfrujXor(tekst, KluczSzyfru); }

QString OdszyfrujKlucz(const QString& zaszyfrowany) { return OdszyfrujXor(zaszyfrowany, KluczSzyfru); }

QString PodajKluczZapisany(int numer)
{
    QMutexLocker l(&ZamekAsystenta());
    return Zapisany(numer);
}

void WczytajUstawieniaKluczy()
{
    // The provider hosts and prefixes, the scrambler's key and the list server.
    const QString szyfr = platform::CzytajSekretUstawienia(kDostawcy, QStringLiteral("KLUCZSZYFRU")).trimmed();
    {
        QMutexLocker l(&ZamekAsystenta());
        for (Dostawca& d : TabelaDostawcow()) {
            const QString host = CzytajWartosc(kDostawcy, QStringLiteral("HOST%1").arg(d.rodzaj));
            if (!host.isEmpty()) d.host = host;
            const QString pre = CzytajWartosc(kDostawcy, QStringLiteral("PREFIKSY%1").arg(d.rodzaj));
            if (!pre.isEmpty() && d.rodzaj != 7) d.prefiksy = pre.split(u',', Qt::SkipEmptyParts);
        }
        if (!szyfr.isEmpty()) KluczSzyfru = szyfr;
    }
    const QString own = platform::CzytajSekretUstawienia(kGlowny, QStringLiteral("ASYSTENT_KLUCZ"));
    const QString k1 = platform::CzytajSekretUstawienia(kGlowny, QStringLiteral("ASYSTENT_K1"));
    const QString k2 = platform::CzytajSekretUstawienia(kGlowny, QStringLiteral("ASYSTENT_K2"));
    platform::SettingsStore s;
    if (!s.OpenKey(kGlowny, true)) return;
    const QString model = s.ReadString(QStringLiteral("ASYSTENT_MODEL")).trimmed();
    const QString nr = s.ReadString(QStringLiteral("ASYSTENT_KLUCZNR")).trimmed();
    const bool pokaz = s.ReadString(QStringLiteral("ASYSTENT_SHOWLLM")) == QLatin1String("1");
    const bool tenMiesiac =
        s.ReadString(QStringLiteral("ASYSTENT_TOK_MSC")) == QDate::currentDate().toString(QStringLiteral("yyyyMM"));
    const qint64 tok = tenMiesiac ? s.ReadString(QStringLiteral("ASYSTENT_TOK_MIES")).toLongLong() : 0;
    const int pol = tenMiesiac ? s.ReadString(QStringLiteral("ASYSTENT_POLECEN")).toInt() : 0;
    s.CloseKey();

    QMutexLocker l(&ZamekAsystenta());
    if (!own.isEmpty()) KluczCzatuUstawiony = own;
    if (!k1.isEmpty()) KluczZapisany1 = k1;
    if (!k2.isEmpty()) KluczZapisany2 = k2;
    // Models of earlier versions that are no longer offered are not taken over.
    static const QStringList stare{QStringLiteral("llama-3.1-8b-instant"), QStringLiteral("gemini-2.5-flash"),
                                   QStringLiteral("llama-3.3-70b-versatile")};
    if (!stare.contains(model)) ModelCzatuUstawiony = model;
    NumerKluczaZapisanego = nr == QLatin1String("2") ? 2 : 1;
    PokazLLM = pokaz;
    TokenyMiesiaca = tok;
    PoleceniaMiesiaca = pol;
}

void ZapiszUstawieniaKluczy()
{
    QString own, model, k1, k2;
    int nr;
    {
        QMutexLocker l(&ZamekAsystenta());
        own = KluczCzatuUstawiony;
        model = ModelCzatuUstawiony;
        k1 = KluczZapisany1;
        k2 = KluczZapisany2;
        nr = NumerKluczaZapisanego;
    }
    if (platform::SejfDostepny()) {
        if (platform::CzytajSekret(QStringLiteral("ASYSTENT_KLUCZ")).value_or(QString()) != own)
            platform::ZapiszSekret(QStringLiteral("ASYSTENT_KLUCZ"), own);
        if (!k1.isEmpty()) platform::ZapiszSekret(QStringLiteral("ASYSTENT_K1"), k1);
        if (!k2.isEmpty()) platform::ZapiszSekret(QStringLiteral("ASYSTENT_K2"), k2);
    }
    platform::SettingsStore s;
    if (!s.OpenKey(kGlowny, true)) return;
    s.WriteString(QStringLiteral("ASYSTENT_MODEL"), model);
    s.WriteString(QStringLiteral("ASYSTENT_KLUCZNR"), QString::number(nr));
    s.CloseKey();
}

void ZapiszPokazLLM()
{
    platform::SettingsStore s;
    if (!s.OpenKey(kGlowny, true)) return;
    s.WriteString(QStringLiteral("ASYSTENT_SHOWLLM"), PokazLLM ? QStringLiteral("1") : QStringLiteral("0"));
    s.CloseKey();
}

void DodajZuzycieTokenow(qint64 tokeny)
{
    TokenyMiesiaca += tokeny;
    PoleceniaMiesiaca += 1;
    platform::SettingsStore s;
    if (!s.OpenKey(kGlowny, true)) return;
    s.WriteString(QStringLiteral("ASYSTENT_TOK_MSC"), QDate::currentDate().toString(QStringLiteral("yyyyMM")));
    s.WriteString(QStringLiteral("ASYSTENT_TOK_MIES"), QString::number(TokenyMiesiaca));
    s.WriteString(QStringLiteral("ASYSTENT_POLECEN"), QString::number(PoleceniaMiesiaca));
    s.CloseKey();
}

bool UstawKluczUzytkownika(const QString& klucz)
{
    {
        QMutexLocker l(&ZamekAsystenta());
        KluczCzatuUstawiony = klucz.trimmed();
    }
    return platform::ZapiszSekret(QStringLiteral("ASYSTENT_KLUCZ"), klucz.trimmed());
}

QString KomunikatBrakSejfu()
{
    return WybierzTekstJezyka(
        QStringLiteral("Nie moge zapisac klucza: brak systemowego magazynu hasel - klucz dziala do zamkniecia programu."),
        QStringLiteral("Cannot store the key: no system keyring is running - the key works until the program closes."));
}

QString MaskujKlucze(const QString& tekst)
{
    QStringList klucze;
    {
        QMutexLocker l(&ZamekAsystenta());
        klucze = PulaKluczy;
        klucze << KluczCzatuUstawiony << Zapisany(1) << Zapisany(2);
    }
    return platform::MaskujSekrety(tekst, klucze);
}

QString AdresListyKluczy()
{
    QString serwer = SerwerListyKluczy;
    if (serwer.isEmpty()) {
        const QString host = CzytajWartosc(QStringLiteral("Software\\VY GRAF\\SETTINGS"), QStringLiteral("HostPobierania"));
        if (host.isEmpty()) return {};
        serwer = QStringLiteral("https://") + host;
    }
    return serwer + QStringLiteral("/download/asystent_klucze.txt");
}

void AsystentPobierzKluczeZSerwera()
{
    if (KluczePobierane) return;
    KluczePobierane = true;
    ++pobrania;
    const QString adres = AdresListyKluczy();
    if (adres.isEmpty() || !QCoreApplication::instance()) return;
    platform::net::Zadanie z;
    z.adres = adres;
    z.limitPolaczeniaMs = 6000;
    z.limitOdpowiedziMs = 8000;
    z.maksBajtow = 64 * 1024;  // a larger body is no key list
    // Owned by the application, so a download still running at exit is cancelled and joined.
    auto* p = new platform::net::Pobieranie(std::move(z), QCoreApplication::instance());
    QObject::connect(p, &platform::net::Pobieranie::Zakonczono, p, [p](const platform::net::Wynik& w) {
        p->deleteLater();
        WczytajPuleKluczy(w.Udane() ? QString::fromUtf8(w.cialo) : QString());
        ++ListyKluczyOdebrane;
    });
    p->Rozpocznij();
}

int IlePobranKluczy() { return pobrania; }

void ZerujPobieranieKluczy()
{
    QMutexLocker l(&ZamekAsystenta());
    PulaKluczy.clear();
    PozycjaKlucza = PozycjaStartowa = LicznikPrzelaczen = 0;
    KluczePobierane = false;
    pobrania = 0;
}

void WyczyscStanKluczy()
{
    QMutexLocker l(&ZamekAsystenta());
    KluczCzatuUstawiony.clear();
    ModelCzatuUstawiony.clear();
    AdresCzatuUstawiony.clear();
    PulaKluczy.clear();
    PozycjaKlucza = PozycjaStartowa = LicznikPrzelaczen = 0;
    ModelZListy.clear();
    ModelRozumujacy.clear();
    KluczZapisany1.clear();
    KluczZapisany2.clear();
    NumerKluczaZapisanego = 1;
    SilniejszyModel = false;
    KluczePobierane = false;
    pobrania = 0;
    TabelaDostawcow() = TabelaDomyslna();
}

}  // namespace assistant
