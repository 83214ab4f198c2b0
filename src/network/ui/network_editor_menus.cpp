// The editor's right-click menus (the canvas menu and the menu of one fitting),
// each rebuilt as it opens with its handlers checking their indexes again, and
// the notes written on the drawing with their dialog.
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/view.h"
#include "network/engine/catalogues.h"
#include "network/engine/model.h"

#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace network {

namespace {
QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }
}  // namespace

// The enabled states below are fixed while the menu is built, so it has to be rebuilt before each
// showing or they describe an older selection.
void TForm60::BudujMenuRysunku()
{
    if (!FMenuRys) return;
    // QMenu::clear deletes the actions the menu owns, and their connections go with them, so
    // repeated rebuilding does not pile up handlers.
    FMenuRys->clear();
    // Copy and delete share this condition: a non-zero selection count, or a single current node
    // or segment. An index of -1 means none, and 0 is a valid element.
    const bool cos = LiczbaZaznaczonych() > 0 || FStan.FZaznW >= 0 || FStan.FZaznO >= 0;
    QAction* a = FMenuRys->addAction(W(u"Kopiuj zaznaczone", u"Copy selection") + QStringLiteral("\tCtrl+C"));
    a->setObjectName(QStringLiteral("MenuKopiuj"));
    a->setEnabled(cos);
    connect(a, &QAction::triggered, this, [this] {
        // FLiczy is read when the item fires, not when the menu is built, because its state can
        // differ between the two moments.
        if (!FLiczy) KopiujZaznaczone();
    });
    a = FMenuRys->addAction(W(u"Wklej", u"Paste") + QStringLiteral("\tCtrl+V"));
    a->setObjectName(QStringLiteral("MenuWklej"));
    a->setEnabled(!FSchowekWez.isEmpty());
    connect(a, &QAction::triggered, this, [this] {
        if (!FLiczy) WklejZeSchowka();
    });
    FMenuRys->addSeparator();
    a = FMenuRys->addAction(W(u"Wstaw tekst tutaj…", u"Insert text here…"));
    a->setObjectName(QStringLiteral("MenuWstawTekst"));
    connect(a, &QAction::triggered, this, [this] {
        // FMenuX and FMenuY are read at the click and hold screen coordinates; WstawNotatke turns
        // them into model coordinates.
        if (!FLiczy) WstawNotatke(FMenuX, FMenuY);
    });
    FMenuRys->addSeparator();
    a = FMenuRys->addAction(W(u"Przywróć opisy na miejsce", u"Reset label positions"));
    a->setObjectName(QStringLiteral("MenuPrzywrocOpisy"));
    connect(a, &QAction::triggered, this, [this] {
        if (!FLiczy) PrzywrocOpisy();
    });
    FMenuRys->addSeparator();
    a = FMenuRys->addAction(W(u"Usuń zaznaczone", u"Delete selection") + QStringLiteral("\tDel"));
    a->setObjectName(QStringLiteral("MenuUsunZaznaczone"));
    a->setEnabled(cos);
    connect(a, &QAction::triggered, this, [this] { btnUsunClick(); });
}

// The target is the pair FMenuOdc and FMenuArmIdx, which must be set before the menu opens. If the
// pair no longer names a fitting, the menu is left empty.
void TForm60::BudujMenuArmatury()
{
    if (!FMenuArm) return;
    FMenuArm->clear();
    const int s = FMenuOdc, k = FMenuArmIdx;
    // The order of the tests matters: the segment index is proved valid before Odcinki[s] is read
    // for its fitting count.
    if (s < 0 || s >= Odcinki.size() || k < 0 || k >= Odcinki[s].IleArm) return;
    const int rodzaj = Odcinki[s].Arm[k].Rodzaj;
    QAction* t = FMenuArm->addAction(NazwaArm(rodzaj));
    t->setObjectName(QStringLiteral("MenuTytulArm"));
    // Disabled because it only serves as a heading that names the fitting.
    t->setEnabled(false);
    FMenuArm->addSeparator();
    if (CzyMaszyna(rodzaj)) {
        QAction* w = FMenuArm->addAction(W(u"Wykres rozkładu ciśnień…", u"Pressure distribution chart…"));
        w->setObjectName(QStringLiteral("MenuWykres"));
        FMenuArm->setDefaultAction(w);
        connect(w, &QAction::triggered, this, [this] { MenuWykresClick(); });
        FMenuArm->addSeparator();
    }
    QAction* z = FMenuArm->addAction(W(u"Zmień parametr…", u"Edit parameter…"));
    z->setObjectName(QStringLiteral("MenuZmienParametr"));
    connect(z, &QAction::triggered, this, [this] { MenuZmienParametrClick(); });
    QAction* u = FMenuArm->addAction(W(u"Usuń element", u"Remove item"));
    u->setObjectName(QStringLiteral("MenuUsunElement"));
    connect(u, &QAction::triggered, this, [this] { MenuUsunElementClick(); });
}

void TForm60::MenuZmienParametrClick()
{
    // The pair is read again here rather than captured at build time, and checked against the
    // present lists before it is used.
    const int s = FMenuOdc, k = FMenuArmIdx;
    if (FLiczy || s < 0 || s >= Odcinki.size() || k < 0 || k >= Odcinki[s].IleArm) return;
    EdytujStrateArm(s, k);
}

void TForm60::MenuUsunElementClick()
{
    const int s = FMenuOdc, k = FMenuArmIdx;
    if (FLiczy || s < 0 || s >= Odcinki.size() || k < 0 || k >= Odcinki[s].IleArm) return;
    // The others stay where they are: only Del spreads them again.
    if (UsunArm(s, k)) {
        // Fittings are addressed by position, so after a removal the stored index may name another
        // fitting of this segment. A fitting selected on a different segment is unaffected and
        // stays selected.
        if (FStan.FZaznArmO == s) FStan.FZaznArmO = FStan.FZaznArmI = -1;
        // The results no longer match the drawing, so they are marked stale before the window is
        // refreshed.
        InstalacjaPoliczona = false;
        Odswiez();
    }
}

// ---- notes --------------------------------------------------------------------------------

int TForm60::WstawNotatke(int x, int y)
{
    double X = 0, Z = 0;
    EkranNaModel(x, y, X, Z);
    // The note exists with placeholder text before the dialog opens. Cancelling the dialog
    // therefore keeps it, and only confirming a blank text removes it.
    const int i = DodajNotatke(W(u"nowa notatka", u"new note"), X, Z);
    FStan.FZaznNot = i;
    // Counted after the insertion, so a smaller count afterwards means the dialog deleted the
    // note. With 4 notes including the new one, 3 after editing gives -1 as the result.
    const int przed = Notatki.size();
    EdytujNotatke(i);
    Przerysuj();
    if (Notatki.size() < przed) {
        FStan.FZaznNot = -1;
        return -1;
    }
    return i;
}

void TForm60::EdytujNotatke(int i)
{
    // In the self-test mode no dialog may block the run, so the note is left as it is.
    if (TrybSymulacjiRV || i < 0 || i >= Notatki.size()) return;
    // The dialog is freed on every return path, and its child widgets with it. The fields can
    // still be read after it closes, because it lives until the end of this method.
    auto d = std::make_unique<QDialog>(this);
    d->setObjectName(QStringLiteral("FNotatka"));
    d->setWindowTitle(W(u"Notatka na rysunku", u"Drawing note"));
    d->setModal(true);
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setFixedSize(460, 250);
    // The offset is half of the fixed 460 by 250 size, which centres the dialog on the available
    // screen area.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        d->move(s->availableGeometry().center() - QPoint(230, 125));
    auto* l = new QLabel(W(u"Tekst (Enter = nowa linia):", u"Text (Enter = new line):"), d.get());
    l->setGeometry(12, 10, 430, 15);
    auto* memo = new QPlainTextEdit(d.get());
    memo->setObjectName(QStringLiteral("memNotatka"));
    memo->setGeometry(12, 30, 436, 140);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The stored text is split into lines for the editor; ZlaczLinie does the reverse when the
    // dialog is accepted.
    memo->setPlainText(PodzielNaLinie(Notatki[i].Tekst).join(QLatin1Char('\n')));
    auto* lr = new QLabel(W(u"Wielkość liter", u"Font size"), d.get());
    lr->setGeometry(12, 184, 100, 15);
    auto* rozmiar = new QComboBox(d.get());
    rozmiar->setObjectName(QStringLiteral("cbRozmiar"));
    rozmiar->setGeometry(120, 180, 80, 24);
    for (int r = 7; r <= 16; ++r) rozmiar->addItem(QString::number(r));
    // The list starts at 7, so the index is the size minus 7. A stored 10 selects index 3, and an
    // out-of-range 20 is clamped to 16, index 9.
    rozmiar->setCurrentIndex(std::clamp(Notatki[i].Rozmiar, 7, 16) - 7);
    auto* ok = new QPushButton(QStringLiteral("OK"), d.get());
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setGeometry(240, 210, 95, 30);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, d.get(), &QDialog::accept);
    auto* anuluj = new QPushButton(W(u"Anuluj", u"Cancel"), d.get());
    anuluj->setObjectName(QStringLiteral("btnAnuluj"));
    anuluj->setGeometry(345, 210, 95, 30);
    connect(anuluj, &QPushButton::clicked, d.get(), &QDialog::reject);
    if (PokazDialog(d.get()) != QDialog::Accepted) return;
    // The dialog was modal, but the index is checked again all the same.
    if (i >= Notatki.size()) return;
    const QString tekst = memo->toPlainText();
    // A text of nothing but white space counts as empty and deletes the note, which is how
    // WstawNotatke can end up without one.
    if (tekst.trimmed().isEmpty()) {
        UsunNotatke(i);
        if (FStan.FZaznNot == i) FStan.FZaznNot = -1;
    } else {
        Notatki[i].Tekst = ZlaczLinie(tekst);
        // The reverse of the index above: 3 gives size 10. A combo with no choice reports -1,
        // which is raised to 0 and gives 7.
        Notatki[i].Rozmiar = 7 + std::max(0, rozmiar->currentIndex());
    }
    Przerysuj();
}

// Zeroes the label offsets and unhides every label of nodes and segments. Only the picture
// changes, so the results stay valid.
void TForm60::PrzywrocOpisy()
{
    for (TWezelRV& w : Wezly) {
        w.EtykX = w.EtykY = 0;
        w.EtykUkryty = false;
    }
    for (TOdcinekRV& o : Odcinki) {
        o.EtykX = o.EtykY = 0;
        o.EtykUkryty = false;
    }
    Przerysuj();
}

}  // namespace network
