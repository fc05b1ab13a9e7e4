#pragma once

#include <QString>

#include <vector>

namespace kr3950 {

class AppConfig;
class InstrumentSettings;
class KR3950Library;

// A value the user changed in the settings sheet: the item (its index in record order) and the
// value a page stored for it.
struct SettingsEdit {
    int index = 0;
    QString value;
};

// The items whose value differs from the value the last read found. Numbers are compared by
// value: a page that rewrites every value it shows turns "0.3" into "0.30" without changing it.
std::vector<SettingsEdit> SettingsEditsSinceRead(const InstrumentSettings &settings);

// The bits of the files that hold such an edit.
int FilesWithEdits(const InstrumentSettings &settings);

// The outcome of reading the settings again under the user's edits.
struct SettingsRereadResult {
    int failedFile = 0;   // 0, or the bit of the first file that could not be read
    int editedFiles = 0;  // bits of the files that got an edit back
    int droppedEdits = 0; // edits of items the new read did not find
};

// Reads the settings files again and puts back the values the user had changed since the last
// read, over whatever the files hold now; an item the new read did not find (its file is no
// longer one of the model's, or was not read) loses its edit. The files' other values, changed
// outside or not, are the ones read now. sievertUnits follows the unit put back.
SettingsRereadResult ReadSettingsKeepingEdits(InstrumentSettings &settings, AppConfig &config,
                                              const KR3950Library &library);

} // namespace kr3950
