/*
 * Loads a whole XML file into memory and parses it through a QBuffer, so Rewind() starts over
 * without opening the file again. ReadNode() tracks element depth and the character offsets around
 * each token, and ConsumedSource() maps those offsets onto a copy of the file decoded on first
 * use. Open() first calls Close(), which clears every piece of that state.
 */
#include "xml/xmlfilereader.h"

#include "xml/filestream.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace kr3950 {

bool CXmlFileReader::Open(const QString &path) {
    Close();
    // The whole file is held in memory: only regular files of a sane size are read (a device or
    // a pipe would never end).
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxXmlFileSize)
        return false;
    file_ = OpenFileStream(path, FileStreamMode::Read);
    if (!file_)
        return false;
    content_ = file_->readAll();
    if (file_->error() != QFileDevice::NoError) {
        Close();
        return false;
    }
    buffer_.setBuffer(&content_);
    if (!buffer_.open(QIODevice::ReadOnly)) {
        Close();
        return false;
    }
    ok_ = true;
    return Rewind();
}

void CXmlFileReader::Close() {
    ok_ = false;
    reader_.clear();
    buffer_.close();
    content_.clear();
    sourceText_.reset();
    file_.reset();
}

bool CXmlFileReader::Rewind() {
    if (!ok_ || !buffer_.seek(0))
        return false;
    // Setting the device puts the parser back to its initial state.
    reader_.setDevice(&buffer_);
    reader_.setNamespaceProcessing(false);
    finished_ = Node::Other;
    depth_ = 0;
    nodeDepth_ = 0;
    nodeStart_ = 0;
    nodeEnd_ = 0;
    return true;
}

CXmlFileReader::Node CXmlFileReader::ReadNode() {
    if (!ok_)
        return Node::Error;
    if (finished_ != Node::Other)
        return finished_;
    nodeStart_ = reader_.characterOffset();
    const QXmlStreamReader::TokenType token = reader_.readNext();
    nodeEnd_ = reader_.characterOffset();
    nodeDepth_ = depth_;
    switch (token) {
    case QXmlStreamReader::StartElement:
        ++depth_;
        return Node::StartElement;
    case QXmlStreamReader::EndElement:
        // An end tag gets the depth after it is left, a start tag the depth before it is entered.
        // Example: <a><b/></a> gives 0, 1, 1, 0 for its four tags.
        nodeDepth_ = --depth_;
        return Node::EndElement;
    case QXmlStreamReader::Characters:
        return Node::Characters;
    case QXmlStreamReader::EndDocument:
        finished_ = Node::EndOfInput;
        return finished_;
    case QXmlStreamReader::Invalid:
        finished_ = Node::Error;
        return finished_;
    default:
        return Node::Other;
    }
}

const QString &CXmlFileReader::sourceText() const {
    if (!sourceText_) {
        // Offsets of the reader count UTF-16 units of the decoded document.
        const QByteArray encoding = reader_.documentEncoding().toLatin1();
        QStringDecoder decoder(encoding.isEmpty() ? "UTF-8" : encoding.constData());
        sourceText_ = decoder.isValid() ? QString(decoder(content_)) : QString();
        // A failed decoding leaves the text empty, so ConsumedSource answers empty and the copy
        // falls back to the parser's own text.
        if (decoder.hasError())
            sourceText_ = QString();
    }
    return *sourceText_;
}

QStringView CXmlFileReader::ConsumedSource() const {
    const QString &text = sourceText();
    if (nodeStart_ < 0 || nodeEnd_ > text.size() || nodeEnd_ < nodeStart_)
        return {};
    return QStringView(text).mid(nodeStart_, nodeEnd_ - nodeStart_);
}

bool CXmlFileReader::IsEmptyTagEnd() const {
    // The parser reports the end of <B/> without consuming more source, so both offsets are equal.
    return reader_.tokenType() == QXmlStreamReader::EndElement && nodeEnd_ == nodeStart_;
}

} // namespace kr3950
