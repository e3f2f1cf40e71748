/*
 * Measures the primary screen once and turns design sizes into interface sizes from that, so a
 * later change of screen leaves the factors as they were. As an event filter on the application,
 * it also follows whether the user is working by keyboard or by pointer. The remaining calls
 * answer small questions for QML about files, the clipboard and OpenGL sharing, and keep no state
 * in the object. A separate item passes on text committed by an input method.
 */
#include <qml/utils.h>

#include <app/screens.h>

#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QInputDevice>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QUrl>

#include <private/qopenglcontext_p.h>

#include <algorithm>
#include <cmath>

namespace halcyon {

namespace {
constexpr double kDesignDpi = 96.0;
// 2 MiB, and a file of exactly this size is still accepted.
constexpr qint64 kMaxBackgroundBytes = 2097152;
constexpr int kMinimumTextPixels = 14;

// X11 reports 96 logical DPI; the effective DPI follows the device pixel ratio.
double effectiveDpi(const QScreen *screen)
{
    return screen ? kDesignDpi * screen->devicePixelRatio() : kDesignDpi;
}
} // namespace

Utils::Utils(QObject *parent)
    : QObject(parent)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QSize size = devicePixelSize(primary);
    const double dpi = effectiveDpi(primary);
    qDebug() << "Screen data:" << size << dpi;
    m_scale = scaleFor(size, dpi);
    m_fontScale = m_scale;
    // At a device pixel ratio of 2 the effective DPI is 192 and this is 0.5: one screen pixel is
    // half a logical one.
    m_pixelRatioCompensation = kDesignDpi / dpi;
    qDebug() << "Screen ratios:" << m_scale << m_fontScale << m_pixelRatioCompensation;

    const auto devices = QInputDevice::devices();
    m_touchScreen = std::any_of(devices.begin(), devices.end(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

// Only watches: the base class returns false, so the event goes on to its target. A filter on the
// application can meet one key press several times on its way from window to item, which the
// equality check in setKeyboardNavigation() absorbs.
bool Utils::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            setKeyboardNavigation(true);
            break;
        default:
            break;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        setKeyboardNavigation(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Utils::setKeyboardNavigation(bool on)
{
    if (m_keyboardNavigation == on)
        return;
    m_keyboardNavigation = on;
    emit keyboardNavigationChanged();
}

// Comparing longer and shorter sides gives a portrait screen the same scale as a landscape one.
// 3840 x 2160 at 192 DPI gives 0.5 x min(2, 2) = 1; 1280 x 1080 at 96 gives min(0.667, 1) = 0.667,
// so the tighter side decides. An unknown size or DPI gives 1.
double Utils::scaleFor(const QSize &size, double dpi)
{
    if (size.isEmpty() || dpi <= 0)
        return 1.0;
    const double longer = std::max(size.width(), size.height());
    const double shorter = std::min(size.width(), size.height());
    return (kDesignDpi / dpi) * std::min(longer / 1920.0, shorter / 1080.0);
}

// Rounding up keeps a thin line from vanishing: 1 at scale 0.5 gives 1, not 0.
double Utils::scaleDimension(int value) const { return std::ceil(value * m_scale); }
double Utils::scaleFont(int value) const
{
    // Text follows the interface scale down only to a readable size: never below
    // kMinimumTextPixels on the screen, nor below its design size where that is smaller
    // (captions). The minimum counts screen pixels: the same pixel ratio that the scale
    // compensates applies to it, so a window at scale factor 2 looks like one at 1.
    const double onScreen = value * m_fontScale / m_pixelRatioCompensation;
    // With scale 0.5 and pixel ratio 1, a 20 pixel font would be 10 and is raised to 14, while a
    // 12 pixel caption stays at 12.
    const double readable = std::max(onScreen, double(std::min(value, kMinimumTextPixels)));
    // The tiny subtraction keeps floating-point noise just above a whole number from being rounded
    // up a full pixel.
    return std::ceil(readable * m_pixelRatioCompensation - 1e-9);
}

// In device-independent pixels and read afresh on each call: a 3840 pixel wide screen at ratio 2
// gives 1920.
int Utils::scaledWidth() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int Utils::scaledHeight() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

int Utils::width() const { return devicePixelSize(QGuiApplication::primaryScreen()).width(); }
int Utils::height() const { return devicePixelSize(QGuiApplication::primaryScreen()).height(); }
bool Utils::touchScreen() const { return m_touchScreen; }

bool Utils::isBackgroundValid(const QString &file) const
{
    if (!file.startsWith(QLatin1String("file://")))
        return false;
    // A file that does not exist measures 0 bytes and passes.
    return QFile(QUrl(file).toLocalFile()).size() <= kMaxBackgroundBytes;
}

bool Utils::isLocalFile(const QString &path) const
{
    // The prefix test refuses plain paths such as "/tmp/a.png", which QML may hold as strings too.
    return path.startsWith(QLatin1String("file://")) && QUrl(path).isLocalFile();
}

void Utils::copyToClipboard(const QString &text) const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

QRect Utils::platformSafeMargins() const { return QRect(0, 0, 0, 0); }

QUrl Utils::existingComponent(const QUrl &url) const
{
    QString path;
    // QFile knows resources by a colon path, so "qrc:/ui/A.qml" is checked as ":/ui/A.qml". Other
    // schemes leave the path empty and give an empty url.
    if (url.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + url.path();
    else if (url.isLocalFile())
        path = url.toLocalFile();
    return !path.isEmpty() && QFile::exists(path) ? url : QUrl();
}

// Does nothing once a global context exists. After a failure none is set, so the next call tries
// again.
void Utils::shareGraphicsContexts() const
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext;
    if (!context->create()) {
        qWarning() << "No OpenGL context to share with web pages";
        delete context;
        return;
    }
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Runs as the application object is destroyed. The global pointer is cleared before the
    // context is deleted, so nothing can pick up a dangling one.
    qAddPostRoutine([] {
        QOpenGLContext *shared = QOpenGLContext::globalShareContext();
        qt_gl_set_global_share_context(nullptr);
        delete shared;
    });
}

InputMethodEventManager::InputMethodEventManager(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick would not treat the item as a target for input methods.
    setFlag(ItemAcceptsInputMethod, true);
}

void InputMethodEventManager::inputMethodEvent(QInputMethodEvent *event)
{
    // Text still being composed has an empty commit string and sends no signal.
    if (!event->commitString().isEmpty()) {
        emit commitedText(event->commitString());
        event->accept();
    }
}

QVariant InputMethodEventManager::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImHints) {
        qDebug() << "Keyboard is asking for mode, sending no predictive mode";
        return int(Qt::ImhNoPredictiveText);
    }
    return QQuickItem::inputMethodQuery(query);
}

QVariant InputMethodEventManager::inputMethodQuery(Qt::InputMethodQuery query, const QVariant &argument) const
{
    qWarning() << query << argument;
    return QQuickItem::inputMethodQuery(query);
}

QObject *createUtilsSingleton(QQmlEngine *, QJSEngine *)
{
    return new Utils();
}

} // namespace halcyon
