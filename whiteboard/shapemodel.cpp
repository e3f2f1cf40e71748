#include <whiteboard/shapemodel.h>

#include <whiteboard/strokesmoother.h>
#include <whiteboard/workerpool.h>

#include <QDateTime>
#include <QJsonArray>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>

#include <cmath>

namespace {

qint32 colorToJson(const QColor &color)
{
    return static_cast<qint32>(color.rgba());
}

QJsonObject pointToJson(const QPointF &point)
{
    return QJsonObject{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
}

QPointF pointFromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    return QPointF(object.value(QStringLiteral("x")).toDouble(0), object.value(QStringLiteral("y")).toDouble(0));
}

qint64 twoYearsFromNow()
{
    // The local calendar is consulted at most once a second per thread: replaying thousands of
    // stored shapes would otherwise spend much of its time on time-zone rules.
    thread_local bool known = false;
    thread_local qint64 computedAt = 0;
    thread_local qint64 computed = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!known || now < computedAt || now - computedAt >= 1000) {
        known = true;
        const QDateTime current = QDateTime::fromMSecsSinceEpoch(now);
        computed = current.addYears(2).toMSecsSinceEpoch();
        computedAt = now;
        return computed;
    }
    return computed + (now - computedAt);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ShapeModel

ShapeModel::ShapeModel(QObject *parent)
    : QObject(parent), m_uuid(QUuid::createUuid()), m_creationDate(twoYearsFromNow()),
      m_modificationDate(m_creationDate)
{
}

ShapeModel::~ShapeModel() = default;

QByteArray ShapeModel::id() const
{
    return m_uuid.toByteArray(QUuid::WithBraces);
}

void ShapeModel::setId(const QByteArray &id)
{
    m_uuid = QUuid::fromString(QLatin1String(id));
}

void ShapeModel::setType(int type)
{
    m_type = type;
    emit typeChanged();
}

void ShapeModel::setPosition(const QPointF &position)
{
    if (m_position == position)
        return;
    m_position = position;
    emit positionChanged();
}

void ShapeModel::setSize(const QSizeF &size)
{
    if (m_size == size)
        return;
    m_size = size;
    emit sizeChanged();
}

void ShapeModel::setLineColor(const QColor &color)
{
    if (m_properties.lineColor() == color)
        return;
    m_properties.setLineColor(color);
    emit lineColorChanged();
}

void ShapeModel::setBrushColor(const QColor &color)
{
    if (m_properties.brushColor() == color)
        return;
    m_properties.setBrushColor(color);
    emit brushColorChanged();
}

void ShapeModel::setLineWidth(int width)
{
    if (m_properties.storedLineWidth() == width)
        return;
    m_properties.setLineWidth(width);
    emit lineWidthChanged();
}

void ShapeModel::setCurrentState(int state)
{
    if (m_currentState == state)
        return;
    m_currentState = state;
    emit currentStateChanged();
}

void ShapeModel::setRotation(double rotation)
{
    if (m_rotation == rotation)
        return;
    m_rotation = rotation;
    emit rotationChanged();
}

void ShapeModel::setCreationDate(qint64 date)
{
    if (m_creationDate == date)
        return;
    m_creationDate = date;
    emit creationDateChanged();
}

void ShapeModel::setModificationDate(qint64 date)
{
    if (m_modificationDate == date)
        return;
    m_modificationDate = date;
    emit modificationDateChanged();
}

void ShapeModel::setUploadingPercent(double percent)
{
    if (m_uploadingPercent == percent)
        return;
    m_uploadingPercent = percent;
    emit uploadingPercentChanged();
}

void ShapeModel::setDownloadingPercent(double percent)
{
    if (m_downloadingPercent == percent)
        return;
    m_downloadingPercent = percent;
    emit downloadingPercentChanged();
}

void ShapeModel::setTransform(const QPointF &position, double rotation, double scale, bool keepPosition)
{
    setPosition(position);
    setRotation(rotation);
    if (scale != 1.0)
        setScale(scale, keepPosition);
}

bool ShapeModel::operator==(const ShapeModel &other) const
{
    return id() == other.id() && m_type == other.m_type && m_position == other.m_position
            && m_size == other.m_size && m_properties == other.m_properties
            && m_currentState == other.m_currentState && m_rotation == other.m_rotation
            && m_creationDate == other.m_creationDate;
}

void ShapeModel::setSmoothParameters(const double &, const int &, const int &)
{
}

QColor ShapeModel::backgroundColor() const
{
    return Qt::transparent;
}

void ShapeModel::toVariantMap(QVariantMap &map) const
{
    map.insert(QStringLiteral("uuid"), m_uuid);
    map.insert(QStringLiteral("type"), m_type);
    map.insert(QStringLiteral("position"), m_position);
    map.insert(QStringLiteral("size"), m_size);
    QVariantMap props;
    props.insert(QStringLiteral("lineColor"), m_properties.lineColor());
    props.insert(QStringLiteral("brushColor"), m_properties.brushColor());
    props.insert(QStringLiteral("lineWidth"), m_properties.storedLineWidth());
    map.insert(QStringLiteral("shapeProps"), props);
    map.insert(QStringLiteral("currentState"), m_currentState);
    map.insert(QStringLiteral("rotation"), m_rotation);
    map.insert(QStringLiteral("creationDate"), m_creationDate);
    map.insert(QStringLiteral("modificationDate"), m_modificationDate);
}

void ShapeModel::fromVariantMap(const QVariantMap &map, bool *changed)
{
    m_uuid = map.value(QStringLiteral("uuid"), m_uuid).toUuid();
    m_type = map.value(QStringLiteral("type"), m_type).toInt();
    m_position = map.value(QStringLiteral("position"), m_position).toPointF();
    m_size = map.value(QStringLiteral("size"), m_size).toSizeF();
    const QVariantMap props = map.value(QStringLiteral("shapeProps")).toMap();
    m_properties.setLineColor(props.value(QStringLiteral("lineColor"), m_properties.lineColor()).value<QColor>());
    m_properties.setBrushColor(props.value(QStringLiteral("brushColor"), m_properties.brushColor()).value<QColor>());
    m_properties.setLineWidth(props.value(QStringLiteral("lineWidth"), m_properties.lineWidth()).toInt());
    int state = map.value(QStringLiteral("currentState"), m_currentState).toInt();
    if (state == VellumTypes::Grouped)
        state = VellumTypes::Drawed;
    m_currentState = state;
    m_rotation = map.value(QStringLiteral("rotation"), m_rotation).toDouble();
    m_creationDate = map.value(QStringLiteral("creationDate"), m_creationDate).toLongLong();
    m_modificationDate = map.value(QStringLiteral("modificationDate"), m_modificationDate).toLongLong();
    if (changed)
        *changed = true;
}

void ShapeModel::toJson(QJsonObject &json) const
{
    json.insert(QStringLiteral("uuid"), QString::fromLatin1(id()));
    json.insert(QStringLiteral("type"), m_type);
    json.insert(QStringLiteral("position"), pointToJson(m_position));
    json.insert(QStringLiteral("size"), QJsonObject{{QStringLiteral("width"), m_size.width()},
                                                    {QStringLiteral("height"), m_size.height()}});
    json.insert(QStringLiteral("lineColor"), colorToJson(m_properties.lineColor()));
    json.insert(QStringLiteral("brushColor"), colorToJson(m_properties.brushColor()));
    json.insert(QStringLiteral("lineWidth"), m_properties.storedLineWidth());
    json.insert(QStringLiteral("rotation"), m_rotation);
    json.insert(QStringLiteral("scale"), m_scale);
    json.insert(QStringLiteral("creationDate"), m_creationDate);
    json.insert(QStringLiteral("modificationDate"), m_modificationDate);
}

QColor ShapeModel::colorFromJson(const QJsonValue &value)
{
    // Values outside the signed 32-bit range are not integers here and read as 0.
    return QColor::fromRgba(static_cast<QRgb>(static_cast<quint32>(value.toInt(0))));
}

qint64 ShapeModel::dateFromJson(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const qint64 asInteger = value.toInteger(std::numeric_limits<qint64>::min());
    if (asInteger != std::numeric_limits<qint64>::min())
        return asInteger;
    return static_cast<qint64>(value.toDouble());
}

void ShapeModel::fromJson(const QJsonObject &json)
{
    m_uuid = QUuid::fromString(json.value(QStringLiteral("uuid")).toString());
    m_type = json.value(QStringLiteral("type")).toInt(0);
    m_position = pointFromJson(json.value(QStringLiteral("position")));
    const QJsonObject size = json.value(QStringLiteral("size")).toObject();
    m_size = QSizeF(size.value(QStringLiteral("width")).toDouble(0), size.value(QStringLiteral("height")).toDouble(0));
    m_properties.setLineColor(colorFromJson(json.value(QStringLiteral("lineColor"))));
    m_properties.setBrushColor(colorFromJson(json.value(QStringLiteral("brushColor"))));
    m_properties.setLineWidth(json.value(QStringLiteral("lineWidth")).toInt(0));
    m_currentState = VellumTypes::Drawed;
    m_rotation = json.value(QStringLiteral("rotation")).toDouble(0);
    m_scale = json.value(QStringLiteral("scale")).toDouble(1);
    m_creationDate = dateFromJson(json.value(QStringLiteral("creationDate")));
    m_modificationDate = dateFromJson(json.value(QStringLiteral("modificationDate")));
}

void ShapeModel::emitAllChanged()
{
    emit typeChanged();
    emit positionChanged();
    emit sizeChanged();
    emit rotationChanged();
    emit lineColorChanged();
    emit lineWidthChanged();
    emit brushColorChanged();
    emit currentStateChanged();
    emit creationDateChanged();
    emit modificationDateChanged();
    emit uploadingPercentChanged();
}

QString ShapeModel::text() const
{
    return QString();
}

void ShapeModel::setScale(double factor, bool keepPosition)
{
    m_scale = factor;
    setLineWidth(qMax(2, static_cast<int>(lineWidth() * factor)));
    const double w = m_size.width();
    const double h = m_size.height();
    if (!keepPosition)
        setPosition(m_position - QPointF((factor * w - w) / 2, (factor * h - h) / 2));
    setSize(m_size * factor);
}

QDebug operator<<(QDebug debug, const ShapeModel *model)
{
    QDebugStateSaver saver(debug);
    if (!model)
        return debug << "ShapeModel(nullptr)";
    debug.nospace() << "type=" << model->type() << ", currentState=" << model->currentState();
    return debug;
}

// ---------------------------------------------------------------------------------------------
// PenFrameCreator

PenFrameCreator::PenFrameCreator(PenModel *model) : QObject(model), m_model(model)
{
    reset();
}

void PenFrameCreator::addPoint(const QPointF &point)
{
    const double margin = m_model->scale() * 18 * 1.5;
    m_minX = qMin(m_minX, point.x() - margin);
    m_minY = qMin(m_minY, point.y() - margin);
    m_maxX = qMax(m_maxX, point.x() + margin);
    m_maxY = qMax(m_maxY, point.y() + margin);
}

void PenFrameCreator::reset()
{
    m_minX = m_minY = std::numeric_limits<double>::max();
    m_maxX = m_maxY = -std::numeric_limits<double>::max();
}

void PenFrameCreator::fitModel()
{
    if (m_maxX < m_minX || m_maxY < m_minY)
        return; // no point yet
    const QPointF r = m_model->position();
    m_model->setPosition(QPointF(m_minX, m_minY));
    m_model->setSize(QSizeF(m_maxX - m_minX, m_maxY - m_minY));
    m_model->translate(r.x() - m_minX, r.y() - m_minY);
}

// ---------------------------------------------------------------------------------------------
// PenModel

PenModel::PenModel(QObject *parent)
    : ShapeModel(parent), m_frameCreator(new PenFrameCreator(this)), m_smoother(new NoiseReductionSmooth)
{
    m_type = VellumTypes::Pen;
    m_path.setFillRule(Qt::WindingFill);
    m_points.reserve(250);
}

PenModel::~PenModel()
{
    delete m_smoother;
}

void PenModel::reservePoints(int count)
{
    m_points.reserve(count);
    {
        QMutexLocker lock(&m_pathMutex);
        m_path.reserve(3 * count + 2); // a curve per point, and a dot segment
    }
    if (m_smoother)
        m_smoother->reserve(count);
}

void PenModel::fitFrame()
{
    m_frameCreator->fitModel();
}

void PenModel::translate(double dx, double dy)
{
    if (m_smoother)
        m_smoother->translate(dx, dy);
    {
        QMutexLocker lock(&m_pathMutex);
        m_path.translate(dx, dy);
    }
    emit translated(dx, dy);
}

void PenModel::clearPoints()
{
    {
        QMutexLocker lock(&m_pathMutex);
        m_pathStarted = false;
        m_path = QPainterPath();
        m_path.setFillRule(Qt::WindingFill);
    }
    m_points.resize(0);
    m_frameCreator->reset();
    if (m_smoother)
        m_smoother->reset();
}

void PenModel::addPoint(const QPointF &point)
{
    if (m_smoother)
        m_smoother->addPoint(point, m_position);
    m_frameCreator->addPoint(point);
    if (m_points.size() == m_points.capacity())
        m_points.reserve(static_cast<int>(m_points.size() * 1.2));
    const QPointF r = point - m_position;
    {
        QMutexLocker lock(&m_pathMutex);
        if (!m_pathStarted) {
            m_pathStarted = true;
            m_path.moveTo(r);
        } else {
            const QPointF q = m_points.constLast() - m_position;
            m_path.quadTo(q, q + (r - q) * 0.5);
        }
    }
    m_points.append(point);
}

void PenModel::addDotSegment()
{
    // A click without movement still leaves a visible dot. The segment is added once: asking for
    // the path again does not lengthen it.
    const QPointF target = m_points.constLast() - m_position + QPointF(1, 1);
    QMutexLocker lock(&m_pathMutex);
    const int count = m_path.elementCount();
    if (count > 1) {
        const QPainterPath::Element last = m_path.elementAt(count - 1);
        if (last.isLineTo() && QPointF(last.x, last.y) == target)
            return;
    }
    m_path.lineTo(target);
}

bool PenModel::finishShortStroke()
{
    if (m_points.isEmpty() || m_points.size() > 2)
        return false;
    addDotSegment();
    return true;
}

QPainterPath PenModel::path()
{
    if (m_smoother) {
        bool replaced;
        {
            QMutexLocker lock(&m_pathMutex);
            replaced = m_smoother->takePath(m_path, m_position);
        }
        if (replaced) {
            const QPointF remembered = m_position;
            fitFrame();
            setPosition(remembered);
        }
    }
    finishShortStroke();
    QMutexLocker lock(&m_pathMutex);
    return m_path;
}

QPen PenModel::strokePen(const QColor &color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath PenModel::currentPath() const
{
    QMutexLocker lock(&m_pathMutex);
    return m_path;
}

void PenModel::setSmoothParameters(const double &factor, const int &stretchSize, const int &backwardMatch)
{
    if (m_smoother)
        m_smoother->setParameters(factor, stretchSize, backwardMatch);
}

void PenModel::toVariantMap(QVariantMap &map) const
{
    ShapeModel::toVariantMap(map);
    QVariantList list;
    {
        QMutexLocker lock(&m_pathMutex);
        for (int i = 0; i < m_path.elementCount(); ++i) {
            const QPainterPath::Element e = m_path.elementAt(i);
            list.append(QPointF(e.x, e.y));
        }
    }
    map.insert(QStringLiteral("points"), list);
}

void PenModel::fromVariantMap(const QVariantMap &map, bool *changed)
{
    ShapeModel::fromVariantMap(map, changed);
    const QVariantList list = map.value(QStringLiteral("points")).toList();
    if (list.isEmpty())
        return;
    QMutexLocker lock(&m_pathMutex);
    m_path.moveTo(list.first().toPointF());
    m_pathStarted = true;
    for (int i = 1; i < list.size(); ++i)
        m_path.lineTo(list.at(i).toPointF());
}

void PenModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    QJsonArray points;
    for (const QPointF &p : m_points)
        points.append(pointToJson(p));
    json.insert(QStringLiteral("points"), points);
}

void PenModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    setSize(QSizeF(1000, 1000));
    const QPointF remembered = m_position;
    const QJsonArray points = json.value(QStringLiteral("points")).toArray();
    if (points.isEmpty())
        return;
    reservePoints(points.size());
    for (const QJsonValue &value : points) {
        const QJsonObject object = value.toObject();
        const double y = object.value(QStringLiteral("y")).toDouble(0);
        const double x = object.value(QStringLiteral("x")).toDouble(0);
        addPoint(QPointF(x, y));
    }
    fitFrame();
    m_pointsOffset = m_position - remembered;
    setPosition(remembered);
    if (m_smoother)
        m_smoother->translate(m_pointsOffset.x(), m_pointsOffset.y());
}

void PenModel::setScale(double factor, bool keepPosition)
{
    ShapeModel::setScale(factor, keepPosition);
    if (m_smoother)
        m_smoother->scale(factor);
    {
        QMutexLocker lock(&m_pathMutex);
        for (int i = 0; i < m_path.elementCount(); ++i) {
            const QPainterPath::Element e = m_path.elementAt(i);
            m_path.setElementPositionAt(i, e.x * factor, e.y * factor);
        }
    }
    for (QPointF &p : m_points)
        p *= factor;
}

// ---------------------------------------------------------------------------------------------
// Two-point shapes

ShapeFrameCreator::ShapeFrameCreator(FixedShapeModel *model) : QObject(nullptr), m_model(model)
{
}

void ShapeFrameCreator::addPoint(const QPointF &point)
{
    if (m_anchor.x() == std::numeric_limits<double>::max() && m_anchor.y() == std::numeric_limits<double>::max())
        m_anchor = point;
    const QPointF a = m_anchor;
    const QPointF c(qBound(a.x() - 2560, point.x(), a.x() + 2560), qBound(a.y() - 1440, point.y(), a.y() + 1440));
    const QPointF position(qMin(a.x(), c.x()) - 36, qMin(a.y(), c.y()) - 36);
    m_model->setPosition(position);
    m_model->setSize(QSizeF(qAbs(a.x() - c.x()) + 72, qAbs(a.y() - c.y()) + 72));
    m_model->setStartPoint(a - position);
    m_model->setEndPoint(c - position);
}

FixedShapeModel::FixedShapeModel(QObject *parent) : ShapeModel(parent)
{
}

void FixedShapeModel::setStartPoint(const QPointF &point)
{
    if (m_startPoint == point)
        return;
    m_startPoint = point;
    emit startPointChanged();
}

void FixedShapeModel::setEndPoint(const QPointF &point)
{
    if (m_endPoint == point)
        return;
    m_endPoint = point;
    emit endPointChanged();
}

void FixedShapeModel::addPoint(const QPointF &point)
{
    m_frameCreator.addPoint(point);
}

void FixedShapeModel::toVariantMap(QVariantMap &map) const
{
    ShapeModel::toVariantMap(map);
    map.insert(QStringLiteral("startPoint"), m_startPoint);
    map.insert(QStringLiteral("endPoint"), m_endPoint);
}

void FixedShapeModel::fromVariantMap(const QVariantMap &map, bool *changed)
{
    ShapeModel::fromVariantMap(map, changed);
    m_startPoint = map.value(QStringLiteral("startPoint"), m_startPoint).toPointF();
    m_endPoint = map.value(QStringLiteral("endPoint"), m_endPoint).toPointF();
}

void FixedShapeModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    json.insert(QStringLiteral("startPoint"), pointToJson(m_startPoint));
    json.insert(QStringLiteral("endPoint"), pointToJson(m_endPoint));
}

void FixedShapeModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_startPoint = pointFromJson(json.value(QStringLiteral("startPoint")));
    m_endPoint = pointFromJson(json.value(QStringLiteral("endPoint")));
}

void FixedShapeModel::emitAllChanged()
{
    ShapeModel::emitAllChanged();
    emit startPointChanged();
    emit endPointChanged();
}

void FixedShapeModel::setScale(double factor, bool keepPosition)
{
    ShapeModel::setScale(factor, keepPosition);
    setStartPoint(m_startPoint * factor);
    setEndPoint(m_endPoint * factor);
}

// ---------------------------------------------------------------------------------------------
// Text boxes and sticky notes

TextShapeFrameCreator::TextShapeFrameCreator(TextModel *model) : QObject(nullptr), m_model(model)
{
}

void TextShapeFrameCreator::addPoint(const QPointF &point)
{
    if (m_anchor.x() == std::numeric_limits<double>::max() && m_anchor.y() == std::numeric_limits<double>::max())
        m_anchor = point;
    const QPointF a = m_anchor;
    m_model->setPosition(QPointF(qMin(a.x(), point.x()) - 18, qMin(a.y(), point.y()) - 18));
    m_model->setSize(QSizeF(qAbs(a.x() - point.x()) + 36, qAbs(a.y() - point.y()) + 36));
}

TextModel::TextModel(QObject *parent) : ShapeModel(parent)
{
    m_type = VellumTypes::Text;
}

void TextModel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void TextModel::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    emit backgroundColorChanged();
}

void TextModel::addPoint(const QPointF &point)
{
    m_frameCreator.addPoint(point);
}

void TextModel::toVariantMap(QVariantMap &map) const
{
    ShapeModel::toVariantMap(map);
    map.insert(QStringLiteral("text"), m_text);
    map.insert(QStringLiteral("backgroundcolor"), m_backgroundColor);
}

void TextModel::fromVariantMap(const QVariantMap &map, bool *changed)
{
    ShapeModel::fromVariantMap(map, changed);
    m_text = map.value(QStringLiteral("text"), m_text).toString();
    m_backgroundColor = map.value(QStringLiteral("backgroundcolor"), m_backgroundColor).value<QColor>();
}

void TextModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    json.insert(QStringLiteral("text"), m_text);
    json.insert(QStringLiteral("backgroundcolor"), colorToJson(m_backgroundColor));
}

void TextModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_text = json.value(QStringLiteral("text")).toString();
    m_backgroundColor = colorFromJson(json.value(QStringLiteral("backgroundcolor")));
}

void TextModel::emitAllChanged()
{
    ShapeModel::emitAllChanged();
    emit textChanged();
    emit backgroundColorChanged();
}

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
        if (m_state->pictureReady) {
            m_image = m_state->picture;
            m_state->picture = QImage();
            m_state->pictureReady = false;
        }
    }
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

bool ImageModel::operator==(const ImageModel &other) const
{
    return id() == other.id() && m_type == other.m_type && m_position == other.m_position
            && m_size == other.m_size && m_properties == other.m_properties
            && m_currentState == other.m_currentState && m_rotation == other.m_rotation
            && m_image == other.m_image;
}

// ---------------------------------------------------------------------------------------------
// Office documents

OfficeDocumentModel::OfficeDocumentModel(QObject *parent) : ShapeModel(parent)
{
    m_type = VellumTypes::OfficeDocument;
    m_position = QPointF(0, 0);
    m_size = QSizeF(800, 600);
    m_rotation = 0;
    m_currentState = VellumTypes::Drawed;
}

void OfficeDocumentModel::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void OfficeDocumentModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    json.insert(QStringLiteral("path"), m_path);
    json.insert(QStringLiteral("url"), m_url);
}

void OfficeDocumentModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_path = json.value(QStringLiteral("path")).toString();
    m_url = json.value(QStringLiteral("url")).toString();
}
