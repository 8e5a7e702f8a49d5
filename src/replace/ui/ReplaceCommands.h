#pragma once
// "Replace" and "Replace from file": the replace dialog run on the editor's
// selection, the edited note, every listed note (Group) or every note of every
// stack of the stacks list, and replace files applied to the edited note.

#include "replace/ReplaceEngine.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace folivo {

class SearchCommands;
class StacksListCommands;
class TForm9;
class TemplateCommands;
class Workbench;

// The warning before "replace in all stacks" rewrites the stacks.
inline const QString kAllStacksWarning
    = QStringLiteral("Warning: 'Replace in all stacks' is selected !\r\n\r\nReplace  A L L  notes in  A L L  stacks ?");
inline const QString kAllStacksWait = QStringLiteral("Replace in all stacks ...");
inline const QString kMarkedTextOnly = QStringLiteral("Replace in the marked text only");
// Stacks that "replace in all stacks" left as they were, one "name: reason" a line.
inline const QString kAllStacksFailed = QStringLiteral("These stacks were not changed:\r\n\r\n");
inline const QString kStackLockedReason = QStringLiteral("in use by another user");
inline const QString kStackCutReason = QStringLiteral("the file holds a NUL character; it was not read to its end");

class ReplaceCommands final : public QObject {
    Q_OBJECT
public:
    ReplaceCommands(Workbench &workbench, SearchCommands &search, StacksListCommands &stacksList,
                    TemplateCommands &templates);
    ~ReplaceCommands() override;

    void registerCommands();

    // "Replace" (F12).
    void ReplaceCommand();
    // The rules of a replace file applied to the edited note; a missing file
    // changes nothing.
    void ApplyReplaceFile(const QString &path);
    // "Replace from file": a replace file chosen from the data folder.
    void miReplaceFileClick();

    TForm9 *dialog() const { return m_dialog; }

private:
    void selectionMode();
    void noteMode();
    // Every stack of the stacks list rewritten; stacks that could not be read
    // or written are reported together at the end.
    void replaceInAllStacks(const ReplaceJob &job);
    CounterText counterText(const CounterPlaceholder &counter, LocalCounter &local);
    void showHistories();

    Workbench &f;
    SearchCommands &m_search;
    StacksListCommands &m_stacksList;
    TemplateCommands &m_templates;
    TForm9 *m_dialog = nullptr;
};

} // namespace folivo
