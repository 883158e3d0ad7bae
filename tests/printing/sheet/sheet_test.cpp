/*
 * Checks the two steps behind a printed page: read_template turns spreadsheet XML into a Sheet,
 * and lay_out turns a Sheet into pages of placed text. The reader is tested with one workbook full
 * of awkward constructs and with broken input. The layout tests build their sheets in code and
 * look at which texts land on which page, since overflow, wrapping, shrinking and page breaks all
 * show there.
 */
#include "printing/sheet/layout.h"
#include "printing/sheet/template_reader.h"
#include "support/printers.h"

namespace torvela::sheet {
namespace {

// The default and ss prefixes name the same namespace, so elements with and without the prefix are
// equivalent. A worksheet with another name comes first and must be passed over. The long row span
// starts at row 3 and ends at 3 + 1048573 = 1048576, the last row a worksheet can have, so the row
// after it has to be dropped.
const QByteArray workbook = R"(<Workbook xmlns="urn:s" xmlns:ss="urn:s" xmlns:x="urn:x">
 <Styles>
  <Style ss:ID="Default"><Font ss:FontName="Georgia" ss:Size="9"/></Style>
  <Style ss:ID="big"><Font ss:Size="20" ss:Bold="1"/><Interior ss:Color="#FF0000"/></Style>
  <Style ss:ID="boxed" ss:Parent="big">
   <Alignment ss:Horizontal="Right" ss:WrapText="1"/>
   <Borders><Border ss:Position="Top" ss:LineStyle="Continuous" ss:Weight="2"/></Borders>
  </Style>
 </Styles>
 <Worksheet ss:Name="Altro"><Table><Row><Cell><Data>no</Data></Cell></Row></Table></Worksheet>
 <ss:Worksheet ss:Name="Foglio1">
  <Table>
   <Column ss:Width="100" ss:Span="1"/><Column ss:StyleID="big" ss:Width="-5"/>
   <Row ss:Index="2" ss:Height="30">
    <Cell ss:MergeAcross="1" ss:StyleID="boxed"><ss:Data>a <B>b</B></ss:Data></Cell>
    <Cell ss:Formula="=1+1"><Comment><Data>aside</Data></Comment></Cell>
    <Cell><Data>d</Data></Cell>
   </Row>
   <Row ss:Height="14" ss:Span="1048573"/><Row><Cell><Data>too far</Data></Cell></Row>
  </Table>
  <x:WorksheetOptions><x:PageSetup>
   <x:Layout x:Orientation="Landscape"/><x:PageMargins x:Left="1"/>
  </x:PageSetup></x:WorksheetOptions>
 </ss:Worksheet>
</Workbook>)";

QStringList texts(const Page& page)
{
    QStringList found;
    for (const PlacedText& text : page.texts)
        found << text.text;
    return found;
}

/// Its columns hold ten characters each.
Sheet fixed_pitch_sheet()
{
    Sheet sheet;
    sheet.defaults.style.font.name = "Courier New";
    sheet.defaults.column_width = 65;
    return sheet;
}

TEST(TemplateReader, ReadsTheNamedWorksheetAsApplicationsWriteIt)
{
    const Sheet sheet = read_template(workbook, u"Foglio1").value();
    // Text inside nested markup is joined to "a b". Neither the comment's text nor the row beyond
    // the end is printed.
    EXPECT_EQ(texts(lay_out(sheet).pages.at(0)), (QStringList{"a b", "d"}));
    // The merged cell takes columns 1 and 2 and the formula cell column 3, which puts "d" in
    // column 4.
    EXPECT_EQ(sheet.text(2, 4), "d");
    EXPECT_EQ(sheet.column_width(2), 100);
    // A negative width is ignored in favour of the default.
    EXPECT_EQ(sheet.column_width(3), sheet.defaults.column_width);
    EXPECT_EQ(sheet.row_height(2), 30);
    EXPECT_EQ(sheet.row_height(900), 14);
    EXPECT_EQ(sheet.page.orientation, QPageLayout::Landscape);
    // The file gives margins in inches: 1 inch is 72 points.
    EXPECT_EQ(sheet.page.margins.left(), 72);

    const Style& boxed = sheet.style(2, 1);
    // The font name comes from the Default style, the bold type from the parent "big".
    EXPECT_EQ(boxed.font.name, "Georgia");
    EXPECT_TRUE(boxed.font.bold && boxed.wrap && boxed.horizontal == Qt::AlignRight);
    EXPECT_EQ(boxed.top.width, 1.5);
    // No cell exists here, so the style of the column applies.
    EXPECT_EQ(sheet.style(7, 3).font.size, 20);
}

TEST(TemplateReader, ACellWithoutAnIndexStepsPastAMergeFromAbove)
{
    // The merge covers rows 1 to 3 of columns 1 and 2. In row 3 the cell without an index
    // therefore starts at column 3, while in row 4 the merge is over and it starts at column 1.
    const QByteArray xml = R"(<Workbook><Worksheet Name="Foglio1"><Table>
     <Row><Cell MergeAcross="1" MergeDown="2"/></Row>
     <Row><Cell Index="1"/></Row>
     <Row><Cell><Data>beside</Data></Cell></Row>
     <Row><Cell><Data>below</Data></Cell></Row>
    </Table></Worksheet></Workbook>)";
    const Sheet sheet = read_template(xml, u"Foglio1").value();
    EXPECT_EQ(sheet.text(3, 3), "beside");
    EXPECT_EQ(sheet.text(4, 1), "below");
}

TEST(TemplateReader, RefusesATruncatedFileAndAMissingWorksheet)
{
    EXPECT_FALSE(read_template(workbook, u"Foglio2"));
    // Each shorter prefix lacks at least the final bracket and so is not complete XML. Length 0
    // covers the empty file; steps of 37 sample the rest.
    for (qsizetype length = 0; length < workbook.size(); length += 37)
        EXPECT_FALSE(read_template(workbook.first(length), u"Foglio1")) << length;
}

TEST(SheetLayout, TextRunsOverEmptyNeighboursAndStopsAtFullOnes)
{
    const QString letters = "abcdefghijklmnopqrst";
    Sheet sheet = fixed_pitch_sheet();
    sheet.write(1, 1, letters);
    // A neighbour holding only spaces counts as empty, so all 20 letters run across it.
    sheet.write(1, 2, "  ");
    sheet.write(2, 1, letters);
    sheet.write(2, 2, "=A1");
    sheet.set_row_height(2, 15);       // Fixed, so it is cut: at its least size, to lose the least.
    sheet.write(3, 1, "1.345.678,90"); // Set a little smaller rather than cut.
    sheet.write(3, 2, "x");
    // One row and two columns: the 20 characters of width hold "merged cells wrap" but not the
    // next word, and "hidden" lies under the merge.
    sheet.cell(4, 1) = {"merged cells wrap their words", sheet.defaults.style, 1, 2};
    sheet.write(4, 2, "hidden");
    sheet.write(5, 1, "this row may grow");
    sheet.write(5, 2, "y");

    // At the least size 13 characters fit into a column made for ten. The cut text therefore ends
    // at "m", and the 17 characters of row 5 need a second line.
    EXPECT_EQ(texts(lay_out(sheet).pages.at(0)),
              (QStringList{letters, "abcdefghijklm", "=A1", "1.345.678,90", "x",
                           "merged cells wrap", "their words", "this row may", "grow", "y"}));
}

TEST(SheetLayout, RowsBegunAsAPageShrinkOntoItUnlessThatMakesThemIllegible)
{
    // An empty sheet still gives one page. Seventy rows need two pages unless begun as a page,
    // when they shrink onto one; 140 would become too small and are spread over three.
    const struct {
        int rows;
        bool begun_as_page;
        std::size_t pages;
    } cases[]{{0, false, 1}, {70, false, 2}, {70, true, 1}, {140, true, 3}};
    for (const auto& [rows, begun_as_page, pages] : cases) {
        Sheet sheet;
        for (int row = 1; row <= rows; ++row)
            sheet.write(row, 1, "line");
        if (begun_as_page)
            sheet.start_page(1);

        const Layout layout = lay_out(sheet);
        EXPECT_EQ(layout.pages.size(), pages) << rows;
        // Counting the lines over all pages shows that none is lost or repeated at a page break.
        qsizetype printed = 0;
        for (const Page& page : layout.pages)
            printed += texts(page).size();
        EXPECT_EQ(printed, rows);
    }
}

TEST(SheetLayout, APageNeverEndsWithinAMergedCell)
{
    Sheet sheet;
    sheet.write(1, 1, "above");
    // The cell spans rows 55 to 59. Its 20 lines do not fit below "above", so the whole cell moves
    // to page 2 and takes "beside" from row 56 with it: 20 + 1 = 21 texts.
    sheet.cell(55, 1) = {QString{"line\n"}.repeated(20), sheet.defaults.style, 5, 1};
    sheet.write(56, 2, "beside");

    const Layout layout = lay_out(sheet);
    EXPECT_EQ(texts(layout.pages.at(0)), QStringList{"above"});
    EXPECT_EQ(texts(layout.pages.at(1)).size(), 21);
}

TEST(SheetLayout, WideSheetWithoutPageSetUpTurnsThePaper)
{
    Sheet sheet;
    sheet.write(1, 1, "a");
    EXPECT_EQ(lay_out(sheet).orientation, QPageLayout::Portrait);
    // Wider than either side of A4 in points (595 and 842), so the paper is turned.
    sheet.column(1).width = 1200;
    EXPECT_EQ(lay_out(sheet).orientation, QPageLayout::Landscape);
}

} // namespace
} // namespace torvela::sheet
