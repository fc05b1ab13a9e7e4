#pragma once

#include "settings/devicesetmodel.h"
#include "settings/propertysheet.h"

namespace kr3950 {

class AppConfig;
class CSettingsPage;
class InstrumentSettings;

// The instrument settings sheet "Instrument Settings": the pages of the connected model and mode,
// opening on the first. A page whose values are not allowed keeps the sheet open on it, with
// message 149 and the failing control focused and marked.
class CDeviceSet : public PropertySheet {
    Q_OBJECT
public:
    CDeviceSet(InstrumentSettings &settings, AppConfig &config, QWidget *parent = nullptr);
    ~CDeviceSet() override;

    DeviceSetModel &model() { return model_; }
    // The page's window when it was shown, else nullptr.
    CSettingsPage *page(int index) const;

protected:
    bool ApplyPages() override;

private:
    DeviceSetModel model_;
};

} // namespace kr3950
