#pragma once

#include <whiteboard/vellumapi.h>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QPointer>

namespace halcyon::whiteboard {

class WhiteboardCanvas;

// One session's whiteboard content: the shapes as JSON, shown on the attached canvas.
class WhiteBoardManager : public VellumAPIListener
{
    Q_OBJECT
public:
    enum WhiteBoardTool {
        ToolNone = 0,
        ToolPen = 1,
        ToolEraser = 9
    };
    Q_ENUM(WhiteBoardTool)

    explicit WhiteBoardManager(QObject *parent = nullptr);
    ~WhiteBoardManager() override;

    void setWhiteboard(WhiteboardCanvas *canvas);
    void detachWhiteboard();
    // Shows the model on the attached canvas, which takes it (it leaves its Qt parent); without a
    // canvas its JSON is kept and the model stays with its owner.
    void addShape(ShapeModel *model);

    // What peers may draw on one whiteboard: shapes and points kept in all (until the whiteboard
    // is cleared or goes), and shapes and points taken in any one second (a stroke of more
    // points than a second allows is never taken).
    struct ReceivedLimits
    {
        int shapes = 2000;
        int points = 100000;
        int shapesPerSecond = 20;
        int pointsPerSecond = 5000;
    };
    static ReceivedLimits receivedLimits();
    static void setReceivedLimits(const ReceivedLimits &limits);
    // A shape a peer drew: shown on the attached canvas, which takes it, while the canvas is
    // visible and the limits leave room for it; otherwise false, and the model stays with its
    // owner.
    bool addReceivedShape(ShapeModel *model);

    WhiteboardCanvas *whiteboard() const { return m_canvas; }
    const QList<QJsonObject> &shapes() const { return m_shapes; }

public slots:
    void onShapeCreated(const AddShapeResult &result, bool notifyPersistence) override;
    void onShapeUpdated(const UpdateShapeResult &result, bool notifyPersistence) override;
    void onShapeRemoved(const RemoveShapeResult &result, bool notifyPersistence) override;
    void onMultipleShapesRemoved(const RemoveShapesResult &result, bool notifyPersistence) override;
    void onShapeTransformed(const TransformShapeResult &result, bool notifyPersistence) override;
    void onMultipleShapesTransformed(const TransformShapesResult &result, bool notifyPersistence) override;
    void onShapeResized(const ResizeShapeResult &result, bool notifyPersistence) override;
    void onSelectionUpdated(const UpdateSelectionResult &result) override;
    void onCleared() override;
    void onBackgroundChanged(const BackgroundChangedResult &result) override;
    void onTextShapeChanged(ShapeModel *model, bool notifyPersistence) override;
    void onLockUndoRedo() override;
    void onUnlockUndoRedo() override;
    void clear();

signals:
    void whiteboardChanged();
    void shapeCreated(const ShapeModel *shape);

private:
    void forgetReceived();

    QPointer<WhiteboardCanvas> m_canvas;
    QList<QJsonObject> m_shapes;
    int m_receivedShapes = 0;
    qint64 m_receivedPoints = 0;
    QElapsedTimer m_second; // the one-second window the counts below belong to
    int m_secondShapes = 0;
    qint64 m_secondPoints = 0;
    bool m_dropReported = false;
};

} // namespace halcyon::whiteboard
