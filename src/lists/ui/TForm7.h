#pragma once
// The list editor: a plain multi-line text editor over one list file, with a
// tool bar for entries (line break inside an entry, template macros, line tools,
// sort) and, for the batch list, its backup and clear. The caller picks the
// mode, loads the file and shows the window modally; closing it asks whether to
// save a changed text and writes the file by the rules of the mode.

#include <QDialog>
#include <QKeySequence>
#include <QStringList>

#include <functional>

class QAction;
class QPlainTextEdit;
class QToolBar;

namespace folivo {

class TForm7 final : public QDialog {
    Q_OBJECT
public:
    enum Mode : int {
        PickerMode,       // "Picker.fvl": all tools but the batch ones, always written
        TemplatesMode,    // "Templates.fvl": as the picker; four lines or fewer restore the internal ones
        PlainMode,        // a Unicode list with line breaks inside entries
        PlainNoBreakMode, // a Unicode list without the line break key
        SingleByteMode,   // a single-byte list
        BatchMode,        // the batch list: single-byte, with "Backup" and "Clear"
    };

    // The caption is the title, ten blanks and the file path in brackets.
    TForm7(Mode mode, const QString &title, const QString &path, QWidget *parent = nullptr);

    // Reads the file into the text area (a missing file gives an empty text) and
    // clears the changed mark. On a read failure returns false with the error.
    bool load(QString *error = nullptr);

    // The formats that "Date" and "Time" insert between "{{" and "}}".
    void setMacroFormats(const QString &dateFormat, const QString &timeFormat);
    // Templates mode: the lines written instead of a text of four lines or fewer.
    void setTemplatesFallback(const QStringList &lines) { m_templatesFallback = lines; }
    // Batch mode: "Folcopy.bak"; "Backup" is enabled when it exists.
    void setBackupFile(const QString &path);
    // The main window's help key; it runs onHelp.
    void setHelpKey(const QKeySequence &key);
    // Centres the window on the owner (on the screen without one).
    void centre();

    std::function<void()> onHelp;
    // After a successful save: the entries as written (none when the file was deleted).
    std::function<void(const QStringList &entries)> onSaved;

    Mode mode() const { return m_mode; }
    QString path() const { return m_path; }
    bool isChanged() const { return m_changed; }
    // The text was written to the file during this edit.
    bool wasSaved() const { return m_saved; }
    // Memo1, or Memo2 in the single-byte and batch modes.
    QPlainTextEdit *textArea() const { return m_area; }
    // The entries of the text as they would be written.
    QStringList entries() const;

    // Writes the text by the rules of the mode; on failure shows the error and
    // keeps the changed mark. Returns true on success.
    bool save();

    QToolBar *ToolBar1 = nullptr;
    QAction *ToolButton1 = nullptr;  // " CR/LF "
    QAction *ToolButton3 = nullptr;  // "Title~"
    QAction *ToolButton5 = nullptr;  // "Date"
    QAction *ToolButton7 = nullptr;  // "Time"
    QAction *ToolButton9 = nullptr;  // "Counter "
    QAction *ToolButton20 = nullptr; // "Daily"
    QAction *ToolButton17 = nullptr; // "Del"
    QAction *ToolButton12 = nullptr; // "Dupl."
    QAction *ToolButton14 = nullptr; // "Up"
    QAction *ToolButton15 = nullptr; // "Down"
    QAction *ToolButton22 = nullptr; // "Sort"
    QAction *ToolButton25 = nullptr; // "Backup"
    QAction *ToolButton27 = nullptr; // "Clear"
    QAction *ToolButton11 = nullptr; // "Help  "
    QAction *miWidth = nullptr;      // Ctrl+W
    QAction *miHeight = nullptr;     // Ctrl+H
    QPlainTextEdit *Memo1 = nullptr; // Unicode text
    QPlainTextEdit *Memo2 = nullptr; // single-byte text

    void ToolButton1Click();
    void ToolButton3Click();
    void ToolButton5Click();
    void ToolButton7Click();
    void ToolButton9Click();
    void ToolButton20Click();
    void ToolButton17Click();
    void ToolButton12Click();
    void ToolButton14Click();
    void ToolButton15Click();
    void ToolButton22Click();
    void ToolButton25Click();
    void ToolButton27Click();
    void ToolButton11Click();
    void miWidthClick();
    void miHeightClick();

    // Esc and the window's close button come here: a changed text is offered
    // for saving first.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *makeButton(const QString &name, const QString &caption, const QString &hint,
                        const QList<QKeySequence> &keys);
    void insertAtCaret(const QString &text);
    // The line tools act only with the focus in the text area and no selection;
    // a selection is only cancelled. Returns true when the tool may act.
    bool lineToolMayAct();
    void placeCaret(int line, int column);
    void swapWithNext(int line);
    bool singleByte() const { return m_mode == SingleByteMode || m_mode == BatchMode; }
    // Single-byte text: characters without a single-byte code show as "?", as they will be written.
    void narrowText(int position, int added);

    Mode m_mode;
    QString m_path;
    QString m_dateFormat = QStringLiteral("dd.mm.yyyy");
    QString m_timeFormat = QStringLiteral("hh:nn");
    QStringList m_templatesFallback;
    QString m_backupFile;
    QPlainTextEdit *m_area = nullptr;
    QList<QAction *> m_keyed; // every action with a shortcut, in or out of the mode
    bool m_changed = false;
    bool m_loading = false;
    bool m_saved = false;
};

} // namespace folivo
