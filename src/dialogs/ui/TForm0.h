#pragma once
// The shared dialog window: message, question, input, wait box and about box.
// One class for every kind so that all of them look, size and answer alike.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QKeyEvent;

namespace folivo {

// The two homepage addresses the about box can show (default "1" and "2").
inline constexpr char16_t kHomepage1[] = u"https://folivo.example/";
inline constexpr char16_t kHomepage2[] = u"https://folivo.example/en/";

class TForm0 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm0(int kind, const QString &text, const QString &defaultText, QWidget *parent = nullptr);

    // Shows a modal dialog of kinds 1..10 and returns the answer text; kind 0
    // opens the wait box (one at a time) and returns "".
    static QString run(int kind, const QString &text, const QString &defaultText);
    static void closeWaitBox();
    static TForm0 *waitBox();

    // The dialog's fixed size rules, kept apart so that they can be checked.
    static constexpr int kBorder = 10;
    static constexpr int kMinWidth = 146;
    static constexpr int kLabelLeft = 45;
    static constexpr int kButtonWidth = 70;
    static constexpr int kButtonHeight = 24;
    static constexpr int kEditWidth = 148;
    static int baseHeight(int kind);
    // The kind's base height for a label lower than 33 px, else base + label - 32.
    static int formHeight(int kind, int labelHeight);
    static QString title(int kind);
    // The main window the dialogs centre on: the active window when it is a
    // visible QMainWindow, else the first visible top-level QMainWindow.
    static QWidget *mainWindow();

    QString answer() const;
    int kind() const { return m_kind; }
    // The address the about box's link shows; empty for other kinds.
    QString homepage() const { return m_homepage; }

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls(const QString &text, const QString &defaultText);
    void layoutControls();
    void placeOnScreen();
    bool handleKey(QKeyEvent *event);
    void finish(int result);
    void openHomepage();

    int m_kind = 0;
    int m_result = 0;
    QString m_homepage;
    bool m_closingWaitBox = false;
};

} // namespace folivo
