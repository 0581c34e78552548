#pragma once
// A round lamp: lit in its colour, dark grey when off.

#include <QColor>
#include <QWidget>

class CLed : public QWidget {
public:
    explicit CLed(QWidget* parent = nullptr);
    void setOn(bool on);
    bool isOn() const { return m_on; }
    void setColor(const QColor& color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_on = false;
    QColor m_color{0, 200, 0};
};
