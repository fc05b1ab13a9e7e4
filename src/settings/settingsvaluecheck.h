#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace kr3950 {

class AppConfig;
class InstrumentSettings;

// New values for items: item index and value text.
using SettingsValues = std::vector<std::pair<int, QString>>;

// Checks new values for items with the rules of the settings page that edits each item, as the
// instrument settings sheet of this model and mode would meet them: the page is filled with the
// settings holding all the new values, brought to the item, and stores as after an edit. A value is
// taken when the page takes it (range, number, characters; a list has an entry for it) and stores
// it back exactly as given, which is the form the pages write. Items that no page edits are not
// checked. Answers the first item refused: the item itself, or the item of the page whose value
// kept the page from storing. Neither `settings` nor `config` changes.
std::optional<int> FindRefusedSettingsValue(const InstrumentSettings &settings, const AppConfig &config,
                                            const SettingsValues &values);

} // namespace kr3950
