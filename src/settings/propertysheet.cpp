/*
 * Lays out the navigation tree and the page stack above a button row, and keeps the tree selection
 * and the shown page in step. Pages are stored as factories: SetActivePage runs a page's factory
 * on its first showing, adds the widget to the stack and reuses it afterwards. OK and Apply both
 * go through the subclass's ApplyPages, and Cancel rejects without storing.
 */
#include "settings/propertysheet.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kr3950 {

namespace {

constexpr int kNavigationWidth = 100;

QPushButton *sheetButton(const QString &text, const QString &name, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

PropertySheet::PropertySheet(QWidget *parent)
    : QDialog(parent), tree_(new QTreeWidget(this)), stack_(new QStackedWidget(this)),
      applyButton_(sheetButton(tr("&Apply"), QStringLiteral("buttonApply"), this)) {
    tree_->setObjectName(QStringLiteral("pageTree"));
    tree_->setFixedWidth(kNavigationWidth);
    tree_->header()->hide();
    // The caption column fills the tree; a caption wider than it ends in an ellipsis and shows
    // whole in its tooltip.
    tree_->header()->setStretchLastSection(true);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree_->setRootIsDecorated(false);
    // A tree item's top-level index equals its index in pages_, because AddPage appends the item
    // and the page together.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item != nullptr)
            SetActivePage(tree_->indexOfTopLevelItem(item));
    });

    QPushButton *ok = sheetButton(tr("OK"), QStringLiteral("buttonOk"), this);
    QPushButton *cancel = sheetButton(tr("Cancel"), QStringLiteral("buttonCancel"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PropertySheet::Ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(applyButton_, &QPushButton::clicked, this, &PropertySheet::Apply);
    // Apply stays disabled until the subclass calls SetApplyEnabled.
    applyButton_->setEnabled(false);

    auto *pagesLayout = new QHBoxLayout;
    pagesLayout->addWidget(tree_);
    pagesLayout->addWidget(stack_, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(applyButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pagesLayout, 1);
    layout->addLayout(buttons);
}

int PropertySheet::AddPage(const QString &caption, PageFactory create) {
    pages_.push_back({std::move(create), nullptr});
    // Blocked so that adding the item cannot emit currentItemChanged and create the page early.
    const QSignalBlocker blocker(tree_);
    auto *item = new QTreeWidgetItem(QStringList{caption});
    item->setToolTip(0, caption);
    tree_->addTopLevelItem(item);
    return int(pages_.size()) - 1;
}

void PropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= pageCount())
        return;
    Page &page = pages_[std::size_t(index)];
    if (page.widget == nullptr) {
        // An empty factory, or one that answers nullptr, gets a blank QWidget, so the stack always
        // has a widget for the index.
        page.widget = page.create ? page.create() : nullptr;
        if (page.widget == nullptr)
            page.widget = new QWidget;
        stack_->addWidget(page.widget);
    }
    active_ = index;
    stack_->setCurrentWidget(page.widget);
    // Blocked so that syncing the tree selection does not re-enter SetActivePage through
    // currentItemChanged.
    const QSignalBlocker blocker(tree_);
    tree_->setCurrentItem(tree_->topLevelItem(index));
}

void PropertySheet::SetApplyEnabled(bool enabled) {
    applyButton_->setEnabled(enabled);
}

void PropertySheet::DeletePageWidgets() {
    for (Page &page : pages_) {
        // Deleting a widget also takes it out of the stack, and resetting the pointer makes the
        // next showing call the factory again.
        delete page.widget;
        page.widget = nullptr;
    }
}

void PropertySheet::Ok() {
    if (ApplyPages())
        accept();
}

void PropertySheet::Apply() {
    ApplyPages();
}

} // namespace kr3950
