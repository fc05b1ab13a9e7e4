/*
 * Reads the control INI file with the inih parser into an EmulatorControl that starts at its
 * defaults, and appends single lines to the emulator log.
 */
#include "emulatorcontrol.h"

#include <ini.h>

#include <fcntl.h>
#include <unistd.h>

#include <strings.h>

namespace kr3950emu {

namespace {

// Only the exact text "0" is false: "1", "", "false" and "no" all give true.
bool flagValue(const char *value) {
    return !(value[0] == '0' && value[1] == '\0');
}

// Section and key names match without regard to case, unknown ones are ignored and a repeated key
// keeps its last value; returning 1 tells inih to go on.
int controlEntry(void *user, const char *section, const char *name, const char *value) {
    auto &control = *static_cast<EmulatorControl *>(user);
    if (strcasecmp(section, "instrument") == 0) {
        if (strcasecmp(name, "connected") == 0)
            control.connected = flagValue(value);
        else if (strcasecmp(name, "writeAccess") == 0)
            control.writeAccess = flagValue(value);
        else if (strcasecmp(name, "applySettings") == 0)
            control.applySettings = flagValue(value);
        else if (strcasecmp(name, "setClock") == 0)
            control.setClock = flagValue(value);
        else if (strcasecmp(name, "restore") == 0)
            control.restore = flagValue(value);
        else if (strcasecmp(name, "firmwareVersion") == 0)
            control.firmwareVersion = value;
    } else if (strcasecmp(section, "online") == 0 && strcasecmp(name, "script") == 0) {
        control.onlineScript = value;
    }
    return 1;
}

} // namespace

EmulatorControl ReadEmulatorControl(const std::string &root) {
    EmulatorControl control;
    // The file name is appended to root as it stands, so root must end with a separator; the parse
    // result is unchecked, so a missing file leaves every default.
    ini_parse((root + ".emulator.ini").c_str(), controlEntry, &control);
    return control;
}

void AppendEmulatorLog(const std::string &root, const std::string &line) {
    const std::string path = root + ".emulator.log";
    // The file is opened and closed on each call, and a failure to open drops the line silently.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::string text = line + "\n";
    // One write call per line keeps lines whole when several processes log at once.
    const ssize_t written = write(fd, text.data(), text.size());
    (void)written;
    close(fd);
}

} // namespace kr3950emu
