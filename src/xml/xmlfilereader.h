#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

namespace kr3950 {

// Largest XML file the reader opens; settings and spectrum files are far smaller.
inline constexpr qint64 kMaxXmlFileSize = 256 * 1024 * 1024;

// A forward-only XML reader over one file, with namespace processing off (a prefixed name such
// as ns:Spectrum is an ordinary qualified name). Every search of the XML layer walks forward from
// the current node; Rewind() starts the file over.
//
// The file is opened with the retries of OpenFileStream and read into memory once, so a rewind
// never touches the file again and the copy operations can take the original layout (line ends,
// blanks outside the root element, empty tags) from the source text.
class CXmlFileReader {
public:
    // What ReadNode() found.
    enum class Node { EndOfInput, Error, StartElement, EndElement, Characters, Other };

    CXmlFileReader() = default;
    explicit CXmlFileReader(const QString &path) { Open(path); }
    CXmlFileReader(const CXmlFileReader &) = delete;
    CXmlFileReader &operator=(const CXmlFileReader &) = delete;

    // Opens the file; ok() tells whether it worked.
    bool Open(const QString &path);
    void Close();
    bool ok() const { return ok_; }

    // Starts parsing again at the beginning of the file. False when the reader is not ok.
    bool Rewind();

    // Reads the next node. Once the end of the input or an error was met, every further call
    // answers the same until Rewind().
    Node ReadNode();

    // The current node, for its name, attributes and text.
    const QXmlStreamReader &current() const { return reader_; }

    // Number of elements that enclose the current node (0 for nodes outside the root element).
    int nodeDepth() const { return nodeDepth_; }
    // The source text the reader consumed for the current node. It may end with the first
    // character of the next node, because the reader looks one character ahead.
    QStringView ConsumedSource() const;
    // True for the end of an element written as an empty tag (<B/>).
    bool IsEmptyTagEnd() const;

private:
    const QString &sourceText() const;

    std::unique_ptr<QFile> file_;
    QByteArray content_;
    QBuffer buffer_;
    QXmlStreamReader reader_;
    bool ok_ = false;
    Node finished_ = Node::Other; // EndOfInput or Error once met
    int depth_ = 0;
    int nodeDepth_ = 0;
    qint64 nodeStart_ = 0;
    qint64 nodeEnd_ = 0;
    mutable std::optional<QString> sourceText_;
};

} // namespace kr3950
