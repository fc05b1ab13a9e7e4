// The exported operations of the instrument emulator. Each one (but the root and version
// queries and ReadOnlineData) appends one line to the root's .emulator.log, fields separated by
// one blank, so tests can check what the program asked of the instrument and in which order.

#include "emulatorcontrol.h"
#include "emulatoronline.h"
#include "emulatorroot.h"
#include "instrument/kr3950abi.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// C linkage and default visibility keep the exported names unmangled and visible even when the
// library hides its symbols by default.
#define KR3950_EXPORT extern "C" __attribute__((visibility("default")))

namespace fs = std::filesystem;
using namespace kr3950emu;

namespace {

// The caller's buffer must hold kKR3950PathCapacity bytes: longer text is cut to one byte less and
// always NUL-terminated; a null buffer is skipped.
void copyText(const std::string &text, char *buffer) {
    if (buffer == nullptr)
        return;
    const std::size_t length = std::min<std::size_t>(text.size(), kKR3950PathCapacity - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

bool hasRoot(const char *root) {
    return root != nullptr && root[0] != '\0';
}

// Each settings file has its own bit; a combination such as 3 or an unknown value gives nullptr,
// which ApplySettingsFile answers with 0.
const char *settingsFileName(int settingsFileBit) {
    switch (settingsFileBit) {
    case 1:
        return "SETTINGS.XML";
    case 2:
        return "GAMMA.XML";
    case 4:
        return "NEUTRON.XML";
    case 8:
        return "GM.XML";
    default:
        return nullptr;
    }
}

// Reads the whole file; a file that cannot be opened, holds no element or has a parse error is not
// well-formed. Namespace prefixes are left unresolved, so an undeclared prefix is no error.
bool isWellFormedXml(const std::string &path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    reader.setNamespaceProcessing(false);
    bool sawElement = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            sawElement = true;
    }
    return sawElement && !reader.hasError();
}

// The factory set: every *.XML file (any letter case) in <root>/.factory/.
std::vector<fs::path> factoryFiles(const std::string &root) {
    std::vector<fs::path> files;
    std::error_code error;
    // A missing .factory folder sets the error and yields an empty range, so the set is empty.
    // Files come in the directory's own listing order.
    for (const auto &entry : fs::directory_iterator(root + ".factory", error)) {
        // The extension is compared in upper case, so "gamma.xml" and "GAMMA.Xml" both count.
        std::string extension = entry.path().extension().string();
        for (char &c : extension)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (entry.is_regular_file(error) && extension == ".XML")
            files.push_back(entry.path());
    }
    return files;
}

// Only the files of the factory set are replaced; other files in the root stay as they are. An
// empty set counts as failure.
bool restoreFactorySet(const std::string &root) {
    const std::vector<fs::path> files = factoryFiles(root);
    if (files.empty())
        return false;
    for (const fs::path &source : files) {
        std::error_code error;
        const fs::path target = fs::path(root) / source.filename();
        // Each file goes through a hidden staging copy in the root and is then renamed over its
        // target, so a target is always the whole old or the whole new file.
        const fs::path staging = fs::path(root) / ("." + source.filename().string() + ".restore");
        fs::copy_file(source, staging, fs::copy_options::overwrite_existing, error);
        if (!error)
            fs::permissions(staging, fs::perms::owner_write, fs::perm_options::add, error);
        if (!error)
            fs::rename(staging, target, error);
        // The first failure stops the loop; files restored before it stay replaced.
        if (error) {
            fs::remove(staging, error);
            return false;
        }
    }
    return true;
}

} // namespace

// Answers 1 even when no root is found; the buffer then holds the empty string.
KR3950_EXPORT int GetInstrumentRoot(char *rootBuffer) {
    copyText(ResolveInstrumentRoot(), rootBuffer);
    return 1;
}

KR3950_EXPORT int GetFirmwareVersion(const char *root, char *versionBuffer) {
    if (!hasRoot(root)) {
        // The buffer is emptied so the caller never reads stale text.
        copyText({}, versionBuffer);
        return 0;
    }
    copyText(ReadEmulatorControl(root).firmwareVersion, versionBuffer);
    return 1;
}

KR3950_EXPORT int ReadOnlineData(const char *root, KR3950OnlineRecord *record) {
    if (!hasRoot(root) || record == nullptr)
        return 0;
    const EmulatorControl control = ReadEmulatorControl(root);
    // A disconnected instrument answers 0 and leaves the record untouched.
    if (!control.connected)
        return 0;
    if (!control.onlineScript.empty())
        return ReadScriptedOnlineData(std::string(root) + control.onlineScript, *record) ? 1 : 0;
    SimulateOnlineData(*record);
    return 1;
}

KR3950_EXPORT int OpenWriteAccess(const char *root) {
    if (!hasRoot(root))
        return 0;
    const int answer = ReadEmulatorControl(root).writeAccess ? 1 : 0;
    AppendEmulatorLog(root, "OpenWriteAccess " + std::to_string(answer));
    return answer;
}

KR3950_EXPORT int CloseWriteAccess(const char *root) {
    if (!hasRoot(root))
        return 0;
    AppendEmulatorLog(root, "CloseWriteAccess");
    return 1;
}

KR3950_EXPORT int ApplySettingsFile(const char *root, int settingsFileBit) {
    if (!hasRoot(root))
        return 0;
    const char *name = settingsFileName(settingsFileBit);
    // The control flag is checked first; the XML is parsed only when settings may be applied and
    // the bit names one file.
    const bool accepted = ReadEmulatorControl(root).applySettings && name != nullptr &&
                          isWellFormedXml(std::string(root) + name);
    const int answer = accepted ? 1 : 0;
    AppendEmulatorLog(root,
                      "ApplySettingsFile " + std::to_string(settingsFileBit) + " " + std::to_string(answer));
    return answer;
}

KR3950_EXPORT int SetInstrumentClock(const char *root, const KR3950DateTime *localTime) {
    if (!hasRoot(root) || localTime == nullptr)
        return 0;
    // No clock is changed here: the control file decides the answer, and the log keeps the
    // requested time zero-padded as year-month-dayThour:minute:second.
    const int answer = ReadEmulatorControl(root).setClock ? 1 : 0;
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02uT%02u:%02u:%02u", unsigned{localTime->year},
                  unsigned{localTime->month}, unsigned{localTime->day}, unsigned{localTime->hour},
                  unsigned{localTime->minute}, unsigned{localTime->second});
    AppendEmulatorLog(root, std::string("SetInstrumentClock ") + stamp + " " + std::to_string(answer));
    return answer;
}

KR3950_EXPORT int RestoreInitialSettings(const char *root) {
    if (!hasRoot(root))
        return 0;
    // && binds tighter than ?:, so the answer is 1 only when restore is allowed and the copy
    // succeeded; with restore off, nothing is copied.
    const int answer = ReadEmulatorControl(root).restore && restoreFactorySet(root) ? 1 : 0;
    AppendEmulatorLog(root, "RestoreInitialSettings " + std::to_string(answer));
    return answer;
}

KR3950_EXPORT int StartFirmwareUpdate(const char *root, int firmwarePartCode) {
    if (!hasRoot(root))
        return 0;
    // The part code is logged as given and always accepted once a root is named.
    AppendEmulatorLog(root, "StartFirmwareUpdate " + std::to_string(firmwarePartCode));
    return 1;
}
