#include "printing/sheet/output.h"

#include "printing/sheet/layout.h"
#include "printing/sheet/typesetter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace torvela::sheet {
namespace {

void paint_page(QPainter& painter, const Page& page)
{
    for (const PlacedPicture& picture : page.pictures)
        painter.drawImage(picture.rect, picture.image);
    for (const PlacedBorder& border : page.borders)
        painter.fillRect(border.rect, border.colour);

    constexpr double pixels = Typesetter::pixels_per_point;
    painter.scale(1 / pixels, 1 / pixels);
    for (const PlacedText& text : page.texts) {
        painter.setFont(text.font);
        painter.setPen(text.colour);
        painter.drawText(QPointF{text.rect.left(), text.baseline} * pixels, text.text);
    }
}

bool paint(const Sheet& sheet, QPagedPaintDevice& device)
{
    const Layout layout = lay_out(sheet);
    // The margins are the sheet's own, so the device measures from the corner of the paper.
    QPageLayout paper{QPageSize{QPageSize::A4}, layout.orientation, {}};
    paper.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(paper);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHints(QPainter::LosslessImageRendering | QPainter::SmoothPixmapTransform);
    const auto to_device =
        QTransform::fromScale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    for (const Page& page : layout.pages) {
        if (&page != &layout.pages.front() && !device.newPage())
            return false;
        painter.setTransform(page.to_paper * to_device);
        paint_page(painter, page);
    }
    return painter.end();
}

/// Qt does not look at whether CUPS took the job, so this asks the library that Qt has loaded.
bool job_refused()
{
    constexpr int first_ipp_error = 0x0400;
    const auto last_error =
        reinterpret_cast<int (*)()>(QLibrary::resolve("cups", 2, "cupsLastError"));
    return last_error && last_error() >= first_ipp_error;
}

} // namespace

bool print(const Sheet& sheet, const QPrinterInfo& printer, const QString& title)
{
    QPrinter device{printer, QPrinter::HighResolution};
    // Given a printer that it cannot reach, QPrinter quietly turns to another or to a file.
    if (device.printerName() != printer.printerName() || printer.state() == QPrinter::Error)
        return false;
    device.setDocName(title);
    device.setCopyCount(1);
    device.setCollateCopies(true);
    device.setFullPage(true);
    return paint(sheet, device) && device.printerState() != QPrinter::Error && !job_refused();
}

bool write_pdf(const Sheet& sheet, QIODevice& device, const QString& title)
{
    // QPdfWriter does not report a failed write, so it writes to memory.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer{&pdf};
    writer.setTitle(title);
    return paint(sheet, writer) && device.write(pdf.data()) == pdf.data().size();
}

bool write_pdf(const Sheet& sheet, const QString& path)
{
    QSaveFile file{path};
    return file.open(QIODevice::WriteOnly) &&
           write_pdf(sheet, file, QFileInfo{path}.completeBaseName()) && file.commit();
}

} // namespace torvela::sheet
