/*
 * Keeps a QAction for each registered command and routes its keys, clicks and programmed triggers
 * through the one triggered signal, where add connected the handler. Lookups go by name or alias.
 * The shown hint follows the action's changed signal, while the stored CommandInfo keeps the
 * default shortcut for defaultHint. The refusal reporter and the trigger recorder are shared by
 * all tables of the process.
 */
#include "workbench/CommandTable.h"
#include "workbench/TriggerRecorder.h"

#include <QAction>
#include <QWidget>

namespace folivo {

namespace {

CommandTable::RefusalReporter &refusalReporter()
{
    static CommandTable::RefusalReporter reporter;
    return reporter;
}

TriggerRecorder &triggerRecorder()
{
    static TriggerRecorder recorder;
    return recorder;
}

const char *const kHintShortcut = "hintShortcut"; // the shortcut the shown hint was built from

// The hint shown: built again only when the shortcut changed, so that a hint set
// on purpose (the minimize button's global hotkey) stays.
void showHint(QAction *action, const QString &text, bool inStatusBar)
{
    const QKeySequence shortcut = action->shortcut();
    // Invalid on the first call, so a command without a shortcut gets its hint too.
    const QVariant built = action->property(kHintShortcut);
    if (built.isValid() && built.value<QKeySequence>() == shortcut)
        return;
    // Must be set before the tips: setToolTip and setStatusTip emit changed, which calls this
    // function again, and the stored shortcut makes that inner call return at once.
    action->setProperty(kHintShortcut, QVariant::fromValue(shortcut));
    const QString hint = CommandTable::HintText(shortcut, text);
    action->setToolTip(hint);
    action->setStatusTip(inStatusBar ? hint : QString());
}

} // namespace

QString CommandTable::ShortcutText(const QKeySequence &shortcut)
{
    return shortcut.toString(QKeySequence::PortableText);
}

QString CommandTable::HintText(const QKeySequence &shortcut, const QString &text)
{
    return shortcut.isEmpty() ? text : ShortcutText(shortcut) + QStringLiteral(" - ") + text;
}

QKeySequence CommandTable::ShortcutOfHint(const QString &hint)
{
    const qsizetype dash = hint.indexOf(QStringLiteral(" - "));
    const QString first = hint.left(hint.indexOf(QLatin1Char(' ')));
    // The first word must reach right up to the dash: in "Alt+P - Picker" both end at 5, while "Go
    // to - Page" has its dash at 5 and a first word of 2, so it holds no shortcut.
    if (dash < 0 || first.size() != dash)
        return {};
    const QKeySequence shortcut = QKeySequence::fromString(first, QKeySequence::PortableText);
    if (shortcut.count() != 1 || shortcut[0].key() == Qt::Key_unknown)
        return {};
    return shortcut;
}

void CommandTable::setRefusalReporter(RefusalReporter reporter) { refusalReporter() = std::move(reporter); }

QAction *CommandTable::add(const CommandInfo &info, std::function<void()> handler)
{
    Q_ASSERT_X(!m_actions.contains(info.name), "CommandTable::add", qPrintable(info.name));
    auto *action = new QAction(info.caption, m_owner);
    action->setObjectName(info.name);
    if (!info.shortcut.isEmpty()) {
        action->setShortcut(info.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    const QString text = info.hint.isEmpty() ? QString(info.caption).remove(QLatin1Char('&')) : info.hint;
    const bool inStatusBar = !info.hint.isEmpty();
    showHint(action, text, inStatusBar);
    QObject::connect(action, &QAction::changed, action,
                     [action, text, inStatusBar] { showHint(action, text, inStatusBar); });
    action->setData(info.helpContext);
    // The recorder is looked up at each trigger, so one installed later still takes effect; while
    // it is set, the handler does not run.
    QObject::connect(action, &QAction::triggered, m_owner, [name = info.name, handler = std::move(handler)] {
        if (triggerRecorder())
            triggerRecorder()(name);
        else if (handler)
            handler();
    });
    m_actions.insert(info.name, action);
    m_infos.insert(info.name, info);
    m_order << info.name;
    return action;
}

// The handler hangs on triggered, so setChecked from code changes the mark without running it.
QAction *CommandTable::addCheckable(const CommandInfo &info, std::function<void()> handler)
{
    QAction *action = add(info, std::move(handler));
    action->setCheckable(true);
    return action;
}

QAction *CommandTable::addIn(QWidget *widget, const CommandInfo &info, std::function<void()> handler,
                             Qt::ShortcutContext context)
{
    QAction *action = add(info, std::move(handler));
    action->setShortcutContext(context);
    // A widget context needs a widget the action belongs to; without this line the key would have
    // no place to act.
    widget->addAction(action);
    return action;
}

void CommandTable::alias(const QString &otherName, const QString &commandName)
{
    m_aliases.insert(otherName, commandName);
}

QAction *CommandTable::action(const QString &name) const
{
    // Command names win over aliases, and an alias is followed once, not through another alias.
    if (QAction *a = m_actions.value(name))
        return a;
    return m_actions.value(m_aliases.value(name));
}

// The pointer leads into the hash and is good until the next command is added.
const CommandInfo *CommandTable::info(const QString &name) const
{
    auto it = m_infos.constFind(m_aliases.value(name, name));
    return it == m_infos.constEnd() ? nullptr : &it.value();
}

QString CommandTable::defaultHint(const QString &name) const
{
    const CommandInfo *i = info(name);
    if (!i)
        return {};
    return HintText(i->shortcut, i->hint.isEmpty() ? QString(i->caption).remove(QLatin1Char('&')) : i->hint);
}

bool CommandTable::trigger(const QString &name) const
{
    QAction *a = action(name);
    if (!a || !a->isEnabled()) {
        if (refusalReporter())
            refusalReporter()(name, a == nullptr);
        return false;
    }
    a->trigger();
    return true;
}

void SetTriggerRecorder(TriggerRecorder recorder) { triggerRecorder() = std::move(recorder); }

} // namespace folivo
