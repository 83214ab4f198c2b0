// The simulation window's run controls: the dates that set the simulated time
// and step, the checks of START, the run on a worker thread with its progress,
// pause, resume and stop, the inputs handed over when a control changes during
// the run, and the end of the run back on the UI thread.
#include "simulation/ui/simulation_windows.h"

#include "simulation/engine/results.h"
#include "simulation/engine/routines.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/numtext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace simulation {

// Runs the simulation on a worker thread while the window stays usable. BitBtn6Click checks the
// inputs, copies the controls into a snapshot and starts the run; the worker's callbacks only post
// queued calls, so widgets are touched on the UI thread. ZakonczRun joins the thread and shows the
// outcome, reached either by the queued end notice or by a wait. SymulacjaTrwa48 marks a run that
// still has to be ended this way. When the window goes away, FZywy is cleared first so that
// nothing more is posted to it.
bool SymulacjaTrwa48 = false;
bool PracaNiezapisana48 = false;
int DzienStartu48 = 1, MiesiacStartu48 = 1, DzienKonca48 = 31, MiesiacKonca48 = 12;
// Hours count from 1. The defaults are the first hour of day 1 and the first hour of day 365, (365
// - 1) * 24 + 1 = 8737.
int GodzinaStartuKlimatu48 = 1, GodzinaKoncaKlimatu48 = (365 - 1) * 24 + 1;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString L(int nr) { return core::TekstJezyka(nr, QString()); }

void Pokaz48(QWidget* okno, QMessageBox::Icon ikona, const QString& tytul, const QString& tekst)
{
    if (TForm48::Komunikat48) {
        TForm48::Komunikat48(ikona, tytul, tekst);
        return;
    }
    QMessageBox box(ikona, tytul, tekst, QMessageBox::Ok, okno);
    box.exec();
}

// "12" → 12; a text that does not parse counts as 0.
int Calkowita(const QString& t, bool* ok = nullptr)
{
    // The optional flag separates a typed 0 from an unreadable text. DatyChange needs that
    // difference; the date check at START treats both as 0.
    bool dobre = false;
    const int v = t.trimmed().toInt(&dobre);
    if (ok) *ok = dobre;
    return dobre ? v : 0;
}

// The result fields that START empties, so that no figures of an earlier run stand beside the new
// one.
const char* const kPolaWynikow[] = {"Edit22", "Edit23", "Edit24", "Edit108", "Edit114", "Edit19", "Edit18",
                                    "Edit9",  "Edit52", "Edit53", "Edit71",  "Edit70",  "Edit20", "Edit109",
                                    "Edit115", "Edit110", "Edit116", "Edit111", "Edit117", "Edit54"};

}  // namespace

// Call this once: a second call would connect the handlers again and run each of them twice.
void TForm48::UtworzKontrolkiRunu()
{
    for (const char* n : {"Edit104", "Edit105", "Edit106", "Edit107"})
        connect(K<QLineEdit>(n), &QLineEdit::textChanged, this, [this] { DatyChange(); });
    connect(K<QLineEdit>("Edit21"), &QLineEdit::textChanged, this, [this] { Edit21Change(); });
    connect(K<QPushButton>("BitBtn6"), &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(K<QPushButton>("BitBtn7"), &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(K<QPushButton>("BitBtn4"), &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(K<QPushButton>("BitBtn5"), &QPushButton::clicked, this, [this] { BitBtn5Click(); });
}

void TForm48::PodlaczZmianyRunu()
{
    // A control changed while a run goes hands the run its new inputs.
    const auto zmiana = [this] {
        // Run stays allocated after it ends, so the flag is needed as well. The run gets a
        // complete new snapshot, not just the changed value.
        if (Run && SymulacjaTrwa48) Run->replaceSnapshot(Migawka());
    };
    // Only controls that exist at this moment are connected, so this must come after the window's
    // controls are built.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) connect(b, &QAbstractButton::toggled, this, zmiana);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty()) connect(e, &QLineEdit::textChanged, this, zmiana);
}

void TForm48::DatyChange()
{
    const auto pole = [this](const char* n) { return findChild<QLineEdit*>(QString::fromLatin1(n))->text(); };
    int v[4];
    const char* nazwy[4] = {"Edit104", "Edit105", "Edit106", "Edit107"};
    int* cele[4] = {&DzienStartu48, &MiesiacStartu48, &DzienKonca48, &MiesiacKonca48};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = Calkowita(pole(nazwy[i]), &ok);
        // A field may be empty while it is being retyped. The climate hours and Edit21 then keep
        // their last values until all four fields can be read.
        if (!ok) return;
        *cele[i] = v[i];
    }
    // The first hour of a day of the year: day 32 gives (32 - 1) * 24 + 1 = 745.
    GodzinaStartuKlimatu48 = (DzienRoku48(MiesiacStartu48, DzienStartu48) - 1) * 24 + 1;
    GodzinaKoncaKlimatu48 = (DzienRoku48(MiesiacKonca48, DzienKonca48) - 1) * 24 + 1;
    // Seconds from the first hour of the start day to the first hour of the end day, so equal
    // dates give 0. The default dates give 8736 * 3600 = 31449600. A changed text triggers
    // Edit21Change, which sets the step.
    findChild<QLineEdit*>(QStringLiteral("Edit21"))
        ->setText(QString::number(qint64(GodzinaKoncaKlimatu48 - GodzinaStartuKlimatu48) * 3600));
}

void TForm48::Edit21Change()
{
    double Tt = 0;
    // An unreadable time leaves the label and the step as they are.
    if (!numtext::TryStrToFloat(findChild<QLineEdit*>(QStringLiteral("Edit21"))->text(), Tt)) return;
    findChild<QLabel*>(QStringLiteral("Label194"))
        ->setText(QStringLiteral("=") + numtext::FloatToStr(numtext::RoundHalfEven(Tt / 3600.0, 1)) + QStringLiteral("h"));
    // The step starts at 10 and grows by 10 for each full 864000 s, up to 100. A time of 86400
    // gives q = 0 and a step of 10; 864000 gives q = 1 and 20; 31449600 gives q = 36, and the
    // resulting 370 is cut to 100.
    const double q = std::floor(numtext::RoundHalfEven(Tt, 0) / 864000.0);
    const double dt = std::min(100.0, 10.0 * (q + 1));
    findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(numtext::FloatToStr(dt));
}

// Copies the inputs by value, so the worker needs no access to widgets. It starts from the default
// snapshot, so a name with no control here keeps its default if it has one.
RunSnapshot TForm48::Migawka() const
{
    RunSnapshot m = DomyslnaMigawka();
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty()) m.teksty.insert(e->objectName(), e->text());
    for (const QComboBox* c : findChildren<QComboBox*>())
        if (!c->objectName().isEmpty()) m.teksty.insert(c->objectName(), c->currentText());
    // Other buttons are left out; only check boxes and radio buttons carry a choice.
    for (const QAbstractButton* b : findChildren<QAbstractButton*>())
        if ((qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) && !b->objectName().isEmpty())
            m.zaznaczone.insert(b->objectName(), b->isChecked());
    if (Form52) Form52->DolaczDoMigawki(m);
    if (Form56) {
        if (auto* e = Form56->findChild<QLineEdit*>(QStringLiteral("Edit6"))) m.mostkiProcent = e->text();
        if (auto* c = Form56->findChild<QCheckBox*>(QStringLiteral("CheckBox7"))) m.mostkiWlaczone = c->isChecked();
    }
    m.systemJednostek = core::InterfaceState::instance().unitSystem();
    m.DzienStartu48 = DzienStartu48;
    m.MiesiacStartu48 = MiesiacStartu48;
    m.GodzinaStartuKlimatu48 = GodzinaStartuKlimatu48;
    m.AzymutyScian48 = AzymutyScian48;
    DolaczGlobalne(m);
    return m;
}

void TForm48::BitBtn6Click()
{
    // START during a run does nothing; the running simulation goes on.
    if (SymulacjaTrwa48) return;
    // With RadioButton31 checked, a country and a city must be chosen; an empty text or the
    // "WYBIERZ" entry does not count. This comes before the result fields are cleared, so a
    // refusal here keeps the earlier results on screen.
    if (auto* r = findChild<QRadioButton*>(QStringLiteral("RadioButton31")); r && r->isChecked()) {
        const QString wybierz = core::TekstJezyka(2000, QStringLiteral("WYBIERZ"));
        const QString kraj = ComboBox3->currentText(), miasto = ComboBox2->currentText();
        if (kraj.isEmpty() || miasto.isEmpty() || kraj == wybierz || miasto == wybierz) {
            Pokaz48(this, QMessageBox::Information, QStringLiteral("VY GRAF info"), L(1841));
            return;
        }
    }
    for (const char* n : kPolaWynikow)
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(n))) e->clear();

    // The date check (all four 0: no check).
    const auto data = [this](const char* n) { return Calkowita(findChild<QLineEdit*>(QString::fromLatin1(n))->text()); };
    const int sd = data("Edit104"), sm = data("Edit105"), ed = data("Edit106"), em = data("Edit107");
    if (sd != 0 || sm != 0 || ed != 0 || em != 0) {
        QString blad;
        bool zla = true;
        // The start date is checked first, then the end date, then their order, and only the first
        // problem is reported. PoprawnaData48 takes the month before the day. Equal dates pass,
        // since only a later start is refused.
        if (!PoprawnaData48(sm, sd)) blad = L(2347) + kCRLF + L(2348);
        else if (!PoprawnaData48(em, ed)) blad = L(2350) + kCRLF + L(2348);
        else if (DzienRoku48(sm, sd) > DzienRoku48(em, ed)) blad = L(2351);
        else zla = false;
        if (zla) {
            Pokaz48(this, QMessageBox::Warning, L(2349), blad);
            return;
        }
    }

    // The run on a worker; everything it reports comes back queued.
    CzekajNaKoniecRunu();
    // The worker reads its own copy of the language lines, not the shared table. The copy lives as
    // long as the callback that holds it and includes index IleTekstowJezyka, hence the + 1.
    auto linie = std::make_shared<std::vector<QString>>(core::TekstyJezyka, core::TekstyJezyka + core::IleTekstowJezyka + 1);
    RunCallbacks cb;
    cb.linia = [linie](int n) { return n >= 0 && n < int(linie->size()) ? (*linie)[std::size_t(n)] : QString(); };
    // A handle to the same flag that ZatrzymajRunPrzedZamknieciem clears. Each callback that
    // reaches the window tests it before posting.
    auto zywy = FZywy;
    cb.wiadomosc = [this, zywy](const RunMessage& w) {
        if (!zywy->load()) return;
        QMetaObject::invokeMethod(this, [this, w] {
            const QMessageBox::Icon ikona = w.ikona == RunMessage::Ikona::Ostrzezenie ? QMessageBox::Warning
                                            : w.ikona == RunMessage::Ikona::Blad     ? QMessageBox::Critical
                                                                                      : QMessageBox::Information;
            Pokaz48(this, ikona, w.tytul, w.tekst);
        }, Qt::QueuedConnection);
    };
    cb.start = [this, zywy](std::int64_t NS, double dataStartu) {
        if (!zywy->load()) return;
        QMetaObject::invokeMethod(this, [this, NS, dataStartu] {
            // The progress bar takes an int while steps are 64-bit, so the range stops at the
            // largest int. Progress values are cut to that maximum in the same way.
            ProgressBar1->setRange(0, int(std::min<std::int64_t>(NS, std::numeric_limits<int>::max())));
            ProgressBar1->setValue(0);
            // A start notice delivered after the run was ended must not set up the charts again.
            if (SymulacjaTrwa48) UstawStartWykresow48(dataStartu, NS);
        }, Qt::QueuedConnection);
    };
    cb.postep = [this, zywy](std::int64_t s) {
        if (!zywy->load()) return;
        QMetaObject::invokeMethod(this, [this, s] { ProgressBar1->setValue(int(std::min<std::int64_t>(s, ProgressBar1->maximum()))); },
                                  Qt::QueuedConnection);
    };
    // The charts start empty and take the run's records as they are finished.
    WyczyscSerie48();
    FStartRunuOdebrany = false;
    FIpSerii = core::CzyIP();
    Run = std::make_unique<RoomSimulationRun>(Migawka(), std::move(cb));
    // A pause pressed before START is handed over here, so the run begins paused.
    Run->UstawPauzeSymulacji(PauzaSymulacji);
    // Set before the thread starts, because ZakonczRun returns at once while this is false.
    SymulacjaTrwa48 = true;
    // The thread uses this bare pointer, so Run must not be replaced before the thread is joined.
    RoomSimulationRun* run = Run.get();
    FZegarSerii->start();
    // The end of this run reaches the window queued; when the window already
    // ended it (a wait on close) and started another, the late notice belongs
    // to no run and must not wait for the new one.
    const std::uint64_t nr = ++FNrRunu;
    // Assigning to a std::thread that is still joinable terminates the program. ZakonczRun joins
    // the previous one before it clears SymulacjaTrwa48, and START goes no further while that flag
    // is set.
    FWatek = std::thread([this, run, zywy, nr] {
        run->run();
        if (zywy->load())
            QMetaObject::invokeMethod(this, [this, nr] {
                if (nr == FNrRunu) ZakonczRun();
            }, Qt::QueuedConnection);
    });
}

void TForm48::ZakonczRun()
{
    if (!SymulacjaTrwa48) return;  // already handled by a wait
    // The join comes before the outcome is read: afterwards the worker can no longer change it.
    if (FWatek.joinable()) FWatek.join();
    SymulacjaTrwa48 = false;
    FZegarSerii->stop();
    // The first synchronisation tick after a run takes a fresh snapshot.
    FSynchronizacjaStart = false;
    if (!Run) return;
    const RunOutcome& o = Run->wynik();
    PauzaSymulacji = false;
    // The reports show what this run read and reached, a stopped run too.
    if (o.wynik != RunResult::Refused && o.wynik != RunResult::NotRun) WartosciRaportu48 = o.stan.raport;
    // A stopped run empties its charts and shows no results, although its report values were
    // stored just above.
    if (o.wynik == RunResult::Stopped) {
        ProgressBar1->setValue(0);
        WyczyscSerie48();
        UkryjObrazkiStanu48();
        return;
    }
    // When a wait ended the run, the queued start notice may not have arrived yet. The chart start
    // is then taken from the outcome, before the records are added.
    if (!FStartRunuOdebrany && o.NS >= 0) UstawStartWykresow48(o.DataStartuWykresu48, o.NS);
    // The series timer is already stopped, so records it has not yet picked up are added here.
    DopiszRekordy48();
    UkryjObrazkiStanu48();
    if (o.wynik == RunResult::Finished) ProgressBar1->setValue(ProgressBar1->maximum());
    if (o.KlimatWczytany) KlimatWczytany = true;
    PokazWynikiRunu(KoniecRunu48(o, core::CzyIP(), [](int n) { return L(n); }));
}

void TForm48::UstawStartWykresow48(double dataStartu, std::int64_t NS)
{
    // The queued start notice and ZakonczRun can both get here for the same run; the first one
    // sets the charts up and the second is ignored.
    if (FStartRunuOdebrany) return;
    // One more than the step count: an NS of 10 reserves 11 points.
    RezerwujSerie48(NS + 1);
    DataStartuWykresu48 = dataStartu;
    UstawOsCzasu();
    FStartRunuOdebrany = true;
}

void TForm48::CzekajNaKoniecRunu()
{
    // Blocks the UI thread until the worker is done and does not ask it to stop. A caller that
    // wants a quick end must request the stop first, as reject and closeEvent do.
    if (SymulacjaTrwa48) ZakonczRun();
}

void TForm48::ZatrzymajRunPrzedZamknieciem()
{
    // The order matters: first no new calls to the window, then the stop request, then the join.
    // ZakonczRun is not used here, so no results are shown.
    FZywy->store(false);
    if (Run) Run->UstawStopSymulacji(true);
    if (FWatek.joinable()) FWatek.join();
    SymulacjaTrwa48 = false;
}

void TForm48::BitBtn7Click()
{
    // Only a request. The run ends when the worker returns and its queued notice reaches
    // ZakonczRun.
    if (SymulacjaTrwa48 && Run) Run->UstawStopSymulacji(true);
}

void TForm48::BitBtn4Click()
{
    // Kept in the window as well, so that a pause without a run applies to the next START.
    // ZakonczRun resets it.
    PauzaSymulacji = true;
    if (SymulacjaTrwa48 && Run) Run->UstawPauzeSymulacji(true);
}

void TForm48::BitBtn5Click()
{
    PauzaSymulacji = false;
    if (Run) Run->UstawPauzeSymulacji(false);
}

void TForm48::reject()
{
    if (SymulacjaTrwa48 && Run) {
        Run->UstawStopSymulacji(true);
        CzekajNaKoniecRunu();
    }
    QDialog::reject();
}

void TForm48::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent may itself call reject. The run has been ended by then and the flag is
    // false, so the stop and the wait are not repeated.
    if (SymulacjaTrwa48 && Run) {
        Run->UstawStopSymulacji(true);
        CzekajNaKoniecRunu();
    }
    QDialog::closeEvent(e);
}

}  // namespace simulation
