#pragma once

#include <QTableView>

namespace kr3950 {

class CKR3950Doc;
class CHistoryTableModel;

// The history table: the selected day's events, one row per catalogue row, columns sized by their
// width fractions whenever the width changes. It reports the record of the selected row so that
// the main frame can list its attachments.
class CKR2840ListView : public QTableView {
    Q_OBJECT
public:
    explicit CKR2840ListView(CKR3950Doc &document, QWidget *parent = nullptr);

    // Hints 0 and 2 rebuild the columns; every hint refills the rows.
    void OnUpdate(int hint);

    CHistoryTableModel &historyModel() const { return *model_; }
    // Record index of the selected row; -1 when no row is selected.
    qint64 SelectedRecordIndex() const;

Q_SIGNALS:
    // The rows were refilled (the caption shows the day again).
    void rowsFilled();
    // The selected row changed: its record index, or -1.
    void selectedRecordChanged(qint64 recordIndex);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildColumns();
    void FillRows();
    void ApplyColumnWidths();

    CKR3950Doc &document_;
    CHistoryTableModel *model_ = nullptr;
    int lastClientWidth_ = -1;
};

} // namespace kr3950
