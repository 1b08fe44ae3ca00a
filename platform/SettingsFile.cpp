#include "platform/SettingsFile.h"

#include <QFile>
#include <QSettings>

namespace gp {

namespace {

class QtSettingsFile : public SettingsFile {
public:
    explicit QtSettingsFile(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

    QString FileName() const override { return settings_->fileName(); }
    QStringList AllKeys() const override { return settings_->allKeys(); }
    QVariant Value(const QString& name) const override { return settings_->value(name); }
    void SetValue(const QString& name, const QString& value) override { settings_->setValue(name, value); }
    void Remove(const QString& name) override { settings_->remove(name); }
    void Sync() override { settings_->sync(); }
    Status FileStatus() const override
    {
        switch (settings_->status()) {
        case QSettings::AccessError: return Status::AccessError;
        case QSettings::FormatError: return Status::FormatError;
        default: return Status::Ok;
        }
    }
    QByteArray FileText() const override
    {
        // The registry is no file: empty, its values come typed already.
        QFile file(FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace

std::unique_ptr<SettingsFile> OpenUserSettings()
{
#ifdef _WIN32
    // Where Windows keeps per-user settings of programs of this kind: one
    // key per application, a subkey per section ("Glimmerpress"), every
    // value a REG_SZ.
    auto settings = std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Tarnwick"), QSettings::NativeFormat);
#else
    auto settings =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarnwick"));
#endif
    settings->setFallbacksEnabled(false);
    return std::make_unique<QtSettingsFile>(std::move(settings));
}

std::unique_ptr<SettingsFile> OpenSettingsAt(const QString& filePath)
{
    // The Linux store's own format, a file on every platform (Windows' native
    // format would take the path for a registry key).
    return std::make_unique<QtSettingsFile>(std::make_unique<QSettings>(filePath, QSettings::IniFormat));
}

}  // namespace gp
