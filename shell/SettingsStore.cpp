#include "shell/SettingsStore.h"

#include "platform/HandWrittenIni.h"
#include "platform/SettingsFile.h"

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
QString ListAsText(const QVariant& value, const SettingsFile& file, const QString& name)
{
    const qsizetype slash = name.indexOf(u'/');
    if (slash > 0) {
        if (const auto line = PlainIniValue(file.FileText(), name.left(slash), name.mid(slash + 1)))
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

SettingsStore::SettingsStore() : settings_(OpenUserSettings()) {}

SettingsStore::SettingsStore(const QString& filePath) : settings_(OpenSettingsAt(filePath)) {}

SettingsStore::SettingsStore(std::unique_ptr<SettingsFile> file) : settings_(std::move(file)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::FilePath() const { return settings_->FileName(); }

// Every stored spelling of `key` in the section, the exact one first.
QStringList SettingsStore::StoredNames(const QString& key) const
{
    const QString wanted = FullName(key);
    QStringList names;
    for (const QString& name : settings_->AllKeys())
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
    const QVariant value = settings_->Value(names.first());
    if (IsList(value))
        return ListAsText(value, *settings_, names.first());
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
            settings_->Remove(other);
    KeepHandWrittenText();
    settings_->SetValue(name, value);
    settings_->Sync();  // whole or not at all: see SettingsFile::Sync
    ReportTrouble();
}

// Writing rewrites the whole file, and a value the reader split at its
// commas would go back as a list ("Delay=0,5" as "0, 5"): such values are
// set to their line's own text first, so they are written as they were.
void SettingsStore::KeepHandWrittenText()
{
    for (const QString& name : settings_->AllKeys()) {
        const QVariant value = settings_->Value(name);
        if (IsList(value))
            settings_->SetValue(name, ListAsText(value, *settings_, name));
    }
}

void SettingsStore::ReportTrouble() const
{
    const SettingsFile::Status status = settings_->FileStatus();
    if (status == SettingsFile::Status::AccessError && !reportedWriteFailure_) {
        reportedWriteFailure_ = true;
        qWarning("Glimmerpress: cannot use the settings file %s; changes last only until the program ends.",
                 qPrintable(FilePath()));
    } else if (status == SettingsFile::Status::FormatError && !reportedDamage_) {
        reportedDamage_ = true;
        // Editors on other systems start UTF-8 files with a byte-order mark;
        // the settings reader reads them whole yet calls them damaged.
        if (OnlyFlawIsByteOrderMark(settings_->FileText()))
            return;
        qWarning("Glimmerpress: the settings file %s is damaged; what cannot be read takes its default.",
                 qPrintable(FilePath()));
    }
}

}  // namespace gp
