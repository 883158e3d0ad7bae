/*
 * Shows texts, pictures and titled panels in the program's look. Frame paints itself entirely: its
 * constructor reserves room for the title in the layout's margins, and paintEvent() draws the
 * title there, so the two must change together.
 */
#include "desktop/label.h"

#include "desktop/look.h"

#include <QLayout>
#include <QPainter>

namespace torvela {
namespace {

constexpr int padding = 12;
constexpr int title_height = 20;

} // namespace

Label::Label(QWidget* parent, const QString& text) : Chainable(parent)
{
    // Otherwise a text that looks like HTML would be rendered as such.
    setTextFormat(Qt::PlainText);
    setText(text);
    keep_room_when_hidden(*this);
}

Label& Label::title()
{
    setFont(look::title_font());
    set_text_colour(look::accent);
    return *this;
}

Label& Label::subtitle()
{
    set_text_colour(look::faint_ink);
    return *this;
}

Label& Label::bold()
{
    setFont(look::bold(font()));
    return *this;
}

Label& Label::warning()
{
    set_text_colour(look::alarm);
    return bold();
}

Label& Label::wrapping()
{
    setWordWrap(true);
    return *this;
}

Label& Label::picture(const QString& icon, int side)
{
    // At a ratio of 2, a side of 16 asks for 32 real pixels, so the picture stays sharp.
    setPixmap(look::icon(icon).pixmap({side, side}, devicePixelRatioF()));
    setFixedSize(side, side);
    return *this;
}

void Label::set_text_colour(QColor colour)
{
    look::set_colour(*this, QPalette::WindowText, colour);
}

Frame::Frame(QWidget* parent, const QString& title, QLayout* content) : Chainable(title, parent)
{
    // With a title the content starts 20 pixels below the spacing, without one 2.
    content->setContentsMargins(padding, look::spacing + (title.isEmpty() ? 2 : title_height),
                                padding, look::spacing + 2);
    setLayout(content);
    set_back_colour(look::paper);
    keep_room_when_hidden(*this);
}

void Frame::set_back_colour(QColor colour)
{
    // The Light role carries the colour to paintEvent(), which fills the panel with it.
    look::set_colour(*this, QPalette::Light, colour);
}

QSize Frame::minimumSizeHint() const
{
    // Measured in the font that paintEvent() uses; a title 100 pixels wide needs at least 124.
    const int title_width = QFontMetrics{look::heading_font()}.horizontalAdvance(title());
    return QWidget::minimumSizeHint().expandedTo({title_width + 2 * padding, 0});
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    look::draw_panel(painter, rect(), palette().color(QPalette::Light), look::rule, 6);
    painter.setFont(look::heading_font());
    painter.setPen(isEnabled() ? look::accent : look::faint_ink);
    painter.drawText(QRect{padding, 5, width() - 2 * padding, title_height},
                     Qt::AlignVCenter | Qt::TextDontClip, title());
}

} // namespace torvela
