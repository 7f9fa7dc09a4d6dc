#include "gui/print/ReportPrinting.h"

#include "gui/shell/FileDialogs.h"
#include "print/PrintOutput.h"
#include "print/ReportRenderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace ReportPrinting {

namespace {
PrinterHook &hook()
{
    static PrinterHook h;
    return h;
}
QList<Print::Report> &last()
{
    static QList<Print::Report> r;
    return r;
}

// The report's page on the printer; a page wider than tall goes across the
// paper, also as the printer's own orientation.
void setUpPage(const Print::Report &report, QPrinter &printer)
{
    PrintOutput::applyPageSetup(report, printer);
    if (report.page.width > report.page.height && !report.page.fitToContent) {
        const QPageSize size(QSizeF(report.page.height, report.page.width), QPageSize::Millimeter,
                             QString(), QPageSize::FuzzyMatch);
        printer.setPageLayout(QPageLayout(size, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Millimeter));
    }
}

bool samePage(const Print::Report &a, const Print::Report &b)
{
    return a.page.width == b.page.width && a.page.height == b.page.height
        && a.page.fitToContent == b.page.fitToContent && !a.page.fitToContent;
}

// Every report on the printer as it is set up, one after the other, each
// from a new page; returns the pages painted.
int paintAll(const QList<Print::Report> &reports, QPrinter &printer)
{
    if (reports.size() == 1)
        return PrintOutput::paint(reports.first(), printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    int pages = 0;
    for (int i = 0; i < reports.size(); ++i) {
        if (i > 0) {
            if (!samePage(reports[i - 1], reports[i]))
                setUpPage(reports[i], printer);
            if (!printer.newPage())
                break;
        }
        pages +=
            ReportRenderer::paint(reports[i], painter, [&printer] { return printer.newPage(); });
    }
    painter.end();
    return pages;
}
} // namespace

void setPrinterHook(PrinterHook h)
{
    hook() = std::move(h);
}

const Print::Report &lastReport()
{
    static const Print::Report none;
    return last().isEmpty() ? none : last().first();
}

const QList<Print::Report> &lastReports()
{
    return last();
}

Outcome throughDialog(QWidget *parent, const Print::Report &report, bool preview)
{
    return throughDialog(parent, QList<Print::Report>{report}, preview);
}

Outcome throughDialog(QWidget *parent, const QList<Print::Report> &reports, bool preview)
{
    if (reports.isEmpty())
        return Outcome::NotPrinted;
    last() = reports;
    const Print::Report &first = reports.first();
    QPrinter printer(QPrinter::HighResolution);
    // The print dialog offers the job's name as the file name of a PDF: a
    // title with a date must not turn into folders.
    QString job = first.title;
    job.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    printer.setDocName(job);
    setUpPage(first, printer);
    if (hook())
        hook()(printer, preview);
    if (preview) {
        if (!hook()) {
            QPrintPreviewDialog dialog(&printer, parent);
            dialog.setWindowTitle(first.title);
            QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                             [&reports](QPrinter *p) { paintAll(reports, *p); });
            dialog.exec();
        }
        return Outcome::Previewed;
    }
    if (!FileDialogs::print(parent, &printer))
        return Outcome::Cancelled;
    return paintAll(reports, printer) > 0 ? Outcome::Printed : Outcome::NotPrinted;
}

} // namespace ReportPrinting
