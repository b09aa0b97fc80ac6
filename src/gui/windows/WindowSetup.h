#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace talvane {

enum class MinimiseButton { No, Yes };

// What every window of the program shares: its name, caption, icon and font,
// and a fixed border with a close box (and a minimise button where asked).
void setUpWindow(QWidget* window, const char* objectName, const QString& caption,
                 MinimiseButton minimise = MinimiseButton::No, Qt::WindowType kind = Qt::Window);

// Puts a window of its final size at a position, or, where part of it would
// lie outside the screen's available area (a small screen, a large scale),
// just inside that area. Each time the window is shown it first makes room
// for its texts (TextRoom.h) and, where it grew, is put there again.
void placeOnScreen(QWidget* window, QPoint position);
// The same for a window centred on the screen.
void placeCentred(QWidget* window);

// Sets a window's texts now, and again each time the language changes, after
// which the window makes room for them anew (TextRoom.h): what the texts of
// the language before needed is given back first. A window on the screen stays
// where it stands.
void translateTexts(QWidget* window, std::function<void()> setTexts);

// Makes a caption's font a little smaller until it fits its control, for where
// the fonts at hand are wider than those the layout was made for.
void fitCaption(QWidget* widget);

} // namespace talvane
