#pragma once
// How a converter starts on Windows: from exactly its one command line,
// with no console window, and inside the job object that ends every
// converter when this program's last handle to it closes, however the
// program ends (the counterpart of the parent-death signal on Linux).

#include <QString>

#include <string>

class QProcess;
struct _PROCESS_INFORMATION;

namespace gp {

class HiddenStart {
public:
    // Before QProcess::start: the process will start suspended from
    // `commandLine` (never re-quoted), hidden.
    HiddenStart(QProcess& process, const QString& commandLine);
    // After a successful start: into the job, then running.
    void Release();

private:
    std::wstring line_;
    _PROCESS_INFORMATION* started_ = nullptr;
};

}  // namespace gp
