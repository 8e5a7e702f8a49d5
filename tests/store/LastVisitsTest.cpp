// The ring of visited notes: recording, the index bookkeeping of the note
// operations, removals that close up, and the file "LastVisits.fvl".
#include "store/LastVisits.h"
#include "store/StackFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace folivo;
using folivo::test::readBytes;
using folivo::test::stackBytes;
using folivo::test::TempFolder;
using folivo::test::writeBytes;

namespace {

// U+007F is the line break inside a note, so the first line, up to the first one, is where a title
// ends.
const QString kDel = QString(QChar(0x7F));
const QString A = QStringLiteral("A");
const QString B = QStringLiteral("B");

// "stack:index" of the filled entries, newest first.
QStringList keys(const LastVisits &ring)
{
    // Reads only the first filledCount() slots, which relies on the ring keeping its filled
    // entries together at the front. Titles are left out, so tests that care about them check them
    // separately.
    QStringList out;
    for (int i = 0; i < ring.filledCount(); ++i)
        out << ring.at(i).stack + QLatin1Char(':') + QString::number(ring.at(i).note);
    return out;
}

QStringList split(const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Builds a ring from text such as "A:1 B:2 A:3", newest first. The list is reversed because each
// pushFront puts its entry before the earlier ones: A:3 goes in first, A:1 last, and A:1 ends at
// index 0. Each title is "t" plus the note index, so A:3 is titled "t3". A stack name here must
// hold no space and no colon, since both are split on.
LastVisits ringOf(const char *visits, int size = 10)
{
    LastVisits ring(size);
    // given newest first; recorded oldest first
    QStringList list = split(visits);
    std::reverse(list.begin(), list.end());
    for (const QString &v : list) {
        const QStringList parts = v.split(QLatin1Char(':'));
        ring.pushFront(parts[0], parts[1].toInt(), QStringLiteral("t") + parts[1]);
    }
    return ring;
}

// The rule that every removal has to keep: slots from filledCount() to size() are blank, with an
// empty stack name and note -1. A removal that moved entries forward without clearing the slot
// behind them would leave a stale copy here.
void expectEmptyTail(const LastVisits &ring)
{
    for (int i = ring.filledCount(); i < ring.size(); ++i) {
        EXPECT_TRUE(ring.at(i).isEmpty()) << i;
        EXPECT_EQ(ring.at(i).note, -1) << i;
        EXPECT_TRUE(ring.at(i).stack.isEmpty()) << i;
    }
}

} // namespace

TEST(LastVisitsTest, tenVisitsOfOneNote_areHeldOnce)
{
    LastVisits ring(30);
    for (int i = 0; i < 10; ++i)
        ring.record(A, 4, QStringLiteral("Title"));
    EXPECT_EQ(keys(ring), split("A:4"));
    EXPECT_EQ(ring.at(0).title, QStringLiteral("Title"));
}

TEST(LastVisitsTest, revisitingAnOlderNote_movesItToTheFrontWithoutDuplicate)
{
    // The result of record() tells whether the ring changed. Visiting A:3 from the last place
    // moves it to the front and gives true; visiting it again while it is at the front gives
    // false.
    LastVisits ring = ringOf("A:1 B:2 A:3");
    EXPECT_TRUE(ring.record(A, 3, QStringLiteral("t3")));
    EXPECT_EQ(keys(ring), split("A:3 A:1 B:2"));
    EXPECT_FALSE(ring.record(A, 3, QStringLiteral("t3")));
    // the same index of another stack is another note
    ring.record(B, 3, QStringLiteral("b3"));
    EXPECT_EQ(keys(ring), split("B:3 A:3 A:1 B:2"));
}

TEST(LastVisitsTest, fullRing_dropsTheOldestEntry)
{
    // Seven visits, 0 to 6, go into five slots, so 0 and 1 fall off the end and the size stays 5.
    LastVisits ring(5);
    for (int i = 0; i < 7; ++i)
        ring.record(A, i, QString());
    EXPECT_EQ(ring.size(), 5);
    EXPECT_EQ(keys(ring), split("A:6 A:5 A:4 A:3 A:2"));
}

TEST(LastVisitsTest, visitTitle_skipsBookmarkAndCutsAtLineBreak)
{
    // The bookmark symbol is dropped only at the very start of the note. In "a+b" it stands
    // further in and stays part of the title.
    EXPECT_EQ(VisitTitle(QStringLiteral("+Shopping") + kDel + QStringLiteral("milk"), QStringLiteral("+")),
              QStringLiteral("Shopping"));
    EXPECT_EQ(VisitTitle(QStringLiteral("a+b") + kDel, QStringLiteral("+")), QStringLiteral("a+b"));
    EXPECT_EQ(VisitTitle(QString(300, QLatin1Char('x')), QStringLiteral("+")).size(), 222);
    // the bookmark symbol does not count toward the 222 characters
    EXPECT_EQ(VisitTitle(QStringLiteral("+") + QString(300, QLatin1Char('x')), QStringLiteral("+")).size(), 222);
}

TEST(LastVisitsTest, indexBookkeepingOfTheNoteOperations)
{
    // One operation applied to a fresh ring, with the keys expected afterwards, newest first.
    struct Case {
        const char *name;
        std::function<void(LastVisits &)> op;
        const char *after;
    };
    // Every case starts from "A:0 B:2 A:2 A:5 B:0". The order of visits never changes, only the
    // indexes do. Deleting A:2 drops that entry and lowers A:5 to A:4, while A:0 lies below it and
    // stays. Moving A from 0 to 5 turns 0 into 5 and lowers the indexes it passed, 2 to 1 and 5 to
    // 4; moving from 5 to 0 turns 5 into 0 and raises 0 to 1 and 2 to 3. Entries of B keep their
    // numbers throughout, as indexes count within one stack.
    const Case cases[] = {
        {"insert at top raises this stack only", [](LastVisits &r) { r.shiftForInsertAtTop(A); }, "A:1 B:2 A:3 A:6 B:0"},
        {"delete removes the note and lowers the ones above",
         [](LastVisits &r) { r.removeNote(A, 2); }, "A:0 B:2 A:4 B:0"},
        {"delete of another stack's index", [](LastVisits &r) { r.removeNote(B, 2); }, "A:0 A:2 A:5 B:0"},
        {"move by one swaps", [](LastVisits &r) { r.remapAfterMove(A, 2, 3); }, "A:0 B:2 A:3 A:5 B:0"},
        {"move down by one swaps", [](LastVisits &r) { r.remapAfterMove(A, 5, 4); }, "A:0 B:2 A:2 A:4 B:0"},
        {"move to a higher index lowers the ones passed",
         [](LastVisits &r) { r.remapAfterMove(A, 0, 5); }, "A:5 B:2 A:1 A:4 B:0"},
        {"move to a lower index raises the ones passed",
         [](LastVisits &r) { r.remapAfterMove(A, 5, 0); }, "A:1 B:2 A:3 A:0 B:0"},
        {"forget removes every entry of the stack", [](LastVisits &r) { r.forgetStack(A); }, "B:2 B:0"},
        {"prune keeps known stacks", [](LastVisits &r) { r.prune([](const QString &s) { return s == A; }); },
         "A:0 A:2 A:5"},
        {"remove one entry closes up", [](LastVisits &r) { r.removeAt(1); }, "A:0 A:2 A:5 B:0"},
    };
    for (const Case &c : cases) {
        // Eight slots for five entries, so there is a blank tail to check from the start and the
        // size can be seen to stay 8 when entries go.
        LastVisits ring = ringOf("A:0 B:2 A:2 A:5 B:0", 8);
        c.op(ring);
        EXPECT_EQ(keys(ring), split(c.after)) << c.name;
        EXPECT_EQ(ring.size(), 8) << c.name;
        expectEmptyTail(ring);
    }
}

TEST(LastVisitsTest, forgettingEveryEntry_leavesTheRingEmpty)
{
    // Both entries belong to A, so nothing is left to close up and all ten slots must be blank.
    LastVisits ring = ringOf("A:0 A:1");
    ring.forgetStack(A);
    EXPECT_TRUE(ring.isEmpty());
    EXPECT_EQ(ring.filledCount(), 0);
    expectEmptyTail(ring);
}

TEST(LastVisitsTest, fileOfTwentyEntries_readWithThirty_givesTheSameTwenty)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("LastVisits.fvl"));
    // Odd indexes go to A and even ones to a name with a non-ASCII letter, so both names and
    // titles have to survive the file's encoding. The last visit is 19, an odd one, which is why
    // the first line of the file is A.
    LastVisits written(20);
    for (int i = 0; i < 20; ++i)
        written.record(i % 2 ? A : QStringLiteral("Bücher"), i, QStringLiteral("Title \u00E9 %1").arg(i));
    ASSERT_TRUE(WriteLastVisitsFile(path, written));

    // block layout: 20 names, 20 titles, 20 indexes, then 20
    QStringList lines;
    ASSERT_TRUE(ReadStackFile(path, lines));
    ASSERT_EQ(lines.size(), 61);
    EXPECT_EQ(lines[0], A);
    EXPECT_EQ(lines[20], QStringLiteral("Title \u00E9 19"));
    EXPECT_EQ(lines[40], QStringLiteral("19"));
    EXPECT_EQ(lines[60], QStringLiteral("20"));

    // The ring starts with 30 slots but takes the size from the file, as 20 is within the limit of
    // 30. Comparing entries() covers the titles too, which keys() would not.
    LastVisits read(30);
    ASSERT_TRUE(ReadLastVisitsFile(path, read, 30));
    EXPECT_EQ(read.size(), 20);
    EXPECT_EQ(read.entries(), written.entries());
}

TEST(LastVisitsTest, fileLargerThanTheSetting_keepsTheNewestEntries)
{
    LastVisits written(8);
    for (int i = 0; i < 8; ++i)
        written.record(A, i, QString::number(i));
    LastVisits read(30);
    ASSERT_TRUE(read.fromLines(written.toLines(), 5));
    EXPECT_EQ(read.size(), 5);
    EXPECT_EQ(keys(read), split("A:7 A:6 A:5 A:4 A:3"));
    EXPECT_EQ(read.at(0).title, QStringLiteral("7"));
}

TEST(LastVisitsTest, emptyEntriesAreWrittenWithMinusOne_andBadIndexesReadAsEmpty)
{
    // Blank slots are written out too, so the blocks keep their full length: 5 names, 5 titles, 5
    // indexes and the size make 16 lines.
    LastVisits ring(5);
    ring.record(A, 3, QStringLiteral("x"));
    EXPECT_EQ(ring.toLines(), (QStringList{A, {}, {}, {}, {}, QStringLiteral("x"), {}, {}, {}, {},
                                           QStringLiteral("3"), QStringLiteral("-1"), QStringLiteral("-1"),
                                           QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("5")}));

    // Three entries whose middle index is "x", not a number. That entry counts as empty and the
    // one after it moves up, bringing its title "tc" along. The size stays 3, which leaves one
    // blank slot at the end.
    const QStringList lines{A, B, A, QStringLiteral("ta"), QStringLiteral("tb"), QStringLiteral("tc"),
                            QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("3")};
    LastVisits read(30);
    ASSERT_TRUE(read.fromLines(lines, 30));
    EXPECT_EQ(read.size(), 3);
    EXPECT_EQ(keys(read), split("A:1 A:2"));
    EXPECT_EQ(read.at(1).title, QStringLiteral("tc"));
    expectEmptyTail(read);
}

TEST(LastVisitsTest, unusableSizeLine_leavesTheRingAsItWas)
{
    LastVisits ring = ringOf("A:1", 6);
    // No lines at all, a size that is not a number, and a size of zero. Each must be refused
    // before the ring is touched, so it keeps its 6 slots and its one entry.
    for (const QStringList &lines : {QStringList{}, QStringList{QStringLiteral("abc")}, QStringList{QStringLiteral("0")}}) {
        EXPECT_FALSE(ring.fromLines(lines, 30));
        EXPECT_EQ(ring.size(), 6);
        EXPECT_EQ(keys(ring), split("A:1"));
    }
}

TEST(LastVisitsTest, missingFile_isAnError)
{
    // Nothing was written to the fresh folder, so the read has no file to open and must report
    // that by its result.
    TempFolder folder;
    LastVisits ring(5);
    EXPECT_FALSE(ReadLastVisitsFile(folder.file(QStringLiteral("none.fvl")), ring, 30));
}

TEST(LastVisitsTest, renameFirst_changesOnlyAFilledHead)
{
    LastVisits ring(5);
    ring.renameFirst(QStringLiteral("x"));
    EXPECT_TRUE(ring.isEmpty());
    EXPECT_EQ(ring.toLines().at(5), QString());
    ring.record(A, 1, QStringLiteral("old"));
    ring.record(A, 2, QStringLiteral("other"));
    // The head is now A:2, titled "other". Only that title changes; A:1 behind it keeps "old".
    ring.renameFirst(QStringLiteral("new"));
    EXPECT_EQ(ring.at(0).title, QStringLiteral("new"));
    EXPECT_EQ(ring.at(1).title, QStringLiteral("old"));
}
