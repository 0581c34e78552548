#pragma once
// A picture drawn from SVG at whatever size the widget has, keeping its shape.

#include <QWidget>

class QSvgRenderer;

class CSvgPicture : public QWidget {
public:
    CSvgPicture(const QString& resource, QWidget* parent = nullptr);
    bool isValid() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSvgRenderer* m_svg;
};

// Makes the pictures compiled into the program available (the window's library is static).
void initGuiResources();
