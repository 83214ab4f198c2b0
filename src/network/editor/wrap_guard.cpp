#include "network/editor/wrap_guard.h"

#include <algorithm>

namespace network {

namespace {

// Where a word-wrap switch stands in the line's code, or -1.
qsizetype Zawijanie(QStringView linia)
{
    if (linia.contains(u'"')) return -1;
    qsizetype gdzie = -1;
    for (const QStringView znacznik : {QStringView(u"setWordWrap(true)"), QStringView(u"UtworzEtykiete(")}) {
        const qsizetype i = linia.indexOf(znacznik);
        if (i >= 0 && (gdzie < 0 || i < gdzie)) gdzie = i;
    }
    if (gdzie < 0) return -1;
    const qsizetype komentarz = linia.indexOf(u"//");
    return komentarz >= 0 && komentarz < gdzie ? -1 : gdzie;
}

bool DajeSzerokosc(QStringView linia)
{
    for (const QStringView s : {QStringView(u"UtworzEtykiete"), QStringView(u"setFixedWidth"), QStringView(u"setFixedSize"),
                                QStringView(u"setGeometry"), QStringView(u"QTextEdit"), QStringView(u"QPlainTextEdit"),
                                QStringView(u"QTextBrowser")})
        if (linia.contains(s)) return true;
    return false;
}

}  // namespace

TWynikZawijania SprawdzZawijanieEtykiet(const QString& zrodlo)
{
    TWynikZawijania w;
    QList<QStringView> linie = QStringView(zrodlo).split(u'\n');
    for (QStringView& l : linie)
        if (l.endsWith(u'\r')) l.chop(1);
    for (qsizetype i = 0; i < linie.size(); ++i) {
        if (Zawijanie(linie[i]) < 0) continue;
        ++w.Etykiety;
        bool dana = false;
        for (qsizetype j = std::max<qsizetype>(0, i - 8); j <= i && !dana; ++j) dana = DajeSzerokosc(linie[j]);
        if (!dana) w.Braki << QStringLiteral(" linia ") + QString::number(i + 1);
    }
    return w;
}

}  // namespace network
