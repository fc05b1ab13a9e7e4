#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace kr3950 {

class InstrumentSettings;

// A page's own copy of a table of like items of one settings file: rows of the same columns,
// each cell the item's path key and value. The page's fields edit the copy, so nothing reaches
// InstrumentSettings before the page's Apply copies the table back.
class PageItemTable {
public:
    // The cell (row, column) is the item `rowPaths[row]` + "/" + `columns[column]`; an empty
    // column name stands for the row's item itself.
    PageItemTable(int fileBit, const QStringList &rowPaths, const QStringList &columns);

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }

    // Copies the path keys and values of every cell from the settings.
    void Load(const InstrumentSettings &settings);
    // Copies every cell's path key and value back, a comma turned into a full stop in every value
    // but those of `verbatimColumn` (-1: none).
    void Save(InstrumentSettings &settings, int verbatimColumn = -1) const;

    const QString &value(int row, int column) const { return cell(row, column).value; }
    void SetValue(int row, int column, const QString &value) { cell(row, column).value = value; }
    const QString &pathKey(int row, int column) const { return cell(row, column).pathKey; }
    // The values of one column, row by row.
    QStringList Column(int column) const;
    // The element path of the cell's item.
    QString ItemPath(int row, int column) const;
    // The cell of the item with this element path; false when the table does not hold it.
    bool Find(QStringView path, int &row, int &column) const;

private:
    struct Cell {
        int item;
        QString pathKey;
        QString value;
    };
    Cell &cell(int row, int column) { return cells_.at(std::size_t(row * columns_ + column)); }
    const Cell &cell(int row, int column) const { return cells_.at(std::size_t(row * columns_ + column)); }

    int rows_;
    int columns_;
    std::vector<Cell> cells_; // row by row
};

} // namespace kr3950
