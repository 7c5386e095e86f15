// QJsonDocument keeps one value of a name that an object holds twice and drops the other
// without a word: a key with "value": 68, "value": 6800 would be graded by whichever it kept.
// The task files' readers refuse such a file; this finds the name.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <optional>

namespace lumvar {

// The first name that some object of the JSON text holds twice, given the document
// QJsonDocument parsed from that text without an error; none when every object's names are
// distinct. Linear in the text.
std::optional<QString> repeatedJsonName(const QByteArray& text, const QJsonDocument& parsed);

}  // namespace lumvar
