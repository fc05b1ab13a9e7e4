#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kr3950::test {

// One message of a language pack's source: a numbered text (comment = its number) or a window text.
struct PackMessage {
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or the plural forms of a "%n" text
};

// The messages of resources/translations/<fileName> (res_russ.ts, ...), in file order. Adds a test
// failure when the file cannot be read or is not well-formed.
std::vector<PackMessage> ReadPackSource(const QString &fileName);

} // namespace kr3950::test
