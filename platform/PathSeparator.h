#pragma once
// The one place that knows the platform's folder separator and the
// converter's file name; everything else asks here.

#include <QChar>
#include <QString>

namespace gp {

#ifdef _WIN32
inline constexpr char16_t kSeparator = u'\\';
inline constexpr const char* kConverterFileName = "gif2swf.exe";
#else
inline constexpr char16_t kSeparator = u'/';
inline constexpr const char* kConverterFileName = "gif2swf";
#endif

inline QChar Separator() { return QChar(kSeparator); }
inline QString SeparatorText() { return QString(QChar(kSeparator)); }

// Folder text + separator + name, with no repair of doubled separators.
inline QString JoinPath(const QString& folder, const QString& name)
{
    return folder + Separator() + name;
}

}  // namespace gp
