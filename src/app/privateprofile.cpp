/*
 * Keeps an ini file as its list of text lines and answers and edits keys by scanning those lines.
 * FromText splits the bytes into lines. Find locates a section's header line, a key's line and the
 * section's last non-blank line, and Value, ReadString, ReadInt and WriteString all build on Find.
 * ToText and Save join the lines back with LF endings, so a file read with CR LF is written with
 * LF.
 */
#include "app/privateprofile.h"

#include "app/atomicfile.h"

#include <QFile>
#include <QFileInfo>

#include <climits>

namespace kr3950 {

namespace {

// rw------- : the file holds the reporting password.
constexpr unsigned kOwnerOnlyMode = 0600;

// Takes the text between '[' and the first ']', trimmed, so "[ ZENET ] ; x" gives "ZENET". A line
// with '[' but no ']' is not a section line.
std::optional<QString> sectionName(const QString &line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

struct KeyLine {
    QString key;
    QString value;
};

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". Blank lines, comments,
// section lines and lines without '=' are not key lines.
std::optional<KeyLine> keyLine(const QString &line) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    return KeyLine{trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed()};
}

bool sameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

PrivateProfile PrivateProfile::Load(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PrivateProfile();
    return FromText(file.readAll());
}

PrivateProfile PrivateProfile::FromText(const QByteArray &bytes) {
    PrivateProfile profile;
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    profile.lines_ = text.split(QLatin1Char('\n'));
    // The final line end leaves an empty last piece. Dropping it keeps ToText, which ends every
    // line with '\n', from adding a blank line on each load and save.
    if (!profile.lines_.isEmpty() && profile.lines_.last().isEmpty())
        profile.lines_.removeLast();
    return profile;
}

// Only the first section of a name is searched: the scan stops at the next header after it.
// sectionEnd skips trailing blank lines, so a key added by WriteString lands after the section's
// last entry, before any blank separator line.
PrivateProfile::Position PrivateProfile::Find(const QString &section, const QString &key) const {
    Position position;
    bool inSection = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (const auto name = sectionName(lines_[i])) {
            if (inSection)
                break; // the first matching section ends here
            inSection = sameName(*name, section);
            if (inSection) {
                position.sectionLine = i;
                position.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!lines_[i].trimmed().isEmpty())
            position.sectionEnd = i + 1;
        // Only the first matching key counts; later duplicates stay in lines_ but are never read
        // or rewritten.
        if (position.keyLine < 0) {
            const auto entry = keyLine(lines_[i]);
            if (entry && sameName(entry->key, key))
                position.keyLine = i;
        }
    }
    return position;
}

std::optional<QString> PrivateProfile::Value(const QString &section, const QString &key) const {
    const Position position = Find(section, key);
    if (position.keyLine < 0)
        return std::nullopt;
    // Find set keyLine only for a line that keyLine() parsed, so the optional has a value here.
    return keyLine(lines_[position.keyLine])->value;
}

QString PrivateProfile::ReadString(const QString &section, const QString &key,
                                   const QString &defaultValue) const {
    const QString value = Value(section, key).value_or(defaultValue);
    // Cuts the text to 259 characters, the room a 260-character buffer leaves beside its
    // terminator; a default text is cut the same way.
    return value.left(kTextCapacity - 1);
}

int PrivateProfile::ReadInt(const QString &section, const QString &key, int defaultValue) const {
    const auto value = Value(section, key);
    if (!value)
        return defaultValue;
    qsizetype i = 0;
    bool negative = false;
    if (i < value->size() && (value->at(i) == QLatin1Char('-') || value->at(i) == QLatin1Char('+'))) {
        negative = value->at(i) == QLatin1Char('-');
        ++i;
    }
    long long number = 0;
    // Only ASCII digits count, and parsing stops at the first other character: "12ab" gives 12,
    // "abc" gives 0 and "+" gives 0.
    for (; i < value->size() && value->at(i).isDigit() && value->at(i).unicode() < 0x80; ++i) {
        number = number * 10 + (value->at(i).unicode() - '0');
        // Clamping at INT_MAX + 1 keeps long digit runs from overflowing long long and still lets
        // "-2147483648" give INT_MIN. A positive value is clamped to INT_MAX below.
        if (number > static_cast<long long>(INT_MAX) + 1)
            number = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return static_cast<int>(-number < INT_MIN ? INT_MIN : -number);
    return static_cast<int>(number > INT_MAX ? INT_MAX : number);
}

void PrivateProfile::WriteString(const QString &section, const QString &key, const QString &value) {
    // The key is written as the caller spells it, replacing the old line's spelling and spacing. A
    // missing section is appended with its entry at the end of the file.
    const QString entry = key + QLatin1Char('=') + value;
    const Position position = Find(section, key);
    if (position.keyLine >= 0) {
        lines_[position.keyLine] = entry;
    } else if (position.sectionLine >= 0) {
        lines_.insert(position.sectionEnd, entry);
    } else {
        lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines_.append(entry);
    }
}

bool PrivateProfile::Save(const QString &path) const {
    // The program's ini file holds the reporting password in plain text: every write leaves it
    // readable by its owner only, also one that an earlier version left open to others.
    return WriteFileAtomically(path, ToText(), kOwnerOnlyMode);
}

QByteArray PrivateProfile::ToText() const {
    QByteArray text;
    for (const QString &line : lines_) {
        text += line.toUtf8();
        text += '\n';
    }
    return text;
}

} // namespace kr3950
