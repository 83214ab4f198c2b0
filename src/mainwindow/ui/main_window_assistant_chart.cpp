// What the assistant's chart-look and section-photo commands reach on the main
// window: the comfort-field picker and the zone file button, the animation's
// speed slider, the section-photo toolbox (a picture placed beside a process),
// the settings dialog's photo buttons and the chart report. Each hook works on
// the main window that exists when it runs (none once it is gone), with the
// control's own handler, as the user's click would.
#include "mainwindow/ui/main_window.h"

#include "assistant/ui/control_catalogue_ui.h"
#include "assistant_commands/chart_style_commands.h"
#include "assistant_commands/section_photo_commands.h"
#include "chart/chart_document.h"
#include "chart/chart_pictures.h"
#include "chart/point_labels.h"
#include "mainwindow/ui/chart_settings_dialog.h"

#include <QComboBox>
#include <QSlider>
#include <QToolButton>

namespace {

// The section-photo toolbox's buttons in their order.
QList<QToolButton*> PrzyciskiSekcji(const TForm25* okno)
{
    QList<QToolButton*> przyciski;
    if (!okno) return przyciski;
    for (int k = 0; k < 12; ++k)
        if (auto* b = okno->findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(12 + k))) przyciski << b;
    return przyciski;
}

void Kliknij(QToolButton* b)
{
    try {
        b->click();
    } catch (...) {
        // A failing click places no picture.
    }
}

}  // namespace

void TForm25::PodepnijWykresAsystenta()
{
    auto& s = assistant::StylWykresuHooks;
    s.polaKomfortu = [] {
        QStringList pozycje;
        if (Form25 && Form25->ComboBox1)
            for (int i = 0; i < Form25->ComboBox1->count(); ++i) pozycje << Form25->ComboBox1->itemText(i);
        return pozycje;
    };
    s.wybierzPoleKomfortu = [](int i) {
        if (!Form25 || !Form25->ComboBox1) return;
        Form25->ComboBox1->setCurrentIndex(i);
        Form25->ComboBox1Change();
    };
    s.wczytajStrefeZPliku = [] { if (Form25) Form25->BitBtnWczytajStrefeClick(); };
    s.suwakAnimacji = [](int& min, int& max, int& pozycja) {
        if (!Form25 || !Form25->TrackBar1) return false;
        min = Form25->TrackBar1->minimum();
        max = Form25->TrackBar1->maximum();
        pozycja = Form25->TrackBar1->value();
        return true;
    };
    s.ustawSuwakAnimacji = [](int pozycja) {
        if (!Form25 || !Form25->TrackBar1) return;
        Form25->TrackBar1->setValue(pozycja);
        Form25->UstawTimerAnimacji();
    };

    auto& z = assistant::ZdjeciaSekcjiHooks;
    z.raport = [](bool ip) {
        if (!Form25) return;
        if (ip) Form25->CreateRaportIP(nullptr);
        else Form25->CreateRaportSI(nullptr);
    };
    z.przyciski = [] {
        QList<assistant::TPrzyciskSekcji> lista;
        for (const QToolButton* b : PrzyciskiSekcji(Form25))
            lista.append({assistant::OpisPrzyciskuSekcji(b), b->toolTip(), b->text()});
        return lista;
    };
    z.kliknij = [](int i) {
        const QList<QToolButton*> przyciski = PrzyciskiSekcji(Form25);
        if (i >= 0 && i < przyciski.size()) Kliknij(przyciski[i]);
    };
    z.wstawPrzyPrzemianie = [](int n, const QString& slowa) {
        return Form25 && Form25->WstawZdjecieSekcjiPrzemiany(n, slowa);
    };
    z.szablon = [](int n) {
        if (!Form26 || n < 1 || n > 12) return;
        if (QToolButton* b = Form26->Przyciski[size_t(n - 1)]) b->click();
    };
}

bool TForm25::WstawZdjecieSekcjiPrzemiany(int n, const QString& slowa)
{
    if (n < 1 || n > IlePrzemian || n > MaksPrzemian) return false;
    // The ends by their exact names; of equal names the last point is the one
    // the process is drawn to.
    const int a = OstatniPunktONazwie(Wykres.Przemiany[n].Punkt1);
    const int b = OstatniPunktONazwie(Wykres.Przemiany[n].Punkt2);
    if (a == 0 || b == 0) return false;
    const int przed = IleObrazow;
    const QStringList lista = slowa.split(u'|', Qt::SkipEmptyParts);
    const QList<QToolButton*> przyciski = PrzyciskiSekcji(this);
    // Pass 1 a button whose text is one of the words, pass 2 one that contains one.
    bool klikniety = false;
    for (int przebieg = 1; przebieg <= 2 && !klikniety; ++przebieg) {
        for (QToolButton* p : przyciski) {
            const QString opis = assistant::OpisPrzyciskuSekcji(p);
            for (const QString& w : lista) {
                if (przebieg == 1 ? opis != w : !opis.contains(w)) continue;
                Kliknij(p);
                klikniety = true;
                break;
            }
            if (klikniety) break;
        }
    }
    if (IleObrazow <= przed || IleObrazow < 1 || IleObrazow > MaksObrazow) return false;
    const int k = IleObrazow;
    QPoint p1, p2;
    PunktNaEkran(Wykres.Punkty[a], p1.rx(), p1.ry());
    PunktNaEkran(Wykres.Punkty[b], p2.rx(), p2.ry());
    // The pictures' bounds are chart-image pixels; the chart image starts at
    // the client area's left edge.
    const int szerokosc = centralWidget() ? centralWidget()->width() : width();
    Obrazy[k].Granice.moveTopLeft(assistant::PolozenieZdjeciaSekcji(p1, p2, Obrazy[k].Granice.size(), szerokosc));
    PokazZdjecie(k);
    ZapiszPozycjeObrazu(k);
    return true;
}
