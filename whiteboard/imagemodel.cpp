/*
 * Holds a picture read from a local file, either at once in the constructor or on a pool worker by
 * load(). A background load hands its result over through the shared LoadState: the task stores
 * the picture there under the mutex and queues emitImageLoaded(), which moves it into the model,
 * sets the size and announces it. The task keeps its own reference to that state, so the state can
 * outlive the model.
 */
#include <whiteboard/imagemodel.h>

#include <whiteboard/shapejson.h>
#include <whiteboard/workerpool.h>

#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>

namespace halcyon::whiteboard {

using namespace ShapeJson;

// ---------------------------------------------------------------------------------------------
// Pictures

ImageModel::ImageModel(QObject *parent) : ShapeModel(parent), m_state(std::make_shared<LoadState>())
{
    m_state->model = this;
    m_type = VellumTypes::Image;
    m_position = QPointF(0, 0);
    m_rotation = 0;
    m_currentState = VellumTypes::Drawed;
}

// Reads on the calling thread; an unreadable file leaves a size of 0 by 0 and isLoaded() false.
ImageModel::ImageModel(const QString &path, QObject *parent) : ImageModel(parent)
{
    m_path = path;
    if (!path.isEmpty()) {
        m_image = QImage(path);
        m_loaded = !m_image.isNull();
    }
    m_size = m_image.isNull() ? QSizeF(0, 0) : QSizeF(m_image.size());
}

ImageModel::~ImageModel()
{
    {
        // Waits for a running load task to leave the model alone, and keeps later ones out.
        QMutexLocker lock(&m_state->mutex);
        m_state->model = nullptr;
    }
    // With the model pointer cleared above, no task changes m_worker any more, so it is read here
    // without the lock.
    if (m_worker) {
        m_worker->clearTasks();
        WorkerPool::instance().release(m_worker);
        m_worker = nullptr;
    }
    emit imageDeleted();
}

void ImageModel::load(const QString &path)
{
    m_loaded = false;
    m_path = path;
    // An empty path needs no worker: the image already held is kept and imageLoaded() is emitted
    // before load() returns.
    if (path.isEmpty()) {
        if (!m_image.isNull()) {
            setSize(QSizeF(m_image.size()));
            m_loaded = true;
        }
        emit imageLoaded();
        return;
    }
    Worker *worker;
    {
        QMutexLocker lock(&m_state->mutex);
        if (!m_worker)
            m_worker = WorkerPool::instance().acquire();
        worker = m_worker;
    }
    std::shared_ptr<LoadState> state = m_state;
    worker->post([state, path, worker] {
        QImage picture;
        if (!path.isEmpty())
            picture = QImage(path);
        QMutexLocker lock(&state->mutex);
        if (!state->model)
            return; // the model is gone; its destructor has returned the worker
        state->picture = picture;
        state->pictureReady = true;
        // On the worker's thread this call is queued to the model's thread. A direct call would
        // deadlock, since emitImageLoaded() takes the mutex held here.
        QMetaObject::invokeMethod(state->model, "emitImageLoaded", Qt::AutoConnection);
        if (state->model->m_worker == worker) {
            state->model->m_worker = nullptr;
            WorkerPool::instance().release(worker);
        }
    });
}

void ImageModel::emitImageLoaded()
{
    {
        QMutexLocker lock(&m_state->mutex);
        // If two loads finish before the first queued call runs, that call takes the later picture
        // and the second finds nothing ready.
        if (m_state->pictureReady) {
            m_image = m_state->picture;
            m_state->picture = QImage();
            m_state->pictureReady = false;
        }
    }
    // After a failed read the size stays as it was and isLoaded() stays false, but imageLoaded()
    // is still emitted.
    if (!m_image.isNull()) {
        setSize(QSizeF(m_image.size()));
        m_loaded = true;
    }
    emit imageLoaded();
}

void ImageModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    if (!m_url.isEmpty())
        json.insert(QStringLiteral("url"), m_url);
    else
        json.insert(QStringLiteral("path"), m_path);
}

void ImageModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_path = json.value(QStringLiteral("path")).toString();
    m_url = json.value(QStringLiteral("url")).toString();
}

// Compares the pixels but neither path nor url.
bool ImageModel::operator==(const ImageModel &other) const
{
    return id() == other.id() && m_type == other.m_type && m_position == other.m_position
            && m_size == other.m_size && m_properties == other.m_properties
            && m_currentState == other.m_currentState && m_rotation == other.m_rotation
            && m_image == other.m_image;
}

} // namespace halcyon::whiteboard
