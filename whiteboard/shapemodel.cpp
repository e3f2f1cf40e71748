/*
 * Keeps the state of one shape, tells listeners about changes and converts the state to and from
 * variant maps and JSON. Most setters store and signal just when the value differs, which also
 * stops an item and its model from echoing each other. The two loaders write the fields directly
 * and send no signal, so a model loaded while an item watches it needs emitAllChanged afterwards.
 * Gestures arrive through setTransform, which turns a scale factor into a new size and line width.
 */
#include <whiteboard/shapemodel.h>

#include <whiteboard/shapejson.h>

#include <whiteboard/strokesmoother.h>
#include <whiteboard/workerpool.h>

#include <QDateTime>
#include <QJsonArray>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>

#include <cmath>

namespace halcyon::whiteboard {

using namespace ShapeJson;

// ---------------------------------------------------------------------------------------------
// ShapeModel

ShapeModel::ShapeModel(QObject *parent)
    : QObject(parent), m_uuid(QUuid::createUuid()), m_creationDate(twoYearsFromNow()),
      m_modificationDate(m_creationDate)
{
}

ShapeModel::~ShapeModel() = default;

// The text includes the braces; the same form is written to JSON as "uuid" and can be read back by
// setId.
QByteArray ShapeModel::id() const
{
    return m_uuid.toByteArray(QUuid::WithBraces);
}

void ShapeModel::setId(const QByteArray &id)
{
    // Text that is not a valid uuid gives the null uuid rather than keeping the old one. No signal
    // announces an id change.
    m_uuid = QUuid::fromString(QLatin1String(id));
}

// Unlike the other setters, this one signals even when the type stays the same.
void ShapeModel::setType(int type)
{
    m_type = type;
    emit typeChanged();
}

void ShapeModel::setPosition(const QPointF &position)
{
    // QPointF compares approximately, so a move as small as a rounding error is dropped without a
    // signal. The size setter behaves alike.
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
    // Compares against the stored width, the value that is also serialised, and not against what
    // lineWidth() returns.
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

// The position must be set before the scale, because setScale may shift it by half the growth. A
// scale of exactly 1 skips setScale, so m_scale keeps its earlier value.
void ShapeModel::setTransform(const QPointF &position, double rotation, double scale, bool keepPosition)
{
    setPosition(position);
    setRotation(rotation);
    if (scale != 1.0)
        setScale(scale, keepPosition);
}

// Modification date, scale and transfer percentages do not count: models that differ just in those
// are equal.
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

// The style values sit in a nested "shapeProps" map, and the state is written as it is, even when
// Grouped. Scale is not part of this form.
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

// A missing key keeps the present value, so a partial map works as a patch. This differs from
// fromJson, which resets missing fields to defaults.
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
    // The map carries no group to rejoin, and a shape left as Grouped would ignore its model's
    // position and rotation.
    if (state == VellumTypes::Grouped)
        state = VellumTypes::Drawed;
    m_currentState = state;
    m_rotation = map.value(QStringLiteral("rotation"), m_rotation).toDouble();
    m_creationDate = map.value(QStringLiteral("creationDate"), m_creationDate).toLongLong();
    m_modificationDate = map.value(QStringLiteral("modificationDate"), m_modificationDate).toLongLong();
    // Reports that the map was applied; nothing is compared, so it is set even if every value was
    // the same.
    if (changed)
        *changed = true;
}

// Colours are written as signed 32-bit numbers, so opaque black, 0xFF000000, appears as -16777216.
// The current state is left out, and fromJson sets it to Drawed.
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

// Reverses colorToJson: -16777216 becomes 0xFF000000 again, opaque black. A missing value reads as
// 0, which is fully transparent black.
QColor ShapeModel::colorFromJson(const QJsonValue &value)
{
    // Values outside the signed 32-bit range are not integers here and read as 0.
    return QColor::fromRgba(static_cast<QRgb>(static_cast<quint32>(value.toInt(0))));
}

qint64 ShapeModel::dateFromJson(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    // The smallest 64-bit value serves as the "not an integer" mark. A fraction such as 1700.5
    // yields it and is cut to 1700 below; a date that really has this value takes the same path
    // and comes out unchanged.
    const qint64 asInteger = value.toInteger(std::numeric_limits<qint64>::min());
    if (asInteger != std::numeric_limits<qint64>::min())
        return asInteger;
    // A number beyond the 64-bit range (or not finite) is no date: read as 0, as a missing one.
    const double number = value.toDouble();
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    // The upper bound is excluded because 2^63 itself does not fit, and casting it would be
    // undefined.
    if (!(number >= -9223372036854775808.0 && number < 9223372036854775808.0))
        return 0;
    return static_cast<qint64>(number);
}

// Replaces the whole state: absent numbers become 0, an absent uuid becomes null and an absent
// scale 1.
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
    // Assigned directly, since the saved size already includes the factor; going through setScale
    // would enlarge the shape a second time.
    m_scale = json.value(QStringLiteral("scale")).toDouble(1);
    m_creationDate = dateFromJson(json.value(QStringLiteral("creationDate")));
    m_modificationDate = dateFromJson(json.value(QStringLiteral("modificationDate")));
}

// Signals without comparing anything, so that a newly connected item can pull the current values;
// Shape::setTypedModel relies on it.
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
    // Holds the last factor, not a running product: scaling by 2 and then by 3 leaves 3 here,
    // while the size has grown sixfold.
    m_scale = factor;
    // The result is cut to a whole number and kept at 2 or more: width 3 times 1.5 gives 4, and 3
    // times 0.5 gives 1, raised to 2.
    setLineWidth(qMax(2, static_cast<int>(lineWidth() * factor)));
    const double w = m_size.width();
    const double h = m_size.height();
    // Keeps the centre fixed. A 100 x 40 shape at (200, 100) scaled by 1.5 moves by (25, 10) to
    // (175, 90), and its centre stays at (250, 120).
    if (!keepPosition)
        setPosition(m_position - QPointF((factor * w - w) / 2, (factor * h - h) / 2));
    setSize(m_size * factor);
}

QDebug operator<<(QDebug debug, const ShapeModel *model)
{
    // Restores the caller's stream settings on return, so the nospace() below does not leak into
    // later output.
    QDebugStateSaver saver(debug);
    if (!model)
        return debug << "ShapeModel(nullptr)";
    debug.nospace() << "type=" << model->type() << ", currentState=" << model->currentState();
    return debug;
}

} // namespace halcyon::whiteboard
