/*
 * Shows and edits the lines of one nuclide in the shared NuclideLibrary, finding that nuclide by
 * library name and row on each call instead of holding a pointer. SetNuclide picks the nuclide
 * with a model reset. SetFaults stores the fault list that data() searches for tooltips and
 * backgrounds. Every change to the lines emits edited.
 */
#include "maintenance/nuclidelinetablemodel.h"

#include "maintenance/librarynumber.h"

#include <QBrush>
#include <QColor>

namespace kr3950 {

namespace {

const QColor kFaultColor(255, 205, 205);

} // namespace

NuclideLineTableModel::NuclideLineTableModel(NuclideLibrary &library, QObject *parent)
    : QAbstractTableModel(parent), library_(library) {}

// Null when the library is not found or the row is out of range, such as the -1 that means none;
// rowCount is then 0 and every edit is refused.
Nuclide *NuclideLineTableModel::nuclide() const {
    NuclideSet *set = library_.FindSet(libraryName_);
    if (set == nullptr || nuclideRow_ < 0 || nuclideRow_ >= int(set->nuclides.size()))
        return nullptr;
    return &set->nuclides[size_t(nuclideRow_)];
}

void NuclideLineTableModel::SetNuclide(const QString &libraryName, int row) {
    // A reset, since the row count and every cell may change at once.
    beginResetModel();
    libraryName_ = libraryName;
    nuclideRow_ = row;
    endResetModel();
}

void NuclideLineTableModel::SetFaults(const std::vector<LibraryFault> &faults) {
    faults_ = faults;
    // Faults only change how cells look, so the whole table is marked changed instead of reset,
    // which keeps the selection.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int NuclideLineTableModel::AddLine() {
    Nuclide *lines = nuclide();
    if (lines == nullptr)
        return -1;
    // The new line is appended, so its row is the old count.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    lines->lines.push_back({});
    endInsertRows();
    Q_EMIT edited();
    return row;
}

void NuclideLineTableModel::RemoveLine(int row) {
    Nuclide *lines = nuclide();
    if (lines == nullptr || row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    lines->lines.erase(lines->lines.begin() + row);
    endRemoveRows();
    Q_EMIT edited();
}

int NuclideLineTableModel::rowCount(const QModelIndex &parent) const {
    const Nuclide *lines = nuclide();
    return parent.isValid() || lines == nullptr ? 0 : int(lines->lines.size());
}

int NuclideLineTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString NuclideLineTableModel::faultOf(int row, int column) const {
    const NuclideSet *set = library_.FindSet(libraryName_);
    // Faults name sets by index, so the set's position is taken from its address in library_.sets.
    const int setIndex = int(set - library_.sets.data());
    // Any column other than energy is taken as intensity.
    const LibraryField field = column == EnergyColumn ? LibraryField::Energy : LibraryField::Intensity;
    // The first fault matching set, nuclide, line and field gives the reason; an empty answer
    // means the cell breaks no rule.
    for (const LibraryFault &fault : faults_) {
        if (fault.set == setIndex && fault.nuclide == nuclideRow_ && fault.lineIndex == row &&
            fault.field == field)
            return fault.reason;
    }
    return {};
}

QVariant NuclideLineTableModel::data(const QModelIndex &index, int role) const {
    const Nuclide *lines = nuclide();
    if (!index.isValid() || lines == nullptr || index.row() >= int(lines->lines.size()))
        return {};
    const NuclideLine &line = lines->lines[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Both roles give the stored text, not a formatted number.
        return index.column() == EnergyColumn ? line.energy : line.intensity;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
        const QString fault = faultOf(index.row(), index.column());
        return fault.isEmpty() ? QVariant() : QVariant(fault);
    }
    case Qt::BackgroundRole:
        // faultOf scans the fault list again for each role asked.
        return faultOf(index.row(), index.column()).isEmpty() ? QVariant() : QVariant(QBrush(kFaultColor));
    default:
        return {};
    }
}

bool NuclideLineTableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    Nuclide *lines = nuclide();
    if (role != Qt::EditRole || !index.isValid() || lines == nullptr ||
        index.row() >= int(lines->lines.size()))
        return false;
    NuclideLine &line = lines->lines[size_t(index.row())];
    QString &field = index.column() == EnergyColumn ? line.energy : line.intensity;
    const QString text = LibraryNumber::NormalizeEntry(value.toString());
    // An unchanged value answers true without dataChanged or edited, so closing an editor
    // untouched does not count as an edit.
    if (field == text)
        return true;
    field = text;
    Q_EMIT dataChanged(index, index);
    Q_EMIT edited();
    return true;
}

QVariant NuclideLineTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == EnergyColumn ? tr("Energy, keV") : tr("Intensity, per 100 decays");
}

Qt::ItemFlags NuclideLineTableModel::flags(const QModelIndex &index) const {
    // Every valid cell is editable.
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

} // namespace kr3950
