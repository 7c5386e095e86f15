#include "support/test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lumvar::test {

void DocumentFixture::loadPlan(std::string_view plan) {
    Circuit circuit;
    placePlan(circuit, plan, {}, document.noise());
    document.load(std::move(circuit));
}

const Element& DocumentFixture::at(int row, int column) const {
    const Element* e = document.circuit().at({row, column});
    if (!e) throw std::logic_error("no element in this cell");
    return *e;
}

QString dataPath(const QString& name) {
    return QStringLiteral(LUMVAR_TEST_DATA) + QLatin1Char('/') + name;
}

}  // namespace lumvar::test
