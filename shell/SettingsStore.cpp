#include "shell/SettingsStore.h"

#include "platform/HandWrittenIni.h"

#include <QFile>
#include <QSettings>

#include <algorithm>

namespace gp {

namespace {

const QString kSection = QStringLiteral("Glimmerpress");

QString FullName(const QString& key) { return kSection + u'/' + key; }

bool IsList(const QVariant& value)
{
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
}

// A value the file format turned into a list (text with commas written by
// hand): the line's own text, blanks included, where it can be had;
// otherwise the parts put back together.
QString ListAsText(const QVariant& value, const QString& filePath, const QString& name)
{
    QFile file(filePath);
    const qsizetype slash = name.indexOf(u'/');
    if (slash > 0 && file.open(QIODevice::ReadOnly)) {
        if (const auto line = PlainIniValue(file.readAll(), name.left(slash), name.mid(slash + 1)))
            return *line;
    }
    return value.toStringList().join(u',');
}

QString AsText(const QVariant& value, bool* ok)
{
    *ok = true;
    if (!value.canConvert<QString>()) {
        *ok = false;
        return {};
    }
    return value.toString();
}

}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarnwick")))
{
    // Per user only: a system-wide file must not leak defaults in.
    settings_->setFallbacksEnabled(false);
}

SettingsStore::SettingsStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::NativeFormat))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::FilePath() const { return settings_->fileName(); }

// Every stored spelling of `key` in the section, the exact one first.
QStringList SettingsStore::StoredNames(const QString& key) const
{
    const QString wanted = FullName(key);
    QStringList names;
    for (const QString& name : settings_->allKeys())
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            names << name;
    std::stable_partition(names.begin(), names.end(), [&](const QString& n) { return n == wanted; });
    return names;
}

QString SettingsStore::Get(const QString& key, const QString& defaultValue) const
{
    const QStringList names = StoredNames(key);
    ReportTrouble();
    if (names.isEmpty())
        return defaultValue;
    const QVariant value = settings_->value(names.first());
    if (IsList(value))
        return ListAsText(value, FilePath(), names.first());
    bool ok = false;
    const QString text = AsText(value, &ok);
    return ok ? text : defaultValue;
}

void SettingsStore::Save(const QString& key, const QString& value)
{
    // One key, one spelling: other spellings would shadow the new value.
    const QString name = FullName(key);
    for (const QString& other : StoredNames(key))
        if (other != name)
            settings_->remove(other);
    settings_->setValue(name, value);
    // QSettings writes a temporary file, flushes it and renames it over the
    // old one, so a crash leaves either the old file or the new one.
    settings_->sync();
    ReportTrouble();
}

void SettingsStore::ReportTrouble() const
{
    const QSettings::Status status = settings_->status();
    if (status == QSettings::AccessError && !reportedWriteFailure_) {
        reportedWriteFailure_ = true;
        qWarning("Glimmerpress: cannot use the settings file %s; changes last only until the program ends.",
                 qPrintable(FilePath()));
    } else if (status == QSettings::FormatError && !reportedDamage_) {
        reportedDamage_ = true;
        // Editors on other systems start UTF-8 files with a byte-order mark;
        // the settings reader reads them whole yet calls them damaged.
        if (OnlyFlawIsByteOrderMark(FilePath()))
            return;
        qWarning("Glimmerpress: the settings file %s is damaged; what cannot be read takes its default.",
                 qPrintable(FilePath()));
    }
}

}  // namespace gp
