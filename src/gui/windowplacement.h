#pragma once
// Where the window was: its size, position, screen and whether it was
// maximised, kept in the registry ("Window placement") between runs.

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

struct SWindowPlacement {
    QRect geometry;   // the frame's top-left corner and the inside's size, desktop coordinates
    QString screen;   // the screen's name
    bool maximized = false;
};

QString placementText(const SWindowPlacement& p);
std::optional<SWindowPlacement> placementFromText(const QString& text);

struct SScreenArea {
    QString name;
    QRect available;  // the work area (the screen less panels)
};

// Where a remembered placement goes on the screens there are now: on its own
// screen when that is still there, else on the screen it overlaps most; its
// size kept within that screen's work area and moved inside it. Nothing when
// no screen would show it (it is then placed as at a first start).
std::optional<SWindowPlacement> fitPlacement(const SWindowPlacement& p, const std::vector<SScreenArea>& screens);

// A first start (nothing stored) on a work area up to kSmallScreenWidth wide
// opens maximised: the window's design size leaves no room to spare there.
inline constexpr int kSmallScreenWidth = 1366;
bool firstStartMaximized(int workAreaWidth);

std::optional<SWindowPlacement> storedPlacement();
void storePlacement(const SWindowPlacement& p);

// The window's placement now (its normal geometry when maximised).
SWindowPlacement placementOf(const QWidget* window);
// Puts the window where the registry says, fitted to the screens there are now;
// false when nothing usable is stored.
bool restorePlacement(QWidget* window);
