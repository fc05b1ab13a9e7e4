#pragma once

#include "history/historydocument.h"

#include <memory>

class QWidget;

namespace kr3950 {

class InstrumentSettings;

// The program's single document: the history document with the instrument settings model, the
// reporting thread and the document's commands, which ask their questions and show their messages
// over `dialogParent`.
class CZENETThr;

class CKR3950Doc : public CHistoryDocument {
    Q_OBJECT
public:
    CKR3950Doc(AppConfig &config, const KR3950Library &library, QObject *parent = nullptr);
    ~CKR3950Doc() override;

    // The start: reads the instrument's settings files (restoring the initial settings once when
    // SETTINGS.XML cannot be read). On failure message 148 names the file and the answer is false:
    // the program then ends.
    bool OnNewDocument(QWidget *dialogParent);

    InstrumentSettings &settings() { return *settings_; }

    // Instrument Settings, On-line Measurement, Clear History and Edit Nuclides Library need the
    // instrument.
    bool InstrumentCommandsEnabled() const { return onlineState.connected.load(); }

    void OnGpsInfo();                                  // 32776
    void OnFilter(QWidget *dialogParent);              // 32778
    void OnProgramSettings(QWidget *dialogParent);     // 32780
    void OnInstrumentSettings(QWidget *dialogParent);  // 32782
    void OnClearHistory(QWidget *dialogParent);        // 32788
    void OnEditNuclidesLibrary(QWidget *dialogParent); // 32824

    // True while the reporting thread runs; it then polls the instrument unless
    // onlineState.readOnline is cleared.
    bool ReportingThreadRunning() const;
    // ReadOnlineData of the instrument library for the connected instrument.
    OnlineReader OnlineDataReader() const;

    // The password dialog over the parent; true when the correct password was given.
    bool AskPassword(QWidget *dialogParent) const;

private:
    enum class SheetRun { Done, ShowAgain };
    SheetRun RunInstrumentSettingsSheet(QWidget *dialogParent);
    void StartReportingThread();
    void StopReportingThread();

    std::unique_ptr<InstrumentSettings> settings_;
    std::unique_ptr<CZENETThr> reportingThread_;
    AppConfig &appConfig_;
    const KR3950Library &library_;
};

} // namespace kr3950
