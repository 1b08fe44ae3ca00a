#pragma once
// Worker threads for the converter's independent work: compressing bitmaps
// and decoding inputs ahead of the movie. The owner collects every result
// in the order the movie needs it, so what is written never depends on
// which thread ran what, or when.
//
// One thread in all means no workers: a task runs where it is submitted,
// at once, exactly as the work ran before there was a pool. Workers start
// only when a second task is waiting, so a run with one picture starts no
// thread at all.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gif2swf {

// The cores this process may run on (its CPU affinity where the system
// has one), at least 1.
int UsableCores();

class WorkPool {
public:
    // A task is given its slot: 0 for the owner's thread, 1 up to
    // Threads() - 1 for the workers. No two tasks run in one slot at the
    // same time, so per-slot scratch (a compressor) needs no lock.
    using Work = std::function<void(int slot)>;

    class Task {
    public:
        explicit Task(Work work) : work_(std::move(work)) {}

    private:
        friend class WorkPool;
        Work work_;
        bool started_ = false;
        bool done_ = false;
        std::exception_ptr error_;
    };

    // `threads` in all, the owner's included (at least 1).
    explicit WorkPool(int threads);
    // Tasks not started are dropped; running ones are waited for.
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    int Threads() const { return threads_; }
    // Workers running now: none until a second task has waited, so none
    // for a single picture.
    int Started() const;

    // Only the owner's thread submits and waits.
    std::shared_ptr<Task> Submit(Work work);
    // Returns once `task` has run, rethrowing what it threw; runs queued
    // tasks itself meanwhile, `task` first.
    void Wait(Task& task);
    bool Done(const Task& task) const;
    // Drops `task` if it has not started, else waits until it has run
    // (without running anything else); what it threw is dropped too.
    void Cancel(Task& task);

private:
    void WorkerLoop(int slot);
    // Runs `task` (already taken from the queue) with the lock released.
    void Run(Task& task, int slot, std::unique_lock<std::mutex>& lock);

    const int threads_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;  // workers wait for work
    std::condition_variable ended_;   // the owner waits for a task
    std::deque<std::shared_ptr<Task>> queue_;
    std::vector<std::thread> workers_;
    int idle_ = 0;
    bool stopping_ = false;
    bool startFailed_ = false;  // the system refused a thread: no more tries
};

}  // namespace gif2swf
