// The canvas's content beyond strokes: pictures, documents, pages, drawing surfaces, snapshots,
// exports, the dump folder and the action messages.

#include <whiteboard/whiteboardcanvas.h>

#include <whiteboard/actionsink.h>
#include <whiteboard/exporters.h>
#include <whiteboard/screengrabber.h>
#include <whiteboard/imageitems.h>
#include <whiteboard/pixelerasableimage.h>
#include <whiteboard/selection.h>
#include <whiteboard/settings.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/shaperegistry.h>
#include <whiteboard/vellumapi.h>
#include <whiteboard/whiteboardtool.h>
#include <whiteboard/imagemodel.h>
#include <whiteboard/officedocumentmodel.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQuickWindow>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace halcyon::whiteboard {

namespace {

// The local file a target names, or an empty string when it names none.
QString localPath(const QUrl &url)
{
    // A web address gives an empty string here, which the callers take to mean that there is no
    // local file.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

void warnPage(const char *function, const char *message)
{
    qWarning().noquote() << QString::fromLatin1(function) << message;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Placement

QSizeF WhiteboardCanvas::fitSize(const QSizeF &content) const
{
    // Content is scaled, up or down, to touch one bound while keeping its proportions. With a
    // visible area of 1920 x 1080 the bounds are 960 and 540; content of 800 x 600 has ratios 1.2
    // and 0.9, so the height decides and the result is 720 x 540.
    const double widthBound = std::min(2560.0, m_visibleAreaSize.width() / 2);
    const double heightBound = std::min(1440.0, m_visibleAreaSize.height() / 2);
    const double w = content.width();
    const double h = content.height();
    if (widthBound / w < heightBound / h)
        return QSizeF(widthBound, widthBound * h / w);
    return QSizeF(heightBound * w / h, heightBound);
}

// The position is relative to the visible area, whose origin is added last. With the area at (100,
// 50), a 200 x 200 item centred at (400, 300) gets its top left corner at (400, 250).
QPointF WhiteboardCanvas::placement(const QPointF &position, const QSizeF &size, bool centerAtPosition) const
{
    QPointF p = position;
    if (centerAtPosition)
        p -= QPointF(size.width() / 2, size.height() / 2);
    return p + m_visibleAreaPos;
}

void WhiteboardCanvas::setRemoteImageLimits(qint64 maxBytes, int timeoutMs)
{
    // Takes effect from the next fetch: addRemoteImage() copies the size limit and starts its
    // timer when the request is made.
    m_remoteImageMaxBytes = maxBytes;
    m_remoteImageTimeout = timeoutMs;
}

// ---------------------------------------------------------------------------------------------
// Pictures and documents

void WhiteboardCanvas::addImage(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        VELLUM_WARN(QStringLiteral("Target=%1 is not valid").arg(target.toString()));
        return;
    }
    // Opens an action that addLocalImage() or addRemoteImage() must close with onActionEnded() on
    // every way out, including the asynchronous ones. The empty target is refused before this
    // point, so that return needs no matching end.
    onActionStarted();
    const QString path = localPath(target);
    // A file URL whose file does not exist goes to addRemoteImage(), where the scheme check
    // refuses it and closes the action.
    if (!path.isEmpty() && QFile::exists(path))
        addLocalImage(target, position, centerAtPosition);
    else
        addRemoteImage(target, position, centerAtPosition);
}

void WhiteboardCanvas::addLocalImage(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        VELLUM_WARN(QStringLiteral("Target=%1 is not valid").arg(target.toString()));
        return;
    }
    auto *model = new ImageModel;
    IShape *item = ShapeFactory::instance().createItem(model, this);
    if (!item) {
        delete model;
        onActionEnded();
        return;
    }
    connect(item, &IShape::currentStateChanged, this, &WhiteboardCanvas::onShapeStateChanged);
    // The shape stands in the canvas as a 200 x 200 placeholder, already registered, until the
    // picture has loaded and its real size is known.
    model->setSize(QSizeF(200, 200));
    model->setPosition(placement(position, QSizeF(200, 200), centerAtPosition));
    registerShape(item->id(), item);

    // The shape may be deleted while the picture loads. The guard then reads null, and the handler
    // only closes the action.
    QPointer<IShape> guard(item);
    connect(model, &ImageModel::imageLoaded, this, [this, guard, model, position, centerAtPosition] {
        IShape *item = guard.data();
        if (!item) {
            onActionEnded();
            return;
        }
        // The model's size is replaced by the fitted one, and the position is worked out anew from
        // it. Keeping the placeholder's position would leave a centred picture off centre whenever
        // its size is not 200 x 200.
        const QSizeF fitted = fitSize(model->size());
        model->setSize(fitted);
        model->setPosition(placement(position, fitted, centerAtPosition));
        if (item->isValid()) {
            model->setCurrentState(VellumTypes::Drawed);
            connectPlacedShape(item);
            m_api->notifyShapeCreated(model, true);
        } else {
            VELLUM_WARN(QStringLiteral("Created image is not valid"));
            // The shape is taken out of the registry and its connections are dropped before it is
            // hidden. deleteLater() is used because the model's signal is still being delivered
            // here.
            unregisterShape(item);
            disconnectShape(item);
            item->setVisible(false);
            item->deleteLater();
        }
        onActionEnded();
    }, Qt::DirectConnection);
    // Loading starts last, after the handler is connected, so a load that reports at once is not
    // missed.
    model->setCurrentState(VellumTypes::Reading);
    model->load(localPath(target));
}

void WhiteboardCanvas::addRemoteImage(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        VELLUM_WARN(QStringLiteral("Target=%1 is not valid").arg(target.toString()));
        return;
    }
    const QString scheme = target.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        // Pictures come over the web only; other schemes are not fetched.
        VELLUM_WARN(QStringLiteral("Error when retrieving image"));
        onActionEnded();
        return;
    }
    QNetworkRequest request(target);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    // Copied so that the handlers of this fetch keep the limit it started with, even if
    // setRemoteImageLimits() is called meanwhile.
    const qint64 maxBytes = m_remoteImageMaxBytes;
    // The whole fetch has a time limit, and the body a size limit.
    auto *timer = new QTimer(reply);
    // The timer is a child of the reply and goes with it. When it fires, abort() makes the reply
    // finish with an error, so the finished handler below still runs and closes the action.
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    timer->start(m_remoteImageTimeout);
    // Refuses a body as soon as the server declares it too large, before it is downloaded.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            reply->abort();
    });
    // Covers bodies that come without a declared length or exceed it, by counting what has
    // actually arrived. A body of exactly maxBytes is accepted.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        if (received > maxBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, position, centerAtPosition] {
        // Set before the checks so that the reply is released on each way out; its data can still
        // be read until control returns to the event loop.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            VELLUM_WARN(QStringLiteral("Error when retrieving image"));
            onActionEnded();
            return;
        }
        // The model is built from a file name, so the body goes through a temporary file. The X's
        // are replaced with a unique part, and the file is removed when this handler ends.
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/vellum_image_XXXXXX"));
        if (!file.open()) {
            VELLUM_WARN(QStringLiteral("Imposible to create temporary file"));
            onActionEnded();
            return;
        }
        file.write(reply->readAll());
        // Closing flushes the bytes to disk before the model opens the file by name. It does not
        // remove the file.
        file.close();
        auto *model = new ImageModel(file.fileName());
        const QSizeF fitted = fitSize(model->size());
        model->setSize(fitted);
        model->setPosition(placement(position, fitted, centerAtPosition));
        IShape *item = ShapeFactory::instance().createItem(model, this);
        if (item && item->isValid()) {
            connectPlacedShape(item);
            registerShape(item->id(), item);
            m_api->notifyShapeCreated(model, true);
        } else {
            // If an item was created, only the item is deleted; the model is deleted directly only
            // when there is no item for it.
            VELLUM_WARN(QStringLiteral("Created image is not valid"));
            if (item)
                delete item;
            else
                delete model;
        }
        onActionEnded();
    }, Qt::DirectConnection);
}

void WhiteboardCanvas::addOfficeDocument(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        VELLUM_WARN(QStringLiteral("Target=%1 is not valid").arg(target.toString()));
        return;
    }
    // Documents must be local files. A web address or a missing file is dropped without a warning,
    // and no shape is made.
    const QString path = localPath(target);
    if (path.isEmpty() || !QFile::exists(path))
        return;
    auto *model = new OfficeDocumentModel;
    model->setPath(path);
    // A nominal 800 x 600 sets the 4:3 proportions of the frame, whatever the document's own page
    // size.
    const QSizeF fitted = fitSize(QSizeF(800, 600));
    model->setSize(fitted);
    model->setPosition(placement(position, fitted, centerAtPosition));
    IShape *item = ShapeFactory::instance().createItem(model, this);
    if (item && item->isValid()) {
        connectPlacedShape(item);
        registerShape(item->id(), item);
        m_api->notifyShapeCreated(model, true);
    } else {
        VELLUM_WARN(QStringLiteral("Create Office Document is not valid"));
        if (item)
            delete item;
        else
            delete model;
    }
}

void WhiteboardCanvas::attachDesktopScreenshot()
{
    QQuickWindow *w = window();
    if (!w)
        return;
    // The grabber has no parent, as Qt refuses to move an object with a parent to another thread.
    // It deletes itself through deleteLater() once it has finished.
    auto *worker = new ScreenGrabber(0, 0, w->width(), w->height());
    worker->moveToThread(m_workerThread);
    connect(worker, &ScreenGrabber::finished, worker, &QObject::deleteLater);
    connect(worker, &ScreenGrabber::finished, this, &WhiteboardCanvas::onCaptureDesktopFinish);
    connect(worker, &ScreenGrabber::finished, m_workerThread, &QThread::quit);
    if (m_workerThread->isRunning()) {
        // A grab still running: this one follows it on the same thread.
        QMetaObject::invokeMethod(worker, &ScreenGrabber::process, Qt::QueuedConnection);
    } else {
        // The grab starts when the thread is up. The connection is single shot, so a later start
        // of the same thread for another grab does not call this worker again.
        connect(m_workerThread, &QThread::started, worker, &ScreenGrabber::process, Qt::SingleShotConnection);
        m_workerThread->start(QThread::currentThread()->priority());
    }
}

void WhiteboardCanvas::onCaptureDesktopFinish(bool result, QString filePath)
{
    // A failed grab adds no picture, but captureFinished is still emitted, so listeners can
    // restore their state either way.
    if (result) {
        addImage(QUrl::fromLocalFile(filePath),
                 QPointF(m_visibleAreaSize.width() / 2, m_visibleAreaSize.height() / 2), true);
    }
    emit captureFinished();
}

// ---------------------------------------------------------------------------------------------
// Pages

void WhiteboardCanvas::newPage()
{
    // The tool is reset before the shapes are collected, so that it does not carry a stroke over
    // to the new page.
    if (m_currentTool)
        m_currentTool->reset();
    auto *page = new WhiteboardPage(this);
    page->setTransformOrigin(QQuickItem::TopLeft);
    page->setSize(size());
    const QList<IShape *> items = m_registry->shapes().values();
    // Strokes kept in the raster leave it with their page.
    QList<IShape *> vectorShapes;
    for (IShape *item : items) {
        if (IShape::isVectorType(item->type()))
            vectorShapes.append(item);
    }
    // Order matters from here: the vector shapes leave the raster, the page takes the items, and
    // only then does the registry forget them. The page is then put on a stack from which
    // popPage() takes the newest.
    m_erasable->removeShapes(vectorShapes);
    page->addItems(items);
    page->setScale(m_pageScale);
    page->setPosition(QPointF(0, 0));
    m_registry->forgetItems();
    m_savedPages.append(page);
}

void WhiteboardCanvas::popPage()
{
    if (m_savedPages.isEmpty()) {
        warnPage(Q_FUNC_INFO, "There are no saved pages");
        return;
    }
    WhiteboardPage *page = m_savedPages.takeLast();
    if (!page) {
        warnPage(Q_FUNC_INFO, "Saved page is NULL");
        return;
    }
    // The saved shapes are added to whatever the canvas holds now; nothing is cleared first. Null
    // entries are skipped and the rest are still restored.
    const QList<IShape *> items = page->items();
    for (IShape *item : items) {
        if (!item) {
            warnPage(Q_FUNC_INFO, "Saved shape is NULL");
            continue;
        }
        // The shape is moved under the canvas before the page is deleted, because until then the
        // page may still be its parent item.
        item->setParentItem(this);
        item->markDrawn();
        registerShape(item->id(), item);
    }
    // Emptied first, so the page is deleted without shapes that now belong to the canvas again.
    page->takeItems();
    delete page;
}

// ---------------------------------------------------------------------------------------------
// Drawing surfaces

void WhiteboardCanvas::createCanvasSurface(int numSurfaces)
{
    // Fills a pool of hidden pen items ahead of use. Items that cannot be created are skipped, so
    // the pool may gain fewer than asked for, and surfaceReady is emitted even if it gains none.
    for (int i = 0; i < numSurfaces; ++i) {
        IShape *surface = ShapeFactory::instance().createItemOfType(VellumTypes::Pen, this);
        if (!surface)
            continue;
        surface->setShapePosition(m_visibleAreaPos);
        surface->setShapeSize(m_visibleAreaSize);
        surface->setVisible(false);
        m_surfaces.append(surface);
    }
    emit surfaceReady();
}

IShape *WhiteboardCanvas::takeSurface()
{
    if (m_surfaces.isEmpty())
        return nullptr;
    // The surface last returned is the first reused. An empty pool gives null, which the caller
    // must check, and the caller holds the surface until it calls returnSurface().
    IShape *surface = m_surfaces.takeLast();
    surface->setVisible(true);
    return surface;
}

void WhiteboardCanvas::returnSurface(IShape *surface)
{
    if (!surface)
        return;
    // Hidden again while it waits. Return a surface once per take, as a second return would list
    // it twice and let two users share it.
    surface->setVisible(false);
    m_surfaces.append(surface);
}

// ---------------------------------------------------------------------------------------------
// Snapshots and exports

void WhiteboardCanvas::saveSnapshot(QUrl target)
{
    qDebug().noquote() << "<<<<<<<< saveSnapshot: " << target.toString();
    if (!window())
        return;
    // The extension is added only if missing: "shot" becomes "shot.png", while "shot.PNG" stays as
    // it is.
    QString fileName = target.toLocalFile();
    if (!fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        fileName += QLatin1String(".png");
    // The window is grabbed half a second later without holding up the GUI thread; the
    // picture is written on a pool thread.
    QPointer<WhiteboardCanvas> self(this);
    QTimer::singleShot(500, this, [self, fileName] {
        QImage image;
        if (self && self->window())
            image = self->window()->grabWindow();
        // The pool thread only carries self along and does not look into it, since the canvas may
        // be destroyed on the GUI thread meanwhile.
        QThreadPool::globalInstance()->start([self, image, fileName] {
            const bool saved = !image.isNull() && image.save(fileName);
            // The result is posted to the application object, which outlives the canvas, so self
            // is tested and used on the GUI thread. A null image is reported as not saved.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [self, fileName, saved] {
                if (self)
                    emit self->screenCaptured(fileName, saved);
            }, Qt::QueuedConnection);
        });
    });
}

void WhiteboardCanvas::saveAsPDF(QUrl target, QStringList source)
{
    // One export at a time: a call while an exporter exists is ignored, without a signal.
    if (!window() || isExportingPDF() || m_pdfExporter)
        return;
    m_pdfExporter = new PDFExporter(this);
    // Connected before run(), because the exporter can report while run() is still on the stack.
    connect(m_pdfExporter, &PDFExporter::completed, this, &WhiteboardCanvas::onPDFExportCompleted);
    connect(m_pdfExporter, &PDFExporter::failed, this, &WhiteboardCanvas::onPDFExportFailed);
    connect(m_pdfExporter, &PDFExporter::canceled, this, &WhiteboardCanvas::onPDFExportCanceled);
    m_pdfExporter->run(false, target, source);
}

void WhiteboardCanvas::finishPDFExport()
{
    if (!m_pdfExporter)
        return;
    // No further report from this exporter reaches the canvas once the first one has been handled.
    disconnect(m_pdfExporter, nullptr, this, nullptr);
    // The exporter is still inside its run when it reports; it goes once that has returned.
    m_pdfExporter->deleteLater();
    m_pdfExporter = nullptr;
}

void WhiteboardCanvas::onPDFExportCompleted(QString filePath)
{
    // The exporter is let go before the signal is emitted, so a listener may call saveAsPDF()
    // again straight away. The failed and canceled handlers keep the same order.
    finishPDFExport();
    emit exportToPDFCompleted(filePath);
}

void WhiteboardCanvas::onPDFExportFailed()
{
    finishPDFExport();
    emit exportToPDFFailed();
}

void WhiteboardCanvas::onPDFExportCanceled()
{
    finishPDFExport();
    emit exportToPDFCanceled();
}

void WhiteboardCanvas::cancelExportToPDF()
{
    // Only asks the exporter to stop. The pointer is cleared later, when the exporter reports and
    // finishPDFExport() runs.
    if (m_pdfExporter)
        m_pdfExporter->cancel();
}

bool WhiteboardCanvas::isExportingPDF() const
{
    return m_pdfExporter && m_pdfExporter->isRunning();
}

void WhiteboardCanvas::saveAsImage(QSize targetSize, QString identifier, QUrl target)
{
    if (m_imageExporter)
        return;
    const int width = targetSize.width();
    const int height = targetSize.height();
    QUrl url = target;
    if (url.isEmpty()) {
        // A fresh file of our own, never a name another file holds or may take meanwhile.
        QString name = QDir::tempPath() + QStringLiteral("/vellum_XXXXXX") + identifier;
        if (!name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            name += QLatin1String(".png");
        QTemporaryFile file(name);
        // The file must stay on disk after this object goes, as it holds the name until the
        // exporter writes there. With identifier "page1" the name is vellum_, six random
        // characters, then page1.png.
        file.setAutoRemove(false);
        if (!file.open()) {
            emit exportedAsImage(QString(), identifier, width, height);
            return;
        }
        url = QUrl::fromLocalFile(file.fileName());
    }
    m_imageExporter = new ImageExporter(this);
    m_imageExporter->setTargetSize(targetSize);
    // Clears the pointer before the result is emitted, so that a listener can start the next image
    // export from its handler.
    auto finish = [this] {
        if (m_imageExporter)
            m_imageExporter->deleteLater();
        m_imageExporter = nullptr;
    };
    connect(m_imageExporter, &ImageExporter::completed, this, [=](const QString &filePath) {
        finish();
        emit exportedAsImage(filePath, identifier, width, height);
    });
    // Failure and cancellation both look the same to listeners: an empty path, with the identifier
    // and the requested size to match it to its call.
    auto failure = [=] {
        finish();
        emit exportedAsImage(QString(), identifier, width, height);
    };
    connect(m_imageExporter, &ImageExporter::failed, this, failure);
    connect(m_imageExporter, &ImageExporter::canceled, this, failure);
    m_imageExporter->run(false, url);
}

QUrl WhiteboardCanvas::picturesLocation() const
{
    return QUrl::fromLocalFile(knownFolderLocation(QStandardPaths::PicturesLocation));
}

void WhiteboardCanvas::initDumpFolder()
{
    QDir dir(knownFolderLocation(QStandardPaths::DocumentsLocation));
    if (!dir.exists(QStringLiteral("vellum_dumps")))
        dir.mkdir(QStringLiteral("vellum_dumps"));
    dir.cd(QStringLiteral("vellum_dumps"));
    setDumpFolder(dir.absolutePath());
    // Emitted even when the folder was already the stored one, a case in which setDumpFolder()
    // returns without a signal.
    emit dumpFolderChanged();
}

QString WhiteboardCanvas::dumpFolder() const
{
    return m_settings->value(QStringLiteral("vellumDumpFolder")).toString();
}

void WhiteboardCanvas::setDumpFolder(const QString &path)
{
    if (m_settings->value(QStringLiteral("vellumDumpFolder")).toString() == path)
        return;
    // The folder is created first and stored only if that worked, so a failure leaves the previous
    // setting in force. A folder that already exists counts as success.
    if (!QDir::root().mkpath(path)) {
        qWarning().noquote() << QStringLiteral("Error creating ") + path;
        return;
    }
    m_settings->setValue(QStringLiteral("vellumDumpFolder"), path);
    emit dumpFolderChanged();
}

// ---------------------------------------------------------------------------------------------
// Selection

MoveTool *WhiteboardCanvas::moveTool() const
{
    // Gives null unless the canvas is in move or selection mode and the tool really is a MoveTool,
    // so callers need just one null test.
    if (m_currentShape != VellumTypes::Move && m_currentShape != VellumTypes::Selection)
        return nullptr;
    return qobject_cast<MoveTool *>(m_currentTool);
}

bool WhiteboardCanvas::currentSelectionInProgress() const
{
    MoveTool *tool = moveTool();
    return tool && tool->isSelecting();
}

void WhiteboardCanvas::onSelectionChanged(GroupedShape *selection)
{
    QList<QString> ids;
    if (selection) {
        // The same group can be announced more than once. Unique connections keep each click or
        // transformation from being handled several times.
        connect(selection, &IShape::clicked, this, &WhiteboardCanvas::onShapeClicked, Qt::UniqueConnection);
        connect(selection, &IShape::multipleTrasformed, m_api, &VellumAPIImpl::notifyShapesTransformed,
                Qt::UniqueConnection);
        emit itemCompleted(selection);
        for (const QUuid &id : selection->memberIds())
            ids.append(id.toString(QUuid::WithBraces));
    }
    // A null selection arrives here with an empty list, which tells the API that nothing is
    // selected.
    if (m_api)
        m_api->notifySelectionUpdated(ids);
}

// ---------------------------------------------------------------------------------------------
// Action messages

void WhiteboardCanvas::setActionSink(WhiteboardActionSink *sink)
{
    // The old sink is unhooked first, so setting the same sink again does not double its messages.
    // Passing null detaches it.
    if (m_actionSink && m_currentTool)
        disconnect(m_currentTool, nullptr, m_actionSink, nullptr);
    m_actionSink = sink;
    if (sink && m_currentTool) {
        // Only the stroke signals travel by connection, and from the tool that is current now. The
        // other actions reach the sink through the methods below, which do nothing without one.
        connect(m_currentTool, &WhiteboardTool::shapeStart, sink, &WhiteboardActionSink::shapeStarted);
        connect(m_currentTool, &WhiteboardTool::shapeUpdate, sink, &WhiteboardActionSink::shapeUpdated);
        connect(m_currentTool, &WhiteboardTool::shapeEnd, sink, &WhiteboardActionSink::shapeEnded);
        connect(m_currentTool, &WhiteboardTool::shapeReset, sink, &WhiteboardActionSink::shapeReset);
    }
}

void WhiteboardCanvas::updatePosition(IShape *shape, int x, int y)
{
    if (m_actionSink)
        m_actionSink->positionUpdated(shape, x, y);
}

void WhiteboardCanvas::endUpdatePosition(IShape *shape)
{
    if (m_actionSink)
        m_actionSink->positionUpdateEnded(shape);
}

void WhiteboardCanvas::updateTransformation(IShape *shape)
{
    if (m_actionSink)
        m_actionSink->transformationUpdated(shape, false);
}

void WhiteboardCanvas::endTransformation(IShape *shape)
{
    if (m_actionSink)
        m_actionSink->transformationUpdated(shape, true);
}

void WhiteboardCanvas::updateText(IShape *shape, QString text)
{
    if (m_actionSink)
        m_actionSink->textUpdated(shape, text);
}

void WhiteboardCanvas::updateSize(IShape *shape)
{
    if (m_actionSink)
        m_actionSink->sizeUpdated(shape);
}

void WhiteboardCanvas::lock(IShape *shape)
{
    if (!m_actionSink)
        return;
    // A lock counts as an action in progress until its unlock(). The action opens before the
    // message goes out and closes after the unlock message, so both are sent while it is open.
    onActionStarted();
    m_actionSink->locked(shape);
}

void WhiteboardCanvas::unlock(IShape *shape)
{
    if (!m_actionSink)
        return;
    m_actionSink->unlocked(shape);
    onActionEnded();
}

} // namespace halcyon::whiteboard
