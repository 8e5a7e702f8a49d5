#pragma once
// A click on a link in the note editor: opening stacks and searching them,
// opening files with the program chosen for their extension or the desktop's
// default, showing folders, starting programs, mail and web addresses, and
// copying linked files directly or through the batch list. Also the editor
// commands on a selected file link or word: "Copy file link", "Open with" and
// the four online searches, and the temporary View options they follow.

#include "links/LinkActivation.h"

#include <QObject>
#include <QString>

#include <functional>

namespace folivo {

class GlobalSearchCommands;
class ListEditorCommands;
class PickerCommands;
class SearchCommands;
class Workbench;

class LinkCommands final : public QObject {
    Q_OBJECT
public:
    LinkCommands(Workbench &workbench, SearchCommands &search, GlobalSearchCommands &globalSearch,
                 ListEditorCommands &listEditor, PickerCommands &picker);

    void registerCommands();

    // `ActivateLink`: the editor's link click (and the viewers').
    void ActivateLink(const QString &linkText, Qt::KeyboardModifiers modifiers);
    // The search part of a search link, also for several terms typed into a
    // search field.
    void runSearchLink(const QString &linkText);

    void miCopyPathClick();
    void Openwith1Click();
    void miOnlineSearchClick(int number);

    // What a click needs to know: markers, folders, stacks, programs, open-with list.
    LinkContext context() const;
    // "OpenWith.fvl" of the program folder.
    QString openWithFile() const;

    // The answer last given to "Copy linked file(s) with directory structure ?"
    // ("1" or "2"; empty until the first answer). Kept for this run only.
    QString StructureAnswer;

    // The clipboard history of the picker; a test may replace it.
    std::function<void(const QString &text)> addToClipboardHistory;

private:
    void carryOut(const LinkPlan &plan);
    void searchLink(const LinkPlan &plan);
    void openStackFile(const QString &path);
    void copyLinkedFile(const QString &path, bool batch);
    // Lets the user choose the program a file is opened with.
    void chooseProgramFor(const QString &path);
    QString selectedFileLink() const;
    void focusEditor();
    bool checked(const char *name) const;
    Workbench &f;
    SearchCommands &m_search;
    GlobalSearchCommands &m_globalSearch;
    ListEditorCommands &m_listEditor;
};

} // namespace folivo
