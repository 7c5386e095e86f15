// Helpers of the window tests: acting on real widgets as a pupil would.
#pragma once

#include <QPoint>
#include <QWidget>

namespace lumvar::test {

// Mouse actions routed through the window, as real input is: a release goes to the widget
// under the pointer, not to the one pressed.
void Press(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers mods = Qt::NoModifier);
void Move(QWidget* w, QPoint local, Qt::MouseButtons buttons = Qt::LeftButton);
void Release(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers mods = Qt::NoModifier);
void Click(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton);

}  // namespace lumvar::test
