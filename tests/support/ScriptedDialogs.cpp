/*
 * Records each request first and then answers it from the front of its queue, or with a fixed
 * default once the queue is empty. The open and save choosers share one queue, so a test has to
 * queue paths in the order of the calls.
 */
#include "support/ScriptedDialogs.h"

namespace folivo::test {

QString ScriptedDialogs::showDialog(int kind, const QString &text, const QString &defaultText)
{
    shown.append({kind, text, defaultText});
    // Returns before the queue is touched, so a wait box does not use up the answer meant for the
    // next question.
    if (kind == kWaitBox)
        return QString();
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (kind) {
    case kConfirmation:
    case kWarningYesNo:
        return QStringLiteral("0");
    case kInput:
        return kCancelledInput;
    default:
        return QStringLiteral("1");
    }
}

QString ScriptedDialogs::openFileName(const FileChoice &choice)
{
    fileChoices.append(choice);
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedDialogs::saveFileName(const FileChoice &choice)
{
    fileChoices.append(choice);
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedDialogs::folderName(const QString &title, const QString &initialFolder, const QString &headline)
{
    folderChoices.append({title, initialFolder, headline});
    return folders.isEmpty() ? QString() : folders.dequeue();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const ShownDialog &d : shown)
        out << d.text;
    return out;
}

} // namespace folivo::test
