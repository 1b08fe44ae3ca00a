#pragma once
// The queue of files to convert: an ordered, 1-based list of entries, each a
// full path and a selection flag. It knows no widget; views follow it
// through FileListObserver.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace gp {

class FileList;

// A reference to one entry that follows it through appends, removals and
// rewrites. Once its entry is removed it refers to nothing: test it with
// IsAlive(); FileList never reads through a dead reference.
class EntryRef {
public:
    EntryRef() = default;
    bool IsAlive() const { return !entry_.expired(); }

private:
    friend class FileList;
    struct Entry;
    explicit EntryRef(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}
    std::weak_ptr<Entry> entry_;
};

// Told about every change, with 1-based positions, so a view can update
// row by row instead of starting over.
class FileListObserver {
public:
    virtual ~FileListObserver() = default;
    virtual void BeforeInsert(int first, int last) = 0;
    virtual void AfterInsert() = 0;
    virtual void BeforeRemove(int first, int last) = 0;
    virtual void AfterRemove() = 0;
    virtual void BeforeReset() = 0;  // many scattered removals at once
    virtual void AfterReset() = 0;
    virtual void Changed(int first, int last) = 0;  // text or selection flag
};

class FileList {
public:
    FileList() = default;
    FileList(const FileList&) = delete;
    FileList& operator=(const FileList&) = delete;
    ~FileList();

    int Count() const { return static_cast<int>(entries_.size()); }

    // Positions run from 1 to Count(); others throw SubscriptOutOfRangeError.
    QString PathAt(int position) const;
    void SetPathAt(int position, const QString& path);
    bool IsSelected(int position) const;
    void SetSelected(int position, bool selected);
    void RemoveAt(int position);
    EntryRef EntryAt(int position) const;

    // Adds an entry after the last one; it is not selected.
    void Append(const QString& path);
    void Clear();

    // Removes every selected entry in one pass; the others keep their order.
    void ClearSelected();

    // The entry's current position, or 0 when it was removed (or belongs to
    // another list).
    int PositionOf(const EntryRef& ref) const;

    QStringList Paths() const;

    // At most one observer (the view adapter); nullptr to detach.
    void SetObserver(FileListObserver* observer) { observer_ = observer; }

private:
    using Entry = EntryRef::Entry;
    std::size_t Index(int position) const;
    void Renumber(std::size_t from);

    std::vector<std::shared_ptr<Entry>> entries_;
    FileListObserver* observer_ = nullptr;
};

struct EntryRef::Entry {
    QString path;
    bool selected = false;
    std::size_t index = 0;
    const FileList* owner = nullptr;
};

}  // namespace gp
