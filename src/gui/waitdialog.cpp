/*
 * Draws a framed, borderless box with a fitted text above a track in which a highlighted block
 * sweeps from left to right. A 60 ms timer advances a phase from 0 to 99 and repaints. The timer
 * runs only while the box is visible, because the show and hide events start and stop it. popUp
 * sizes the box and its font by the screen scale and centres it before showing it.
 */
#include "waitdialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "controls/fittext.h"
#include "qtscale.h"
#include "theme.h"

CWaitDialog::CWaitDialog(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_anim(new QTimer(this)) {
    // The box takes no focus when shown, so the owner window keeps keyboard input while it is up.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_anim->setInterval(60);
    QObject::connect(m_anim, &QTimer::timeout, this, [this] {
        // One sweep is 100 ticks of 60 ms, six seconds, and then the phase wraps to 0.
        m_phase = (m_phase + 1) % 100;
        update();
    });
}

void CWaitDialog::setText(const QString& text) {
    m_text = text;
    update();
}

void CWaitDialog::popUp() {
    const CScreenInfo& s = screenInfo();
    resize(s.scaleX(420), s.scaleY(110));
    QFont f = font();
    f.setPixelSize(scaledFontPixels(-15));
    setFont(f);
    QRect area;
    if (parentWidget() && parentWidget()->isVisible())
        area = parentWidget()->window()->geometry();
    else if (QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
    show();
    raise();
}

void CWaitDialog::showEvent(QShowEvent*) { m_anim->start(); }

void CWaitDialog::hideEvent(QHideEvent*) { m_anim->stop(); }

void CWaitDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    p.setPen(QPen(axisLineColor(palette()), 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    int barH = qMax(6, height() / 9);
    QRect textBox = r.adjusted(12, 8, -12, -(barH + 18));
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    drawFittedText(p, textBox, m_text, Qt::AlignCenter, true);
    QRect track(14, height() - barH - 12, width() - 28, barH);
    p.fillRect(track, palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(track.adjusted(0, 0, -1, -1));
    int blockW = track.width() / 4;
    // The block enters past the left edge and leaves at the right. With a track 400 wide, blockW
    // is 100: phase 0 gives left-100, phase 50 gives left+150 and phase 99 gives left+395.
    int x = track.left() + (track.width() + blockW) * m_phase / 100 - blockW;
    // The block is clipped to the inside of the track border; while it lies wholly outside the
    // track it has no width and is skipped.
    QRect block(qMax(track.left() + 1, x), track.top() + 1, 0, track.height() - 2);
    block.setRight(qMin(track.right() - 1, x + blockW));
    if (block.width() > 0)
        p.fillRect(block, palette().color(QPalette::Highlight));
}
