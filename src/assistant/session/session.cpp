// The assistant's answer path and its two log files: every answer is logged,
// optionally spoken, printed in the chat log with its warning part in red,
// mirrored by the mascot and remembered for the model; the logs are appended
// in the user's data folder and never stop the program when they fail.
#include "assistant/session/session.h"

#include "assistant/chart_services.h"
#include "assistant/diacritics.h"
#include "assistant/language.h"
#include "assistant/mascot.h"
#include "assistant/options.h"
#include "assistant/request_text.h"
#include "assistant/run_switches.h"
#include "assistant/speech.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "core/interface_state.h"
#include "platform/gui/font_table.h"
#include "platform/keyring.h"
#include "selftest/batch_mode.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace assistant {

// Carries an assistant answer from its text to the log, the voice, the chat, the mascot and the
// conversation history, and holds the session state other parts share. AsystentOdpowiedz drives
// this path; its printing ends in DopiszBlok, which needs the document made by
// UtworzDziennikCzatu, while recording works without one. The in-memory log, the flag for a new
// run and the file appends are guarded by ZamekAsystenta; the other lists and globals are used
// here without it. Both file writers mask secrets before they write.
QString OstatniePytanie;
bool PytanieProgramu = false;
QString PytanieOczekujace;
int StanAnalizy = 0;
bool AnalizaCicha = false;
QString ZdanieZadania;
QString OstatniaOdpowiedz;
QStringList HistoriaRozmowy;
bool OfertaZgloszenia = false;
QString TrescOfertyZgloszenia;

namespace {

constexpr qint64 kMaksLogu = 1000000;       // bytes; a larger log of an earlier run is deleted
constexpr qsizetype kMaksWpisuLogu = 1800;  // characters of one log entry
constexpr qsizetype kMaksWpisuHistorii = 1200;
constexpr qsizetype kMaksHistorii = 30;
constexpr qsizetype kMaksOferty = 4000;

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files' globals. The lists below follow the same pattern.
QStringList& Odpowiedzi()
{
    static QStringList lista;
    return lista;
}

// Reached by worker threads through ZapiszLogAsystenta, so changes to it are made while holding
// the assistant lock.
QList<QPair<QString, QString>>& Log()
{
    static QList<QPair<QString, QString>> lista;
    return lista;
}

QList<QPair<QString, bool>>& Czat()
{
    static QList<QPair<QString, bool>> lista;
    return lista;
}

// Sole owner of the chat document; a pointer obtained from DziennikCzatu dangles once
// UsunDziennikCzatu has run.
std::unique_ptr<QTextDocument>& Dokument()
{
    static std::unique_ptr<QTextDocument> d;
    return d;
}

bool pierwszyWpisPrzebiegu = true;  // guarded by the assistant lock

// Plain substring test that respects case, so the word lists must be spelled exactly as the
// answers write them.
bool Zawiera(const QString& tekst, std::initializer_list<const char*> slowa)
{
    for (const char* s : slowa)
        if (tekst.contains(QString::fromUtf8(s))) return true;
    return false;
}

const std::initializer_list<const char*> kZnacznikiOstrzezen = {"UWAGA", "WARNING", "(uwaga", "(note:", "WARNUNG",
                                                                 "ACHTUNG"};
// Tested before the success words, so an answer holding both counts as a failure. The blank that
// ends "Nie ma " keeps "Nie mam" from matching.
const std::initializer_list<const char*> kSlowaPorazki = {
    "Nie rozumiem", "Nie znalazlem", "Nie udalo", "Nie ma ", "not found", "do not understand", "Could not",
    "Nie rozpoznalem"};
const std::initializer_list<const char*> kSlowaSukcesu = {
    "Dodano", "Wstawiono", "Zmieniono", "Usunieto", "Ustawiono", "Wczytano", "Przesunieto", "Zmieszano",
    "Polaczono", "Utworzono", "Ogrzewanie:", "Chlodzenie:", "Chlodzenie adiabatyczne:", "Added", "Inserted",
    "Changed", "Deleted", "Removed", "Loaded", "Moved", "Mixed", "Connected", "Heating:", "Cooling:", "Cofnieto",
    "undone"};

// Returns an empty string when the platform offers no location; the path functions pass that on
// and the writers then skip the file.
QString FolderDanych()
{
    const QString f = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!f.isEmpty()) QDir().mkpath(f);
    return f;
}

// Opens and closes the file for each entry. If opening fails the text is dropped without a
// message, so logging cannot interrupt an answer.
void Dopisz(const QString& plik, const QString& tekst)
{
    QFile f(plik);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(tekst.toUtf8());
}

QTextCharFormat FormatLinii(const QColor& kolor, bool stala)
{
    QTextCharFormat f;
    f.setForeground(kolor);
    if (stala) {
        f.setFontFamilies({platform::RodzinaCzcionki(QStringLiteral("Consolas"))});
        f.setFontFixedPitch(true);
    } else {
        f.setFontFamilies({platform::RodzinaCzcionki(QStringLiteral("Segoe UI"))});
        f.setFontFixedPitch(false);
    }
    f.setFontPointSize(10);
    return f;
}

// Requires an existing document; both callers check for it first.
void DopiszBlok(const QString& linia, const QTextCharFormat& f)
{
    // Each line ends with its line break, so the document ends with an empty block.
    QTextCursor c(DziennikCzatu());
    c.movePosition(QTextCursor::End);
    c.insertText(linia, f);
    c.insertBlock();
}

// The short spoken notice of a long answer without a question.
QString TekstDoMowy(const QString& tekst)
{
    // Short answers are read in full, and so is any answer with a question mark, since the user
    // has to hear what is being asked.
    if (tekst.size() <= 320 || tekst.contains(u'?')) return tekst;
    const QString male = tekst.toLower();
    // Checked before the failure words, so a long analysis report that mentions "blad" is still
    // announced as completed.
    if (male.contains(u"analiza system"))
        return WybierzTekstJezyka(QStringLiteral("Analiza wykonana. Szczegoly w oknie dialogowym."),
                                  QStringLiteral("Analysis completed. Details are in the dialog window."));
    if (male.contains(u"nie udalo") || male.contains(u"blad") || male.contains(u"nie moge"))
        return WybierzTekstJezyka(QStringLiteral("Nie udalo sie. Szczegoly w oknie dialogowym."),
                                  QStringLiteral("It did not succeed. Details are in the dialog window."));
    return WybierzTekstJezyka(QStringLiteral("Gotowe. Szczegoly w oknie dialogowym."),
                              QStringLiteral("Done. Details are in the dialog window."));
}

void PokazWCzacie(const QString& tekst)
{
    // Finds the earliest marker of any kind, not the first in the list. "Dodano grzanie. UWAGA:
    // niska RH" splits at 16: "☼ Dodano grzanie." is printed in the normal colour and "   UWAGA:
    // niska RH" in the warning colour.
    qsizetype poz = -1;
    for (const char* z : kZnacznikiOstrzezen) {
        const qsizetype i = tekst.indexOf(QString::fromUtf8(z));
        if (i >= 0 && (poz < 0 || i < poz)) poz = i;
    }
    const QString slonce = QStringLiteral("☼ ");
    if (poz < 0) {
        DopiszDoCzatu(slonce + tekst, false);
    } else if (poz == 0) {
        // With the marker at the very start there is no normal part, so the sun sign moves to the
        // coloured line instead of standing alone.
        DopiszDoCzatuKolorem(slonce + tekst, KolorOstrzezenia());
    } else {
        DopiszDoCzatu(slonce + tekst.left(poz).trimmed(), false);
        DopiszDoCzatuKolorem(QStringLiteral("   ") + tekst.mid(poz), KolorOstrzezenia());
    }
}

void PokazNastroj(const QString& tekst)
{
    // Set for every judged answer; the failure branch puts it back to 0.
    OdliczaniePodniecenia = 24;
    if (Zawiera(tekst, kSlowaPorazki)) {
        PokazDymekAsystenta(WybierzTekstJezyka(
            QStringLiteral("Niestety nie rozumiem tego zapytania... Sprobuj powiedziec to inaczej - ciagle sie ucze :)"),
            QStringLiteral("Sorry, I do not understand that one... Try phrasing it differently - I am still learning :)")));
        StanMaskotki = 4;
        CzasStanuMaskotki = 70;
        OdliczaniePodniecenia = 0;
        // A pending offer is not repeated or overwritten by later failures. The narrower word list
        // means that "Nie udalo" changes the mascot but makes no offer.
        if (!OfertaZgloszenia && Zawiera(tekst, {"Nie rozumiem", "Nie rozpoznalem", "do not understand"})) {
            OfertaZgloszenia = true;
            // The answer has already been printed by PokazWCzacie, so the captured chat ends with
            // it; the offer's own line comes later and stays out. Without a document the answer
            // alone is used.
            const QString calosc = DziennikCzatu() ? DziennikCzatu()->toPlainText() : tekst;
            TrescOfertyZgloszenia = calosc.right(kMaksOferty);
            DopiszDoCzatu(QStringLiteral("☼ ") + WybierzTekstJezyka(
                QStringLiteral("Czy moge przeslac to zapytanie do zespolu kaventra, aby ulepszyc asystenta? "
                               "Zobaczysz i zaakceptujesz cala tresc przed wyslaniem. (odpowiedz: tak / nie)"),
                QStringLiteral("May I send this query to the kaventra team to improve the assistant? "
                               "You will see and approve the whole content before it is sent. (reply: tak / nie)")),
                false);
        }
    } else if (Zawiera(tekst, kSlowaSukcesu)) {
        StanMaskotki = 5;
        CzasStanuMaskotki = 60;
        PokazDymekAsystenta(WybierzTekstJezyka(QStringLiteral("Zrozumialem i wykonalem polecenie :)"),
                                               QStringLiteral("Understood - done :)")));
    }
}

void DopiszDoHistorii(const QString& tekst)
{
    // Progress notices are left out, so they do not take up places in the limited history.
    if (tekst.startsWith(u"Mysle") || tekst.startsWith(u"Thinking")
        || Zawiera(tekst, {"Ta analiza jest trudniejsza", "This analysis is harder", "Dobor dwusezonowy: licze",
                           "Two-season sizing: comput"}))
        return;
    HistoriaRozmowy.append(QStringLiteral("a|") + tekst.left(kMaksWpisuHistorii));
    while (HistoriaRozmowy.size() > kMaksHistorii) HistoriaRozmowy.removeFirst();
}

}  // namespace

QMutex& ZamekAsystenta()
{
    static QMutex zamek;
    return zamek;
}

QTextDocument* DziennikCzatu() { return Dokument().get(); }

// Calling it again keeps the existing document and its content.
void UtworzDziennikCzatu()
{
    if (Dokument()) return;
    Dokument() = std::make_unique<QTextDocument>();
    QFont f(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")));
    f.setPointSize(10);
    Dokument()->setDefaultFont(f);
}

void UsunDziennikCzatu() { Dokument().reset(); }

// The theme is read at each call, so a theme change affects lines printed afterwards and leaves
// the earlier ones as they are.
QColor KolorLiniiUzytkownika() { return CiemnyMotyw ? QColor(120, 180, 255) : QColor(0, 0, 128); }
QColor KolorLiniiAsystenta() { return CiemnyMotyw ? QColor(255, 200, 80) : QColor(204, 102, 0); }
QColor KolorOstrzezenia() { return CiemnyMotyw ? QColor(255, 88, 88) : QColor(255, 0, 0); }

void AsystentOdpowiedz(const QString& tekst, bool zOcena)
{
    // Recording and logging come before the silent check, so answers of a silent run can still be
    // read back; such a run leaves the conversation history untouched.
    Odpowiedzi().append(tekst);
    ZapiszLogAsystenta(QStringLiteral("ODP"), tekst);
    OstatniaOdpowiedz = tekst;
    if (selftest::TrybWsadowy) TekstPrzechwycony += tekst + QStringLiteral("\r\n");
    if (AnalizaCicha) return;
    if (GlosAsystenta) MowTekst(TekstDoMowy(tekst), PodajKodJezyka());
    PokazWCzacie(tekst);
    if (zOcena) PokazNastroj(tekst);
    DopiszDoHistorii(tekst);
}

void DopiszDoCzatu(const QString& tekst, bool odUzytkownika)
{
    // Recorded before the document check, so LinieCzatu also holds lines that were not printed.
    Czat().append({tekst, odUzytkownika});
    if (!DziennikCzatu()) return;
    QString t = tekst;
    // CR LF must be replaced first; otherwise the next step would turn each pair into two line
    // breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    const QStringList linie = t.split(u'\n');
    const bool polski = core::CzyPolski();
    const QColor kolor = odUzytkownika ? KolorLiniiUzytkownika() : KolorLiniiAsystenta();
    const QString czas = QStringLiteral("[") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))
                         + QStringLiteral("] ");
    for (qsizetype i = 0; i < linie.size(); ++i) {
        QString linia = polski ? PrzywrocDiakrytyki(linie[i]) : linie[i];
        // Tested before the time is put in front, because afterwards a table row on the first line
        // would no longer begin with "|".
        const bool stala = linia.startsWith(u'|');
        if (i == 0) linia.prepend(czas);
        DopiszBlok(linia, FormatLinii(kolor, stala));
    }
}

void DopiszDoCzatuKolorem(const QString& tekst, const QColor& kolor)
{
    QTextDocument* d = DziennikCzatu();
    if (!d) return;
    QTextCursor c(d);
    c.movePosition(QTextCursor::End);
    // Starts from the format at the end of the document and changes the colour alone, so the font
    // follows the line printed before.
    QTextCharFormat f = c.charFormat();
    f.setForeground(kolor);
    DopiszBlok(tekst, f);
}

QString PlikLoguAsystenta()
{
    const QString f = FolderDanych();
    return f.isEmpty() ? QString() : QDir(f).filePath(QStringLiteral("asystent_log.txt"));
}

QString PlikDziennikaAsystenta()
{
    const QString f = FolderDanych();
    return f.isEmpty() ? QString() : QDir(f).filePath(QStringLiteral("asystent_dziennik.txt"));
}

void ZacznijNowyPrzebiegLogu()
{
    QMutexLocker l(&ZamekAsystenta());
    pierwszyWpisPrzebiegu = true;
}

void ZapiszLogAsystenta(const QString& znacznik, const QString& tekstJawny)
{
    // No password or key read this run reaches the log, whatever the caller passed.
    const QString tekst = platform::MaskujSekrety(tekstJawny);
    QMutexLocker l(&ZamekAsystenta());
    Log().append({znacznik, tekst});
    // Returns after the entry is kept in memory but before the run flag is touched, so the batch
    // mode writes no file and no session header.
    if (selftest::TrybWsadowy) return;
    const QString plik = PlikLoguAsystenta();
    if (plik.isEmpty()) return;
    const QDateTime teraz = QDateTime::currentDateTime();
    // The size is examined just once per run, so the file may grow past the limit during a run and
    // is deleted at the first entry of a later one. A file of exactly 1000000 bytes is kept.
    if (pierwszyWpisPrzebiegu) {
        pierwszyWpisPrzebiegu = false;
        const QFileInfo fi(plik);
        if (fi.exists() && fi.size() > kMaksLogu) QFile::remove(plik);
        Dopisz(plik, QStringLiteral("\r\n========== SESJA ") + teraz.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                         + QStringLiteral(" ==========\r\n"));
    }
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("  |  "));
    t.replace(u'\n', QStringLiteral("  |  "));
    // Cut after the line breaks were widened, so they count towards the limit; the note adds 13
    // characters, giving at most 1813. The copy in memory stays whole.
    if (t.size() > kMaksWpisuLogu) t = t.left(kMaksWpisuLogu) + QStringLiteral(" ...[obciete]");
    Dopisz(plik, teraz.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("  ") + znacznik + QStringLiteral(": ")
                     + t + QStringLiteral("\r\n"));
}

// Unlike the log, the diary keeps line breaks and full length, and is written in the batch mode
// too.
void DopiszDoDziennika(const QString& znacznik, const QString& tekstJawny)
{
    const QString plik = PlikDziennikaAsystenta();
    if (plik.isEmpty()) return;
    const QString tekst = platform::MaskujSekrety(tekstJawny);
    QMutexLocker l(&ZamekAsystenta());
    Dopisz(plik, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral(" [")
                     + znacznik + QStringLiteral("] ") + tekst + QStringLiteral("\r\n"));
}

QString PodajImieUzytkownika()
{
    const QString nazwa = StanOknaGlownego.Label36.trimmed();
    if (nazwa.isEmpty()) return {};
    const qsizetype spacja = nazwa.indexOf(u' ');
    // "ADMIN PC" has its blank at 5, so "ADMIN" is taken and becomes "admin", then "Admin". A
    // first letter outside a-z stays small.
    QString imie = (spacja < 0 ? nazwa : nazwa.left(spacja)).toLower();
    if (!imie.isEmpty() && imie[0] >= u'a' && imie[0] <= u'z') imie[0] = imie[0].toUpper();
    return imie;
}

QString PodajNazweUzytkownika()
{
    const QString imie = PodajImieUzytkownika();
    return imie.isEmpty() ? WybierzTekstJezyka(QStringLiteral("moj uzytkownik"), QStringLiteral("my user")) : imie;
}


const QStringList& OdpowiedziAsystenta() { return Odpowiedzi(); }

const QList<QPair<QString, QString>>& LogAsystenta() { return Log(); }

const QList<QPair<QString, bool>>& LinieCzatu() { return Czat(); }

void WyczyscSesje()
{
    Odpowiedzi().clear();
    {
        // The inner block releases the lock as soon as the shared log is cleared. The log files
        // and the chat document are not touched.
        QMutexLocker l(&ZamekAsystenta());
        Log().clear();
    }
    Czat().clear();
    OstatniePytanie.clear();
    PytanieProgramu = false;
    PytanieOczekujace.clear();
    StanAnalizy = 0;
    AnalizaCicha = false;
    OstatniaOdpowiedz.clear();
    HistoriaRozmowy.clear();
    OfertaZgloszenia = false;
    TrescOfertyZgloszenia.clear();
}

}  // namespace assistant
