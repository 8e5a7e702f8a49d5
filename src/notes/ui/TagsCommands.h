#pragma once
// The tags list `TntListView3` in the right sidebar: the user's tags with a
// comment each, kept in "Tags.fvl". Adding and removing the selected tag to and
// from the note (or every listed note with the Group option), tag searches in the
// stack and in all stacks, the list's own commands, "Check tags" and walking
// through the tags of the note in the editor.

#include "notes/Tags.h"

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QTreeWidgetItem;

namespace folivo {

class GlobalSearchCommands;
class SearchCommands;
class Workbench;

// What the tag window `TForm2` shows and, after "OK", what the user typed.
struct TagWindowRequest {
    QString title;
    QString name;
    QString comment;
    bool nameEnabled = true;
};

class TagsCommands final : public QObject {
    Q_OBJECT
public:
    TagsCommands(Workbench &workbench, SearchCommands &search, GlobalSearchCommands &globalSearch);

    void registerCommands();

    // "Tags.fvl" in the data folder.
    QString tagsFile() const;
    // At start: the file's rows (the default rows when it is missing, and the alarm
    // row when none has the alarm marker's name); the first row is selected.
    void loadTagsList();
    // At the end: writes the file when the list was changed. False when the write
    // failed (the error is shown).
    bool saveTagsList();

    QList<TagRow> rows() const;
    void setRows(const QList<TagRow> &rows);
    int FindTagRow(const QString &name) const;
    int selectedRow() const;
    void selectRow(int row);
    bool changed = false; // the list differs from "Tags.fvl"

    void TntListView3DblClick();
    void TntListView3Click(QTreeWidgetItem *clicked);
    void miTagSearchClick(bool andSearch);
    void miTagGlobalClick(bool andSearch);
    void moveSelectedRow(int where); // 0 top, 1 up, 2 down, 3 bottom
    void miSort3Click();
    void miReload3Click();
    void miTagNeuClick();
    void miTagMutClick();
    void miTagDelClick();
    void Checktags1Click();
    void miTagMrkClick();

    // Shows the tag window; true after "OK". Tests put their own answer here.
    std::function<bool(TagWindowRequest &request)> showTagWindow;
    // The stack search (false) or AND search (true) of the search field's text,
    // with auto reduction off for the call. A test may replace it.
    std::function<void(bool andSearch)> runStackSearch;
    // The global search (false) or global AND search (true) of the global field.
    // A test may replace it.
    std::function<void(bool andSearch)> runGlobalSearch;
    // The global list holds a search result (rows, not an alarm result). A test
    // may replace it.
    std::function<bool()> globalListHasSearchResult;

    QMenu *PopupMenu3 = nullptr;

signals:
    // With the right sidebar in its "Auto" mode, a tag command wants it shown.
    void rightSidebarWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString tagChar() const;
    QString separator() const;
    bool isHeadline(int row) const;
    QString nameAt(int row) const;
    void insertRow(int at, const TagRow &row);
    // The name-and-comment window; true after "OK".
    bool execTagWindow(TagWindowRequest &request);
    Workbench &f;
    int m_tagWalkPosition = 0; // where the next "Tags" (Ctrl+Q) looks in the editor text
    int m_tagWalkNote = -2;    // the note it walks through; another note starts anew
};

} // namespace folivo
