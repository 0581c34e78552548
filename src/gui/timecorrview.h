#pragma once
// The time-correction chart: twenty points, one per petrol-time band of 1 ms,
// dragged with the mouse or moved with the arrow keys; every change is
// written to the controller at once (CCorrView::storePoint, on the worker).

#include <QWidget>

#include <functional>
#include <optional>

#include "calib/timecorr.h"
#include "mainmenuview.h"

class CTimeCorrChart : public QWidget {
public:
    // Called when a point has been changed: index, value, whether the 100 ms
    // pause of a key follows.
    using TStore = std::function<void(int index, double value, bool keyPause)>;

    explicit CTimeCorrChart(QWidget* parent = nullptr);
    void setStore(TStore store) { m_store = std::move(store); }
    void setTitle(const QString& title);

    void setPoint(int i, double value);
    double point(int i) const { return m_points[static_cast<size_t>(i)]; }
    void selectPoint(int i);
    int selected() const { return m_selected; }
    bool dragging() const { return m_dragging; }
    void setTimeMarker(std::optional<double> ms);
    std::optional<double> timeMarker() const { return m_marker; }
    // Takes the points and widens the range to show them all.
    void setPoints(const TTimeCorrPoints& points);
    STimeCorrRange range() const { return m_range; }

    // Geometry (for the tests): the centre of point i, the percent at a y.
    QPointF pointCentre(int i) const;
    double percentAt(double y) const;
    // Where the value of point i is written, in the row above the plot.
    QRectF valueRect(int i) const;
    // The text of that value.
    QString valueText(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QRectF plotRect() const;
    QRectF markerRect(int i) const;

    TTimeCorrPoints m_points{};
    STimeCorrRange m_range;
    int m_selected = 0;
    bool m_dragging = false;
    std::optional<double> m_marker;
    QString m_title;
    TStore m_store;
};

class CCorrView : public CMainMenuView {
public:
    CCorrView(const SViewContext& ctx, QWidget* parent = nullptr);

    void reloadFromDevice() override;
    void onTimerTick() override;

    // Writes a changed point (nothing with the link down or when the value is
    // the stored one); with keyPause the 100 ms pause of a key follows. The
    // window keeps its event loop meanwhile.
    void storePoint(int index, double value, bool keyPause);

    CTimeCorrChart* chart() const { return m_chart; }
    // Lays the chart out over the view's current size.
    void layoutControls();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void translateTexts() override;
    void showData() override;
    void loadPoints();
    // The points as the settings image holds them (whole percent).
    TTimeCorrPoints heldPoints() const;

    CTimeCorrChart* m_chart;
};
