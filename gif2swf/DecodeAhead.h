#pragma once
// Inputs read and decoded on the work pool ahead of the movie: separate
// inputs at the same time, the frames of one input one after the other
// (each is composited on the last). The movie takes every input's
// pictures in order from a PictureReader, whichever thread decoded them.
//
// Bounded: at most as many inputs as the pool has threads are open ahead
// of the one being added, and each holds at most kDecodedAhead pictures
// besides its reader's own. A first picture is never copied out of its
// reader: the decoding of that input waits until the movie has taken it,
// so a still costs no copy and no extra memory. With one thread nothing
// runs ahead: each input is read when it is taken, as it always was.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gif2swf/PictureReader.h"
#include "gif2swf/WorkPool.h"

namespace gif2swf {

// Pictures an input holds decoded and waiting, besides its reader's own.
constexpr std::size_t kDecodedAhead = 2;

// What becomes of each input's reader once opened (the converter's
// resampling), on whichever thread opens it.
using ReaderStage = std::function<std::unique_ptr<PictureReader>(std::unique_ptr<PictureReader>)>;

class DecodeAhead {
public:
    // The inputs `names` except those marked in `skip`; `pool`, `names` and
    // `skip` must outlive this object. `stage`, when given, takes every
    // reader opened.
    DecodeAhead(WorkPool& pool, const std::vector<std::string>& names, const std::vector<bool>& skip,
                ReaderStage stage = {});
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // The pictures of input `i`, taken in increasing order. Throws the
    // ConvertError of reading its file; what its reader throws comes from
    // the returned reader's Next, after the pictures before it.
    std::unique_ptr<PictureReader> Take(std::size_t i);

    struct Input;

private:
    void OpenAhead(std::size_t from);

    WorkPool& pool_;
    const std::vector<std::string>& names_;
    const std::vector<bool>& skip_;
    std::shared_ptr<const ReaderStage> stage_;
    std::vector<std::shared_ptr<Input>> open_;  // by input number; taken ones are reset
    std::size_t next_ = 0;                      // first input not yet opened
};

}  // namespace gif2swf
