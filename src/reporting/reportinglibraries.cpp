/*
 * Loads the network reporting and GPS libraries with dlopen and resolves their operations with
 * dlsym into the public function-pointer members. load chooses where each library is looked for.
 * BindReportingLibraries and BindGpsLibrary fill the pointers, and UnbindReportingLibraries closes
 * through the libraries' own close operations, nulls the pointers and unloads. Instance is a
 * function-local static whose destructor unbinds at program exit.
 */
#include "reporting/reportinglibraries.h"

#include "app/appconfig.h"
#include "app/programpath.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace kr3950 {

namespace {

// The entry is written even when the symbol is absent, so a missing operation leaves the member
// null rather than stale.
template <typename Fn> bool lookUp(void *module, const char *name, Fn &entry) {
    entry = reinterpret_cast<Fn>(dlsym(module, name));
    return entry != nullptr;
}

void *openLibrary(const QString &path) {
    // RTLD_NOW resolves all of the library's symbols at load, so an unresolvable dependency makes
    // dlopen fail here instead of at a later call; RTLD_LOCAL keeps its symbols from serving later
    // loads.
    return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

ReportingLibraries::ReportingLibraries(const QString &folder) : folder_(folder) {}

ReportingLibraries::~ReportingLibraries() {
    UnbindReportingLibraries();
}

ReportingLibraries &ReportingLibraries::Instance() {
    static ReportingLibraries libraries;
    return libraries;
}

void *ReportingLibraries::load(const char *fileName) const {
    // With a folder given there is no fallback: a library absent from it is simply not loaded.
    if (!folder_.isEmpty())
        return openLibrary(folder_ + QLatin1Char('/') + QLatin1String(fileName));
    const QString beside = QFileInfo(RunningProgramPath()).absolutePath() + QLatin1Char('/') + fileName;
    // A copy beside the program that exists but does not open still falls through to the plain
    // name.
    if (QFileInfo::exists(beside)) {
        if (void *module = openLibrary(beside))
            return module;
    }
    // A name without a slash makes dlopen search the system's library path.
    return openLibrary(QLatin1String(fileName));
}

bool ReportingLibraries::BindReportingLibraries(const AppConfig &config) {
    // A second bind while loaded takes another reference on the same libraries.
    zenetModule_ = load(ZENET_LIBRARY_NAME);
    if (zenetModule_ == nullptr)
        return false;
    if (!lookUpZenet())
        return false;
    // GPS is bound only when configured, and the outcome of that binding does not change the
    // result.
    if (config.gpsExternal == 0)
        return true;
    BindGpsLibrary(config.gpsPort, config.gpsBaudRate);
    return true;
}

bool ReportingLibraries::lookUpZenet() {
    return lookUp(zenetModule_, "SendZENETMeasurement", SendZENETMeasurement) &&
           lookUp(zenetModule_, "IsZENETLibraryInit", IsZENETLibraryInit) &&
           lookUp(zenetModule_, "CloseZENETLibrary", CloseZENETLibrary) &&
           lookUp(zenetModule_, "InitZENETLibrary", InitZENETLibrary) &&
           lookUp(zenetModule_, "VerifyZENETAddress", VerifyZENETAddress) &&
           lookUp(zenetModule_, "CheckZENETConnection", CheckZENETConnection);
}

bool ReportingLibraries::BindGpsLibrary(const QString &port, int baudRate, bool *portOpened) {
    if (portOpened != nullptr)
        *portOpened = false;
    gpsModule_ = load(GPS_LIBRARY_NAME);
    if (gpsModule_ == nullptr)
        return false;
    // The GPS operations are optional: each missing one stays null and is checked before use.
    lookUp(gpsModule_, "InitGPSLibrary", InitGPSLibrary);
    lookUp(gpsModule_, "CloseGPSLibrary", CloseGPSLibrary);
    lookUp(gpsModule_, "GetGPSLongLatt", GetGPSLongLatt);
    if (InitGPSLibrary != nullptr) {
        const bool opened = InitGPSLibrary(port.toUtf8().constData(), static_cast<int32_t>(baudRate)) != 0;
        if (portOpened != nullptr)
            *portOpened = opened;
    }
    return true;
}

void ReportingLibraries::UnbindReportingLibraries() {
    if (zenetModule_ != nullptr) {
        // The library's close is called only when it reports itself initialised.
        if (IsZENETLibraryInit != nullptr && IsZENETLibraryInit() != 0 && CloseZENETLibrary != nullptr)
            CloseZENETLibrary();
        // The pointers are cleared before dlclose so none is left pointing into unloaded code.
        clearZenet();
        dlclose(zenetModule_);
        zenetModule_ = nullptr;
    }
    if (gpsModule_ != nullptr) {
        if (CloseGPSLibrary != nullptr)
            CloseGPSLibrary();
        clearGps();
        dlclose(gpsModule_);
        gpsModule_ = nullptr;
    }
}

void ReportingLibraries::clearZenet() {
    SendZENETMeasurement = nullptr;
    IsZENETLibraryInit = nullptr;
    CloseZENETLibrary = nullptr;
    InitZENETLibrary = nullptr;
    VerifyZENETAddress = nullptr;
    CheckZENETConnection = nullptr;
}

void ReportingLibraries::clearGps() {
    InitGPSLibrary = nullptr;
    CloseGPSLibrary = nullptr;
    GetGPSLongLatt = nullptr;
}

} // namespace kr3950
