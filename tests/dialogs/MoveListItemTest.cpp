/*
 * Checks that moving one entry of a Qt list widget reorders the entries without losing what is
 * attached to them. The tree cases start from a freshly filled five-row widget, move one row and
 * compare the joined names with the expected order, then look at columns, user data, current row
 * and selection. A target is an insertion point counted while the entry is still in its old place,
 * so it runs from 0 up to and including the number of entries. Positions outside the list must be
 * refused with false.
 */
#include "dialogs/ui/MoveListItem.h"

#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace folivo;

namespace {

// A stacks-list-like widget: name, comment and count, and the name again as data.
void fill(QTreeWidget &list)
{
    list.setColumnCount(3);
    for (const char *name : {"A", "B", "C", "D", "E"}) {
        auto *item = new QTreeWidgetItem(&list);
        const QString n = QString::fromLatin1(name);
        item->setText(0, n);
        item->setText(1, QStringLiteral("comment ") + n);
        // Derived from the name like the other columns (65 for A), so a value that ends up in the
        // wrong row no longer matches its name.
        item->setText(2, QString::number(n.at(0).unicode()));
        item->setData(0, Qt::UserRole, QStringLiteral("data ") + n);
    }
}

QString order(const QTreeWidget &list)
{
    QString out;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        out += list.topLevelItem(i)->text(0);
    return out;
}

} // namespace

TEST(MoveListItem, topUpDownEnd_keepColumnsAndData)
{
    struct Case {
        int from, to;
        const char *expected;
    };
    // For 2 -> 4, C goes in front of the entry that was at 4, which is E, and the result is ABDCE.
    const Case cases[] = {
        {2, 0, "CABDE"}, // to the top
        {2, 1, "ACBDE"}, // one up: position - 1
        {2, 4, "ABDCE"}, // one down: position + 2
        {2, 5, "ABDEC"}, // to the end: the number of entries
        {0, 5, "BCDEA"},
        {4, 0, "EABCD"},
        {3, 5, "ABCED"}, // down from the second to last
        {2, 2, "ABCDE"}, // in front of itself: nothing changes
    };
    for (const Case &c : cases) {
        QTreeWidget list;
        fill(list);
        list.setCurrentItem(list.topLevelItem(c.from));
        const QString moved = list.topLevelItem(c.from)->text(0);
        EXPECT_TRUE(MoveListItem(&list, c.from, c.to));
        EXPECT_EQ(order(list), QString::fromLatin1(c.expected)) << c.from << "->" << c.to;
        // Fatal, because topLevelItem() returns null for a missing row and the loop below
        // dereferences it.
        ASSERT_EQ(list.topLevelItemCount(), 5);
        for (int i = 0; i < 5; ++i) {
            const QTreeWidgetItem *item = list.topLevelItem(i);
            const QString n = item->text(0);
            EXPECT_EQ(item->text(1), QStringLiteral("comment ") + n);
            EXPECT_EQ(item->text(2), QString::number(n.at(0).unicode()));
            EXPECT_EQ(item->data(0, Qt::UserRole).toString(), QStringLiteral("data ") + n);
        }
        ASSERT_NE(list.currentItem(), nullptr);
        EXPECT_EQ(list.currentItem()->text(0), moved);
        EXPECT_TRUE(list.currentItem()->isSelected());
        EXPECT_EQ(list.selectedItems().size(), 1);
    }
}

TEST(MoveListItem, outsideTheList_changesNothing)
{
    QTreeWidget list;
    fill(list);
    // With five entries, sources run from 0 to 4 and targets from 0 to 5, so 5 and 6 are the first
    // refused values.
    EXPECT_FALSE(MoveListItem(&list, 5, 0));
    EXPECT_FALSE(MoveListItem(&list, -1, 0));
    EXPECT_FALSE(MoveListItem(&list, 0, 6));
    EXPECT_EQ(order(list), QStringLiteral("ABCDE"));
    // An empty widget has no entry 0 to move, although 0 would be a valid insertion point.
    QTreeWidget empty;
    EXPECT_FALSE(MoveListItem(&empty, 0, 0));
}

TEST(MoveListItem, listWidget_movesWithData)
{
    QListWidget list;
    for (const char *name : {"A", "B", "C"}) {
        auto *item = new QListWidgetItem(QString::fromLatin1(name), &list);
        item->setData(Qt::UserRole, 7);
    }
    EXPECT_TRUE(MoveListItem(&list, 0, 3));
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("B"));
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("A"));
    EXPECT_EQ(list.item(2)->data(Qt::UserRole).toInt(), 7);
    EXPECT_EQ(list.count(), 3);
}
