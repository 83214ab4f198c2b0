#pragma once
// The mascot's quips for program events: the lines of coments.txt (UTF-8,
// sections headed "[name]", one quip a line as Polish "|" English, "#" lines
// skipped), or the built-in defaults when the file is missing or blank, and
// the turn-by-turn choice of the next quip of a section.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace assistant {

// One quip in both languages (a line without "|" serves both).
struct TKomentarz {
    QString pl;
    QString en;
};

// The built-in quips, as lines of the file's own form.
const QStringList& DomyslneKomentarze();

// The lines of a quips file's bytes; the defaults when the text is blank.
QStringList LinieKomentarzy(const QByteArray& bajty);

// A quip line split at its first "|", both parts trimmed.
TKomentarz RozbijKomentarz(const QString& linia);

// The quips of a section: the lines after the first header "[" + name + "]"
// (the line trimmed, the name without regard to letter case) up to the next
// header, without empty lines and lines beginning with "#".
QList<TKomentarz> KomentarzeSekcji(const QStringList& linie, const QString& sekcja);

// The quips with the index of the last quip shown per section: each call gives
// the section's next quip, back to the first after the last; none when the
// section has no quips.
class TKomentarzeMaskotki {
public:
    explicit TKomentarzeMaskotki(QStringList linie = DomyslneKomentarze());
    std::optional<TKomentarz> Nastepny(const QString& sekcja);

private:
    QStringList linie_;
    QHash<QString, int> ostatni_;  // by lower-case section name
};

}  // namespace assistant
