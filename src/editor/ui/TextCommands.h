#pragma once
// The editor's text commands and its context menu `PopupMenu0`: case changes,
// the line commands, join, sort and sum of lines, URL encoding, "Last selected
// text", "Field", and the search link to the edited note ("Hyperlink", "Title
// link"). Every change of the text is one edit step, so one Undo takes it back.

#include <QObject>
#include <QStringList>

class QMenu;
class QPoint;

namespace folivo {

class PickerCommands;
class Workbench;
struct TextEdit;

class TextCommands final : public QObject {
    Q_OBJECT
public:
    TextCommands(Workbench &workbench, PickerCommands &pickers);

    void registerCommands();
    // Builds `PopupMenu0` from the command table; after every controller has
    // registered its commands.
    void buildPopupMenu();

    // The entries of `PopupMenu0`, by command name and in menu order ("-" a
    // separator). A name not (yet) in the command table is left out, so a
    // command registered later under one of these names appears by itself.
    static const QStringList kPopupMenu0;
    // The entries the short editor menu hides.
    static const QStringList kShortMenuHidden;
    // The short editor menu: its toggle `miShortmenu0` when that command exists,
    // otherwise this switch. The entries are left out of the menu only; their
    // keys keep working.
    void setShortMenu(bool on);
    bool shortMenu() const;

    QMenu *PopupMenu0 = nullptr;

    void miCaseClick();
    void miZeileClick();
    void miDuplicatelineClick();
    void miLineupClick();
    void miLinedownClick();
    void miJoinlines1Click();
    void miSortLinesClick();
    void miSummeClick();
    void URLEncoding1Click();
    void miInsertselected0Click();
    void miFeldMrkClick();
    void miLinkgenerateClick();
    void miTitleLinkClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool editorFocused() const;
    bool editable() const;
    // Applies an edit as one undo step and marks the note as changed.
    void apply(const TextEdit &edit);
    void replaceSelection(const QString &text, bool selectResult);
    void markChanged();
    // A line command: with a selection the selection collapses to its start.
    template <typename LineEdit>
    void lineCommand(LineEdit edit);
    QString editorText() const;
    QString selectedText() const;
    void noteLink(bool hyperlink);
    void fillPopupMenu();
    void popupAt(const QPoint &globalPos);
    QString global(const char *key) const;

    Workbench &f;
    PickerCommands &m_pickers;
    bool m_shortMenu = false;
    QStringList m_editorKeys; // the commands whose keys the editor must not take for itself
};

} // namespace folivo
