/*
 * Drives one dialog class in its kinds: message, question, text input, about box and wait box. The
 * size, look and placement tests construct the dialog directly and read its geometry and controls.
 * The answer tests go through ShowDialog, which blocks, so the simulated user is queued beforehand
 * and acts from inside the modal event loop; the returned string is then compared. The wait box is
 * different: ShowDialog returns at once, the box is reached through TForm0::waitBox(), and
 * CloseWaitBox has to remove both the box and the application-wide wait cursor.
 */
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/TForm0.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <gtest/gtest.h>

using namespace folivo;

namespace {

QString s(const char16_t *text) { return QString::fromUtf16(text); }

// Runs the real ShowDialog and, once the modal dialog is up, lets `user` act on it.
// A dialog the user left open is closed with a failure instead of hanging the test.
QString answerWith(int kind, const QString &text, const QString &defaultText,
                   const std::function<void(TForm0 *)> &user)
{
    SetDialogProvider(nullptr);
    // Must be queued before ShowDialog is called, because that call does not return until the
    // dialog ends. The timer fires in the dialog's own event loop. The lambda takes its own copy
    // of the callback.
    QTimer::singleShot(0, [user] {
        // A guarded pointer, because the action below may end the dialog; if the dialog is
        // deleted, the pointer turns null and the check after the action does not touch freed
        // memory.
        QPointer<TForm0> dialog = qobject_cast<TForm0 *>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        user(dialog);
        if (dialog && dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            // Ends the modal loop, so ShowDialog returns and the test goes on after the recorded
            // failure.
            dialog->done(QDialog::Rejected);
        }
    });
    return ShowDialog(kind, text, defaultText);
}

// A key as the user presses it: it goes to the widget that has the focus.
void press(TForm0 *dialog, Qt::Key key)
{
    // QTest sends the event to exactly the widget it is given, so the focused child has to be
    // looked up here. Without one, the dialog itself receives the key.
    QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key);
}

std::function<void(TForm0 *)> pressing(Qt::Key key)
{
    // The key is captured by value, since the returned function runs long after this call has
    // ended.
    return [key](TForm0 *d) { press(d, key); };
}

} // namespace

TEST(TForm0Size, oneLineMessage_hasExactlyTheBaseHeight)
{
    // The two arrays run in parallel: kinds[i] must have the height base[i]. kAbout is left out
    // because its notice makes the label higher than one line.
    const int kinds[] = {kWaitBox, kWarning, kError, kInformation, kConfirmation, kWarningYesNo, kInput};
    const int base[] = {85, 118, 118, 118, 118, 118, 146};
    for (int i = 0; i < 7; ++i) {
        TForm0 dialog(kinds[i], s(u"One line."), QString());
        // A precondition of the checks below: the base height holds only while the label is at
        // most 32 pixels high. A font that makes one line higher stops the test here.
        ASSERT_LT(dialog.Label1->height(), 33);
        EXPECT_EQ(dialog.height(), base[i]) << "kind " << kinds[i];
        // Equal minimum and maximum mean that the height is fixed, while the width is only checked
        // against a lower limit.
        EXPECT_EQ(dialog.minimumHeight(), base[i]);
        EXPECT_EQ(dialog.maximumHeight(), base[i]);
        EXPECT_GE(dialog.width(), 146);
    }
}

TEST(TForm0Size, heightRule_table)
{
    // The rule is the kind's base height plus whatever the label has above 32 pixels. A label of
    // 33 gives 118 + 1 = 119; a label of 52 adds 20 to each base, so the wait box gets 85 + 20 =
    // 105 and the about box 150 + 20 = 170.
    EXPECT_EQ(TForm0::formHeight(kWarning, 16), 118);
    EXPECT_EQ(TForm0::formHeight(kWarning, 32), 118);
    EXPECT_EQ(TForm0::formHeight(kWarning, 33), 119);
    EXPECT_EQ(TForm0::formHeight(kWarning, 52), 138); // base + 20
    EXPECT_EQ(TForm0::formHeight(kWaitBox, 52), 105);
    EXPECT_EQ(TForm0::formHeight(kInput, 52), 166);
    EXPECT_EQ(TForm0::formHeight(kAbout, 52), 170);
}

TEST(TForm0Size, manyLines_growTheDialogByTheLabelHeight_andKeepButtonsAtTheBottom)
{
    TForm0 dialog(kConfirmation, s(u"First line\r\nsecond line\r\nthird line\r\nfourth line"), QString());
    const int label = dialog.Label1->height();
    // Below 33 the dialog keeps its base height, and the sum in the next check would come out too
    // small.
    ASSERT_GE(label, 33);
    EXPECT_EQ(dialog.height(), 118 + label - 32);
    EXPECT_EQ(dialog.minimumHeight(), dialog.maximumHeight());
    // QRect::bottom() is the last pixel row inside the rectangle, hence the + 1. The button ends
    // 10 pixels above the lower edge however high the label has become.
    EXPECT_EQ(dialog.Button1->geometry().bottom() + 1, dialog.height() - 10);
    EXPECT_GT(dialog.Button1->y(), dialog.Label1->geometry().bottom());
    // CR LF stays a line break
    EXPECT_EQ(dialog.Label1->text().count(QLatin1Char('\n')), 3);
}

TEST(TForm0Size, controlsHaveTheirSizesAndPlaces)
{
    TForm0 input(kInput, s(u"Name:"), s(u"x"));
    EXPECT_EQ(input.Edit1->width(), 148);
    EXPECT_EQ(input.Label1->x(), 10 + 45);
    EXPECT_EQ(input.Button1->size(), QSize(70, 24));
    EXPECT_EQ(input.Button2->size(), QSize(70, 24));
    EXPECT_LT(input.Button1->x(), input.Button2->x());
    EXPECT_EQ(input.Button2->geometry().right() + 1, input.width() - 10);
    EXPECT_FALSE(input.Button1->geometry().intersects(input.Button2->geometry()));
    EXPECT_LE(input.Edit1->geometry().bottom(), input.Button1->y());

    TForm0 message(kError, s(u"x"), QString());
    // the minimum width, or what the title "Error" needs in the title bar
    EXPECT_GE(message.width(), 146);
    // isHidden() reports the child's own state. isVisible() would be false for every control here,
    // because the dialog is never shown.
    EXPECT_TRUE(message.Button1->isHidden());
    EXPECT_TRUE(message.Button2->isHidden());
    EXPECT_FALSE(message.Button3->isHidden());
    // The single button is centred, in contrast to the pair, which is aligned to the right edge.
    EXPECT_EQ(message.Button3->x(), (message.width() - 70) / 2);
    EXPECT_TRUE(message.Edit1->isHidden());
    EXPECT_TRUE(message.Label2->isHidden());
}

TEST(TForm0Look, titlesAndButtonCaptions)
{
    // A null b1 means that the kind has no pair of buttons; b2 is read only when b1 is set.
    struct Case {
        int kind;
        const char16_t *title, *b1, *b2;
    };
    const Case cases[] = {
        {kWaitBox, u"Please wait ...", nullptr, nullptr},
        {kWarning, u"Warning", nullptr, nullptr},
        {kError, u"Error", nullptr, nullptr},
        {kInformation, u"Information", nullptr, nullptr},
        {kConfirmation, u"Confirmation", u"&Yes", u"&No"},
        {kWarningYesNo, u"Warning", u"&Yes", u"&No"},
        {kInput, u"Input", u"OK", u"Cancel"},
        {kAbout, u"Info ...", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        TForm0 dialog(c.kind, s(u"text"), QString());
        EXPECT_EQ(dialog.windowTitle(), s(c.title));
        EXPECT_FALSE(dialog.Image1->pixmap().isNull()) << "kind " << c.kind;
        if (c.b1) {
            EXPECT_EQ(dialog.Button1->text(), s(c.b1));
            EXPECT_EQ(dialog.Button2->text(), s(c.b2));
            EXPECT_TRUE(dialog.Button3->isHidden());
        } else {
            EXPECT_TRUE(dialog.Button1->isHidden());
            // Without the pair, the single button must be there, except in the wait box, which
            // offers no button at all.
            EXPECT_EQ(dialog.Button3->isHidden(), c.kind == kWaitBox);
        }
    }
}

TEST(TForm0Place, centresOnTheVisibleMainWindow_elseOnTheScreen)
{
    {
        // Built before the main window of this test exists, so the screen is the reference. The
        // dialog is not shown, which means that its position is already set when the constructor
        // returns.
        TForm0 dialog(kInformation, s(u"Hello"), QString());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_EQ(dialog.x(), screen.left() + (screen.width() - dialog.width()) / 2);
        EXPECT_EQ(dialog.y(), screen.top() + (screen.height() - dialog.height()) / 2);
    }
    QMainWindow main;
    main.setObjectName(QStringLiteral("TForm1"));
    main.setGeometry(101, 53, 621, 407);
    main.show();
    // frameGeometry() includes the title bar and borders, which the window system may add only
    // once the window is on the screen. The expected centre is computed from that frame.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    TForm0 dialog(kInformation, s(u"Hello"), QString());
    const QRect area = main.frameGeometry();
    EXPECT_EQ(dialog.x(), area.left() + (area.width() - dialog.width()) / 2);
    EXPECT_EQ(dialog.y(), area.top() + (area.height() - dialog.height()) / 2);

    // The main window still exists but is hidden, so the dialog must go back to the centre of the
    // screen.
    main.hide();
    TForm0 again(kInformation, s(u"Hello"), QString());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(again.x(), screen.left() + (screen.width() - again.width()) / 2);
}

TEST(TForm0Answer, question_enterAtOnce_answersNoOnlyWithDefaultTwo)
{
    struct Case {
        int kind;
        const char16_t *defaultText, *expected;
    };
    // Only the exact text "2" makes No the default button. An empty text, "1" and even "no" leave
    // Yes as the default, and Enter then answers "1".
    const Case cases[] = {
        {kConfirmation, u"2", u"2"},  {kConfirmation, u"", u"1"}, {kConfirmation, u"1", u"1"},
        {kWarningYesNo, u"2", u"2"},  {kWarningYesNo, u"no", u"1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(answerWith(c.kind, s(u"Delete?"), s(c.defaultText), pressing(Qt::Key_Return)), s(c.expected))
            << "kind " << c.kind << " default " << QString::fromUtf16(c.defaultText).toStdString();
}

TEST(TForm0Answer, question_buttonsAndLetters)
{
    // Button1 answers "1" and Button2 answers "2". Where a default is given in this test, it is
    // the opposite of the button used, so the click or letter has to win over it.
    EXPECT_EQ(answerWith(kConfirmation, s(u"?"), QString(), [](TForm0 *d) { QTest::mouseClick(d->Button2, Qt::LeftButton); }), s(u"2"));
    EXPECT_EQ(answerWith(kConfirmation, s(u"?"), s(u"2"), [](TForm0 *d) { QTest::mouseClick(d->Button1, Qt::LeftButton); }), s(u"1"));
    // The letter is sent without Alt, so the plain key has to be enough to choose a button.
    EXPECT_EQ(answerWith(kWarningYesNo, s(u"?"), QString(), pressing(Qt::Key_N)), s(u"2"));
    EXPECT_EQ(answerWith(kWarningYesNo, s(u"?"), s(u"2"), pressing(Qt::Key_Y)), s(u"1"));
    // Tab from Yes to No, then Enter: the focused No wins
    EXPECT_EQ(answerWith(kConfirmation, s(u"?"), QString(),
                         [](TForm0 *d) {
                             EXPECT_EQ(d->focusWidget(), d->Button1);
                             press(d, Qt::Key_Tab);
                             EXPECT_EQ(d->focusWidget(), d->Button2);
                             press(d, Qt::Key_Return);
                         }),
              s(u"2"));
}

TEST(TForm0Answer, escAndCloseBox_answerZero)
{
    // kInput is missing because cancelling it gives a different answer, and kWaitBox because it is
    // not modal.
    for (int kind : {kWarning, kError, kInformation, kConfirmation, kWarningYesNo, kAbout}) {
        // The default is No here, yet the answer is "0" and not "2": leaving a question is kept
        // apart from answering No.
        EXPECT_EQ(answerWith(kind, s(u"text"), s(u"2"), pressing(Qt::Key_Escape)), s(u"0")) << "kind " << kind;
        EXPECT_EQ(answerWith(kind, s(u"text"), QString(), [](TForm0 *d) { d->close(); }), s(u"0")) << "kind " << kind;
    }
}

TEST(TForm0Answer, message_enterOrOk_answersOne)
{
    // Key_Return is the main Enter key and Key_Enter the one on the keypad; both must confirm.
    EXPECT_EQ(answerWith(kWarning, s(u"Careful"), QString(), pressing(Qt::Key_Return)), s(u"1"));
    EXPECT_EQ(answerWith(kInformation, s(u"Done"), QString(), pressing(Qt::Key_Enter)), s(u"1"));
    EXPECT_EQ(answerWith(kError, s(u"Failed"), QString(), [](TForm0 *d) { QTest::mouseClick(d->Button3, Qt::LeftButton); }), s(u"1"));
}

TEST(TForm0Input, confirmedReturnsTheText_evenEmpty)
{
    // Enter without typing confirms the text the field was opened with.
    EXPECT_EQ(answerWith(kInput, s(u"Name:"), s(u"draft"), pressing(Qt::Key_Return)), s(u"draft"));
    EXPECT_EQ(answerWith(kInput, s(u"Name:"), QString(), pressing(Qt::Key_Return)), QString());
    EXPECT_EQ(answerWith(kInput, s(u"Name:"), s(u"old"),
                         [](TForm0 *d) {
                             // the text field has the focus with its text selected: typing replaces it
                             EXPECT_EQ(d->focusWidget(), d->Edit1);
                             QTest::keyClicks(d->Edit1, QStringLiteral("new"));
                             QTest::mouseClick(d->Button1, Qt::LeftButton);
                         }),
              s(u"new"));
    // Emptying the field and confirming is a valid answer. The checks below make sure that it can
    // be told apart from a cancelled dialog.
    const QString answer = answerWith(kInput, s(u"Name:"), s(u"x"), [](TForm0 *d) {
        d->Edit1->clear();
        press(d, Qt::Key_Enter);
    });
    EXPECT_TRUE(answer.isEmpty());
    EXPECT_NE(answer, kCancelledInput);
}

TEST(TForm0Input, cancelEscAndCloseBox_returnTheEscCharacter)
{
    // A cancelled input is this one character and not an empty string, since an empty string is
    // what a confirmed empty field returns.
    EXPECT_EQ(kCancelledInput, QString(QChar(0x1B)));
    EXPECT_EQ(answerWith(kInput, s(u"Name:"), s(u"x"), pressing(Qt::Key_Escape)), kCancelledInput);
    EXPECT_EQ(answerWith(kInput, s(u"Name:"), s(u"x"), [](TForm0 *d) { QTest::mouseClick(d->Button2, Qt::LeftButton); }),
              kCancelledInput);
    EXPECT_EQ(answerWith(kInput, s(u"Name:"), s(u"x"), [](TForm0 *d) { d->close(); }), kCancelledInput);
}

TEST(TForm0Input, tabOrder_textFieldThenOkThenCancel)
{
    EXPECT_EQ(answerWith(kInput, s(u"Name:"), s(u"typed"),
                         [](TForm0 *d) {
                             // The focus has to start in the field, as the two Tab presses below
                             // are counted from there. The field still holds "typed" when Cancel
                             // is pressed, and that text must not be returned.
                             EXPECT_EQ(d->focusWidget(), d->Edit1);
                             press(d, Qt::Key_Tab);
                             EXPECT_EQ(d->focusWidget(), d->Button1);
                             press(d, Qt::Key_Tab);
                             EXPECT_EQ(d->focusWidget(), d->Button2);
                             press(d, Qt::Key_Return); // Enter on Cancel cancels
                         }),
              kCancelledInput);
}

namespace {

// Stands in for the desktop's browser.
class UrlCatcher final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this method through its name given as a string, so it must stay a
    // slot that takes one QUrl. Renaming it would still compile, but no address would arrive.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

TEST(TForm0About, showsRightsNoticeAndTheChosenHomepage)
{
    // For the about box, the third argument selects the homepage: "1" takes kHomepage1 and "2"
    // takes kHomepage2.
    TForm0 first(kAbout, s(u"Folivo 13.3"), s(u"1"));
    EXPECT_TRUE(first.Label1->text().startsWith(s(u"Folivo 13.3\n\n")));
    EXPECT_TRUE(first.Label1->text().contains(s(u"All rights reserved.")));
    EXPECT_EQ(first.homepage(), QString::fromUtf16(kHomepage1));
    EXPECT_TRUE(first.Label2->text().contains(QString::fromUtf16(kHomepage1)));
    EXPECT_FALSE(first.Label2->isHidden());
    EXPECT_GT(first.height(), 150); // the notice makes the label higher than one line
    EXPECT_EQ(first.height(), 150 + first.Label1->height() - 32);

    TForm0 second(kAbout, s(u"Folivo 13.3"), s(u"2"));
    EXPECT_EQ(second.homepage(), QString::fromUtf16(kHomepage2));
    // If both constants were equal, the checks above could not show that the choice has an effect.
    EXPECT_NE(QString::fromUtf16(kHomepage1), QString::fromUtf16(kHomepage2));
}

TEST(TForm0About, clickOnTheLink_opensTheAddressAndCloses)
{
    UrlCatcher catcher;
    // The handler is registered for the whole process and only for https, so the chosen homepage
    // has to use that scheme to be caught.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    const QString answer = answerWith(kAbout, s(u"Folivo"), s(u"2"), [](TForm0 *d) {
        // A label can be wider than its text, so the click goes 5 pixels from the left edge, at
        // half height, to land on the link.
        QTest::mouseClick(d->Label2, Qt::LeftButton, Qt::NoModifier, QPoint(5, d->Label2->height() / 2));
    });
    // Done before the ASSERT below, which leaves the test at once on failure and would otherwise
    // skip this step.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.constFirst(), QUrl(QString::fromUtf16(kHomepage2)));
    // Following the link ends the dialog with the same answer as Esc or the close box.
    EXPECT_EQ(answer, s(u"0"));
}

TEST(TForm0Wait, waitBoxIsModeless_withoutCloseBox_andCloseWaitBoxEndsIt)
{
    SetDialogProvider(nullptr);
    EXPECT_EQ(ShowDialog(kWaitBox, s(u"Copying ..."), QString()), QString());
    // Guarded, so that the test can see the box being deleted later on.
    QPointer<TForm0> box = TForm0::waitBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(box->windowTitle(), s(u"Please wait ..."));
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(box->height(), 85);
    // Fatal, because the next line reads the shape through this pointer.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // neither Esc nor the window manager's close ends it
    QTest::keyClick(box, Qt::Key_Escape);
    box->close();
    EXPECT_TRUE(box && box->isVisible());

    // The box has to be deleted within this call. A deleteLater() would still be pending at the
    // next check, since no events are processed in between.
    CloseWaitBox();
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(TForm0::waitBox(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(TForm0Wait, secondWaitBoxReplacesTheFirst_andOneCloseRestoresTheCursor)
{
    SetDialogProvider(nullptr);
    ShowDialog(kWaitBox, s(u"one"));
    QPointer<TForm0> first = TForm0::waitBox();
    // Qt keeps override cursors on a stack, and each one set needs one restore. If the second box
    // added its own on top of the first, the single CloseWaitBox below would leave a wait cursor
    // behind.
    ShowDialog(kWaitBox, s(u"two"));
    // The first box is already gone when the second ShowDialog returns, so there is one wait box
    // at a time.
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(TForm0::waitBox(), nullptr);
    EXPECT_EQ(TForm0::waitBox()->Label1->text(), s(u"two"));
    CloseWaitBox();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    CloseWaitBox(); // closing again is harmless
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

#include "TForm0Test.moc"
