// Builds the program's PDF manuals from our Markdown sources, and refreshes the
// figures those sources show from the real-display test's screenshots.
//
//   manual_pdf --src <docs/manual> --out <data folder>
//   manual_pdf --figures <screenshots folder> <docs/manual/figures>
//
// A manual that names a figure which is not there is an error that names both,
// so a removed screenshot cannot slip into a manual as an empty frame.
#include "platform/gui/font_table.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextStream>
#include <QTextTable>

#include <algorithm>
#include <cstdio>

namespace {

struct Podrecznik {
    const char* plik;                      // PDF written into the data folder
    std::initializer_list<const char*> zrodla;  // Markdown sources, in order
    const char* spis;                      // title of the table of contents
};

// The file names are the ones the manual buttons open.
const Podrecznik kPodreczniki[] = {
    {"USER_MANUAL_PL.pdf", {"chart/pl.md"}, "Spis treści"},
    {"USER_MANUAL_EN.pdf", {"chart/en.md"}, "Contents"},
    {"FEM_USER_MANUAL_PL.pdf", {"room_simulation/pl.md"}, "Spis treści"},
    {"FEM_USER_MANUAL_EN.pdf", {"room_simulation/en.md"}, "Contents"},
    {"SHG_MANUAL_PL.pdf", {"hot_surface/pl.md"}, "Spis treści"},
    {"SHG_MANUAL_EN.pdf", {"hot_surface/en.md"}, "Contents"},
    {"RUROVIA_User_Manual_PL.pdf", {"pipe_calculator/pl.md"}, "Spis treści"},
    {"RUROVIA_User_Manual_EN.pdf", {"pipe_calculator/en.md"}, "Contents"},
    {"Opis.pdf", {"duct_sheet/pl.md", "duct_sheet/en.md"}, "Spis treści / Contents"},
};

// Screenshots of the real-display test ("NN-<name>.png") that the manuals show,
// and the figure each becomes.
const char* const kRysunki[][2] = {
    {"new-mollier-si-light", "mollier"},
    {"new-carrier-ip-dark", "carrier"},
    {"point-dialog-P1", "point-dialog"},
    {"point-P1", "point-placed"},
    {"process-list", "process-list"},
    {"slope-line-definition", "slope-line"},
    {"mixing-point", "mixing-point"},
    {"menu-Tools", "menu-tools"},
    {"report-header-dialog", "report-header"},
    {"climate-map", "climate-map"},
    {"assistant-chat", "assistant-chat"},
    {"zones-added", "comfort-zones"},
    {"ahu-selection-window", "ahu-selection"},
    {"energy-calculator", "energy-calculator"},
    {"room-simulation", "room-simulation"},
    {"room-simulation-charts", "room-simulation-charts"},
    {"room-simulation-profil", "room-simulation-profile"},
    {"co2-run", "co2"},
    {"fem-launcher", "fem-launcher"},
    {"pressure-loss-sheet-with-duct", "duct-sheet"},
    {"fitting-catalogue", "fitting-catalogue"},
    {"fitting-dialog-elbow", "fitting-dialog"},
    {"pipe-calculator-table", "pipe-calculator"},
    {"pipe-calculator-gravity", "pipe-calculator-gravity"},
    {"network-editor-calculated", "network-editor"},
};

constexpr int kDpi = 96;            // document units are pixels at this resolution
constexpr int kSzerokoscRysunku = 960;  // figures are kept at most this wide

void Blad(const QString& tekst) { std::fprintf(stderr, "manual_pdf: %s\n", qPrintable(tekst)); }

int OdswiezRysunki(const QString& zrzuty, const QString& cel)
{
    const QDir katalog(zrzuty);
    if (!katalog.exists()) {
        Blad(QStringLiteral("no screenshots folder %1").arg(zrzuty));
        return 1;
    }
    QDir().mkpath(cel);
    // The number before the name changes as the test grows: match the name, take the earliest shot.
    QHash<QString, QString> wgNazwy;
    QHash<QString, int> numer;
    for (const QFileInfo& f : katalog.entryInfoList({QStringLiteral("*.png")}, QDir::Files)) {
        const QString nazwa = f.completeBaseName();
        const int kreska = nazwa.indexOf(u'-');
        bool ok = false;
        const int n = nazwa.left(kreska).toInt(&ok);
        if (kreska < 0 || !ok) continue;
        const QString klucz = nazwa.mid(kreska + 1);
        if (!wgNazwy.contains(klucz) || n < numer.value(klucz)) {
            wgNazwy.insert(klucz, f.filePath());
            numer.insert(klucz, n);
        }
    }
    int braki = 0;
    for (const auto& r : kRysunki) {
        const QString zrodlo = wgNazwy.value(QString::fromLatin1(r[0]));
        QImage obraz(zrodlo);
        if (zrodlo.isEmpty() || obraz.isNull()) {
            Blad(QStringLiteral("no screenshot *-%1.png in %2").arg(QLatin1String(r[0]), zrzuty));
            ++braki;
            continue;
        }
        if (obraz.width() > kSzerokoscRysunku)
            obraz = obraz.scaledToWidth(kSzerokoscRysunku, Qt::SmoothTransformation);
        QSaveFile plik(QDir(cel).filePath(QString::fromLatin1(r[1]) + QStringLiteral(".jpg")));
        if (!plik.open(QIODevice::WriteOnly) || !obraz.convertToFormat(QImage::Format_RGB32).save(&plik, "JPG", 85) ||
            !plik.commit()) {
            Blad(QStringLiteral("cannot write %1").arg(plik.fileName()));
            ++braki;
        }
    }
    return braki ? 1 : 0;
}

// Every figure a source names, resolved against the source's folder.
QStringList Rysunki(const QString& tekst)
{
    static const QRegularExpression wzor(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
    QStringList wynik;
    for (auto it = wzor.globalMatch(tekst); it.hasNext();) wynik << it.next().captured(1);
    return wynik;
}

// Fits the pictures to the text width and starts every chapter after the first on a new page.
void Uloz(QTextDocument& dok, const QHash<QString, QImage>& obrazy, qreal szerokosc)
{
    bool pierwszy = true;
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() == 1) {
            if (!pierwszy) {
                QTextCursor c(b);
                QTextBlockFormat f = b.blockFormat();
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                c.setBlockFormat(f);
            }
            pierwszy = false;
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid() || !fr.charFormat().isImageFormat()) continue;
            QTextImageFormat f = fr.charFormat().toImageFormat();
            const QImage obraz = obrazy.value(f.name());
            if (obraz.isNull()) continue;
            const qreal w = std::min<qreal>(obraz.width(), szerokosc);
            f.setWidth(w);
            f.setHeight(w * obraz.height() / obraz.width());
            QTextCursor c(&dok);
            c.setPosition(fr.position());
            c.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(f);
        }
    }
}

struct Rozdzial {
    QString tytul;
    int poziom;
    int strona;
};

// Lays the whole document out anew. Edits after the first layout (the fitted pictures, the
// contents) leave the blocks after them with a stale, empty layout until this is done.
void Rozloz(QTextDocument& dok)
{
    dok.markContentsDirty(0, dok.characterCount());
    dok.documentLayout()->blockBoundingRect(dok.lastBlock());
}

QList<Rozdzial> Rozdzialy(QTextDocument& dok, qreal wysokosc, int pominPierwszych)
{
    Rozloz(dok);
    QList<Rozdzial> wynik;
    int n = 0;
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        const int poziom = b.blockFormat().headingLevel();
        if (poziom < 1 || poziom > 2) continue;
        if (n++ < pominPierwszych) continue;
        const qreal y = dok.documentLayout()->blockBoundingRect(b).top();
        wynik.push_back({b.text(), poziom, int(y / wysokosc) + 1});
    }
    return wynik;
}

bool Zbuduj(const Podrecznik& p, const QString& zrodla, const QString& cel)
{
    const QString nazwa = QString::fromLatin1(p.plik);
    QString markdown;
    QHash<QString, QImage> obrazy;
    bool dobrze = true;
    for (const char* z : p.zrodla) {
        const QString sciezka = QDir(zrodla).filePath(QString::fromLatin1(z));
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly)) {
            Blad(QStringLiteral("%1: cannot read %2").arg(nazwa, sciezka));
            return false;
        }
        const QString tekst = QString::fromUtf8(f.readAll());
        const QDir folder = QFileInfo(sciezka).dir();
        for (const QString& r : Rysunki(tekst)) {
            const QImage obraz(folder.filePath(r));
            if (obraz.isNull()) {
                Blad(QStringLiteral("%1 (%2): the figure %3 is missing").arg(nazwa, QString::fromLatin1(z), r));
                dobrze = false;
            }
            obrazy.insert(r, obraz);
        }
        if (!markdown.isEmpty()) markdown += QStringLiteral("\n\n");
        // A figure standing alone in its paragraph gets its description as a caption below.
        static const QRegularExpression samRysunek(QStringLiteral(R"(^!\[([^\]]+)\]\(([^)\s]+)\)[ \t]*$)"),
                                                   QRegularExpression::MultilineOption);
        markdown += QString(tekst).replace(samRysunek, QStringLiteral("![\\1](\\2)\n\n*\\1*"));
    }
    if (!dobrze) return false;

    QSaveFile wyjscie(QDir(cel).filePath(nazwa));
    if (!wyjscie.open(QIODevice::WriteOnly)) {
        Blad(QStringLiteral("cannot write %1").arg(wyjscie.fileName()));
        return false;
    }
    QPdfWriter pdf(&wyjscie);
    pdf.setResolution(kDpi);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                  QPageLayout::Millimeter));
    pdf.setCreator(QStringLiteral("VY GRAF"));
    const QRectF strona = pdf.pageLayout().paintRectPixels(kDpi);
    const qreal stopka = 28;
    const QSizeF tresc(strona.width(), strona.height() - stopka);

    QTextDocument dok;
    QFont czcionka(platform::RodzinaCzcionki(QStringLiteral("Tahoma")));
    czcionka.setPointSizeF(10);
    dok.setDefaultFont(czcionka);
    dok.setDefaultStyleSheet(QStringLiteral("code { font-family: '%1'; }")
                                 .arg(platform::RodzinaCzcionki(QStringLiteral("Courier New"))));
    dok.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // After the Markdown: setting it clears the document's resources.
    for (auto it = obrazy.cbegin(); it != obrazy.cend(); ++it)
        dok.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    dok.setPageSize(tresc);
    Uloz(dok, obrazy, tresc.width() - 2 * dok.documentMargin());

    // The table of contents follows the title (the first heading); its page numbers are
    // measured once it is in place, since it moves everything after it.
    QTextBlock tytul = dok.begin();
    while (tytul.isValid() && tytul.blockFormat().headingLevel() != 1) tytul = tytul.next();
    if (!tytul.isValid()) {
        Blad(QStringLiteral("%1: the source has no title (a first-level heading)").arg(nazwa));
        return false;
    }
    pdf.setTitle(tytul.text());
    const QList<Rozdzial> wstepnie = Rozdzialy(dok, tresc.height(), 1);
    QTextCursor c(tytul);
    c.movePosition(QTextCursor::EndOfBlock);
    QTextBlockFormat naglowek;
    naglowek.setTopMargin(12);
    naglowek.setBottomMargin(6);
    QTextCharFormat gruby;
    gruby.setFontWeight(QFont::Bold);
    gruby.setFontPointSize(12);
    c.insertBlock(naglowek, gruby);
    c.insertText(QString::fromUtf8(p.spis));
    // One borderless table: the chapter on the left, its page on the right.
    QTextTableFormat tabela;
    tabela.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tabela.setCellPadding(1);
    tabela.setCellSpacing(0);
    tabela.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tabela.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 92),
                                      QTextLength(QTextLength::PercentageLength, 8)});
    QTextTable* spis = c.insertTable(int(wstepnie.size()), 2, tabela);
    for (int i = 0; i < wstepnie.size(); ++i) {
        const Rozdzial& r = wstepnie[i];
        QTextCharFormat zwykly;
        zwykly.setFontPointSize(10);
        zwykly.setFontWeight(r.poziom == 1 ? QFont::Bold : QFont::Normal);
        QTextCursor k = spis->cellAt(i, 0).firstCursorPosition();
        QTextBlockFormat wiersz;
        wiersz.setIndent(r.poziom - 1);
        k.setBlockFormat(wiersz);
        k.insertText(r.tytul, zwykly);
        k = spis->cellAt(i, 1).firstCursorPosition();
        QTextBlockFormat prawo;
        prawo.setAlignment(Qt::AlignRight);
        k.setBlockFormat(prawo);
        k.insertText(QStringLiteral("000"), zwykly);
    }
    c = spis->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    // The body starts on the page after the contents.
    {
        QTextBlock poSpisie = c.block();
        QTextCursor k(poSpisie);
        QTextBlockFormat f = poSpisie.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        k.setBlockFormat(f);
    }
    // The contents' own lines are not headings, so the chapters are counted as before.
    const QList<Rozdzial> ostatecznie = Rozdzialy(dok, tresc.height(), 1);
    for (int i = 0; i < wstepnie.size(); ++i) {
        QTextCursor k = spis->cellAt(i, 1).firstCursorPosition();
        k.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        k.insertText(QString::number(i < ostatecznie.size() ? ostatecznie[i].strona : 0));
    }

    QPainter malarz(&pdf);
    if (!malarz.isActive()) {
        Blad(QStringLiteral("%1: the PDF cannot be painted").arg(nazwa));
        return false;
    }
    QFont stopkaCzcionka = czcionka;
    stopkaCzcionka.setPointSizeF(8.5);
    Rozloz(dok);
    const int strony = dok.pageCount();

    for (int s = 0; s < strony; ++s) {
        if (s > 0) pdf.newPage();
        malarz.save();
        malarz.translate(0, -s * tresc.height());
        dok.drawContents(&malarz, QRectF(0, s * tresc.height(), tresc.width(), tresc.height()));
        malarz.restore();
        malarz.setFont(stopkaCzcionka);
        malarz.setPen(Qt::darkGray);
        malarz.drawText(QRectF(0, tresc.height(), tresc.width(), stopka), Qt::AlignCenter,
                        QStringLiteral("%1 — %2 / %3").arg(tytul.text()).arg(s + 1).arg(strony));
    }
    malarz.end();
    if (!wyjscie.commit()) {
        Blad(QStringLiteral("cannot write %1").arg(wyjscie.fileName()));
        return false;
    }
    std::printf("%s: %d pages\n", p.plik, strony);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 4 && a[1] == QLatin1String("--figures")) return OdswiezRysunki(a[2], a[3]);
    if (a.size() == 5 && a[1] == QLatin1String("--src") && a[3] == QLatin1String("--out")) {
        QDir().mkpath(a[4]);
        bool dobrze = true;
        for (const Podrecznik& p : kPodreczniki) dobrze = Zbuduj(p, a[2], a[4]) && dobrze;
        return dobrze ? 0 : 1;
    }
    Blad(QStringLiteral("usage: manual_pdf --src <docs/manual> --out <folder> | --figures <screenshots> <figures>"));
    return 2;
}
