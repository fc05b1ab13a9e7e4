/*
 * Keeps one day's records compactly: a vector of fixed-size entries plus side tables for the rare
 * info texts and attachments, linked by index. append fills the side tables only when texts are
 * present, and record() rebuilds the full HistoryRecord from an entry and its side-table slots.
 * SortByTime reorders only the entries, so the indices into the side tables stay valid.
 */
#include "history/historyday.h"

#include <algorithm>

namespace kr3950 {

KR3950DateTime HistoryEntry::time() const {
    KR3950DateTime time{};
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    return time;
}

bool HistoryAttachments::isEmpty() const {
    return spectrumName1.isEmpty() && spectrumName2.isEmpty() && soundName.isEmpty() && imageName.isEmpty();
}

void HistoryDay::clear() {
    entries_.clear();
    texts_.clear();
    attachments_.clear();
}

const ShortText *HistoryDay::infoText(const HistoryEntry &entry) const {
    // kNoTexts is larger than any side-table size reachable through the uint32 index, so an entry
    // without texts fails this test and gets nullptr.
    if (entry.textsIndex >= texts_.size())
        return nullptr;
    const ShortText &text = texts_[entry.textsIndex].infoText;
    return text.isEmpty() ? nullptr : &text;
}

const HistoryAttachments *HistoryDay::attachments(const HistoryEntry &entry) const {
    if (entry.textsIndex >= texts_.size())
        return nullptr;
    const std::uint32_t index = texts_[entry.textsIndex].attachmentsIndex;
    // attachmentsIndex keeps its kNoTexts default when the entry had only an info text, and this
    // bounds test turns that into nullptr.
    return index < attachments_.size() ? &attachments_[index] : nullptr;
}

HistoryRecord HistoryDay::record(std::size_t index) const {
    const HistoryEntry &entry = entries_[index];
    HistoryRecord record;
    record.time = entry.time();
    record.code = entry.code;
    record.doseRate = entry.doseRate;
    record.countRate = entry.countRate;
    record.neutronRate = entry.neutronRate;
    record.latitude = entry.latitude;
    record.longitude = entry.longitude;
    if (const ShortText *info = infoText(entry))
        record.infoText = *info;
    if (const HistoryAttachments *kept = attachments(entry)) {
        record.spectrumName1 = kept->spectrumName1;
        record.spectrumName2 = kept->spectrumName2;
        record.soundName = kept->soundName;
        record.imageName = kept->imageName;
        record.spectrumPath1 = kept->spectrumPath1;
        record.spectrumPath2 = kept->spectrumPath2;
        record.soundPath = kept->soundPath;
        record.imagePath = kept->imagePath;
    }
    return record;
}

void HistoryDay::append(const HistoryEntry &entry, HistoryEntryTexts &&texts) {
    HistoryEntry &added = entries_.emplace_back(entry);
    // The caller's textsIndex is overwritten so an entry copied from another day never points into
    // this day's tables.
    added.textsIndex = HistoryEntry::kNoTexts;
    if (texts.isEmpty())
        return;
    added.textsIndex = static_cast<std::uint32_t>(texts_.size());
    StoredTexts &stored = texts_.emplace_back();
    stored.infoText = texts.infoText;
    // An entry with an info text but no attachments takes a texts slot but no attachments slot.
    if (!texts.attachments.isEmpty()) {
        stored.attachmentsIndex = static_cast<std::uint32_t>(attachments_.size());
        attachments_.push_back(std::move(texts.attachments));
    }
}

void HistoryDay::append(const HistoryRecord &record) {
    HistoryEntry entry;
    entry.hour = record.time.hour;
    entry.minute = record.time.minute;
    entry.second = record.time.second;
    entry.code = record.code;
    entry.doseRate = record.doseRate;
    entry.countRate = record.countRate;
    entry.neutronRate = record.neutronRate;
    entry.latitude = record.latitude;
    entry.longitude = record.longitude;
    HistoryEntryTexts texts{record.infoText,
                            {record.spectrumName1, record.spectrumName2, record.soundName, record.imageName,
                             record.spectrumPath1, record.spectrumPath2, record.soundPath, record.imagePath}};
    append(entry, std::move(texts));
}

void HistoryDay::SortByTime() {
    const std::size_t count = entries_.size();
    std::size_t firstLate = 1;
    std::int64_t largest = count > 0 ? entries_[0].key() : 0;
    for (; firstLate < count; ++firstLate) {
        const std::int64_t key = entries_[firstLate].key();
        if (key < largest)
            break;
        largest = key;
    }
    // A day already in order returns after this single scan, with no allocation.
    if (firstLate >= count)
        return;

    // The entries that do not fall below the largest key before them form an ordered run and stay
    // in place (moved up over the gaps); the others are taken out with their file position.
    struct LateEntry {
        HistoryEntry entry;
        std::uint32_t position;
    };
    std::vector<LateEntry> late;
    // runPositions records each run entry's original file position, used only to break ties in the
    // merge.
    std::vector<std::uint32_t, LargeBlockAllocator<std::uint32_t>> runPositions(count);
    for (std::size_t i = 0; i < firstLate; ++i)
        runPositions[i] = static_cast<std::uint32_t>(i);
    std::size_t runEnd = firstLate;
    // Worked example: keys 100, 300, 200, 400, 150 leave the run 100, 300, 400 in slots 0 to 2 and
    // take out 200 and 150.
    for (std::size_t i = firstLate; i < count; ++i) {
        const std::int64_t key = entries_[i].key();
        if (key >= largest) {
            largest = key;
            runPositions[runEnd] = static_cast<std::uint32_t>(i);
            entries_[runEnd++] = entries_[i];
        } else {
            late.push_back({entries_[i], static_cast<std::uint32_t>(i)});
        }
    }
    // Equal keys keep file order: the late entries by a stable sort, run against late entries by
    // their file positions in the merge.
    std::stable_sort(late.begin(), late.end(),
                     [](const LateEntry &a, const LateEntry &b) { return a.entry.key() < b.entry.key(); });
    std::size_t run = runEnd;
    std::size_t taken = late.size();
    std::size_t target = count;
    // The merge fills entries_ from the back; target always equals run plus taken, so a write
    // never lands on a run entry not yet moved. The example ends as 100, 150, 200, 300, 400.
    while (taken > 0) {
        const LateEntry &next = late[taken - 1];
        // On equal keys the entry from later in the file goes last.
        const bool runGoesLast =
            run > 0 &&
            (entries_[run - 1].key() > next.entry.key() ||
             (entries_[run - 1].key() == next.entry.key() && runPositions[run - 1] > next.position));
        if (runGoesLast) {
            entries_[--target] = entries_[--run];
        } else {
            entries_[--target] = next.entry;
            --taken;
        }
    }
}

HistoryDay HistoryDay::FromRecords(const std::vector<HistoryRecord> &records) {
    HistoryDay day;
    // Reserving covers only the entries vector; the side tables grow as texts appear.
    day.reserve(records.size());
    for (const HistoryRecord &record : records)
        day.append(record);
    return day;
}

std::vector<HistoryRecord> HistoryDay::ToRecords() const {
    std::vector<HistoryRecord> records;
    records.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        records.push_back(record(i));
    return records;
}

} // namespace kr3950
