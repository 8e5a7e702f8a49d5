#pragma once
// The templates list ("Templates.fvl"): entries counted from 1, the first four
// used inside the program (note hotkeys, file-link templates), the others the
// user's templates of the Templates menu. An entry is caption "~" body; U+007F
// stands for a line break in both.

#include <QList>
#include <QString>
#include <QStringList>

namespace folivo {

// The entries of the list file's lines: comment lines (";" after trimming
// characters below U+0021) and empty lines left out, the others untrimmed and
// in file order.
QStringList TemplateEntries(const QStringList &lines);

// The number of entries used inside the program.
constexpr int kInternalTemplates = 4;

// An internal template: the text before the first "~" (the text after it is a
// remark), the whole entry without "~". entry counts from 1; empty when the
// list is shorter.
QString InternalTemplate(const QStringList &entries, int entry);

// The text a template inserts: everything after the first "~", the whole entry
// without "~".
QString TemplateBody(const QString &entry);

// One item of the Templates menu.
struct TemplateMenuItem {
    int entry = 0;      // the entry's number, counted from 1
    QString caption;    // with "&" before the access key
    bool separator = false;
    bool operator==(const TemplateMenuItem &) const = default;
};

// The menu items of the entries from the fifth on. The caption is the text
// before the first "~"; without "~" it is the text before the first U+007F.
// A caption "-" is a separator line.
QList<TemplateMenuItem> TemplateMenuItems(const QStringList &entries);

// Where the caret goes after a template body was inserted.
enum class TemplateCaret { Offset1, Offset0, FieldMark };
// A body that starts with the bookmark mark and U+007F puts the caret at 1, one
// that starts with U+007F at 0; every other body at the field mark.
TemplateCaret TemplateCaretOf(const QString &body, const QString &bookmarkMark);

// The entry "to Templates" makes of a selected editor text: line breaks as
// U+007F, today's date (todayText, formatted with dateFormat) as the date
// placeholder of dateFormat.
QString TemplateFromSelection(const QString &selected, const QString &todayText, const QString &dateFormat);

} // namespace folivo
