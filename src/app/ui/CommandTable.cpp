/*
 * Creates one QAction per command name and finds it again by that name or by an alias. add fills
 * the action, the description and the registration order together, so the lookups can rely on all
 * three agreeing.
 */
#include "app/ui/CommandTable.h"

#include <QAction>

namespace folivo {

QAction *CommandTable::add(const CommandInfo &info, std::function<void()> handler)
{
    Q_ASSERT_X(!m_actions.contains(info.name), "CommandTable::add", qPrintable(info.name));
    auto *action = new QAction(info.caption, m_owner);
    action->setObjectName(info.name);
    if (!info.shortcut.isEmpty()) {
        action->setShortcut(info.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    // Without a hint the caption serves as tooltip, minus its access key mark: "to &Links" becomes
    // "to Links".
    action->setToolTip(info.hint.isEmpty() ? QString(info.caption).remove(QLatin1Char('&')) : info.hint);
    action->setStatusTip(info.hint);
    action->setData(info.helpContext);
    if (handler)
        QObject::connect(action, &QAction::triggered, m_owner, [handler = std::move(handler)] { handler(); });
    m_actions.insert(info.name, action);
    m_infos.insert(info.name, info);
    m_order << info.name;
    return action;
}

QAction *CommandTable::addCheckable(const CommandInfo &info, std::function<void()> handler)
{
    QAction *action = add(info, std::move(handler));
    action->setCheckable(true);
    return action;
}

void CommandTable::alias(const QString &otherName, const QString &commandName)
{
    m_aliases.insert(otherName, commandName);
}

QAction *CommandTable::action(const QString &name) const
{
    // A registered name wins over an alias of the same spelling; an unknown name ends as nullptr.
    if (QAction *a = m_actions.value(name))
        return a;
    return m_actions.value(m_aliases.value(name));
}

const CommandInfo *CommandTable::info(const QString &name) const
{
    auto it = m_infos.constFind(m_aliases.value(name, name));
    return it == m_infos.constEnd() ? nullptr : &it.value();
}

bool CommandTable::trigger(const QString &name) const
{
    QAction *a = action(name);
    // The false result tells the caller that nothing ran, which QAction::trigger itself would not
    // report.
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

} // namespace folivo
