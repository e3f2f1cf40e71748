#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

#include <functional>

namespace halcyon {

// The attendees the panels show: connected participants of the sessions model, minus the
// excluded uids and the rows whose filter-role value is excluded; active teachers always show.
// Sorted by place in the grid, then active teachers first, then by name.
class AttendeesFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit AttendeesFilterProxyModel(QObject *parent = nullptr);
    ~AttendeesFilterProxyModel() override;

    void setSourceModel(QAbstractItemModel *model) override;

    int count() const { return rowCount(); }
    void setExcludedUids(const QStringList &uids);
    void setExcludedFilterValue(int value);
    void setRequiredStatus(int status);

Q_SIGNALS:
    void countChanged();

protected Q_SLOTS:
    void onCountChanged();
    void onDataChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    QVariant sourceValue(int sourceRow, const QModelIndex &sourceParent, int role) const;

    QStringList excludedUids;
    int excludedFilterValue = -1;
    int requiredStatus = -1;
};

// The attendees with (position 0 or more) or without (below 0) a place in the grid view.
class GridAttendeesFilterProxyModel : public AttendeesFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using PositionFilter = std::function<bool(int position)>;

    explicit GridAttendeesFilterProxyModel(QObject *parent = nullptr);
    ~GridAttendeesFilterProxyModel() override;

    void setPositionFilter(PositionFilter filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    PositionFilter positionFilter;
};

namespace teacher {

// The sessions whose teacher status equals the filter value (active teachers).
class TeacherFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int numItems READ numItems NOTIFY numItemsChanged)

public:
    explicit TeacherFilterProxyModel(QObject *parent = nullptr);
    ~TeacherFilterProxyModel() override;

    void setSourceModel(QAbstractItemModel *model) override;
    int numItems() const { return rowCount(); }
    void setFilterValue(int value);

Q_SIGNALS:
    void numItemsChanged();

private Q_SLOTS:
    void onNumItemsChanged();
    void onDataChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int filterValue = -1;
};

} // namespace teacher
} // namespace halcyon
