// Spreadsheet workbooks through libxlsxwriter. libxlsxwriter writes a file
// only when the workbook closes, so the cells are kept here until Zapisz, which
// creates a fresh file exclusively in the target's folder, lets the library
// write it and renames it onto the target. Whether anything can open the
// result is asked of the desktop's MIME defaults.
#include "platform/workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <variant>

namespace platform {

// Collects a workbook in memory and writes it out in one go. The adding methods append plain
// records here, and Zapisz replays them kind by kind: column widths, rows, cells, merges,
// pictures, tables, then frozen panes. Call order therefore matters within a kind but not between
// kinds, and a merge or a table header lands on top of cells written to the same place. Zapisz
// does not clear the records, so a second call writes the same content again. Looks become library
// formats through Formaty, which lives for one Zapisz. CzyJestExcel stands apart and asks the
// desktop through the replaceable DomyslnaAplikacja.
struct TSkoroszyt::Dane {
    struct Komorka {
        // Zapisz casts these to the library's unsigned row and column types without a range check,
        // so callers must pass non-negative positions that fit the sheet.
        int wiersz, kolumna;
        // The type held here picks the write call in Zapisz. QDateTime is its final else branch,
        // so a further type needs a branch before that one, or std::get would throw.
        std::variant<QString, double, QDateTime> wartosc;
        TFormatKomorki format;
    };
    struct Rzad {
        int wiersz;
        double wysokosc;
        TFormatKomorki format;
    };
    struct Szerokosc {
        int pierwsza, ostatnia;
        double szerokosc;
    };
    struct Grafika {
        int wiersz, kolumna;
        QByteArray png;
        double skala;
    };
    struct Tabela {
        // Both corners are inclusive and w1 is the header row, so the data starts at w1 + 1.
        int w1, k1, w2, k2;
        QStringList naglowki;
        QString styl;
        TFormatKomorki format;
    };
    QString arkusz = QStringLiteral("Sheet1");
    std::vector<Tabela> tabele;
    // A row of -1 means nothing is frozen. Zapisz tests the row alone, so freezing just the first
    // two columns takes row 0 and column 2.
    int mrozWiersz = -1, mrozKolumna = -1;
    std::vector<Komorka> komorki;
    std::vector<Rzad> rzedy;
    std::vector<Szerokosc> szerokosci;
    std::vector<Grafika> obrazy;
    struct Scalenie {
        int w1, k1, w2, k2;
        QString tekst;
        TFormatKomorki format;
    };
    std::vector<Scalenie> scalenia;
};

TSkoroszyt::TSkoroszyt() : d_(std::make_unique<Dane>()) {}
TSkoroszyt::TSkoroszyt(const QString& arkusz) : TSkoroszyt()
{
    // Spreadsheets limit a sheet name to 31 characters, so a longer one is cut. An empty name
    // keeps "Sheet1", which the delegated constructor has already put in place.
    if (!arkusz.isEmpty()) d_->arkusz = arkusz.left(31);
}
TSkoroszyt::~TSkoroszyt() = default;

void TSkoroszyt::Tekst(int w, int k, const QString& t, const TFormatKomorki& f) { d_->komorki.push_back({w, k, t, f}); }
void TSkoroszyt::Liczba(int w, int k, double v, const TFormatKomorki& f) { d_->komorki.push_back({w, k, v, f}); }
void TSkoroszyt::Data(int w, int k, const QDateTime& v, const TFormatKomorki& f)
{
    d_->komorki.push_back({w, k, v, f});
}
void TSkoroszyt::Wiersz(int w, double h, const TFormatKomorki& f) { d_->rzedy.push_back({w, h, f}); }
void TSkoroszyt::Kolumny(int a, int b, double s) { d_->szerokosci.push_back({a, b, s}); }
void TSkoroszyt::Scal(int w1, int k1, int w2, int k2, const QString& t, const TFormatKomorki& f)
{
    d_->scalenia.push_back({w1, k1, w2, k2, t, f});
}
void TSkoroszyt::Obraz(int w, int k, const QByteArray& png, double skala) { d_->obrazy.push_back({w, k, png, skala}); }
void TSkoroszyt::Tabela(int w1, int k1, int w2, int k2, const QStringList& naglowki, const QString& styl,
                        const TFormatKomorki& f)
{
    d_->tabele.push_back({w1, k1, w2, k2, naglowki, styl, f});
}
void TSkoroszyt::ZamrozPanele(int w, int k)
{
    d_->mrozWiersz = w;
    d_->mrozKolumna = k;
}

namespace {

// One libxlsxwriter format per distinct look (the workbook owns them).
class Formaty {
public:
    explicit Formaty(lxw_workbook* s) : skoroszyt_(s) {}
    // Returns the shared format for a look, creating it at first use. Null stands for the
    // library's default format, so a plain cell adds nothing to the file. The pointers belong to
    // the workbook and are dead once workbook_close has run.
    lxw_format* operator()(const TFormatKomorki& f, bool data)
    {
        TFormatKomorki klucz = f;
        // A date is stored as a serial number and would show as one without a number format. The
        // default goes into the key before the search, so a date and a cell that asks for this
        // same format explicitly share one entry.
        if (data && klucz.FormatLiczby.isEmpty()) klucz.FormatLiczby = QStringLiteral("yyyy-mm-dd hh:mm:ss");
        if (klucz == TFormatKomorki{}) return nullptr;
        for (auto& [k, fmt] : znane_)
            if (k == klucz) return fmt;
        lxw_format* fmt = workbook_add_format(skoroszyt_);
        if (klucz.Pogrubienie) format_set_bold(fmt);
        if (klucz.Rozmiar > 0) format_set_font_size(fmt, klucz.Rozmiar);
        // Zero is black, a real colour, so the test is for negative values and not for zero.
        if (klucz.KolorTekstu >= 0) format_set_font_color(fmt, lxw_color_t(klucz.KolorTekstu));
        if (klucz.KolorTla >= 0) {
            format_set_pattern(fmt, LXW_PATTERN_SOLID);
            format_set_bg_color(fmt, lxw_color_t(klucz.KolorTla));
        }
        if (klucz.Ramka) format_set_border(fmt, LXW_BORDER_THIN);
        if (!klucz.FormatLiczby.isEmpty()) format_set_num_format(fmt, klucz.FormatLiczby.toUtf8().constData());
        if (klucz.Wysrodkuj) {
            // The two calls set different axes, horizontal and vertical, so the second does not
            // undo the first.
            format_set_align(fmt, LXW_ALIGN_CENTER);
            format_set_align(fmt, LXW_ALIGN_VERTICAL_CENTER);
        }
        znane_.emplace_back(klucz, fmt);
        return fmt;
    }

private:
    lxw_workbook* skoroszyt_;
    std::vector<std::pair<TFormatKomorki, lxw_format*>> znane_;
};

// Takes the date and clock time as the QDateTime shows them, with no zone conversion, since a
// spreadsheet date carries no zone. Milliseconds become a fraction of the seconds: 5 s and 250 ms
// give 5.25.
lxw_datetime DataExcel(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime g = t.time();
    return lxw_datetime{d.year(), d.month(), d.day(), g.hour(), g.minute(), g.second() + g.msec() / 1000.0};
}

QString Przyczyna(lxw_error e) { return QString::fromUtf8(lxw_strerror(e)); }

// "TableStyleMedium2" → the style's kind and number; the default medium style otherwise.
void StylTabeli(const QString& nazwa, lxw_table_options& o)
{
    static const QRegularExpression wzor(QStringLiteral("^TableStyle(Light|Medium|Dark)(\\d+)$"));
    const auto m = wzor.match(nazwa);
    if (!m.hasMatch()) {
        o.style_type = LXW_TABLE_STYLE_TYPE_MEDIUM;
        o.style_type_number = 9;
        return;
    }
    // The pattern admits three words, so what is neither Light nor Medium must be Dark.
    // "TableStyleDark11" gives the dark kind with number 11.
    o.style_type = m.captured(1) == QLatin1String("Light")    ? LXW_TABLE_STYLE_TYPE_LIGHT
                   : m.captured(1) == QLatin1String("Medium") ? LXW_TABLE_STYLE_TYPE_MEDIUM
                                                              : LXW_TABLE_STYLE_TYPE_DARK;
    o.style_type_number = uint8_t(m.captured(2).toInt());
}

// Header names as a spreadsheet takes them: none blank, none repeated.
QStringList NaglowkiUnikalne(const QStringList& naglowki, int kolumn)
{
    QStringList wynik;
    // Runs over the table's columns, not over the given names: missing names count as blank and
    // surplus ones are ignored. Four columns with "", "T", "t" give "Column1", "T", "t2",
    // "Column4".
    for (int i = 0; i < kolumn; ++i) {
        QString n = i < naglowki.size() ? naglowki[i].trimmed() : QString();
        if (n.isEmpty()) n = QStringLiteral("Column%1").arg(i + 1);
        const QString baza = n;
        // The number is appended to the original name and not to the last attempt, and counts on
        // until the name is free: "A", "A2", "A" ends as "A", "A2", "A3". Case is ignored because
        // a spreadsheet treats "T" and "t" as the same header.
        for (int nr = 2; wynik.contains(n, Qt::CaseInsensitive); ++nr) n = baza + QString::number(nr);
        wynik << n;
    }
    return wynik;
}

}  // namespace

bool TSkoroszyt::Zapisz(const QString& plik, QString* blad)
{
    // The temporary file goes into the target's own folder because rename() works only within one
    // file system.
    const QFileInfo cel(plik);
    // The fresh name is created with O_EXCL by QTemporaryFile and kept; the
    // library then writes into that very file.
    QTemporaryFile tymczasowy(cel.absoluteDir().filePath(QStringLiteral(".vygraf-XXXXXX.xlsx")));
    if (!tymczasowy.open()) {
        if (blad) *blad = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(plik), tymczasowy.errorString());
        return false;
    }
    // Without this the QTemporaryFile would delete its file on leaving the function. In return,
    // the failure paths below have to remove it themselves.
    tymczasowy.setAutoRemove(false);
    const QString roboczy = tymczasowy.fileName();
    // The handle is closed because the library opens the file again by name.
    tymczasowy.close();

    const QByteArray nazwa = QFile::encodeName(roboczy);
    lxw_workbook* skoroszyt = workbook_new(nazwa.constData());
    // There is no lxw_error to translate at this point, so the cause is a fixed word.
    if (!skoroszyt) {
        QFile::remove(roboczy);
        if (blad) *blad = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(plik), QStringLiteral("workbook"));
        return false;
    }
    lxw_worksheet* arkusz = workbook_add_worksheet(skoroszyt, d_->arkusz.toUtf8().constData());
    Formaty formaty(skoroszyt);
    for (const auto& s : d_->szerokosci)
        worksheet_set_column(arkusz, lxw_col_t(s.pierwsza), lxw_col_t(s.ostatnia), s.szerokosc, nullptr);
    for (const auto& r : d_->rzedy)
        worksheet_set_row(arkusz, lxw_row_t(r.wiersz), r.wysokosc > 0 ? r.wysokosc : LXW_DEF_ROW_HEIGHT,
                          formaty(r.format, false));
    for (const auto& k : d_->komorki) {
        const auto w = lxw_row_t(k.wiersz);
        const auto c = lxw_col_t(k.kolumna);
        if (const auto* t = std::get_if<QString>(&k.wartosc)) {
            worksheet_write_string(arkusz, w, c, t->toUtf8().constData(), formaty(k.format, false));
        } else if (const auto* v = std::get_if<double>(&k.wartosc)) {
            worksheet_write_number(arkusz, w, c, *v, formaty(k.format, false));
        } else {
            // The true flag makes Formaty add the default date format when the cell brings none.
            lxw_datetime dt = DataExcel(std::get<QDateTime>(k.wartosc));
            worksheet_write_datetime(arkusz, w, c, &dt, formaty(k.format, true));
        }
    }
    for (const auto& m : d_->scalenia)
        worksheet_merge_range(arkusz, lxw_row_t(m.w1), lxw_col_t(m.k1), lxw_row_t(m.w2), lxw_col_t(m.k2),
                              m.tekst.toUtf8().constData(), formaty(m.format, false));
    for (const auto& o : d_->obrazy) {
        // Zeroed options mean the library's defaults. One factor serves both directions, which
        // keeps the picture's proportions.
        lxw_image_options opcje{};
        opcje.x_scale = o.skala;
        opcje.y_scale = o.skala;
        worksheet_insert_image_buffer_opt(arkusz, lxw_row_t(o.wiersz), lxw_col_t(o.kolumna),
                                          reinterpret_cast<const unsigned char*>(o.png.constData()),
                                          size_t(o.png.size()), &opcje);
    }
    for (const auto& t : d_->tabele) {
        // Both ends count: columns 1 to 4 make 4.
        const int kolumn = t.k2 - t.k1 + 1;
        const QStringList nazwy = NaglowkiUnikalne(t.naglowki, kolumn);
        // The column records hold bare pointers into these byte arrays, so they must stay alive
        // and unchanged until worksheet_add_table returns.
        std::vector<QByteArray> utf8;
        utf8.reserve(size_t(kolumn));
        // Sized up front because wskazniki takes the addresses of its elements; growing it later
        // would move them.
        std::vector<lxw_table_column> kolumny(static_cast<size_t>(kolumn));
        std::vector<lxw_table_column*> wskazniki;
        lxw_format* fNaglowka = formaty(t.format, false);
        for (int i = 0; i < kolumn; ++i) {
            utf8.push_back(nazwy[i].toUtf8());
            kolumny[size_t(i)].header = utf8.back().data();
            kolumny[size_t(i)].header_format = fNaglowka;
            wskazniki.push_back(&kolumny[size_t(i)]);
        }
        // The library reads the column list up to a null pointer, not by a count.
        wskazniki.push_back(nullptr);
        // The option fields for autofilter and banded rows switch them off, so leaving them zero
        // keeps both on.
        lxw_table_options opcje{};
        StylTabeli(t.styl, opcje);
        opcje.columns = wskazniki.data();
        worksheet_add_table(arkusz, lxw_row_t(t.w1), lxw_col_t(t.k1), lxw_row_t(t.w2), lxw_col_t(t.k2), &opcje);
    }
    if (d_->mrozWiersz >= 0) worksheet_freeze_panes(arkusz, lxw_row_t(d_->mrozWiersz), lxw_col_t(d_->mrozKolumna));
    // Closing writes the file and frees the workbook with its sheet and formats, also on failure.
    // Nothing may use skoroszyt, arkusz or formaty after this line.
    const lxw_error wynik = workbook_close(skoroszyt);
    if (wynik != LXW_NO_ERROR) {
        QFile::remove(roboczy);
        if (blad) *blad = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(plik), Przyczyna(wynik));
        return false;
    }
    // rename() replaces the target entry itself (a link there is not followed).
    if (std::rename(nazwa.constData(), QFile::encodeName(cel.absoluteFilePath()).constData()) != 0) {
        QFile::remove(roboczy);
        if (blad) *blad = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(plik), QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

// Blocks the caller while xdg-mime runs, up to 5 seconds before it is given up. A missing tool, a
// failed start and a timeout all give the same empty answer as having no default application.
std::function<QString(const QString&)> DomyslnaAplikacja = [](const QString& typMime) -> QString {
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdg.isEmpty()) return {};
    QProcess p;
    p.start(xdg, {QStringLiteral("query"), QStringLiteral("default"), typMime});
    if (!p.waitForFinished(5000)) {
        p.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while it
        // still runs.
        p.waitForFinished();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
};

bool CzyJestExcel()
{
    // Calling an empty std::function would throw, so an unset hook counts as no application. The
    // answer is not cached: each call asks again.
    return DomyslnaAplikacja &&
           !DomyslnaAplikacja(QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")).isEmpty();
}

}  // namespace platform
