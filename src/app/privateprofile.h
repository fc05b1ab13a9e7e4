#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kr3950 {

// A plain ini file with the semantics of the Windows profile functions: "[section]" lines and
// "key=value" lines, section and key names matched without regard to letter case, the first
// occurrence winning, blanks around names and values ignored, lines starting with ';' ignored.
// Rewriting a key keeps every other line of the file as it was.
class PrivateProfile {
public:
    // Texts are read into buffers of this many characters, terminator included.
    static constexpr int kTextCapacity = 260;

    // A missing or unreadable file gives an empty profile.
    static PrivateProfile Load(const QString &path);
    // The profile of a file's bytes (UTF-8, LF or CR LF line ends), and the bytes Save writes.
    static PrivateProfile FromText(const QByteArray &bytes);
    QByteArray ToText() const;

    std::optional<QString> Value(const QString &section, const QString &key) const;
    // The value, cut to kTextCapacity - 1 characters, or the default when the key is missing.
    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    // The leading decimal digits of the value (an optional sign before them), 0 when there are
    // none, the default when the key is missing; values beyond the int range saturate.
    int ReadInt(const QString &section, const QString &key, int defaultValue) const;

    void WriteString(const QString &section, const QString &key, const QString &value);

    // Writes the whole file through a temporary file renamed over it only when complete; after a
    // failure (a full disk) the file keeps its earlier content. The file is left readable and
    // writable by its owner only (the program's ini file holds the reporting password).
    bool Save(const QString &path) const;

    const QStringList &lines() const { return lines_; }

private:
    struct Position {
        qsizetype sectionLine = -1; // line of "[section]", -1 when the section is missing
        qsizetype keyLine = -1;     // line of the key, -1 when the key is missing
        qsizetype sectionEnd = -1;  // one past the last non-blank line of the section
    };
    Position Find(const QString &section, const QString &key) const;

    QStringList lines_;
};

} // namespace kr3950
