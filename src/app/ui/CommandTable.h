#pragma once
// Every command of the main window is registered here once, by its name
// (`miSave`, `ToolButton15`, ...), with caption, shortcut, hint and help context.
// Menus, popups, toolbar buttons, the hotkeys dialog and the tests all take the
// action from this table, so no shortcut is written twice.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QObject;

namespace folivo {

struct CommandInfo {
    QString name;       // objectName of the action: the menu item's name
    QString caption;    // with "&" for the access key
    QKeySequence shortcut;
    QString hint;
    int helpContext = 0;
};

class CommandTable final {
public:
    explicit CommandTable(QObject *owner) : m_owner(owner) {}
    CommandTable(const CommandTable &) = delete;
    CommandTable &operator=(const CommandTable &) = delete;

    // Creates the action once; registering a name twice is a programming error.
    QAction *add(const CommandInfo &info, std::function<void()> handler = {});
    QAction *addCheckable(const CommandInfo &info, std::function<void()> handler = {});
    // Another control name for the same command (a tool button, a popup item).
    void alias(const QString &otherName, const QString &commandName);

    QAction *action(const QString &name) const; // nullptr when unknown
    QAction *operator[](const QString &name) const { return action(name); }
    // Runs the command as a click would, when it exists and is enabled.
    bool trigger(const QString &name) const;
    const CommandInfo *info(const QString &name) const;
    QStringList names() const { return m_order; }

private:
    QObject *m_owner;
    QHash<QString, QAction *> m_actions;
    QHash<QString, CommandInfo> m_infos;
    QHash<QString, QString> m_aliases;
    QStringList m_order;
};

} // namespace folivo
