/*
 * Runs submitted tasks either on lazily started worker threads or on the owner's own thread, with
 * one mutex guarding the queue, the worker list and every task's flags. Submit runs a task inline
 * when the pool has a single thread; otherwise it queues the task and wakes an idle worker or
 * starts a new one. Workers take tasks from the front of the queue. Wait lets the owner run queued
 * tasks itself in slot 0 while it waits. Run drops the lock while the work executes and stores any
 * exception for Wait to rethrow.
 */
#include "gif2swf/WorkPool.h"

#include <algorithm>
#include <system_error>

#if defined(__linux__)
#include <sched.h>
#endif

#include "gif2swf/System.h"

namespace gif2swf {

int UsableCores()
{
#if defined(__linux__)
    // std::thread::hardware_concurrency counts every core of the machine,
    // also under taskset or a container's cpuset.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    // hardware_concurrency may return 0 when it cannot tell, so the result is raised to 1; this is
    // also the answer when sched_getaffinity fails.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Zero or a negative count becomes 1, which means no workers: every task runs inline in Submit.
WorkPool::WorkPool(int threads) : threads_(std::max(1, threads)) {}

WorkPool::~WorkPool()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (const std::shared_ptr<Task>& t : queue_)
            Work().swap(t->work_);
        queue_.clear();
    }
    queued_.notify_all();
    // Workers in the middle of a task finish it, then see stopping_ and return, so join waits at
    // most for running work.
    for (std::thread& t : workers_)
        t.join();
}

int WorkPool::Started() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(workers_.size());
}

void WorkPool::Run(Task& task, int slot, std::unique_lock<std::mutex>& lock)
{
    // Set while still locked, so Wait and Cancel never look for this task in the queue once it is
    // taken; an exception is caught here because one escaping a worker thread would end the
    // process.
    task.started_ = true;
    lock.unlock();
    try {
        task.work_(slot);
    } catch (...) {
        task.error_ = std::current_exception();
    }
    // What the task held goes now, not when its last handle does.
    Work().swap(task.work_);
    lock.lock();
    // done_ is written under the lock and with notify_all, because the owner may be waiting for
    // any task, not this one.
    task.done_ = true;
    ended_.notify_all();
}

std::shared_ptr<WorkPool::Task> WorkPool::Submit(Work work)
{
    auto task = std::make_shared<Task>(std::move(work));
    std::unique_lock<std::mutex> lock(mutex_);
    if (threads_ == 1) {
        Run(*task, 0, lock);
        return task;
    }
    queue_.push_back(task);
    // An idle worker is reused before another is started; with threads_ = 4, at most 3 workers
    // start, in slots 1, 2 and 3.
    if (idle_ > 0) {
        queued_.notify_one();
    } else if (queue_.size() >= 2 && !startFailed_ && static_cast<int>(workers_.size()) < threads_ - 1) {
        // Workers never take the cleanup signals: the owner's thread
        // handles them, and a worker cannot be stopped halfway through
        // creating or removing the temporary file.
        const int slot = static_cast<int>(workers_.size()) + 1;
        sys::WithStopSignalsBlocked([this, slot] {
            try {
                workers_.emplace_back([this, slot] { WorkerLoop(slot); });
            } catch (const std::system_error&) {
                // No room for another thread (an address-space limit, a cap
                // on processes): the owner runs what the workers there are
                // do not.
                startFailed_ = true;
            }
        });
    }
    return task;
}

void WorkPool::WorkerLoop(int slot)
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // idle_ counts the waiting workers so Submit knows to wake one; the loop also absorbs
        // spurious wakeups.
        while (!stopping_ && queue_.empty()) {
            ++idle_;
            queued_.wait(lock);
            --idle_;
        }
        if (stopping_)
            return;
        // Holding a shared_ptr keeps the Task alive while it runs, even if the owner drops its
        // handle.
        const std::shared_ptr<Task> task = std::move(queue_.front());
        queue_.pop_front();
        Run(*task, slot, lock);
    }
}

void WorkPool::Wait(Task& task)
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!task.done_) {
        std::shared_ptr<Task> next;
        // Not yet taken: the owner pulls it from the queue and runs it here. If it is already
        // running on a worker, the owner runs the next queued task instead, or waits for ended_,
        // which each finished task signals.
        if (!task.started_) {
            const auto at = std::find_if(queue_.begin(), queue_.end(),
                                         [&task](const std::shared_ptr<Task>& t) { return t.get() == &task; });
            // A task that is neither started nor queued has nothing to wait for, so the loop
            // leaves instead of blocking forever.
            if (at == queue_.end())
                break;
            next = std::move(*at);
            queue_.erase(at);
        } else if (!queue_.empty()) {
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        if (next)
            Run(*next, 0, lock);
        else
            ended_.wait(lock);
    }
    // error_ is never cleared, so each Wait on a failed task rethrows it.
    if (task.error_)
        std::rethrow_exception(task.error_);
}

void WorkPool::Cancel(Task& task)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!task.started_) {
        const auto at = std::find_if(queue_.begin(), queue_.end(),
                                     [&task](const std::shared_ptr<Task>& t) { return t.get() == &task; });
        if (at != queue_.end())
            queue_.erase(at);
        // Marked started and done with empty work, so a later Wait or Done returns at once and
        // rethrows nothing.
        task.started_ = task.done_ = true;
        Work().swap(task.work_);
        return;
    }
    while (!task.done_)
        ended_.wait(lock);
}

bool WorkPool::Done(const Task& task) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return task.done_;
}

}  // namespace gif2swf
