/*
 * Runs the list window modally and remembers a separate size for the modes that have their own
 * keys. ShowListWindow builds a TForm3, dresses it from the settings, waits in exec, then writes
 * the size back and reads out the choice. ChooseStack feeds it the stack names and a preselected
 * row. The form is a local object, so its results have to be read before the function returns.
 */
#include "app/ui/ListWindow.h"

#include "app/ui/Appearance.h"
#include "app/ui/ShellCommands.h"
#include "app/ui/StacksListCommands.h"
#include "app/ui/TForm1.h"
#include "lists/ui/TForm3.h"
#include "platform/Platform.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>

namespace folivo {

namespace {

struct SizeKeys {
    const char *width;
    const char *height;
};

// Modes without a case of their own share "fiw" and "fih", so a new size in one of them is also
// the next size of the others.
SizeKeys sizeKeys(int mode)
{
    switch (mode) {
    case TForm3::StackChooser:
        return {"stw", "sth"};
    case TForm3::LastVisitsMode:
        return {"viw", "vih"};
    case TForm3::ClipboardHistory:
        return {"clw", "clh"};
    default:
        return {"fiw", "fih"};
    }
}

QFont pickerFont(const Settings &s)
{
    const QString section = QStringLiteral("Fnt4");
    QFont font(s.text(section, QStringLiteral("Name")));
    const int size = s.number(section, QStringLiteral("Size"));
    // A missing or zero size keeps the default of QFont, which accepts only point sizes above 0.
    if (size > 0)
        font.setPointSize(size);
    // The style is a sum of bits: 5 is 1 + 4, so bold and underlined.
    const int style = s.number(section, QStringLiteral("Style"));
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    return font;
}

} // namespace

ListWindowResult ShowListWindow(TForm1 &f, int mode, const QString &title, const QStringList &rows,
                                const ListWindowOptions &options)
{
    const QString window = QStringLiteral("Window");
    const SizeKeys keys = sizeKeys(mode);
    const QString widthKey = QString::fromLatin1(keys.width);
    const QString heightKey = QString::fromLatin1(keys.height);

    TForm3 form(mode, title, rows, &f);
    form.TntListView1->setFont(pickerFont(f.settings));
    Appearance::setBackground(form.TntListView1, f.settings.text(QStringLiteral("Color"), QStringLiteral("Col5")));
    QPalette palette = form.TntListView1->palette();
    palette.setColor(QPalette::Text, Appearance::colorFromSetting(f.settings.text(QStringLiteral("Fnt4"), QStringLiteral("Color")),
                                                                  palette.color(QPalette::Text)));
    form.TntListView1->setPalette(palette);
    form.setGridLines(f.settings.flag(QStringLiteral("View"), QStringLiteral("grd")));
    // A stored size below 50 is raised, so a stored 0 still gives a window that can be seen and
    // dragged larger.
    form.resize(std::max(50, f.settings.number(window, widthKey)), std::max(50, f.settings.number(window, heightKey)));
    form.centre();
    form.setSelectedRow(options.selectedRow);
    form.setCtrlEnterEnabled(options.ctrlEnter);
    form.onDeleteRow = options.onDeleteRow;
    form.onDeleteAll = options.onDeleteAll;
    if (QAction *help = f.action(QStringLiteral("miHilfe")))
        form.setHelpKey(help->shortcut());
    form.onHelp = [&f](int topic) {
        const QString file = f.shell->helpFile();
        if (QFileInfo::exists(file))
            f.platform().openWithDefaultHandler(file + QLatin1Char('#') + QString::number(topic));
    };
    form.exec();

    // Reached however the window was closed, so a new size is kept even without a choice.
    f.settings.setNumber(window, widthKey, form.width());
    f.settings.setNumber(window, heightKey, form.height());
    return {form.chosenRow(), form.chosenName(), form.chosenWithMark()};
}

ListWindowResult ChooseStack(TForm1 &f, const QString &title)
{
    const QStringList names = f.stacksList->stackNames();
    const int preselected = names.indexOf(f.settings.text(QStringLiteral("Local"), QStringLiteral("tmp")));
    ListWindowOptions options;
    // indexOf gives -1 when the stored name is not in the list; max turns that into row 0.
    options.selectedRow = std::max(0, int(preselected));
    return ShowListWindow(f, TForm3::StackChooser, title, names, options);
}

} // namespace folivo
