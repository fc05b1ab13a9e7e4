/*
 * Shows and edits the nuclides of the library named libraryName_, looked up in the shared
 * NuclideLibrary on each call, so a name with no set yet shows as an empty table. SetLibraryName
 * switches libraries with a model reset. SetFaults stores the faults that faultOf matches to cells
 * for tooltips and a red background. AddNuclide, RemoveNuclide and setData change the library in
 * place and emit edited.
 */
#include "maintenance/nuclidetablemodel.h"

#include <QBrush>
#include <QColor>

namespace kr3950 {

namespace {

const QColor kFaultColor(255, 205, 205);

} // namespace

NuclideTableModel::NuclideTableModel(NuclideLibrary &library, QObject *parent)
    : QAbstractTableModel(parent), library_(library) {}

// Null while no set of that name exists; rowCount is then 0, and editing or removing does nothing.
NuclideSet *NuclideTableModel::set() const {
    return library_.FindSet(libraryName_);
}

void NuclideTableModel::SetLibraryName(const QString &name) {
    beginResetModel();
    libraryName_ = name;
    endResetModel();
}

void NuclideTableModel::SetFaults(const std::vector<LibraryFault> &faults) {
    faults_ = faults;
    // Only colours and tooltips depend on faults, so all cells are marked changed without a reset.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int NuclideTableModel::AddNuclide() {
    // Taken before Set, so a missing set counts as 0 rows; the first nuclide of a new library goes
    // in row 0.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    library_.Set(libraryName_).nuclides.push_back({{}, NuclideLibrary::NuclideTypes().first(), {}, {}, 0});
    endInsertRows();
    Q_EMIT edited();
    return row;
}

void NuclideTableModel::RemoveNuclide(int row) {
    NuclideSet *nuclides = set();
    // Out-of-range rows and a missing set are ignored.
    if (nuclides == nullptr || row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    nuclides->nuclides.erase(nuclides->nuclides.begin() + row);
    endRemoveRows();
    Q_EMIT edited();
}

int NuclideTableModel::rowCount(const QModelIndex &parent) const {
    const NuclideSet *nuclides = set();
    return parent.isValid() || nuclides == nullptr ? 0 : int(nuclides->nuclides.size());
}

int NuclideTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The reason a cell is wrong. A fault of the nuclide's lines (their number, an energy or an
// intensity) marks its name too, so that it is found without opening every nuclide.
QString NuclideTableModel::faultOf(int row, int column) const {
    const NuclideSet *nuclides = set();
    // Faults refer to sets by index, taken from the set's address in library_.sets; the first
    // matching fault wins.
    const int setIndex = int(nuclides - library_.sets.data());
    for (const LibraryFault &fault : faults_) {
        if (fault.set != setIndex || fault.nuclide != row)
            continue;
        // Type and half-life cells show only their own field's fault.
        const bool matches =
            (column == NameColumn &&
             (fault.field == LibraryField::NuclideName || fault.field == LibraryField::Lines ||
              fault.field == LibraryField::Energy || fault.field == LibraryField::Intensity)) ||
            (column == TypeColumn && fault.field == LibraryField::Type) ||
            (column == HalfLifeColumn && fault.field == LibraryField::HalfLife);
        if (matches)
            return fault.reason;
    }
    return {};
}

QVariant NuclideTableModel::data(const QModelIndex &index, int role) const {
    const NuclideSet *nuclides = set();
    if (!index.isValid() || nuclides == nullptr || index.row() >= int(nuclides->nuclides.size()))
        return {};
    const Nuclide &nuclide = nuclides->nuclides[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case NameColumn:
            return nuclide.name;
        case TypeColumn:
            return nuclide.type;
        case HalfLifeColumn:
            return nuclide.halfLife;
        default:
            return {};
        }
    case Qt::ToolTipRole: {
        const QString fault = faultOf(index.row(), index.column());
        return fault.isEmpty() ? QVariant() : QVariant(fault);
    }
    case Qt::BackgroundRole:
        return faultOf(index.row(), index.column()).isEmpty() ? QVariant() : QVariant(QBrush(kFaultColor));
    default:
        return {};
    }
}

bool NuclideTableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    NuclideSet *nuclides = set();
    if (role != Qt::EditRole || !index.isValid() || nuclides == nullptr ||
        index.row() >= int(nuclides->nuclides.size()))
        return false;
    Nuclide &nuclide = nuclides->nuclides[size_t(index.row())];
    // Any column other than name or type edits the half-life.
    QString &field = index.column() == NameColumn   ? nuclide.name
                     : index.column() == TypeColumn ? nuclide.type
                                                    : nuclide.halfLife;
    // Names carry no blanks at their ends; a half-life is kept as typed.
    const QString text = index.column() == HalfLifeColumn ? value.toString() : value.toString().trimmed();
    // Unchanged text answers true with no signal, so closing an editor untouched is no edit.
    if (field == text)
        return true;
    field = text;
    Q_EMIT dataChanged(index, index);
    Q_EMIT edited();
    return true;
}

QVariant NuclideTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Nuclide");
    case TypeColumn:
        return tr("Type");
    case HalfLifeColumn:
        return tr("Half-life");
    default:
        return {};
    }
}

Qt::ItemFlags NuclideTableModel::flags(const QModelIndex &index) const {
    // Every valid cell is editable.
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

} // namespace kr3950
