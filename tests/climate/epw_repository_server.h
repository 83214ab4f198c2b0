#pragma once
// Points the program's climate-file downloads at a suite's local HTTPS server
// standing in for the repository, with a download cache of the test's own,
// and back to an address where nobody listens when the test is done.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "climate/epw_services.h"
#include "platform/net/net.h"
#include "test_servers.h"

namespace epwtest {

inline void PodepnijRepozytorium(const QTemporaryDir& cache, const testservers::Certyfikaty& certs,
                                 const testservers::Serwer& serwer)
{
    qputenv("XDG_DATA_HOME", cache.path().toUtf8());
    platform::net::UstawPlikCA(certs.ca);
    climate::UstawAdresRepozytoriumEPW(QStringLiteral("https://127.0.0.1:%1/").arg(serwer.Port()));
}

inline void OdepnijRepozytorium()
{
    platform::net::UstawPlikCA(QString());
    climate::UstawAdresRepozytoriumEPW(testservers::kAdresBezSerwera);
}

}  // namespace epwtest
