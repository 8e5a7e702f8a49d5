/*
 * Scales a painter to the layout's units, lets LayOutPrint divide the job into pages with text
 * widths measured in the print font, then draws rules and texts page by page. Measuring and
 * drawing share one font, so the layout's widths hold on paper.
 */
#include "links/ui/PrintPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace folivo {

int PaintPrintout(QPrinter &printer, PrintJob job, const QString &fontFamily)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    // one unit of the layout is a tenth of a millimetre
    const double scale = printer.resolution() / 254.0;
    // At 508 dpi the scale is 2, so a printable width of 2000 device pixels becomes 1000 units.
    painter.scale(scale, scale);
    job.width = printer.width() / scale;
    job.height = printer.height() / scale;

    QFont font(fontFamily);
    font.setPixelSize(print::kCharHeight);
    font.setHintingPreference(QFont::PreferNoHinting); // widths as the layout measured them
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const double ascent = metrics.ascent();
    const QList<PrintedPage> pages
        = LayOutPrint(job, [&metrics](QStringView text) { return metrics.horizontalAdvance(text.toString()); });

    painter.setPen(QPen(Qt::black, print::kRulePen));
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // begin() has already opened the first page.
        if (p > 0)
            printer.newPage();
        for (const PrintedRule &rule : pages.at(p).rules)
            painter.drawLine(QPointF(rule.x1, rule.y), QPointF(rule.x2, rule.y));
        // drawText() places the baseline, so the ascent is added to the layout's y.
        for (const PrintedText &text : pages.at(p).texts)
            painter.drawText(QPointF(text.x, text.y + ascent), text.text);
    }
    painter.end();
    return int(pages.size());
}

} // namespace folivo
