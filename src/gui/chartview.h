#pragma once
// The live chart: rolling traces of the live values over the last 10, 30, 60
// or 300 seconds on a few shared axes with units, each trace switchable, the
// fuel in use as a band behind them, lambda coloured by the side of the
// mixture, pause and resume, and a cursor that reads every value at a point
// in time. The time axis is real time: where no samples came (a lost link, a
// replay, polling paused) the traces break over a hatched band. Painted by
// hand: a repaint per new sample, or per tick while none come, and nothing
// else keeps the window's processor use low.

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

#include "mainmenuview.h"
#include "screens/livechart.h"

class QButtonGroup;
class QCheckBox;
class QPainter;
class QPushButton;
class CChartPlot;

class CChartView : public CMainMenuView {
public:
    static constexpr int kSpans[] = {10, 30, 60, 300};

    CChartView(const SViewContext& ctx, QWidget* parent = nullptr);
    void initialUpdate() override;
    void onTimerTick() override;

    // Lays the controls and the plot out in the view's current size.
    void layoutChart();

    void setSpanSeconds(int seconds);
    int spanSeconds() const { return m_span; }
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    void setTraceShown(EChartTrace trace, bool shown);
    bool isTraceShown(EChartTrace trace) const { return m_shown[static_cast<int>(trace)]; }
    // Puts the cursor at a time of the history (seconds from its start).
    void setCursorSeconds(double seconds);
    bool hasCursor() const { return m_hasCursor; }
    double cursorSeconds() const { return m_cursor; }
    // The lines of the cursor's read-out: time, then every shown value.
    QStringList cursorReadout() const;
    // The history drawn was replaced (a replay began, jumped or ended): the
    // cursor and a held picture belong to the old one.
    void historyReplaced() override;
    // Whether a trace is drawn: switched on, and held by the points shown (a
    // replay holds no supply voltage).
    bool isTraceDrawn(EChartTrace trace) const;

    // The window's history; a chart without a window keeps its own.
    const CChartHistory& history() const;
    // The time span drawn: [end - span, end]; the end is now for live samples
    // (the newest replayed one in a replay) and stays where it was while paused.
    double viewEnd() const;
    // The history's time now.
    double nowSeconds() const;
    // The stretches without samples in the span drawn.
    std::vector<SChartGap> shownGaps() const;
    // The age of the newest live sample when it is stale ("3 s"); empty else.
    QString staleAge() const;
    CChartPlot* plot() const { return m_plot; }
    QPushButton* pauseButton() const { return m_pause; }
    QPushButton* spanButton(int i) const { return m_spanButtons[static_cast<size_t>(i)]; }
    QCheckBox* traceBox(EChartTrace trace) const { return m_boxes[static_cast<int>(trace)]; }
    int cylinderCount() const;
    QString traceCaption(EChartTrace trace) const;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void translateTexts() override;
    void showData() override;
    CChartHistories m_ownHistories;
    CChartHistories* m_histories;
    size_t m_drawnPoints = 0;
    double m_drawnEnd = -1.0;
    CChartPlot* m_plot;
    QPushButton* m_pause;
    std::array<QPushButton*, 4> m_spanButtons{};
    QButtonGroup* m_spanGroup;
    std::array<QCheckBox*, kChartTraceCount> m_boxes{};
    std::array<bool, kChartTraceCount> m_shown{};
    int m_span = 60;
    bool m_paused = false;
    double m_pausedEnd = 0.0;
    bool m_hasCursor = false;
    double m_cursor = 0.0;
};

// The painted part: axes, band, traces and cursor.
class CChartPlot : public QWidget {
public:
    explicit CChartPlot(CChartView& view, QWidget* parent);
    // The time under a horizontal position of the plot.
    double secondsAt(int x) const;
    // The labels of the ticks of each lane as last painted, top to bottom.
    struct SLaneTicks {
        EChartAxis axis;
        QStringList labels;
    };
    std::vector<SLaneTicks> laneTicks() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    struct SFrame;
    void paintGasBand(QPainter& p, const SFrame& f);
    void paintGaps(QPainter& p, const SFrame& f);
    void paintLane(QPainter& p, const SFrame& f, EChartAxis axis, const QRect& panel);
    void paintTrace(QPainter& p, const SFrame& f, EChartTrace t, int cylinder,
                    const std::function<double(double)>& yOf);
    void paintLambdaSides(QPainter& p, const QRect& panel, const SLambdaScale& probe,
                          const std::function<double(double)>& yOf);
    void paintLambdaTrace(QPainter& p, const SFrame& f, int line, const SLambdaScale& probe,
                          const std::function<double(double)>& yOf);
    void paintGasLegend(QPainter& p, const SFrame& f);
    void paintTimeAxis(QPainter& p, const SFrame& f);
    void paintCursor(QPainter& p, const SFrame& f);
    QRect plotArea() const;
    CChartView& m_view;
    std::vector<SLaneTicks> m_lastTicks;
};

// The colour of a trace (lighter for the higher cylinders).
QColor chartTraceColor(EChartTrace trace, int cylinder = 0);
// The colour of a lambda side in the chart: the read-outs' lean and rich
// colours; between, the lambda trace's own.
QColor chartLambdaColor(ELambdaSide side);
