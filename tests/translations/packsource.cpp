/*
 * Reads a Qt Linguist .ts file with a streaming XML reader into PackMessage records, one per
 * message element in file order. Each record is tagged with the latest context name seen. A file
 * that cannot be opened or parsed becomes a gtest failure, and the messages read up to that point
 * are returned.
 */
#include "packsource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace kr3950::test {

std::vector<PackMessage> ReadPackSource(const QString &fileName) {
    std::vector<PackMessage> messages;
    QFile file(QDir(QStringLiteral(KR3950_TS_FOLDER)).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // The flag holds until the next message starts, so a plural message's outer
            // translation element is skipped and only its numerusform children are kept.
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            messages.push_back({context, {}, {}, {}});
        } else if (messages.empty()) {
            continue;
        } else if (name == u"source") {
            messages.back().source = xml.readElementText();
        } else if (name == u"comment") {
            messages.back().comment = xml.readElementText();
        } else if ((name == u"translation" && !numerus) || name == u"numerusform") {
            messages.back().translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << fileName.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

} // namespace kr3950::test
