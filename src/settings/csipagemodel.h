#pragma once

#include "settings/detectorpagemodel.h"
#include "settings/pageitemtable.h"
#include "settings/tableroweditor.h"

#include <QStringList>

#include <array>
#include <memory>

namespace kr3950 {

class ComboParamModel;
class IntParamModel;

// Detector CsI (CDevSetCsI): the detector's serial number, Sigma and two-point calibration, the
// 19 temperature points (A, B, dFWHM, K1, K2 each) and the 3 autocalibration sources, each table
// edited through a list and one set of fields over the page's own copy of it.
class CsIPageModel : public DetectorPageModel {
public:
    static constexpr int kTemperaturePoints = 19;
    static constexpr int kLowestTemperature = -24;
    static constexpr int kTemperatureStep = 4;

    explicit CsIPageModel(SettingsPageContext context);
    ~CsIPageModel() override;

    // The temperature list: "-24", "-20", ... "+0", "+4", ... "+48".
    static QStringList TemperatureEntries();
    // The entry nearest to the instrument's temperature in degrees Celsius (halves up), limited to
    // the list.
    static int FirstTemperaturePoint(int celsius);

    const PageItemTable &points() const { return points_; }
    const PageItemTable &sources() const { return sources_; }

    ParamControlModel *ShowItem(QStringView path) override;
    QString ItemOf(int controlId) const override;

protected:
    void Fill() override;
    void Store() override;
    void OnParamChanged(ParamControlModel *sender) override;

private:
    static const std::array<NumberFieldRow, 6> kSingleRows;

    std::array<FieldParamModel *, 6> singles_{};
    SpinParamModel *sigmaSpin_ = nullptr;
    PageItemTable points_;
    PageItemTable sources_;
    std::unique_ptr<TableRowEditor> pointEditor_;
    std::unique_ptr<TableRowEditor> sourceEditor_;
};

} // namespace kr3950
