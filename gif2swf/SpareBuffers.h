#pragma once
// Buffers handed back by the work pool's threads for the owner to fill
// again: a frame's pixels then land in memory that is already mapped,
// instead of fresh pages faulted in (and a page-table flush on every
// core when they are given back) for every frame.

#include <cstddef>
#include <mutex>
#include <vector>

#include "gif2swf/Swf.h"

namespace gif2swf {

class SpareBuffers {
public:
    explicit SpareBuffers(std::size_t keep) : keep_(keep) {}

    // An empty buffer, with room when one was given back.
    Bytes Take()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (spare_.empty())
            return {};
        Bytes b = std::move(spare_.back());
        spare_.pop_back();
        return b;
    }

    // Any thread; at most `keep` are kept, the rest freed.
    void Give(Bytes&& b)
    {
        b.clear();
        std::lock_guard<std::mutex> lock(mutex_);
        if (spare_.size() < keep_)
            spare_.push_back(std::move(b));
    }

private:
    const std::size_t keep_;
    std::mutex mutex_;
    std::vector<Bytes> spare_;
};

}  // namespace gif2swf
