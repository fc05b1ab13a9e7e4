/*
 * Keeps a row-by-row copy of settings items, each addressed by (row, column). The constructor
 * builds each cell's item index from its row path and column name, Load fills path keys and values
 * from InstrumentSettings, pages edit the copy, and Save writes it back. ItemPath and Find map
 * between cells and element paths through SettingsItemTable.
 */
#include "settings/pageitemtable.h"

#include "settings/instrumentsettings.h"

namespace kr3950 {

PageItemTable::PageItemTable(int fileBit, const QStringList &rowPaths, const QStringList &columns)
    : rows_(int(rowPaths.size())), columns_(int(columns.size())) {
    for (const QString &row : rowPaths) {
        for (const QString &column : columns) {
            // Example: row "A/B" and column "C" give "A/B/C"; an empty column gives "A/B".
            const QString path = column.isEmpty() ? row : row + QLatin1Char('/') + column;
            cells_.push_back({SettingsItemIndex(fileBit, path), QString(), QString()});
        }
    }
}

void PageItemTable::Load(const InstrumentSettings &settings) {
    for (Cell &cell : cells_) {
        cell.pathKey = settings.item(cell.item).pathKey;
        cell.value = settings.item(cell.item).value;
    }
}

void PageItemTable::Save(InstrumentSettings &settings, int verbatimColumn) const {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell &cell = cells_[i];
        SettingsItem &item = settings.item(cell.item);
        item.pathKey = cell.pathKey;
        item.value = cell.value;
        // i % columns_ is the cell's column. With the default -1 no column matches, so every value
        // has its commas replaced.
        if (int(i) % columns_ != verbatimColumn)
            item.value.replace(QLatin1Char(','), QLatin1Char('.'));
    }
}

QStringList PageItemTable::Column(int column) const {
    QStringList values;
    for (int row = 0; row < rows_; ++row)
        values << value(row, column);
    return values;
}

QString PageItemTable::ItemPath(int row, int column) const {
    return SettingsItemTable().at(std::size_t(cell(row, column).item)).path;
}

bool PageItemTable::Find(QStringView path, int &row, int &column) const {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (SettingsItemTable().at(std::size_t(cells_[i].item)).path == path) {
            // Cells are stored row by row, so with 3 columns index 7 is row 2, column 1.
            row = int(i) / columns_;
            column = int(i) % columns_;
            return true;
        }
    }
    return false;
}

} // namespace kr3950
