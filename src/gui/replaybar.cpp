/*
 * Drives a replay from a Qt timer. Every 40 ms the wall time since the last tick goes to the
 * replay, and the play button, slider and time label are refreshed from the replay's position.
 * start takes ownership of a recording and its replay and shows the bar; stop drops both and hides
 * it. m_endTold makes the end reported once, until a seek or a new start.
 */
#include "replaybar.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "lang/messages.h"
#include "uitext.h"

namespace {

// Minutes do not wrap into hours, and seconds are padded to two digits: 125000 ms is 125 s, shown
// as 2:05, and 3725000 ms shows as 62:05.
QString clockText(int64_t ms) {
    const int64_t s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

CReplayBar::CReplayBar(QWidget* parent)
    : QToolBar(parent),
      m_timer(new QTimer(this)),
      m_play(new QToolButton(this)),
      m_speed(new QComboBox(this)),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_time(new QLabel(this)),
      m_leave(new QToolButton(this)) {
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    toggleViewAction()->setVisible(false);
    addWidget(m_play);
    for (int s : CDiagReplay::kSpeeds)
        m_speed->addItem(QStringLiteral("%1×").arg(s));
    addWidget(m_speed);
    addWidget(m_slider);
    addWidget(m_time);
    addWidget(m_leave);
    // The label is sized for the widest expected text, so the bar does not shift as the digits
    // change.
    m_time->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("00:00 / 00:00")) + 8);
    m_timer->setInterval(40);
    // restart returns the milliseconds since the previous tick or play/pause change and resets the
    // clock, so a late tick still advances by the real time that passed.
    QObject::connect(m_timer, &QTimer::timeout, this, [this] {
        const int64_t ms = m_clock.restart();
        advance(ms);
    });
    QObject::connect(m_play, &QToolButton::clicked, this, [this] { setPlaying(!isPlaying()); });
    QObject::connect(m_speed, &QComboBox::activated, this, [this](int i) { setSpeedIndex(i); });
    QObject::connect(m_slider, &QSlider::sliderMoved, this, [this](int v) { seek(v); });
    QObject::connect(m_leave, &QToolButton::clicked, this, [this] {
        if (onLeave)
            onLeave();
    });
    retranslate();
    hide();
}

CReplayBar::~CReplayBar() { m_timer->stop(); }

void CReplayBar::start(std::unique_ptr<CDiagRecording> recording, std::unique_ptr<CDiagReplay> replay) {
    // The timer is stopped and the old replay released before the old recording is replaced,
    // because the replay was made on that recording.
    m_timer->stop();
    m_replay.reset();
    m_recording = std::move(recording);
    m_replay = std::move(replay);
    m_endTold = false;
    // The slider counts sample indices from 0 to size-1. An empty recording still gets the range
    // 0..0 instead of a negative top.
    m_slider->setRange(0, static_cast<int>(std::max<size_t>(1, m_recording->size()) - 1));
    m_speed->setCurrentIndex(0);
    m_replay->advance(0);
    m_clock.start();
    m_timer->start();
    show();
    updateControls();
}

void CReplayBar::stop() {
    m_timer->stop();
    m_replay.reset();
    m_recording.reset();
    hide();
}

void CReplayBar::setPlaying(bool playing) {
    if (!m_replay)
        return;
    // Play at the end starts again from the beginning.
    if (playing && m_replay->atEnd())
        seek(0);
    m_replay->setPlaying(playing);
    m_clock.restart();
    updateControls();
}

void CReplayBar::setSpeedIndex(int index) {
    // Indices outside the speed table are ignored, as is any call with no replay.
    if (!m_replay || index < 0 || index >= static_cast<int>(std::size(CDiagReplay::kSpeeds)))
        return;
    m_replay->setSpeed(CDiagReplay::kSpeeds[index]);
    m_speed->setCurrentIndex(index);
}

void CReplayBar::seek(int sample) {
    if (!m_replay)
        return;
    // Negative slider values are clamped to sample 0. Clearing m_endTold lets a later arrival at
    // the end be reported again.
    m_replay->seek(static_cast<size_t>(std::max(0, sample)));
    m_endTold = false;
    if (onJump)
        onJump();
    updateControls();
}

void CReplayBar::advance(int64_t elapsedMs) {
    if (!m_replay)
        return;
    m_replay->advance(elapsedMs);
    // onEnd fires only on the first tick that finds the end; later ticks just refresh the
    // controls. The controls are updated first, so the bar shows the final position while the
    // owner reacts.
    if (m_replay->atEnd() && !m_endTold) {
        m_endTold = true;
        updateControls();
        if (onEnd)
            onEnd();
        return;
    }
    updateControls();
}

QString CReplayBar::timeText() const {
    if (!m_replay)
        return {};
    return clockText(m_replay->positionMs()) + QStringLiteral(" / ") + clockText(m_replay->lengthMs());
}

void CReplayBar::retranslate() {
    m_leave->setText(uiText(msg::kReplayLeave));
    // This is only the starting tooltip; updateControls switches it between pause and resume as
    // the playing state changes.
    m_play->setToolTip(uiText(msg::kChartPause));
}

void CReplayBar::updateControls() {
    const bool playing = isPlaying();
    m_play->setText(playing ? QStringLiteral("❚❚") : QStringLiteral("▶"));
    m_play->setToolTip(uiText(playing ? msg::kChartPause : msg::kChartResume));
    // The slider is left alone while the user drags it, so a tick does not pull the handle back. A
    // position of n is shown as value n-1, and 0 as 0, matching the range set in start.
    if (m_replay && !m_slider->isSliderDown()) {
        const size_t pos = m_replay->position();
        m_slider->setValue(static_cast<int>(pos > 0 ? pos - 1 : 0));
    }
    m_time->setText(timeText());
}
