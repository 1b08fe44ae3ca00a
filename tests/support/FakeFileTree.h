/*
 * Keeps every entry in one map from absolute path to node, with the root held apart in root_, and
 * answers each query after resolving the path through Canonical. Listings share Children, which
 * picks the direct children of a readable folder from the map and sorts their names without regard
 * to case. Entries can be added in any order, but an entry is only reached through parents that
 * exist in the map.
 */
#pragma once
// A file tree held in memory for the FileTree seam: folders (readable or
// not), files, special files and links, addressed by absolute "/" paths.
// Lets a test set up an unreadable folder, odd names or a link loop without
// root rights, a real disk or a platform that allows such names.

#include "platform/FileTree.h"

#include <QMap>

#include <algorithm>

namespace gp::test {

class FakeFileTree : public FileTree {
public:
    // Adding a path again replaces its node, so a test can change a file into a folder or change a
    // folder's readability.
    void Folder(const QString& path, bool readable = true) { nodes_[path] = {Kind::Folder, readable, {}}; }
    void File(const QString& path) { nodes_[path] = {Kind::File, true, {}}; }
    void Fifo(const QString& path) { nodes_[path] = {Kind::Fifo, true, {}}; }
    void Link(const QString& path, const QString& target) { nodes_[path] = {Kind::Link, true, target}; }

    QStringList FolderNames(const QString& folder) const override
    {
        return Children(
            folder, [this](const QString& p, const QString& name) { return !name.startsWith(u'.') && IsFolder(p); });
    }
    QStringList FileNames(const QString& folder) const override
    {
        return Children(folder, [this](const QString& p, const QString& name) {
            const Node* n = Resolve(p);
            // A plain file counts, and so does a link that resolves to anything but a folder, a
            // fifo included; a fifo itself, a dangling link and a dot name do not count.
            return !name.startsWith(u'.') && n && n->kind != Kind::Folder
                && (n->kind == Kind::File || Lookup(p)->kind == Kind::Link);
        });
    }
    QStringList OrdinaryFileNames(const QString& folder) const override
    {
        // Unlike FileNames, dot names are kept here, and a link counts only when it ends at a
        // plain file.
        return Children(folder, [this](const QString& p, const QString&) {
            const Node* n = Resolve(p);
            return n && n->kind == Kind::File;
        });
    }
    bool IsFolder(const QString& path) const override
    {
        const Node* n = Resolve(path);
        return n && n->kind == Kind::Folder;
    }
    bool IsHidden(const QString& path) const override { return Name(Trimmed(path)).startsWith(u'.'); }
    QString CanonicalPath(const QString& path) const override { return Canonical(Trimmed(path), 0); }

private:
    enum class Kind { Folder, File, Fifo, Link };
    struct Node {
        Kind kind;
        bool readable;
        QString target;
    };

    static QString Trimmed(const QString& path)
    {
        return path.size() > 1 && path.endsWith(u'/') ? path.chopped(1) : path;
    }
    static QString Name(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }
    static QString Parent(const QString& path)
    {
        const qsizetype slash = path.lastIndexOf(u'/');
        return slash <= 0 ? QStringLiteral("/") : path.left(slash);
    }
    const Node* Lookup(const QString& path) const
    {
        const auto it = nodes_.find(path);
        return it == nodes_.end() ? nullptr : &it.value();
    }
    // Every link on the way resolved; empty text when something is missing
    // (or the links go round more than a system would follow).
    QString Canonical(const QString& path, int depth) const
    {
        // depth counts every parent step and every link followed; beyond 40 the result is empty,
        // which ends a link loop.
        if (path == u'/' || depth > 40)
            return depth > 40 ? QString() : path;
        const QString parent = Canonical(Parent(path), depth + 1);
        if (parent.isEmpty())
            return {};
        // Built on the parent's resolved path, so any link above is already followed; with /a
        // linking to /b, /a/c becomes /b/c.
        const QString here = (parent == u'/' ? QString() : parent) + u'/' + Name(path);
        const Node* n = Lookup(here);
        if (!n)
            return {};
        return n->kind == Kind::Link ? Canonical(Trimmed(n->target), depth + 1) : here;
    }
    const Node* Resolve(const QString& path) const
    {
        const QString canonical = Canonical(Trimmed(path), 0);
        return canonical == u'/' ? &root_ : Lookup(canonical);
    }
    template <typename Keep> QStringList Children(const QString& folder, Keep keep) const
    {
        const QString canonical = Canonical(Trimmed(folder), 0);
        const Node* f = canonical == u'/' ? &root_ : Lookup(canonical);
        if (!f || f->kind != Kind::Folder || !f->readable)
            return {};
        QStringList names;
        for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
            // A key equal to "/" is skipped, because Parent("/") is "/" and a stored root would
            // otherwise list itself.
            if (it.key() != u'/' && Parent(it.key()) == canonical && keep(it.key(), Name(it.key())))
                names << Name(it.key());
        }
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return names;
    }

    QMap<QString, Node> nodes_;
    Node root_{Kind::Folder, true, {}};
};

}  // namespace gp::test
