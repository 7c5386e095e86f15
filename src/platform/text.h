// Platform layer: the locale's decimal separator and Windows-1250 text files.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

namespace lumvar {

// The decimal separator of the user's locale (QLocale()); a comma under Polish settings.
QChar decimalSeparator();

// Replaces "." in a C-locale number text by the user's decimal separator.
QString withUserSeparator(QString cNumber);

// Windows-1250 conversion through iconv; characters the code page lacks become '?'.
QByteArray toCp1250(const QString& text);
// Empty optional when the bytes are not valid Windows-1250.
std::optional<QString> fromCp1250(const QByteArray& bytes);

}  // namespace lumvar
