#pragma once
// The dashboard's drawing: three dials in a row (engine speed, gas temperature, gas
// pressure), the injection-time bars of every cylinder below them and the lambda
// read-outs in the bars' legend row.

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "controls/bardisplay.h"
#include "controls/clock.h"
#include "screens/stripformat.h"

class CLambdaReadout;
class CLiveMark;
class QComboBox;
class QLabel;

class CAnalogDisplay : public QWidget {
public:
    explicit CAnalogDisplay(QWidget* parent = nullptr);

    // Lays the dials out in a row of squares centred in the width (280 of every 540
    // pixels of height, at most a third of the width each) and the bar chart below
    // them with the given cell count; the bars keep their values unless the count
    // changes.
    void layoutDisplay(int cellCount);

    void setEngineSpeed(double rpm) { m_rpm->setValue(rpm); }
    void setGasTempr(double c) { m_tempr->setValue(c); }
    void setPressure(double kpa) { m_press->setValue(kpa); }
    bool setCylinder(int cell, double petrolMs, double lpgMs) {
        return m_bars->setValues(cell, petrolMs, lpgMs);
    }

    // The lambda read-outs in the bars' legend row: lambda 1, and lambda 2 when
    // the readings hold it.
    void setLambda(const std::vector<SLambdaReading>& readings);
    CLambdaReadout* lambdaReadout(int probe) const { return m_lambda[probe == 2 ? 1 : 0]; }

    CRPMClock* rpmClock() const { return m_rpm; }
    CTemprLPGClock* temprClock() const { return m_tempr; }
    CPressClock* pressClock() const { return m_press; }
    CInjTimesBarDisplay* bars() const { return m_bars; }
    // The fitter's choice of the bars' full scale: 0 fitted to the values, or
    // an entry of kBarScales, kept in the store the screen hands in (it
    // outlives the screen), else in the display itself.
    QComboBox* scaleBox() const { return m_scaleBox; }
    void setBarScale(double choice);
    void useScaleStore(double& store);
    // Texts in the current language.
    void retranslate();
    // The marks over the dials and bars: values that stopped coming greyed,
    // with the text of their age (empty: live); the demonstration's mark.
    void setLiveMark(const QString& staleText, bool demo);
    QString staleText() const;
    bool demoShown() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    CRPMClock* m_rpm;
    CTemprLPGClock* m_tempr;
    CPressClock* m_press;
    CInjTimesBarDisplay* m_bars;
    QLabel* m_scaleLabel;
    QComboBox* m_scaleBox;
    std::array<CLambdaReadout*, kLambdaProbeCount> m_lambda{};
    CLiveMark* m_mark;
    double m_ownChoice = 0.0;  // fitted to the values until a choice
    double* m_choice = &m_ownChoice;
};
