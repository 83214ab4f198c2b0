#pragma once
// Test fixture: the windows the main window's refresh waits for (the chart
// settings dialog and the heating- and cooling-curve windows), created hidden
// and owned by the main window under test. The settings count as loaded, so
// the refresh draws the state the test set up and writes no settings; the
// loaded flag is restored when the fixture goes. The global pointers are
// cleared as the windows go with their main window.
#include "energy/ui/energy_windows.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "mainwindow/ui/main_window.h"
#include "platform/settings_store.h"
#include "shell/ui/program_settings.h"

#include <QObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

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

// Test fixture base: the main window under test with its refresh windows, and the
// settings kept in a folder of the test's own. SetUp calls UstawFolderUstawien
// first, sets the globals the window reads, then OtworzOkno; TearDown calls
// ZamknijOkno before restoring the globals.
template <class Baza>
class ZOknemGlownym : public Baza {
protected:
    void UstawFolderUstawien()
    {
        QStandardPaths::setTestModeEnabled(true);
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
    }
    void OtworzOkno()
    {
        form25 = new TForm25;
        okna = std::make_unique<OknaOdswiezania>(form25);
    }
    void ZamknijOkno()
    {
        delete form25;
        okna.reset();
        Form25 = nullptr;
    }

    QTemporaryDir folder;
    TForm25* form25 = nullptr;
    std::unique_ptr<OknaOdswiezania> okna;
};
