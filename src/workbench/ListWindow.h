#pragma once
// Shows the list window TForm3 in one of its modes, with the font, colour, grid
// lines and help key of the program, and stores its size in the settings of the
// mode when it closes.

#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

class Workbench;

struct ListWindowOptions {
    int selectedRow = 0;
    bool ctrlEnter = false; // Ctrl+Enter chooses with the mark "*"
    std::function<void(int row)> onDeleteRow; // modes 2, 4, 5
    std::function<void()> onDeleteAll;
};

struct ListWindowResult {
    int row = -1; // -1: closed without a choice
    QString name; // the chosen row's text (the stack name in the stack chooser)
    bool marked = false;
};

ListWindowResult ShowListWindow(Workbench &w, int mode, const QString &title, const QStringList &rows,
                                const ListWindowOptions &options = {});

} // namespace folivo
