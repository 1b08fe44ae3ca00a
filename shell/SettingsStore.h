#pragma once
// The per-user store of what the program remembers between runs: text
// values under the organization "Tarnwick" and the section "Glimmerpress"
// (~/.config/Tarnwick.conf on Linux; on Windows the registry key
// "HKEY_CURRENT_USER\Software\VB and VBA Program Settings\Tarnwick\Glimmerpress").
// Keys are matched whatever their letter case. Each Save is on disk,
// atomically, when it returns.

#include <QString>
#include <QStringList>

#include <memory>

namespace gp {

class SettingsFile;

class SettingsStore {
public:
    // The user's own store.
    SettingsStore();
    // A store kept in `filePath` instead (tests, tools).
    explicit SettingsStore(const QString& filePath);
    // A store on a file of the caller's (tests).
    explicit SettingsStore(std::unique_ptr<SettingsFile> file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString FilePath() const;

    // The stored text, or `defaultValue` when the key is absent or holds
    // something that is not text. Never writes.
    QString Get(const QString& key, const QString& defaultValue) const;

    // Creates or replaces the key and writes the file at once. A store that
    // cannot be written is reported once on standard error; the program
    // goes on with the values in its controls.
    void Save(const QString& key, const QString& value);

private:
    QStringList StoredNames(const QString& key) const;
    void ReportTrouble() const;
    void KeepHandWrittenText();

    std::unique_ptr<SettingsFile> settings_;
    mutable bool reportedDamage_ = false;
    mutable bool reportedWriteFailure_ = false;
};

}  // namespace gp
