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

class PenModel;
class FixedShapeModel;
class TextModel;
class SmoothAlgorithm;
class Worker;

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
    static qint64 dateFromJson(const QJsonValue &value);

    QUuid uuid() const { return m_uuid; }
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

// Keeps a pen model's frame around its points, padded by 27 (at scale 1) on every side.
class PenFrameCreator : public QObject
{
    Q_OBJECT
public:
    explicit PenFrameCreator(PenModel *model);
    void addPoint(const QPointF &point);
    void reset();
    void fitModel();

    QRectF box() const { return QRectF(QPointF(m_minX, m_minY), QPointF(m_maxX, m_maxY)); }

private:
    PenModel *m_model;
    double m_minX, m_minY, m_maxX, m_maxY;
};

// A freehand stroke: pen, highlighter or eraser.
class PenModel : public ShapeModel
{
    Q_OBJECT
public:
    explicit PenModel(QObject *parent = nullptr);
    ~PenModel() override;

    QList<QPointF> points() const { return m_points; }
    void reservePoints(int count);
    void fitFrame();
    void setPointsOffset(const QPointF &offset) { m_pointsOffset = offset; }
    QPointF pointsOffset() const { return m_pointsOffset; }
    void translate(double dx, double dy);
    void clearPoints();
    SmoothAlgorithm *smoother() const { return m_smoother; }
    // The path to draw, relative to the position (see the implementation for the steps).
    QPainterPath path();
    // The pen a shape's outline and a stroke are drawn with.
    static QPen strokePen(const QColor &color, int width);
    // A copy of the stored path as it stands, without the smoother's hand-over.
    QPainterPath currentPath() const;
    bool finishShortStroke();

    void addPoint(const QPointF &point) override;
    void setSmoothParameters(const double &factor, const int &stretchSize, const int &backwardMatch) override;
    void toVariantMap(QVariantMap &map) const override;
    void fromVariantMap(const QVariantMap &map, bool *changed = nullptr) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;
    void setScale(double factor, bool keepPosition) override;

signals:
    void pointsChanged(QPointF point);
    void translated(double offsetX, double offsetY);

private:
    friend class PenItem;
    void addDotSegment();

    QPainterPath m_path;
    mutable QMutex m_pathMutex;
    bool m_pathStarted = false;
    QList<QPointF> m_points;
    PenFrameCreator *m_frameCreator;
    SmoothAlgorithm *m_smoother;
    QPointF m_pointsOffset;
};

// Sizes a two-point shape while it is dragged: anchor, current point, a margin of 36 and a
// limit of 2560 x 1440 on the span.
class ShapeFrameCreator : public QObject
{
    Q_OBJECT
public:
    explicit ShapeFrameCreator(FixedShapeModel *model);
    void addPoint(const QPointF &point);

private:
    FixedShapeModel *m_model;
    QPointF m_anchor{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
};

// A shape spanned by two points: line, arrow, ellipse, rectangle, erase selection.
class FixedShapeModel : public ShapeModel
{
    Q_OBJECT
public:
    explicit FixedShapeModel(QObject *parent = nullptr);

    QPointF startPoint() const { return m_startPoint; }
    void setStartPoint(const QPointF &point);
    QPointF endPoint() const { return m_endPoint; }
    void setEndPoint(const QPointF &point);

    void addPoint(const QPointF &point) override;
    void toVariantMap(QVariantMap &map) const override;
    void fromVariantMap(const QVariantMap &map, bool *changed = nullptr) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;
    void emitAllChanged() override;
    void setScale(double factor, bool keepPosition) override;

signals:
    void startPointChanged();
    void endPointChanged();

private:
    QPointF m_startPoint{kLargest, kLargest};
    QPointF m_endPoint{kLargest, kLargest};
    ShapeFrameCreator m_frameCreator{this};
};

class LineModel : public FixedShapeModel
{
public:
    explicit LineModel(QObject *parent = nullptr) : FixedShapeModel(parent) { m_type = VellumTypes::Line; }
};
class ArrowModel : public FixedShapeModel
{
public:
    explicit ArrowModel(QObject *parent = nullptr) : FixedShapeModel(parent) { m_type = VellumTypes::Arrow; }
};
class EllipseModel : public FixedShapeModel
{
public:
    explicit EllipseModel(QObject *parent = nullptr) : FixedShapeModel(parent) { m_type = VellumTypes::Ellipse; }
};
class RectangleModel : public FixedShapeModel
{
public:
    explicit RectangleModel(QObject *parent = nullptr) : FixedShapeModel(parent) { m_type = VellumTypes::Rectangle; }
};

// Sizes a text box while it is dragged open: anchor, current point and a margin of 18.
class TextShapeFrameCreator : public QObject
{
    Q_OBJECT
public:
    explicit TextShapeFrameCreator(TextModel *model);
    void addPoint(const QPointF &point);

private:
    TextModel *m_model;
    QPointF m_anchor{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
};

class TextModel : public ShapeModel
{
    Q_OBJECT
public:
    explicit TextModel(QObject *parent = nullptr);

    void setText(const QString &text);
    void setBackgroundColor(const QColor &color);

    void addPoint(const QPointF &point) override;
    QColor backgroundColor() const override { return m_backgroundColor; }
    QString text() const override { return m_text; }
    void toVariantMap(QVariantMap &map) const override;
    void fromVariantMap(const QVariantMap &map, bool *changed = nullptr) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;
    void emitAllChanged() override;

signals:
    void textChanged();
    void backgroundColorChanged();

private:
    QString m_text = QStringLiteral(" ");
    QColor m_backgroundColor = Qt::transparent;
    TextShapeFrameCreator m_frameCreator{this};
};

// A sticky note: a text box whose creator sets the type PostIt and the yellow "#ffe401".
class PostItModel : public TextModel
{
public:
    explicit PostItModel(QObject *parent = nullptr) : TextModel(parent) {}
};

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

class OfficeDocumentModel : public ShapeModel
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
public:
    explicit OfficeDocumentModel(QObject *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    QString url() const { return m_url; }
    void setUrl(const QString &url);

    void addPoint(const QPointF &) override {}
    void setSmoothParameters(const double &, const int &, const int &) override {}
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;

signals:
    void urlChanged();

private:
    QString m_path;
    QString m_url;
};
