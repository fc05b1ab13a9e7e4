/*
 * Stores and reads back the fixed-size texts of a log record, and derives the sort keys and
 * attachment choices of day entries and records. ShortText converts between 8-bit bytes, QString
 * and its zero-padded UTF-16 buffer. The keys pack a date or a time of day into one decimal
 * number, so numeric order is calendar order.
 */
#include "history/historyrecord.h"

#include <QDate>

namespace kr3950 {

bool ShortText::assign(std::string_view bytes) {
    if (bytes.size() > kMaxLength)
        return false;
    // Zeroing the whole buffer first keeps every character after the text at 0, which text() and
    // isEmpty() rely on to find the end.
    chars.fill(0);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        chars[i] = static_cast<unsigned char>(bytes[i]);
    return true;
}

bool ShortText::assign(const QString &text) {
    if (static_cast<std::size_t>(text.size()) > kMaxLength)
        return false;
    chars.fill(0);
    for (qsizetype i = 0; i < text.size(); ++i)
        chars[static_cast<std::size_t>(i)] = text.at(i).unicode();
    return true;
}

QString ShortText::text() const {
    std::size_t length = 0;
    while (length < kMaxLength && chars[length] != 0)
        ++length;
    return QString::fromUtf16(chars.data(), static_cast<qsizetype>(length));
}

bool DayFileEntry::hasValidDate() const {
    return QDate::isValid(date.year, date.month, date.day);
}

std::int64_t DayFileEntry::key() const {
    // Year 2010, month 1, day 2 gives 20100102.
    return std::int64_t{date.year} * 10000 + std::int64_t{date.month} * 100 + date.day;
}

std::int64_t HistoryRecord::key() const {
    // 08:47:49 gives 84749.
    return std::int64_t{time.hour} * 10000 + std::int64_t{time.minute} * 100 + time.second;
}

bool HistoryRecord::hasAttachment() const {
    return !spectrumName1.isEmpty() || !spectrumName2.isEmpty() || !soundName.isEmpty() ||
           !imageName.isEmpty();
}

QString HistoryRecord::attachmentName(AttachmentSlot slot) const {
    switch (slot) {
    case AttachmentSlot::Spectrum:
        // The second spectrum name wins whenever it is set; the first is used only when the second
        // is empty.
        return spectrumName2.isEmpty() ? spectrumName1.text() : spectrumName2.text();
    case AttachmentSlot::Sound:
        return soundName.text();
    case AttachmentSlot::Image:
        return imageName.text();
    }
    return {};
}

QString HistoryRecord::attachmentPath(AttachmentSlot slot) const {
    switch (slot) {
    case AttachmentSlot::Spectrum:
        return spectrumName2.isEmpty() ? spectrumPath1 : spectrumPath2;
    case AttachmentSlot::Sound:
        return soundPath;
    case AttachmentSlot::Image:
        return imagePath;
    }
    return {};
}

} // namespace kr3950
