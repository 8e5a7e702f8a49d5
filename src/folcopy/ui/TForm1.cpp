/*
 * Shows the batch list's size and runs Copy, Move or Delete passes over it. A click handler asks
 * its questions and calls run(), which stays inside RunBatch on the GUI thread until the pass
 * ends, with this window as the observer. The observer calls update caption, bar and label and
 * process events, so clicks still arrive during a pass. Those clicks change only m_state: Abort or
 * closing the window sets AbortRequested, and lineFinished() hands that to RunBatch as false. The
 * entry count is taken once in the constructor, and captions, progress and the final test for
 * retiring the list all use it.
 */
#include "folcopy/ui/TForm1.h"

#include "dialogs/ui/ShowDialog.h"
#include "lists/IniFile.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace folivo::folcopy {

namespace {

const QString kSection = u"Window"_s;

QString settingsPath(const QString &programFolder) { return programFolder + u"Folcopy.ini"_s; }

// A title bar without any box. Qt marks such a window on X11 only by the
// functions it allows and leaves its decorations open, and window managers
// that go by the decorations then show every box: so they are named here.
void showOnlyTheTitle(QWidget &window)
{
#if QT_CONFIG(xcb)
    // The property is an X11 one, so on another Qt platform there is nothing to set.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static const char name[] = "_MOTIF_WM_HINTS";
    // The 0 asks the server to create the atom if it does not exist yet, and sizeof(name) - 1
    // leaves out the terminating zero, which is not part of the name. Waiting for the reply is a
    // round trip to the server.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name), nullptr);
    if (!atom)
        return;
    // functions and decorations given; the window may be moved; it has a border and a title
    enum : uint32_t { Functions = 1, Decorations = 2, Move = 4, Border = 2, Title = 8 };
    // The five values come to 3, 4, 10, 0, 0: both fields given (1 | 2), move only (4), border and
    // title (2 | 8).
    const uint32_t hints[5] = {Functions | Decorations, Move, Border | Title, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom->atom, atom->atom, 32, 5,
                        hints);
    // xcb only queues requests; without the flush the property could stay in the buffer.
    xcb_flush(connection);
    // xcb allocates replies with malloc and leaves them to the caller to free.
    std::free(atom);
#else
    Q_UNUSED(window);
#endif
}

// Blocks the caller but not the window: the nested loop goes on delivering clicks and repaints
// until the timer ends it, so Abort can be pressed during the wait.
void waitHandlingEvents(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TForm1::TForm1(const QString &programFolder, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , pause(waitHandlingEvents)
    , m_programFolder(programFolder)
{
    setObjectName(u"TForm1"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Button1 = new QPushButton(u"&Copy"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button4 = new QPushButton(u"&Move"_s, this);
    Button4->setObjectName(u"Button4"_s);
    Button2 = new QPushButton(u"E&xit"_s, this);
    Button2->setObjectName(u"Button2"_s);
    Button3 = new QPushButton(u"&Delete"_s, this);
    Button3->setObjectName(u"Button3"_s);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button4);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 3);
    column->addWidget(ProgressBar1);
    column->addWidget(Label1);
    column->addLayout(buttons);
    // The window takes the layout's size and cannot be resized by the user.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Room for the longest caption of a pass.
    ProgressBar1->setMinimumWidth(380);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    // Counted once, before anything that shows or tests the number. With a count of 0 only Exit
    // stays enabled.
    m_entryCount = CountBatchEntries(m_programFolder + kBatchListName);
    const bool any = m_entryCount > 0;
    Button1->setEnabled(any);
    Button4->setEnabled(any);
    Button3->setEnabled(any);
    setWindowTitle(FoundCaption(m_entryCount));
    // Comes after the layout is filled, because centring needs the final size.
    placeWindow();
    winId(); // the window exists from now on, with its hints
    showOnlyTheTitle(*this);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The property is written again at each show; it is replaced as a whole, so repeating it does
    // no harm.
    showOnlyTheTitle(*this);
}

TForm1::~TForm1() = default;

// Uses the stored position only if both coordinates are there; one alone counts as none. Otherwise
// the window is centred: 400 x 100 on a 1920 x 1080 screen goes to 960 - 200 = 760 and 540 - 50 =
// 490.
void TForm1::placeWindow()
{
    adjustSize();
    IniFile settings;
    settings.load(settingsPath(m_programFolder));
    if (settings.hasKey(kSection, u"left"_s) && settings.hasKey(kSection, u"top"_s)) {
        move(settings.readInteger(kSection, u"left"_s, 0), settings.readInteger(kSection, u"top"_s, 0));
        return;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->size();
        move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    }
}

// Loads the file before changing its two position keys, and gives up if that fails, so a file that
// could not be read is not overwritten. x() and y() include the window frame, as move() does, so
// the position does not drift from run to run.
void TForm1::saveWindowPosition()
{
    const QString path = settingsPath(m_programFolder);
    IniFile settings;
    QString error;
    if (!settings.load(path, &error)) {
        ShowDialog(kError, error);
        return;
    }
    settings.writeInteger(kSection, u"top"_s, y());
    settings.writeInteger(kSection, u"left"_s, x());
    if (!settings.save(path, &error))
        ShowDialog(kError, error);
}

// While a pass runs the close is refused and turned into an abort request; the window then stays
// open and has to be closed again. In the idle state a failed save of the position is reported but
// does not keep the window open, and closed() is sent last.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_state != RunState::Idle) {
        // Closing the window in the middle of a pass stops it after the current entry.
        m_state = RunState::AbortRequested;
        event->ignore();
        return;
    }
    saveWindowPosition();
    event->accept();
    emit closed();
}

void TForm1::Button1Click() { copyOrMove(false); }

void TForm1::Button4Click() { copyOrMove(true); }

void TForm1::copyOrMove(bool move)
{
    if (m_state != RunState::Idle || m_entryCount == 0)
        return;
    // Only the answer "1" lets a move go on; a copy asks nothing.
    if (move && ShowDialog(kConfirmation, u"Are you sure to delete the SOURCE files ?"_s, u"1"_s) != u"1"_s)
        return;
    run(move ? BatchMode::Move : BatchMode::Copy);
}

// Asks three questions for the sources and four for the targets. The first answer chooses: "0"
// leaves, "1" takes the sources, anything else leads to the question about the targets. From there
// on every answer but "1" cancels.
void TForm1::Button3Click()
{
    if (m_state != RunState::Idle || m_entryCount == 0)
        return;
    const QString which = ShowDialog(kConfirmation, u"Do you want to delete the SOURCE files ?"_s, u"1"_s);
    if (which == u"0"_s)
        return;
    BatchMode mode = BatchMode::DeleteSources;
    if (which != u"1"_s) {
        if (ShowDialog(kConfirmation, u"Do you want to delete the TARGET files ?"_s, u"1"_s) != u"1"_s)
            return;
        mode = BatchMode::DeleteTargets;
    }
    const QString sure = mode == BatchMode::DeleteSources ? u"Are you sure to delete the SOURCE files ?"_s
                                                          : u"Are you sure to delete the TARGET files ?"_s;
    if (ShowDialog(kConfirmation, sure, u"1"_s) != u"1"_s)
        return;
    if (ShowDialog(kConfirmation, u"Are you really sure ?  -  Continue ?"_s, u"1"_s) != u"1"_s)
        return;
    run(mode);
}

void TForm1::Button2Click()
{
    if (m_state == RunState::Idle)
        close();
    else
        m_state = RunState::AbortRequested;
}

// The mode and the Running state must be set before RunBatch, because the observer calls made from
// inside it read both.
void TForm1::run(BatchMode mode)
{
    m_mode = mode;
    Button1->setEnabled(false);
    Button4->setEnabled(false);
    Button3->setEnabled(false);
    Button2->setText(u"&Abort"_s);
    m_state = RunState::Running;

    const BatchRunResult result = RunBatch(m_programFolder + kBatchListName, mode, *this);

    // Back to Idle before close() below, since closeEvent() refuses to close in any other state.
    // This also clears an abort request.
    m_state = RunState::Idle;
    Button2->setText(u"E&xit"_s);
    setWindowTitle(SummaryCaption(mode, result.done, m_entryCount));
    Label1->setText(SummaryStatus(mode, result.done, m_entryCount));
    // The list is retired only when every entry of it was processed; a list
    // that changed since the start must not be retired on the old count.
    if (result.done == m_entryCount && result.entries == m_entryCount) {
        // With 5 entries counted and 4 done this is not reached: the list stays and the window
        // remains open with its summary.
        RetireBatchList(m_programFolder);
        close();
    }
}

void TForm1::setProgress(int number)
{
    // QProgressBar ignores a value outside its range, so a position beyond 100 is cut to 100
    // instead of leaving the bar where it was.
    ProgressBar1->setValue(qBound(0, ProgressPosition(number, m_entryCount), 100));
}

void TForm1::entryStarted(int number, int done, const QString &fileName)
{
    setWindowTitle(ProgressCaption(m_mode, number, m_entryCount, done));
    setProgress(number);
    Label1->setText(fileName);
}

void TForm1::fileDone(int number, int done) { setWindowTitle(ProgressCaption(m_mode, number, m_entryCount, done)); }

// RunBatch waits in this call until the message is answered; the answer itself is not used.
void TForm1::fileFailed(const QString &error) { ShowDialog(kError, error); }

// Waits and handles events first and reads the state last, so a click on Abort during the pause
// stops the pass at this line. An empty pause function is skipped, as calling one would throw.
bool TForm1::lineFinished(bool wasEntry)
{
    const bool deleting = m_mode == BatchMode::DeleteSources || m_mode == BatchMode::DeleteTargets;
    if (deleting && wasEntry && pause)
        pause(300);
    QCoreApplication::processEvents();
    return m_state != RunState::AbortRequested;
}

bool TForm1::keepCopying()
{
    // Keeps the window alive during a long copy; an abort takes effect after it.
    QCoreApplication::processEvents();
    // A click handled just now is kept in m_state until lineFinished() reads it.
    return true;
}

} // namespace folivo::folcopy
