// The note operations on the open stack: split and join give back what they took
// apart, the rolls, the move rule of the visits, the group delete in one pass,
// writing into another stack file (and the refusals that leave every file as it
// was), and random runs of operations that must keep notes, flags and visits in step.
#include "notes/NoteOperations.h"

#include "store/LastVisits.h"
#include "store/StackFile.h"
#include "store/StackState.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

const QString kMarker = u"--"_s;

// "A|--|B|" with | for the line break inside a note.
QString N(const char *text)
{
    QString s = QString::fromUtf8(text);
    s.replace(u'|', kNoteBreak);
    return s;
}

// Flags go in after the load and must hold one character per note. If none are given, the flags
// that load() sets stay in place, '0' for each note.
StackState stackOf(const QStringList &notes, const QByteArray &flags = {})
{
    StackState s;
    s.load(notes);
    if (!flags.isEmpty())
        s.FilterFlags = flags;
    return s;
}

} // namespace

TEST(NoteOperations, split_thenJoin_givesBackTheNote)
{
    StackState s = stackOf({N("A|--|B|"), N("Z|")});
    // The separator line belongs to neither half: "A|--|B|" becomes "A|" and "B|", and "--|" is
    // dropped. With the filter off the new note gets the flag '0'.
    SplitNote(s, 0, kMarker, false);
    EXPECT_EQ(s.NoteLines, QStringList({N("A|"), N("B|"), N("Z|")}));
    EXPECT_EQ(s.FilterFlags, "000");

    // The join puts "--|" back between the two texts and takes the second note and its flag out of
    // the stack.
    JoinNotes(s, 0, 1, kMarker);
    EXPECT_EQ(s.NoteLines, QStringList({N("A|--|B|"), N("Z|")}));
    EXPECT_EQ(s.FilterFlags, "00");
}

TEST(NoteOperations, split_usesTheLastSeparator_andFlagsTheNewNoteWhenFiltered)
{
    StackState s = stackOf({N("A|--|B|--|C|")});
    // The cut is at the last of the two separators, so "A|--|B|" stays together and only "C|"
    // becomes a note of its own. As the filter is on, that note gets '1' and stays in the filtered
    // list.
    const NoteIndexChange change = SplitNote(s, 0, kMarker, true);
    EXPECT_EQ(s.NoteLines, QStringList({N("A|--|B|"), N("C|")}));
    EXPECT_EQ(s.FilterFlags, "01");
    // After a split the visits are not renumbered; ForgetAll makes ApplyToVisits drop those of
    // this stack.
    EXPECT_EQ(change.kind, NoteIndexChange::Kind::ForgetAll);
}

TEST(NoteOperations, split_withoutSeparator_changesNothing)
{
    // "--" inside a line is no separator; only a line of the marker alone is
    StackState s = stackOf({N("A -- B|C|")});
    // The kind matters to the caller: any other answer here would shift or drop visits although no
    // note has moved.
    EXPECT_EQ(SplitNote(s, 0, kMarker, false).kind, NoteIndexChange::Kind::Unchanged);
    EXPECT_EQ(s.NoteLines, QStringList({N("A -- B|C|")}));
}

TEST(NoteOperations, join_withTheNextListedNote_leavesTheNotesBetweenAlone)
{
    // with the filter on, the next listed note of note 0 is note 2
    StackState s = stackOf({N("A|"), N("middle|"), N("C|")}, "101");
    // The text of note 2 goes to the end of note 0, then note 2 leaves the stack with its flag, so
    // "101" becomes "10". Note 1 keeps both text and index.
    JoinNotes(s, 0, 2, kMarker);
    EXPECT_EQ(s.NoteLines, QStringList({N("A|--|C|"), N("middle|")}));
    EXPECT_EQ(s.FilterFlags, "10");
}

TEST(NoteOperations, join_ofANoteWithoutClosingBreak_losesNoCharacter)
{
    StackState s = stackOf({u"imported"_s, N("B|")});
    // The first note lacks its closing break, so the join must add one. Otherwise the marker would
    // end up on the line "imported--" and a later split would not find it.
    JoinNotes(s, 0, 1, kMarker);
    EXPECT_EQ(s.NoteLines, QStringList({N("imported|--|B|")}));
}

// Rolling up takes the first section to the end, rolling down takes the last to the front. With
// two sections both give the same text. The separators stay between the sections, whatever the
// number of lines in each.
TEST(NoteOperations, rolls)
{
    struct Case {
        const char *note;
        const char *up;
        const char *down;
    } cases[] = {
        {"A|--|B|--|C|", "B|--|C|--|A|", "C|--|A|--|B|"},
        {"A|--|B|", "B|--|A|", "B|--|A|"},
        {"A|x|--|B|y|", "B|y|--|A|x|", "B|y|--|A|x|"},
        // the separator closes the note: an empty section rolls like any other
        {"A|--|", "|--|A|", "|--|A|"},
        {"no sections|", "no sections|", "no sections|"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(RollUpText(N(c.note), kMarker), N(c.up));
        EXPECT_EQ(RollDownText(N(c.note), kMarker), N(c.down));
    }
    // rolling up as often as there are sections comes back to the start
    QString note = N("A|--|B|--|C|");
    for (int i = 0; i < 3; ++i)
        note = RollUpText(note, kMarker);
    EXPECT_EQ(note, N("A|--|B|--|C|"));

    StackState s = stackOf({N("plain|")});
    // False means that the note has no second section, so the caller can tell that nothing was
    // changed.
    EXPECT_FALSE(RollNote(s, 0, kMarker, true));
    EXPECT_EQ(s.NoteLines.constFirst(), N("plain|"));
}

TEST(NoteOperations, otherSplitMarker)
{
    StackState s = stackOf({N("A|==|B|")});
    // The marker passed in decides: the line "==" is plain text as long as "--" is the separator.
    EXPECT_EQ(SplitNote(s, 0, u"--"_s, false).kind, NoteIndexChange::Kind::Unchanged);
    SplitNote(s, 0, u"=="_s, false);
    EXPECT_EQ(s.NoteLines, QStringList({N("A|"), N("B|")}));
}

TEST(NoteOperations, moveTargets_stayInsideTheStack)
{
    // Up from the first note and Down from the last one stay where they are instead of giving -1
    // or 5.
    EXPECT_EQ(MoveTargetIndex(MoveTarget::Up, 0, 5), 0);
    EXPECT_EQ(MoveTargetIndex(MoveTarget::Down, 4, 5), 4);
    EXPECT_EQ(MoveTargetIndex(MoveTarget::Top, 3, 5), 0);
    EXPECT_EQ(MoveTargetIndex(MoveTarget::Bottom, 1, 5), 4);

    StackState s = stackOf({u"a"_s, u"b"_s, u"c"_s}, "100");
    // A move onto its own place is Unchanged, not a Moved from 0 to 0, so no visit has to be
    // renumbered.
    EXPECT_EQ(MoveNoteInStack(s, 0, MoveTarget::Up).kind, NoteIndexChange::Kind::Unchanged);
    // "a" goes from 0 to 2 while "b" and "c" each close up by one. The flag travels with its note,
    // which turns "100" into "001".
    EXPECT_EQ(MoveNoteInStack(s, 0, MoveTarget::Bottom).kind, NoteIndexChange::Kind::Moved);
    EXPECT_EQ(s.NoteLines, QStringList({u"b"_s, u"c"_s, u"a"_s}));
    EXPECT_EQ(s.FilterFlags, "001");
}

TEST(NoteOperations, remapAfterMove_followsTheVisitsRule)
{
    // a move from 1 to 4 in a stack of 6: 1 -> 4, 2..4 close up, the rest stay
    const NoteIndexChange down = NoteIndexChange::moved(1, 4);
    // The array is read by old index: the note that was at 1 is now at 4, the one at 2 is now at
    // 1.
    const int expectedDown[] = {0, 4, 1, 2, 3, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(RemapNoteIndex(down, i), expectedDown[i]) << i;
    const NoteIndexChange up = NoteIndexChange::moved(4, 1);
    // In the other direction the notes 1 to 3 make room and go up by one, and 4 lands on 1.
    const int expectedUp[] = {0, 2, 3, 4, 1, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(RemapNoteIndex(up, i), expectedUp[i]) << i;
    // neighbours swap
    const NoteIndexChange swap = NoteIndexChange::moved(2, 3);
    EXPECT_EQ(RemapNoteIndex(swap, 2), 3);
    EXPECT_EQ(RemapNoteIndex(swap, 3), 2);
}

TEST(NoteOperations, groupDelete_matchesOneByOneDeletion)
{
    // The fixed seed gives the same random numbers in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        const int n = 1 + int(random() % 40);
        QStringList notes;
        QByteArray flags;
        for (int i = 0; i < n; ++i) {
            notes << u"note %1"_s.arg(i);
            flags.append(random() % 2 ? '1' : '0');
        }
        // About a third of the notes are picked. The list can also be empty, and DeleteNotes must
        // then leave the stack as it is.
        QList<int> doomed;
        for (int i = 0; i < n; ++i)
            if (random() % 3 == 0)
                doomed << i;
        // DeleteNotes has to accept the indices in any order, so they are handed over shuffled.
        std::shuffle(doomed.begin(), doomed.end(), random);

        StackState expected = stackOf(notes, flags);
        QList<int> sorted = doomed;
        std::sort(sorted.begin(), sorted.end());
        // The reference result deletes from the highest index down. With {1, 3}, deleting 3 first
        // leaves note 1 in place; deleting 1 first would shift note 3 to index 2 and the wrong
        // note would go.
        for (auto it = sorted.crbegin(); it != sorted.crend(); ++it)
            expected.removeNote(*it);

        StackState s = stackOf(notes, flags);
        DeleteNotes(s, doomed);
        ASSERT_EQ(s.NoteLines, expected.NoteLines);
        ASSERT_EQ(s.FilterFlags, expected.FilterFlags);
    }
}

TEST(NoteOperations, groupDelete_ofTheWholeStack_leavesItEmpty)
{
    StackState s = stackOf({u"a"_s, u"b"_s}, "11");
    // The larger index comes first, and no note and no flag may be left over.
    DeleteNotes(s, {1, 0});
    EXPECT_EQ(s.count(), 0);
    EXPECT_TRUE(s.FilterFlags.isEmpty());
}

TEST(NoteOperations, overview_hasAnEmptyTitleLineAndOneLinePerRow)
{
    // Each row is the title of a note without the bookmark marker and without trailing blanks:
    // "+Beta" gives "Beta" and "gamma  " gives "gamma".
    const QString text = OverviewText({u"+Beta"_s, u"alpha"_s, u"gamma  "_s}, u"+"_s);
    EXPECT_EQ(text, N("|Beta|alpha|gamma|"));
    EXPECT_EQ(text.count(kNoteBreak), 4); // an empty title line and three titles
    // The overview starts with a break, so its own title is empty.
    EXPECT_EQ(NoteTitle(text), QString());

    StackState s = stackOf({u"x"_s}, "1");
    // The overview becomes note 0 with the flag '0', and the flag '1' of the old note moves along
    // with it to index 1.
    EXPECT_EQ(InsertOverview(s, {u"x"_s}, u"+"_s).kind, NoteIndexChange::Kind::InsertedAtTop);
    EXPECT_EQ(s.NoteLines, QStringList({N("|x|"), u"x"_s}));
    EXPECT_EQ(s.FilterFlags, "01");
}

TEST(NoteOperations, applyToVisits_followsEachKindOfChange)
{
    // pushFront puts the newest entry first, so the list reads s7, s5, s2, o3 before the first
    // change.
    LastVisits visits(10);
    visits.pushFront(u"Other"_s, 3, u"o3"_s);
    visits.pushFront(u"S"_s, 2, u"s2"_s);
    visits.pushFront(u"S"_s, 5, u"s5"_s);
    visits.pushFront(u"S"_s, 7, u"s7"_s);

    // A visit loses one for each removed index below its own: 5 has 0 and 2 below it and becomes
    // 3, 7 has 0, 2 and 6 below it and becomes 4. Note 2 itself was removed, so its visit goes
    // too.
    ApplyToVisits(visits, u"S"_s, NoteIndexChange::removedNotes({0, 2, 6}));
    // s2 is gone, s5 -> 3, s7 -> 4; the other stack untouched, order kept
    ASSERT_EQ(visits.filledCount(), 3);
    EXPECT_EQ(visits.at(0), (Visit{u"S"_s, 4, u"s7"_s}));
    EXPECT_EQ(visits.at(1), (Visit{u"S"_s, 3, u"s5"_s}));
    EXPECT_EQ(visits.at(2), (Visit{u"Other"_s, 3, u"o3"_s}));

    // Two new notes at the top push the visit of note 4 to 6. The visit of the other stack keeps
    // its 3, because the stack name is compared first.
    ApplyToVisits(visits, u"S"_s, NoteIndexChange::insertedAtTop(2));
    EXPECT_EQ(visits.at(0).note, 6);
    EXPECT_EQ(visits.at(2).note, 3);

    ApplyToVisits(visits, u"S"_s, NoteIndexChange::forgetAll());
    ASSERT_EQ(visits.filledCount(), 1);
    EXPECT_EQ(visits.at(0).stack, u"Other"_s);
}

// ---- writing into another stack file

class WriteToStack : public ::testing::Test {
protected:
    // `dir` must stay declared before the two paths: members are initialised in the order of their
    // declaration, and both paths call dir.file().
    TempFolder dir;
    QString target = dir.file(u"Target.fvs"_s);
    QString open = dir.file(u"Home.fvs"_s);

    // GoogleTest builds a new fixture for each test, so each one starts with these two files
    // whatever another test wrote.
    void SetUp() override
    {
        writeBytes(target, stackBytes({u"old first"_s, u"old second"_s}));
        writeBytes(open, stackBytes({u"a"_s, u"b"_s, u"c"_s}));
    }
};

TEST_F(WriteToStack, putsTheNotesInListOrderBeforeTheOldFirstNote)
{
    const WriteToStackResult r = WriteNotesToStack(target, open, {u"a"_s, u"b"_s, N("c|more|")});
    ASSERT_TRUE(r.ok());
    // `newCount` is the size of the target after the write, two old notes and three new ones;
    // `inserted` counts the new ones alone.
    EXPECT_EQ(r.newCount, 5);
    EXPECT_EQ(r.inserted, 3);
    // Whole files are compared byte by byte, which also covers the order and the break inside
    // "c|more|".
    EXPECT_EQ(readBytes(target), stackBytes({u"a"_s, u"b"_s, N("c|more|"), u"old first"_s, u"old second"_s}));
    EXPECT_EQ(readBytes(open), stackBytes({u"a"_s, u"b"_s, u"c"_s}));
}

TEST_F(WriteToStack, refusals_changeNoFile)
{
    using Status = WriteToStackResult::Status;
    // Both files are read before the first attempt, so that the comparison at the end covers all
    // the refusals together.
    const QByteArray targetBefore = readBytes(target);
    const QByteArray openBefore = readBytes(open);

    EXPECT_EQ(WriteNotesToStack(open, open, {u"x"_s}).status, Status::IsOpenStack);
    // the same file under another spelling of its path
    EXPECT_EQ(WriteNotesToStack(dir.path() + u"./Home.fvs"_s, open, {u"x"_s}).status, Status::IsOpenStack);
    // A missing target is refused and not created, which the next line checks on the disk.
    EXPECT_EQ(WriteNotesToStack(dir.file(u"Gone.fvs"_s), open, {u"x"_s}).status, Status::Missing);
    EXPECT_FALSE(QFile::exists(dir.file(u"Gone.fvs"_s)));

    // An ASSERT, because without the lock in place the write below would succeed and change the
    // target.
    ASSERT_TRUE(SetFileLock(target));
    EXPECT_EQ(WriteNotesToStack(target, open, {u"x"_s}).status, Status::Locked);
    ASSERT_TRUE(ClearFileLock(target));

    EXPECT_EQ(readBytes(target), targetBefore);
    EXPECT_EQ(readBytes(open), openBefore);
}

TEST_F(WriteToStack, aTargetWithANul_isNotCutShort)
{
    QByteArray bytes = stackBytes({u"before"_s});
    // The explicit length is needed because a C string would end at the first zero byte. The two
    // zero bytes stand between the two notes, and the second stack is appended without its first
    // two bytes.
    bytes += QByteArray("\0\0", 2) + stackBytes({u"after"_s}).mid(2);
    writeBytes(target, bytes);
    // If reading stopped at the NUL, writing the stack back would lose "after". The write is
    // therefore refused and the bytes stay as they were.
    EXPECT_EQ(WriteNotesToStack(target, open, {u"x"_s}).status, WriteToStackResult::Status::HasNul);
    EXPECT_EQ(readBytes(target), bytes);
}

// ---- random runs: notes, flags and visits stay in step

namespace {

// The test's own account of which note sits where: one id per note, moved by hand
// as each operation says it moves notes.
struct Shadow {
    QList<int> ids;
    QByteArray flags;
    // Ids are handed out once and not used again, so a visit of a deleted note cannot match a note
    // added later.
    int nextId = 0;
};

} // namespace

// Each step may record a visit, then carries out one of nine operations on the real stack and by
// hand on the shadow, passes the reported change to the visits and compares all three. A wrong
// NoteIndexChange shows up as a visit whose title no longer matches the id at its index.
TEST(NoteOperationsRandom, notesFlagsAndVisitsStayInStep)
{
    std::mt19937 random(20261216);
    const QString stackName = u"S"_s;
    for (int run = 0; run < 40; ++run) {
        StackState s;
        Shadow shadow;
        LastVisits visits(12);
        const int start = 1 + int(random() % 12);
        QStringList notes;
        for (int i = 0; i < start; ++i) {
            const int id = shadow.nextId++;
            // Roughly one note in three starts out with a separator, so that splits and rolls find
            // something to work on.
            notes << (random() % 3 ? u"n%1|"_s.arg(id) : u"n%1|--|tail%1|"_s.arg(id)).replace(u'|', kNoteBreak);
            shadow.ids << id;
            shadow.flags.append(random() % 2 ? '1' : '0');
        }
        s.load(notes);
        s.FilterFlags = shadow.flags;

        for (int step = 0; step < 60; ++step) {
            const int n = s.count();
            // a visit of a random note (its id is the title), now and then one of another stack
            if (n > 0 && random() % 2) {
                const int i = int(random() % n);
                visits.record(stackName, i, QString::number(shadow.ids.at(i)));
            } else if (random() % 4 == 0) {
                visits.record(u"Other"_s, int(random() % 5), u"-1"_s);
            }

            // The default means that no index changes. It stays so for a roll, which only reorders
            // text inside one note.
            NoteIndexChange change;
            const int op = int(random() % 9);
            const int i = n > 0 ? int(random() % n) : -1;
            const bool filterOn = random() % 2;
            SCOPED_TRACE(u"run %1 step %2 op %3 index %4 of %5"_s.arg(run).arg(step).arg(op).arg(i).arg(n).toStdString());
            // On an empty stack only the overview can be inserted, and that is how a run gets
            // notes again after everything was deleted.
            if (n == 0 && op != 7) {
                continue;
            } else if (op == 0) {
                change = DuplicateNote(s, i, filterOn);
                // The copy sits right behind its original and is a new note with its own id, so
                // visits of the original stay with the original.
                shadow.ids.insert(i + 1, shadow.nextId++);
                shadow.flags.insert(i + 1, filterOn ? '1' : '0');
            } else if (op == 1) {
                change = DeleteNote(s, i);
                shadow.ids.removeAt(i);
                shadow.flags.remove(i, 1);
            } else if (op == 2) {
                QList<int> doomed;
                for (int k = 0; k < n; ++k)
                    if (random() % 3 == 0)
                        doomed << k;
                change = DeleteNotes(s, doomed);
                // `doomed` is in ascending order, so going through it backwards keeps the
                // remaining indices valid.
                for (auto it = doomed.crbegin(); it != doomed.crend(); ++it) {
                    shadow.ids.removeAt(*it);
                    shadow.flags.remove(*it, 1);
                }
            } else if (op == 3) {
                // The cast relies on the four targets having the values 0 to 3.
                const auto target = MoveTarget(random() % 4);
                const int to = MoveTargetIndex(target, i, n);
                change = MoveNoteInStack(s, i, target);
                shadow.ids.move(i, to);
                // The flag is read before it is removed, then inserted at the index in the
                // shortened array, which is also how QList::move treats the ids.
                const char f = shadow.flags.at(i);
                shadow.flags.remove(i, 1);
                shadow.flags.insert(to, f);
            } else if (op == 4) {
                if (i + 1 >= n)
                    continue;
                // Any later note can be the partner: with n = 5 and i = 2 this gives 3 or 4. The
                // check above keeps the divisor n - i - 1 at 1 or more.
                const int next = i + 1 + int(random() % (n - i - 1));
                change = JoinNotes(s, i, next, kMarker);
                // The joined note goes on as note i under its old id; only the id of the partner
                // disappears.
                shadow.ids.removeAt(next);
                shadow.flags.remove(next, 1);
            } else if (op == 5) {
                // This must be read before the split, which takes the last separator out of the
                // note.
                const bool had = s.NoteLines.at(i).contains(SectionSeparator(kMarker));
                change = SplitNote(s, i, kMarker, filterOn);
                if (had) {
                    shadow.ids.insert(i + 1, shadow.nextId++);
                    shadow.flags.insert(i + 1, filterOn ? '1' : '0');
                }
            } else if (op == 6) {
                RollNote(s, i, kMarker, random() % 2);
            } else if (op == 7) {
                change = InsertOverview(s, {u"t"_s}, u"+"_s);
                shadow.ids.insert(0, shadow.nextId++);
                shadow.flags.insert(0, '0');
            } else {
                const int from = i;
                const int to = n > 0 ? int(random() % n) : 0;
                // a move as the move commands make it, from anywhere to anywhere
                s.moveNote(from, to);
                // The change is built here because moveNote is called directly. A move onto the
                // same place must be reported as no change.
                change = from == to ? NoteIndexChange{} : NoteIndexChange::moved(from, to);
                shadow.ids.move(from, to);
                const char f = shadow.flags.at(from);
                shadow.flags.remove(from, 1);
                shadow.flags.insert(to, f);
            }
            ApplyToVisits(visits, stackName, change);

            // The sizes come first, since a lost or extra flag would shift the meaning of all
            // flags behind it.
            ASSERT_EQ(s.NoteLines.size(), s.FilterFlags.size());
            ASSERT_EQ(s.FilterFlags, shadow.flags);
            ASSERT_EQ(s.count(), shadow.ids.size());
            for (const Visit &v : visits.entries()) {
                if (v.isEmpty() || v.stack != stackName)
                    continue;
                // Both bounds are asserted before the index is used, because at() must not be
                // called outside the list.
                ASSERT_GE(v.note, 0);
                ASSERT_LT(v.note, s.count());
                ASSERT_EQ(QString::number(shadow.ids.at(v.note)), v.title) << "visit of note " << v.note;
            }
            // filled entries form one unbroken run from entry 0
            bool emptySeen = false;
            for (const Visit &v : visits.entries()) {
                // Fails as soon as a filled entry follows an empty one, that is, when removing
                // visits leaves a gap.
                ASSERT_FALSE(emptySeen && !v.isEmpty());
                emptySeen = emptySeen || v.isEmpty();
            }
        }
    }
}
