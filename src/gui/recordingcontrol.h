#pragma once
// Recording of the live samples from the window: the file chosen, the samples
// written at each refresh tick through the device's recorder, the indicator's
// text, and a recording that could not be completed said with the file that
// keeps its samples so far. Also "save the last minutes": the drive kept with
// the current visit written as a recording file after the fact.

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "screens/drivesave.h"

class CCommandRunner;
class CQtUiHost;
class IDeviceActions;
class QInputDialog;
class QWidget;

class CRecordingControl {
public:
    CRecordingControl(IDeviceActions& device, CQtUiHost& host, CCommandRunner& runner);

    // Asks for the file (in the settings folder, named by the time) and starts.
    void choose(QWidget* window);
    // False when it could not start (said, unless there was nothing to record).
    bool start(const std::string& path);
    // Writes the samples since the last call; a failed write ends the recording.
    void write();
    void stop();
    bool isRecording() const;
    std::string path() const;
    // Asks for the span of the kept drive and the file, then saves it.
    void chooseKeptDrive(QWidget* window);
    // The question for the span: the spans in their order, the first chosen.
    static std::unique_ptr<QInputDialog> buildSpanDialog(QWidget* window);
    // Writes the span of the current visit's kept drive to `path` on the
    // worker and says how it went; nothing when another command runs.
    std::optional<SDriveSave> saveKeptDrive(EDriveSpan span, const std::string& path);

    // "● REC m:ss" while recording; empty otherwise.
    QString indicatorText() const;

    // The recording started or ended, or its time moved on.
    std::function<void()> onChanged;

private:
    void close();
    void changed() const;

    IDeviceActions& m_device;
    CQtUiHost& m_host;
    CCommandRunner& m_runner;
    QElapsedTimer m_clock;
};
