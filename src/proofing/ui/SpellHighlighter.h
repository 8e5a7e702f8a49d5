#pragma once
// Underlines the misspelt words of the note editor as the user types. Words the
// checker has seen are marked at once; new words are looked up for a few
// milliseconds per event-loop turn and the rest later, line by line, so that
// showing or typing in a very long note never waits for the dictionary.

#include "editor/ui/TTnTRichEditURL.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTextCharFormat>
#include <QTimer>

#include <set>

namespace folivo {

class SpellChecker;

class SpellHighlighter final : public QObject, public LineFormatLayer {
    Q_OBJECT
public:
    SpellHighlighter(TTnTRichEditURL *editor, SpellChecker &checker, QObject *parent = nullptr);
    ~SpellHighlighter() override;

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // The checker's verdicts changed (a word added or ignored, other options).
    void refresh();
    // No line waits for words still to be looked up.
    bool isIdle() const { return m_pending.empty(); }

    void formatLine(const QTextBlock &block, const QString &text, QList<QTextLayout::FormatRange> &formats) override;

private:
    void openSlice();
    bool sliceLeft() const;
    void lookUpPending();

    QPointer<TTnTRichEditURL> m_editor;
    SpellChecker &m_checker;
    QTextCharFormat m_format;
    bool m_enabled = false;
    QElapsedTimer m_slice;
    bool m_sliceOpen = false;
    std::set<int> m_pending; // numbers of lines with words not looked up yet, in order
    QTimer m_timer;
};

} // namespace folivo
