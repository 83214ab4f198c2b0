// The learned examples file and its three uses: learning, reuse by number
// template and the examples for the model.
#include "assistant/learning/learned_examples.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace assistant {

namespace {

bool Cyfra(QChar c) { return c >= u'0' && c <= u'9'; }

// Tab, CR and LF become blanks, so that a request or a command stays on its line.
QString Normalizuj(QString s)
{
    s.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return s.trimmed();
}

// One number of a text: where it starts and its text.
struct TLiczba {
    qsizetype poczatek;
    QString tekst;
};

QList<TLiczba> Liczby(const QString& s)
{
    QList<TLiczba> wynik;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        const bool minus = c == u'-' && i + 1 < n && Cyfra(s[i + 1])
                           && (i == 0 || s[i - 1] == u' ' || s[i - 1] == u'=');
        if (!Cyfra(c) && !minus) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n) {
            if (Cyfra(s[j]))
                ++j;
            else if ((s[j] == u',' || s[j] == u'.') && j + 1 < n && Cyfra(s[j + 1]))
                ++j;
            else
                break;
        }
        wynik.append({i, s.mid(i, j - i)});
        i = j;
    }
    return wynik;
}

// Words: runs of ASCII letters, digits and characters above 127, three
// characters or more, lower-cased.
QStringList Slowa(const QString& s)
{
    QStringList wynik;
    QString slowo;
    auto zamknij = [&] {
        if (slowo.size() >= 3) wynik.append(slowo.toLower());
        slowo.clear();
    };
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u > 127)
            slowo.append(c);
        else
            zamknij();
    }
    zamknij();
    return wynik;
}

QStringList CzytajLinie()
{
    const QString plik = PlikNauki();
    if (plik.isEmpty()) return {};
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return LinieNauki(f.readAll());
}

// Position of the first tab after the first character, or -1.
qsizetype Tabulator(const QString& linia)
{
    const qsizetype t = linia.indexOf(u'\t');
    return t >= 1 ? t : -1;
}

}  // namespace

QString PlikNauki()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    return folder + QStringLiteral("/nauka.txt");
}

TWzorzecLiczb WzorzecLiczb(const QString& tekst)
{
    TWzorzecLiczb w;
    QString s;
    qsizetype od = 0;
    for (const TLiczba& l : Liczby(tekst)) {
        s += QStringView(tekst).mid(od, l.poczatek - od);
        s += u'#';
        w.liczby.append(l.tekst);
        od = l.poczatek + l.tekst.size();
    }
    s += QStringView(tekst).mid(od);
    w.wzorzec = s.toLower().simplified();
    return w;
}

QStringList LinieNauki(const QByteArray& bajty)
{
    QStringList linie;
    for (QString l : QString::fromUtf8(bajty).split(u'\n')) {
        if (l.endsWith(u'\r')) l.chop(1);
        if (!l.isEmpty()) linie.append(l);
    }
    return linie;
}

void NaukaZapamietaj(const QString& zapytanie, const QString& komenda)
{
    QString z = Normalizuj(zapytanie);
    QString k = Normalizuj(komenda);
    if (z.size() <= 3 || k.isEmpty()) return;
    z.truncate(kMaksZapytaniaNauki);
    k.truncate(kMaksKomendyNauki);
    const QString plik = PlikNauki();
    if (plik.isEmpty()) return;
    QStringList linie = CzytajLinie();
    linie.removeIf([&](const QString& l) {
        const qsizetype t = l.indexOf(u'\t');
        return QStringView(l).left(t < 0 ? l.size() : t).compare(z, Qt::CaseInsensitive) == 0;
    });
    linie.append(z + u'\t' + k);
    while (linie.size() > kMaksLiniiNauki) linie.removeFirst();
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly)) return;
    for (const QString& l : linie) f.write((l + u'\n').toUtf8());
    f.commit();  // a failed write leaves the old file, which is all learning promises
}

void NaukaDopasujWzorzecWLiniach(const QStringList& linie, const QString& zdanie, QString& komenda,
                                 QString& wzorzec)
{
    komenda.clear();
    wzorzec.clear();
    const TWzorzecLiczb szukany = WzorzecLiczb(Normalizuj(zdanie));
    if (szukany.wzorzec.isEmpty()) return;
    for (qsizetype n = linie.size() - 1; n >= 0; --n) {
        const QString& linia = linie[n];
        const qsizetype t = Tabulator(linia);
        if (t < 0) continue;
        const QString zapisane = linia.left(t);
        const QString polecenie = linia.mid(t + 1);
        if (polecenie.trimmed().isEmpty()) continue;
        const TWzorzecLiczb w = WzorzecLiczb(zapisane);
        if (w.wzorzec != szukany.wzorzec || w.liczby.size() != szukany.liczby.size()) continue;
        // Every number of the command must stand once in the request, so that
        // the new request says which number goes where; a fixed number of the
        // command (rh=50 the request never named) makes the line unusable.
        const QList<TLiczba> wKomendzie = Liczby(polecenie);
        bool pasuje = true;
        for (const TLiczba& l : wKomendzie)
            if (w.liczby.count(l.tekst) != 1) pasuje = false;
        if (!pasuje) continue;
        QString wynik;
        qsizetype od = 0;
        for (const TLiczba& l : wKomendzie) {
            wynik += QStringView(polecenie).mid(od, l.poczatek - od);
            wynik += szukany.liczby[w.liczby.indexOf(l.tekst)];
            od = l.poczatek + l.tekst.size();
        }
        wynik += QStringView(polecenie).mid(od);
        komenda = wynik.trimmed().replace(u'|', QStringLiteral("\r\n"));
        wzorzec = zapisane;
        return;
    }
}

void NaukaDopasujWzorzec(const QString& zdanie, QString& komenda, QString& wzorzec)
{
    NaukaDopasujWzorzecWLiniach(CzytajLinie(), zdanie, komenda, wzorzec);
}

QString NaukaPrzykladyZLinii(const QStringList& linie, const QString& zapytanie, int ile)
{
    if (ile <= 0) ile = 2;
    const QStringList szukane = Slowa(zapytanie);
    if (szukane.isEmpty()) return {};
    struct TWybrany {
        int punkty;
        const QString* linia;
        qsizetype tab;
    };
    QList<TWybrany> wybrane;
    for (const QString& linia : linie) {
        const qsizetype t = Tabulator(linia);
        if (t < 0) continue;
        const QStringList slowa = Slowa(linia.left(t).toLower());
        const QSet<QString> zbior(slowa.begin(), slowa.end());
        int punkty = 0;
        for (const QString& s : szukane)
            if (zbior.contains(s)) ++punkty;
        if (punkty < 2) continue;
        if (wybrane.size() >= ile && punkty <= wybrane.last().punkty) continue;
        // After every line of an equal score, so that the earlier line stays ahead.
        qsizetype gdzie = 0;
        while (gdzie < wybrane.size() && wybrane[gdzie].punkty >= punkty) ++gdzie;
        wybrane.insert(gdzie, {punkty, &linia, t});
        if (wybrane.size() > ile) wybrane.removeLast();
    }
    QString tekst;
    for (const TWybrany& w : wybrane) {
        QString polecenie = w.linia->mid(w.tab + 1);
        polecenie.replace(u'|', QStringLiteral(" ; "));
        tekst += QStringLiteral("input: ") + w.linia->left(w.tab) + QStringLiteral("   ->   ") + polecenie + u'\n';
    }
    return tekst;
}

QString NaukaPrzyklady(const QString& zapytanie, int ile)
{
    return NaukaPrzykladyZLinii(CzytajLinie(), zapytanie, ile);
}

}  // namespace assistant
