/*
 * Lets GoogleTest show QString and QStringList values in failed checks as quoted UTF-8 text
 * instead of raw bytes.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable test failures for Qt's text types.
inline void PrintTo(const QString &text, std::ostream *stream) {
    *stream << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *stream) {
    *stream << "{";
    for (const QString &text : list)
        *stream << " \"" << text.toStdString() << "\"";
    *stream << " }";
}
