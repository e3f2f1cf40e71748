#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

class QTimer;

namespace halcyon::whiteboard {

// Samples the process's processor and memory use once a second.
class ResourcesMonitor : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMemoryWarningBytes = 1048576000;

    explicit ResourcesMonitor(QObject *parent = nullptr);
    ~ResourcesMonitor() override;

    void start();
    void stop();

    // Resident memory of the process in bytes.
    static qint64 residentBytes();

public slots:
    void sample();

signals:
    void cpuUsage(double percent);
    void cpuProcessUsage(double percent);
    void memoryProcessUsage(int usage);
    void memoryWarning(bool warning);

private:
    QTimer *m_timer;
    bool m_memoryWarning = false;
};

// Whiteboard files in the temporary folder, removed when a canvas goes and at exit.
class TemporaryFiles
{
public:
    static TemporaryFiles &instance();
    ~TemporaryFiles();

    void add(const QUrl &url, const QString &path) { m_files.insert(url, path); }
    void removeAll();
    int count() const { return m_files.size(); }

private:
    TemporaryFiles() = default;
    QMap<QUrl, QString> m_files;
};

} // namespace halcyon::whiteboard
