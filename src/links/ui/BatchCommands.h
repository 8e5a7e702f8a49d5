#pragma once
// Files to batch: the file links of the edited note (or, with the Group
// option, of every listed note) become lines of the batch list "Folcopy.fvl",
// the menu bar shows how many files wait (`batchA`), and "Start batch" starts
// the batch copier beside the program, which works through the list.

#include <QObject>
#include <QString>

namespace folivo {

class LinkCommands;
class ListEditorCommands;
class Workbench;

inline const QString kBatchHeadline = QStringLiteral("Copy all linked files (batch) to folder ?");
// The copier's name as it is on Linux.
inline const QString kCopierNotFound = QStringLiteral("'folcopy'  not found !");

class BatchCommands final : public QObject {
    Q_OBJECT
public:
    BatchCommands(Workbench &workbench, LinkCommands &links, ListEditorCommands &listEditor);

    void registerCommands();

    void CopyfilesClick();
    void StartBatchClick();

    // At start: the files waiting in the batch list, and whether `batchA` shows.
    void loadBatchCount();

    QString batchListFile() const;
    // The number of files waiting (`BatchCount`).
    int BatchCount = 0;
    // The batch copier; beside the program unless a test says otherwise.
    QString copierPath;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setBatchCount(int count);
    // The batch lines of one note; a link to a missing file ends the note
    // and its path is given back in missing.
    QStringList batchLinesOf(int note, const QString &target, bool withStructure, QString &missing);
    void reportMissing(const QString &missing);
    // The lines appended to the batch list in one write, and the count shown.
    void appendToBatchList(const QStringList &lines);

    Workbench &f;
    LinkCommands &m_links;
    ListEditorCommands &m_listEditor;
    bool m_counting = false;
};

} // namespace folivo
