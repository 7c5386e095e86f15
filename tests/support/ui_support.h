// Helpers of the window tests: acting on real widgets as a pupil would.
#pragma once

#include <QPoint>
#include <QWidget>

namespace lumvar::test {

// Mouse actions routed through the window, as real input is: Qt picks the widget under the
// pointer for a press and then hands every move and the release to the widget pressed, so a
// drop has to be found from where the pointer is (the QWidget overloads of QTest skip this).
void Press(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers mods = Qt::NoModifier);
void Move(QWidget* w, QPoint local, Qt::MouseButtons buttons = Qt::LeftButton);
void Release(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers mods = Qt::NoModifier);
void Click(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton);

}  // namespace lumvar::test
