#pragma once
// The auto-calibration screen: the eight main corrections with their cylinder
// toggles, Start / Stop, the manual + / - steps, the progress of a run and the
// live display (engine speed and injection-time bars). The procedure itself is
// the core's (CAutoSetup); this view lays out controls, forwards events and
// hands the procedure the window's ways to run a command (on the worker, with
// the wait window) and to pause (the event loop keeps running).

#include <QColor>
#include <QWidget>

#include <array>
#include <memory>

#include "calib/autosetup.h"
#include "lang/texttables.h"
#include "mainmenuview.h"

class CAutoSetup;
class IWorkshopActions;
class CRPMClock;
class CInjTimesBarDisplay;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The live display: engine-speed dial at the left, per-cylinder injection-time
// bars to its right, on grey.
class CAutoSetupDisplay : public QWidget {
public:
    explicit CAutoSetupDisplay(QWidget* parent = nullptr);
    void layoutDisplay(int cellCount);
    void setEngineSpeed(double rpm);
    bool setCylinder(int cell, double petrolMs, double lpgMs);
    CRPMClock* rpmClock() const { return m_rpm; }
    CInjTimesBarDisplay* bars() const { return m_bars; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    CRPMClock* m_rpm;
    CInjTimesBarDisplay* m_bars;
    int m_cells = 4;
};

class CAutoSetupView : public CMainMenuView, private ILangWindow {
public:
    static inline const QColor kSelected{0, 200, 0};
    static inline const QColor kDeselected{0xAA, 0xAA, 0xAA};

    CAutoSetupView(const SViewContext& ctx, QWidget* parent = nullptr);
    ~CAutoSetupView() override;

    void initialUpdate() override;
    void onTimerTick() override;
    bool isWorking() const override;

    void onStart();
    void onStop();
    void onCylinderToggle(int i);
    void onIncrease() { onStep(+1); }
    void onDecrease() { onStep(-1); }
    // The eight corrections of the record into the fields ("%.2f").
    void showCorrections();

    // For the tests and the screenshots.
    QPushButton* startButton() const { return m_start; }
    QPushButton* stopButton() const { return m_stop; }
    QPushButton* plusButton() const { return m_plus; }
    QPushButton* minusButton() const { return m_minus; }
    QPushButton* cylinderButton(int i) const { return m_cylinder[static_cast<size_t>(i)]; }
    QLineEdit* correctionField(int i) const { return m_field[static_cast<size_t>(i)]; }
    QProgressBar* progressBar() const { return m_progress; }
    // The stage and the time left during a run; the summary after it.
    QLabel* stageLabel() const { return m_stage; }
    QLabel* summaryLabel() const { return m_summary; }
    CAutoSetupDisplay* display() const { return m_display; }
    bool isSelected(int i) const { return m_selected[static_cast<size_t>(i)]; }
    // Whether the last run ended well.
    bool lastRunOk() const { return m_lastRunOk; }

protected:
    void resizeEvent(QResizeEvent*) override;
    // Closing the window during a run stops it first; the window closes once
    // the run has ended (with the emulator delay back).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void translateTexts() override { m_texts.applyTexts(*this); }
    void showData() override;
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string&) override {}

    // Every control's place, from the view's size; called again on resize.
    void layoutView();
    void onStep(int direction);
    void paintCylinderButton(int i);
    void showStage(const SCalibProgress& progress);
    // The last run's outcome (kept by the frame) in the summary box.
    void showSummary();
    SCalibOutcome& outcome() const;
    bool linkUp() const;
    bool available() const;
    IWorkshopActions* document() const;

    CAutoSetupTexts m_texts;
    CRegistryCalibDelayMemory m_delayMemory;
    std::unique_ptr<CAutoSetup> m_setup;
    CAutoSetupDisplay* m_display;
    QProgressBar* m_progress;
    QLabel* m_label;
    QLabel* m_stage;
    QLabel* m_summary;
    QPushButton* m_start;
    QPushButton* m_stop;
    QPushButton* m_plus;
    QPushButton* m_minus;
    std::array<QPushButton*, 8> m_cylinder{};
    std::array<QLineEdit*, 8> m_field{};
    std::array<bool, 8> m_selected{};
    bool m_lastRunOk = false;
    bool m_closeAfterRun = false;
    QWidget* m_window = nullptr;
};
