/*
 * Holds the capture sources as rows of a Qt list model, so that views follow changes by signals.
 * addSource, removeSource and updateSource take a shared pointer, and the last two find its row by
 * pointer identity. The reading methods go through sourceAt, which turns a bad row into null, and
 * each answers null with a neutral value. There is no lock, so the calls belong on the model's own
 * thread.
 */
#include <obrtc/capturer/capturesourcesmodel.h>

#include <obrtc/videosource.h>

namespace obrtc {

CaptureSourcesModel::CaptureSourcesModel(QObject *parent) : QAbstractListModel(parent) {}

void CaptureSourcesModel::addSource(QSharedPointer<CaptureSource> source)
{
    // The new row's number equals the old row count: with three sources, first and last are both
    // 3. The append has to stay between begin and end, since views update their own row
    // bookkeeping from this pair.
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_sources.append(source);
    endInsertRows();
    Q_EMIT countChanged();
}

int CaptureSourcesModel::rowOf(const QSharedPointer<CaptureSource> &source) const
{
    for (int i = 0; i < m_sources.size(); ++i) {
        if (m_sources.at(i).data() == source.data())
            return i;
    }
    return -1;
}

void CaptureSourcesModel::removeSource(QSharedPointer<CaptureSource> source)
{
    const int row = rowOf(source);
    // An unknown source leaves before beginRemoveRows, which must not be given row -1.
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_sources.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
}

void CaptureSourcesModel::updateSource(QSharedPointer<CaptureSource> source)
{
    const int row = rowOf(source);
    // The source object is shared, so it has its new title already; going through setData is what
    // sends dataChanged.
    if (row >= 0)
        setData(index(row, 0), source->title(), TitleRole);
}

CaptureSource *CaptureSourcesModel::sourceAt(const int &index) const
{
    // An invalid QModelIndex has row -1 and ends here as null too.
    return index >= 0 && index < m_sources.size() ? m_sources.at(index).data() : nullptr;
}

int CaptureSourcesModel::rowCount(const QModelIndex &) const
{
    return int(m_sources.size());
}

QVariant CaptureSourcesModel::data(const QModelIndex &index, int role) const
{
    const CaptureSource *source = sourceAt(index.row());
    if (!source)
        return {};
    switch (role) {
    case IdRole: return source->id();
    case TitleRole: return source->title();
    case SnapshotRole: return QVariant::fromValue(source->snapshot());
    case SourceTypeRole: return QVariant::fromValue(source->sourceType());
    default: return {};
    }
}

bool CaptureSourcesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CaptureSource *source = sourceAt(index.row());
    if (!source)
        return false;
    if (role == TitleRole)
        source->setTitle(value.toString());
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> CaptureSourcesModel::roleNames() const
{
    return {{IdRole, "id"}, {TitleRole, "title"}, {SnapshotRole, "snapshot"}, {SourceTypeRole, "sourcetype"}};
}

QString CaptureSourcesModel::title(int index) const
{
    const CaptureSource *source = sourceAt(index);
    return source ? source->title() : QString();
}

int CaptureSourcesModel::id(int index) const
{
    const CaptureSource *source = sourceAt(index);
    return source ? source->id() : -1;
}

VideoSource *CaptureSourcesModel::snapshot(int index) const
{
    const CaptureSource *source = sourceAt(index);
    return source ? source->snapshot() : nullptr;
}

CaptureSource::SourceType CaptureSourcesModel::sourcetype(int index) const
{
    const CaptureSource *source = sourceAt(index);
    return source ? source->sourceType() : CaptureSource::UNKNOWN;
}

} // namespace obrtc
