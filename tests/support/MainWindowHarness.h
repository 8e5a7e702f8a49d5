#pragma once
// Starts the real main window headless in a temporary program folder, with
// scripted dialogs, a fake platform and a fixed clock. Header-only so that only
// test executables that link app_ui pay for it. While it lives, triggering a
// command that does not exist or is disabled fails the test.

#include "app/ui/ShellCommands.h"
#include "app/ui/TForm1.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/NotesListModel.h"
#include "platform/FakePlatform.h"
#include "store/StackFile.h"
#include "store/ui/StackCommands.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>

#include <memory>

namespace folivo::test {

class MainWindowHarness {
public:
    MainWindowHarness() : clock(QDateTime(QDate(2026, 12, 16), QTime(9, 0)))
    {
        CommandTable::setRefusalReporter([](const QString &name, bool missing) {
            ADD_FAILURE() << "the command " << name.toStdString() << (missing ? " does not exist" : " is disabled");
        });
    }
    ~MainWindowHarness()
    {
        stop();
        CommandTable::setRefusalReporter({});
    }

    // The program folder; the data folder is its "Data/" below.
    QString home() const { return folder.path(); }
    QString data() const { return folder.path() + QStringLiteral("Data/"); }

    // Writes a local settings file so that the start is not a first run.
    void notFirstRun(const QString &ini = QString())
    {
        writeBytes(folder.file(QStringLiteral("Folivo.ini")), ini.toUtf8());
    }
    void writeStack(const QString &name, const QStringList &notes)
    {
        writeBytes(data() + name + QStringLiteral(".fvs"), stackBytes(notes));
    }
    QByteArray stackOnDisk(const QString &name) const { return readBytes(data() + name + QStringLiteral(".fvs")); }

    // Creates and shows TForm1, which runs the start sequence.
    TForm1 &start(const QStringList &arguments = {})
    {
        qputenv("FOLIVO_HOME", folder.path().toUtf8());
        form = std::make_unique<TForm1>(TForm1::Services{&platform, &clock, arguments});
        QObject::connect(form.get(), &TForm1::programEndRequested, [this] { ++endRequests; });
        form->show();
        QApplication::processEvents();
        return *form;
    }
    // Runs the exit sequence ("Exit") and destroys the window.
    void exit()
    {
        if (form) {
            form->trigger(QStringLiteral("miExit"));
            QApplication::processEvents();
        }
    }
    void stop()
    {
        if (form) {
            form->hide();
            form.reset();
        }
    }

    QString panel(int i) const { return form->TntStatusBar1->panel(StatusPanels::Panel(i)); }
    // The titles of the notes list as the user sees them.
    QStringList titles() const
    {
        QStringList out;
        for (int r = 0; r < form->notesModel->rowCount(); ++r)
            out << form->notesModel->data(form->notesModel->index(r)).toString();
        return out;
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
    FakePlatform platform;
    FixedClock clock;
    std::unique_ptr<TForm1> form;
    int endRequests = 0;
};

} // namespace folivo::test
