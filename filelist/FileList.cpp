/*
 * Keeps the queue as shared entries that store their own index and owning list, so an EntryRef
 * held elsewhere can find its entry's current 1-based position, or learn it is gone. Every change
 * is bracketed by the observer's before and after calls, with the data changed between them.
 * Removal clears an entry's owner before dropping it, and later entries are renumbered.
 */
#include "filelist/FileList.h"

#include "platform/RuntimeError.h"

#include <algorithm>

namespace gp {

namespace {
// Up to this many separate runs of selected entries are removed run by run
// (fine-grained view updates); more would make the view's own bookkeeping
// quadratic, so the view is told to start over once instead.
constexpr std::size_t kMaxRemovalRuns = 8;
}  // namespace

// Entries may outlive the list through a ref's lock; clearing their owner stops them from claiming
// this list.
FileList::~FileList()
{
    for (const auto& e : entries_)
        e->owner = nullptr;
}

// Positions are 1-based, so position 3 is index 2; 0 or anything past Count throws
// SubscriptOutOfRangeError.
std::size_t FileList::Index(int position) const
{
    if (position < 1 || position > Count())
        throw SubscriptOutOfRangeError();
    return static_cast<std::size_t>(position - 1);
}

// After a removal shifts later entries down, rewrites their stored indexes from `from` on; earlier
// entries keep theirs.
void FileList::Renumber(std::size_t from)
{
    for (std::size_t i = from; i < entries_.size(); ++i)
        entries_[i]->index = i;
}

QString FileList::PathAt(int position) const { return entries_[Index(position)]->path; }

void FileList::SetPathAt(int position, const QString& path)
{
    entries_[Index(position)]->path = path;
    if (observer_)
        observer_->Changed(position, position);
}

bool FileList::IsSelected(int position) const { return entries_[Index(position)]->selected; }

void FileList::SetSelected(int position, bool selected)
{
    Entry& entry = *entries_[Index(position)];
    // Setting the state an entry already has sends no change notice.
    if (entry.selected == selected)
        return;
    entry.selected = selected;
    if (observer_)
        observer_->Changed(position, position);
}

void FileList::RemoveAt(int position)
{
    const std::size_t i = Index(position);
    if (observer_)
        observer_->BeforeRemove(position, position);
    // The removed entry loses its owner, so refs to it give position 0.
    entries_[i]->owner = nullptr;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    Renumber(i);
    if (observer_)
        observer_->AfterRemove();
}

EntryRef FileList::EntryAt(int position) const { return EntryRef(entries_[Index(position)]); }

void FileList::Append(const QString& path)
{
    // The new entry goes after the last one: with 3 entries it becomes position 4, index 3.
    const int position = Count() + 1;
    if (observer_)
        observer_->BeforeInsert(position, position);
    auto entry = std::make_shared<Entry>();
    entry->path = path;
    entry->index = entries_.size();
    entry->owner = this;
    entries_.push_back(std::move(entry));
    if (observer_)
        observer_->AfterInsert();
}

void FileList::Clear()
{
    // An empty list announces no removal, since 1..0 is no range.
    if (entries_.empty())
        return;
    if (observer_)
        observer_->BeforeRemove(1, Count());
    for (const auto& e : entries_)
        e->owner = nullptr;
    entries_.clear();
    if (observer_)
        observer_->AfterRemove();
}

void FileList::ClearSelected()
{
    // Runs of selected entries as [first, last] indexes, in order.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]->selected)
            continue;
        // Extends the last run when this index directly follows it: selected indexes 1, 2, 3, 7
        // give runs [1,3] and [7,7].
        if (!runs.empty() && runs.back().second + 1 == i)
            runs.back().second = i;
        else
            runs.emplace_back(i, i);
    }
    if (runs.empty())
        return;

    if (runs.size() <= kMaxRemovalRuns) {
        // Runs are removed last to first, so the indexes of runs not yet removed stay valid.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            if (observer_)
                observer_->BeforeRemove(static_cast<int>(run->first) + 1, static_cast<int>(run->second) + 1);
            const auto begin = entries_.begin() + static_cast<std::ptrdiff_t>(run->first);
            const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(run->second) + 1;
            std::for_each(begin, end, [](const auto& e) { e->owner = nullptr; });
            entries_.erase(begin, end);
            Renumber(run->first);
            if (observer_)
                observer_->AfterRemove();
        }
        return;
    }

    if (observer_)
        observer_->BeforeReset();
    std::for_each(entries_.begin(), entries_.end(), [](const auto& e) {
        if (e->selected)
            e->owner = nullptr;
    });
    // Removes every selected entry in one pass inside the reset.
    std::erase_if(entries_, [](const auto& e) { return e->selected; });
    // Entries before the first run kept their places, so renumbering starts there.
    Renumber(runs.front().first);
    if (observer_)
        observer_->AfterReset();
}

int FileList::PositionOf(const EntryRef& ref) const
{
    // A ref whose entry is gone, was removed, or belongs to another list gives 0.
    const auto entry = ref.entry_.lock();
    if (!entry || entry->owner != this)
        return 0;
    return static_cast<int>(entry->index) + 1;
}

QStringList FileList::Paths() const
{
    QStringList paths;
    paths.reserve(Count());
    for (const auto& e : entries_)
        paths << e->path;
    return paths;
}

}  // namespace gp
