// The one look of all windows: colours, fonts, spacing, icons.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>

#include <thread>

class QPainter;
class QWidget;

namespace torvela::look {

inline constexpr QColor paper{0xFF, 0xFF, 0xFF};
inline constexpr QColor desk{0xEE, 0xF2, 0xF3};
inline constexpr QColor locked{0xF3, 0xF5, 0xF6};
inline constexpr QColor rule{0xD3, 0xDC, 0xDF};
inline constexpr QColor edge{0xB0, 0xBE, 0xC3};
inline constexpr QColor ink{0x1C, 0x28, 0x2C};
inline constexpr QColor faint_ink{0x4F, 0x60, 0x66};
inline constexpr QColor accent{0x1F, 0x6F, 0x78};
inline constexpr QColor accent_tint{0xE2, 0xEF, 0xF1};
inline constexpr QColor alarm{0xC0, 0x00, 0x00};
/// The back colour of a box that waits for something new.
inline constexpr QColor fresh{255, 255, 192};

inline constexpr int spacing = 8;
inline constexpr int margin = 14;

/// Starts reading the system's font settings, which the first window's first text would wait
/// for, on a thread of its own: the program meanwhile connects to the display. Call before the
/// application is made, and join before apply().
[[nodiscard]] std::jthread read_font_settings();

/// Sets the application's style, palette, font and language. Call once, before any window.
void apply();

QFont bold(QFont font);
QFont title_font();
QFont heading_font();
QFont fixed_font(int pixels = 13);

/// A file of resources/icons, without its extension, drawn in one colour. No name, no icon.
QIcon icon(const QString& name, QColor colour = accent);

/// Changes a colour of the enabled widget; disabled, it still greys like the others.
void set_colour(QWidget& widget, QPalette::ColorRole role, QColor colour);
/// The colour of its text while it is disabled, for what must still be read then.
void set_disabled_ink(QWidget& widget, QColor colour);

void draw_panel(QPainter& painter, const QRect& rect, QColor fill, QColor border, int radius = 4);

} // namespace torvela::look
