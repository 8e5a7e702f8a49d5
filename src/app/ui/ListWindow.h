#pragma once
// Shows the list window TForm3 of the main window in one of its modes, with the
// font, colour, grid lines and help key of the program, and stores its size in
// the settings of the mode when it closes.

#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

class TForm1;

struct ListWindowOptions {
    int selectedRow = 0;
    bool ctrlEnter = false;                 // Ctrl+Enter chooses with the mark "*"
    std::function<void(int row)> onDeleteRow; // modes 2, 4, 5
    std::function<void()> onDeleteAll;
};

struct ListWindowResult {
    int row = -1; // -1: closed without a choice
    QString name; // the chosen row's text (the stack name in the stack chooser)
    bool marked = false;
};

ListWindowResult ShowListWindow(TForm1 &f, int mode, const QString &title, const QStringList &rows,
                                const ListWindowOptions &options = {});

// The stack chooser (mode 1): the stacks of the stacks list without headlines,
// the stack named by "tmp" preselected, else the first.
ListWindowResult ChooseStack(TForm1 &f, const QString &title);

} // namespace folivo
