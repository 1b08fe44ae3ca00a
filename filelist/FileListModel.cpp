/*
 * Presents a FileList as a flat Qt list model: row r shows the path at position r + 1, for both
 * the display and the tooltip roles. The constructor attaches the model as the list's only
 * observer and the destructor detaches it. The list's Before and After callbacks are turned into
 * Qt's begin and end notifications. Between each Before and its matching After, structuralChange_
 * stays true.
 */
#include "filelist/FileListModel.h"

#include <QCoreApplication>

namespace gp {

QString FileListCaption()
{
    //: The caption above the list of files to convert.
    return QCoreApplication::translate("FileList",
                                       "Drag and drop GIF files here. Drag files up and down to change order.");
}

FileListModel::FileListModel(FileList& list, QObject* parent) : QAbstractListModel(parent), list_(list)
{
    // This replaces any observer that was already attached, because the list keeps only one.
    list_.SetObserver(this);
}

FileListModel::~FileListModel() { list_.SetObserver(nullptr); }

// The model is flat, so a valid parent has no child rows.
int FileListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : list_.Count(); }

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The tooltip shows the whole path where the column cuts it short.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // Row 0 is position 1.
    return list_.PathAt(index.row() + 1);
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return FileListCaption();
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// Positions are 1-based, rows 0-based.
void FileListModel::BeforeInsert(int first, int last)
{
    structuralChange_ = true;
    // For example, positions 3 to 5 become rows 2 to 4.
    beginInsertRows({}, first - 1, last - 1);
}

void FileListModel::AfterInsert()
{
    endInsertRows();
    structuralChange_ = false;
}

void FileListModel::BeforeRemove(int first, int last)
{
    structuralChange_ = true;
    beginRemoveRows({}, first - 1, last - 1);
}

void FileListModel::AfterRemove()
{
    endRemoveRows();
    structuralChange_ = false;
}

void FileListModel::BeforeReset()
{
    structuralChange_ = true;
    beginResetModel();
}

void FileListModel::AfterReset()
{
    endResetModel();
    structuralChange_ = false;
}

void FileListModel::Changed(int first, int last)
{
    // This only changes text or flags, and the row count stays the same, so no structural flag is
    // set.
    emit dataChanged(index(first - 1), index(last - 1));
}

}  // namespace gp
