// Key list lines and the XOR/Base64 scrambler (obfuscation only: the keys it
// hides are kept in memory or in the keyring, never trusted to it).
#include "assistant/model_io/key_list.h"

#include <QByteArray>
#include <QStringDecoder>

namespace assistant {

// Sorts the lines of a key list and converts single keys to and from their scrambled form. XOR
// undoes itself, so both directions run the same loop, with Base64 around it. RozbierzListeKluczy
// tries OdszyfrujXor on each candidate line and takes an empty result as the sign to keep the line
// as it stands.
QString SzyfrujXor(const QString& tekst, const QString& klucz)
{
    if (klucz.size() != 28) return {};
    QByteArray b = tekst.toUtf8();
    for (int i = 0; i < b.size(); ++i) b[i] = char(quint8(b[i]) ^ quint8(klucz[i % 28].unicode()));
    QByteArray w = b.toBase64();
    w.replace('\r', "").replace('\n', "");
    return QString::fromLatin1(w);
}

QString OdszyfrujXor(const QString& zaszyfrowany, const QString& klucz)
{
    if (klucz.size() != 28 || zaszyfrowany.isEmpty()) return {};
    // Tested before toLatin1, which cannot represent every character.
    for (const QChar c : zaszyfrowany)
        if (c.unicode() > 0x7F) return {};
    const auto r = QByteArray::fromBase64Encoding(zaszyfrowany.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r) return {};
    QByteArray b = r.decoded;
    // The key repeats: byte 28 meets its first character again.
    for (int i = 0; i < b.size(); ++i) b[i] = char(quint8(b[i]) ^ quint8(klucz[i % 28].unicode()));
    // A line that was never scrambled may still be valid Base64; bytes that are not UTF-8 after
    // the XOR are turned down here.
    QStringDecoder dekoder(QStringDecoder::Utf8);
    const QString w = dekoder.decode(b);
    if (dekoder.hasError()) return {};
    return w;
}

TListaKluczy RozbierzListeKluczy(const QString& tekst, const QString& kluczSzyfru,
                                 const std::function<bool(const QString&)>& znany)
{
    TListaKluczy w;
    // A CR LF pair becomes two breaks, and the empty line between them is skipped below.
    const QString calosc = QString(tekst).replace(u'\r', u'\n');
    for (const QString& surowa : calosc.split(u'\n')) {
        const QString linia = surowa.trimmed();
        if (linia.isEmpty() || linia.startsWith(u'#')) continue;
        if (linia.startsWith(QLatin1String("model="), Qt::CaseInsensitive)) {
            // 6 is the length of "model=". A later such line replaces an earlier one.
            w.model = linia.mid(6).trimmed();
            continue;
        }
        if (linia.startsWith(QLatin1String("reasoner="), Qt::CaseInsensitive)) {
            w.rozumujacy = linia.mid(9).trimmed();
            continue;
        }
        // Lines of up to 15 characters are dropped; 16 is the shortest kept.
        if (linia.size() <= 15) continue;
        const QString k = OdszyfrujXor(linia, kluczSzyfru);
        // Without a `znany` function the line goes in unchanged.
        w.pula.append(!k.isEmpty() && znany && znany(k) ? k : linia);
    }
    return w;
}

}  // namespace assistant
