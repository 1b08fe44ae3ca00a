#pragma once
// The settings file as the store sees it: text values under "Section/Key"
// names, put on disk by Sync. OpenUserSettings and OpenSettingsAt give the
// real file (QSettings, native format); tests can hand the store a file of
// their own, one that cannot be written for instance, without root tricks.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace gp {

class SettingsFile {
public:
    enum class Status { Ok, AccessError, FormatError };

    virtual ~SettingsFile() = default;

    virtual QString FileName() const = 0;
    virtual QStringList AllKeys() const = 0;
    virtual QVariant Value(const QString& name) const = 0;
    virtual void SetValue(const QString& name, const QString& value) = 0;
    virtual void Remove(const QString& name) = 0;
    // Writes a temporary file, flushes it and renames it over the old one,
    // so a crash leaves either the old file or the new one.
    virtual void Sync() = 0;
    // The trouble of the last read or write.
    virtual Status FileStatus() const = 0;
    // The file's bytes as they are on disk; empty when it cannot be read.
    virtual QByteArray FileText() const = 0;
};

// The user's own store: the organization "Tarnwick", per user only (a
// system-wide file must not leak defaults in).
std::unique_ptr<SettingsFile> OpenUserSettings();

// A store kept in `filePath` instead (tests, tools).
std::unique_ptr<SettingsFile> OpenSettingsAt(const QString& filePath);

}  // namespace gp
