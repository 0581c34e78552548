/*
 * Paints an SVG scaled to the widget's size, keeping its aspect ratio and centred. It also holds
 * the one-time initialisation of the compiled-in resources.
 */
#include "controls/svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

CSvgPicture::CSvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), m_svg(new QSvgRenderer(resource, this)) {}

bool CSvgPicture::isValid() const { return m_svg->isValid(); }

void CSvgPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QSizeF s = m_svg->defaultSize();
    if (s.isEmpty())
        return;
    // Example: a 100×50 picture in an 80×80 widget scales to 80×40 and is placed at y 20.
    s.scale(size(), Qt::KeepAspectRatio);
    QRectF target((width() - s.width()) / 2.0, (height() - s.height()) / 2.0, s.width(), s.height());
    m_svg->render(&p, target);
}

// Q_INIT_RESOURCE may not be used inside a namespace, so it is wrapped in a file-scope function.
static void initResourcesOutsideNamespace() { Q_INIT_RESOURCE(resources); }

void initGuiResources() {
    // After the first call, later calls do nothing.
    static bool done = false;
    if (!done) {
        initResourcesOutsideNamespace();
        done = true;
    }
}
