#pragma once

#include "reporting/reportingabi.h"

#include <QString>

namespace kr3950 {

class AppConfig;

// The binding of the network reporting library and the GPS receiver library, both loaded at run
// time. The entry points are public so that the reporting thread and the settings page call them
// directly; each is null while not bound.
class ReportingLibraries {
public:
    // An empty folder: the libraries beside the running program first, then the library path.
    // A folder: only the libraries in it (tests, other drivers).
    explicit ReportingLibraries(const QString &folder = QString());
    ~ReportingLibraries();
    ReportingLibraries(const ReportingLibraries &) = delete;
    ReportingLibraries &operator=(const ReportingLibraries &) = delete;

    // The process-wide binding used by the program.
    static ReportingLibraries &Instance();

    // Loads the reporting library and looks up its six operations in a fixed order, stopping at the
    // first one missing (false; what was found stays set). With an external GPS receiver configured
    // it then binds the GPS library too; a missing GPS library or GPS operation is no failure.
    bool BindReportingLibraries(const AppConfig &config);
    // Loads the GPS library, looks up what it has and, when it has InitGPSLibrary, opens the
    // receiver on the port. False when the library cannot be loaded. `portOpened`, when given,
    // receives InitGPSLibrary's answer (false when it was not called).
    bool BindGpsLibrary(const QString &port, int baudRate, bool *portOpened = nullptr);
    // Closes what the libraries have open and unloads them; harmless when nothing is bound.
    void UnbindReportingLibraries();

    bool zenetLoaded() const { return zenetModule_ != nullptr; }
    bool gpsLoaded() const { return gpsModule_ != nullptr; }

    ZENETSendMeasurementFn SendZENETMeasurement = nullptr;
    ZENETIsInitFn IsZENETLibraryInit = nullptr;
    ZENETCloseFn CloseZENETLibrary = nullptr;
    ZENETInitFn InitZENETLibrary = nullptr;
    ZENETVerifyAddressFn VerifyZENETAddress = nullptr;
    ZENETCheckConnectionFn CheckZENETConnection = nullptr;
    GPSInitFn InitGPSLibrary = nullptr;
    GPSCloseFn CloseGPSLibrary = nullptr;
    GPSGetLongLattFn GetGPSLongLatt = nullptr;

private:
    void *load(const char *fileName) const;
    bool lookUpZenet();
    void clearZenet();
    void clearGps();

    QString folder_;
    void *zenetModule_ = nullptr;
    void *gpsModule_ = nullptr;
};

} // namespace kr3950
