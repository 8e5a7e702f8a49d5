/*
 * Supplies the editor with underlines for misspelt words and limits how long the dictionary may
 * hold up one turn of the event loop. formatLine marks words with a known verdict and looks up new
 * ones while the time slice lasts; lines with words left over wait in m_pending. A timer then runs
 * lookUpPending, which looks up more words and has the lines formatted again.
 */
#include "proofing/ui/SpellHighlighter.h"

#include "proofing/SpellChecker.h"

#include <QTextBlock>
#include <QTextDocument>


namespace folivo {

namespace {
// The time the dictionary may take per event-loop turn.
constexpr qint64 kSliceMs = 6;
} // namespace

SpellHighlighter::SpellHighlighter(TTnTRichEditURL *editor, SpellChecker &checker, QObject *parent)
    : QObject(parent), m_editor(editor), m_checker(checker)
{
    m_format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    m_format.setUnderlineColor(Qt::red);
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &SpellHighlighter::lookUpPending);
}

SpellHighlighter::~SpellHighlighter()
{
    // Takes the layer out before it is destroyed; an editor that went first has left m_editor
    // null.
    if (m_editor && m_enabled)
        m_editor->setFormatLayer(nullptr);
}

void SpellHighlighter::setEnabled(bool on)
{
    if (on == m_enabled || !m_editor)
        return;
    m_enabled = on;
    // Cleared before the layer is set, so that lines formatted because of it can enter themselves
    // anew.
    m_pending.clear();
    m_editor->setFormatLayer(on ? this : nullptr);
}

void SpellHighlighter::refresh()
{
    if (m_enabled && m_editor) {
        m_pending.clear();
        m_editor->refreshAllLines();
    }
}

void SpellHighlighter::openSlice()
{
    // Lines formatted in one turn share a slice. With 6 ms for each, 1000 lines could take 6
    // seconds.
    if (m_sliceOpen)
        return;
    m_sliceOpen = true;
    m_slice.start();
    // the slice ends with this turn of the event loop
    QTimer::singleShot(0, this, [this] { m_sliceOpen = false; });
}

bool SpellHighlighter::sliceLeft() const { return m_slice.elapsed() < kSliceMs; }

void SpellHighlighter::formatLine(const QTextBlock &block, const QString &text, QList<QTextLayout::FormatRange> &formats)
{
    openSlice();
    bool waiting = false;
    for (const WordSpan &w : FindWords(text)) {
        const QString word = text.mid(w.start, w.length);
        std::optional<bool> misspelt = m_checker.knownVerdict(word);
        if (!misspelt) {
            if (!sliceLeft()) {
                waiting = true;
                // Goes on instead of stopping, since later words of the line may have a known
                // verdict and can be marked now.
                continue;
            }
            misspelt = m_checker.isMisspelt(word);
        }
        if (*misspelt)
            formats.append({int(w.start), int(w.length), m_format});
    }
    if (waiting) {
        m_pending.insert(block.blockNumber());
        m_timer.start();
    } else {
        m_pending.erase(block.blockNumber());
    }
}

void SpellHighlighter::lookUpPending()
{
    if (!m_enabled || !m_editor) {
        m_pending.clear();
        return;
    }
    openSlice();
    QTextDocument *document = m_editor->document();
    auto it = m_pending.begin();
    while (it != m_pending.end() && sliceLeft()) {
        const QTextBlock block = document->findBlockByNumber(*it);
        if (!block.isValid()) {
            it = m_pending.erase(it);
            continue;
        }
        const QString text = block.text();
        bool complete = true;
        bool marked = false; // a word looked up now is misspelt
        for (const WordSpan &w : FindWords(text)) {
            const QString word = text.mid(w.start, w.length);
            if (m_checker.knownVerdict(word))
                continue;
            if (!sliceLeft()) {
                complete = false;
                break;
            }
            // The lookup stands on the left of the "||" so that it still runs once a misspelt word
            // was found.
            marked = m_checker.isMisspelt(word) || marked;
        }
        if (complete && !marked) {
            // the line already looks as it should: nothing of it was misspelt
            it = m_pending.erase(it);
            continue;
        }
        // formats the line with what is known now; it stays pending while
        // words of it are still unknown
        const int number = *it;
        // This can add or erase entries of m_pending through formatLine, so the iterator is not
        // used afterwards. With 3, 7 and 9 waiting, the search by number leads from 3 to 7 whether
        // 3 stayed or not.
        m_editor->refreshLine(block);
        it = m_pending.upper_bound(number);
    }
    if (!m_pending.empty())
        m_timer.start();
}

} // namespace folivo
