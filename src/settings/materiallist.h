#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace kr3950 {

// One entry of a material list: the text shown in the interface language and the word the
// settings file holds.
struct MaterialEntry {
    QString display;
    QString word;

    bool operator==(const MaterialEntry &) const = default;
};

// The materials the Identify page offers for the absorber and the matrix: "none" first, then the
// lines of the materials file beside the program.
//
// material.dat is a text file, UTF-16 little-endian when it starts with the mark FF FE, else
// UTF-8 (a UTF-8 mark is skipped); lines end in LF or CR LF. Each line is one material, its value
// word first, then its name in English, Russian, German, French and Japanese:
//   Steel, Сталь, Stahl, Acier, 鋼
// Blanks around lines and fields do not count; an empty line ends the list.
class MaterialList {
public:
    static constexpr const char *kFileName = "material.dat";

    // The list from the program's "material.dat" (ProgramDataFile: beside the program in
    // `programFolder`, else the installation's), the names in `language` (0 English,
    // 1 Russian, 2 German, 3 French, 4 Japanese). A missing or unreadable file gives "none" only.
    static std::vector<MaterialEntry> Load(const QString &programFolder, int language);
    // The same from the file's bytes.
    static std::vector<MaterialEntry> Parse(const QByteArray &bytes, int language);
    // The first entry: "none", stored as "none".
    static MaterialEntry NoMaterial();
};

} // namespace kr3950
