// The main window's process animation: the speed slider sets Timer2; each tick
// writes the flow labels' texts, moves the common phase and paints the markers
// onto the chart image square by square (chart/process_animation.h), and only
// those squares of Image1 repaint.
#include "mainwindow/ui/main_window.h"

#include "chart/chart_document.h"
#include "chart/chart_gestures.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_layer.h"
#include "chart/flow_labels.h"
#include "chart/point_commands.h"
#include "chart/process_animation.h"
#include "chart/protractor.h"
#include "chart/redraw.h"
#include "chart/theme.h"
#include "chart/user_zones.h"
#include "chart/view_commands.h"
#include "core/interface_state.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QSlider>
#include <QTimer>

namespace {

// Repaints the squares a tick changed straight from the chart image, while the
// label still shows the picture the tick drew on (the refresh and the other
// writers give it a new one, which it then paints itself).
class TFiltrMalowaniaAnimacji : public QObject {
public:
    TFiltrMalowaniaAnimacji(TForm25* okno) : QObject(okno), okno_(okno) {}
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        // Nothing once the window is being destroyed (it is no longer Form25 then).
        if (Form25 != okno_) return false;
        if (zdarzenie->type() != QEvent::Paint || obiekt != okno_->Image1) return false;
        if (okno_->KluczObrazuAnimacji == 0) return false;
        const QPixmap obraz = okno_->Image1->pixmap();
        if (obraz.cacheKey() != okno_->KluczObrazuAnimacji || obraz.size() != ObrazWykresu.size()) {
            okno_->KluczObrazuAnimacji = 0;
            return false;
        }
        const QRect r = static_cast<QPaintEvent*>(zdarzenie)->rect();
        QPainter p(okno_->Image1);
        p.drawImage(r, ObrazWykresu, r);
        return true;
    }

private:
    TForm25* okno_;
};

}  // namespace

void TForm25::PodepnijAnimacje()
{
    if (Timer2) return;
    auto* pasek = findChild<QWidget*>(QStringLiteral("PasekOpcji"));
    TrackBar1 = new QSlider(Qt::Horizontal, pasek ? pasek : centralWidget());
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, kKoniecSuwakaAnimacji);
    TrackBar1->setValue(200);
    // It yields its width first when the option strip runs short.
    TrackBar1->setMinimumWidth(24);
    TrackBar1->setMaximumWidth(120);
    TrackBar1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    TrackBar1->setToolTip(QStringLiteral("ANIMATION SPEED"));
    if (auto* uklad = pasek ? qobject_cast<QBoxLayout*>(pasek->layout()) : nullptr) {
        // Right of the flow-text boxes (the last of them is CheckBox11).
        const int za = CheckBox(11) ? uklad->indexOf(CheckBox(11)) : -1;
        uklad->insertWidget(za >= 0 ? za + 1 : uklad->count(), TrackBar1);
    }
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    const char* podpowiedzi[][2] = {{"CheckBox3", "Show Airflow During Animation"},
                                    {"CheckBox4", "Show Total Heat During Animation"},
                                    {"CheckBox5", "Show Sensible Heat During Animation"},
                                    {"CheckBox6", "Show Latent Heat During Animation"},
                                    {"CheckBox11", "Show Moisture During Animation"}};
    for (const auto& p : podpowiedzi)
        if (auto* c = findChild<QCheckBox*>(QLatin1String(p[0]))) c->setToolTip(QString::fromLatin1(p[1]));
    if (CheckBox(11)) CheckBox(11)->setChecked(true);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    Image1->installEventFilter(new TFiltrMalowaniaAnimacji(this));
    // The refresh's start-up duties start the timer.
}

void TForm25::UstawTimerAnimacji()
{
    if (!Timer2 || !TrackBar1) return;
    const std::optional<int> interwal = InterwalAnimacji(TrackBar1->value());
    if (!interwal) {
        Timer2->stop();
        return;
    }
    Timer2->setInterval(*interwal);
    if (!Timer2->isActive()) Timer2->start();
}

void TForm25::TrackBar1Change() { UstawTimerAnimacji(); }

void TForm25::CheckBox1Click()
{
    StanOknaGlownego.CheckBox1 = CheckBox(1)->isChecked();
    UstawieniaWykresu.CheckBox20 = CheckBox(1)->isChecked();
    if (CheckBox(1)->isChecked()) return;
    for (int n = 1; n <= 20; ++n) UkryjEtykietyPrzemiany(n);
    FormActivate();
}

// The flow texts follow the ticked boxes at the next tick; the latent-heat box
// renews them at once.
void TForm25::CheckBox6Click() { OdswiezEtykietyPrzeplywu(); }

bool TForm25::WykresZajetyDlaAnimacji() const
{
    return PrzesuwaniePunktu || PrzesuwanieWidoku || StanGestow.pan || PrzesuwanieElementu || PierwszyNaroznik ||
           RysowanieStrefy || PrzesuwanaEtykieta != 0 || CzyTrwaPrzeciaganie() || StanGestow.przemiana ||
           PrzesuwanieTabeli || RodzajNarzedzia != 0 || StanAnimacji.TrwaKrok;
}

void TForm25::OdswiezEtykietyPrzeplywu()
{
    TTekstyPrzeplywu pola;
    pola.V = CheckBox(3)->isChecked();
    pola.Qt = CheckBox(4)->isChecked();
    pola.Qs = CheckBox(5)->isChecked();
    pola.Ql = CheckBox(6)->isChecked();
    pola.Wt = CheckBox(11)->isChecked();
    const bool ip = core::InterfaceState::instance().ip();
    for (int j = 1; j <= std::min(IlePrzemian, 20); ++j) {
        if (!Wykres.Przemiany[j].Rysuj) {
            UkryjEtykietyPrzemiany(j);
            continue;
        }
        QLabel* l = Etykieta(j);
        // Its lines end with CR; a label breaks its lines at LF.
        const QString tekst = TekstEtykietyPrzeplywu(j, pola, ip).replace(QChar(13), QChar(10));
        if (l->text() != tekst) {
            l->setText(tekst);
            l->adjustSize();
        }
        StanOknaGlownego.EtykietyPrzemianWidoczne[j] = true;
        l->show();
    }
    UstalKonceAnimacji();
    // A process whose end names match no point has no place on the chart.
    for (int j = 1; j <= std::min(IlePrzemian, 20); ++j)
        if (Wykres.Przemiany[j].Rysuj && !StanAnimacji.KonceZnalezione[j]) UkryjEtykietyPrzemiany(j);
}

void TForm25::Timer2Timer()
{
    if (StanOknaGlownego.BezAnimacji) return;
    if (TrybBialejKartki) {
        for (int n = 1; n <= 20; ++n) UkryjEtykietyPrzemiany(n);
        return;
    }
    if (WykresZajetyDlaAnimacji()) return;
    StanAnimacji.TrwaKrok = true;
    struct TKoniecKroku {
        ~TKoniecKroku() { StanAnimacji.TrwaKrok = false; }
    } koniec;
    QCoreApplication::processEvents();
    if (Niszczenie) return;
    // The labels' look follows the theme; set again only when the theme changed,
    // so that a tick does not repaint all twenty.
    const QVariant motyw = property("MotywEtykietAnimacji");
    if (!motyw.isValid() || motyw.toBool() != CiemnyMotyw) {
        UstawWygladEtykietAnimacji();
        setProperty("MotywEtykietAnimacji", CiemnyMotyw);
    }
    if (!CheckBox(1)->isChecked()) return;
    try {
        OdswiezEtykietyPrzeplywu();
        if (!PrzesunFazeAnimacji(CzasZegaraMs(), CzasOstatniegoPowiekszenia)) return;
        if (!PrzesuwaniePunktu) RysujKropkiAnimacji();
    } catch (...) {
    }
}

void TForm25::RysujKropkiAnimacji()
{
    if (!CheckBox(1)->isChecked() || !KopiaObrazuWykresuAktualna || KopiaObrazuWykresu.size() != ObrazWykresu.size())
        return;
    const QPixmap pokazany = Image1->pixmap();
    if (pokazany.isNull() || pokazany.size() != ObrazWykresu.size()) return;
    const std::vector<QRect> zmiany = ::RysujKropkiAnimacji(ObrazWykresu, KopiaObrazuWykresu,
                                                           UstawieniaWykresu.RadioButton6, UstawieniaWykresu.ColorBox3,
                                                           KolorTlaWykresu);
    const bool strzalka = UstawieniaWykresu.RadioButton6;
    for (int j = 1; j <= std::min(IlePrzemian, 20); ++j) {
        if (!Wykres.Przemiany[j].Rysuj) continue;
        if (!StanAnimacji.Narysowana[j]) {
            UkryjEtykietyPrzemiany(j);
            continue;
        }
        QLabel* l = Etykieta(j);
        StanOknaGlownego.EtykietyPrzemianWidoczne[j] = true;
        l->show();
        const QPoint p = StanAnimacji.OstatniaKropka[j];
        UstawEtykietePrzeplywu(l, p.x(), p.y(), strzalka ? 28 : 22, strzalka ? 22 : 16, PrzesuniecieEtykiety[j].DX,
                               PrzesuniecieEtykiety[j].DY);
    }
    // Only the changed squares repaint, from the image the tick drew on.
    KluczObrazuAnimacji = pokazany.cacheKey();
    for (const QRect& r : zmiany) Image1->update(r);
}

void TForm25::UstawEtykietePrzeplywu(QLabel* etykieta, int x, int y, int odstepX, int odstepY, int dx, int dy)
{
    if (!etykieta) return;
    const QPoint p = PolozenieEtykietyPrzeplywu(Image1->geometry(), centralWidget()->size(), x, y, odstepX, odstepY,
                                                dx, dy, etykieta->size());
    if (etykieta->pos() != p) etykieta->move(p);
}
