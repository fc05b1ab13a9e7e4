#pragma once

namespace kr3950 {

class AppConfig;

// Number of interface languages: 0 English, 1 Russian, 2 German, 3 French, 4 Japanese.
inline constexpr int kInterfaceLanguageCount = 5;

// The list index the language list selects for config.language; -1 (nothing selected) for a value
// outside the list.
int LanguageListIndex(const AppConfig &config);

// Apply of the language list: the selected index becomes `language`, taken into use at the next
// start. With nothing selected (-1) the language stays as it is.
void StoreLanguageChoice(AppConfig &config, int selectedIndex);

} // namespace kr3950
