#pragma once
// The rules of the settings dialog: how the texts of its fields become settings
// when the user confirms it. Number fields never fail (a text that is not a
// number takes the field's default, a negative number its absolute value) and
// each has its range; the marker texts of "Global.cfg" cannot be empty. Pure
// functions over the fields' texts, so every rule is checked without a window.

#include <QHash>
#include <QString>
#include <QStringList>

namespace folivo {

// The section of a setting the dialog edits: "Local", "Files" or "Global".
QString SectionOfDialogKey(const QString &key);
// Every key the dialog edits, by section.
const QStringList &DialogKeys(const QString &section);

// A number field: decimal, the default when the text is not a number, the
// absolute value of a negative number.
qint64 FieldNumber(const QString &text, qint64 fallback);

// The text of "Format of date:" names a day, a month and a four-digit year and
// no month or day names ("mmm", "ddd").
bool DateFormatLooksRight(const QString &format);

// What the dialog's values depend on outside the dialog.
struct DialogContext {
    int editorWidth = 0;      // "Width" below 99 becomes this + 6
    int stacksListHeight = 0; // "Temp. list / editor" above it (or below 100) becomes it
    qint64 dailyCounter = 0;  // "dct", checked with the global values
};

struct NormalisedSettings {
    // key -> value to store, for every key of DialogKeys()
    QHash<QString, QString> values;
    // a global value was empty or out of range and got its default
    bool globalWarning = false;
    // "dct" was below 0 and becomes 0
    bool dailyCounterReset = false;
    // "Width" was below 99 and was replaced: the field shows the new number
    bool widthReplaced = false;
};

// fields: key -> the text of its field (check boxes "1"/"0", lists the index).
// Keys missing from fields count as empty fields.
NormalisedSettings NormaliseDialogFields(const QHash<QString, QString> &fields, const DialogContext &context);

// The six patterns of the page "Local": an area of the main window, the keys of
// its font and background colour, and what a click on the pattern restores.
enum class Pattern { Editors, ReadOnly, NotesList, Sidebars, Popups, SearchFields };
inline constexpr int kPatternCount = 6;
struct PatternKeys {
    QString caption;      // "Editors", "spec.", ...
    QString fontSection;  // "Fnt1".."Fnt5"; empty for "spec."
    QString colourKey;    // "Col1".."Col6" of the section "Color"
    QString defaultColour;
    int defaultSize = 0;
};
const PatternKeys &KeysOfPattern(Pattern pattern);
// The font of a click on a pattern (its size is the pattern's default size).
inline const QString kDefaultFontName = QStringLiteral("Microsoft Sans Serif");
inline const QString kDefaultFontColour = QStringLiteral("-2147483640");

// A caption of the stacks list or the tags list that starts with the old
// separator character gets the new one in its place; the rest stays.
QString ReplaceSeparatorStart(const QString &caption, const QString &oldSeparator, const QString &newSeparator);

} // namespace folivo
