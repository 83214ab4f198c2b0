// One mail in RFC 5322 / MIME form for the SMTP exchange: header texts without
// control characters, the subject as UTF-8 encoded words, the text and the
// attachment in Base64.
#include "platform/net/net.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

namespace platform::net {

namespace {

QString BezSterujacych(const QString& t)
{
    QString r;
    for (const QChar c : t)
        if (c.category() != QChar::Other_Control && c != QChar::LineSeparator && c != QChar::ParagraphSeparator) r += c;
    return r;
}

bool Ascii(const QByteArray& b)
{
    for (const char c : b)
        if (uchar(c) >= 0x80) return false;
    return true;
}

// Encoded words of at most 45 bytes of UTF-8 each (never splitting a
// character), folded onto continuation lines.
QByteArray Temat(const QString& temat)
{
    const QByteArray utf8 = BezSterujacych(temat).toUtf8();
    if (Ascii(utf8) && utf8.size() <= 900) return utf8;
    QList<QByteArray> slowa;
    QByteArray kawalek;
    for (qsizetype i = 0; i < utf8.size();) {
        qsizetype n = 1;
        while (i + n < utf8.size() && (uchar(utf8[i + n]) & 0xC0) == 0x80) ++n;
        if (kawalek.size() + n > 45) {
            slowa << kawalek;
            kawalek.clear();
        }
        kawalek += utf8.mid(i, n);
        i += n;
    }
    if (!kawalek.isEmpty() || slowa.isEmpty()) slowa << kawalek;
    QByteArray r;
    for (const QByteArray& s : slowa) {
        if (!r.isEmpty()) r += "\r\n ";
        r += "=?UTF-8?B?" + s.toBase64() + "?=";
    }
    return r;
}

QByteArray Base64Liniami(const QByteArray& dane)
{
    const QByteArray b = dane.toBase64();
    QByteArray r;
    for (qsizetype i = 0; i < b.size(); i += 76) r += b.mid(i, 76) + "\r\n";
    return r;
}

QByteArray TekstCRLF(const QString& t)
{
    QString s = t;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s.toUtf8();
}

}  // namespace

QByteArray ZbudujWiadomosc(const Wiadomosc& w, QString* blad)
{
    QByteArray zalacznik;
    QString nazwa;
    if (!w.zalacznik.isEmpty()) {
        QFile f(w.zalacznik);
        if (!f.open(QIODevice::ReadOnly)) {
            if (blad) *blad = QStringLiteral("cannot read the attachment ") + w.zalacznik;
            return {};
        }
        zalacznik = f.readAll();
        nazwa = BezSterujacych(QFileInfo(w.zalacznik).fileName());
    }
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    QByteArray m;
    m += "From: " + BezSterujacych(w.od).toUtf8() + "\r\n";
    m += "To: " + BezSterujacych(w.do_).toUtf8() + "\r\n";
    if (!w.odpowiedzDo.isEmpty()) m += "Reply-To: " + BezSterujacych(w.odpowiedzDo).toUtf8() + "\r\n";
    m += "Subject: " + Temat(w.temat) + "\r\n";
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "Message-ID: <" + id + "@vy-graf>\r\n";
    m += "MIME-Version: 1.0\r\n";
    const QByteArray tekst = "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                             Base64Liniami(TekstCRLF(w.tresc));
    if (w.zalacznik.isEmpty()) return m + tekst;
    const QByteArray granica = "=_vygraf_" + id;
    m += "Content-Type: multipart/mixed; boundary=\"" + granica + "\"\r\n\r\n";
    m += "--" + granica + "\r\n" + tekst;
    m += "--" + granica + "\r\n";
    const QByteArray zakodowana = QUrl::toPercentEncoding(nazwa);
    m += "Content-Type: application/octet-stream\r\n";
    m += "Content-Disposition: attachment; filename*=UTF-8''" + zakodowana + "\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    m += Base64Liniami(zalacznik);
    m += "--" + granica + "--\r\n";
    return m;
}

}  // namespace platform::net
