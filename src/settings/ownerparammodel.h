#pragma once

#include "settings/textparammodel.h"

namespace kr3950 {

// The owner's name: a free text field that takes only what the instrument can show, ASCII letters
// and digits, Cyrillic А to я (U+0410 to U+044F), blank, full stop, comma, hyphen and apostrophe
// (by code, whatever the locale), and at most kMaxLength of them. Anything else makes it invalid.
class OwnerParamModel : public TextParamModel {
public:
    // A name the instrument's start screen still shows in a few lines; the longest names of
    // organisations seen in use are well under half of it.
    static constexpr qsizetype kMaxLength = 64;

    explicit OwnerParamModel(int id) : TextParamModel(id) {}

    static bool IsAllowed(const QString &owner);

    QString GetValue() override;
    bool Validate() override;
};

} // namespace kr3950
