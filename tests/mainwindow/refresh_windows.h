#pragma once
// Test fixture: the windows the main window's refresh waits for (the chart
// settings dialog and the heating- and cooling-curve windows), created hidden
// and owned by the main window under test. The settings count as loaded, so
// the refresh draws the state the test set up and writes no settings; the
// loaded flag is restored when the fixture goes. The global pointers are
// cleared as the windows go with their main window.
#include "energy/ui/energy_windows.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "shell/ui/program_settings.h"

#include <QObject>

class OknaOdswiezania {
public:
    explicit OknaOdswiezania(QWidget* glowne) : wczytanoPrzedtem_(shell::wczytano_ini)
    {
        utworz(glowne, Form26);
        utworz(glowne, energy::Form41);
        utworz(glowne, energy::Form42);
        shell::wczytano_ini = true;
    }
    ~OknaOdswiezania() { shell::wczytano_ini = wczytanoPrzedtem_; }
    OknaOdswiezania(const OknaOdswiezania&) = delete;
    OknaOdswiezania& operator=(const OknaOdswiezania&) = delete;

private:
    template <class T>
    static void utworz(QWidget* glowne, T*& wskaznik)
    {
        auto* okno = new T(glowne);
        okno->hide();
        wskaznik = okno;
        QObject::connect(okno, &QObject::destroyed, [&wskaznik, okno] {
            if (wskaznik == okno) wskaznik = nullptr;
        });
    }
    bool wczytanoPrzedtem_;
};
