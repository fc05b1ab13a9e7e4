#pragma once

#include "history/historycolumns.h"
#include "history/historyrowindex.h"
#include "history/historyrowwriter.h"

#include <QAbstractTableModel>

#include <QStringList>

#include <optional>
#include <vector>

namespace kr3950 {

class CKR3950Doc;

// The rows of the history table over the document's records. It keeps one small reference per
// row and makes a row's texts only when the view asks for them.
class CHistoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Role of the record index of a row (all rows of one record answer the same index).
    static constexpr int kRecordIndexRole = Qt::UserRole;
    // Role of the event code of a row's record.
    static constexpr int kEventCodeRole = Qt::UserRole + 1;

    static constexpr unsigned kEvenRowBackground = 0xF0F0F0; // rows 0, 2, 4, ...
    static constexpr unsigned kOddRowBackground = 0xFFFFFF;

    explicit CHistoryTableModel(const CKR3950Doc &document, QObject *parent = nullptr);

    // New columns for the current GPS Info setting; the rows are emptied.
    void BuildColumns();
    // The rows of the document's records under its filter.
    void FillRows();

    bool withCoordinates() const { return withCoordinates_; }
    const std::vector<HistoryColumn> &columns() const { return columns_; }
    // Record index of a row; -1 outside the rows.
    qint64 RecordIndexOfRow(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(int row, int column) const;
    const CHistoryRowWriter &writer() const;

    const CKR3950Doc &document_;
    bool withCoordinates_ = false;
    std::vector<HistoryColumn> columns_;
    std::vector<HistoryRowRef> rows_;
    // The writer of the rows for the current filter, units and columns (made again when they
    // change), and the cells of the row drawn last: a row's cells are asked for one after the other.
    mutable std::optional<CHistoryRowWriter> writer_;
    mutable int cachedRow_ = -1;
    mutable QStringList cachedCells_;
};

} // namespace kr3950
