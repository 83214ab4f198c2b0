// Fetching from the maker's file server: no network layer yet, so nothing is fetched.
#include "shell/ftp_download.h"

namespace shell {

bool PobierzPlikFTP(const QString& zdalny, const QString& lokalny)
{
    Q_UNUSED(zdalny);
    Q_UNUSED(lokalny);
    return false;
}

}  // namespace shell
