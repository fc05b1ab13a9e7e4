#pragma once

#include "settings/propertysheet.h"

namespace kr3950 {

class AppConfig;
class CProgramSetGen;
class CProgramSettZENET;
class KR3950Library;
class ReportingLibraries;

// The program settings sheet "Program Settings": the General page (language, password and the
// maintenance commands) and the ZENET page (network reporting and the GPS receiver). It opens on
// General; OK and Apply store the pages that were shown into the configuration record. The sheet
// ends with kUpdaterStarted when a software update has started the updater: the program must end.
class CProgramSet : public PropertySheet {
    Q_OBJECT
public:
    static constexpr int kUpdaterStarted = 3;
    static constexpr int kGeneralPage = 0;
    static constexpr int kZenetPage = 1;

    CProgramSet(AppConfig &config, const KR3950Library &library, ReportingLibraries &libraries,
                QWidget *parent = nullptr);
    ~CProgramSet() override;

    CProgramSetGen *generalPage() const;
    CProgramSettZENET *zenetPage() const;

protected:
    bool ApplyPages() override;
};

} // namespace kr3950
