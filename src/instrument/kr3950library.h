#pragma once

#include "instrument/kr3950abi.h"

#include <QString>

namespace kr3950 {

// Binding of the instrument access library, loaded at run time. When the library or one of its
// operations is missing, that operation answers 0 and the root is empty: the program then behaves
// as with no instrument connected.
class KR3950Library {
public:
    KR3950Library() = default;
    ~KR3950Library();
    KR3950Library(const KR3950Library &) = delete;
    KR3950Library &operator=(const KR3950Library &) = delete;

    // Loads the library beside the running program first, then through the library path.
    bool Bind();
    // Loads the library from exactly this file (tests, other drivers).
    bool BindFile(const QString &path);
    void Unbind();
    bool IsLoaded() const { return handle_ != nullptr; }

    // The process-wide binding used by the program.
    static KR3950Library &Instance();

    QString GetInstrumentRoot() const;
    QString GetFirmwareVersion(const QString &root) const;
    int ReadOnlineData(const QString &root, KR3950OnlineRecord &record) const;
    int CloseWriteAccess(const QString &root) const;
    int OpenWriteAccess(const QString &root) const;
    int ApplySettingsFile(const QString &root, int settingsFileBit) const;
    int SetInstrumentClock(const QString &root, const KR3950DateTime &localTime) const;
    int RestoreInitialSettings(const QString &root) const;
    int StartFirmwareUpdate(const QString &root, int firmwarePartCode) const;

private:
    bool Resolve();

    void *handle_ = nullptr;
    KR3950GetInstrumentRootFn getInstrumentRoot_ = nullptr;
    KR3950GetFirmwareVersionFn getFirmwareVersion_ = nullptr;
    KR3950ReadOnlineDataFn readOnlineData_ = nullptr;
    KR3950CloseWriteAccessFn closeWriteAccess_ = nullptr;
    KR3950OpenWriteAccessFn openWriteAccess_ = nullptr;
    KR3950ApplySettingsFileFn applySettingsFile_ = nullptr;
    KR3950SetInstrumentClockFn setInstrumentClock_ = nullptr;
    KR3950RestoreInitialSettingsFn restoreInitialSettings_ = nullptr;
    KR3950StartFirmwareUpdateFn startFirmwareUpdate_ = nullptr;
};

// Opens a write period on construction and closes it on destruction when it was granted.
class WriteAccessPeriod {
public:
    WriteAccessPeriod(const KR3950Library &library, const QString &root);
    ~WriteAccessPeriod();
    WriteAccessPeriod(const WriteAccessPeriod &) = delete;
    WriteAccessPeriod &operator=(const WriteAccessPeriod &) = delete;

    bool granted() const { return granted_; }

private:
    const KR3950Library &library_;
    QString root_;
    bool granted_ = false;
};

} // namespace kr3950
