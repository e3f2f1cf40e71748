#pragma once
// Finding, clicking and picturing items of a real QML window in the interface tests.

#include "referenceimage.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <utility>

// A dialog, popup or file chooser of the main window by object name. The window builds them
// the first time they are asked for: this asks it, building the dialog if it was not yet.
inline QObject *dialogOf(QObject *window, const char *name)
{
    QVariant dialog;
    if (!window || !QMetaObject::invokeMethod(window, "dialog", Q_RETURN_ARG(QVariant, dialog),
                                              Q_ARG(QVariant, QString::fromLatin1(name))))
        return nullptr;
    return dialog.value<QObject *>();
}

// The visible item of that object name (hidden panels keep items of the same name).
inline QQuickItem *visibleItem(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = visibleItem(child, name))
            return found;
    }
    return nullptr;
}

// The first item under root (visual tree, popups included) that matches and is shown.
inline QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (match(root) && root->width() > 0)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, match))
            return found;
    }
    return nullptr;
}

inline QQuickItem *named(QQuickItem *root, const QString &name)
{
    return findItem(root, [&](QQuickItem *item) { return item->objectName() == name; });
}

inline QQuickItem *named(QQuickWindow *window, const char *name)
{
    return named(window->contentItem(), QString::fromLatin1(name));
}

// The participant row of that uid in a list of the participants panel.
inline QQuickItem *rowOf(QQuickWindow *window, const char *list, const QString &uid)
{
    QQuickItem *panel = named(window, "attendeesPanel");
    QQuickItem *view = panel ? named(panel, QString::fromLatin1(list)) : nullptr;
    return findItem(view, [&](QQuickItem *item) {
        return item->property("uid").toString() == uid && item->property("isInGrid").isValid();
    });
}

inline int countItems(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return 0;
    int count = root->objectName() == name ? 1 : 0;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        count += countItems(child, name);
    return count;
}

inline bool shownText(QQuickItem *root, const QString &text)
{
    return findItem(root, [&](QQuickItem *item) { return item->property("text").toString() == text; }) != nullptr;
}

// Clicks the centre of the item `find` gives once it stands still: dialogs and panels settle
// their layout over a few frames after they show. The waits run the event loop, in which a list
// may build its rows anew: the item is found again after each of them.
inline void click(QQuickWindow *window, const std::function<QQuickItem *()> &find)
{
    QVERIFY(find());
    // Positioners lay out their rows as the window prepares a frame: one frame first. (Watched on
    // the window's thread: a spy of a signal of the render thread, such as frameSwapped, could be
    // called there while it went at the end of this function.)
    QSignalSpy animated(window, &QQuickWindow::afterAnimating);
    window->update();
    animated.wait(1000);
    QRectF last;
    const auto settled = [&] {
        QQuickItem *target = find();
        if (!target)
            return false;
        const QRectF now = target->mapRectToScene(target->boundingRect());
        const bool same = now == last;
        last = now;
        return same;
    };
    QTRY_VERIFY2(settled(), "the item to click went away or never stood still");
    QQuickItem *target = find();
    QVERIFY(target);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

// The same for an item already found, held by a guarded pointer: one that goes during the waits
// fails the test instead of being read after it is freed.
inline void click(QQuickWindow *window, QQuickItem *target)
{
    const QPointer<QQuickItem> guarded(target);
    click(window, [guarded]() -> QQuickItem * { return guarded.data(); });
}

// The window's picture, once two grabs in a row agree, compared with its reference; the
// pointer is taken off the window first so that nothing shows its hover look.
inline void matchesReference(QQuickWindow *window, const QString &name)
{
    QTest::mouseMove(window, QPoint(-10, -10));
    QImage last;
    QImage shot;
    const auto steady = [&] {
        shot = window->grabWindow();
        return std::exchange(last, shot) == shot;
    };
    QTRY_VERIFY_WITH_TIMEOUT(steady(), 5000);
    QString message;
    const reference::Outcome outcome = reference::compare(shot, name, &message);
    if (outcome == reference::Outcome::Written)
        qInfo().noquote() << message;
    else
        QVERIFY2(outcome == reference::Outcome::Matches, qPrintable(message));
}

inline void type(QQuickWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

