#pragma once
// The stacks list `TntListView2`: three columns (name, comment, note count).

#include <QObject>
#include <QString>

class QTreeWidgetItem;

namespace folivo {

class TForm1;

class StacksListCommands final : public QObject {
    Q_OBJECT
public:
    enum Column { NameColumn = 0, CommentColumn = 1, CountColumn = 2 };
    explicit StacksListCommands(TForm1 &form);

    // The row of the entry named name (exact), -1 when there is none.
    int FindStackEntry(const QString &name) const;
    QTreeWidgetItem *addStackEntry(const QString &name, const QString &comment, const QString &count);
    // Selects the entry of the stack (the first entry when there is none),
    // focused and scrolled into view.
    void selectStackEntry(const QString &name);
    void setEntryCount(const QString &name, const QString &count);
    QString entryCount(int row) const;
    int selectedRow() const;

private:
    TForm1 &f;
};

} // namespace folivo
