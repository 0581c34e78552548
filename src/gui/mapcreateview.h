#pragma once
// Map creation from a test drive: the recorded petrol times over the vacuum
// (CMapChart), the current vacuum, and "Jazda" / "Stop" / "Policz korekty".
// The recording and the computation are the core's (CMapCreateSession); the
// view lays out, forwards and paints.

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "calib/mapcreate.h"
#include "screens/scales.h"
#include "lang/texttables.h"
#include "mainmenuview.h"
#include "platform/uihost.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Petrol time [ms] over vacuum [kPa]: petrol and gas points, the 10 kPa band
// of the current load.
class CMapChart : public QWidget {
public:
    explicit CMapChart(QWidget* parent = nullptr);
    void setPoints(std::vector<SMapChartPoint> points);
    const std::vector<SMapChartPoint>& points() const { return m_points; }
    void setLoadBand(std::optional<double> start);
    std::optional<double> loadBand() const { return m_loadBand; }
    void setTexts(const QString& title, const QString& xCaption, const QString& petrol, const QString& gas);
    // How many points each 10 kPa load band holds on each fuel, under the axis.
    void setBandPoints(const std::array<SLoadBandPoints, kLoadBandCount>& bands);
    const std::array<SLoadBandPoints, kLoadBandCount>& bandPoints() const { return m_bands; }
    void setBandCaption(const QString& caption);
    // Where the counts of a band are written (exposed for the tests).
    QRect bandCountRect(int band) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect plotRect() const;
    std::vector<SMapChartPoint> m_points;
    std::array<SLoadBandPoints, kLoadBandCount> m_bands{};
    QString m_bandCaption;
    std::optional<double> m_loadBand;
    QString m_title, m_xCaption, m_petrol, m_gas;
};

class CMapCreateView : public CMainMenuView, private ILangWindow {
public:
    CMapCreateView(const SViewContext& ctx, QWidget* parent = nullptr);

    // The recording: kept by the window, it survives leaving the screen.
    CMapCreateSession& session() const;

    void onTimerTick() override;
    bool isWorking() const override { return session().isRecording(); }

    void onDrive();
    void onStop();
    void onComputeCorrections();

    CMapChart* chart() const { return m_chart; }
    QPushButton* driveButton() const { return m_drive; }
    QPushButton* stopButton() const { return m_stop; }
    QPushButton* computeButton() const { return m_compute; }
    QString vacuumText() const;

    // Lays the controls out over the view's current size.
    void layoutControls();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string&) override {}
    void translateTexts() override;
    void showData() override;
    void applyButtons();
    void redrawChart();

    CMapCreateTexts m_texts;
    CMapChart* m_chart;
    QLabel* m_vacuumLabel;
    QLineEdit* m_vacuum;
    QPushButton* m_drive;
    QPushButton* m_stop;
    QPushButton* m_compute;
};
