// The exceedance report window: caption line 2307, the report's lines in a
// memo without wrapping, in the font table's monospace font.
#include "simulation/ui/exceedance_report.h"

#include "simulation/engine/results.h"

#include "core/language_table.h"
#include "platform/gui/font_table.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace simulation {

// Turns the hour counts and the list of a run into text through LinieRaportuPrzekroczen48 and
// shows it in a dialog that lives for one call of PokazRaportPrzekroczen48. The hook declared
// here, when set, gets the finished dialog after its construction and before its event loop
// starts.
std::function<void(TRaportPrzekroczen48&)> PrzedPokazaniemRaportu48;

TRaportPrzekroczen48::TRaportPrzekroczen48(int godziny, int godzinyT, int godzinyRH, const QStringList& lista,
                                           QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RaportPrzekroczen48"));
    setWindowTitle(core::TekstJezyka(2307, QString()));
    resize(760, 500);
    auto* u = new QVBoxLayout(this);
    u->setContentsMargins(0, 0, 0, 0);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo1"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(platform::RodzinaCzcionki(QStringLiteral("Consolas")), 9);
    f.setStyleHint(QFont::Monospace);
    Memo->setFont(f);
    const auto linia = [](int n) { return core::TekstJezyka(n, QString()); };
    Memo->setPlainText(LinieRaportuPrzekroczen48(godziny, godzinyT, godzinyRH, lista, linia).join(QLatin1Char('\n')));
    u->addWidget(Memo);
    // The offset uses the size set by resize above: 760 × 500 gives a shift of 380 and 250 from
    // the screen's centre. Without a primary screen the position is left to the platform.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(width() / 2, height() / 2));
}

void PokazRaportPrzekroczen48(int godziny, int godzinyT, int godzinyRH, const QStringList& lista)
{
    // The dialog lives on the stack and exec blocks until it closes, so a reference kept by the
    // hook is dead after this call.
    TRaportPrzekroczen48 okno(godziny, godzinyT, godzinyRH, lista);
    okno.setModal(true);
    if (PrzedPokazaniemRaportu48) PrzedPokazaniemRaportu48(okno);
    okno.exec();
}

}  // namespace simulation
