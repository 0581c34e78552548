#pragma once
// Bar charts of injection times, one cell per cylinder. CInjTimesBarDisplay shows a
// petrol bar (red) and an LPG bar (blue) side by side in each cell with both values
// written below; CGasTimesBarDisplay one red bar and one value per cell.

#include <QWidget>

#include <optional>
#include <vector>

#include "screens/gaugegeometry.h"

class CBarDisplayBase : public QWidget {
public:
    // Gap between cells and margins in design pixels (scaled when laid out).
    CBarDisplayBase(int gap, int topMargin, int bottomMargin, int valuesPerCell, QWidget* parent);

    // The values the chart takes; the others are ignored.
    void setRange(double minimum, double maximum);
    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    // The full scale drawn: nothing (the range's maximum), 0 (fitted to the
    // values shown) or an entry of kBarScales chosen by the fitter. Values above
    // the full scale stand at the top with an arrow.
    void setScaleChoice(std::optional<double> choice);
    std::optional<double> scaleChoice() const { return m_scaleChoice; }
    double fullScale() const;
    // With an axis of labelled ticks and its unit on the left, the cylinder
    // numbers under the bars and a legend of the bars' colours at the top.
    void setDecorated(bool on);
    bool decorated() const { return m_decorated; }
    QRect axisArea() const;
    QRect legendArea() const;
    // Where the legend's last entry ends in the legend row (its left with none).
    int legendEnd() const;
    // Under each cell: its cylinder number (exposed for the tests).
    QRect numberArea() const;
    // Number of cells; the values start at 0.
    void setCellCount(int count);
    int cellCount() const { return static_cast<int>(m_values.size()); }
    double cellValue(int cell, int which) const;

    // Geometry in the current size (exposed for the tests).
    const std::vector<SBarCell>& cells() const { return m_cells; }
    QRect barArea() const;    // where the bars stand (full height = maximum)
    QRect textArea() const;   // the value texts below the bars
    int barTopFor(double v) const;

protected:
    // Sets the values of a cell; false (and nothing changes) when the cell does not
    // exist or a value lies outside the range.
    bool setCellValues(int cell, const std::vector<double>& values);
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    virtual void paintCell(QPainter& p, int cell) = 0;
    // The legend's entries: colour and text.
    virtual std::vector<std::pair<QColor, QString>> legend() const { return {}; }
    void layoutCells();
    // Refits the full scale to the values held; true when it changed.
    bool refitScale();
    int legendHeight() const;
    int axisWidth() const;
    int numberHeight() const;
    void paintDecorations(QPainter& p);

    std::vector<std::vector<double>> m_values;

private:
    int m_gap, m_top, m_bottom, m_perCell;
    double m_min = 0.0, m_max = 30.0;
    std::optional<double> m_scaleChoice;
    double m_fitted = 30.0;
    bool m_decorated = false;
    std::vector<SBarCell> m_cells;
};

class CInjTimesBarDisplay : public CBarDisplayBase {
public:
    explicit CInjTimesBarDisplay(QWidget* parent = nullptr);
    // Ignored unless the cell exists and both values lie in the range.
    bool setValues(int cell, double petrolMs, double lpgMs);
    double petrolValue(int cell) const { return cellValue(cell, 0); }
    double lpgValue(int cell) const { return cellValue(cell, 1); }

protected:
    void paintCell(QPainter& p, int cell) override;
    std::vector<std::pair<QColor, QString>> legend() const override;
};

class CGasTimesBarDisplay : public CBarDisplayBase {
public:
    explicit CGasTimesBarDisplay(QWidget* parent = nullptr);
    bool setValue(int cell, double ms);
    double value(int cell) const { return cellValue(cell, 0); }

protected:
    void paintCell(QPainter& p, int cell) override;
};
