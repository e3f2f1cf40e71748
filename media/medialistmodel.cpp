/*
 * Shows a list of guarded item pointers as rows for QML, and filters those rows by status and type
 * in a proxy that also publishes its count. addMedia makes the model the item's parent and
 * connects to its signals; each such signal reaches a small slot, and notifySender turns it into
 * dataChanged for the item's current row and one role. The proxy sits on the model and counts
 * again on row and data changes. It shows nothing until both filter lists are filled, and its
 * filter role has to be set to TypeRole for the type list to work.
 */
#include <media/medialistmodel.h>

namespace halcyon {
namespace media {

MediaListModel::MediaListModel(QObject *parent) : QAbstractListModel(parent) {}

int MediaListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which is itself a row, has no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QHash<int, QByteArray> MediaListModel::roleNames() const
{
    return {{IdRole, "id"},
            {NameRole, "name"},
            {TypeRole, "type"},
            {StatusRole, "status"},
            {ErrorRole, "error"},
            {OwnerRole, "owner"},
            {OwnerIdRole, "ownerId"},
            {IsDownloadingRole, "isDownloading"},
            {IsCancelingRole, "isCanceling"},
            {SequenceRole, "sequence"},
            {LocalUrlRole, "localUrl"},
            {FileSizeRole, "filesize"},
            {UrlRole, "url"},
            {UploadingSizeRole, "uploadingSize"}};
}

QVariant MediaListModel::data(const QModelIndex &index, int role) const
{
    // Also catches an invalid index, whose row is -1.
    if (index.row() < 0 || index.row() >= m_items.size())
        return {};
    const MediaPtr media = m_items.at(index.row());
    // An item can be deleted elsewhere while its entry stays in the list; the row then answers
    // every role with an empty value.
    if (!media)
        return {};
    // Each cast gives null for an item of the other branch, so the cases below test the pointer
    // even after isWeb has sorted by type.
    const auto *file = qobject_cast<const FileMedia *>(media.data());
    const auto *web = qobject_cast<const WebMedia *>(media.data());
    switch (role) {
    case IdRole: return media->id();
    case NameRole: return media->name();
    // Enumerations leave as plain ints, which the proxy compares with its lists of int.
    case TypeRole: return int(media->type());
    case StatusRole: return int(media->status());
    case ErrorRole: return int(media->error());
    case OwnerRole: return media->owner();
    case OwnerIdRole: return media->ownerId();
    case IsDownloadingRole: return media->isDownloading();
    case IsCancelingRole: return media->isCanceling();
    case SequenceRole: return media->sequence();
    case LocalUrlRole:
        // A link yields an invalid value, which QML sees as undefined, while a non-link that is
        // not a FileMedia yields an empty string. The size roles follow the same pattern with 0,
        // and UrlRole mirrors it for links.
        return media->isWeb() ? QVariant() : QVariant(file ? file->localUrl() : QString());
    case FileSizeRole:
        return media->isWeb() ? QVariant() : QVariant(file ? file->fileSize() : 0ULL);
    case UploadingSizeRole:
        return media->isWeb() ? QVariant() : QVariant(file ? file->uploadingSize() : 0ULL);
    case UrlRole:
        return media->isWeb() ? QVariant(web ? web->webUrl() : QString()) : QVariant();
    default:
        return {};
    }
}

bool MediaListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_items.size())
        return false;
    const MediaPtr media = m_items.at(index.row());
    if (media) {
        switch (role) {
        case IdRole: media->setId(value.toString()); break;
        case NameRole: media->setName(value.toString()); break;
        case TypeRole:
            // Checked before the cast, so an unknown number leaves the field as it was: 9 is
            // ignored, 8 becomes TypeWebVideo. Text that is not a number reads as 0 and so sets
            // TypeUnkown.
            if (Media::validType(value.toInt()))
                media->setType(Media::MediaType(value.toInt()));
            break;
        case StatusRole:
            if (Media::validStatus(value.toInt()))
                media->setStatus(Media::MediaStatus(value.toInt()));
            break;
        case ErrorRole:
            if (Media::validError(value.toInt()))
                media->setError(Media::MediaError(value.toInt()));
            break;
        case OwnerRole: media->setOwner(value.toString()); break;
        case OwnerIdRole: media->setOwnerId(value.toString()); break;
        case IsDownloadingRole: media->setIsDownloading(value.toBool()); break;
        case IsCancelingRole: media->setIsCanceling(value.toBool()); break;
        case SequenceRole: media->setSequence(value.toString()); break;
        default: break;
        }
    }
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

// Appends without looking for an item of the same id; callers that want ids to be unique must ask
// contains first.
void MediaListModel::addMedia(MediaPtr media)
{
    if (!media)
        return;
    {
        // Views react to the insertion while the lock is held. They may read, since data and
        // rowCount take no lock, but a handler must not add or remove rows from there because
        // QMutex is not recursive.
        QMutexLocker lock(&m_mutex);
        beginInsertRows(QModelIndex(), int(m_items.size()), int(m_items.size()));
        media->setParent(this);
        m_items.append(media);
        endInsertRows();
    }
    // Unique connections keep an item that is added twice from reporting each change twice.
    connect(media, &Media::statusChanged, this, &MediaListModel::onStatusChanged, Qt::UniqueConnection);
    connect(media, &Media::errorChanged, this, &MediaListModel::onErrorChanged, Qt::UniqueConnection);
    connect(media, &Media::downloadingChanged, this, &MediaListModel::onDownloadingChanged, Qt::UniqueConnection);
    connect(media, &Media::cancelingChanged, this, &MediaListModel::onCancelingChanged, Qt::UniqueConnection);
    if (auto *file = qobject_cast<FileMedia *>(media.data()))
        connect(file, &FileMedia::uploadingSizeChanged, this, &MediaListModel::onUploadingSizeChanged,
                Qt::UniqueConnection);
    Q_EMIT countChanged();
}

// The row must exist: the callers pass an index they have just found, or 0 on a non-empty list.
void MediaListModel::removeRow(int row)
{
    MediaPtr media;
    {
        QMutexLocker lock(&m_mutex);
        beginRemoveRows(QModelIndex(), row, row);
        media = m_items.takeAt(row);
        endRemoveRows();
    }
    // Stops later changes of the removed item from reaching the slots here. The pointer is null if
    // the item was already deleted.
    if (media)
        disconnect(media, nullptr, this, nullptr);
    Q_EMIT countChanged();
}

void MediaListModel::removeMedia(const QString &id)
{
    // Walks from the end because a removal shifts the rows behind it. With ids a, b, a, row 2 goes
    // first and rows 1 and 0 keep their numbers, so both copies of a are removed.
    for (int row = int(m_items.size()) - 1; row >= 0; --row)
        if (m_items.at(row) && m_items.at(row)->id() == id)
            removeRow(row);
}

// Matches the object itself, not its id: a separate copy of a listed item removes nothing.
void MediaListModel::removeMedia(MediaPtr media)
{
    const int row = int(m_items.indexOf(media));
    // A null argument would compare equal to an entry whose item has been deleted, so the pointer
    // is tested too.
    if (media && row >= 0)
        removeRow(row);
}

void MediaListModel::clear()
{
    // Works by row and not by item, so entries with a null pointer are cleared as well.
    while (!m_items.isEmpty())
        removeRow(0);
}

bool MediaListModel::contains(const QString &id) const
{
    return getMedia(id) != nullptr;
}

MediaPtr MediaListModel::getMedia(const QString &id) const
{
    // Returns the first match if an id occurs twice.
    for (const MediaPtr &media : m_items)
        if (media && media->id() == id)
            return media;
    return nullptr;
}

// Copies the newer fields into the held item, so pointers and bindings to it stay valid. An
// unknown id is ignored, not added.
void MediaListModel::updateMedia(MediaPtr media)
{
    if (!media)
        return;
    for (int row = 0; row < m_items.size(); ++row) {
        const MediaPtr held = m_items.at(row);
        if (held && held->id() == media->id()) {
            held->update(media);
            // The empty role list tells views that any role may have changed.
            Q_EMIT dataChanged(index(row), index(row), {});
            return;
        }
    }
}

void MediaListModel::notifySender(int role)
{
    // sender() is meaningful only inside a slot started by a signal, so call this from the slots
    // below. The row is looked up each time because earlier removals may have moved the item.
    const int row = int(m_items.indexOf(MediaPtr(qobject_cast<Media *>(sender()))));
    if (row >= 0)
        Q_EMIT dataChanged(index(row), index(row), {role});
}

void MediaListModel::onStatusChanged() { notifySender(StatusRole); }
void MediaListModel::onErrorChanged() { notifySender(ErrorRole); }
void MediaListModel::onDownloadingChanged() { notifySender(IsDownloadingRole); }
void MediaListModel::onCancelingChanged() { notifySender(IsCancelingRole); }
void MediaListModel::onUploadingSizeChanged() { notifySender(UploadingSizeRole); }

// ---- FilterProxyModel ----

FilterProxyModel::FilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

FilterProxyModel::~FilterProxyModel()
{
    // Cuts the source off before the members of this class are destroyed.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
}

void FilterProxyModel::setFilterMediaType(QList<int> mediaType)
{
    // The comparison respects order: {5, 6} after {6, 5} counts as a change and filters again.
    if (mediaType == m_mediaTypes)
        return;
    m_mediaTypes = mediaType;
    invalidateRowsFilter();
    Q_EMIT numItemsChanged();
}

void FilterProxyModel::setFilterMediaStatus(QList<int> mediaStatuses)
{
    if (mediaStatuses == m_mediaStatuses)
        return;
    m_mediaStatuses = mediaStatuses;
    invalidateRowsFilter();
    Q_EMIT numItemsChanged();
}

void FilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Must come before the base call, after which sourceModel() already returns the new model.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    // The base connects its own handlers to the source here. Slots run in the order of connection,
    // so the ones below see the mapping already updated; connecting them first would announce a
    // stale count.
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &FilterProxyModel::onNumItemsChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &FilterProxyModel::onNumItemsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FilterProxyModel::onNumItemsChanged);
    // A change of status can move a row in or out of the filter without any row being inserted or
    // removed in the source.
    connect(model, &QAbstractItemModel::dataChanged, this, &FilterProxyModel::numItemsChanged);
}

// The base class has already mapped the inserted, moved or removed rows (and re-filtered a changed
// row) by the time these connections run: only the count is announced. A full invalidation here
// would make every view on the proxy throw its delegates away and build them again for each row
// of a list as it arrives.
void FilterProxyModel::onNumItemsChanged()
{
    Q_EMIT numItemsChanged();
}

bool FilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    QAbstractItemModel *model = sourceModel();
    if (!model)
        return false;
    const QModelIndex index = model->index(sourceRow, 0, sourceParent);
    const int status = model->data(index, MediaListModel::StatusRole).toInt();
    // With the default filter role the model returns an empty value, read as 0, and each item
    // would look like TypeUnkown.
    const int value = model->data(index, filterRole()).toInt();
    // Both lists must match, and an empty list matches nothing. With statuses {3} and types {5,
    // 6}, a ready PDF (3, 6) is shown and a document still uploading (2, 5) is not.
    return m_mediaStatuses.contains(status) && m_mediaTypes.contains(value);
}

} // namespace media
} // namespace halcyon
