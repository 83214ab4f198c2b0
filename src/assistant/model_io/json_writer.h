#pragma once
// JSON request bodies written member by member in the order they are added
// (QJsonObject sorts its keys, and the services' contract fixes the order).
// Text values are escaped for plain ASCII: every character below U+0020 and
// above U+007F becomes \uXXXX (UTF-16 code units), quotes and backslashes are
// escaped, so the body is 7-bit.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace assistant {

// A JSON string literal of the text, quotes included.
QByteArray JsonTekst(const QString& tekst);
// A JSON array of string literals.
QByteArray JsonTablicaTekstow(const QStringList& teksty);

// An object whose members keep their order; values are JSON already written.
class TObiektJson {
public:
    TObiektJson& Dodaj(const QString& nazwa, const QByteArray& json);
    TObiektJson& DodajTekst(const QString& nazwa, const QString& tekst) { return Dodaj(nazwa, JsonTekst(tekst)); }
    TObiektJson& DodajLiczbe(const QString& nazwa, qint64 liczba) { return Dodaj(nazwa, QByteArray::number(liczba)); }
    QByteArray Json() const;

private:
    std::vector<std::pair<QString, QByteArray>> czlony_;
};

// A JSON array of values written already.
QByteArray JsonTablica(const std::vector<QByteArray>& elementy);

}  // namespace assistant
