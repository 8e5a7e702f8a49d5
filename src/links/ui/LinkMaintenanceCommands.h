#pragma once
// Keeping file links and files in step: "Check file links" marks the links of
// the open stack whose files are gone, "Check files" lists the files of a
// folder tree that no note links to, "Read file links" makes a note for every
// new file of a folder tree, and "Update file link" renews the date and size
// stamps beside the edited note's first link.

#include "links/LinkSyntax.h"

#include <QObject>
#include <QString>

namespace folivo {

class PickerCommands;
class SearchCommands;
class StacksListCommands;
class TemplateCommands;
class VisitsCommands;
class Workbench;

inline const QString kAskFolderLinks = QStringLiteral("Also check file links to folders ?");
inline const QString kCheckLinksNotice
    = QStringLiteral("The file links in this stack are checked and\r\n\r\ninvalid ones are marked with  'file:(?)'  !");
inline const QString kLinksMarked = QStringLiteral("%s  invalid file links were marked.");
inline const QString kCheckingLinks = QStringLiteral("Check file links in:\r\n\r\n%s");
inline const QString kReadFolderHeadline = QStringLiteral("Read file links from folder ?");
inline const QString kCheckFolderHeadline = QStringLiteral("Check all unlinked files in folder ?");
inline const QString kAskSubfolders = QStringLiteral("Include all subfolders ?");
inline const QString kAskAllStacks = QStringLiteral("Check in all stacks ?");
inline const QString kAskFileFilter = QStringLiteral("Enter filter for files ?");
inline const QString kReadingFrom = QStringLiteral("Read file links from:\r\n\r\n%s");
inline const QString kCheckingIn = QStringLiteral("Check unlinked files in:\r\n\r\n%s");

class LinkMaintenanceCommands final : public QObject {
    Q_OBJECT
public:
    LinkMaintenanceCommands(Workbench &workbench, SearchCommands &search, StacksListCommands &stacksList,
                            VisitsCommands &visits, TemplateCommands &templates, PickerCommands &picker);

    void registerCommands();

    void miCheckFileLinksClick();
    void miChecklinkedfilesClick();
    void Readfolder1Click();
    void miUpdatefileClick();

    // The text last entered as file filter (kept for this run only).
    QString LastFileFilter;

private:
    void scanFolder(bool read);
    LinkFolders folders() const;
    LinkMarkers markers() const;
    // Puts notes at the top of the open stack, the first of them on top.
    void insertAtTop(const QStringList &notes);

    Workbench &f;
    SearchCommands &m_search;
    StacksListCommands &m_stacksList;
    VisitsCommands &m_visits;
    TemplateCommands &m_templates;
    PickerCommands &m_picker;
};

} // namespace folivo
