/*
 * The history table widget: it owns a CHistoryTableModel over the document, refills it on each
 * document update and selects the first row after a refill. Column widths come from
 * HistoryColumnWidths for the viewport width and are applied again only when that width changes.
 * Selection changes are turned into a record index through the model and emitted for the main
 * frame.
 */
#include "history/kr2840listview.h"

#include "history/historytablemodel.h"
#include "history/kr3950doc.h"

#include <QHeaderView>
#include <QResizeEvent>

namespace kr3950 {

CKR2840ListView::CKR2840ListView(CKR3950Doc &document, QWidget *parent)
    : QTableView(parent), document_(document), model_(new CHistoryTableModel(document, this)) {
    setObjectName(QStringLiteral("historyTable"));
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Every row has the font's height: no row is measured.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Four pixels of padding over the font height, the same for every row.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A mouse click moves the current row before it selects it: the selection is what counts.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Q_EMIT selectedRecordChanged(SelectedRecordIndex()); });
}

void CKR2840ListView::OnUpdate(int hint) {
    // Even hints rebuild the columns first, and since that empties the rows, FillRows must always
    // follow; odd hints only refill.
    if (hint % 2 == 0)
        BuildColumns();
    FillRows();
}

void CKR2840ListView::BuildColumns() {
    model_->BuildColumns();
    ApplyColumnWidths();
}

void CKR2840ListView::FillRows() {
    model_->FillRows();
    Q_EMIT rowsFilled();
    // An empty table emits -1 so that listeners drop whatever they showed for the previous row.
    if (model_->rowCount() == 0) {
        Q_EMIT selectedRecordChanged(-1);
        return;
    }
    const QModelIndex first = model_->index(0, 0);
    // Selecting row 0 fires selectionChanged, which reports the first row's record through the
    // connection made in the constructor.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setFocus();
}

qint64 CKR2840ListView::SelectedRecordIndex() const {
    const QModelIndex current = selectionModel()->currentIndex();
    // A current index on a row that is not selected, after a click that only moved the cursor,
    // counts as no selection.
    if (!current.isValid() || !selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return -1;
    return model_->RecordIndexOfRow(current.row());
}

void CKR2840ListView::ApplyColumnWidths() {
    const int clientWidth = viewport()->width();
    const std::vector<int> widths = HistoryColumnWidths(clientWidth, model_->withCoordinates());
    for (std::size_t column = 0; column < widths.size(); ++column)
        setColumnWidth(static_cast<int>(column), widths[column]);
    // Kept so that resizeEvent skips resizes that leave the width unchanged, such as height-only
    // changes.
    lastClientWidth_ = clientWidth;
}

void CKR2840ListView::resizeEvent(QResizeEvent *event) {
    QTableView::resizeEvent(event);
    // The viewport width is compared rather than the event's size, since frame and scroll bar make
    // the two differ.
    if (viewport()->width() != lastClientWidth_)
        ApplyColumnWidths();
}

} // namespace kr3950
