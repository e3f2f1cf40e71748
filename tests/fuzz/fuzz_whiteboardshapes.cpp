// Feeds arbitrary stored whiteboard shapes (a JSON object, or an array of them) to what loads them:
// freehand strokes kept as data and drawn from it, and every other shape made into its model by
// the shape factory; each model is written back and the result read again. Image shapes name a
// file to load: the fuzzer points them into a folder that does not exist.
#include "fuzzapplication.h"

#include <whiteboard/penmodel.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/shapemodel.h>
#include <whiteboard/storedstroke.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace halcyon::whiteboard;

namespace {

bool start()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    fuzz::startApplication<QGuiApplication>("fuzz_whiteboardshapes");
    return true;
}

void load(QJsonObject json)
{
    if (json.contains(QStringLiteral("url")))
        json.insert(QStringLiteral("url"),
                    QStringLiteral("/nonexistent-fuzz-folder/") + json.value(QStringLiteral("url")).toString());
    if (const std::unique_ptr<StoredStroke> stroke = StoredStroke::fromJson(json)) {
        if (!StoredStroke::isStrokeType(stroke->type) || stroke->width < 0)
            std::abort();
        (void)stroke->path().boundingRect();
        (void)stroke->pen();
    }
    std::unique_ptr<ShapeModel> model(ShapeFactory::instance().create(json));
    if (!model)
        return;
    QJsonObject written;
    model->toJson(written);
    std::unique_ptr<ShapeModel> again(ShapeFactory::instance().create(written));
    // What the model wrote is a shape of the same type and id.
    if (!again || again->type() != model->type() || again->id() != model->id())
        std::abort();
    if (auto *pen = qobject_cast<PenModel *>(model.get()))
        (void)pen->path().boundingRect();
}

} // namespace

FUZZ_NO_LEAK_CHECK_AT_EXIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool started = start();
    (void)started;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (document.isObject()) {
        load(document.object());
    } else {
        const QJsonArray shapes = document.array();
        for (const QJsonValue &shape : shapes)
            load(shape.toObject());
    }
    return 0;
}
