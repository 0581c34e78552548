#pragma once
// The replay bar: plays a recording into the sample store in place of the
// polling thread, with play/pause, the speed (1x, 4x, 16x), a position slider
// and the position in time. Shown only while a recording is replayed.

#include <QElapsedTimer>
#include <QToolBar>

#include <functional>
#include <memory>

#include "link/diagrecording.h"

class QComboBox;
class QLabel;
class QSlider;
class QTimer;
class QToolButton;

class CReplayBar : public QToolBar {
public:
    explicit CReplayBar(QWidget* parent = nullptr);
    ~CReplayBar() override;

    // Takes a loaded recording and what plays it into the sample store
    // (made on the recording), and starts playing.
    void start(std::unique_ptr<CDiagRecording> recording, std::unique_ptr<CDiagReplay> replay);
    void stop();
    bool isActive() const { return m_replay != nullptr; }

    void setPlaying(bool playing);
    bool isPlaying() const { return m_replay && m_replay->isPlaying(); }
    void setSpeedIndex(int index);  // 0: 1x, 1: 4x, 2: 16x
    void seek(int sample);
    // One step of the clock (the timer calls it; tests may too).
    void advance(int64_t elapsedMs);
    const CDiagRecording* recording() const { return m_recording.get(); }
    const CDiagReplay* replay() const { return m_replay.get(); }
    QString timeText() const;
    void retranslate();

    // After a jump (the screens forget what they drew) and when the end is reached.
    std::function<void()> onJump;
    std::function<void()> onEnd;
    std::function<void()> onLeave;

private:
    void updateControls();

    std::unique_ptr<CDiagRecording> m_recording;
    std::unique_ptr<CDiagReplay> m_replay;
    QTimer* m_timer;
    QElapsedTimer m_clock;
    QToolButton* m_play;
    QComboBox* m_speed;
    QSlider* m_slider;
    QLabel* m_time;
    QToolButton* m_leave;
    bool m_endTold = false;
};
