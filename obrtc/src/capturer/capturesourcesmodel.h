/*
 * Declares a list model that shares ownership of its sources and shows them to views by role, and
 * to QML by row number through the invokable methods. Changes go through addSource, removeSource
 * and updateSource, which send the model signals.
 */
#pragma once

#include <obrtc/capturer/capturesource.h>

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

namespace obrtc {

class VideoSource;

// The screens or the windows of the source dialog, in the order they were announced.
class CaptureSourcesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // Qt keeps the roles below Qt::UserRole (256) for itself, so these start one above it.
    enum Roles { IdRole = 257, TitleRole = 258, SnapshotRole = 259, SourceTypeRole = 260 };

    explicit CaptureSourcesModel(QObject *parent = nullptr);

    void addSource(QSharedPointer<CaptureSource> source);
    void removeSource(QSharedPointer<CaptureSource> source);
    void updateSource(QSharedPointer<CaptureSource> source);
    // Null when index is outside 0 to count - 1; the pointer is borrowed and does not keep the
    // source alive.
    CaptureSource *sourceAt(const int &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_sources.size()); }
    Q_INVOKABLE QString title(int index) const;
    Q_INVOKABLE int id(int index) const;
    Q_INVOKABLE obrtc::VideoSource *snapshot(int index) const;
    Q_INVOKABLE obrtc::CaptureSource::SourceType sourcetype(int index) const;

Q_SIGNALS:
    void countChanged();

private:
    int rowOf(const QSharedPointer<CaptureSource> &source) const;
    QList<QSharedPointer<CaptureSource>> m_sources;
};

} // namespace obrtc
