// Alarms through the real main window: the alarm filter, the alarm at start with
// its once-a-day key, the alarm tag and the update date. The window's clock says
// 16 December 2026, 09:00.
#include "notes/ui/MarksCommands.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Turns each ~ into the character 0x7F, which stands for a line end in a stored note; the editor
// shows a newline in its place. A literal ~ can therefore not appear in these texts.
QString n(const char *text) { return QString::fromUtf8(text).replace(u'~', QChar(0x7F)); }

// Each test writes the settings and a stack to disk, then starts the window on them. The steps go
// through the harness h, which keeps folder and clock from one start to the next.
class AlarmCommandsTest : public ::testing::Test {
protected:
    // Settings and stack must be on disk before start(), which reads them. The value of ala
    // selects the alarm mode; the default 0 keeps the alarm from running at start.
    TForm1 &startWith(const QStringList &notes, const QString &ala = QStringLiteral("0"))
    {
        h.notFirstRun(QStringLiteral("[Local]\nala=") + ala + QStringLiteral("\n"));
        h.writeStack(QStringLiteral("Home"), notes);
        return h.start();
    }
    // Ends the run in the regular way and opens a new window on the same files. Callers go on with
    // the returned form, not with the one from before.
    TForm1 &restart()
    {
        h.exit();
        h.stop();
        return h.start();
    }
    // The day of the last once-a-day alarm as yyyyMMdd, empty if none was recorded.
    QString ald() const { return h.form->settings.text(QStringLiteral("Local"), QStringLiteral("ald")); }
    MainWindowHarness h;
};

// Seen from 16 December 2026, three of the five are due: yesterday's date, the bare day 16. and
// the note with the tag |**|, which counts despite its date in 2099. Tomorrow's date and the note
// without a mark are not.
const QStringList kNotes{n("Due **15.12.2026~"), n("Later **17.12.2026~"), n("Plain~"), n("Today **16.~"),
                         n("Tagged **31.12.2099 |**|~")};

} // namespace

TEST_F(AlarmCommandsTest, alarmFilter_listsDueNotes_andSecondPressSwitchesItOff)
{
    TForm1 &f = startWith(kNotes);
    f.trigger(QStringLiteral("miAlarm"));
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("Due **15.12.2026"), QStringLiteral("Today **16."),
                                       QStringLiteral("Tagged **31.12.2099 |**|")}));
    EXPECT_TRUE(f.action(QStringLiteral("miFilter"))->isChecked());
    EXPECT_EQ(f.filter.FilterText, QStringLiteral("Alarm"));
    EXPECT_EQ(f.filter.SearchTerm, QStringLiteral("**"));
    EXPECT_TRUE(f.action(QStringLiteral("ToolButton30"))->isChecked());
    // Panel 7 is FilterCount, which has to agree with the three titles listed.
    EXPECT_EQ(h.panel(7), QStringLiteral("3"));

    // The same command acts as a switch, so all five notes are back.
    f.trigger(QStringLiteral("miAlarm"));
    EXPECT_FALSE(f.action(QStringLiteral("miFilter"))->isChecked());
    EXPECT_EQ(h.titles().size(), 5);
}

// A tag alone, such as |x|, is no alarm mark; the command then leaves no filter behind, not even
// its name.
TEST_F(AlarmCommandsTest, alarmFilter_withoutAlarmMarks_showsWholeStackUnfiltered)
{
    TForm1 &f = startWith({n("A~"), n("B |x|~")});
    f.trigger(QStringLiteral("miAlarm"));
    EXPECT_FALSE(f.action(QStringLiteral("miFilter"))->isChecked());
    EXPECT_EQ(f.filter.FilterText, QString());
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("A"), QStringLiteral("B |x|")}));
}

// Three marks that are not due: a date still to come, a mark without a date and a day that does
// not exist, 31 February. An empty result would hide the whole stack, so no filter is set.
TEST_F(AlarmCommandsTest, alarmFilter_withMarksButNoneDue_fallsBackToWholeStack)
{
    TForm1 &f = startWith({n("A **24.12.2026~"), n("B ** soon~"), n("C **31.02.2026~")});
    f.trigger(QStringLiteral("miAlarm"));
    EXPECT_FALSE(f.action(QStringLiteral("miFilter"))->isChecked());
    EXPECT_EQ(h.titles().size(), 3);
}

// With ala=1 the alarm runs at start if ald differs from the clock's date, and then stores that
// date. The test goes through three starts: the first of the day, a second on the same day and one
// on the day after.
TEST_F(AlarmCommandsTest, onceADay_runsOnFirstStartOfTheDayOnly)
{
    TForm1 &f = startWith(kNotes, QStringLiteral("1"));
    EXPECT_TRUE(f.action(QStringLiteral("miFilter"))->isChecked());
    EXPECT_EQ(f.filter.FilterText, QStringLiteral("Alarm"));
    EXPECT_EQ(h.titles().size(), 3);
    EXPECT_EQ(ald(), QStringLiteral("20261216"));

    TForm1 &again = restart();
    EXPECT_FALSE(again.action(QStringLiteral("miFilter"))->isChecked());
    EXPECT_EQ(h.titles().size(), 5);
    EXPECT_EQ(ald(), QStringLiteral("20261216"));
    h.exit();
    // The key must have reached the file too, since the next start knows the last alarm day from
    // there.
    EXPECT_TRUE(readBytes(h.home() + QStringLiteral("Folivo.ini")).contains("ald=20261216"));

    h.stop();
    // The clock is moved while no window is open, so the new day is seen at start. The bare day
    // 16. still counts on the 17th: with "Later" added, every note but "Plain" is listed.
    h.clock.addDays(1);
    TForm1 &nextDay = h.start();
    EXPECT_TRUE(nextDay.action(QStringLiteral("miFilter"))->isChecked());
    EXPECT_EQ(h.titles().size(), 4); // "Later" is due now
    EXPECT_EQ(ald(), QStringLiteral("20261217"));
}

// With ala=2 the date plays no part: the alarm comes again on the same day and ald stays empty.
TEST_F(AlarmCommandsTest, alwaysRunsEveryStart_offNever)
{
    TForm1 &f = startWith(kNotes, QStringLiteral("2"));
    EXPECT_EQ(f.filter.FilterText, QStringLiteral("Alarm"));
    TForm1 &again = restart();
    EXPECT_EQ(again.filter.FilterText, QStringLiteral("Alarm"));
    EXPECT_EQ(ald(), QString());

    h.exit();
    h.stop();
    // Written between the end of one run and the start of the next, so that the new window reads
    // the changed mode.
    h.notFirstRun(QStringLiteral("[Local]\nala=0\n"));
    TForm1 &off = h.start();
    EXPECT_FALSE(off.action(QStringLiteral("miFilter"))->isChecked());
}

// Modes 3 and 4 must not set a filter on the open stack; a failure message names the mode.
TEST_F(AlarmCommandsTest, globalSettings_runNoStackAlarm)
{
    for (const char *ala : {"3", "4"}) {
        TForm1 &f = startWith(kNotes, QString::fromLatin1(ala));
        EXPECT_NE(f.filter.FilterText, QStringLiteral("Alarm")) << ala;
        h.stop();
    }
}

TEST_F(AlarmCommandsTest, alarmCount_forTheGlobalAlarm)
{
    TForm1 &f = startWith({n("A~")});
    // The count is made on the lines passed in, not on the open stack, which holds a single note
    // without a mark. The two checks below pin the limit: the current day is due, the next one is
    // not.
    EXPECT_EQ(f.marksCommands->countDue(kNotes), 3);
    EXPECT_TRUE(f.marksCommands->isDue(n("x **16.12.2026")));
    EXPECT_FALSE(f.marksCommands->isDue(n("x **17.12.2026")));
}

TEST_F(AlarmCommandsTest, alarmTag_addsAsFirstTag_andRemovesAgain)
{
    TForm1 &f = startWith({n("Call **24.12.2026 |x|~"), n("No area~")});
    f.trigger(QStringLiteral("miAlarmTag"));
    // The new tag goes to the front of the existing tag area and shares its bar: |x| becomes
    // |**|x|.
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Call **24.12.2026 |**|x|~"));
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));
    EXPECT_EQ(f.TnTRichEditURL1->text(), QStringLiteral("Call **24.12.2026 |**|x|\n"));
    // The pop-up menu's command does the same as the main one, so on a note that has the tag it
    // removes it.
    f.trigger(QStringLiteral("miAlarmPopUp"));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Call **24.12.2026 |x|~"));

    f.stackCommands->ShowNote(1);
    // A note without a tag area is left as it is; the command does not create one.
    f.trigger(QStringLiteral("miAlarmTag"));
    EXPECT_EQ(f.stack.NoteLines.at(1), n("No area~"));
}

TEST_F(AlarmCommandsTest, alarmTag_group_asksAndChangesListedNotes)
{
    TForm1 &f = startWith({n("A |x|~"), n("B~"), n("C |**|~")});
    f.trigger(QStringLiteral("miGruppe"));
    // The answer has to be in place beforehand, as the question comes up while the next command
    // runs.
    h.dialogs.answer(QStringLiteral("1"));
    f.trigger(QStringLiteral("miAlarmTag"));
    EXPECT_EQ(h.dialogs.lastText(),
              QStringLiteral("Warning: option  'Group'  is enabled !\r\n\r\nAdd tag to  A L L  notes in filter/stack ?"));
    // The group adds and does not toggle: the third note keeps its single alarm tag, and the
    // second has no tag area to take one. Group is switched off afterwards, so the next command
    // affects one note again.
    EXPECT_EQ(f.stack.NoteLines, (QStringList{n("A |**|x|~"), n("B~"), n("C |**|~")}));
    EXPECT_FALSE(f.action(QStringLiteral("miGruppe"))->isChecked());
}

TEST_F(AlarmCommandsTest, updateDate_renewsOnlyTheDate)
{
    TForm1 &f = startWith({n("Note (^01.01.2020) end~"), n("No mark~")});
    f.trigger(QStringLiteral("Updatedate"));
    // The date inside (^...) is replaced by the clock's day, and the text on both sides stays.
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Note (^16.12.2026) end~"));
    EXPECT_EQ(f.TnTRichEditURL1->text(), QStringLiteral("Note (^16.12.2026) end\n"));
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));

    // Clears the mark left by the first update, so that the last check shows what the second one
    // did: without a date mark it changes nothing and does not mark the stack as modified.
    f.stackCommands->SetStackModified(false);
    f.stackCommands->ShowNote(1);
    f.trigger(QStringLiteral("Updatedate"));
    EXPECT_EQ(f.stack.NoteLines.at(1), n("No mark~"));
    EXPECT_FALSE(f.stack.modified);
}
