#pragma once
// Answers ShowDialog and the file choosers from queues the test fills, and
// records every (kind, text) the program showed. Installed for its lifetime.

#include "dialogs/ui/ShowDialog.h"

#include <QList>
#include <QQueue>

namespace folivo::test {

struct FolderChoice {
    QString title;
    QString initialFolder;
    QString headline;
};

struct ShownDialog {
    int kind = 0;
    QString text;
    QString defaultText;
};

class ScriptedDialogs final : public DialogProvider {
public:
    ScriptedDialogs() { SetDialogProvider(this); }
    ~ScriptedDialogs() override { SetDialogProvider(nullptr); }
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    // The next dialog of kinds 1..10 gets this answer. Without a queued answer
    // messages answer "1" (OK), questions "0" (Esc) and inputs the ESC text,
    // so an unexpected question never says yes.
    void answer(const QString &text) { answers.enqueue(text); }
    void chooseFile(const QString &path) { files.enqueue(path); }
    void chooseFolder(const QString &path) { folders.enqueue(path); }

    QString showDialog(int kind, const QString &text, const QString &defaultText) override;
    void closeWaitBox() override { ++waitBoxesClosed; }
    QString openFileName(const FileChoice &choice) override;
    QString saveFileName(const FileChoice &choice) override;
    QString folderName(const QString &title, const QString &initialFolder, const QString &headline) override;

    QStringList texts() const;  // every text shown, in order
    QString lastText() const { return shown.isEmpty() ? QString() : shown.constLast().text; }
    int lastKind() const { return shown.isEmpty() ? -1 : shown.constLast().kind; }
    void clear() { shown.clear(); }

    QList<ShownDialog> shown;
    QList<FileChoice> fileChoices;
    QList<FolderChoice> folderChoices;
    QQueue<QString> answers;
    QQueue<QString> files;
    QQueue<QString> folders;
    int waitBoxesClosed = 0;
};

} // namespace folivo::test
