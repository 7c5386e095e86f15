#include "support/ui_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest/QTest>

namespace lumvar::test {

namespace {

QWindow* WindowOf(QWidget* w) {
    QWidget* top = w->window();
    if (!top->windowHandle()) top->winId();
    return top->windowHandle();
}

QPoint InWindow(QWidget* w, QPoint local) {
    return w->mapTo(w->window(), local);
}

}  // namespace

void Press(QWidget* w, QPoint local, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    QTest::mousePress(WindowOf(w), button, mods, InWindow(w, local));
}

void Move(QWidget* w, QPoint local, Qt::MouseButtons buttons) {
    // Through the window system like QTest's press and release, so that Qt knows where the
    // pointer is (a release elsewhere would otherwise come with a made-up move first), but
    // with the buttons the pupil holds: QTest::mouseMove sends only those it pressed itself.
    QWindow* win = WindowOf(w);
    const QPointF pos = InWindow(w, local);
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(win, pos, win->mapToGlobal(pos), buttons, Qt::NoButton, QEvent::MouseMove,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
    QApplication::processEvents();
}

void Release(QWidget* w, QPoint local, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    QTest::mouseRelease(WindowOf(w), button, mods, InWindow(w, local));
}

void Click(QWidget* w, QPoint local, Qt::MouseButton button) {
    Press(w, local, button);
    Release(w, local, button);
}

}  // namespace lumvar::test
