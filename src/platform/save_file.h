#pragma once
// Saving a file safely: the contents go to a temporary file beside the target,
// which replaces the target only when everything was written. A failed save
// leaves the old file whole and says why.
#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;
class QSaveFile;

namespace platform {

// Writes `data` to `path`. Returns false and sets `error` (when given) to a
// message naming the file and the cause.
bool SaveFile(const QString& path, const QByteArray& data, QString* error = nullptr);

// Lets `writer` write the contents; the file is committed only when the
// writer returns true and every write succeeded. A writer that returns false
// may set `error` itself; otherwise a general message is given.
bool SaveFileWith(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error = nullptr);

// Commits a save file only when its last buffered bytes reached the disk too.
// QSaveFile alone renames over the target when the final flush fails (a full
// disk, a quota, a file-size limit), which leaves a cut-off file in place of
// the old one; every writer commits through this instead.
bool CommitSaveFile(QSaveFile& file);

}  // namespace platform
