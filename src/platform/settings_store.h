#pragma once
// The settings store that stands in for the registry: keys are registry-like
// paths ("Software\VY GRAF\SETTINGS"), values are named strings (integers are
// kept as their decimal text). The current user's values live in an INI file in
// the user's config folder; machine-wide values are read, never written, from
// the system config folder. Key paths and value names are matched without
// regard to case, as registry names are.
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

namespace platform {

enum class SettingsRoot {
    CurrentUser,   // read and written
    LocalMachine,  // read only
};

// The INI files behind the roots: "<folder>/settings.ini". By default the user
// folder is QStandardPaths::GenericConfigLocation + "/vy-graf" and the machine
// folder the first system config folder (XDG_CONFIG_DIRS, /etc/xdg) +
// "/vy-graf". Tests point them at folders of their own; an empty text returns
// to the default.
void SetSettingsFolders(const QString& userFolder, const QString& machineFolder);
QString SettingsFile(SettingsRoot root);

// One open key at a time, as a registry handle. Writes are kept in memory and
// written to the file (through a temporary file and a rename) by Flush,
// CloseKey or the destructor; Flush reports a failed write. The user's file is
// written 0600 in a 0700 folder whatever the umask, and an older file with
// wider modes is narrowed at its next write.
class SettingsStore {
public:
    explicit SettingsStore(SettingsRoot root = SettingsRoot::CurrentUser);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens `key` (leading and trailing '\' ignored). With canCreate a missing
    // key is created (it is kept once it holds a value). Fails for a missing key
    // without canCreate, for any creation under LocalMachine, and for a key
    // path with an empty or '/'-holding name.
    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key);
    // Closes the open key and writes pending changes; false when that write
    // failed (ErrorString tells why).
    bool CloseKey();
    bool HasOpenKey() const { return open_; }
    // The open key's path as stored ("Software\VY GRAF\SETTINGS").
    QString CurrentPath() const;

    // Whether a key holds any value or sub-key (absolute path, open key ignored).
    bool KeyExists(const QString& key) const;
    // Deletes a key with its values and sub-keys (not under LocalMachine).
    bool DeleteKey(const QString& key);

    // On the open key. A value name is any non-empty text, '/' and '\' included.
    bool ValueExists(const QString& name) const;
    // The string of a value; empty when missing (ValueExists tells them apart).
    QString ReadString(const QString& name) const;
    // The decimal integer of a value; nothing when missing or not an integer.
    std::optional<int> ReadInteger(const QString& name) const;
    // Booleans are integers: 0 false, anything else true.
    std::optional<bool> ReadBool(const QString& name) const;
    bool WriteString(const QString& name, const QString& value);
    bool WriteInteger(const QString& name, int value);
    bool WriteBool(const QString& name, bool value);
    bool DeleteValue(const QString& name);
    QStringList GetValueNames() const;
    QStringList GetKeyNames() const;

    // Writes pending changes to the file; false when the file could not be written.
    bool Flush();
    QString ErrorString() const { return error_; }

private:
    // Finds the stored spelling of a key path; with create, missing names are
    // taken as written. Empty optional when missing (and not created) or invalid.
    std::optional<QString> resolveKey(const QString& key, bool create) const;
    std::optional<QString> storedValueName(const QString& name) const;
    bool checkWritable(const QString& name);
    QString fullName(const QString& storedName) const;

    SettingsRoot root_;
    std::unique_ptr<QSettings> settings_;
    QString group_;  // stored spelling, '/'-separated
    bool open_ = false;
    bool readOnly_ = false;
    bool changed_ = false;  // values written or removed since the last write of the file
    mutable QString error_;
};

}  // namespace platform
