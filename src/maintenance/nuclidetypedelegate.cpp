/*
 * Lets a view edit a type cell through a combo box filled from NuclideLibrary::NuclideTypes. The
 * cell's EditRole text is loaded into the box, and the chosen text is written back through the
 * model's setData.
 */
#include "maintenance/nuclidetypedelegate.h"

#include "maintenance/nuclidelibrary.h"

#include <QComboBox>

namespace kr3950 {

QWidget *NuclideTypeDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const {
    auto *editor = new QComboBox(parent);
    editor->setObjectName(QStringLiteral("typeEditor"));
    editor->addItems(NuclideLibrary::NuclideTypes());
    return editor;
}

// A type the file held that is not one of the four stays selectable until it is changed.
void NuclideTypeDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    auto *combo = static_cast<QComboBox *>(editor);
    const QString type = index.data(Qt::EditRole).toString();
    if (combo->findText(type) < 0)
        combo->addItem(type);
    // Looked up again after any addItem, so the cell's own type is the one selected.
    combo->setCurrentIndex(combo->findText(type));
}

void NuclideTypeDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const {
    // The chosen text goes in as EditRole, the only role the models here accept.
    model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
}

} // namespace kr3950
