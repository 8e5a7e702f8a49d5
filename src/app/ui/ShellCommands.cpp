#include "app/ui/ShellCommands.h"

#include "hotkeys/ui/HotkeysCommands.h"

#include "app/ui/SettingsCommands.h"
#include "app/ui/TForm1.h"
#include "dialogs/TextRoutines.h"
#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/ui/GlobalSearchCommands.h"
#include "notes/ui/MarksCommands.h"
#include "platform/Platform.h"
#include "store/StackFile.h"
#include "store/ui/StaleLockOffer.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QGuiApplication>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif
#include <QSplitter>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace folivo {

namespace {

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

ShellCommands::ShellCommands(TForm1 &form) : f(form)
{
#if QT_CONFIG(sessionmanager)
    // The desktop session ends (a logout): the exit sequence, as for "Exit".
    // The session waits while it asks; an exit the user refused keeps the session.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        manager.allowsInteraction();
        if (!endOnRequest())
            manager.cancel();
    });
#endif
    // the settings dialog confirmed a new show/hide hotkey ("hk3") or minimize button
    connect(&f, &Workbench::settingsApplied, this, [this] { applyShowHideHotkey(false); });
}

void ShellCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({QStringLiteral("miExit"), tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_X), tr("Exit"), 0},
          [this] { miExitClick(); });
    t.alias(QStringLiteral("ToolButton7"), QStringLiteral("miExit"));
    t.add({QStringLiteral("miTrayExit"), tr("Exit"), QKeySequence(), QString(), 0}, [this] { miExitClick(); });
    QAction *esc = t.add({QStringLiteral("miESC"), tr("Exit"), QKeySequence(Qt::Key_Escape), QString(), 0},
                         [this] { miESCClick(); });
    // Esc ends or minimizes only from the notes list; the editor has its own Esc.
    esc->setShortcutContext(Qt::WidgetShortcut);
    t.add({QStringLiteral("miTrayShow"), tr("Show"), QKeySequence(), QString(), 0}, [this] { miTrayShowClick(); });
    t.add({QStringLiteral("miTrayHide"), tr("Minimize"), QKeySequence(), tr("Minimize"), 0},
          [this] { miTrayHideClick(); });
    t.alias(QStringLiteral("ToolButton87"), QStringLiteral("miTrayHide"));
    t.add({QStringLiteral("miNorMax"), tr("Maximize / minimize"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V),
           QString(), 0},
          [this] { miNorMaxClick(); });
    t.add({QStringLiteral("miHilfe"), tr("Help"), QKeySequence(Qt::Key_F1), tr("Help"), 0}, [this] { miHilfeClick(); });
    t.add({QStringLiteral("miInfo"), tr("Info ..."), QKeySequence(), QString(), 0}, [this] { miInfoClick(); });
}

void ShellCommands::endAtStart(const QString &lockedName)
{
    f.openStack().ShowStackLocked(lockedName);
    endedAtStart = true;
    emit f.programEndRequested();
}

// A locked first stack ends the start, unless its lock was left by a Folivo
// that no longer runs and the user takes it over.
bool ShellCommands::lockedAtStart(const QString &path, const QString &lockedName)
{
    if (!IsWriteProtected(path))
        return false;
    const StaleLock stale = OfferStaleLockTakeOver(path, lockedName);
    if (stale == StaleLock::TakenOver)
        return false;
    if (stale == StaleLock::None) {
        endAtStart(lockedName);
    } else {
        endedAtStart = true;
        emit f.programEndRequested();
    }
    return true;
}

bool ShellCommands::openHomeStack()
{
    const Settings &s = f.settings;
    const QString path = s.DataFolder + s.HomeStack + QStringLiteral(".fvs");
    if (lockedAtStart(path, s.DataFolder + s.HomeStack))
        return false;
    return f.openStack().OpenStack(path, -1);
}

void ShellCommands::openFirstStack()
{
    const Settings &s = f.settings;
    const QString argument = f.arguments().value(0);
    if (!argument.toLower().contains(QStringLiteral(".fvs"))) {
        openHomeStack();
        return;
    }
    const QFileInfo info(argument);
    QString path = s.DataFolder + argument;
    if (argument.contains(QLatin1Char('/'))) {
        const QString folder = withSlash(info.absolutePath());
        if (folder != s.DataFolder) {
            QDir().mkpath(folder);
            path = info.absoluteFilePath();
        } else {
            path = s.DataFolder + info.fileName();
        }
    }
    if (lockedAtStart(path, argument))
        return;
    if (f.openStack().OpenStack(path, -1)
        || QFileInfo(path) == QFileInfo(s.DataFolder + s.HomeStack + QStringLiteral(".fvs")))
        return;
    // The named stack could not be read (a folder, no read permission): its
    // error was shown, and the home stack opens as when no stack is named, so
    // that nothing typed afterwards lands in a stack without a file.
    openHomeStack();
}

void ShellCommands::alarmAtStart()
{
    Settings &s = f.settings;
    const int ala = s.number(QStringLiteral("Local"), QStringLiteral("ala"));
    if (ala == 0)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (ala == 1 || ala == 3) {
        const QString today = DateToKey(f.clock().today());
        if (s.text(QStringLiteral("Local"), QStringLiteral("ald")) >= today)
            return;
        s.setText(QStringLiteral("Local"), QStringLiteral("ald"), today);
    }
    const bool stackAlarm = ala == 1 || ala == 2;
    if (stackAlarm)
        f.marksCommands->miAlarmClick();
    else
        f.globalSearchCommands->miGlobalalarmClick();
}

void ShellCommands::applyShowHideHotkey(bool atStart)
{
    const Settings &s = f.settings;
    const bool hk3 = !s.text(QStringLiteral("Local"), QStringLiteral("hk3")).isEmpty();
    QAction *esc = f.action(QStringLiteral("miESC"));
    QAction *minimize = f.action(QStringLiteral("miTrayHide"));
    if (hk3) {
        f.CoolTrayIcon1->setVisible(true);
        const bool button = s.flag(QStringLiteral("Local"), QStringLiteral("stb"));
        f.ToolButton86->setVisible(button);
        minimize->setVisible(true);
        f.ToolButton87->setVisible(button);
        minimize->setToolTip(s.text(QStringLiteral("Local"), QStringLiteral("hk3")) + QStringLiteral(" - ") + tr("Minimize"));
        f.setMinimumWidth(button ? 826 : 800);
        esc->setText(tr("Minimize"));
        esc->setIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarMinButton));
        const bool startMinimized = f.arguments().value(0).toLower() == QStringLiteral("-min")
                                    || s.number(QStringLiteral("Local"), QStringLiteral("hkm")) == 1;
        if (atStart && startMinimized) {
            f.Timer2->setInterval(s.number(QStringLiteral("Local"), QStringLiteral("del")));
            f.Timer2->start();
        }
    } else {
        f.CoolTrayIcon1->setVisible(false);
        f.ToolButton86->setVisible(false);
        f.ToolButton87->setVisible(false);
        f.setMinimumWidth(800);
        esc->setText(tr("Exit"));
        esc->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
    }
}

void ShellCommands::startUp()
{
    // A request to end that comes while the start runs (its pumps of the event
    // loop deliver a termination signal) waits until the first stack is open,
    // so that the exit sequence saves and unlocks it.
    m_starting = true;
    f.settingsCommands->LoadSettings(0);
    if (f.settingsCommands->endedAtFirstRunQuestion) {
        // ended while the first-run question was open: nothing was created, and
        // the next start is a first run again
        m_starting = false;
        endedAtStart = true;
        emit f.programEndRequested();
        return;
    }
    f.action(QStringLiteral("miHilfe"))->setEnabled(QFileInfo::exists(f.helpFile()));
    f.action(QStringLiteral("miESC"))->setEnabled(f.settings.flag(QStringLiteral("Local"), QStringLiteral("esc")));

    // height guards of the two vertical splits
    const auto halve = [](QSplitter *splitter, QWidget *lower) {
        const QList<int> sizes = splitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        if (total > 0 && lower->height() > total)
            splitter->setSizes({total - total / 2, total / 2});
    };
    halve(f.Splitter4, f.Panel4);
    halve(f.Splitter2, f.Panel2);

    openFirstStack();
    if (!endedAtStart) {
        alarmAtStart();
        applyShowHideHotkey(true);
        f.hotkeysCommands->RegisterHotkeys();
        f.VST1->setFocus();
    }
    m_starting = false;
    if (m_endRequestedWhileStarting)
        endOnRequest();
}

void ShellCommands::miExitClick()
{
    if (!exitDone)
        exitDone = f.settingsCommands->SaveSettings(0);
}

bool ShellCommands::endOnRequest()
{
    if (endedAtStart || exitDone)
        return true;
    // While the start runs the request waits for its end; the start looks at it
    // after the first-run question, which it then ends without creating anything.
    if (m_starting)
        m_endRequestedWhileStarting = true;
    // A question still open is answered like Esc first, so that its command
    // ends before the exit sequence saves; the request comes back after it.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->close()) {
        if (!m_starting)
            QTimer::singleShot(0, this, [this] { endOnRequest(); });
        return true;
    }
    if (m_starting)
        return true;
    // the stored bounds are those of the normal window, as with the close box;
    // a window hidden in the tray stays hidden
    if (!hiddenInTray && (f.isMaximized() || f.isMinimized()))
        f.showNormal();
    miExitClick();
    return exitDone;
}

void ShellCommands::miESCClick()
{
    if (f.CoolTrayIcon1->isVisible())
        miTrayHideClick();
    else
        miExitClick();
}

void ShellCommands::miTrayHideClick()
{
    f.VST1->setFocus();
    f.showMinimized();
    f.hide();
    hiddenInTray = true;
    f.openStack().SaveStack();
}

void ShellCommands::miTrayShowClick()
{
    f.VST1->setFocus();
    f.showNormal();
    f.raise();
    f.activateWindow();
    hiddenInTray = false;
}

void ShellCommands::trayIconClicked()
{
    if (hiddenInTray)
        miTrayShowClick();
    else
        miTrayHideClick();
}

void ShellCommands::miNorMaxClick()
{
    if (f.isMaximized())
        f.showNormal();
    else
        f.showMaximized();
}

int ShellCommands::helpContextOfFocus() const
{
    const QWidget *w = QApplication::focusWidget();
    if (!w)
        return 0;
    if (w == f.TnTRichEditURL1)
        return 25;
    if (w == f.TntListView2)
        return 6;
    if (w == f.VST1 || w == f.TntListView3)
        return 8;
    if (w == f.TntListView4 || f.TntComboBox2->isAncestorOf(w) || w == f.TntComboBox2
        || f.TnTComboBox1->isAncestorOf(w) || w == f.TnTComboBox1)
        return 7;
    return 0;
}

void ShellCommands::miHilfeClick() { f.showHelp(helpContextOfFocus()); }

void ShellCommands::miInfoClick()
{
    ShowDialog(kAbout, QStringLiteral("Folivo 13.3\r\n\r\nPersonal information manager and free-form text database"),
               QStringLiteral("2"));
}

} // namespace folivo
