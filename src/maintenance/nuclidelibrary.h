#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace kr3950 {

// The instrument's nuclides library LIB.XML:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <!-- Nuclides library. Energy in keV, Intensity in photons per 100 decays. -->
//   <NuclidesLibrary Version="3" Modified="12.03.2010 11:40:00">
//     <Library Name="ansi">
//       <Nuclide Name="Cs-137" Type="Industrial" HalfLife="30.08 y">
//         <Line Energy="661.66" Intensity="85.1"/>
//       </Nuclide>
//     </Library>
//   </NuclidesLibrary>
//
// Values are held as the texts the file or the user gave, so that an editor can hold and mark a
// wrong value; Faults() tells what keeps the library from being written.

// The messages of the library's checks and of its reader: one translation context; the qualified
// calls (NuclideLibraryTexts::tr) let lupdate file them there too.
class NuclideLibraryTexts {
    Q_DECLARE_TR_FUNCTIONS(NuclideLibrary)
};

inline constexpr int kMaxNuclidesPerLibrary = 256;
inline constexpr int kMaxLinesPerNuclide = 32;
inline constexpr int kMaxNuclideNameLength = 16;
inline constexpr int kMaxHalfLifeLength = 32;
inline constexpr char kNuclideLibraryVersion[] = "3";

// One gamma line: energy in keV, intensity in photons per 100 decays.
struct NuclideLine {
    QString energy;
    QString intensity;
    int sourceLine = 0; // line of the file, 0 for a line not read from a file
};

struct Nuclide {
    QString name;
    QString type;
    QString halfLife;
    std::vector<NuclideLine> lines;
    int sourceLine = 0;
};

// One <Library> element: the nuclides of one of the library names the instrument offers.
struct NuclideSet {
    QString name;
    std::vector<Nuclide> nuclides;
    int sourceLine = 0;

    // Index of the nuclide of that name, letter case ignored; -1 when there is none.
    int IndexOf(const QString &nuclideName) const;
};

// What a fault is about, so that an editor can mark the cell.
enum class LibraryField { Library, LibraryName, NuclideName, Type, HalfLife, Lines, Energy, Intensity };

// One reason why the library cannot be written. The indexes locate the entry (-1: not about one).
struct LibraryFault {
    int line = 0; // line of the file, 0 when the entry was not read from a file
    QString reason;
    LibraryField field = LibraryField::Library;
    int set = -1;
    int nuclide = -1;
    int lineIndex = -1;
};

class NuclideLibrary {
public:
    // "ansi", "test", "user": the libraries the instrument's identification offers, in the order
    // new ones are placed in the file.
    static const QStringList &LibraryNames();
    // "Industrial", "Medical", "NORM", "SNM".
    static const QStringList &NuclideTypes();

    QString modified; // the stamp the file was read with; the writer sets a new one
    std::vector<NuclideSet> sets;

    // The set of that name, or nullptr.
    NuclideSet *FindSet(const QString &name);
    const NuclideSet *FindSet(const QString &name) const;
    // The set of that name, created empty when missing: a known name goes before the first set
    // whose name comes later in LibraryNames(), any other name at the end.
    NuclideSet &Set(const QString &name);

    // Every fault, in file order. Empty: the library can be written.
    std::vector<LibraryFault> Faults() const;
    bool IsValid() const { return Faults().empty(); }
};

} // namespace kr3950
