#pragma once
// Puts the whole network model back to its defaults around each test, and the
// interface language back to Polish, so that tests never see each other's state.
#include "network/engine/model.h"
#include "core/interface_state.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        network::Model = network::TModelRV{};
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    void TearDown() override
    {
        network::Model = network::TModelRV{};
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    static void English() { core::InterfaceState::instance().setLanguageNumber(2); }

    // A node at (x, y) [m] of kind r with flow q, and a segment from node a to node b
    // with inner diameter dn [mm] (0 = sized by the calculation); each returns its index.
    static int Wezel(double x, double y, network::TRodzajWezla r = network::rwWezel, double q = 0)
    {
        network::TWezelRV w;
        w.X = x;
        w.Y = y;
        w.Rodzaj = r;
        w.Przeplyw = q;
        network::Wezly.append(w);
        return network::Wezly.size() - 1;
    }
    // Two near receivers behind one branch (segment 1) and a far one on the main, each wanting
    // 20 kPa: the branch carries an excess worth a regulating element.
    static void SiecZNadwyzka()
    {
        using namespace network;
        Wezel(0, 0, rwZrodlo);
        Wezel(5, 0);
        Wezel(5, 3);
        Wezel(5, 6, rwOdplyw, 1);
        Wezel(8, 3, rwOdplyw, 1);
        Wezel(200, 0, rwOdplyw, 1);
        for (int i : {3, 4, 5}) {
            Wezly[i].PwlZadane = true;
            Wezly[i].Pwl = 20000;
        }
        Rura(0, 1, 32);
        Rura(1, 2, 32);
        Rura(2, 3, 32);
        Rura(2, 4, 32);
        Rura(1, 5, 20);
        for (TOdcinekRV& o : Odcinki) o.RolaReczna = true;
        Odcinki[1].Rola = roOdgalezienie;
    }
    static int Rura(int a, int b, double dn = 0)
    {
        network::TOdcinekRV o;
        o.W1 = a;
        o.W2 = b;
        o.DNmm = dn;
        network::Odcinki.append(o);
        return network::Odcinki.size() - 1;
    }
};
