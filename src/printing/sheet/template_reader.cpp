/*
 * Turns the XML into a Sheet in one forward pass. A single stream position is shared by the whole
 * Reader: children steps through the elements, the read_ methods handle the one it stands on, and
 * the small attribute getters see only that element, so attributes must be read before descending.
 * Styles are copied by id as rows and cells are met, which means they have to precede the
 * worksheet. The sheet is handed out only at the end, when the worksheet was found and the XML had
 * no error.
 */
#include "printing/sheet/template_reader.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>

namespace torvela::sheet {
namespace {

// Spreadsheet applications describe their whole grid, a million empty rows included.
constexpr int last_row = 2000;
constexpr int last_column = 64;

constexpr double points_per_inch = 72;

class Reader {
public:
    explicit Reader(const QByteArray& xml) : xml_(xml) {}

    std::optional<Sheet> read(QStringView worksheet);

private:
    // Attributes of the current element, whatever their prefix.
    std::optional<QString> text(QStringView name) const;
    std::optional<double> length(QStringView name) const;
    bool flag(QStringView name, bool otherwise) const;
    int count(QStringView name, int otherwise) const;
    QColor colour(QColor otherwise) const;
    std::optional<Style> style(QStringView name = u"StyleID") const;

    /// Calls back on each child element, and then moves past whatever was left unread of it.
    template <class Visit>
    void children(Visit visit);
    bool at(QStringView element) const { return xml_.name() == element; }

    void read_style();
    void read_font(Font& font) const;
    void read_alignment(Style& style) const;
    void read_border(Style& style) const;
    void read_table();
    int read_column(int previous);
    int read_row(int previous);
    int read_cell(int row, int previous);
    void read_page_setup();

    QXmlStreamReader xml_;
    QHash<QString, Style> styles_;
    std::array<int, last_column + 1> merged_down_to_{}; ///< by column, the last row taken so far
    Sheet sheet_;
};

std::optional<QString> Reader::text(QStringView name) const
{
    for (const QXmlStreamAttribute& attribute : xml_.attributes()) {
        if (attribute.name() == name)
            return attribute.value().toString();
    }
    return {};
}

std::optional<double> Reader::length(QStringView name) const
{
    constexpr double longest = 2000;
    bool read = false;
    const double value = text(name).value_or("").toDouble(&read);
    return read && value >= 0 && value <= longest ? std::optional{value} : std::nullopt;
}

bool Reader::flag(QStringView name, bool otherwise) const
{
    const auto value = text(name);
    return value ? *value == "1" : otherwise;
}

int Reader::count(QStringView name, int otherwise) const
{
    const auto value = text(name);
    // An oversized number becomes 2001, one past the last row, so callers still see that it is out
    // of range and their sums cannot overflow. Text that is not a number counts as 0.
    return value ? std::clamp(value->toInt(), 0, last_row + 1) : otherwise;
}

QColor Reader::colour(QColor otherwise) const
{
    const QColor value = QColor::fromString(text(u"Color").value_or(""));
    return value.isValid() ? value : otherwise;
}

std::optional<Style> Reader::style(QStringView name) const
{
    const auto found = styles_.find(text(name).value_or(""));
    return found == styles_.end() ? std::nullopt : std::optional{*found};
}

template <class Visit>
void Reader::children(Visit visit)
{
    while (xml_.readNextStartElement()) {
        visit();
        // A visitor that read its element to the end leaves the reader on the end tag; skipping
        // then would swallow the rest of the parent.
        if (xml_.isStartElement())
            xml_.skipCurrentElement();
    }
}

std::optional<Sheet> Reader::read(QStringView worksheet)
{
    if (!xml_.readNextStartElement() || !at(u"Workbook"))
        return {};
    bool found = false;
    children([&] {
        if (at(u"Styles")) {
            children([&] { read_style(); });
        } else if (at(u"Worksheet") && text(u"Name") == worksheet) {
            found = true;
            children([&] {
                if (at(u"Table"))
                    read_table();
                else if (at(u"WorksheetOptions"))
                    children([&] { read_page_setup(); });
            });
        }
    });
    return found && !xml_.hasError() ? std::optional{std::move(sheet_)} : std::nullopt;
}

void Reader::read_style()
{
    const QString id = text(u"ID").value_or("");
    // A style starts from its parent or else from the default read so far, so both must come
    // earlier in the XML to count.
    Style read = style(u"Parent").value_or(sheet_.defaults.style);
    children([&] {
        if (at(u"Font"))
            read_font(read.font);
        else if (at(u"Alignment"))
            read_alignment(read);
        else if (at(u"Borders"))
            children([&] { read_border(read); });
    });
    styles_[id] = read;
    if (id == "Default")
        sheet_.defaults.style = read;
}

void Reader::read_font(Font& font) const
{
    // Name and size carry over from the inherited font when left out, whereas bold, italic,
    // underline and colour go back to plain black.
    font = {.name = text(u"FontName").value_or(font.name),
            .size = std::max(1.0, length(u"Size").value_or(font.size)),
            .bold = flag(u"Bold", false),
            .italic = flag(u"Italic", false),
            .underline = text(u"Underline").value_or("None") != "None",
            .colour = colour(Qt::black)};
}

void Reader::read_alignment(Style& style) const
{
    const auto horizontal = text(u"Horizontal");
    const auto vertical = text(u"Vertical");
    style.horizontal = horizontal == "Right"    ? Qt::AlignRight
                       : horizontal == "Center" ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
    style.vertical = vertical == "Top"      ? Qt::AlignTop
                     : vertical == "Center" ? Qt::AlignVCenter
                                            : Qt::AlignBottom;
    style.wrap = flag(u"WrapText", false) || horizontal == "Justify";
    style.shrink = flag(u"ShrinkToFit", false);
}

void Reader::read_border(Style& style) const
{
    // The weights 0 to 3 are a hairline and lines of one to three pixels.
    const bool drawn = text(u"LineStyle").value_or("None") != "None";
    // Weight 2 gives 1.5 points; weight 0, or none, gives the 0.25 of a hairline. A side without a
    // line gets width 0, which also clears a border taken from the parent style.
    const double width = std::clamp(0.75 * length(u"Weight").value_or(0), 0.25, 2.25);
    const Border border{drawn ? width : 0, colour(Qt::black)};

    const auto position = text(u"Position");
    if (position == "Left")
        style.left = border;
    else if (position == "Top")
        style.top = border;
    else if (position == "Right")
        style.right = border;
    else if (position == "Bottom")
        style.bottom = border;
}

// Columns have to come before rows, because a cell without a style of its own takes that of its
// row or column at the moment it is made.
void Reader::read_table()
{
    Sheet::Defaults& defaults = sheet_.defaults;
    defaults.row_height = length(u"DefaultRowHeight").value_or(defaults.row_height);
    defaults.column_width = length(u"DefaultColumnWidth").value_or(defaults.column_width);
    int column = 0;
    int row = 0;
    children([&] {
        if (at(u"Column"))
            column = read_column(column);
        else if (at(u"Row"))
            row = read_row(row);
    });
}

// Each of the next three takes the last number used so far, and returns the last that it covers.

int Reader::read_column(int previous)
{
    // Index 3 with Span 2 covers columns 3 to 5, and a next column without an index is 6. With an
    // index past 64 the loop makes no turn.
    const int first = std::max(1, count(u"Index", previous + 1));
    const int last = std::min(first + count(u"Span", 0), last_column);
    for (int number = first; number <= last; ++number)
        sheet_.column(number) = {length(u"Width"), style()};
    return last;
}

int Reader::read_row(int previous)
{
    const int first = std::max(1, count(u"Index", previous + 1));
    const int last = std::min(first + count(u"Span", 0), last_row);
    if (first > last)
        return last;

    const Row row{length(u"Height"), flag(u"AutoFitHeight", true), style()};
    // Each row of the span gets the height and style, but the cells go to the first one only. This
    // assignment replaces the whole row, so it must come before its cells are read.
    for (int number = first; number <= last; ++number)
        sheet_.row(number) = row;
    int column = 0;
    children([&] {
        if (at(u"Cell"))
            column = read_cell(first, column);
    });
    return last;
}

int Reader::read_cell(int row, int previous)
{
    // LibreOffice gives no index to a cell that follows a merge coming down from the rows above.
    int next = previous + 1;
    // After a cell in column 2 of row 3 with MergeDown 2, the entry for column 2 is 5, so in row 4
    // a cell without an index that follows column 1 goes to column 3.
    while (next <= last_column && merged_down_to_[next] >= row)
        ++next;
    const int first = std::max(1, count(u"Index", next));
    const int last = std::min(first + count(u"MergeAcross", 0), last_column);
    if (first > last)
        return last;

    Cell& cell = sheet_.cell(row, first);
    cell.style = style().value_or(cell.style);
    cell.columns = last - first + 1;
    cell.rows = count(u"MergeDown", 0) + 1;
    for (int column = first; column <= last; ++column)
        merged_down_to_[column] = std::max(merged_down_to_[column], row + cell.rows - 1);
    children([&] {
        // Rich text inside Data is flattened; without this option a child element would be an
        // error and the whole template would be refused.
        if (at(u"Data"))
            cell.text = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
    });
    return last;
}

void Reader::read_page_setup()
{
    if (!at(u"PageSetup"))
        return;
    PageSetup& page = sheet_.page;
    const auto margin = [this](QStringView side, double otherwise) {
        // Inches become points, at most 216 a side, which leaves 163 of A4's 595 points between
        // two such margins.
        constexpr double widest = 3;
        const auto inches = length(side);
        return inches ? std::min(*inches, widest) * points_per_inch : otherwise;
    };
    children([&] {
        if (at(u"Layout")) {
            // A Layout element settles the orientation as portrait unless it says Landscape;
            // without one the sheet's width decides later.
            page.orientation = text(u"Orientation") == "Landscape" ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait;
            page.centred = flag(u"CenterHorizontal", false);
        } else if (at(u"PageMargins")) {
            const QMarginsF& usual = page.margins;
            // The new margins are complete before they are assigned, so `usual` still gives the
            // old values for sides that are missing.
            page.margins = {margin(u"Left", usual.left()), margin(u"Top", usual.top()),
                            margin(u"Right", usual.right()), margin(u"Bottom", usual.bottom())};
        }
    });
}

} // namespace

std::optional<Sheet> read_template(const QByteArray& xml, QStringView worksheet)
{
    return Reader{xml}.read(worksheet);
}

} // namespace torvela::sheet
