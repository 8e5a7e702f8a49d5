#pragma once
// The Folcopy window: a progress bar, a status line and the buttons Copy, Move,
// Exit (Abort while a pass runs) and Delete. It works through the batch list in
// the program folder once per command; when every entry was processed the list
// becomes "Folcopy.bak" and the window closes.

#include "folcopy/BatchRun.h"

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace folivo::folcopy {

class TForm1 final : public QWidget, private BatchRunObserver {
    Q_OBJECT
public:
    // programFolder ends in "/" and holds "Folcopy.fvl" and "Folcopy.ini".
    explicit TForm1(const QString &programFolder, QWidget *parent = nullptr);
    ~TForm1() override;

    int entryCount() const { return m_entryCount; }
    bool isRunning() const { return m_state != RunState::Idle; }

    // The wait between two deletions, handling events meanwhile; tests replace it.
    std::function<void(int milliseconds)> pause;

    void Button1Click(); // "&Copy"
    void Button4Click(); // "&Move"
    void Button2Click(); // "E&xit" / "&Abort"
    void Button3Click(); // "&Delete"

    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;

signals:
    // The window was closed (by Exit or after a complete pass).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum class RunState { Idle, Running, AbortRequested };

    void copyOrMove(bool move);
    void run(BatchMode mode);
    void placeWindow();
    void saveWindowPosition();
    void setProgress(int number);

    void entryStarted(int number, int done, const QString &fileName) override;
    void fileDone(int number, int done) override;
    void fileFailed(const QString &error) override;
    bool lineFinished(bool wasEntry) override;
    bool keepCopying() override;

    QString m_programFolder;
    int m_entryCount = 0;
    RunState m_state = RunState::Idle;
    BatchMode m_mode = BatchMode::Copy;
};

} // namespace folivo::folcopy
