#pragma once
// The item-model face of FileList: one row per entry, one column whose
// header is the list's caption. It follows the list row by row, so a view
// never starts over for a single change.

#include "filelist/FileList.h"

#include <QAbstractListModel>

namespace gp {

// The column header of the file list.
QString FileListCaption();

class FileListModel : public QAbstractListModel, private FileListObserver {
    Q_OBJECT
public:
    explicit FileListModel(FileList& list, QObject* parent = nullptr);
    ~FileListModel() override;

    FileList& List() const { return list_; }

    // True between the start and the end of an insertion, removal or reset,
    // while positions and rows may not match yet.
    bool InStructuralChange() const { return structuralChange_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void BeforeInsert(int first, int last) override;
    void AfterInsert() override;
    void BeforeRemove(int first, int last) override;
    void AfterRemove() override;
    void BeforeReset() override;
    void AfterReset() override;
    void Changed(int first, int last) override;

    FileList& list_;
    bool structuralChange_ = false;
};

}  // namespace gp
