/*
 * Carries the data of one whiteboard shape, apart from the item that shows it, and announces
 * changes through signals without arguments, so a listener reads the new value back through the
 * getter. Subclasses must supply addPoint, which is pure virtual, and can override the map and
 * JSON conversions, the text, the background colour and the scaling. The starting values are set
 * here too: a model begins in the Drawing state, with no type and with a frame that is not yet a
 * usable one.
 */
#pragma once

#include <whiteboard/vellumtypes.h>

#include <QByteArray>
#include <QDebug>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <QUuid>
#include <QVariantMap>

#include <limits>
#include <memory>

namespace halcyon::whiteboard {

// Base of every shape's data: identity, frame, style, state and dates, with the JSON and
// variant-map forms that the whiteboard stores and shares.
class ShapeModel : public QObject
{
    Q_OBJECT
public:
    explicit ShapeModel(QObject *parent = nullptr);
    ~ShapeModel() override;

    // The stored forms of a colour and a date.
    static QColor colorFromJson(const QJsonValue &value);
    // Static, like colorFromJson, so that StoredStroke::fromJson can read these fields from JSON
    // without creating a model.
    static qint64 dateFromJson(const QJsonValue &value);

    QUuid uuid() const { return m_uuid; }
    // Emits nothing. ShapeRegistry files a shape under the id it has when it is registered and
    // looks it up by its current id on removal, so a uuid must not change while the shape is
    // registered.
    void setUuid(const QUuid &uuid) { m_uuid = uuid; }
    // The uuid as text with braces.
    QByteArray id() const;
    void setId(const QByteArray &id);
    QByteArray externalId() const { return m_externalId; }
    void setExternalId(const QByteArray &id) { m_externalId = id; }

    int type() const { return m_type; }
    void setType(int type);
    QPointF position() const { return m_position; }
    void setPosition(const QPointF &position);
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &size);
    ShapeProperties properties() const { return m_properties; }
    QColor lineColor() const { return m_properties.lineColor(); }
    void setLineColor(const QColor &color);
    QColor brushColor() const { return m_properties.brushColor(); }
    void setBrushColor(const QColor &color);
    int lineWidth() const { return m_properties.lineWidth(); }
    void setLineWidth(int width);
    int currentState() const { return m_currentState; }
    void setCurrentState(int state);
    double rotation() const { return m_rotation; }
    void setRotation(double rotation);
    // Has no change signal of its own; its setter is the virtual setScale below, which also needs
    // to know whether the position is kept.
    double scale() const { return m_scale; }
    qint64 creationDate() const { return m_creationDate; }
    void setCreationDate(qint64 date);
    qint64 modificationDate() const { return m_modificationDate; }
    void setModificationDate(qint64 date);
    double uploadingPercent() const { return m_uploadingPercent; }
    void setUploadingPercent(double percent);
    double downloadingPercent() const { return m_downloadingPercent; }
    void setDownloadingPercent(double percent);

    void setTransform(const QPointF &position, double rotation, double scale, bool keepPosition);

    bool operator==(const ShapeModel &other) const;

public slots:
    virtual void addPoint(const QPointF &point) = 0;
    virtual void setSmoothParameters(const double &factor, const int &stretchSize, const int &backwardMatch);
    virtual QColor backgroundColor() const;
    virtual void toVariantMap(QVariantMap &map) const;
    // The changed pointer is optional and null by default, so an override must test it before
    // writing through it.
    virtual void fromVariantMap(const QVariantMap &map, bool *changed = nullptr);
    virtual void toJson(QJsonObject &json) const;
    virtual void fromJson(const QJsonObject &json);
    virtual void emitAllChanged();
    virtual QString text() const;
    virtual void setScale(double factor, bool keepPosition);

signals:
    void positionChanged();
    void sizeChanged();
    void typeChanged();
    void currentStateChanged();
    void lineColorChanged();
    void brushColorChanged();
    void lineWidthChanged();
    void rotationChanged();
    void creationDateChanged();
    void modificationDateChanged();
    void uploadingPercentChanged();
    void downloadingPercentChanged();

protected:
    // Start value of position and size, used instead of zero because (0, 0) is a real place on a
    // canvas. Arithmetic on a frame that is still unset overflows: kLargest + kLargest is
    // infinity.
    static constexpr double kLargest = std::numeric_limits<double>::max();

    QUuid m_uuid;
    QByteArray m_externalId;
    int m_type = VellumTypes::None;
    QPointF m_position{kLargest, kLargest};
    QSizeF m_size{kLargest, kLargest};
    ShapeProperties m_properties;
    int m_currentState = VellumTypes::Drawing;
    double m_rotation = 0;
    double m_scale = 1;
    qint64 m_creationDate = 0;
    qint64 m_modificationDate = 0;
    double m_uploadingPercent = 0;
    double m_downloadingPercent = 0;
};

QDebug operator<<(QDebug debug, const ShapeModel *model);

} // namespace halcyon::whiteboard
