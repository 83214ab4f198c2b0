#pragma once
// The downloaded key list and the key scrambler, without any key state: the
// list's lines become pool keys (descrambled where the result is a known kind
// of key, else the line itself), and its "model=" and "reasoner=" lines the
// models. The list comes from outside: any text gives a result.
#include <QString>
#include <QStringList>

#include <functional>

namespace assistant {

struct TListaKluczy {
    QStringList pula;      // in list order
    QString model;         // "model=" (any letter case), trimmed
    QString rozumujacy;    // "reasoner="
};

// `znany`: whether a descrambled text begins with a known key prefix.
TListaKluczy RozbierzListeKluczy(const QString& tekst, const QString& kluczSzyfru,
                                 const std::function<bool(const QString&)>& znany);

// Byte i of the UTF-8 text XOR character (i mod 28) of the 28-character key,
// in Base64 without line breaks; empty with a key of another length.
QString SzyfrujXor(const QString& tekst, const QString& kluczSzyfru);
// The reverse; empty on any failure (bad Base64, bad UTF-8, bad key).
QString OdszyfrujXor(const QString& zaszyfrowany, const QString& kluczSzyfru);

}  // namespace assistant
