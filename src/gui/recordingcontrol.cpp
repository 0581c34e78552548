/*
 * Handles the window's diagnostic recording and the saving of a kept drive. It asks for a path,
 * starts the device's recording, writes new samples on each write() call, and stops it. Problems
 * are reported through the UI host's message boxes. The device object holds the recording state;
 * this class keeps only a clock for the indicator. Each change calls onChanged so the window can
 * refresh.
 */
#include "recordingcontrol.h"

#include <QDateTime>
#include <QFileDialog>
#include <QInputDialog>
#include <QStringList>

#include <vector>

#include "commandrunner.h"
#include "lang/messages.h"
#include "lang/notice.h"
#include "platform/directories.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/workshopactions.h"
#include "uitext.h"

CRecordingControl::CRecordingControl(IDeviceActions& device, CQtUiHost& host, CCommandRunner& runner)
    : m_device(device), m_host(host), m_runner(runner) {}

bool CRecordingControl::isRecording() const { return m_device.isRecording(); }

std::string CRecordingControl::path() const { return m_device.recordingPath(); }

void CRecordingControl::changed() const {
    if (onChanged)
        onChanged();
}

void CRecordingControl::choose(QWidget* window) {
    if (isRecording())
        return;
    if (!m_device.isConnected() || m_device.isReplaying()) {
        m_host.messageBox(uiText(msg::kRecordNeedsLink).toStdString(), EMsgIcon::Warning, EMsgButtons::Ok);
        return;
    }
    const QString dir = QString::fromStdString(settingsDirectory());
    // The default file name is built from the current local time in yyyyMMdd-HHmmss form.
    const QString name = QStringLiteral("diag-%1.tsv")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString filter = uiText(msg::kRecordingFilter) + QStringLiteral(" (*.tsv);;* (*)");
    const QString path = QFileDialog::getSaveFileName(window, uiText(msg::kRecordStart), dir + name, filter);
    if (!path.isEmpty())
        start(path.toStdString());
}

bool CRecordingControl::start(const std::string& path) {
    // A refusal here shows no box. A failed start shows a box only when the device gives a reason.
    if (isRecording() || m_device.isReplaying())
        return false;
    std::string problem;
    if (!m_device.startRecording(path, problem)) {
        if (!problem.empty())
            m_host.messageBox((uiText(msg::kCliRecordFileFailed) + QString::fromStdString(problem)).toStdString(),
                              EMsgIcon::Error, EMsgButtons::Ok);
        return false;
    }
    // The clock starts only after a successful start, so the indicator counts from the real
    // beginning.
    m_clock.start();
    changed();
    return true;
}

void CRecordingControl::write() {
    // A failed write ends the recording, and close() then reports it and signals the change.
    if (isRecording() && !m_device.recordNewSamples()) {
        close();  // says where the samples so far are
        return;
    }
    changed();
}

void CRecordingControl::stop() {
    if (!isRecording())
        return;
    // Pending samples are written before stopping. The write can itself close the recording on
    // failure, so the state is checked again.
    write();
    if (isRecording())
        close();
}

void CRecordingControl::close() {
    // An empty list means the recording closed cleanly. Any lines describe a problem.
    const std::vector<std::string> lines = m_device.stopRecording();
    changed();
    if (lines.empty())
        return;
    // The samples so far stay in the .part file: say why and where.
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    m_host.messageBox(text, EMsgIcon::Error, EMsgButtons::Ok);
}

QString CRecordingControl::indicatorText() const {
    if (!isRecording())
        return QString();
    // Example: 125 s shows as "2:05". Minutes are neither padded nor wrapped, so 3700 s shows as
    // "61:40".
    const qint64 s = m_clock.elapsed() / 1000;
    return QStringLiteral("\u25CF %1 %2:%3")
        .arg(uiText(msg::kRecordingIndicator))
        .arg(s / 60)
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

std::unique_ptr<QInputDialog> CRecordingControl::buildSpanDialog(QWidget* window) {
    QStringList spans;
    for (EDriveSpan span : kDriveSpans)
        spans << uiText(driveSpanLabel(span));
    auto dialog = std::make_unique<QInputDialog>(window);
    dialog->setWindowTitle(uiText(msg::kDriveSaveMenu));
    dialog->setLabelText(uiText(msg::kDriveSaveSpanAsk));
    dialog->setComboBoxItems(spans);
    dialog->setComboBoxEditable(false);
    dialog->setTextValue(spans.value(0));
    return dialog;
}

void CRecordingControl::chooseKeptDrive(QWidget* window) {
    const std::unique_ptr<QInputDialog> ask = buildSpanDialog(window);
    if (ask->exec() != QDialog::Accepted)
        return;
    // The chosen text is matched back to its item. Duplicate labels would resolve to the first
    // match.
    const qsizetype index = ask->comboBoxItems().indexOf(ask->textValue());
    if (index < 0)
        return;
    const QString dir = QString::fromStdString(settingsDirectory());
    const QString name = QString::fromStdString(keptDriveFileName(std::time(nullptr)));
    const QString filter = uiText(msg::kRecordingFilter) + QStringLiteral(" (*.tsv);;* (*)");
    const QString path = QFileDialog::getSaveFileName(window, uiText(msg::kDriveSaveMenu), dir + name, filter);
    if (!path.isEmpty())
        saveKeptDrive(kDriveSpans[static_cast<size_t>(index)], path.toStdString());
}

std::optional<SDriveSave> CRecordingControl::saveKeptDrive(EDriveSpan span, const std::string& path) {
    IWorkshopActions* workshop = m_device.workshop();
    std::optional<SDriveSave> saved;
    if (workshop) {
        // An empty result returns at once, without this method showing any box.
        saved = m_runner.runReported([&] { return workshop->saveKeptDrive(span, path); },
                                     uiText(msg::kDriveSaveWait));
        if (!saved)
            return saved;
    } else {
        // A window without the document (a scripted device) keeps no visit.
        saved = SDriveSave{};
        saved->notice = CNotice(msg::kDriveSaveNoVisit, EMsgIcon::Warning);
    }
    // Both branches end with one box showing the saved notice.
    m_host.messageBox(noticeText(saved->notice), saved->notice.icon(), EMsgButtons::Ok);
    return saved;
}
