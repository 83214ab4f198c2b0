#pragma once
// Where the program's files live: the installation data folder, the mapping of
// the original fixed installation path onto it, case-insensitive look-up of
// names inside a folder, and the folder for files kept "beside the program".
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace platform {

// The installation data folder (absolute, no trailing separator): the
// VYGRAF_DATA environment variable when set, else "../share/vy-graf" beside
// the executable when that folder exists, else the source tree's data/ folder.
QString InstallationFolder();

// True when `path` lies in the original's fixed installation folder
// "C:\Program Files\VY GRAF\" (any case, '\' or '/' separators).
bool IsFixedInstallationPath(const QString& path);

// Maps a path of the fixed installation folder onto the installation data
// folder, each name matched without regard to case (a name that does not exist
// yet is kept as written; a trailing separator is kept). Any other path is
// returned unchanged. A path whose remainder holds ".." or "." or a drive
// letter, or a NUL character, is refused: the result is empty.
// "C:\Program Files\VY GRAF\calc\RHE.bmp" → "<installation>/calc/rhe.bmp".
QString MapInstallationPath(const QString& path);

// True when `name` is a plain file name: not empty, not "." or "..", without
// '/', '\\', ':' or a control character. Names that come from files, downloads or the user
// must pass this before they are joined to a folder.
bool IsPlainFileName(const QString& name);

// `folder` + "/" + `name`, where `name` is matched without regard to case
// against the folder's entries (an exact match wins; no match keeps `name` as
// written). Empty when `name` is not a plain file name.
QString ResolveInFolder(const QString& folder, const QString& name);

// As ResolveInFolder for a relative path of several names separated by '\' or
// '/' ("calc\rhe.bmp", "KLIMAT\EPW\"); every name must be plain. Empty when
// refused.
QString ResolveRelativeInFolder(const QString& folder, const QString& relativePath);

// A file or folder of the installation data folder by its relative path
// ("calc\rhe.bmp", "de.lng"), names matched without regard to case; empty
// when refused (see ResolveRelativeInFolder).
QString InstallationFile(const QString& relativePath);

// The folder for files the program keeps "beside the program": the
// installation data folder when a file can be created in it, else the user's
// application data folder (QStandardPaths::AppDataLocation, created when
// missing). Empty when neither can be used.
QString ProgramFolder();

// The temporary folder (QDir::tempPath()), with a trailing separator; empty
// when there is none (TMPDIR names a folder that does not exist), so that no
// caller writes into the root folder instead.
QString KatalogTemp();

// A fresh folder of this user's own (owner-only permissions) in the temporary
// folder, named `przedrostek` + a random part, removed when the object goes.
// Null when there is no temporary folder or the folder cannot be made, so no
// caller falls back to the root or the current folder.
std::unique_ptr<QTemporaryDir> NowyFolderTymczasowy(const QString& przedrostek);

// This run's private (0700) folder of the temporary folder, made on first use,
// for files another user of the machine must neither read nor plant: the
// version file, the downloaded installer, the voice recording, the training report. Removed when the
// program ends unless ZachowajKatalogPrywatny was called (an installer was
// handed over). Empty when it cannot be made.
QString KatalogPrywatny();
void ZachowajKatalogPrywatny();

}  // namespace platform
