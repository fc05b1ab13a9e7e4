/*
 * Gives a test a temporary folder that is removed when the object is destroyed, together with
 * helpers to write, read and name files inside it.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace kr3950::test {

// A folder for XML texts written by a test.
class XmlTestFolder {
public:
    QString Write(const QString &name, const QByteArray &content) const {
        const QString path = folder_.path() + QLatin1Char('/') + name;
        QFile file(path);
        // A failed open is ignored and the path is still returned, so the reader later finds no
        // file.
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }
    QByteArray Read(const QString &name) const {
        QFile file(folder_.path() + QLatin1Char('/') + name);
        // An unreadable file gives an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString path(const QString &name) const { return folder_.path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir folder_;
};

} // namespace kr3950::test
