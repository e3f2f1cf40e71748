/*
 * Turns shape JSON into models and models into canvas items, choosing the class by the numeric
 * shape type. create() builds a model and lets it read the JSON; createItem() wraps such a model
 * in an item, while createItemOfType() starts from a type alone. Both item paths share makeItem()
 * and then run createDefaultModel(), connectModel() and setType() in that order. An unknown type
 * ends in null on each path.
 */
#include <whiteboard/shapefactory.h>

#include <whiteboard/fixedshapemodel.h>
#include <whiteboard/imageitems.h>
#include <whiteboard/imagemodel.h>
#include <whiteboard/officedocumentmodel.h>
#include <whiteboard/penitem.h>
#include <whiteboard/penmodel.h>
#include <whiteboard/shapemodel.h>
#include <whiteboard/textitems.h>
#include <whiteboard/textmodel.h>

#include <QDateTime>
#include <QDebug>
#include <QThread>

namespace halcyon::whiteboard {

QString whiteboardLogLine(const char *function, const char *level, const QString &message)
{
    QString thread;
    // The temporary QDebug writes into the string and is destroyed at the end of this statement,
    // so the text is complete before it is used below.
    QDebug(&thread).nospace() << QThread::currentThread();
    // The five-argument arg() fills all places in one pass, so a "%1" inside the message or
    // function name is not replaced again.
    return QStringLiteral("[%1][%2][%3]%4 %5")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss.zzz")), thread,
                 QString::fromLatin1(level), QString::fromLatin1(function), message);
}

QString whiteboardWarningLine(const char *function, const QString &message)
{
    return whiteboardLogLine(function, "WARN", message);
}

ShapeFactory &ShapeFactory::instance()
{
    static ShapeFactory factory;
    return factory;
}

void ShapeFactory::setSmoothAlgorithm(int algorithm)
{
    if (algorithm == VellumTypes::NoiseReductionSmooth)
        m_smoothAlgorithm = VellumTypes::NoiseReductionSmooth;
}

ShapeModel *ShapeFactory::create(const QJsonObject &json) const
{
    // A missing or non-numeric type becomes 0 and goes through the switch like any other number.
    const int type = json.value(QStringLiteral("type")).toInt(0);
    ShapeModel *model = nullptr;
    switch (type) {
    case VellumTypes::Pen:
    case VellumTypes::Highlight:
    case VellumTypes::Eraser:
        model = new PenModel;
        break;
    case VellumTypes::Rectangle:
    case VellumTypes::EraseSelection:
        model = new RectangleModel;
        break;
    case VellumTypes::Ellipse:
        model = new EllipseModel;
        break;
    case VellumTypes::Line:
        model = new LineModel;
        break;
    case VellumTypes::Arrow:
        model = new ArrowModel;
        break;
    case VellumTypes::Image:
        if (json.contains(QStringLiteral("url")))
            model = new ImageModel(json.value(QStringLiteral("url")).toString());
        else
            model = new ImageModel();
        break;
    case VellumTypes::Text:
        model = new TextModel;
        break;
    case VellumTypes::PostIt: {
        auto *note = new PostItModel;
        // Type and colour are set before fromJson() below, so they are already in place when the
        // JSON is read.
        note->setType(VellumTypes::PostIt);
        note->setBackgroundColor(QColor(QStringLiteral("#ffe401")));
        model = note;
        break;
    }
    case VellumTypes::OfficeDocument:
        model = new OfficeDocumentModel;
        break;
    default:
        qWarning().noquote() << whiteboardWarningLine(Q_FUNC_INFO, QStringLiteral("Error parsing model: %1").arg(type));
        return nullptr;
    }
    model->fromJson(json);
    return model;
}

// qobject_cast gives null for a null model or one of another class. The item then starts without a
// model, and the callers rely on createDefaultModel() to supply one.
IShape *ShapeFactory::makeItem(int type, ShapeModel *model, QQuickItem *parent) const
{
    switch (type) {
    case VellumTypes::Pen:
    case VellumTypes::Highlight:
    case VellumTypes::Eraser:
        return new PenItem(parent, qobject_cast<PenModel *>(model));
    case VellumTypes::Rectangle:
    case VellumTypes::EraseSelection:
        return new RectangleItem(parent, qobject_cast<FixedShapeModel *>(model));
    case VellumTypes::Ellipse:
        return new EllipseItem(parent, qobject_cast<FixedShapeModel *>(model));
    case VellumTypes::Line:
        return new LineItem(parent, qobject_cast<FixedShapeModel *>(model));
    case VellumTypes::Arrow:
        return new ArrowItem(parent, qobject_cast<FixedShapeModel *>(model));
    case VellumTypes::Text:
        return new TextItem(parent, qobject_cast<TextModel *>(model));
    case VellumTypes::PostIt:
        return new PostItItem(parent, qobject_cast<TextModel *>(model));
    case VellumTypes::Image:
        return new ImageItem(parent, qobject_cast<ImageModel *>(model));
    case VellumTypes::OfficeDocument:
        return new OfficeDocumentItem(parent, qobject_cast<OfficeDocumentModel *>(model));
    default:
        return nullptr;
    }
}

IShape *ShapeFactory::createItem(ShapeModel *model, QQuickItem *parent) const
{
    if (!model)
        return nullptr;
    const int type = model->type();
    IShape *item = makeItem(type, model, parent);
    if (!item)
        return nullptr;
    // Must precede connectModel(), so that an item whose model cast failed has its default model
    // by then. An item that already has a model keeps it in the line, arrow, ellipse and rectangle
    // classes.
    item->createDefaultModel();
    item->connectModel();
    // Several types share one item class, such as Pen, Highlight and Eraser in PenItem, so the
    // class alone does not tell them apart.
    item->setType(type);
    // Comes last, so the signals go out once the item is connected and typed. IShape::model() may
    // be null.
    if (item->model())
        item->model()->emitAllChanged();
    return item;
}

IShape *ShapeFactory::createItemOfType(int type, QQuickItem *parent) const
{
    IShape *item = makeItem(type, nullptr, parent);
    if (!item)
        return nullptr;
    item->createDefaultModel();
    item->connectModel();
    item->setType(type);
    return item;
}

} // namespace halcyon::whiteboard
