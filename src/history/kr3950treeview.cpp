#include "history/kr3950treeview.h"

#include "history/datetreelayout.h"
#include "history/kr3950doc.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace kr3950 {

namespace {

QTreeWidgetItem *newNode(QTreeWidgetItem *parent, const QString &text, qlonglong data) {
    auto *item = new QTreeWidgetItem(parent, {text});
    item->setData(0, Qt::UserRole, data);
    return item;
}

} // namespace

CKR3950TreeView::CKR3950TreeView(CKR3950Doc &document, QWidget *parent)
    : QTreeWidget(parent), document_(document) {
    setObjectName(QStringLiteral("dateTree"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { OnDaySelected(current); });
}

void CKR3950TreeView::OnUpdate(int hint) {
    if (hint != CHistoryDocument::kHintEverything)
        return;
    document_.ScanDayFiles();
    BuildTree();
}

void CKR3950TreeView::BuildTree() {
    {
        // Deleting the items reports selection changes that must load nothing.
        const QSignalBlocker blocker(this);
        clear();
    }
    const DateTreeLayout layout = BuildDateTreeLayout(document_.dayList());
    if (layout.years.empty())
        return;
    QTreeWidgetItem *root = new QTreeWidgetItem(this, {layout.rootText});
    root->setData(0, Qt::UserRole, kNoDay);
    QTreeWidgetItem *lastMonth = nullptr;
    QTreeWidgetItem *lastDay = nullptr;
    for (const DateTreeYear &year : layout.years) {
        QTreeWidgetItem *yearNode = newNode(root, year.text, kNoDay);
        for (const DateTreeMonth &month : year.months) {
            lastMonth = newNode(yearNode, month.text, kNoDay);
            for (const DateTreeDay &day : month.days)
                lastDay = newNode(lastMonth, day.text, static_cast<qlonglong>(day.dayIndex));
        }
    }
    lastMonth->setExpanded(true);
    scrollToItem(lastDay);
    setCurrentItem(lastDay);
}

void CKR3950TreeView::OnDaySelected(QTreeWidgetItem *item) {
    if (item == nullptr)
        return;
    const qlonglong data = item->data(0, Qt::UserRole).toLongLong();
    if (data < 0)
        return; // root, year or month: the table keeps the day loaded before
    document_.LoadDay(static_cast<std::size_t>(data));
}

std::optional<QDate> CKR3950TreeView::SelectedDayDate() const {
    // The current item is the one whose day was loaded. A mouse click makes it current before it is
    // selected, and the table is filled in between: its selection state does not count.
    const QTreeWidgetItem *item = currentItem();
    if (item == nullptr)
        return std::nullopt;
    const qlonglong data = item->data(0, Qt::UserRole).toLongLong();
    const auto &days = document_.dayList();
    if (data < 0 || static_cast<std::size_t>(data) >= days.size())
        return std::nullopt;
    const KR3950DateTime &date = days[static_cast<std::size_t>(data)].date;
    return QDate(date.year, date.month, date.day);
}

} // namespace kr3950
