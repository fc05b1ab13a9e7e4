#pragma once

#include <QWidget>

#include <functional>

class QComboBox;

namespace kr3950 {

class AppConfig;
class KR3950Library;

// The General page of the program settings sheet (dialog 321): the interface language and the
// buttons Change Password, Software Update, Firmware Update and Restore Initial Settings, each of
// which asks for the program password first.
class CProgramSetGen : public QWidget {
    Q_OBJECT
public:
    CProgramSetGen(AppConfig &config, const KR3950Library &library, QWidget *parent = nullptr);

    // Stores the chosen language into the configuration record (used from the next start).
    void Apply();

    // Chooses an existing file for a button: the parent and the name filter ("(*)", "(*.ehx)");
    // empty text when cancelled.
    using FileChooser = std::function<QString(QWidget *parent, const QString &filter)>;
    // Replaces the open-file dialog of every page (tests); an empty function restores the dialog.
    static void SetFileChooser(FileChooser chooser);

Q_SIGNALS:
    void modified();
    // The updater runs and waits for the program's end.
    void updaterStarted();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool AskPassword();
    void OnChangePassword();
    void OnSoftwareUpdate();
    void OnFirmwareUpdate();
    void OnRestoreInitialSettings();
    // The open-file dialog for an existing file; empty text when cancelled.
    QString ChooseFile(const QString &filter);

    AppConfig &config_;
    const KR3950Library &library_;
    QComboBox *language_;
    bool shownOnce_ = false;
};

} // namespace kr3950
