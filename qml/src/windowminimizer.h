#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace halcyon {

// Minimizes a top-level window and shows it again as asked, and makes the window end as last
// asked whatever the window manager's pace. The manager carries a minimize out later, when it
// gets to the request; a show sent before that finds the window still shown and does nothing
// (the manager then minimizes it and nothing brings it back). So one request is sent at a time:
// the next waits until the manager reports the window minimized or shown as the last one asked.
// What the user does with the window meanwhile (minimizing or restoring it from a task bar) is
// left as it is; it is followed only when `minimized` is set again.
// A minimize counts as carried out only once the window is also off the screen: the platform
// may report the window minimized as soon as the manager marks it hidden, before the manager
// has unmapped it, and a show sent then (a map of a window still mapped) is lost.
// A manager that never carries a request out (one that cannot minimize windows) holds the
// next request back; the window then stays as that manager keeps it.
class WindowMinimizer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool minimized READ minimized WRITE setMinimized NOTIFY minimizedChanged)

public:
    explicit WindowMinimizer(QObject *parent = nullptr);
    ~WindowMinimizer() override;

    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    // Whether the window is wanted minimized. Setting it (even to the same value) brings the
    // window there: shown also when it was minimized otherwise.
    bool minimized() const { return m_wanted; }
    void setMinimized(bool minimized);

Q_SIGNALS:
    void windowChanged();
    void minimizedChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Reported { Shown, Minimized, Between };
    // The window as the platform last reported it: minimized and off the screen, shown, or
    // minimized while still on the screen (the manager is not done yet).
    Reported reported() const;
    void apply();

    QPointer<QWindow> m_window;
    bool m_wanted = false;
    // The state the platform last reported (not the one last asked for).
    bool m_platformMinimized = false;
    // The window as the window manager last reported it, once the manager was done.
    bool m_reportedMinimized = false;
    // A request has gone to the manager that it has not yet reported carried out.
    bool m_requestPending = false;
};

} // namespace halcyon
