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
    // QTest::mouseMove on a window sends no buttons; send the event with the held buttons.
    QWindow* win = WindowOf(w);
    const QPointF pos = InWindow(w, local);
    QMouseEvent ev(QEvent::MouseMove, pos, win->mapToGlobal(pos), Qt::NoButton, buttons,
                   Qt::NoModifier);
    QGuiApplication::sendEvent(win, &ev);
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
