#pragma once
// The training report's window: the dialog in which the user sees and edits
// the conversation, says what result was expected and may leave an e-mail
// address, and the upload of the report to the maker's FTP server.
#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace assistant {

class FormZgloszenie : public QDialog {
    Q_OBJECT
public:
    explicit FormZgloszenie(const QString& tekst, QWidget* parent = nullptr);
    QPlainTextEdit* MemoDialog = nullptr;
    QPlainTextEdit* MemoRezultat = nullptr;
    QLineEdit* EditEmail = nullptr;
    QPushButton* BtnWyslij = nullptr;
    QPushButton* BtnAnuluj = nullptr;
};

// Shows the dialog modally with `tekst` in its first box; on Send writes and
// uploads the report and tells the user how it went, on Cancel does nothing.
void PokazOknoZgloszenia(const QString& tekst);

// Writes the report file (vy_ai_trening.txt in the run's private temporary
// folder) and stores it on the server of the settings "Software\VY GRAF\FTP"
// through the main window's FTP client as "ai_trening_<date>_<time>.txt".
// True only when both succeeded; the file stays after a failed upload.
bool WyslijZgloszenieTreningowe(const QString& tresc, const QString& email);
// Where the last report was written (empty when none could be).
QString PlikOstatniegoZgloszenia();

// The information box after a successful upload ("VY GRAF"); tests replace it.
extern std::function<void(const QString& tekst)> InformacjaZgloszenia;

// Installs PokazOknoZgloszenia as the assistant's report window.
void ZainstalujOknoZgloszenia();

}  // namespace assistant
