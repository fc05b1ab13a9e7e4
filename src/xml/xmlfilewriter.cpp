/*
 * Binds the stream writer to a file opened with OpenFileStream's retries. Close() detaches the
 * writer before the file is released, and Flush() answers false while closed.
 */
#include "xml/xmlfilewriter.h"

#include "xml/filestream.h"

namespace kr3950 {

bool CXmlFileWriter::Open(const QString &path) {
    Close();
    file_ = OpenFileStream(path, FileStreamMode::Write);
    if (!file_)
        return false;
    writer_.setDevice(file_.get());
    writer_.setAutoFormatting(false);
    ok_ = true;
    return true;
}

void CXmlFileWriter::Close() {
    ok_ = false;
    writer_.setDevice(nullptr);
    file_.reset();
}

bool CXmlFileWriter::Flush() {
    return good() && file_->flush();
}

} // namespace kr3950
