// Chart-style snapshot: each line is built from its fixed template; numbers use
// '.' and the shortest general form, colours "#RRGGBB" in upper case.
#include "chart/chart_style_file.h"

#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/save_file.h"

#include <QDir>

namespace {

// Builds the snapshot text in memory as a list of finished lines, then saves it with a single
// write. TekstStyluWykresuJson fills the templates from a TStylWykresu, mostly through small
// helpers that each return a ready JSON token, and Linia assembles one entry per line family.
// Commas, braces and indents belong to the templates, so adding or moving a field means placing
// its comma by hand. ZapiszStylWykresuJson wraps the text builder with the choice of folder and
// the handling of failures.
QString Bool(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString Num(double v) { return numtext::FloatToStr(v, u'.'); }
QString Str(const QString& s) { return TekstJson(s); }
QString Kolor(int rgb)
{
    // The mask drops anything above the low 24 bits, so even a negative value gives six digits.
    // Zero padding keeps dark colours full length: 255 becomes "#0000FF".
    return u'"' + QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QChar(u'0')).toUpper() + u'"';
}
QString Linia(const char* nazwa, const TLiniaStylu& l, bool zWidocznoscia, bool ostatnia)
{
    QString t = QStringLiteral("    \"%1\": ").arg(QString::fromLatin1(nazwa));
    // Padding to 17 columns lines up the opening braces. "przemiana" fills exactly 17, "rh" takes
    // 10 and gets seven spaces; a longer name would not be cut, only pushed out of line.
    t = t.leftJustified(17, u' ');
    t += QStringLiteral("{ ");
    if (zWidocznoscia) t += QStringLiteral("\"widoczna\": ") + Bool(l.widoczna) + QStringLiteral(", ");
    t += QStringLiteral("\"kolor\": ") + Kolor(l.kolor) + QStringLiteral(", \"grubosc\": ") + QString::number(l.grubosc) +
         QStringLiteral(" }");
    // JSON allows no comma after the last member, so the caller must flag the final entry of the
    // block.
    if (!ostatnia) t += u',';
    return t;
}

}  // namespace

QString TekstJson(const QString& s)
{
    QString w = QStringLiteral("\"");
    for (const QChar c : s) {
        if (c == u'\\') w += QStringLiteral("\\\\");
        else if (c == u'"') w += QStringLiteral("\\\"");
        else if (c.unicode() < 0x20) w += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QChar(u'0'));
        else w += c;
    }
    return w + u'"';
}

QByteArray TekstStyluWykresuJson(const TStylWykresu& s)
{
    // Free texts such as the town go in through the multi-argument arg, which replaces all places
    // in one pass; a "%1" inside a name therefore stays plain text. The chained arg calls are used
    // for integers only.
    const QStringList linie = {
        QStringLiteral("{"),
        QStringLiteral("  \"format\": \"vy-graf/wykres/1\","),
        QStringLiteral("  \"program\": \"VY-GRAF\","),
        QStringLiteral("  \"uklad\": ") + Str(s.carrier ? QStringLiteral("carrier") : QStringLiteral("mollier")) + u',',
        QStringLiteral("  \"jednostki\": ") + Str(s.ip ? QStringLiteral("ip") : QStringLiteral("si")) + u',',
        QStringLiteral("  \"cisnienie\": ") + Num(s.cisnienie) + u',',
        QStringLiteral("  \"ciemnyMotyw\": ") + Bool(s.ciemnyMotyw) + u',',
        QStringLiteral("  \"os\": { \"tMin\": %1, \"tMax\": %2, \"xMax\": %3 },").arg(s.tMin).arg(s.tMax).arg(s.xMax),
        QStringLiteral("  \"linie\": {"),
        Linia("rh", s.rh, true, false),
        Linia("gestosc", s.gestosc, true, false),
        Linia("entalpia", s.entalpia, true, false),
        Linia("wbt", s.wbt, true, false),
        Linia("punkt", s.punkt, false, false),
        Linia("przemiana", s.przemiana, false, false),
        Linia("epsylon", s.epsylon, false, true),
        QStringLiteral("  },"),
        QStringLiteral("  \"groty\": ") + Bool(s.groty) + u',',
        QStringLiteral("  \"krzywaChlodzenia\": ") + Bool(s.krzywaChlodzenia) + u',',
        QStringLiteral("  \"animuj\": ") + Bool(s.animuj) + u',',
        QStringLiteral("  \"opisPunktu\": {"),
        QStringLiteral("    \"polozenie\": ") + Str(s.polozenie) + u',',
        QStringLiteral("    \"autofit\": ") + Bool(s.autofit) + u',',
        QStringLiteral("    \"wysokoscCzcionki\": ") + Str(s.wysokoscCzcionki) + u',',
        QStringLiteral("    \"pokaz\": { \"dbt\": %1, \"x\": %2, \"rh\": %3, \"h\": %4, \"ro\": %5 }")
            .arg(Bool(s.dbt), Bool(s.x), Bool(s.rhOpis), Bool(s.h), Bool(s.ro)),
        QStringLiteral("  },"),
        QStringLiteral("  \"mapaKlimatu\": { \"widoczna\": %1, \"krokT\": %2, \"krokX\": %3, \"liczby\": %4 },")
            .arg(Bool(s.mapaWidoczna), Num(s.krokT), Num(s.krokX), Bool(s.liczby)),
        QStringLiteral("  \"poleKomfortu\": ") + QString::number(s.poleKomfortu) + u',',
        QStringLiteral("  \"klimat\": { \"region\": %1, \"kraj\": %2, \"miasto\": %3 }")
            .arg(Str(s.region), Str(s.kraj), Str(s.miasto)),
        QStringLiteral("}"),
    };
    // The join puts CR LF between lines, and the extra one ends the last line.
    return QByteArray("\xEF\xBB\xBF") + (linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString ZapiszStylWykresuJson(const TStylWykresu& s)
{
    try {
        const QString folder = platform::ProgramFolder();
        // An empty name must stop here, because QDir would take it as the current directory.
        if (folder.isEmpty()) return {};
        const QString plik = QDir(folder).filePath(QStringLiteral("vy-graf-wykres.json"));
        return platform::SaveFile(plik, TekstStyluWykresuJson(s)) ? plik : QString();
    } catch (...) {
        return {};
    }
}

