#pragma once
// Every command of the main window is registered here once, by its name
// (`miSave`, `ToolButton15`, ...), with caption, shortcut, hint and help context.
// Menus, popups, toolbar buttons, the hotkeys dialog and the tests all take the
// action from this table, so no shortcut is written twice.
//
// Hints are never typed with their shortcut: the hint shown is built from the
// action's shortcut as "Shortcut - Text" ("Alt+P - Picker"), and follows when
// the shortcut is changed. The default shortcut of a command is read back from
// its default hint by `ShortcutOfHint`, the rule of the hotkeys dialog.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QObject;
class QWidget;

namespace folivo {

struct CommandInfo {
    QString name; // objectName of the action: the menu item's name
    QString caption; // with "&" for the access key
    QKeySequence shortcut; // the default shortcut
    QString hint; // what the command does, without its shortcut; empty: the caption
    int helpContext = 0;
};

class CommandTable final {
public:
    explicit CommandTable(QObject *owner) : m_owner(owner) { }
    CommandTable(const CommandTable &) = delete;
    CommandTable &operator=(const CommandTable &) = delete;

    // Creates the action once; registering a name twice is a programming error.
    QAction *add(const CommandInfo &info, std::function<void()> handler = {});
    QAction *addCheckable(const CommandInfo &info, std::function<void()> handler = {});
    // A command whose key acts only in widget (with WidgetWithChildrenShortcut
    // also in its children), for keys that mean something else elsewhere.
    QAction *addIn(QWidget *widget, const CommandInfo &info, std::function<void()> handler = {},
                   Qt::ShortcutContext context = Qt::WidgetShortcut);
    // Another control name for the same command (a tool button, a popup item).
    void alias(const QString &otherName, const QString &commandName);

    QAction *action(const QString &name) const; // nullptr when unknown
    QAction *operator[](const QString &name) const { return action(name); }
    // Runs the command as a click would, when it exists and is enabled; false
    // (reported to the refusal reporter) otherwise.
    bool trigger(const QString &name) const;
    const CommandInfo *info(const QString &name) const;
    QStringList names() const { return m_order; }
    // The hint of a command with its default shortcut, empty for an unknown name.
    QString defaultHint(const QString &name) const;

    // "Ctrl+Alt+P": the text of a shortcut in hints and settings.
    static QString ShortcutText(const QKeySequence &shortcut);
    // "Ctrl+Alt+P - Print"; the text alone without a shortcut.
    static QString HintText(const QKeySequence &shortcut, const QString &text);
    // The shortcut a hint starts with: its text before the first blank, read as
    // a shortcut; empty when the hint starts with none.
    static QKeySequence ShortcutOfHint(const QString &hint);

    // Tests install a reporter so that triggering a missing or disabled command
    // fails the test instead of silently doing nothing.
    using RefusalReporter = std::function<void(const QString &name, bool missing)>;
    static void setRefusalReporter(RefusalReporter reporter);

private:
    QObject *m_owner;
    QHash<QString, QAction *> m_actions;
    QHash<QString, CommandInfo> m_infos;
    QHash<QString, QString> m_aliases;
    QStringList m_order;
};

} // namespace folivo
