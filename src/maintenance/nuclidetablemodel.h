#pragma once

#include "maintenance/nuclidelibrary.h"

#include <QAbstractTableModel>

#include <vector>

namespace kr3950 {

// The nuclides of one library of the editor: name, type and half-life, editable. A cell whose value
// breaks a rule is drawn in red with the reason as its tooltip.
class NuclideTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, TypeColumn, HalfLifeColumn, ColumnCount };

    explicit NuclideTableModel(NuclideLibrary &library, QObject *parent = nullptr);

    // Shows the library of that name ("ansi", "test", "user"); it need not exist yet.
    void SetLibraryName(const QString &name);
    QString libraryName() const { return libraryName_; }
    void SetFaults(const std::vector<LibraryFault> &faults);

    // A new nuclide at the end of the library (made when missing); answers its row.
    int AddNuclide();
    void RemoveNuclide(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    // A value was changed, or a nuclide added or removed.
    void edited();

private:
    NuclideSet *set() const;
    QString faultOf(int row, int column) const;

    NuclideLibrary &library_;
    QString libraryName_;
    std::vector<LibraryFault> faults_;
};

} // namespace kr3950
