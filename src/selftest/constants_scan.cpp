#include "selftest/constants_scan.h"

#include "selftest/report.h"
#include "selftest/unit_checks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace selftest::stale {

using jednostki::TRaport;
using jednostki::TZrodlo;

namespace {

const QLatin1String kZnacznik("WYJATEK-STALEJ:");

// A line without any blank: the patterns are written without them.
QString BezOdstepow(const QString& s)
{
    QString w;
    w.reserve(s.size());
    for (QChar c : s)
        if (!c.isSpace()) w += c;
    return w;
}

// The lines of a text, whatever its line ends; a final line end opens no line.
QStringList Linie(QString tekst)
{
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(u'\r', u'\n');
    if (tekst.isEmpty()) return {};
    if (tekst.endsWith(u'\n')) tekst.chop(1);
    return tekst.split(u'\n');
}

// A file of the build: its name stands in its own folder's CMakeLists.txt.
// The lists are read once per folder; a folder without one builds nothing.
class TFiltrBudowy {
public:
    explicit TFiltrBudowy(const QString& folderZrodel) : korzen_(folderZrodel) {}
    bool Nalezy(const QString& sciezka)
    {
        const int ukosnik = sciezka.lastIndexOf(u'/');
        const QString folder = ukosnik < 0 ? QString() : sciezka.left(ukosnik);
        auto it = listy_.find(folder);
        if (it == listy_.end()) {
            QFile f(korzen_.filePath(folder + QStringLiteral("/CMakeLists.txt")));
            it = listy_.insert(folder, f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).toLower() : QString());
        }
        const QString nazwa = sciezka.mid(ukosnik + 1).toLower();
        const QRegularExpression wzor(QStringLiteral("(?<![\\w.-])") + QRegularExpression::escape(nazwa) +
                                      QStringLiteral("(?![\\w.])"));
        return it->contains(wzor);
    }

private:
    QDir korzen_;
    QHash<QString, QString> listy_;
};

// The language files of the source folder, in name order.
QStringList PlikiJezykowe(const QString& folderZrodel)
{
    const QDir dane(QDir(folderZrodel).filePath(QStringLiteral("data")));
    QStringList pliki;
    for (const QString& n : dane.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name))
        pliki << dane.filePath(n);
    return pliki;
}

}  // namespace

QString UsunKomentarzINapisy(const QString& linia)
{
    QString w = linia;
    const qsizetype komentarz = w.indexOf(QLatin1String("//"));
    if (komentarz >= 0) w.truncate(komentarz);
    bool wNapisie = false;
    for (qsizetype i = 0; i < w.size(); ++i) {
        if (w[i] == u'"') {
            wNapisie = !wNapisie;
            continue;
        }
        if (!wNapisie) continue;
        const bool ucieczka = w[i] == u'\\';
        w[i] = u' ';
        if (ucieczka && i + 1 < w.size()) w[++i] = u' ';
    }
    return w;
}

bool CzyLiteralStalej(const QString& linia)
{
    if (linia.contains(kZnacznik)) return false;
    static const char* const kWzorce[] = {"0.622", "461.5", "461.495", "287.058", "*462*", "*462)",
                                          "/462",  "*287*", "*287)",   "/287*",   "/287)"};
    const QString s = BezOdstepow(UsunKomentarzINapisy(linia));
    for (const char* w : kWzorce)
        if (s.contains(QLatin1String(w))) return true;
    return false;
}

bool CzyPochodnaZPola(const QString& linia)
{
    const QString s = BezOdstepow(UsunKomentarzINapisy(linia));
    if (!s.contains(QLatin1String("text()"))) return false;
    static const QRegularExpression kSamTekst(QStringLiteral("^[\\w.>\\-\\[\\]]*text\\(\\)$"));
    static const char* const kPola[] = {".RH=", ".H=", ".Ro=", ".Pp=", ".Pg=", ".TR=", ".TM="};
    for (const char* p : kPola) {
        const QLatin1String pole(p);
        for (qsizetype i = s.indexOf(pole); i >= 0; i = s.indexOf(pole, i + 1)) {
            const qsizetype po = i + pole.size();
            if (po < s.size() && s[po] == u'=') continue;  // a comparison
            // A field's text handed on as text (a room height kept as typed)
            // is no derived value read back; a number made from it is.
            const qsizetype koniec = s.indexOf(u';', po);
            if (!kSamTekst.match(s.mid(po, koniec < 0 ? -1 : koniec - po)).hasMatch()) return true;
        }
    }
    return false;
}

QStringList IndeksyNapisow(const QString& linia)
{
    static const QRegularExpression kNapis(QStringLiteral("\\b(?:setText|setTitle|setWindowTitle)\\("));
    static const QRegularExpression kLiczba(QStringLiteral("^[0-9]+$"));
    const QLatin1String tabela("TekstyJezyka[");
    const QLatin1String core("core::");
    const QString s = UsunKomentarzINapisy(linia);
    QStringList wynik;
    for (auto it = kNapis.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype od = m.capturedEnd();
        const qsizetype gdzie = s.indexOf(tabela, od);
        if (gdzie < 0) continue;
        qsizetype odstep = gdzie - od;
        if (odstep >= core.size() && QStringView(s).sliced(gdzie - core.size(), core.size()) == core)
            odstep -= core.size();
        if (odstep >= 12) continue;
        const qsizetype poczatek = gdzie + tabela.size();
        const qsizetype koniec = s.indexOf(u']', poczatek);
        if (koniec < 0) continue;
        const QString indeks = s.mid(poczatek, koniec - poczatek).trimmed();
        if (!kLiczba.match(indeks).hasMatch()) continue;
        bool ok = false;
        const int n = indeks.toInt(&ok);
        if (ok && n > 0 && n != 14) wynik << QString::number(n);
    }
    return wynik;
}

QString BrakiJezyka(const QString& nazwaPliku, const QByteArray& bajty, const std::set<QString>& indeksy)
{
    QByteArrayView b(bajty);
    if (b.startsWith("\xEF\xBB\xBF")) b = b.sliced(3);
    const QStringList linie = Linie(QString::fromUtf8(b));
    QString braki;
    for (const QString& indeks : indeksy) {
        const int n = indeks.toInt();
        if (n > linie.size())
            braki += u' ' + indeks + u'@' + nazwaPliku + QStringLiteral("(pozaPlikiem)");
        else if (linie[n - 1].trimmed().isEmpty())
            braki += u' ' + indeks + u'@' + nazwaPliku;
    }
    return braki;
}

QStringList RaportZrodel(const QString& folderZrodel)
{
    TRaport r;
    r.Linia(QStringLiteral("=== STALE FIZYCZNE: CZY ISTNIEJE DRUGIE ZRODLO? ==="));
    r.Linia(QStringLiteral("Szukamy literalow 0.622 / 461.5 / 461.495 / 287.058 oraz golego 287"));
    r.Linia(QStringLiteral("otoczonego mnozeniem, w KODZIE ZYWYM (bez komentarzy), poza UnitJedn."));
    r.Linia();
    int trafienia = 0;
    if (folderZrodel.isEmpty()) {
        r.Linia(QStringLiteral("POMINIETY: nie znalazlem zrodel (UnitJedn) - to nie jest blad,"));
        r.Linia(QStringLiteral("tylko przebieg u uzytkownika, gdzie zrodel nie ma."));
    } else {
        const QDir korzen(folderZrodel);
        r.Linia(QStringLiteral("Katalog zrodel: ") + QDir::toNativeSeparators(korzen.absolutePath() + u'/'));
        // The build's list of sources starts at src/CMakeLists.txt; without it
        // every source file counts, backups and all.
        const QString projekt = korzen.filePath(QStringLiteral("src/CMakeLists.txt"));
        bool filtr = false;
        {
            QFile f(projekt);
            filtr = f.open(QIODevice::ReadOnly) && !QString::fromUtf8(f.readAll()).trimmed().isEmpty();
        }
        if (!filtr)
            r.Linia(QStringLiteral("UWAGA: nie wczytalem ") + projekt +
                    QStringLiteral(" - skanuje wszystkie pliki zrodlowe katalogu, kopie zapasowe moga dodac szum."));

        const QList<TZrodlo> zrodla = jednostki::CzytajZrodla(folderZrodel);
        TFiltrBudowy budowa(folderZrodel);
        int pochodne = 0;
        std::set<QString> indeksy;
        for (const TZrodlo& z : zrodla) {
            const QStringList linie = Linie(z.Tekst);
            const bool skanuj = !jednostki::ZFolderuPrzelicznikow(z.Sciezka) && (!filtr || budowa.Nalezy(z.Sciezka));
            for (qsizetype i = 0; i < linie.size(); ++i) {
                const QString& l = linie[i];
                for (const QString& n : IndeksyNapisow(l)) indeksy.insert(n);
                if (!skanuj) continue;
                const QString miejsce = z.Sciezka + u':' + Liczba(i + 1) + QStringLiteral("  ");
                if (CzyLiteralStalej(l)) {
                    ++trafienia;
                    r.Linia(QStringLiteral("  ") + miejsce + UsunKomentarzINapisy(l).trimmed().left(110));
                }
                if (CzyPochodnaZPola(l)) {
                    ++pochodne;
                    r.Linia(QStringLiteral("  [POCHODNA Z POLA] ") + miejsce + UsunKomentarzINapisy(l).trimmed().left(100));
                }
            }
        }
        r.Linia();
        r.Sprawdz(trafienia == 0, QStringLiteral("Z1. stale fizyczne maja JEDNO zrodlo - zero literalow poza UnitJedn"));
        r.Sprawdz(pochodne == 0, QStringLiteral("Z2. wielkosci POCHODNE punktu nie sa czytane z pol wyswietlania"));

        QString braki;
        for (const QString& plik : PlikiJezykowe(folderZrodel)) {
            QFile f(plik);
            if (!f.open(QIODevice::ReadOnly)) continue;
            braki += BrakiJezyka(QFileInfo(plik).fileName(), f.readAll(), indeksy);
        }
        r.Linia();
        r.Linia(QStringLiteral("  Z3: indeksow lang[] podstawianych WPROST do caption: ") + Liczba(qsizetype(indeksy.size())) +
                QStringLiteral(", plikow jezykowych: 21"));
        if (!braki.isEmpty()) {
            r.Linia(QStringLiteral("  BRAKI (indeks@plik):") + braki.left(600));
            r.Linia(QStringLiteral("  Kazdy z nich CZYSCI napis w tym jezyku. Dopisz tlumaczenie albo owin w LT()."));
        }
        r.Sprawdz(braki.isEmpty(), QStringLiteral("Z3. napisy podstawiane wprost z lang[] istnieja w KAZDYM jezyku"));

        if (trafienia > 0) {
            r.Linia();
            r.Linia(QStringLiteral("CO Z TYM ZROBIC: kazde trafienie to albo NOWA KOPIA funkcji"));
            r.Linia(QStringLiteral("psychrometrycznej, albo wzor wpisany wprost. Zamien je na wywolanie"));
            r.Linia(QStringLiteral("z UnitJedn (gestosc / gestosc_sucha / wilgoc_x / wilgotnosc / entalpia)"));
            r.Linia(QStringLiteral("albo na stala nazwana (MI_POW_PARA / R_POWIETRZE / R_PARA)."));
            r.Linia(QStringLiteral("Jesli literal jest tam POTRZEBNY, dopisz plik do WYJATKI w tym tescie -"));
            r.Linia(QStringLiteral("SWIADOMIE, z powodem. O to chodzi, zeby nie dalo sie tego przemycic."));
        }
    }
    r.Linia();
    r.Linia(QStringLiteral("WYNIK: ") + Liczba(r.Poprawne) + u'/' + Liczba(r.Wszystkie) +
            QStringLiteral(" poprawnych, trafien: ") + Liczba(trafienia));
    return r.Linie;
}

}  // namespace selftest::stale
