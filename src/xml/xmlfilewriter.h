#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamWriter>

#include <memory>

namespace kr3950 {

// An XML writer over one file, created or truncated on open. No indentation is added and the
// output is UTF-8, so a node-by-node copy keeps the layout of the file it copies.
class CXmlFileWriter {
public:
    CXmlFileWriter() = default;
    explicit CXmlFileWriter(const QString &path) { Open(path); }
    CXmlFileWriter(const CXmlFileWriter &) = delete;
    CXmlFileWriter &operator=(const CXmlFileWriter &) = delete;

    bool Open(const QString &path);
    void Close();
    bool ok() const { return ok_; }

    QXmlStreamWriter &stream() { return writer_; }
    // False once any write failed.
    bool good() const { return ok_ && !writer_.hasError(); }
    // Hands everything written so far to the file.
    bool Flush();

private:
    std::unique_ptr<QFile> file_;
    QXmlStreamWriter writer_;
    bool ok_ = false;
};

} // namespace kr3950
