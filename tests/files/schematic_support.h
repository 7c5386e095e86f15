// Helpers of the schematic-file tests: file texts in the program's encoding and a scratch
// folder that the tests write into.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "elements/element.h"
#include "files/schematic.h"
#include "platform/text.h"

namespace lumvar::test {

// A file: the header, the skipped second line, then `lines`, each with CR LF.
inline QByteArray SchematicText(const QString& header, const QStringList& lines) {
    QByteArray out = toCp1250(header) + "\r\n\r\n";
    for (const QString& line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An element window that stands at a fixed screen position.
class FakeWindow : public ElementWindow {
  public:
    explicit FakeWindow(QPoint p) : pos(p) {}
    QPoint screenPosition() const override { return pos; }
    void moveTo(int left, int top) override { pos = QPoint(left, top); }
    void bringUp() override {}
    bool isShown() const override { return true; }
    void setRecordBoxChecked(bool) override {}
    void setRecordBoxEnabled(bool) override {}
    void refresh() override {}
    QPoint pos;
};

// Makes every window at `position`, unless the element carries a saved one.
class FakeWindowFactory : public WindowFactory {
  public:
    std::unique_ptr<ElementWindow> createMeterWindow(TBazowa&) override {
        return std::make_unique<FakeWindow>(position);
    }
    std::unique_ptr<ElementWindow> createParamWindow(TBazowa&) override {
        return std::make_unique<FakeWindow>(position);
    }
    QPoint position{300, 200};
};

}  // namespace lumvar::test
