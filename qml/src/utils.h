#pragma once

#include <QObject>
#include <QQuickItem>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

class QQmlEngine;
class QJSEngine;

namespace halcyon {

// The QML singleton "Utils" (module "Screen"): one scale factor for every size of the
// interface, measured once from the primary display, and a few small services for QML.
class Utils : public QObject
{
    Q_OBJECT
    // True while the user moves through the controls with the keyboard (since the last Tab,
    // Backtab or arrow key), false again after a mouse or touch press.
    Q_PROPERTY(bool keyboardNavigation READ keyboardNavigation NOTIFY keyboardNavigationChanged)
public:
    explicit Utils(QObject *parent = nullptr);

    Q_INVOKABLE double scaleDimension(int value) const;
    // A font's pixel size: scaled like a dimension, but not below a readable minimum.
    Q_INVOKABLE double scaleFont(int value) const;
    Q_INVOKABLE int scaledWidth() const;
    Q_INVOKABLE int scaledHeight() const;
    Q_INVOKABLE int width() const;
    Q_INVOKABLE int height() const;
    Q_INVOKABLE bool touchScreen() const;
    Q_INVOKABLE bool isBackgroundValid(const QString &file) const;
    Q_INVOKABLE bool isLocalFile(const QString &path) const;
    Q_INVOKABLE void copyToClipboard(const QString &text) const;
    Q_INVOKABLE QRect platformSafeMargins() const;
    // The url itself when the QML file it names exists (in the resources or on disk), else an
    // empty url: a loader given it stays empty, without a warning, until its file is there.
    Q_INVOKABLE QUrl existingComponent(const QUrl &url) const;
    // Called before the first window that shows a web page is created: the web engine draws
    // through OpenGL contexts shared with the window's, and Qt shares a window's context only
    // when it is created after this. Done on demand rather than at start, where it would set up
    // OpenGL on the GUI thread before the first window (the windows' own contexts are made on
    // the render thread).
    Q_INVOKABLE void shareGraphicsContexts() const;

    double scale() const { return m_scale; }
    bool keyboardNavigation() const { return m_keyboardNavigation; }

    // scale = (96 / dpi) x min(longer side / 1920, shorter side / 1080)
    static double scaleFor(const QSize &devicePixels, double dpi);

signals:
    void keyboardNavigationChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setKeyboardNavigation(bool on);

    bool m_keyboardNavigation = false;
    double m_scale = 1.0;
    double m_fontScale = 1.0;
    double m_pixelRatioCompensation = 1.0; // design DPI / the screen's effective DPI
    bool m_touchScreen = false;
};

// Receives committed text from an input method; not created by the client itself.
class InputMethodEventManager : public QQuickItem
{
    Q_OBJECT
public:
    explicit InputMethodEventManager(QQuickItem *parent = nullptr);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, const QVariant &argument) const;

signals:
    void commitedText(const QString &text);

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;
};

QObject *createUtilsSingleton(QQmlEngine *engine, QJSEngine *scriptEngine);

} // namespace halcyon
