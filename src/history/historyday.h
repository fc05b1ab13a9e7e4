#pragma once

#include "history/historyrecord.h"
#include "history/largeblockallocator.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kr3950 {

// One accepted line of a day file in the form a day keeps it: times, numbers and the code in a
// small fixed record. The info text and the attachment names are rare; they live in the day's
// side table, found through `textsIndex`.
struct HistoryEntry {
    static constexpr std::uint32_t kNoTexts = 0xFFFFFFFFU;

    double doseRate = 0.0;    // µSv/h; kAbsentValue or kOverloadValue
    double neutronRate = 0.0; // cps; kAbsentValue or kOverloadValue
    double latitude = 0.0;    // degrees; kNoCoordinate when absent
    double longitude = 0.0;   // degrees; kNoCoordinate when absent
    std::int32_t countRate = 0;
    std::uint32_t textsIndex = kNoTexts; // the entry's texts in the day's side table
    // As read (no range test).
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    char16_t code = 0; // 0 when the code field was empty

    // hour × 10000 + minute × 100 + second: the order of the day.
    std::int64_t key() const {
        return std::int64_t{hour} * 10000 + std::int64_t{minute} * 100 + std::int64_t{second};
    }
    KR3950DateTime time() const;
};
static_assert(sizeof(HistoryEntry) <= 64, "a million-line day must stay small");

// The attachments of an entry: the names kept (those whose files are on the instrument) and their
// files.
struct HistoryAttachments {
    ShortText spectrumName1;
    ShortText spectrumName2;
    ShortText soundName;
    ShortText imageName;
    QString spectrumPath1;
    QString spectrumPath2;
    QString soundPath;
    QString imagePath;

    // No name is kept.
    bool isEmpty() const;
};

// The rare texts of an entry: its info text and its attachments.
struct HistoryEntryTexts {
    ShortText infoText;
    HistoryAttachments attachments;

    bool isEmpty() const { return infoText.isEmpty() && attachments.isEmpty(); }
};

// The records of a day, kept in memory that large days map in huge pages.
using HistoryEntries = std::vector<HistoryEntry, LargeBlockAllocator<HistoryEntry>>;

// The records of one day file, ascending by time of day, equal times in file order, times that
// are no time of day (hour 24 or more) last as their key puts them.
class HistoryDay {
public:
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();
    void reserve(std::size_t entries) { entries_.reserve(entries); }

    const HistoryEntry &entry(std::size_t index) const { return entries_[index]; }
    const HistoryEntries &entries() const { return entries_; }
    // The entry's info text; nullptr when it has none.
    const ShortText *infoText(const HistoryEntry &entry) const;
    // The entry's attachments; nullptr when it has none.
    const HistoryAttachments *attachments(const HistoryEntry &entry) const;
    bool hasAttachment(const HistoryEntry &entry) const { return attachments(entry) != nullptr; }
    // The full record of an entry (for attachments and the callers that want every field).
    HistoryRecord record(std::size_t index) const;
    HistoryRecord operator[](std::size_t index) const { return record(index); }

    // Appends in file order; the texts go to the side tables only when one of them is set (an error
    // event's info text often is, attachments rarely are).
    void append(const HistoryEntry &entry, HistoryEntryTexts &&texts);
    // An entry without texts.
    void append(const HistoryEntry &entry) {
        entries_.push_back(entry);
        entries_.back().textsIndex = HistoryEntry::kNoTexts;
    }
    void append(const HistoryRecord &record);
    // Puts the entries in time order, equal keys in the order they were appended. Only the entries
    // that break the order of the others are sorted and merged back: a day with a few late lines
    // costs one pass more than an ordered one, any day at most O(n log n).
    void SortByTime();

    static HistoryDay FromRecords(const std::vector<HistoryRecord> &records);
    std::vector<HistoryRecord> ToRecords() const;

private:
    struct StoredTexts {
        ShortText infoText;
        std::uint32_t attachmentsIndex = HistoryEntry::kNoTexts;
    };

    HistoryEntries entries_;
    std::vector<StoredTexts> texts_;
    std::vector<HistoryAttachments> attachments_;
};

} // namespace kr3950
