/*
 * Breaks notes into lines and pages by walking each note character by character. Characters gather
 * in m_word and finished words in m_line; a full line goes to printLine, which starts a new page
 * when the current one has no room. The same routine measures and places text, so a line is
 * printed with the tab stops it was measured with. m_y carries the position from line to line and
 * note to note. The first page has to exist before any note is laid, as lines and rules go to the
 * last page.
 */
#include "links/PrintLayout.h"

namespace folivo {

namespace {

// The ending character stays with the word before it, so "a-b" may break after the "-". A tab is
// not among them: words joined by a tab move to the next line together.
bool isWordEnd(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'-':
    case u'\\':
    case u'/':
    case u')':
    case u']':
    case u'}':
    case u'>':
        return true;
    default:
        return false;
    }
}

class Layout {
public:
    Layout(const PrintJob &job, const TextWidth &width) : m_job(job), m_width(width)
    {
        m_maxLine = job.width - print::kTextGap;
    }

    QList<PrintedPage> run()
    {
        newPage();
        for (qsizetype n = 0; n < m_job.notes.size(); ++n) {
            layNote(m_job.notes.at(n));
            if (m_job.rulesBetweenNotes) {
                // m_y already stands one pitch below the last line. A single line at 310 leaves it
                // at 350; going back to 310 puts the rule at 370 and the next note at 430.
                const double lastLine = m_y - print::kLinePitch;
                m_pages.last().rules.append(
                    {lastLine + print::kNoteRuleGap, double(print::kLeft), m_job.width - print::kRightGap});
                m_y = lastLine + print::kNoteGap;
            }
        }
        return m_pages;
    }

private:
    void newPage()
    {
        PrintedPage page;
        const double right = m_job.width - print::kRightGap;
        page.texts.append({double(print::kLeft), double(print::kHeaderTop), m_job.jobTitle});
        const double titleWidth = m_width(m_job.title);
        page.texts.append(
            {print::kLeft + (right - print::kLeft - titleWidth) / 2, double(print::kHeaderTop), m_job.title});
        const QString pageText = m_job.date + QStringLiteral(" - ") + QString::number(m_pages.size() + 1);
        page.texts.append({right - m_width(pageText), double(print::kHeaderTop), pageText});
        page.rules.append({double(print::kHeaderRule), double(print::kLeft), right});
        m_pages.append(page);
        m_y = print::kFirstLine;
    }

    // Where each tab-separated piece of the line starts; the end of the last
    // piece is returned.
    double expand(QStringView line, QList<PrintedText> *out) const
    {
        double x = print::kLeft;
        qsizetype from = 0;
        // The end of the line counts as a last separator, so the piece after the final tab is
        // handled too.
        for (qsizetype i = 0; i <= line.size(); ++i) {
            if (i < line.size() && line[i] != u'\t')
                continue;
            const QStringView piece = line.mid(from, i - from);
            if (!piece.isEmpty()) {
                if (out)
                    out->append({x, m_y, piece.toString()});
                x += m_width(piece);
            }
            if (i < line.size()) { // a tab: to the next stop, or one blank past the last
                double stop = -1;
                for (int s = 0; s < print::kTabCount; ++s) {
                    const double at = print::kTabFirst + print::kTabStep * s;
                    // A stop must lie beyond x: a tab at the very start goes to 311, not 200, and
                    // one after text ending at 350 goes to 422.
                    if (at > x) {
                        stop = at;
                        break;
                    }
                }
                x = stop > 0 ? stop : x + m_width(u" ");
            }
            from = i + 1;
        }
        return x;
    }

    double lineWidth(QStringView line) const { return expand(line, nullptr) - print::kLeft; }

    void printLine(const QString &line)
    {
        // The page changes only when a line needs room, so a full last page is not followed by an
        // empty one.
        if (m_y > m_job.height - print::kBottomGap)
            newPage();
        expand(line, &m_pages.last().texts);
        m_y += print::kLinePitch;
    }

    // The word goes onto the line; the line is printed first when both would
    // be too wide, and a word too wide for a line of its own is cut.
    void placeWord()
    {
        // Line and word are measured together because the width of a tab depends on where it
        // stands. With room for 10 equal characters, a word of 25 is printed as 10 and 10, and the
        // last 5 stay on the open line.
        while (!m_word.isEmpty() && lineWidth(QString(m_line + m_word)) > m_maxLine) {
            if (!m_line.isEmpty()) {
                printLine(m_line);
                m_line.clear();
                continue;
            }
            // Starting at one removes at least one character per turn, so the loop ends even if a
            // single character is wider than the line.
            qsizetype fits = 1;
            while (fits < m_word.size() && lineWidth(QStringView(m_word).left(fits + 1)) <= m_maxLine)
                ++fits;
            printLine(m_word.left(fits));
            m_word.remove(0, fits);
        }
        m_line += m_word;
        m_word.clear();
    }

    void layNote(const QString &text)
    {
        for (QChar c : text) {
            if (c == u'\r')
                continue;
            if (c == u'\n') {
                placeWord();
                printLine(m_line);
                m_line.clear();
                continue;
            }
            m_word += c;
            if (isWordEnd(c))
                placeWord();
        }
        placeWord();
        // Text that ends in a line feed has left m_line empty here, so no extra blank line
        // follows.
        if (!m_line.isEmpty()) {
            printLine(m_line);
            m_line.clear();
        }
    }

    const PrintJob &m_job;
    const TextWidth &m_width;
    double m_maxLine = 0;
    double m_y = 0;
    QString m_line;
    QString m_word;
    QList<PrintedPage> m_pages;
};

} // namespace

QList<PrintedPage> LayOutPrint(const PrintJob &job, const TextWidth &width) { return Layout(job, width).run(); }

} // namespace folivo
