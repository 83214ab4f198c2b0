#pragma once
// Fetching one file from the maker's file server. The network layer is not in
// this build yet: every fetch answers false and writes nothing, so callers take
// their "nothing fetched" path.
#include <QString>

namespace shell {

// Fetches `zdalny` (a path on the server) into the local file `lokalny`; true
// when the local file exists afterwards.
bool PobierzPlikFTP(const QString& zdalny, const QString& lokalny);

}  // namespace shell
