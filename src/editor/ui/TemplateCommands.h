#pragma once
// Templates and counters of the main window: the "&Templates" menu built from
// "Templates.fvl" and its entries applied to the editor, the placeholders
// expanded with the program's clock and counters, the counter entries of the
// menu bar, and the editor commands that insert the date, the time or a counter
// value or turn the selection into a new template.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace folivo {

class EditorCommands;
class ListEditorCommands;
class Workbench;

class TemplateCommands final : public QObject {
    Q_OBJECT
public:
    TemplateCommands(Workbench &workbench, EditorCommands &editor, ListEditorCommands &listEditor);

    void registerCommands();

    // (Re)loads "Templates.fvl" and fills the Templates menu with the entries
    // from the fifth on.
    void BuildTemplatesMenu();
    // `TempClick`: the entry (counted from 1) as a new note, or in front of a
    // note whose first line is empty.
    void ApplyTemplate(int entry);
    // The placeholders of text expanded now; the counters advance and their
    // menu-bar entries follow.
    QString ExpandPlaceholders(const QString &text);
    // Internal template 1 to 4 (the text before its "~").
    QString internalTemplate(int entry) const;

    int Counter() const;
    int DailyCounter() const;
    // The menu-bar entries `countA` and `dcountA`.
    void updateCounterIndicators();

    void miDatumClick();
    void miZeitClick();
    void miCounterClick();
    void miCounterdailyClick();
    void miTexttotemplClick();
    void miEditTemplClick();
    void templatesKeyClick();

    QString templatesFile() const;

    QMenu *Templates1 = nullptr; // the "&Templates" menu
    QStringList entries;         // of the last load

    // The list editor opened on the templates file (title, file path); the
    // Templates menu is rebuilt after it returns. A test may replace it.
    std::function<void(const QString &title, const QString &path)> openTemplatesEditor;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setCounters(int counter, int daily);
    bool editorFocused() const;
    void placeCaretAtField();
    Workbench &f;
    EditorCommands &m_editor;
};

} // namespace folivo
