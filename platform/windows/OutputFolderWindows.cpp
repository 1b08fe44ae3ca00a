#include "platform/OutputFolder.h"

#include "platform/windows/WindowsText.h"

#include <QDir>
#include <QUuid>

#include <windows.h>

namespace gp {

namespace {

std::wstring NativePath(const QString& folder) { return QDir::toNativeSeparators(folder).toStdWString(); }

}  // namespace

FolderState ProbeFolder(const QString& folder)
{
    if (folder.contains(QChar(0)))
        return {FolderState::Kind::Unusable, WindowsMessage(ERROR_INVALID_NAME)};
    // An empty folder text means the root of the current drive.
    const std::wstring path = NativePath(folder.isEmpty() ? QStringLiteral("\\") : folder);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {FolderState::Kind::Missing, {}};
        return {FolderState::Kind::Unusable, WindowsMessage(error)};
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {FolderState::Kind::Unusable, WindowsMessage(ERROR_DIRECTORY)};
    // A file that is gone when its handle closes, even if we are killed:
    // access lists and read-only media answer as they will to the converter.
    const std::wstring probe =
        path + L"\\.glimmerpress-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdWString();
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {FolderState::Kind::Unusable, WindowsMessage(GetLastError())};
    CloseHandle(file);
    return {};
}

QString MakeFolder(const QString& folder)
{
    if (folder.isEmpty() || folder.contains(QChar(0)))
        return WindowsMessage(ERROR_INVALID_NAME);
    const QString path = QDir::toNativeSeparators(folder);
    // Each missing parent in turn; a drive ("C:") or share root is there or not.
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != u'\\')
            continue;
        const QString part = path.left(i);
        if (part.endsWith(u':') || part == u"\\" || (part.startsWith(u"\\\\") && part.count(u'\\') < 4))
            continue;
        if (!CreateDirectoryW(part.toStdWString().c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return WindowsMessage(GetLastError());
    }
    const DWORD attributes = GetFileAttributesW(path.toStdWString().c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return WindowsMessage(GetLastError());
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? QString() : WindowsMessage(ERROR_DIRECTORY);
}

}  // namespace gp
