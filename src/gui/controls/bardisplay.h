#pragma once
// Bar charts of injection times, one cell per cylinder. CInjTimesBarDisplay shows a
// petrol bar (red) and an LPG bar (blue) side by side in each cell with both values
// written below; CGasTimesBarDisplay one red bar and one value per cell.

#include <QWidget>

#include <vector>

#include "screens/gaugegeometry.h"

class CBarDisplayBase : public QWidget {
public:
    // Gap between cells and margins in design pixels (scaled when laid out).
    CBarDisplayBase(int gap, int topMargin, int bottomMargin, int valuesPerCell, QWidget* parent);

    void setRange(double minimum, double maximum);
    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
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
    void layoutCells();

    std::vector<std::vector<double>> m_values;

private:
    int m_gap, m_top, m_bottom, m_perCell;
    double m_min = 0.0, m_max = 30.0;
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
};

class CGasTimesBarDisplay : public CBarDisplayBase {
public:
    explicit CGasTimesBarDisplay(QWidget* parent = nullptr);
    bool setValue(int cell, double ms);
    double value(int cell) const { return cellValue(cell, 0); }

protected:
    void paintCell(QPainter& p, int cell) override;
};
