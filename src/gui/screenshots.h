#pragma once
// Renders every screen and the main dialogs to PNG files named
// <screen>_<language>_<width>x<height>.png, at the design size and at 800 x 580;
// or, for a given screen (its work area), the window at its start-up size there
// (<width>x<height> of the screen) and maximised (<width>x<height>-max); or, for a
// given window size, the window with that inside only (<width>x<height>).

#include <QSize>
#include <QString>
#include <QStringList>

// Returns the files written; empty when the directory cannot be made. `only`,
// when not empty, names the screens to render (as in the file names); the others
// are skipped, and so is the work of bringing them up.
QStringList renderScreenshots(const QString& directory, const QList<int>& languages,
                              const QSize& screen = QSize(), const QStringList& only = {},
                              const QSize& window = QSize());
