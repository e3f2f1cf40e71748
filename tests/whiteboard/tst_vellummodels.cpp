// Shape models and their JSON form, the shape factory, the worker pool with picture loading,
// and the whiteboard settings.

#include <whiteboard/fixedshapemodel.h>
#include <whiteboard/imagemodel.h>
#include <whiteboard/penitem.h>
#include <whiteboard/penmodel.h>
#include <whiteboard/settings.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/shapemodel.h>
#include <whiteboard/workerpool.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace halcyon::whiteboard;

namespace {

// Builds shapes from JSON through the factory, or directly as models, and checks what they report,
// write back and refuse. The helpers below assemble the JSON rows, a data slot feeds them to the
// test of the same name, and that test wraps each model from the factory in a unique_ptr. The
// factory and the worker pool are shared instances, so what one test does to them carries over to
// later ones. Picture loading ends in a signal, which the tests await in the event loop. Settings
// go to a temporary folder chosen before any other test runs.
QJsonObject point(double x, double y)
{
    return QJsonObject{{"x", x}, {"y", y}};
}

// The keys every model writes, with fixed values.
QJsonObject baseJson(int type, QJsonObject position, QJsonObject size)
{
    // Colours are signed 32-bit ARGB values: -65536 is 0xFFFF0000, opaque red, and 0 is fully
    // transparent. The dates are milliseconds and need 64 bits.
    return QJsonObject{{"uuid", "{0f8fad5b-d9cb-469f-a165-70867728950e}"},
                       {"type", type},
                       {"position", position},
                       {"size", size},
                       {"lineColor", -65536},
                       {"brushColor", 0},
                       {"lineWidth", 4},
                       {"rotation", 0},
                       {"scale", 1},
                       {"creationDate", qint64(1700000000123)},
                       {"modificationDate", qint64(1700000000456)}};
}

// Works on its own copy, so the caller's object stays as it was. A key present in both takes the
// value from extra.
QJsonObject with(QJsonObject object, const QJsonObject &extra)
{
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, all on one object.
class TestVellumModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must run before a QSettings object is created, since setPath() does not affect existing
        // ones. Objects using the default format then write INI files below the temporary folder
        // and leave the user's own settings alone.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }

    void freshModelWritesDefaults()
    {
        // A new model is dated two years ahead of the clock. Taking the time on both sides of the
        // constructor gives bounds that hold however long it takes.
        const qint64 before = QDateTime::currentDateTime().addYears(2).toMSecsSinceEpoch();
        RectangleModel model;
        const qint64 after = QDateTime::currentDateTime().addYears(2).toMSecsSinceEpoch();
        QJsonObject json;
        model.toJson(json);
        QVERIFY(QRegularExpression("^\\{[0-9a-f-]{36}\\}$").match(json["uuid"].toString()).hasMatch());
        // The unset width is written as -1, while lineWidth() reports it as 0.
        QCOMPARE(json["lineWidth"].toInt(), -1);
        QCOMPARE(model.lineWidth(), 0);
        // -16777216 is 0xFF000000, opaque black; the brush's -1 is 0xFFFFFFFF, opaque white.
        QCOMPARE(json["lineColor"].toInt(), -16777216);
        QCOMPARE(json["brushColor"].toInt(), -1);
        QCOMPARE(json["rotation"].toDouble(), 0.0);
        QCOMPARE(json["scale"].toDouble(), 1.0);
        QVERIFY(json["creationDate"].toInteger() >= before && json["creationDate"].toInteger() <= after);
        QCOMPARE(json["modificationDate"].toInteger(), json["creationDate"].toInteger());
        // The state is left out of the JSON, unlike the variant map, which carries it.
        QVERIFY(!json.contains("currentState"));
    }

    // Every model type: the exact written form is read by the factory and written back
    // unchanged.
    void jsonRoundTrip_data()
    {
        QTest::addColumn<QJsonObject>("json");
        const QJsonObject at = point(100, 50);
        const QJsonObject big = QJsonObject{{"width", 200}, {"height", 150}};
        // Points (100,100) and (120,110) give a frame of 74 x 64 (27 of padding).
        const QJsonArray strokePoints{point(100, 100), point(120, 110)};
        // The points span 20 x 10, so 27 on each side gives 20 + 54 = 74 and 10 + 54 = 64. The
        // frame starts at 100 - 27 = 73 on both axes, the position used in the rows below.
        const QJsonObject strokeSize{{"width", 74}, {"height", 64}};
        for (int type : {1, 7, 9}) {
            QTest::addRow("stroke type %d", type)
                    << with(baseJson(type, point(73, 73), strokeSize), {{"points", strokePoints}});
        }
        // In a 200 x 150 frame the end points lie 36 in from opposite corners: 200 - 36 = 164 and
        // 150 - 36 = 114.
        for (int type : {2, 4, 5, 6, 10}) {
            QTest::addRow("two-point type %d", type)
                    << with(baseJson(type, at, big), {{"startPoint", point(36, 36)}, {"endPoint", point(164, 114)}});
        }
        QTest::newRow("text") << with(baseJson(15, at, big), {{"text", "Hello"}, {"backgroundcolor", 0}});
        QTest::newRow("sticky note") << with(baseJson(16, at, big), {{"text", "Note"}, {"backgroundcolor", -7167}});
        // This row has no path and the next has no url. As the written text must match exactly, an
        // absent key may not come back as an empty one.
        QTest::newRow("image by url") << with(baseJson(8, at, big), {{"url", "http://127.0.0.1/picture.png"}});
        QTest::newRow("image by path") << with(baseJson(8, at, big), {{"path", "/nonexistent/picture.png"}});
        QTest::newRow("office document")
                << with(baseJson(17, at, big), {{"path", "/docs/a.pptx"}, {"url", "http://127.0.0.1/a.pptx"}});
    }

    void jsonRoundTrip()
    {
        QFETCH(QJsonObject, json);
        std::unique_ptr<ShapeModel> model(ShapeFactory::instance().create(json));
        QVERIFY(model);
        QCOMPARE(model->type(), json["type"].toInt());
        // The JSON holds no state, so the reader itself has to mark the shape as drawn.
        QCOMPARE(model->currentState(), int(VellumTypes::Drawed));
        QCOMPARE(model->lineColor(), QColor(255, 0, 0));
        QJsonObject written;
        model->toJson(written);
        // QJsonObject keeps its keys sorted, so the order of insertion does not matter here, while
        // an added, lost or altered key shows up as a difference in the text.
        QCOMPARE(QJsonDocument(written).toJson(QJsonDocument::Compact),
                 QJsonDocument(json).toJson(QJsonDocument::Compact));
    }

    // What a reader makes of missing and odd values.
    void jsonReadDefaults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("text");
        // Stroke types 1, 7 and 9 fall back to a 1000 x 1000 frame when no size is given, the
        // others to an empty one.
        for (int type : {1, 2, 4, 5, 6, 7, 9, 10, 8, 17})
            QTest::addRow("type %d", type) << type << (type == 1 || type == 7 || type == 9 ? QSizeF(1000, 1000) : QSizeF(0, 0)) << QString();
        QTest::newRow("text") << 15 << QSizeF(0, 0) << QString();
        QTest::newRow("sticky note") << 16 << QSizeF(0, 0) << QString();
    }

    void jsonReadDefaults()
    {
        QFETCH(int, type);
        QFETCH(QSizeF, size);
        QFETCH(QString, text);
        // Only the type is valid here. 4278190080 is opaque black written as an unsigned number;
        // the signed form that is accepted is tested in blackReadsBackAsBlack().
        std::unique_ptr<ShapeModel> model(ShapeFactory::instance().create(
                QJsonObject{{"type", type}, {"uuid", "not a uuid"}, {"lineColor", 4278190080.0}}));
        QVERIFY(model);
        // An unreadable id gives a null uuid; the reader does not make up a new one.
        QVERIFY(model->uuid().isNull());
        QCOMPARE(model->position(), QPointF(0, 0));
        QCOMPARE(model->size(), size);
        QCOMPARE(model->lineColor(), QColor(Qt::transparent)); // 4278190080 is not a signed 32-bit value
        QCOMPARE(model->lineColor().rgba(), 0u);
        QCOMPARE(model->brushColor().rgba(), 0u);
        // A missing width reads as 0, not as the -1 that a fresh model stores.
        QCOMPARE(model->properties().storedLineWidth(), 0);
        QCOMPARE(model->rotation(), 0.0);
        QCOMPARE(model->scale(), 1.0);
        QCOMPARE(model->creationDate(), 0);
        QCOMPARE(model->modificationDate(), 0);
        QCOMPARE(model->text(), text);
        QCOMPARE(model->backgroundColor().rgba(), 0u); // also for a sticky note
        // The casts pick the extra checks by class, so one body serves every row.
        if (auto *pen = qobject_cast<PenModel *>(model.get()))
            QVERIFY(pen->currentPath().isEmpty());
        if (auto *image = qobject_cast<ImageModel *>(model.get())) {
            QVERIFY(image->path().isEmpty() && image->url().isEmpty() && !image->isLoaded());
        }
    }

    void blackReadsBackAsBlack()
    {
        std::unique_ptr<ShapeModel> model(ShapeFactory::instance().create(QJsonObject{{"type", 5}, {"lineColor", -16777216}}));
        QCOMPARE(model->lineColor(), QColor(0, 0, 0));
    }

    void factoryRefusesTypesWithoutModel_data()
    {
        QTest::addColumn<QJsonValue>("type");
        // QJsonValue() is null, which the test turns into an object with no type key at all.
        QTest::newRow("missing") << QJsonValue();
        for (int type : {0, 3, 11, 12, 13, 14, -1, 18})
            QTest::addRow("%d", type) << QJsonValue(type);
    }

    void factoryRefusesTypesWithoutModel()
    {
        QFETCH(QJsonValue, type);
        QJsonObject json;
        if (!type.isUndefined() && !type.isNull())
            json.insert("type", type);
        // Has to be announced before the call that logs it, and the test fails if the warning
        // never comes. For the row without a type, toInt(0) makes the expected number 0.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]\\[.*\\]\\[WARN\\].*ShapeFactory::create.*Error parsing model: %1$")
                                                        .arg(type.toInt(0))));
        QVERIFY(!ShapeFactory::instance().create(json));
    }

    void factoryItems()
    {
        std::unique_ptr<ShapeModel> highlight(ShapeFactory::instance().create(QJsonObject{{"type", 7}}));
        // release() hands the model over along with the call, so the test deletes only the item.
        IShape *item = ShapeFactory::instance().createItem(highlight.release(), nullptr);
        QVERIFY(qobject_cast<PenItem *>(item));
        QCOMPARE(item->type(), 7);
        delete item;

        // Nothing here sets this back, so the tests that follow run with it.
        ShapeFactory::instance().setSmoothAlgorithm(1);
        QCOMPARE(ShapeFactory::instance().smoothAlgorithm(), VellumTypes::NoiseReductionSmooth);
    }

    void setScale_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("keepPosition");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("lineWidth");
        QTest::newRow("double, keep position") << 2.0 << true << QSizeF(200, 100) << QPointF(10, 10) << 6;
        // The centre is (10 + 50, 10 + 25) = (60, 35). Half the size is 50 x 25, so the corner
        // moves to (60 - 25, 35 - 12.5) = (35, 22.5). The width 3 * 0.5 = 1.5 is rounded up to 2.
        QTest::newRow("half, keep centre") << 0.5 << false << QSizeF(50, 25) << QPointF(35, 22.5) << 2;
        QTest::newRow("transform at scale 1") << 1.0 << false << QSizeF(100, 50) << QPointF(10, 10) << 3;
    }

    void setScale()
    {
        QFETCH(double, factor);
        QFETCH(bool, keepPosition);
        RectangleModel model;
        model.setPosition(QPointF(10, 10));
        model.setSize(QSizeF(100, 50));
        model.setLineWidth(3);
        // The row with factor 1 goes through setTransform() instead, which must leave size,
        // position and width untouched.
        if (factor == 1.0)
            model.setTransform(QPointF(10, 10), 0, 1.0, keepPosition);
        else
            model.setScale(factor, keepPosition);
        QTEST(model.size(), "size");
        QTEST(model.position(), "position");
        QTEST(model.lineWidth(), "lineWidth");
    }

    void variantMapTurnsGroupedIntoDrawn()
    {
        PenModel source;
        source.setPosition(QPointF(0, 0));
        source.addPoint(QPointF(10, 10));
        source.addPoint(QPointF(20, 30));
        // The map keeps Grouped as it is; the change to drawn happens on reading, in
        // fromVariantMap().
        source.setCurrentState(VellumTypes::Grouped);
        QVariantMap map;
        source.toVariantMap(map);
        QCOMPARE(map["currentState"].toInt(), int(VellumTypes::Grouped));

        PenModel target;
        bool changed = false;
        target.fromVariantMap(map, &changed);
        QVERIFY(changed);
        QCOMPARE(target.currentState(), int(VellumTypes::Drawed));
        QCOMPARE(target.uuid(), source.uuid());
        const QVariantList points = map["points"].toList();
        const QPainterPath path = target.currentPath();
        QCOMPARE(QPointF(path.elementAt(0)), points.first().toPointF());
        QCOMPARE(QPointF(path.elementAt(path.elementCount() - 1)), points.last().toPointF());
        // Reading rebuilds the path only; the list of raw points stays empty.
        QVERIFY(target.points().isEmpty());
    }

    void oneOrTwoPointStrokeEndsInDot()
    {
        PenModel model;
        model.setPosition(QPointF(0, 0));
        model.addPoint(QPointF(40, 40));
        model.fitFrame();
        QPainterPath path = model.path();
        path = model.path(); // asking twice does not add a second dot
        // One element is the stroke's single point, the other the dot's end, offset by (1, 1).
        QCOMPARE(path.elementCount(), 2);
        QCOMPARE(QPointF(path.elementAt(1)) - QPointF(path.elementAt(0)), QPointF(1, 1));
        model.addPoint(QPointF(50, 40));
        model.addPoint(QPointF(60, 40));
        // With three points the stroke no longer counts as short, and no dot is added.
        QVERIFY(!model.finishShortStroke());
    }

    void workerPoolHandsOutDistinctWorkersAndTakesEachBackOnce()
    {
        WorkerPool &pool = WorkerPool::instance();
        // Earlier tests may have left workers behind, so the count is read rather than assumed.
        // Asking for one more than are free makes the pool supply a worker beyond its free list.
        const int free = pool.freeCount();
        QList<Worker *> workers;
        for (int i = 0; i < free + 1; ++i)
            workers.append(pool.acquire());
        QCOMPARE(QSet<Worker *>(workers.begin(), workers.end()).size(), free + 1);
        QCOMPARE(pool.freeCount(), 0);
        for (Worker *w : workers) {
            pool.release(w);
            // The second release of the same worker must change nothing; otherwise the count below
            // would be twice as high.
            pool.release(w);
        }
        QCOMPARE(pool.freeCount(), free + 1);
    }

    void imageLoadsOnWorker()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath("good.png");
        QImage picture(64, 32, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(good));
        const QString bad = dir.filePath("bad.png");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file opens normally but cannot be decoded, so the failure comes from reading the
        // picture.
        file.write("not a picture");
        file.close();

        ImageModel model;
        // Connected before load(), so the signal cannot be missed.
        QSignalSpy loaded(&model, &ImageModel::imageLoaded);
        model.load(good);
        QVERIFY(loaded.wait(5000));
        QVERIFY(model.isLoaded());
        QCOMPARE(model.size(), QSizeF(64, 32));

        // Loading with no path keeps the picture and reports at once.
        model.load(QString());
        // Checked without waiting: the signal must have been sent before load() returned.
        QCOMPARE(loaded.count(), 2);
        QVERIFY(model.isLoaded());

        ImageModel broken;
        QSignalSpy brokenLoaded(&broken, &ImageModel::imageLoaded);
        broken.load(bad);
        // A failed load sends the same signal, so only isLoaded() tells the two outcomes apart.
        QVERIFY(brokenLoaded.wait(5000));
        QVERIFY(!broken.isLoaded());
    }

    // A model may go while its picture is still being read; the task must leave it alone and
    // the pool must stay sound.
    void imageModelDestroyedDuringLoad()
    {
        QTemporaryDir dir;
        const QString big = dir.filePath("big.png");
        // A large striped picture makes saving and decoding take noticeable time.
        QImage picture(3000, 3000, QImage::Format_RGB32);
        QPainter painter(&picture);
        for (int i = 0; i < 3000; i += 7)
            painter.fillRect(i, 0, 3, 3000, QColor::fromHsv(i % 360, 255, 255));
        // The painter has to let go of the image before it is saved.
        painter.end();
        QVERIFY(picture.save(big));

        for (int round = 0; round < 8; ++round) {
            auto *model = new ImageModel;
            QSignalSpy deleted(model, &ImageModel::imageDeleted);
            model->load(big);
            model->load(big); // a second load on the same worker
            // Waits of 0, 15, and so on up to 105 ms move the deletion to different moments of the
            // load.
            QTest::qWait(round * 15);
            delete model;
            // The notice has arrived by the time delete returns, and exactly once in spite of two
            // loads.
            QCOMPARE(deleted.count(), 1);
        }
        // Leaves time for tasks that outlived their models to finish before the pool is examined.
        QTest::qWait(500);
        // No worker stands twice in the free list.
        WorkerPool &pool = WorkerPool::instance();
        QList<Worker *> workers;
        // The count is read once at the start because acquire() lowers it. Taking just that many
        // drains the free list, so a worker listed twice would shrink the set below.
        for (int i = pool.freeCount(); i > 0; --i)
            workers.append(pool.acquire());
        QCOMPARE(QSet<Worker *>(workers.begin(), workers.end()).size(), workers.size());
        for (Worker *w : workers)
            pool.release(w);

        // A new load after all this shows that the pool still does its work.
        ImageModel after;
        QSignalSpy loaded(&after, &ImageModel::imageLoaded);
        after.load(big);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(after.size(), QSizeF(3000, 3000));
    }

    void settingsStore()
    {
        Settings settings;
        settings.clear();
        QSignalSpy changed(&settings, &Settings::settingChanged);
        QVERIFY(settings.isEmpty("absent"));
        // A key holding an empty text counts as empty, just like an absent one, but the text "0"
        // does not.
        settings.setValue("emptyText", QString());
        QVERIFY(settings.isEmpty("emptyText"));
        settings.setValue("zero", "0");
        QVERIFY(!settings.isEmpty("zero"));

        // Drops the notices from the calls above, so the counts below start at zero.
        changed.clear();
        settings.setValueIfNotSet("zero", "1");
        QCOMPARE(settings.value("zero").toString(), QString("0"));
        QCOMPARE(changed.count(), 0);

        settings.initToDefaults();
        // The second call finds the default already set and must not report it again.
        settings.initToDefaults();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QString("testproperty"));
    }

    void knownFolders()
    {
        // A plain string has to match the logged message exactly, so its spelling must stay the
        // same as in the library.
        QTest::ignoreMessage(QtWarningMsg, "StandarLocationToKnownFolderID not implemented!!!!");
        QCOMPARE(knownFolderLocation(QStandardPaths::CacheLocation), QString());
        QCOMPARE(knownFolderLocation(QStandardPaths::DocumentsLocation),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(!knownFolderLocation(QStandardPaths::TempLocation).isEmpty());
    }

private:
    // Lives as long as the test object and deletes the folder with it.
    QTemporaryDir m_settingsDir;
};

QTEST_MAIN(TestVellumModels)
#include "tst_vellummodels.moc"
