// A name an object holds twice is found however it is written, and nothing else is taken for
// one: the same name in another object, a name inside a string, a value equal to a name.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "files/json_keys.h"

namespace lumvar {
namespace {

TEST(JsonNames, ANameHeldTwiceByOneObjectIsFound) {
    const struct {
        const char* json;
        std::optional<QString> repeated;
    } cases[] = {
        {R"({"value": 68, "value": 6800})", QStringLiteral("value")},
        {R"({"a": 1, "\u0061": 2})", QStringLiteral("a")},
        {R"({"é": 1, "\u00E9": 2})", QStringLiteral("é")},
        {R"({"\t": 1, "\u0009": 2})", QStringLiteral("\t")},
        {R"({"": 1, "": 2})", QString()},
        {R"({"a": 1, "b": [1, {"c": 2}, {"a": 5}], "a": 3})", QStringLiteral("a")},
        {R"({"table": {"rows": 1, "rows": 2}})", QStringLiteral("rows")},
        {R"([{"v": 1}, {"v": 1, "w": 2, "v": 3}])", QStringLiteral("v")},
        {R"({"\ud800": 1, "\uD800": 2})", QString(QChar(0xD800))},
        {R"({"a": 1, "b": 2})", std::nullopt},
        {R"([{"v": 1}, {"v": 2}])", std::nullopt},
        {R"({"a": {"a": {"a": 1}}})", std::nullopt},
        {R"({"a": "b", "b": "a"})", std::nullopt},
        {R"({"k": "{\"k\": 1, \"k\": 2}", "x": ["\"k\":", "}"]})", std::nullopt},
        {R"({"a\"": 1, "a\\": 2, "a": 3})", std::nullopt},
        {R"({"\ud800": 1, "\ud801": 2})", std::nullopt},
        {R"({"a\u0000": 1, "a": 2})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& c : cases) {
        const QByteArray text(c.json);
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << c.json;
        EXPECT_EQ(repeatedJsonName(text, doc), c.repeated) << c.json;
    }
}

}  // namespace
}  // namespace lumvar
