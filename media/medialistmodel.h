#pragma once

#include <media/media.h>

#include <QAbstractListModel>
#include <QMutex>
#include <QSortFilterProxyModel>

namespace halcyon {
namespace media {

// The meeting's shared items for QML, one row per item. The model is the Qt parent of the items
// it holds; an item taken out of the list is deleted once nothing else refers to it (the guarded
// pointers held elsewhere then read null).
class MediaListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1, // 257
        NameRole,
        TypeRole,
        StatusRole,
        ErrorRole,
        OwnerRole,
        OwnerIdRole,
        IsDownloadingRole,
        IsCancelingRole,
        SequenceRole,
        LocalUrlRole,
        FileSizeRole,
        UrlRole,
        UploadingSizeRole, // 270
    };

    explicit MediaListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    void addMedia(MediaPtr media);
    void removeMedia(const QString &id);
    void removeMedia(MediaPtr media);
    void clear();
    bool contains(const QString &id) const;
    MediaPtr getMedia(const QString &id) const;
    void updateMedia(MediaPtr media);
    MediaPtrList items() const { return m_items; }

Q_SIGNALS:
    void countChanged();

private Q_SLOTS:
    void onStatusChanged();
    void onErrorChanged();
    void onDownloadingChanged();
    void onCancelingChanged();
    void onUploadingSizeChanged();

private:
    void removeRow(int row);
    void notifySender(int role);

    MediaPtrList m_items;
    QMutex m_mutex;
};

// One kind of item out of the list (the current tab of the shared-items panel), and its count.
class FilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int numItems READ numItems NOTIFY numItemsChanged)

public:
    explicit FilterProxyModel(QObject *parent = nullptr);
    ~FilterProxyModel() override;

    Q_INVOKABLE void setFilterMediaType(QList<int> mediaType);
    Q_INVOKABLE void setFilterMediaStatus(QList<int> mediaStatuses);
    void setSourceModel(QAbstractItemModel *model) override;
    int numItems() const { return rowCount(); }

Q_SIGNALS:
    void numItemsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private Q_SLOTS:
    void onNumItemsChanged();

private:
    QList<int> m_mediaStatuses;
    QList<int> m_mediaTypes;
};

} // namespace media
} // namespace halcyon
