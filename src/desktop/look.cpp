/*
 * Gives the application its look: apply() installs a style built on Fusion, the font, the window
 * icon and Qt's Italian texts, and the other functions serve single widgets. The style paints
 * buttons, fields, text areas and scroll bars with draw_panel(), which puts a panel together from
 * a small picture. That picture and the icons' pixmaps come from kept_drawing(), which shares them
 * through QPixmapCache, so each key must name everything its drawing depends on. apply() needs an
 * existing QApplication.
 */
#include "desktop/look.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTranslator>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <functional>

namespace torvela::look {
namespace {

constexpr QColor disabled_ink{0x8A, 0x97, 0x9C};
constexpr int field_height = 26;
constexpr int button_height = 34;

QPalette palette()
{
    QPalette colours{paper, desk};
    colours.setColor(QPalette::Base, paper);
    colours.setColor(QPalette::AlternateBase, locked);
    colours.setColor(QPalette::Highlight, accent);
    colours.setColor(QPalette::HighlightedText, paper);
    colours.setColor(QPalette::Link, accent);
    // setColor() without a group sets the role for all groups, so the disabled colour has to
    // follow it; the other way round it would be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colours.setColor(role, ink);
        colours.setColor(QPalette::Disabled, role, disabled_ink);
    }
    colours.setColor(QPalette::Disabled, QPalette::Base, locked);
    colours.setColor(QPalette::Disabled, QPalette::Button, locked);
    colours.setColor(QPalette::Disabled, QPalette::Highlight, edge);
    return colours;
}

/// Fusion, flattened.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    using QProxyStyle::polish;

    /// The colours are the style's own rather than set on the application, so that every widget
    /// shares one palette and Fusion's drawings, cached by palette, serve every field alike.
    void polish(QPalette& colours) override
    {
        colours = palette();
        // Each setColor() marks its role as set explicitly. With the mask cleared these colours
        // are mere defaults, to which a widget's own are added.
        colours.setResolveMask(0);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const bool focused = option->state & State_HasFocus;
        const bool enabled = option->state & State_Enabled;
        if (element == PE_PanelButtonCommand) {
            // The order decides: a pressed button under the mouse gets 118, not 106. A disabled
            // one ignores the mouse, and darker(100) leaves the colour as it is.
            const int shade = option->state & State_Sunken                 ? 118
                              : enabled && option->state & State_MouseOver ? 106
                                                                           : 100;
            const QColor fill = option->palette.color(QPalette::Button).darker(shade);
            // A dark button is bordered in its own colour, so focus cannot show there; the inner
            // ring shows it, in paper on dark and in accent on light, but only when the focus came
            // by keyboard.
            const bool dark = fill.lightness() < 128;
            draw_panel(*painter, option->rect, fill, dark ? fill : focused ? accent : edge);
            if (focused && option->state & State_KeyboardFocusChange)
                draw_panel(*painter, option->rect.adjusted(2, 2, -2, -2), Qt::transparent,
                           dark ? paper : accent, 2);
        } else if (element == PE_PanelLineEdit && has_frame(option)) {
            // Focus comes first, then whether the field can be edited: a disabled or read-only one
            // gets the fainter border.
            const bool open = enabled && !(option->state & State_ReadOnly);
            draw_panel(*painter, option->rect, option->palette.color(QPalette::Base),
                       focused ? accent
                       : open  ? edge
                               : rule);
        } else if (element == PE_Frame && is_text_area(widget)) {
            draw_panel(*painter, option->rect, option->palette.color(QPalette::Base),
                       focused ? accent : edge);
        } else if (element != PE_FrameFocusRect || !widget || !widget->inherits("QPushButton")) {
            // Fusion draws the rest, except the focus rectangle of a push button, which the ring
            // above replaces.
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonLabel || button->icon.isNull() || button->text.isEmpty()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The option is const and belongs to the caller, so the blank goes into a copy.
        QStyleOptionButton spaced = *button; // Fusion sets a caption hard against its icon.
        spaced.text.prepend(u' ');
        QProxyStyle::drawControl(element, &spaced, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The places come from subControlRect(), which also decides what a click hits, so the
        // drawing and the mouse agree.
        const auto part = [&](SubControl which) {
            return subControlRect(control, option, which, widget);
        };
        const auto arrow = [&](SubControl which, const QString& name) {
            QRect place{0, 0, 16, 16};
            place.moveCenter(part(which).center());
            icon(name, ink).paint(painter, place);
        };
        const bool across = bar->orientation == Qt::Horizontal;
        const QColor handle = bar->state & (State_HasFocus | State_Sunken) ? accent : edge;
        // The groove comes first, because the handle and the arrows are painted over it.
        draw_panel(*painter, bar->rect, across ? paper : locked, across ? rule : locked, 3);
        draw_panel(*painter, part(SC_ScrollBarSlider).adjusted(3, 3, -3, -3), handle, handle, 3);
        arrow(SC_ScrollBarSubLine, across ? "previous" : "up");
        arrow(SC_ScrollBarAddLine, across ? "next" : "down");
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        // Contents 50 wide give 78 and are raised to 84; 70 wide give 98. The same goes for the
        // height: 16 + 8 = 24 is raised to 34.
        if (type == CT_PushButton)
            return {qMax(contents.width() + 28, 84), qMax(contents.height() + 8, button_height)};
        // The three kinds of field share one rule, so they line up in a row: a font 15 high gives
        // 21, raised to 26, and one 24 high gives 30.
        if (type == CT_LineEdit || type == CT_ComboBox || type == CT_SpinBox)
            return {size.width(), qMax(option->fontMetrics.height() + 6, field_height)};
        return size;
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        // A Frame draws its own title and keeps its own margins.
        if (control == CC_GroupBox && part == SC_GroupBoxContents)
            return option->rect;
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        // At a fractional scale the text's background would cover a frame one pixel wide.
        if (metric == PM_DefaultFrameWidth && is_text_area(widget))
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_LineEdit_PasswordCharacter:
            return '*';
        // Without this hint a combo box opens a list below itself instead of a menu laid over its
        // current entry.
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
            return false;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

private:
    static bool is_text_area(const QWidget* widget)
    {
        return widget && widget->inherits("QPlainTextEdit");
    }

    static bool has_frame(const QStyleOption* option)
    {
        // A field set to have no frame has a line width of 0; it is left to Fusion.
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        return frame && frame->lineWidth > 0;
    }
};

/// What `draw` paints on a transparent picture of that size, drawn the first time and then kept.
QPixmap kept_drawing(const QString& key, QSize size,
                     const std::function<void(QPainter&, const QRect&)>& draw)
{
    QPixmap drawn;
    // The cache may drop a picture when it is full; then it is simply drawn again.
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap{size};
        drawn.fill(Qt::transparent);
        QPainter painter{&drawn};
        draw(painter, drawn.rect());
        // The painter must let go of the pixmap before the cache takes its copy.
        painter.end();
        QPixmapCache::insert(key, drawn);
    }
    return drawn;
}

/// Draws an icon's "currentColor" in a given colour, at whatever size is asked for.
class IconEngine : public QIconEngine {
public:
    IconEngine(QString name, QColor colour) : name_(std::move(name)), colour_(colour) {}

    QIconEngine* clone() const override { return new IconEngine{name_, colour_}; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The icons are compiled in as resources, so a missing one is a wrong name in the code and
        // ends the program at the first painting.
        QFile file{":/icons/" + name_ + ".svg"};
        if (!file.open(QIODevice::ReadOnly))
            qFatal("There is no icon %s", qPrintable(name_));
        const QColor colour = mode == QIcon::Disabled ? disabled_ink : colour_;
        // The colour is written into the SVG's text before it is parsed. name() has the form
        // #rrggbb, so any transparency of the colour is lost.
        QSvgRenderer{file.readAll().replace("currentColor", colour.name().toLatin1())}.render(
            painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // A key reads like "up#rrggbb/16x16/0", where 0 is the normal mode. The state is left out
        // because paint() ignores it.
        const QString key = name_ + colour_.name() +
                            QString::asprintf("/%dx%d/%d", size.width(), size.height(), mode);
        return kept_drawing(key, size, [&](QPainter& painter, const QRect& rect) {
            paint(&painter, rect, mode, state);
        });
    }

private:
    QString name_;
    QColor colour_;
};

QFont plain_font(int pixels)
{
    QFont font{"Liberation Sans"};
    // The hint steers Qt to a similar font where this family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

/// A rounded panel, drawn as a path.
void paint_panel(QPainter& painter, const QRect& rect, QColor fill, QColor border, int radius)
{
    const auto outline = [&](qreal inset) {
        // The corner shrinks with the inset, which keeps the outlines concentric: for radius 3 it
        // is 3.5 at the edge, 3 half a pixel in, and 2.5 at the inside of the border.
        const qreal corner = radius + 0.5 - inset;
        QPainterPath path;
        path.addRoundedRect(QRectF{rect}.adjusted(inset, inset, -inset, -inset), corner, corner);
        return path;
    };
    // The border is filled as a ring: a smooth pen goes pixel by pixel, at three times the cost.
    QPainterPath ring = outline(0);
    // A path fills by the odd-even rule, so the second outline cuts a hole in the first and leaves
    // a ring one pixel wide.
    ring.addPath(outline(1));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill reaches to the middle of the border, so that no background shines through between
    // the two smoothed edges.
    painter.fillPath(outline(0.5), fill);
    painter.fillPath(ring, border);
    painter.restore();
}

} // namespace

// The caller must hold on to the thread: a jthread joins when destroyed, so dropping the result
// would wait for the reading at once.
std::jthread read_font_settings()
{
    // Qt reads them at the first text it lays out, and finds them read.
    return std::jthread{[] { FcInit(); }};
}

void apply()
{
    QApplication::setApplicationName("TORVELA");
    QApplication::setStyle(new Style);
    QApplication::setFont(plain_font(13));
    // In one size, or Qt draws it in four before it shows the first window.
    QApplication::setWindowIcon(icon("torvela").pixmap(64));

    // For what Qt shows by itself: calendars and the text boxes' menus.
    QLocale::setDefault({QLocale::Italian, QLocale::Italy});
    // Installing a translator does not hand over its ownership; as a child of the application it
    // lives as long as it is needed. If the file is not found, Qt's texts stay untranslated.
    auto* italian = new QTranslator{qApp};
    if (italian->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(italian);
}

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

QFont title_font()
{
    return bold(plain_font(20));
}

QFont heading_font()
{
    return bold(plain_font(11));
}

QFont fixed_font(int pixels)
{
    QFont font{QStringList{"Courier New", "Liberation Mono"}};
    // Each character keeps its cell, so the text needs no shaping: a long list paints sooner.
    font.setStyleHint(QFont::Monospace, QFont::PreferNoShaping);
    font.setPixelSize(pixels);
    return font;
}

QIcon icon(const QString& name, QColor colour)
{
    // An empty name gives a null icon, where an engine would end the program for want of a file.
    // The QIcon owns its engine.
    return name.isEmpty() ? QIcon{} : QIcon{new IconEngine{name, colour}};
}

void set_colour(QWidget& widget, QPalette::ColorRole role, QColor colour)
{
    QPalette colours = widget.palette();
    // The disabled group is left alone, so a widget with its own colour still turns grey when
    // disabled.
    colours.setColor(QPalette::Active, role, colour);
    colours.setColor(QPalette::Inactive, role, colour);
    widget.setPalette(colours);
}

void set_disabled_ink(QWidget& widget, QColor colour)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, colour);
    widget.setPalette(colours);
}

void draw_panel(QPainter& painter, const QRect& rect, QColor fill, QColor border, int radius)
{
    // Outside the corners a panel is the same from one end to the other: it is put together from
    // a small one, drawn once, with its corners kept and its middle row and column stretched.
    const int corner = radius + 1;
    // For radius 3 the corner is 4 and the side 9: two corners and a middle of one pixel. A
    // rectangle smaller than that has no room for both corners.
    const int side = 2 * corner + 1;
    // Under scaling or rotation the small picture's pixels would be enlarged or turned, so the
    // panel is painted directly.
    if (painter.deviceTransform().type() > QTransform::TxTranslate || rect.width() < side ||
        rect.height() < side) {
        paint_panel(painter, rect, fill, border, radius);
        return;
    }
    // The size of the panel is not in the key: panels of one fill, border and radius share a
    // picture, whose side follows from the radius.
    const QPixmap small = kept_drawing(
        QStringLiteral("panel/%1/%2/%3").arg(fill.rgba()).arg(border.rgba()).arg(radius),
        {side, side}, [&](QPainter& on_small, const QRect& whole) {
            paint_panel(on_small, whole, fill, border, radius);
        });

    // For radius 3, left 10 and width 100, the left corner covers 10 to 13, the middle starts at
    // 14 and is 92 long, and the right corner starts at 109 + 1 - 4 = 106, just where the middle
    // ends. QRect's right() is the last pixel inside, hence the + 1.
    const struct {
        int from, size, to, length;
    } across[] = {{0, corner, rect.left(), corner},
                  {corner, 1, rect.left() + corner, rect.width() - 2 * corner},
                  {corner + 1, corner, rect.right() + 1 - corner, corner}},
      down[] = {{0, corner, rect.top(), corner},
                {corner, 1, rect.top() + corner, rect.height() - 2 * corner},
                {corner + 1, corner, rect.bottom() + 1 - corner, corner}};
    painter.save();
    // Smoothing would blend the stretched middle pixel with the corners beside it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const auto& column : across) {
        for (const auto& row : down)
            painter.drawPixmap(QRect{column.to, row.to, column.length, row.length}, small,
                               QRect{column.from, row.from, column.size, row.size});
    }
    painter.restore();
}

} // namespace torvela::look
