#include "platform/windows/HiddenStart.h"

#include <QProcess>

#include <windows.h>

namespace gp {

namespace {

// One job for every converter of this process. Its handle is never closed
// and never inherited: Windows closes it when the process ends, and the
// job then ends what still runs in it.
HANDLE ConvertersJob()
{
    static const HANDLE job = [] {
        HANDLE created = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (created && !SetInformationJobObject(created, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
            CloseHandle(created);
            created = nullptr;
        }
        return created;
    }();
    return job;
}

}  // namespace

HiddenStart::HiddenStart(QProcess& process, const QString& commandLine) : line_(commandLine.toStdWString())
{
    process.setCreateProcessArgumentsModifier([this](QProcess::CreateProcessArguments* arguments) {
        arguments->arguments = line_.data();  // CreateProcessW may write into it
        // Suspended until it is in the job, so it cannot outlive us even if
        // we are killed in between.
        arguments->flags |= CREATE_NO_WINDOW | CREATE_SUSPENDED;
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_HIDE;
        started_ = arguments->processInformation;
    });
}

void HiddenStart::Release()
{
    if (!started_ || !started_->hProcess)
        return;
    // Without the job (refused where jobs cannot nest) the converter still
    // runs; Stop and the program's own end still end it.
    if (const HANDLE job = ConvertersJob())
        AssignProcessToJobObject(job, started_->hProcess);
    ResumeThread(started_->hThread);
}

}  // namespace gp
