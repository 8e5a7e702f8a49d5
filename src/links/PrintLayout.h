#pragma once
// The page layout of a printout, in tenths of a millimetre from the top left
// corner of the printable area: a header on every page (the job title on the
// left, the user's title centred, the date and page number on the right, a rule
// below), the text from 310 down in lines 40 apart, broken at word ends and at
// line feeds, tabs at 20 stops 111 apart, and a rule between notes. Widths come
// from the caller, so that the same layout serves any printer and any font.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

namespace print {
inline constexpr int kLeft = 200;          // left margin of all text
inline constexpr int kRightGap = 100;      // header and rules end this far before W
inline constexpr int kTextGap = 300;       // a line is at most W - 300 wide
inline constexpr int kHeaderTop = 200;
inline constexpr int kHeaderRule = 250;
inline constexpr int kFirstLine = 310;
inline constexpr int kLinePitch = 40;
inline constexpr int kCharHeight = 40;
inline constexpr int kBottomGap = 200;     // no line below H - 200
inline constexpr int kTabFirst = 200;
inline constexpr int kTabStep = 111;
inline constexpr int kTabCount = 20;
inline constexpr int kNoteRuleGap = 60;    // the rule between notes, below the last line
inline constexpr int kNoteGap = 120;       // the next note, below the last line
inline constexpr int kRulePen = 2;
} // namespace print

// One piece of text; y is the top of its line.
struct PrintedText {
    double x = 0;
    double y = 0;
    QString text;
};

// A horizontal rule of pen width 2.
struct PrintedRule {
    double y = 0;
    double x1 = 0;
    double x2 = 0;
};

struct PrintedPage {
    QList<PrintedText> texts; // the header's three pieces first
    QList<PrintedRule> rules; // the header rule first
};

struct PrintJob {
    double width = 0;  // W, the printable width
    double height = 0; // H, the printable height
    QString jobTitle;  // left in the header
    QString title;     // centred in the header
    QString date;      // before " - " and the page number, right in the header
    QStringList notes; // line breaks as CR LF or LF
    bool rulesBetweenNotes = false;
};

// Width of a text in tenths of a millimetre, in the printing font.
using TextWidth = std::function<double(QStringView)>;

// Lays the notes out on pages. A word wider than a whole line is cut where the
// line is full, so it never leaves empty lines behind.
QList<PrintedPage> LayOutPrint(const PrintJob &job, const TextWidth &width);

} // namespace folivo
