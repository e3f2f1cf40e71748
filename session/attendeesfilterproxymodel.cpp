/*
 * Chooses and orders the rows of the sessions model for the attendee lists. Qt asks
 * filterAcceptsRow() about source rows and lessThan() about pairs of them. Each setter stores its
 * criterion, calls invalidate() so that both are asked again, and only then signals the count.
 * Changes in the source model merely signal, because the base proxy has already updated its rows.
 */
#include <session/attendeesfilterproxymodel.h>

#include <session/session.h>
#include <session/sessionsmodel.h>

namespace halcyon {

namespace {
constexpr int kActiveTeacher = Session::TeacherStatusActive;
}

AttendeesFilterProxyModel::AttendeesFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}
AttendeesFilterProxyModel::~AttendeesFilterProxyModel() = default;

void AttendeesFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    // Connected after the base class has made its own connections. Slots run in the order they
    // were connected, so a reader of count() sees the rows already updated. The signal also comes
    // for changes that leave the count as it was.
    connect(model, &QAbstractItemModel::rowsInserted, this, &AttendeesFilterProxyModel::onDataChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &AttendeesFilterProxyModel::onDataChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &AttendeesFilterProxyModel::onDataChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &AttendeesFilterProxyModel::onDataChanged);
}

void AttendeesFilterProxyModel::setExcludedUids(const QStringList &uids)
{
    // The comparison heeds order, so the same uids in another order filter the list again.
    if (uids == excludedUids)
        return;
    excludedUids = uids;
    invalidate();
    Q_EMIT countChanged();
}

void AttendeesFilterProxyModel::setExcludedFilterValue(int value)
{
    if (value == excludedFilterValue)
        return;
    excludedFilterValue = value;
    invalidate();
    Q_EMIT countChanged();
}

void AttendeesFilterProxyModel::setRequiredStatus(int status)
{
    if (status == requiredStatus)
        return;
    requiredStatus = status;
    invalidate();
    Q_EMIT countChanged();
}

void AttendeesFilterProxyModel::onCountChanged() { Q_EMIT countChanged(); }
void AttendeesFilterProxyModel::onDataChanged() { Q_EMIT countChanged(); }

QVariant AttendeesFilterProxyModel::sourceValue(int sourceRow, const QModelIndex &sourceParent, int role) const
{
    return sourceModel()->data(sourceModel()->index(sourceRow, 0, sourceParent), role);
}

bool AttendeesFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    // This test comes before the others, so an active teacher shows even with an excluded uid or
    // another status.
    if (sourceValue(sourceRow, sourceParent, SessionsModel::TeacherStatusRole).toInt() == kActiveTeacher)
        return true;
    if (excludedUids.contains(sourceValue(sourceRow, sourceParent, SessionsModel::UidRole).toString()))
        return false;
    // A role without a value reads as 0, not as the initial -1 of both criteria. Until a required
    // status is set, only rows with status -1 get this far and pass.
    return sourceValue(sourceRow, sourceParent, filterRole()).toInt() != excludedFilterValue
           && sourceValue(sourceRow, sourceParent, SessionsModel::StatusRole).toInt() == requiredStatus;
}

// One strict order for every pair: positioned sessions first, by position; then active
// teachers; then by name in the user's locale, case-sensitive on a tie.
bool AttendeesFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // A negative position means no place in the grid. Positions 1 and 4 sort by number, while 4
    // against -1 puts the placed session first, whatever the names or teacher states.
    const int lp = left.data(SessionsModel::PositionRole).toInt();
    const int rp = right.data(SessionsModel::PositionRole).toInt();
    if (lp >= 0 || rp >= 0) {
        if (lp >= 0 && rp >= 0)
            return lp < rp;
        return lp >= 0;
    }
    // Only the inequality of the two weights counts, not their size: 3 against 0 puts the teacher
    // first.
    const int lt = left.data(SessionsModel::TeacherStatusRole).toInt() == kActiveTeacher ? 3 : 0;
    const int rt = right.data(SessionsModel::TeacherStatusRole).toInt() == kActiveTeacher ? 3 : 0;
    if (lt != rt)
        return lt > rt;
    const QString ln = left.data(SessionsModel::NameRole).toString();
    const QString rn = right.data(SessionsModel::NameRole).toString();
    const int locale = QString::localeAwareCompare(ln, rn);
    // A locale may rank different strings as equal. The plain comparison below then separates
    // them, and two identical names give false both ways, as a strict order requires.
    if (locale != 0)
        return locale < 0;
    return QString::compare(ln, rn, Qt::CaseSensitive) < 0;
}

GridAttendeesFilterProxyModel::GridAttendeesFilterProxyModel(QObject *parent) : AttendeesFilterProxyModel(parent) {}
GridAttendeesFilterProxyModel::~GridAttendeesFilterProxyModel() = default;

void GridAttendeesFilterProxyModel::setPositionFilter(PositionFilter filter)
{
    positionFilter = std::move(filter);
    // Two std::function objects cannot be compared, so each call filters again, even with an
    // equivalent filter.
    invalidate();
    Q_EMIT countChanged();
}

bool GridAttendeesFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Without a position filter the list stays empty, active teachers included.
    if (!sourceModel() || !positionFilter)
        return false;
    // The position binds every row. An active teacher escapes the uid, value and status tests, but
    // not this one.
    const bool placed = positionFilter(sourceValue(sourceRow, sourceParent, SessionsModel::PositionRole).toInt());
    if (sourceValue(sourceRow, sourceParent, SessionsModel::TeacherStatusRole).toInt() == kActiveTeacher && placed)
        return true;
    if (excludedUids.contains(sourceValue(sourceRow, sourceParent, SessionsModel::UidRole).toString()))
        return false;
    return sourceValue(sourceRow, sourceParent, filterRole()).toInt() != excludedFilterValue
           && sourceValue(sourceRow, sourceParent, SessionsModel::StatusRole).toInt() == requiredStatus && placed;
}

namespace teacher {

TeacherFilterProxyModel::TeacherFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}
TeacherFilterProxyModel::~TeacherFilterProxyModel() = default;

void TeacherFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &TeacherFilterProxyModel::onDataChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &TeacherFilterProxyModel::onDataChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TeacherFilterProxyModel::onDataChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &TeacherFilterProxyModel::onDataChanged);
}

void TeacherFilterProxyModel::setFilterValue(int value)
{
    // Unlike the setters above, this one filters and signals even when the value stays the same.
    filterValue = value;
    invalidate();
    Q_EMIT numItemsChanged();
}

void TeacherFilterProxyModel::onNumItemsChanged()
{
    invalidate();
    Q_EMIT numItemsChanged();
}

// The proxy filters inserted and changed rows itself; filtering the whole list again on every
// change would make a long list quadratic to fill.
void TeacherFilterProxyModel::onDataChanged()
{
    Q_EMIT numItemsChanged();
}

bool TeacherFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    // Rows without a value in the filter role read as 0, so a filter value of 0 would accept them
    // too.
    return sourceModel()->data(sourceModel()->index(sourceRow, 0, sourceParent), filterRole()).toInt() == filterValue;
}

} // namespace teacher
} // namespace halcyon
