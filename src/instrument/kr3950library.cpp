/*
 * Loads the instrument access library with dlopen, looks up its nine C operations by name and
 * wraps each one so that a missing library or operation answers 0 or empty text instead of calling
 * through a null pointer. Instance binds the process-wide object once, on first use, while Bind,
 * BindFile and Unbind can rebind it, each starting from a fully cleared state. Text results pass
 * through a buffer one byte longer than the library's capacity, and WriteAccessPeriod pairs
 * OpenWriteAccess with CloseWriteAccess for the life of a scope.
 */
#include "instrument/kr3950library.h"

#include "app/programpath.h"

#include <QByteArray>
#include <QFileInfo>

#include <dlfcn.h>

#include <cstring>
#include <vector>

namespace kr3950 {

namespace {

template <typename Fn> Fn lookUp(void *handle, const char *name) {
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

// Calls an operation that fills a text buffer and returns the text up to the first NUL.
template <typename Call> QString filledBuffer(Call call) {
    // One byte beyond kKR3950PathCapacity, so the terminator written below has its own place even
    // when the library fills all 4096 bytes with no NUL.
    std::vector<char> buffer(kKR3950PathCapacity + 1, '\0');
    call(buffer.data());
    buffer[kKR3950PathCapacity] = '\0';
    // strlen stops at the first NUL, so anything after it is dropped, and a library that writes
    // nothing leaves the zero-filled buffer and gives empty text.
    return QString::fromUtf8(buffer.data(), static_cast<qsizetype>(std::strlen(buffer.data())));
}

} // namespace

KR3950Library::~KR3950Library() {
    Unbind();
}

KR3950Library &KR3950Library::Instance() {
    static KR3950Library library;
    // A static local's initializer runs once, so Bind is tried only on the first call; its result
    // is not kept, and a failed bind leaves every operation answering 0.
    static const bool bound = library.Bind();
    (void)bound;
    return library;
}

bool KR3950Library::Bind() {
    // The copy beside the running program is tried first, so it takes precedence over one found on
    // the library search path.
    const QString beside = QFileInfo(RunningProgramPath()).absolutePath() + "/" + KR3950_LIBRARY_NAME;
    if (QFileInfo::exists(beside) && BindFile(beside))
        return true;
    // A bare name without a slash makes dlopen search the system library path.
    return BindFile(KR3950_LIBRARY_NAME);
}

bool KR3950Library::BindFile(const QString &path) {
    // Clears the old handle and every pointer first, so a failed load never leaves pointers into a
    // closed library.
    Unbind();
    // RTLD_NOW resolves all symbols at load time, so missing dependencies fail here and not at a
    // first call; RTLD_LOCAL keeps the library's symbols out of the global namespace.
    handle_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr)
        return false;
    // A loaded library lacking an operation stays loaded: IsLoaded is then true while this answers
    // false, and the operations that were found remain usable.
    return Resolve();
}

bool KR3950Library::Resolve() {
    getInstrumentRoot_ = lookUp<KR3950GetInstrumentRootFn>(handle_, "GetInstrumentRoot");
    getFirmwareVersion_ = lookUp<KR3950GetFirmwareVersionFn>(handle_, "GetFirmwareVersion");
    readOnlineData_ = lookUp<KR3950ReadOnlineDataFn>(handle_, "ReadOnlineData");
    closeWriteAccess_ = lookUp<KR3950CloseWriteAccessFn>(handle_, "CloseWriteAccess");
    openWriteAccess_ = lookUp<KR3950OpenWriteAccessFn>(handle_, "OpenWriteAccess");
    applySettingsFile_ = lookUp<KR3950ApplySettingsFileFn>(handle_, "ApplySettingsFile");
    setInstrumentClock_ = lookUp<KR3950SetInstrumentClockFn>(handle_, "SetInstrumentClock");
    restoreInitialSettings_ = lookUp<KR3950RestoreInitialSettingsFn>(handle_, "RestoreInitialSettings");
    startFirmwareUpdate_ = lookUp<KR3950StartFirmwareUpdateFn>(handle_, "StartFirmwareUpdate");
    return getInstrumentRoot_ && getFirmwareVersion_ && readOnlineData_ && closeWriteAccess_ &&
           openWriteAccess_ && applySettingsFile_ && setInstrumentClock_ && restoreInitialSettings_ &&
           startFirmwareUpdate_;
}

void KR3950Library::Unbind() {
    // Pointers are cleared before dlclose because they point into the library's code.
    getInstrumentRoot_ = nullptr;
    getFirmwareVersion_ = nullptr;
    readOnlineData_ = nullptr;
    closeWriteAccess_ = nullptr;
    openWriteAccess_ = nullptr;
    applySettingsFile_ = nullptr;
    setInstrumentClock_ = nullptr;
    restoreInitialSettings_ = nullptr;
    startFirmwareUpdate_ = nullptr;
    if (handle_ != nullptr)
        dlclose(handle_);
    handle_ = nullptr;
}

QString KR3950Library::GetInstrumentRoot() const {
    if (!getInstrumentRoot_)
        return {};
    return filledBuffer([this](char *buffer) { getInstrumentRoot_(buffer); });
}

QString KR3950Library::GetFirmwareVersion(const QString &root) const {
    if (!getFirmwareVersion_)
        return {};
    // rootText lives until the function returns, so the pointer handed to the library stays valid
    // for the whole call.
    const QByteArray rootText = root.toUtf8();
    return filledBuffer([&](char *buffer) { getFirmwareVersion_(rootText.constData(), buffer); });
}

int KR3950Library::ReadOnlineData(const QString &root, KR3950OnlineRecord &record) const {
    // The temporary QByteArray from toUtf8 lives to the end of the full expression, which covers
    // the call.
    return readOnlineData_ ? readOnlineData_(root.toUtf8().constData(), &record) : 0;
}

int KR3950Library::CloseWriteAccess(const QString &root) const {
    return closeWriteAccess_ ? closeWriteAccess_(root.toUtf8().constData()) : 0;
}

int KR3950Library::OpenWriteAccess(const QString &root) const {
    return openWriteAccess_ ? openWriteAccess_(root.toUtf8().constData()) : 0;
}

int KR3950Library::ApplySettingsFile(const QString &root, int settingsFileBit) const {
    return applySettingsFile_ ? applySettingsFile_(root.toUtf8().constData(), settingsFileBit) : 0;
}

int KR3950Library::SetInstrumentClock(const QString &root, const KR3950DateTime &localTime) const {
    return setInstrumentClock_ ? setInstrumentClock_(root.toUtf8().constData(), &localTime) : 0;
}

int KR3950Library::RestoreInitialSettings(const QString &root) const {
    return restoreInitialSettings_ ? restoreInitialSettings_(root.toUtf8().constData()) : 0;
}

int KR3950Library::StartFirmwareUpdate(const QString &root, int firmwarePartCode) const {
    return startFirmwareUpdate_ ? startFirmwareUpdate_(root.toUtf8().constData(), firmwarePartCode) : 0;
}

// With OpenWriteAccess missing the answer is 0, so no period is granted.
WriteAccessPeriod::WriteAccessPeriod(const KR3950Library &library, const QString &root)
    : library_(library), root_(root), granted_(library.OpenWriteAccess(root) != 0) {}

WriteAccessPeriod::~WriteAccessPeriod() {
    // Only a granted period is closed, so a refused open is never followed by a close.
    if (granted_)
        library_.CloseWriteAccess(root_);
}

} // namespace kr3950
