/*
 * Builds, sizes and runs one fixed-size dialog whose kind number decides which of the same set of
 * controls are visible. The constructor creates the controls, lays them out from their measured
 * sizes and then centres the window, so each step relies on the one before. Buttons and answering
 * keys end in finish, which stores the number that answer later turns into text; the close box
 * leaves it at 0. Modal kinds run on the stack, while the wait box lives on the heap behind a
 * file-wide pointer until closeWaitBox deletes it and restores the cursor.
 */
#include "dialogs/ui/TForm0.h"

#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include <algorithm>

namespace folivo {

namespace {

// The one wait box, and whether it set the busy cursor that CloseWaitBox takes back.
QPointer<TForm0> theWaitBox;
// Kept apart from the pointer because a parent window may delete the box first; the override
// cursor must still be taken back once.
bool waitCursorSet = false;

bool isQuestion(int kind) { return kind == kConfirmation || kind == kWarningYesNo; }

QIcon kindIcon(int kind, const QStyle *style)
{
    switch (kind) {
    case kWaitBox:
        return QIcon::fromTheme(QStringLiteral("hourglass"), style->standardIcon(QStyle::SP_BrowserReload));
    case kWarning:
    case kWarningYesNo:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case kError:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case kInformation:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case kConfirmation:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case kInput:
        return QIcon::fromTheme(QStringLiteral("document-edit"), style->standardIcon(QStyle::SP_FileDialogDetailedView));
    case kAbout:
        return QApplication::windowIcon().isNull() ? style->standardIcon(QStyle::SP_ComputerIcon)
                                                   : QApplication::windowIcon();
    default:
        return QIcon();
    }
}

// Message texts come with CR LF (or a lone CR) as line breaks.
QString displayText(QString text)
{
    // The pairs go first; converting single CRs first would turn each CR LF into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The letter after "&" in a button caption, lower-cased; null when there is none.
QChar mnemonic(const QString &caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

} // namespace

int TForm0::baseHeight(int kind)
{
    switch (kind) {
    case kWaitBox:
        return 85;
    case kInput:
        return 146;
    case kAbout:
        return 150;
    default:
        return 118;
    }
}

int TForm0::formHeight(int kind, int labelHeight)
{
    // The base heights already allow for a label of 32 px, so only the excess is added: a warning
    // with a 50 px label gets 118 + 50 - 32 = 136.
    return labelHeight < 33 ? baseHeight(kind) : baseHeight(kind) + labelHeight - 32;
}

QString TForm0::title(int kind)
{
    switch (kind) {
    case kWaitBox:
        return tr("Please wait ...");
    case kWarning:
    case kWarningYesNo:
        return tr("Warning");
    case kError:
        return tr("Error");
    case kInformation:
        return tr("Information");
    case kConfirmation:
        return tr("Confirmation");
    case kInput:
        return tr("Input");
    case kAbout:
        return tr("Info ...");
    default:
        return QString();
    }
}

QWidget *TForm0::mainWindow()
{
    // A shown main window named TForm1 wins even over an active one; then comes the active main
    // window, then the first shown one. Null makes placeOnScreen fall back to the primary screen.
    const auto shown = [](QWidget *w) { return w && w->isVisible() && !w->isMinimized(); };
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (qobject_cast<QMainWindow *>(w) && w->objectName() == QLatin1String("TForm1") && shown(w))
            return w;
    }
    if (auto *active = qobject_cast<QMainWindow *>(QApplication::activeWindow()); shown(active))
        return active;
    for (QWidget *w : tops) {
        if (qobject_cast<QMainWindow *>(w) && shown(w))
            return w;
    }
    return nullptr;
}

TForm0::TForm0(int kind, const QString &text, const QString &defaultText, QWidget *parent)
    : QDialog(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("TForm0"));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::MSWindowsFixedSizeDialogHint;
    if (kind != kWaitBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setSizeGripEnabled(false);
    setWindowTitle(title(kind));
    buildControls(text, defaultText);
    layoutControls();
    placeOnScreen();
}

void TForm0::buildControls(const QString &text, const QString &defaultText)
{
    // Each control is created for every kind and merely hidden where it is not wanted, so layout
    // and key handling can use them all without null checks.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QIcon icon = kindIcon(m_kind, style());
    if (!icon.isNull())
        Image1->setPixmap(icon.pixmap(32, 32));

    QString message = text;
    if (m_kind == kAbout)
        message += QStringLiteral("\r\r") + tr("\u00A9 The Folivo developers. All rights reserved.");
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(displayText(message));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setVisible(m_kind == kInput);
    if (m_kind == kInput)
        Edit1->setText(defaultText);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setVisible(m_kind == kAbout);
    if (m_kind == kAbout) {
        // For the about box defaultText picks the address: "2" gives the second, anything else the
        // first.
        m_homepage = defaultText == QLatin1String("2") ? QString::fromUtf16(kHomepage2) : QString::fromUtf16(kHomepage1);
        Label2->setTextFormat(Qt::RichText);
        Label2->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%2</a>")
                            .arg(m_homepage.toHtmlEscaped(), m_homepage.toHtmlEscaped()));
        Label2->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // With external links off, QLabel emits linkActivated instead of opening the address
        // itself, so openHomepage can also close the box.
        Label2->setOpenExternalLinks(false);
        Label2->setCursor(Qt::PointingHandCursor);
        connect(Label2, &QLabel::linkActivated, this, [this] { openHomepage(); });
    }

    const bool twoButtons = isQuestion(m_kind) || m_kind == kInput;
    Button1 = new QPushButton(isQuestion(m_kind) ? tr("&Yes") : tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(m_kind == kInput ? tr("Cancel") : tr("&No"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(tr("OK"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button1->setVisible(twoButtons);
    Button2->setVisible(twoButtons);
    Button3->setVisible(!twoButtons && m_kind != kWaitBox);
    for (QPushButton *b : {Button1, Button2, Button3}) {
        // Enter is answered by our own rule below, not by Qt's default button.
        b->setAutoDefault(false);
        b->setDefault(false);
        // The focused child gets a key before the dialog does; the filter lets handleKey decide
        // first.
        b->installEventFilter(this);
    }
    Edit1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, [this] { finish(1); });
    connect(Button3, &QPushButton::clicked, this, [this] { finish(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { finish(2); });

    // Tab order: the text field, then Yes/OK, then No/Cancel; with the default "2"
    // a question starts on No.
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
    if (isQuestion(m_kind) && defaultText == QLatin1String("2")) {
        setTabOrder(Button2, Button1);
        Button2->setFocus();
    } else if (isQuestion(m_kind)) {
        Button1->setFocus();
    } else if (m_kind == kInput) {
        Edit1->setFocus();
        Edit1->selectAll();
    } else if (m_kind != kWaitBox) {
        Button3->setFocus();
    }
}

void TForm0::layoutControls()
{
    const int left = kBorder + kLabelLeft;
    Image1->setGeometry(kBorder, kBorder, 32, 32);

    // The label grows with its text; only a line wider than most of the screen is
    // wrapped, so that the buttons stay reachable.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Integer arithmetic: a 1920 px wide screen gives 1440 - 55 - 10 = 1375 px, and a very narrow
    // one still gives 200.
    const int maxLabelWidth = screen ? qMax(200, screen->availableGeometry().width() * 3 / 4 - left - kBorder) : 800;
    QSize labelSize = Label1->sizeHint();
    if (labelSize.width() > maxLabelWidth) {
        Label1->setWordWrap(true);
        labelSize = QSize(maxLabelWidth, Label1->heightForWidth(maxLabelWidth));
    }
    Label1->setGeometry(left, kBorder, labelSize.width(), labelSize.height());

    int contentRight = kBorder + 32;
    contentRight = qMax(contentRight, left + labelSize.width());
    if (m_kind == kInput)
        contentRight = qMax(contentRight, left + kEditWidth);
    if (m_kind == kAbout)
        contentRight = qMax(contentRight, left + Label2->sizeHint().width());
    // isHidden reads the flag set in buildControls; isVisible would be false here, as the dialog
    // is not shown yet. Two buttons need 55 + 140 + 8 = 203 px, which leaves 8 px between them at
    // a width of 213.
    if (!Button1->isHidden())
        contentRight = qMax(contentRight, left + 2 * kButtonWidth + 8);
    // never narrower than its title ("Information" must not be cut by the frame)
    const int width = std::max({kMinWidth, contentRight + kBorder, TitleWidth(this)});
    const int height = formHeight(m_kind, labelSize.height());

    // Everything below the message is anchored to the bottom edge.
    const int buttonTop = height - kBorder - kButtonHeight;
    Button1->setGeometry(left, buttonTop, kButtonWidth, kButtonHeight);
    Button2->setGeometry(width - kBorder - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    Button3->setGeometry((width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
    const int editHeight = Edit1->sizeHint().height();
    Edit1->setGeometry(left, buttonTop - 8 - editHeight, kEditWidth, editHeight);
    const QSize linkSize = Label2->sizeHint();
    Label2->setGeometry(left, buttonTop - 8 - linkSize.height(), linkSize.width(), linkSize.height());

    // The user cannot resize the dialog: minimum and maximum are the same.
    setFixedSize(width, height);
}

void TForm0::placeOnScreen()
{
    // A main window that starts at 100 and is 800 wide puts a 213 px dialog at 100 + 293 = 393.
    // With neither a window nor a screen the position is left alone.
    QRect area;
    if (const QWidget *main = mainWindow())
        area = main->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        return;
    // Integer division: halves are rounded toward zero.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

bool TForm0::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TForm0::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event))
        QDialog::keyPressEvent(event);
}

// True means the key is used up. False means nothing was changed, so an unused key may pass
// through here twice, first from the event filter and then from keyPressEvent.
bool TForm0::handleKey(QKeyEvent *event)
{
    const int key = event->key();
    // The keypad flag is masked out, or Enter on the number pad would not count as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (key == Qt::Key_Escape && plain) {
        // The wait box cannot be closed by the user.
        if (m_kind != kWaitBox)
            finish(0);
        // This holds for the wait box too: passed on, Esc would make QDialog reject it.
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain) {
        // -1 means no answer, and the key is swallowed, as in the wait box. With two buttons Enter
        // means Yes or OK unless the second one has the focus; a single OK button answers only
        // while it is focused.
        int result = -1;
        if (!Button1->isHidden())
            result = 1;
        const QWidget *focused = focusWidget();
        if (focused == Button2 && !Button2->isHidden())
            result = 2;
        else if (focused == Button3 && !Button3->isHidden())
            result = 1;
        if (result >= 0)
            finish(result);
        return true;
    }
    // As in the classic dialogs: a question's Y and N work without Alt (a question
    // has no text field that would want the letters).
    if (isQuestion(m_kind) && plain && event->text().size() == 1) {
        // The letters come from the translated captions, so "&Yes" answers to Y and a translation
        // to its own letter. If both captions share a letter, Button1 wins.
        const QChar letter = event->text().at(0).toLower();
        for (QPushButton *b : {Button1, Button2}) {
            if (!letter.isNull() && mnemonic(b->text()) == letter) {
                b->click();
                return true;
            }
        }
    }
    return false;
}

void TForm0::closeEvent(QCloseEvent *event)
{
    if (m_kind == kWaitBox) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event); // the close box answers like Esc: the result stays 0
}

void TForm0::finish(int result)
{
    // The result is stored before done ends exec. Only 0 counts as rejected, so No or Cancel (2)
    // is Accepted for Qt; the choice must be read from answer, not from the exec code.
    m_result = result;
    done(result == 0 ? QDialog::Rejected : QDialog::Accepted);
}

void TForm0::openHomepage()
{
    QDesktopServices::openUrl(QUrl(m_homepage));
    // m_result stays 0, so following the link answers like Esc.
    done(QDialog::Rejected);
}

QString TForm0::answer() const
{
    if (m_kind == kWaitBox)
        return QString();
    // The ESC character tells a cancelled input from an empty one; Cancel (2) as well as Esc and
    // the close box (0) give it.
    if (m_kind == kInput)
        return m_result == 1 ? Edit1->text() : kCancelledInput;
    return QString::number(m_result);
}

QString TForm0::run(int kind, const QString &text, const QString &defaultText)
{
    if (kind == kWaitBox) {
        // An open box goes first. Otherwise it would stay on screen with nothing pointing to it,
        // and a second busy cursor would be stacked although only one is taken back.
        closeWaitBox();
        theWaitBox = new TForm0(kind, text, defaultText, mainWindow());
        theWaitBox->setModal(false);
        theWaitBox->show();
        theWaitBox->raise();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursorSet = true;
        // Gives the box a chance to be painted before the caller carries on with its work; user
        // input stays queued meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return QString();
    }
    // The inner block destroys the dialog before events are processed, so the windows beneath can
    // repaint before the caller continues.
    QString result;
    {
        TForm0 dialog(kind, text, defaultText, mainWindow());
        dialog.exec();
        result = dialog.answer();
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return result;
}

void TForm0::closeWaitBox()
{
    // Deleting null does nothing and the QPointer clears itself, so calling this with no box open
    // is allowed.
    delete theWaitBox.data();
    if (waitCursorSet) {
        QApplication::restoreOverrideCursor();
        waitCursorSet = false;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TForm0 *TForm0::waitBox() { return theWaitBox.data(); }

} // namespace folivo
