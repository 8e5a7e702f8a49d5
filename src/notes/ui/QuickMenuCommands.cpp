#include "notes/ui/QuickMenuCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "notes/FilterEngine.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace folivo {

namespace {
const QString kAddedToLinks = QStringLiteral("Search added to the links !\r\n\r\nEdit now ?");
const QString kAddedToFilters = QStringLiteral("Search added to the filters !\r\n\r\nEdit now ?");
} // namespace

QuickMenuCommands::QuickMenuCommands(Workbench &workbench) : f(workbench) { }

QMenu *QuickMenuCommands::menu(bool links) const
{
    return f.menuBar()->findChild<QMenu *>(links ? QStringLiteral("QuickLinks") : QStringLiteral("QuickFilters"));
}

void QuickMenuCommands::addEntry(bool links, const QString &entry)
{
    QStringList &list = links ? quickLinks : quickFilters;
    if (!AppendUniqueEntry(list, entry))
        return;
    (links ? quickLinksChanged : quickFiltersChanged) = true;
    if (ShowDialog(kConfirmation, links ? kAddedToLinks : kAddedToFilters, QStringLiteral("1"))
        == QStringLiteral("1")) {
        if (editQuickList)
            editQuickList(links);
        return;
    }
    if (QMenu *quick = menu(links)) {
        QAction *item = quick->addAction(entry);
        connect(item, &QAction::triggered, this, [this, links, entry] {
            if (links)
                emit quickLinkChosen(entry);
            else
                emit quickFilterChosen(entry);
        });
        quick->menuAction()->setEnabled(true);
        quick->menuAction()->setVisible(true);
    }
}

} // namespace folivo
