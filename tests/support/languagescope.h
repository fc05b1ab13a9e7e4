#pragma once

#include "app/interfacelanguage.h"

namespace kr3950::test {

// Selects an interface language for the life of the object and puts the previous one back, so a
// failing check cannot leave the rest of the tests in another language.
class LanguageScope {
public:
    explicit LanguageScope(int language) : previous_(InterfaceLanguage::Current()) {
        InterfaceLanguage::Select(language);
    }
    ~LanguageScope() { InterfaceLanguage::Select(previous_); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    int previous_;
};

} // namespace kr3950::test
