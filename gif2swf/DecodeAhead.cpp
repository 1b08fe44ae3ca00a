#include "gif2swf/DecodeAhead.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "gif2swf/InputFiles.h"

namespace gif2swf {

namespace {

const std::vector<std::string> kNoWarnings;

// A picture copied out of its reader, which goes on to the next one.
struct OwnedPicture {
    Picture picture;
    std::vector<std::uint32_t> canvas;
    std::vector<std::uint32_t> before;
    std::deque<std::vector<std::uint8_t>> keptBytes;
    std::vector<KeptJpeg> kept;
};

// `o`, when given, is a picture the movie is done with: its buffers are
// already mapped, so a frame's copy faults in no fresh pages.
std::unique_ptr<OwnedPicture> Own(const Picture& p, std::unique_ptr<OwnedPicture> o)
{
    if (o == nullptr)
        o = std::make_unique<OwnedPicture>();
    o->keptBytes.clear();
    o->kept.clear();
    o->picture = p;
    if (p.canvas != nullptr) {
        o->canvas.assign(p.canvas, p.canvas + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
        o->picture.canvas = o->canvas.data();
    }
    if (p.before != nullptr) {
        // One more: `before` of an empty rectangle is still not null, which
        // says that there was a picture before.
        o->before.resize(p.beforeRect.Area() + 1);
        std::copy_n(p.before, p.beforeRect.Area(), o->before.begin());
        o->picture.before = o->before.data();
    }
    for (const KeptJpeg& part : p.kept) {
        const std::vector<std::uint8_t>& bytes = o->keptBytes.emplace_back(part.bytes.begin(), part.bytes.end());
        o->kept.push_back(KeptJpeg{bytes, part.area, part.shows});
    }
    o->picture.kept = o->kept;
    return o;
}

std::unique_ptr<PictureReader> Staged(const ReaderStage& stage, std::unique_ptr<PictureReader> reader)
{
    return stage ? stage(std::move(reader)) : std::move(reader);
}

// An input read on the spot and opened at its first picture, so that what
// the reader throws comes from Next as the ahead decoding's does.
class FileReader final : public PictureReader {
public:
    FileReader(std::vector<std::uint8_t> file, std::shared_ptr<const ReaderStage> stage)
        : file_(std::move(file)), stage_(std::move(stage))
    {
    }
    void Open() override { reader_ = Staged(*stage_, OpenPicture(file_)); }
    Size ProbeCanvas() override { return reader_->ProbeCanvas(); }
    bool Next(Picture& picture) override
    {
        if (!reader_)
            Open();
        return reader_->Next(picture);
    }
    std::optional<std::uint32_t> Plays() const override { return reader_ ? reader_->Plays() : std::nullopt; }
    const std::vector<std::string>& Warnings() const override { return reader_ ? reader_->Warnings() : kNoWarnings; }

private:
    std::vector<std::uint8_t> file_;
    std::shared_ptr<const ReaderStage> stage_;
    std::unique_ptr<PictureReader> reader_;
};

}  // namespace

// One input, shared by the decoding steps on the pool and the reader the
// movie takes. A step runs at most once at a time (`stepping`); only a step
// touches the reader, and `current` while it runs.
struct DecodeAhead::Input {
    const std::string* name = nullptr;
    std::shared_ptr<const ReaderStage> stage;
    std::mutex mutex;
    std::vector<std::uint8_t> file;
    std::unique_ptr<PictureReader> reader;
    bool opened = false;
    // The movie's thread moves an error out before throwing it, so that a
    // worker never drops the last handle of an exception the movie reads.
    std::exception_ptr fileError;  // reading the file
    std::exception_ptr error;      // the reader's, after the pictures before it
    bool broken = false;           // the reader threw; `error` may be taken
    std::deque<std::unique_ptr<OwnedPicture>> ready;
    std::vector<std::unique_ptr<OwnedPicture>> spare;  // taken and given back
    Picture current;  // the reader's latest, not yet copied
    bool hasCurrent = false;
    int decoded = 0;
    bool ended = false;
    bool abandoned = false;
    bool stepping = false;
    std::shared_ptr<WorkPool::Task> step;

    // Opens the input if need be, then decodes until the movie must take a
    // picture first (a first picture, or kDecodedAhead waiting).
    void Step();
    // Copies the current picture, if any, and decodes the next. Called
    // with `mutex` held by `lock` (released meanwhile) and `stepping` set.
    void Advance(std::unique_lock<std::mutex>& lock);
    // Schedules a step unless one is on its way or none can do anything.
    // Called with `mutex` held.
    void Resume(WorkPool& pool, const std::shared_ptr<Input>& self);
};

void DecodeAhead::Input::Step()
{
    std::unique_lock<std::mutex> lock(mutex);
    if (!opened) {
        lock.unlock();
        std::exception_ptr failed;
        bool readable = false;
        try {
            file = ReadInput(*name);
            readable = true;
            reader = Staged(*stage, OpenPicture(file));
        } catch (...) {
            failed = std::current_exception();
        }
        lock.lock();
        opened = true;
        (readable ? error : fileError) = failed;
        broken = readable && failed;
        ended = !readable;
    }
    while (!abandoned && !broken && !ended && !(hasCurrent && (decoded == 1 || ready.size() >= kDecodedAhead)))
        Advance(lock);
    stepping = false;
}

void DecodeAhead::Input::Advance(std::unique_lock<std::mutex>& lock)
{
    const bool copy = hasCurrent;
    std::unique_ptr<OwnedPicture> reuse;
    if (copy && !spare.empty()) {
        reuse = std::move(spare.back());
        spare.pop_back();
    }
    lock.unlock();
    std::exception_ptr failed;
    bool more = false;
    std::unique_ptr<OwnedPicture> owned;
    try {
        if (copy)
            owned = Own(current, std::move(reuse));
        more = reader->Next(current);
    } catch (...) {
        failed = std::current_exception();
    }
    lock.lock();
    const bool copied = owned != nullptr;
    if (copied) {
        ready.push_back(std::move(owned));
        hasCurrent = false;
    }
    if (failed) {
        error = failed;
        broken = true;
    } else if (!copy || copied) {
        ended = !more;
        hasCurrent = more;
        decoded += more ? 1 : 0;
    }
}

void DecodeAhead::Input::Resume(WorkPool& pool, const std::shared_ptr<Input>& self)
{
    if (stepping || abandoned || broken || ended || ready.size() >= kDecodedAhead)
        return;
    stepping = true;
    step = pool.Submit([self](int) { self->Step(); });
}

namespace {

// The movie's side of an input decoded ahead.
class AheadReader final : public PictureReader {
public:
    AheadReader(WorkPool& pool, std::shared_ptr<DecodeAhead::Input> input) : pool_(pool), in_(std::move(input)) {}
    ~AheadReader() override;
    AheadReader(const AheadReader&) = delete;
    AheadReader& operator=(const AheadReader&) = delete;

    void Open() override {}
    Size ProbeCanvas() override { throw std::logic_error("an input decoded ahead is not probed"); }
    bool Next(Picture& picture) override;
    std::optional<std::uint32_t> Plays() const override;
    const std::vector<std::string>& Warnings() const override;

private:
    WorkPool& pool_;
    std::shared_ptr<DecodeAhead::Input> in_;
    // The picture handed over last stays valid until the next one (after
    // the last: until the end), as a reader's own does.
    std::unique_ptr<OwnedPicture> given_;
    bool borrowed_ = false;  // in_->current was handed over
};

AheadReader::~AheadReader()
{
    std::shared_ptr<WorkPool::Task> step;
    {
        const std::lock_guard<std::mutex> lock(in_->mutex);
        in_->abandoned = true;
        step = in_->step;
    }
    if (step)
        pool_.Cancel(*step);
}

bool AheadReader::Next(Picture& picture)
{
    DecodeAhead::Input& in = *in_;
    std::unique_lock<std::mutex> lock(in.mutex);
    if (borrowed_) {
        in.hasCurrent = false;
        borrowed_ = false;
    }
    std::unique_ptr<OwnedPicture> previous = std::move(given_);
    for (;;) {
        if (!in.ready.empty()) {
            given_ = std::move(in.ready.front());
            in.ready.pop_front();
            picture = given_->picture;
            if (previous && in.spare.size() < kDecodedAhead)
                in.spare.push_back(std::move(previous));
            in.Resume(pool_, in_);
            return true;
        }
        if (!in.stepping) {
            if (in.hasCurrent) {
                borrowed_ = true;
                picture = in.current;
                return true;
            }
            if (in.broken || in.ended) {
                given_ = std::move(previous);
                if (in.error)
                    std::rethrow_exception(std::exchange(in.error, nullptr));
                return false;
            }
            if (in.decoded == 1) {
                // Most inputs are stills: whether a second picture follows
                // is found here, as with one thread, and starts no worker.
                in.stepping = true;
                in.Advance(lock);
                in.stepping = false;
                continue;
            }
            in.Resume(pool_, in_);
        }
        const std::shared_ptr<WorkPool::Task> step = in.step;
        lock.unlock();
        pool_.Wait(*step);
        lock.lock();
    }
}

std::optional<std::uint32_t> AheadReader::Plays() const
{
    const std::lock_guard<std::mutex> lock(in_->mutex);
    return in_->reader ? in_->reader->Plays() : std::nullopt;
}

const std::vector<std::string>& AheadReader::Warnings() const
{
    const std::lock_guard<std::mutex> lock(in_->mutex);
    return in_->reader ? in_->reader->Warnings() : kNoWarnings;
}

}  // namespace

DecodeAhead::DecodeAhead(WorkPool& pool, const std::vector<std::string>& names, const std::vector<bool>& skip,
                         ReaderStage stage)
    : pool_(pool), names_(names), skip_(skip), stage_(std::make_shared<const ReaderStage>(std::move(stage))),
      open_(pool.Threads() == 1 ? 0 : names.size())
{
}

DecodeAhead::~DecodeAhead()
{
    for (const std::shared_ptr<Input>& in : open_) {
        if (!in)
            continue;
        std::shared_ptr<WorkPool::Task> step;
        {
            const std::lock_guard<std::mutex> lock(in->mutex);
            in->abandoned = true;
            step = in->step;
        }
        pool_.Cancel(*step);
    }
}

void DecodeAhead::OpenAhead(std::size_t from)
{
    std::size_t open = 0;
    for (std::size_t j = from; j < next_; ++j)
        open += open_[j] ? 1 : 0;
    const std::size_t limit = static_cast<std::size_t>(pool_.Threads()) + 1;
    for (; next_ < names_.size() && (next_ <= from || open < limit); ++next_) {
        if (skip_[next_])
            continue;
        auto in = std::make_shared<Input>();
        in->name = &names_[next_];
        in->stage = stage_;
        in->stepping = true;
        in->step = pool_.Submit([in](int) { in->Step(); });
        open_[next_] = std::move(in);
        ++open;
    }
}

std::unique_ptr<PictureReader> DecodeAhead::Take(std::size_t i)
{
    if (pool_.Threads() == 1)
        return std::make_unique<FileReader>(ReadInput(names_[i]), stage_);
    OpenAhead(i);
    const std::shared_ptr<Input> in = std::move(open_[i]);
    std::unique_lock<std::mutex> lock(in->mutex);
    while (!in->opened) {
        const std::shared_ptr<WorkPool::Task> step = in->step;
        lock.unlock();
        pool_.Wait(*step);
        lock.lock();
    }
    if (in->fileError)
        std::rethrow_exception(std::exchange(in->fileError, nullptr));
    lock.unlock();
    return std::make_unique<AheadReader>(pool_, in);
}

}  // namespace gif2swf
