/*
 * Turns a NuclideLibrary back into LIB.XML with the same nesting the reader accepts: a comment,
 * the NuclidesLibrary root with Version and Modified, then each Library, Nuclide and Line in
 * vector order. WriteNuclideLibrary refuses a library whose IsValid fails before any file is
 * created. PutNuclideLibrary writes to an InstrumentTempFile first, and only then lets
 * ReplaceInstrumentFile swap it in as the instrument's file.
 */
#include "maintenance/nuclidelibrarywriter.h"

#include "app/appconfig.h"
#include "maintenance/librarynumber.h"
#include "maintenance/nuclidelibrary.h"
#include "settings/instrumenttempfile.h"
#include "xml/xmlcopy.h"
#include "xml/xmlfilewriter.h"

#include <QFile>
#include <QXmlStreamWriter>

namespace kr3950 {

namespace {

constexpr char kHeaderComment[] = " Nuclides library. Energy in keV, Intensity in photons per 100 decays. ";
constexpr int kIndent = 2;

void WriteLine(QXmlStreamWriter &out, const NuclideLine &line) {
    // An empty element, so each line is a single self-closed tag with no children.
    out.writeEmptyElement(QStringLiteral("Line"));
    // Each number is parsed and formatted anew, so the file holds the formatted number rather than
    // the text as typed; the dereference relies on WriteNuclideLibrary having checked IsValid.
    out.writeAttribute(QStringLiteral("Energy"), LibraryNumber::FormatEnergy(*LibraryNumber::Parse(
                                                     line.energy, LibraryNumber::kEnergyDecimals)));
    out.writeAttribute(QStringLiteral("Intensity"), LibraryNumber::FormatIntensity(*LibraryNumber::Parse(
                                                        line.intensity, LibraryNumber::kIntensityDecimals)));
}

// The caller has checked the library, so every number parses.
void WriteDocument(QXmlStreamWriter &out, const NuclideLibrary &library, const QString &modified) {
    out.setAutoFormatting(true);
    out.setAutoFormattingIndent(kIndent);
    out.writeStartDocument();
    out.writeComment(QLatin1String(kHeaderComment));
    out.writeStartElement(QStringLiteral("NuclidesLibrary"));
    out.writeAttribute(QStringLiteral("Version"), QLatin1String(kNuclideLibraryVersion));
    out.writeAttribute(QStringLiteral("Modified"), modified);
    for (const NuclideSet &set : library.sets) {
        out.writeStartElement(QStringLiteral("Library"));
        out.writeAttribute(QStringLiteral("Name"), set.name);
        for (const Nuclide &nuclide : set.nuclides) {
            out.writeStartElement(QStringLiteral("Nuclide"));
            out.writeAttribute(QStringLiteral("Name"), nuclide.name);
            out.writeAttribute(QStringLiteral("Type"), nuclide.type);
            out.writeAttribute(QStringLiteral("HalfLife"), nuclide.halfLife);
            for (const NuclideLine &line : nuclide.lines)
                WriteLine(out, line);
            // Each writeStartElement above is closed in reverse order, since the stream writer
            // closes whichever element was opened last.
            out.writeEndElement();
        }
        out.writeEndElement();
    }
    out.writeEndElement();
    out.writeEndDocument();
}

} // namespace

bool WriteNuclideLibrary(const NuclideLibrary &library, const QString &path, const QString &modified) {
    if (!library.IsValid())
        return false;
    CXmlFileWriter writer(path);
    if (!writer.ok())
        return false;
    WriteDocument(writer.stream(), library, modified);
    // The answer is the result of Flush, taken before the file is closed.
    const bool written = writer.Flush();
    writer.Close();
    return written;
}

bool PutNuclideLibrary(const NuclideLibrary &library, const AppConfig &config,
                       const KR3950Library &instrument, const QDateTime &now,
                       const FileReplaceTiming &timing) {
    if (!library.IsValid())
        return false;
    const InstrumentTempFile temp;
    const QString &tempPath = temp.path();
    // An empty path means no temporary file could be made; the stamp built from now becomes the
    // root's Modified.
    if (tempPath.isEmpty() || !WriteNuclideLibrary(library, tempPath, FormatModifiedStamp(now)))
        return false;
    // Only a fully written temporary file reaches the replacement.
    return ReplaceInstrumentFile(config.libXmlPath, tempPath, config, instrument, timing);
}

} // namespace kr3950
