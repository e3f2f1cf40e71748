// Feeds arbitrary stored whiteboard shapes (a JSON object, or an array of them) to what loads them:
// freehand strokes kept as data and drawn from it, and every other shape made into its model by
// the shape factory; each model is written back and the result read again. Image shapes name a
// file to load: the fuzzer points them into a folder that does not exist.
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

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

bool start()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char name[] = "fuzz_whiteboardshapes";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *application = new QGuiApplication(argc, argv);
    (void)application;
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

// Linked with the client's libraries, the program shows a 32-byte block of the fuzzing driver
// itself as unreachable at exit even when no input touches the client; leaks of the inputs are
// still looked for after each one.
extern "C" const char *__asan_default_options() { return "leak_check_at_exit=0"; }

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
