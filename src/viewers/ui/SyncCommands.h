#pragma once
// Synchronization with other programs' windows. "Synchronize file link"
// follows a media player or viewer: twice a second its window title is read,
// the file name taken out of it and the open stack searched for it, so that the
// notes list shows the note linking that file. "Synchronize viewer" goes the
// other way: each note shown whose first file link is a picture or media file
// is handed to the viewer program, and the main window takes the foreground
// back. "Global search file link" searches every stack once for the file shown.

#include <QObject>
#include <QString>

class QTimer;

namespace folivo {

class GlobalSearchCommands;
class LinkCommands;
class SearchCommands;
class StackCommands;
class Workbench;

inline const QString kNoSyncProgram
    = QStringLiteral("None of the specified programs is running !\r\n\r\nStart one and try it again ...");
inline const QString kViewerProgramFails
    = QStringLiteral("The viewer program  '%s'  cannot be started !\r\n\r\nCheck the settings (\"Sync. viewer:\") ...");

class SyncCommands final : public QObject {
    Q_OBJECT
public:
    SyncCommands(Workbench &workbench, StackCommands &stack, SearchCommands &search,
                 GlobalSearchCommands &globalSearch, LinkCommands &links);

    void registerCommands();

    void miSyncClick();        // "Synchronize file link"
    void SyncOFFClick();       // "Synchronization off"
    void miSearchLinksClick(); // "Global search file link"
    void miViewerClick();      // "Synchronize viewer"

    // One tick of each timer (`Timer1` every 500 ms, `Timer3` every second).
    void Timer1Timer();
    void Timer3Timer();
    // Hands the note's file to the viewer program while "Synchronize viewer" is on.
    void handOver(int noteIndex);

    // The three looks of "S&ynchronize file link" `ToolButton80`.
    enum class ButtonState { Off, Waiting, Following };
    ButtonState buttonState() const { return m_button; }
    bool viewerButtonOn() const { return m_viewerButton; }

    QTimer *Timer1 = nullptr;
    QTimer *Timer3 = nullptr;

    // State, named as the rest of the program knows it.
    QString SyncProgramTitle;
    quint64 SyncWindow = 0;
    QString SyncStack;
    QString LastSyncedText;
    bool following = false;

private:
    void tick();
    bool syncOn() const;
    bool viewerOn() const;
    bool syncStackIsOpen() const;
    void setButton(ButtonState state);
    void setViewerButton(bool on);
    void resetFilter();
    void readOnlyOff();
    void clearSearchField();
    void stopFileLinkSync();
    void viewerSyncOff();
    bool runSyncSearch(const QString &text);
    void handBackForeground();
    QString blankMarker() const;
    Workbench &f;
    SearchCommands &m_search;
    GlobalSearchCommands &m_globalSearch;
    LinkCommands &m_links;
    ButtonState m_button = ButtonState::Off;
    bool m_viewerButton = false;
    bool m_missedOnce = false;
    bool m_handingOver = false;
    bool m_inTick = false;
    quint64 m_mainWindow = 0;
};

} // namespace folivo
