/*
 * Turns a Windows error code into the system's message text.
 */
#include "platform/windows/WindowsText.h"

#include <windows.h>

namespace gp {

QString WindowsMessage(unsigned long error)
{
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                       | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // FormatMessageW allocates the buffer itself; when it fails, n is 0 and the text is the bare
    // number, such as "error 5".
    QString message = n ? QString::fromWCharArray(text, static_cast<qsizetype>(n)).trimmed()
                        : QStringLiteral("error %1").arg(error);
    LocalFree(text);
    return message;
}


}  // namespace gp
