#pragma once

#include <whiteboard/vellumapi.h>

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
    QPointer<WhiteboardCanvas> m_canvas;
    QList<QJsonObject> m_shapes;
};

} // namespace halcyon::whiteboard
