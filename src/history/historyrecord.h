#pragma once

#include "history/attachmentpath.h"
#include "instrument/kr3950abi.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

namespace kr3950 {

// A text of at most 11 characters in a 12-character buffer with its terminating NUL, as the
// instrument's short log fields (info text, attachment names) and day file names are kept.
struct ShortText {
    static constexpr std::size_t kCapacity = 12;
    static constexpr std::size_t kMaxLength = kCapacity - 1;

    std::array<char16_t, kCapacity> chars{};

    bool isEmpty() const { return chars[0] == 0; }
    void clear() { chars.fill(0); }
    // Takes 8-bit text (one character per byte); false, leaving the buffer alone, when it is longer
    // than kMaxLength.
    bool assign(std::string_view bytes);
    bool assign(const QString &text);
    QString text() const;
};

// One day file of the instrument: the date its name stands for and the name as found.
struct DayFileEntry {
    // Only year, month and day are set. Month 0 means the name's month is not one of the twelve
    // abbreviations; the day is taken as written, so it need not exist in that month.
    KR3950DateTime date{};
    ShortText name;

    // Year, month and day form a real calendar date (the date tree can show the entry).
    bool hasValidDate() const;
    // year × 10000 + month × 100 + day: the order of the day list.
    std::int64_t key() const;
};

// The three attachment slots offered for an event: its spectrum (the second name when set, else the
// first), its sound and its image.
enum class AttachmentSlot { Spectrum = 0, Sound = 1, Image = 2 };

// One accepted line of a day file.
struct HistoryRecord {
    // Only hour, minute and second are set, as read (no range test).
    KR3950DateTime time{};
    char16_t code = 0;          // 0 when the code field was empty
    double doseRate = 0.0;      // µSv/h; kAbsentValue or kOverloadValue
    std::int32_t countRate = 0; // cps; -1 absent, -2 overload
    double neutronRate = 0.0;   // cps; kAbsentValue or kOverloadValue
    ShortText infoText;
    double latitude = 0.0;  // degrees; kNoCoordinate when absent
    double longitude = 0.0; // degrees; kNoCoordinate when absent
    ShortText spectrumName1;
    ShortText spectrumName2;
    ShortText soundName;
    ShortText imageName;
    // The file each kept attachment name resolves to (AttachmentPath); empty with the name.
    QString spectrumPath1;
    QString spectrumPath2;
    QString soundPath;
    QString imagePath;

    // hour × 10000 + minute × 100 + second: the order of the record list.
    std::int64_t key() const;
    bool hasAttachment() const;
    QString attachmentName(AttachmentSlot slot) const;
    QString attachmentPath(AttachmentSlot slot) const;
};

} // namespace kr3950
