/*
 * Checks a nuclides library held as texts and reports each broken rule as a LibraryFault that
 * locates the set, nuclide and line. Faults walks the sets in order and checks their names.
 * CheckSet then checks each nuclide's name, type and half-life and passes its lines to CheckLines,
 * which parses energy and intensity with LibraryNumber. Checking never stops at the first fault,
 * so one call lists them all. Sets are also found and created here, with a new known set placed in
 * LibraryNames() order.
 */
#include "maintenance/nuclidelibrary.h"

#include "maintenance/librarynumber.h"

#include <QCoreApplication>

#include <set>

namespace kr3950 {

namespace {

// Energies in hundredths of a keV, intensities in 1e-5 photons per 100 decays.
constexpr qint64 kMinEnergy = 10 * 100;
// 3000 keV as 300000 hundredths; the lower bound is 10 keV as 1000.
constexpr qint64 kMaxEnergy = 3000 * 100;
// 200 photons per 100 decays, as 20000000 units of 1e-5.
constexpr qint64 kMaxIntensity = 200LL * 100000;

// Allows only ASCII letters, digits and hyphens, 1 to 16 UTF-16 units long: Cs-137 passes, while
// Cs 137 fails on the blank.
bool IsValidNuclideName(const QString &name) {
    if (name.isEmpty() || name.size() > kMaxNuclideNameLength)
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool allowed =
            (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-';
        if (!allowed)
            return false;
    }
    return true;
}

// Free text the instrument can show: printable characters only, counted as code points.
bool IsValidHalfLife(const QString &halfLife) {
    // An empty half-life passes with a count of zero, and a character outside the BMP counts once,
    // not twice.
    int count = 0;
    for (const char32_t c : halfLife.toUcs4()) {
        if (!QChar::isPrint(c))
            return false;
        ++count;
    }
    return count <= kMaxHalfLifeLength;
}

using FaultList = std::vector<LibraryFault>;

void AddFault(FaultList &faults, int line, LibraryField field, const QString &reason, int set,
              int nuclide = -1, int lineIndex = -1) {
    // The field order follows LibraryFault: line, reason, field, set, nuclide, lineIndex.
    faults.push_back({line, reason, field, set, nuclide, lineIndex});
}

void CheckLines(const Nuclide &nuclide, const QString &where, int set, int index, FaultList &faults) {
    const int count = int(nuclide.lines.size());
    // A wrong count is reported once, yet every line present is still checked.
    if (count < 1 || count > kMaxLinesPerNuclide) {
        AddFault(faults, nuclide.sourceLine, LibraryField::Lines,
                 NuclideLibraryTexts::tr("%1: %2 lines; a nuclide has 1 to %3")
                     .arg(where)
                     .arg(count)
                     .arg(kMaxLinesPerNuclide),
                 set, index);
    }
    std::set<qint64> energies;
    for (int i = 0; i < count; ++i) {
        const NuclideLine &line = nuclide.lines[size_t(i)];
        const std::optional<qint64> energy =
            LibraryNumber::Parse(line.energy, LibraryNumber::kEnergyDecimals);
        // Parsed with two decimals, so 661.666 fails while 661.660 passes as 66166.
        if (!energy || *energy < kMinEnergy || *energy > kMaxEnergy) {
            AddFault(faults, line.sourceLine, LibraryField::Energy,
                     NuclideLibraryTexts::tr(
                         "%1: energy \"%2\" is not a number from 10 to 3000 keV with at most two decimals")
                         .arg(where, line.energy),
                     set, index, i);
        } else if (!energies.insert(*energy).second) {
            // Duplicates are compared as parsed values, so 661.6 and 661.60 collide and the later
            // one is reported; only valid energies enter the set.
            AddFault(faults, line.sourceLine, LibraryField::Energy,
                     NuclideLibraryTexts::tr("%1: energy %2 keV appears twice")
                         .arg(where, LibraryNumber::FormatEnergy(*energy)),
                     set, index, i);
        }
        const std::optional<qint64> intensity =
            LibraryNumber::Parse(line.intensity, LibraryNumber::kIntensityDecimals);
        // Zero is refused; the smallest accepted intensity is 0.00001.
        if (!intensity || *intensity <= 0 || *intensity > kMaxIntensity) {
            AddFault(faults, line.sourceLine, LibraryField::Intensity,
                     NuclideLibraryTexts::tr(
                         "%1: intensity \"%2\" is not a number above 0 and at most 200 with at most five "
                         "decimals")
                         .arg(where, line.intensity),
                     set, index, i);
        }
    }
}

void CheckSet(const NuclideSet &set, int setIndex, FaultList &faults) {
    const int count = int(set.nuclides.size());
    // Too many nuclides is one fault on the set; the nuclides are still checked one by one.
    if (count > kMaxNuclidesPerLibrary) {
        AddFault(faults, set.sourceLine, LibraryField::Library,
                 NuclideLibraryTexts::tr("library %1 holds %2 nuclides; at most %3 fit")
                     .arg(set.name)
                     .arg(count)
                     .arg(kMaxNuclidesPerLibrary),
                 setIndex);
    }
    for (int index = 0; index < count; ++index) {
        const Nuclide &nuclide = set.nuclides[size_t(index)];
        const QString where = set.name + QLatin1Char('/') + nuclide.name;
        // A name that fails this check gets no duplicate check.
        if (!IsValidNuclideName(nuclide.name)) {
            AddFault(
                faults, nuclide.sourceLine, LibraryField::NuclideName,
                NuclideLibraryTexts::tr("%1: nuclide name \"%2\" is not 1 to 16 letters, digits or \"-\"")
                    .arg(set.name, nuclide.name),
                setIndex, index);
        } else {
            // Case is ignored, so cs-137 after Cs-137 is a fault on the later nuclide; the break
            // reports it once even if it repeats several earlier names.
            for (int earlier = 0; earlier < index; ++earlier) {
                const QString &other = set.nuclides[size_t(earlier)].name;
                if (other.compare(nuclide.name, Qt::CaseInsensitive) == 0) {
                    AddFault(faults, nuclide.sourceLine, LibraryField::NuclideName,
                             NuclideLibraryTexts::tr("%1: nuclide %2 repeats %3")
                                 .arg(set.name, nuclide.name, other),
                             setIndex, index);
                    break;
                }
            }
        }
        // The type must match one of NuclideTypes exactly, letter case included.
        if (!NuclideLibrary::NuclideTypes().contains(nuclide.type)) {
            AddFault(faults, nuclide.sourceLine, LibraryField::Type,
                     NuclideLibraryTexts::tr("%1: type \"%2\" is not Industrial, Medical, NORM or SNM")
                         .arg(where, nuclide.type),
                     setIndex, index);
        }
        if (!IsValidHalfLife(nuclide.halfLife)) {
            AddFault(faults, nuclide.sourceLine, LibraryField::HalfLife,
                     NuclideLibraryTexts::tr("%1: the half-life is not at most 32 printable characters")
                         .arg(where),
                     setIndex, index);
        }
        CheckLines(nuclide, where, setIndex, index, faults);
    }
}

} // namespace

int NuclideSet::IndexOf(const QString &nuclideName) const {
    // Linear search; when names repeat, the first match wins.
    for (size_t i = 0; i < nuclides.size(); ++i) {
        if (nuclides[i].name.compare(nuclideName, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

const QStringList &NuclideLibrary::LibraryNames() {
    // Built once on the first call and then shared; the order also ranks new sets in Set.
    static const QStringList names = {QStringLiteral("ansi"), QStringLiteral("test"), QStringLiteral("user")};
    return names;
}

const QStringList &NuclideLibrary::NuclideTypes() {
    static const QStringList types = {QStringLiteral("Industrial"), QStringLiteral("Medical"),
                                      QStringLiteral("NORM"), QStringLiteral("SNM")};
    return types;
}

NuclideSet *NuclideLibrary::FindSet(const QString &name) {
    for (NuclideSet &set : sets) {
        if (set.name == name)
            return &set;
    }
    return nullptr;
}

const NuclideSet *NuclideLibrary::FindSet(const QString &name) const {
    // The non-const FindSet changes nothing, so it also serves the const overload.
    return const_cast<NuclideLibrary *>(this)->FindSet(name);
}

NuclideSet &NuclideLibrary::Set(const QString &name) {
    if (NuclideSet *existing = FindSet(name))
        return *existing;
    // Example: with sets ansi and user, a new test (rank 1) goes before user, the first set ranked
    // after it. An unknown name, or a known one with no later set, goes at the end.
    const qsizetype rank = LibraryNames().indexOf(name);
    auto position = sets.end();
    if (rank >= 0) {
        for (auto it = sets.begin(); it != sets.end(); ++it) {
            const qsizetype otherRank = LibraryNames().indexOf(it->name);
            if (otherRank > rank || otherRank < 0) {
                position = it;
                break;
            }
        }
    }
    // Inserting into the vector can move the other sets, so pointers and references taken earlier
    // to any set must not be kept.
    return *sets.insert(position, NuclideSet{name, {}, 0});
}

std::vector<LibraryFault> NuclideLibrary::Faults() const {
    FaultList faults;
    for (int index = 0; index < int(sets.size()); ++index) {
        const NuclideSet &set = sets[size_t(index)];
        // A set with an unknown name is not checked for repeats, but its nuclides are still
        // checked below.
        if (!LibraryNames().contains(set.name)) {
            AddFault(faults, set.sourceLine, LibraryField::LibraryName,
                     NuclideLibraryTexts::tr("library name \"%1\" is not ansi, test or user").arg(set.name),
                     index);
        } else {
            for (int earlier = 0; earlier < index; ++earlier) {
                // The repeat is reported on the later set, and only once.
                if (sets[size_t(earlier)].name == set.name) {
                    AddFault(faults, set.sourceLine, LibraryField::LibraryName,
                             NuclideLibraryTexts::tr("library %1 appears more than once").arg(set.name),
                             index);
                    break;
                }
            }
        }
        CheckSet(set, index, faults);
    }
    return faults;
}

} // namespace kr3950
