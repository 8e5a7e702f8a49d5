#pragma once
// Pickers of the main window: the picker list and its window, the calendar, the
// file and folder link pickers, the clipboard history with its window, and the
// editor's cut, copy, paste and select all. A picked text goes where the user
// works: the editor, one of the two search boxes, or the clipboard.

#include "editor/Pickers.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTextCursor;
class QWidget;

namespace folivo {

class ListEditorCommands;
class TForm6;
class TemplateCommands;
class Workbench;

class PickerCommands final : public QObject {
    Q_OBJECT
public:
    PickerCommands(Workbench &workbench, TemplateCommands &templates, ListEditorCommands &listEditor);
    ~PickerCommands() override;

    void registerCommands();

    // Where a picked text goes, by the control that has the focus.
    enum class Target { Editor, SearchBox, GlobalSearchBox, Clipboard };
    Target currentTarget() const;
    Target targetOf(const QWidget *focused) const;
    void deliver(Target target, const QString &text);

    void Picker1Click();
    void miClipboardClick();
    void miDatumPickerClick();
    void miDateiPickClick();
    void miFolderPickClick();
    void miTexttoPickerClick();
    void miCut1Click();
    void miCopy1Click();
    void miPaste1Click();
    void miCopyAClick();
    // "Picker" of the Editors menu: the picker list in the list editor.
    void miEditPickClick();

    // The picker list ("Picker.fvl", one entry per line, ";" comments left out),
    // read at start and written at the end when changed.
    void loadPickerList();
    void savePickerList();
    QStringList pickerEntries;
    bool pickerChanged = false;

    // `AddToClipboardHistory`
    void AddToClipboardHistory(const QString &text);
    void loadClipboardHistory();
    void saveClipboardHistory();
    ClipboardHistory history;

    // The folder the two link pickers start in, "/" at the end.
    QString LastPickFolder;

    TForm6 *pickerWindow() const { return m_picker.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString clipboardFile() const;
    QString pickerFile() const;
    bool insertIntoEditor(const QString &text);
    void markEditorChanged();
    bool editorFocused() const;
    // The editor's selection without a bookmark mark at the start of the note.
    bool selectionWithoutMark(QTextCursor &cursor) const;
    void toClipboard(const QString &text);
    // The editor's selection (without a bookmark mark) to the clipboard and its
    // history; false when the focused editor has none. c is that selection.
    bool copySelection(QTextCursor &c);

    // The entries of the list's lines.
    void takePickerLines(const QStringList &lines);
    Workbench &f;
    TemplateCommands &m_templates;
    ListEditorCommands &m_listEditor;
    std::unique_ptr<TForm6> m_picker;
};

} // namespace folivo
