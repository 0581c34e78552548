/*
 * Saves and restores the main window's geometry through one registry string. placementOf reads the
 * window, placementText turns the result into "x,y,width,height,maximized,screen" and
 * storePlacement writes it. At start, restorePlacement reads the string back, parses it with
 * placementFromText and fits it to the current screens with fitPlacement. It then applies the
 * size, the position and the maximised state.
 */
#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include "platform/registry.h"

namespace {
constexpr const char* kPlacementValue = "Window placement";
constexpr int kLeastSide = 200;  // a remembered window smaller than this is not kept
}  // namespace

QString placementText(const SWindowPlacement& p) {
    // The screen name goes last so that commas inside it survive, because the parser joins
    // everything after the fifth field back together.
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(p.geometry.x())
        .arg(p.geometry.y())
        .arg(p.geometry.width())
        .arg(p.geometry.height())
        .arg(p.maximized ? 1 : 0)
        .arg(p.screen);
}

std::optional<SWindowPlacement> placementFromText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    // A string of exactly five fields is accepted and gives an empty screen name.
    if (parts.size() < 5)
        return std::nullopt;
    int v[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // A width or height under 200 or over 20000 rejects the whole record, and the window then
    // opens as at a first start.
    if (v[2] < kLeastSide || v[3] < kLeastSide || v[2] > 20000 || v[3] > 20000)
        return std::nullopt;
    SWindowPlacement p;
    p.geometry = QRect(v[0], v[1], v[2], v[3]);
    p.maximized = v[4] != 0;
    p.screen = parts.mid(5).join(QLatin1Char(','));
    return p;
}

std::optional<SWindowPlacement> fitPlacement(const SWindowPlacement& p, const std::vector<SScreenArea>& screens) {
    const SScreenArea* target = nullptr;
    // The stored screen counts only if it still exists and the geometry still touches its work
    // area; when several screens share the name, the last one wins.
    for (const SScreenArea& s : screens)
        if (!p.screen.isEmpty() && s.name == p.screen && s.available.intersects(p.geometry))
            target = &s;
    if (!target) {
        long long best = 0;
        for (const SScreenArea& s : screens) {
            const QRect overlap = s.available.intersected(p.geometry);
            const long long area = static_cast<long long>(overlap.width()) * overlap.height();
            if (area > best) {
                best = area;
                target = &s;
            }
        }
        // A sliver on some screen does not count: the title bar must be reachable.
        if (target && best < static_cast<long long>(kLeastSide) * 60)
            target = nullptr;
    }
    if (!target || target->available.isEmpty())
        return std::nullopt;
    const QRect a = target->available;
    SWindowPlacement r = p;
    r.screen = target->name;
    QRect g = p.geometry;
    // The size is shrunk before the clamp, so the clamp range is never inverted. A 1200-wide
    // window at x 1900 on a 1920-wide area starting at 0 clamps to x 720.
    g.setWidth(std::min(g.width(), a.width()));
    g.setHeight(std::min(g.height(), a.height()));
    g.moveLeft(std::clamp(g.left(), a.left(), a.right() + 1 - g.width()));
    g.moveTop(std::clamp(g.top(), a.top(), a.bottom() + 1 - g.height()));
    r.geometry = g;
    return r;
}

bool firstStartMaximized(int workAreaWidth) { return workAreaWidth > 0 && workAreaWidth <= kSmallScreenWidth; }

std::optional<SWindowPlacement> storedPlacement() {
    const std::optional<std::string> v = CRegistryStore().getString(kPlacementValue);
    if (!v)
        return std::nullopt;
    return placementFromText(QString::fromStdString(*v));
}

void storePlacement(const SWindowPlacement& p) {
    CRegistryStore().setString(kPlacementValue, placementText(p).toStdString());
}

SWindowPlacement placementOf(const QWidget* window) {
    SWindowPlacement p;
    p.maximized = window->isMaximized();
    // The frame's corner (what move() takes) and the inside's size.
    p.geometry = QRect(window->pos(), window->size());
    // When maximised, the normal rectangle is what gets saved, and the maximised flag brings the
    // maximised state back on top of it.
    if (p.maximized && !window->normalGeometry().isEmpty())
        p.geometry = window->normalGeometry();
    if (const QScreen* s = window->screen())
        p.screen = s->name();
    return p;
}

bool restorePlacement(QWidget* window) {
    const std::optional<SWindowPlacement> stored = storedPlacement();
    if (!stored)
        return false;
    std::vector<SScreenArea> screens;
    for (QScreen* s : QGuiApplication::screens())
        screens.push_back({s->name(), s->availableGeometry()});
    const std::optional<SWindowPlacement> fitted = fitPlacement(*stored, screens);
    if (!fitted)
        return false;
    // Size and position are set before the maximised state, so leaving the maximised state later
    // returns to the fitted rectangle.
    window->resize(fitted->geometry.size());
    window->move(fitted->geometry.topLeft());
    if (fitted->maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}
