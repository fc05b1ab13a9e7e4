/*
 * Maps config.language to and from the language list index; out-of-range values show as no
 * selection and are never stored.
 */
#include "maintenance/languagechoice.h"

#include "app/appconfig.h"

namespace kr3950 {

int LanguageListIndex(const AppConfig &config) {
    return config.language >= 0 && config.language < kInterfaceLanguageCount ? config.language : -1;
}

void StoreLanguageChoice(AppConfig &config, int selectedIndex) {
    if (selectedIndex >= 0 && selectedIndex < kInterfaceLanguageCount)
        config.language = selectedIndex;
}

} // namespace kr3950
