#pragma once

#include "maintenance/nuclidelibrary.h"

#include <QAbstractTableModel>

#include <vector>

namespace kr3950 {

// The lines of the chosen nuclide: energy and intensity, editable as the file writes them (a comma
// is taken as the decimal point). Cells that break a rule are drawn in red with the reason.
class NuclideLineTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { EnergyColumn, IntensityColumn, ColumnCount };

    explicit NuclideLineTableModel(NuclideLibrary &library, QObject *parent = nullptr);

    // Shows the lines of nuclide `row` of the library `name`; -1: none.
    void SetNuclide(const QString &libraryName, int row);
    bool hasNuclide() const { return nuclide() != nullptr; }
    void SetFaults(const std::vector<LibraryFault> &faults);

    int AddLine(); // answers the new line's row, -1 without a nuclide
    void RemoveLine(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    void edited();

private:
    Nuclide *nuclide() const;
    QString faultOf(int row, int column) const;

    NuclideLibrary &library_;
    QString libraryName_;
    int nuclideRow_ = -1;
    std::vector<LibraryFault> faults_;
};

} // namespace kr3950
