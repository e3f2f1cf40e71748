#pragma once

#include <whiteboard/shapemodel.h>

#include <QImage>
#include <QMutex>

#include <memory>

namespace halcyon::whiteboard {

class Worker;

// A picture, read from a local file (at once, or on the worker pool with load()).
class ImageModel : public ShapeModel
{
    Q_OBJECT
public:
    explicit ImageModel(QObject *parent = nullptr);
    explicit ImageModel(const QString &path, QObject *parent = nullptr);
    ~ImageModel() override;

    QImage image() const { return m_image; }
    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    bool isLoaded() const { return m_loaded; }
    // Reads the picture on a pool worker and emits imageLoaded() on the model's thread.
    void load(const QString &path);

    void addPoint(const QPointF &) override {}
    void setSmoothParameters(const double &, const int &, const int &) override {}
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;

    bool operator==(const ImageModel &other) const;

signals:
    void imageLoaded();
    void imageDeleted();

private:
    Q_INVOKABLE void emitImageLoaded();

    // Shared with the loading task, so that a task never touches a destroyed model.
    struct LoadState {
        QMutex mutex;
        ImageModel *model = nullptr;
        QImage picture;
        bool pictureReady = false;
    };

    QImage m_image;
    QString m_path;
    QString m_url;
    Worker *m_worker = nullptr;
    bool m_loaded = false;
    std::shared_ptr<LoadState> m_state;
};

} // namespace halcyon::whiteboard
