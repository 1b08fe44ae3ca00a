#pragma once
// The movie's tags in file order while some of them are still being made
// on the work pool (a bitmap's deflate). A tag made later takes its place
// by position, never by when it is done, and every picture's end is a
// position too: the bytes come out the same whichever thread made what.
// At most a given number of pictures wait for their tags; the owner then
// waits (and works) before it adds more, which bounds the memory that
// pictures in flight hold.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "gif2swf/Swf.h"
#include "gif2swf/WorkPool.h"

namespace gif2swf {

class OrderedTags {
public:
    // Appends a tag to `out` on the pool, in slot `slot`.
    using Make = std::function<void(Bytes& out, int slot)>;

    explicit OrderedTags(WorkPool& pool) : pool_(pool) {}

    // Where the tags known now go: after everything before them.
    Bytes& Literal() { return segments_.empty() ? tags_ : segments_.back().after; }
    // A tag made on the pool, in its place; with one thread it is made at
    // once, into Literal().
    void Defer(Make make);
    // The picture's tags end here.
    void EndPicture();
    // Pictures ended so far.
    std::size_t Pictures() const { return pictures_; }
    // Waits until at most `pictures` pictures wait for tags being made.
    // Throws std::bad_alloc when making one ran out of memory.
    void WaitUntilPending(std::size_t pictures);
    // Waits for every tag, also those of a picture not yet ended.
    void WaitForAll();
    // Takes back every tag after the first `pictures` pictures.
    void KeepPictures(std::size_t pictures);

    // After WaitForAll: the tags, and where each picture's end.
    Bytes& Tags() { return tags_; }
    const std::vector<std::size_t>& Ends() const { return ends_; }

private:
    // A tag being made, and what follows it up to the next one.
    struct Segment {
        std::shared_ptr<WorkPool::Task> task;
        std::shared_ptr<Bytes> made;
        Bytes after;
        std::vector<std::size_t> endsInAfter;
    };

    void CollectFirst();

    WorkPool& pool_;
    Bytes tags_;
    std::vector<std::size_t> ends_;
    std::deque<Segment> segments_;
    // Buffers of collected tags, kept for the next ones.
    std::vector<std::shared_ptr<Bytes>> spare_;
    std::size_t pictures_ = 0;
};

}  // namespace gif2swf
