#include "gif2swf/OrderedTags.h"

#include <algorithm>
#include <new>

#include "gif2swf/Movie.h"

namespace gif2swf {

void OrderedTags::Defer(Make make)
{
    if (pool_.Threads() == 1) {
        make(Literal(), 0);
        return;
    }
    // A buffer of an earlier tag, when there is one: it has the room
    // already, so a deflate does not fault in fresh pages every frame.
    std::shared_ptr<Bytes> made;
    if (spare_.empty()) {
        made = std::make_shared<Bytes>();
    } else {
        made = std::move(spare_.back());
        spare_.pop_back();
    }
    auto task = pool_.Submit([made, make = std::move(make)](int slot) { make(*made, slot); });
    segments_.push_back(Segment{std::move(task), std::move(made), {}, {}});
}

void OrderedTags::EndPicture()
{
    ++pictures_;
    if (segments_.empty())
        ends_.push_back(tags_.size());
    else
        segments_.back().endsInAfter.push_back(segments_.back().after.size());
}

void OrderedTags::WaitUntilPending(std::size_t pictures)
{
    while (!segments_.empty() && pictures_ - ends_.size() > pictures)
        CollectFirst();
}

void OrderedTags::WaitForAll()
{
    while (!segments_.empty())
        CollectFirst();
}

void OrderedTags::CollectFirst()
{
    Segment& s = segments_.front();
    // A tag that could not be made for want of memory ends the conversion
    // (std::bad_alloc, as everywhere), whichever input it belongs to.
    pool_.Wait(*s.task);
    // Grown as a vector grows, so that appending each piece does not copy
    // the movie so far again.
    const std::size_t need = tags_.size() + s.made->size() + s.after.size();
    if (need > tags_.capacity())
        tags_.reserve(std::max(need, 2 * tags_.capacity()));
    tags_.insert(tags_.end(), s.made->begin(), s.made->end());
    for (std::size_t end : s.endsInAfter)
        ends_.push_back(tags_.size() + end);
    tags_.insert(tags_.end(), s.after.begin(), s.after.end());
    s.made->clear();
    spare_.push_back(std::move(s.made));
    segments_.pop_front();
}

void OrderedTags::KeepPictures(std::size_t pictures)
{
    WaitForAll();
    tags_.resize(pictures == 0 ? 0 : ends_[pictures - 1]);
    ends_.resize(pictures);
    pictures_ = pictures;
}

}  // namespace gif2swf
