#pragma once
// One read-only viewer: a tool window that shows a snapshot of a note in a
// link-reporting editor, with a popup menu of the viewer commands on single
// keys. The nine viewers are nine of these (object names "TForm12" …
// "TForm20"); the window only reports what the user asked for, the viewer
// controller decides.

#include <QWidget>

class QAction;
class QMenu;

namespace folivo {

class TTnTRichEditURL;

class ViewerWindow final : public QWidget {
    Q_OBJECT
public:
    ViewerWindow(int slot, QWidget *parent = nullptr);

    int slot() const { return m_slot; }
    TTnTRichEditURL *TnTRichEditURL1 = nullptr;
    QMenu *PopupMenu = nullptr;

    // The text and its look: the editor's font and text colour, the background.
    void showText(const QString &text, const QFont &font, const QColor &textColor, const QColor &background);
    // The commands of the popup menu by their captions.
    QAction *command(const QString &caption) const;
    // Shows the popup menu at its place (16 right, 46 below the top left corner).
    void showPopupMenu();

signals:
    void toFolivo(int slot);
    void toThisNote(int slot);
    void previousViewer(int slot);
    void nextViewer(int slot);
    void fullHeight(int slot);
    void closeViewer(int slot);
    void closeAllViewers(int slot);
    // The window became the active window.
    void activated(int slot);
    void linkClicked(const QString &linkText, Qt::KeyboardModifiers modifiers);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int m_slot;
};

} // namespace folivo
