#include "settings/writeinstrumentsettings.h"

#include "app/appconfig.h"
#include "instrument/kr3950library.h"
#include "settings/instrumentfilereplace.h"
#include "settings/instrumenttempfile.h"
#include "xml/xmlcopy.h"

#include <thread>

namespace kr3950 {

namespace {

enum class CopyOutcome { Finished, Failed };

bool writeValue(CXmlFileWriter &writer, const QString &value) {
    writer.stream().writeCharacters(value);
    return writer.good();
}

// The copy loop. An element that held a text gets the new value in place of that text; one that
// held nothing (or only whitespace) gets the value before its end tag.
CopyOutcome copyWithValues(CXmlFileReader &reader, CXmlFileWriter &writer, const SettingsWriteMap &map) {
    QString pathKey;
    bool pending = false;
    for (;;) {
        const QString elementKey = pathKey;
        bool written = true;
        switch (NextCopyStep(reader, pathKey)) {
        case CopyStep::Other:
            written = CopyCurrentNode(reader, writer);
            pending = true;
            break;
        case CopyStep::Text: {
            pending = false;
            const auto value = map.find(pathKey);
            written =
                value != map.end() ? writeValue(writer, value->second) : CopyCurrentNode(reader, writer);
            break;
        }
        case CopyStep::StampElement:
            pending = false;
            WriteModifiedStamp(reader, writer);
            break;
        case CopyStep::EndElement: {
            const auto value = pending ? map.find(elementKey) : map.end();
            if (value != map.end() && !value->second.isEmpty())
                written = writeValue(writer, value->second);
            pending = false;
            written = written && CopyCurrentNode(reader, writer);
            break;
        }
        case CopyStep::EndOfFile:
            // Keeps the line ends after the root element.
            return CopyCurrentNode(reader, writer) ? CopyOutcome::Finished : CopyOutcome::Failed;
        case CopyStep::Failed:
            return CopyOutcome::Failed;
        }
        if (!written)
            return CopyOutcome::Failed;
    }
}

} // namespace

bool WriteSettingsFile(const QString &path, const SettingsWriteMap &map, const AppConfig &config,
                       const KR3950Library &library, const FileReplaceTiming &timing) {
    const InstrumentTempFile temp;
    const QString &tempPath = temp.path();
    if (tempPath.isEmpty())
        return false;
    CXmlFileReader reader(path);
    if (!reader.ok())
        return false;
    CXmlFileWriter writer(tempPath);
    if (!writer.ok()) {
        reader.Close();
        // The instrument library expects this close on this path although no period was opened.
        library.CloseWriteAccess(config.instrumentRoot);
        return false;
    }
    if (copyWithValues(reader, writer, map) != CopyOutcome::Finished || !writer.Flush())
        return false;
    reader.Close();
    writer.Close();
    std::this_thread::sleep_for(timing.settleWait);
    return ReplaceInstrumentFile(path, tempPath, config, library, timing);
}

} // namespace kr3950
