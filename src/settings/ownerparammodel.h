#pragma once

#include "settings/textparammodel.h"

namespace kr3950 {

// The owner's name: a free text field that takes only what the instrument can show, ASCII letters
// and digits, Cyrillic А to я (U+0410 to U+044F), blank, full stop, comma, hyphen and apostrophe
// (by code, whatever the locale). Any other character makes it invalid.
class OwnerParamModel : public TextParamModel {
public:
    explicit OwnerParamModel(int id) : TextParamModel(id) {}

    static bool IsAllowed(const QString &owner);

    QString GetValue() override;
    bool Validate() override;
};

} // namespace kr3950
