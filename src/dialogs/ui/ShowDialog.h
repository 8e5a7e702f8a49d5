#pragma once
// The one way the program talks to the user: messages, questions, one-line
// inputs, the wait box and the about box, plus the file and folder choosers.
// Everything goes through a replaceable provider: the program uses TForm0 and the
// Qt file dialogs, tests install a ScriptedDialogs (tests/support) that records
// each text and returns queued answers.

#include <QString>
#include <QStringList>

namespace folivo {

// Kinds of ShowDialog. The numbers are stored nowhere but callers pass them as
// they stand, so they stay the documented integers.
enum DialogKind : int {
    kWaitBox = 0,
    kWarning = 1,
    kError = 2,
    kInformation = 3,
    kConfirmation = 4,
    kWarningYesNo = 5,
    kInput = 9,
    kAbout = 10,
};

// The answer of a cancelled input dialog: the one character ESC.
inline const QString kCancelledInput = QString(QChar(0x1B));

struct FileChoice {
    QString title;
    QString initialPath;   // folder + file name pattern, e.g. "/home/u/*.fvs"
    QString defaultSuffix; // without the dot
    QString filter;        // "Folivo stack (*.fvs)|*.fvs" style: caption|patterns pairs
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual QString showDialog(int kind, const QString &text, const QString &defaultText) = 0;
    virtual void closeWaitBox() = 0;
    // Empty result = cancelled.
    virtual QString openFileName(const FileChoice &choice) = 0;
    virtual QString saveFileName(const FileChoice &choice) = 0;
    // The headline is the question shown above the folders (may be empty).
    virtual QString folderName(const QString &title, const QString &initialFolder, const QString &headline) = 0;
};

// Kinds 1..10 return the answer text; kind 0 opens the wait box and returns "".
QString ShowDialog(int kind, const QString &text, const QString &defaultText = QString());
void CloseWaitBox();
QString ChooseOpenFile(const FileChoice &choice);
QString ChooseSaveFile(const FileChoice &choice);
QString ChooseFolder(const QString &title, const QString &initialFolder, const QString &headline = QString());

// Installs a provider (not owned); nullptr restores the real dialogs.
void SetDialogProvider(DialogProvider *provider);
DialogProvider &CurrentDialogProvider();

// "%s" placeholders of the program's message texts, filled left to right.
QString FormatMessage(QString text, const QStringList &args);
inline QString FormatMessage(const QString &text, const QString &arg) { return FormatMessage(text, QStringList{arg}); }

} // namespace folivo
