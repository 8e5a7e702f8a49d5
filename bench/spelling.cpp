// Underlining misspelt words in a 1 MB note: how long one keystroke takes in
// the real main window's editor with the underlining on, against the same
// editor with it off (the reference), in the same run. Also the time from
// showing the note until every line is underlined. Prints medians of several
// runs; the note is prose made of dictionary words with one word in twenty
// misspelt.
#include "proofing/ui/SpellCommands.h"
#include "proofing/ui/SpellHighlighter.h"
#include "support/MainWindowHarness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace folivo;
using namespace folivo::test;

namespace {

// About chars characters of lines of up to 80 characters, U+007F between lines.
QString proseNote(qsizetype chars)
{
    QFile dic(QStringLiteral("/usr/share/hunspell/en_US.dic"));
    QStringList words;
    if (dic.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = dic.readAll().split('\n');
        for (qsizetype i = 1; i < lines.size(); i += 7) {
            const QString w = QString::fromUtf8(lines.at(i).split('/').first());
            if (!w.isEmpty())
                words << w;
        }
    }
    if (words.isEmpty())
        words << QStringLiteral("garden") << QStringLiteral("budget");
    QRandomGenerator random(42);
    QString note;
    note.reserve(chars + 100);
    qsizetype lineLength = 0;
    while (note.size() < chars) {
        QString w = words.at(random.bounded(int(words.size())));
        if (random.bounded(20) == 0 && w.size() > 3)
            std::swap(w[1], w[2]); // a typing mistake
        if (lineLength + w.size() > 80) {
            note += QChar(0x7F);
            lineLength = 0;
        } else if (lineLength > 0) {
            note += QLatin1Char(' ');
            ++lineLength;
        }
        note += w;
        lineLength += w.size();
    }
    return note + QChar(0x7F);
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

// Milliseconds of each of n keystrokes typed in the middle of the note, each
// until the editor has repainted.
QList<double> keystrokes(TForm1 &f, int n)
{
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    c.setPosition(f.TnTRichEditURL1->document()->characterCount() / 2);
    f.TnTRichEditURL1->setTextCursor(c);
    QList<double> out;
    QElapsedTimer t;
    for (int i = 0; i < n; ++i) {
        const char letter = i % 8 == 7 ? ' ' : char('a' + i % 26);
        t.start();
        QTest::keyClick(f.TnTRichEditURL1, letter);
        f.TnTRichEditURL1->viewport()->repaint();
        QApplication::processEvents();
        out << t.nsecsElapsed() / 1e6;
    }
    return out;
}

// Milliseconds from showing the note until it is painted (shown), and until no
// line waits for the dictionary any more (underlined).
std::pair<double, double> showUntilUnderlined(TForm1 &f, SpellHighlighter &h)
{
    QElapsedTimer t;
    t.start();
    f.openStack().ShowNote(0);
    f.TnTRichEditURL1->viewport()->repaint();
    const double shown = t.nsecsElapsed() / 1e6;
    while (!h.isIdle())
        QApplication::processEvents();
    return {shown, t.nsecsElapsed() / 1e6};
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindowHarness h;
    h.notFirstRun();
    const QString note = proseNote(1 << 20);
    h.writeStack(QStringLiteral("Home"), {note});
    TForm1 &f = h.start();
    f.activateWindow();
    QApplication::processEvents();
    SpellHighlighter &underline = *f.spellCommands->highlighter();
    if (!f.spellCommands->ensureDictionary(false)) {
        std::printf("no en_US dictionary\n");
        return 1;
    }
    f.TnTRichEditURL1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();

    std::printf("note: %lld characters, %d lines\n", qint64(note.size()), f.TnTRichEditURL1->document()->blockCount());
    QList<double> on, off, showOn, showOff, underlinedOn;
    constexpr int kRuns = 5;
    constexpr int kKeys = 40;
    for (int run = 0; run < kRuns; ++run) {
        underline.setEnabled(false);
        showOff << showUntilUnderlined(f, underline).first;
        f.TnTRichEditURL1->setFocus(Qt::MouseFocusReason);
        off << keystrokes(f, kKeys);
        f.VST1->setFocus(Qt::MouseFocusReason);
        underline.setEnabled(true);
        // a new checker state each run: the words are looked up again
        f.spellCommands->checker().setOptions(true, true);
        const auto [shown, underlined] = showUntilUnderlined(f, underline);
        showOn << shown;
        underlinedOn << underlined;
        f.TnTRichEditURL1->setFocus(Qt::MouseFocusReason);
        on << keystrokes(f, kKeys);
        f.VST1->setFocus(Qt::MouseFocusReason);
    }
    std::printf("keystroke, underlining off (reference): median %.2f ms, max %.2f ms (%lld strokes)\n", median(off),
                *std::max_element(off.cbegin(), off.cend()), qint64(off.size()));
    std::printf("keystroke, underlining on:              median %.2f ms, max %.2f ms (%lld strokes)\n", median(on),
                *std::max_element(on.cbegin(), on.cend()), qint64(on.size()));
    std::printf("show note, underlining off (reference): median %.1f ms\n", median(showOff));
    std::printf("show note, underlining on:              median %.1f ms\n", median(showOn));
    std::printf("show note until all underlined:         median %.1f ms (in the background)\n",
                median(underlinedOn));
    h.stop();
    return 0;
}
