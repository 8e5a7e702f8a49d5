/*
 * Runs the list window for a caller: reads its look and size from the settings, hands over the
 * caller's options, waits in exec, then stores the size and returns the choice. The form lives on
 * the stack, so its answers are put into the result before it goes.
 */
#include "workbench/ListWindow.h"

#include "lists/ui/TForm3.h"
#include "workbench/Appearance.h"
#include "workbench/Workbench.h"

#include <QListWidget>

namespace folivo {

namespace {

struct SizeKeys {
    const char *width;
    const char *height;
};

// Stack chooser, last visits and clipboard history have their own pair of size keys; the other
// modes share fiw and fih.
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

} // namespace

ListWindowResult ShowListWindow(Workbench &w, int mode, const QString &title, const QStringList &rows,
                                const ListWindowOptions &options)
{
    Settings &s = w.settings;
    const QString window = QStringLiteral("Window");
    const QString font = QStringLiteral("Fnt4"); // the font of the picker list
    const SizeKeys keys = sizeKeys(mode);
    const QString widthKey = QString::fromLatin1(keys.width);
    const QString heightKey = QString::fromLatin1(keys.height);

    TForm3 form(mode, title, rows, &w);
    form.TntListView1->setFont(Appearance::fontFromSetting(s.text(font, QStringLiteral("Name")),
                                                           s.number(font, QStringLiteral("Size")),
                                                           s.number(font, QStringLiteral("Style"))));
    Appearance::setBackground(form.TntListView1, s.text(QStringLiteral("Color"), QStringLiteral("Col5")));
    // Taken after setBackground, so that putting the palette back keeps the background set there.
    // The text colour falls back to the one the list already has.
    QPalette palette = form.TntListView1->palette();
    palette.setColor(
        QPalette::Text,
        Appearance::colorFromSetting(s.text(font, QStringLiteral("Color")), palette.color(QPalette::Text)));
    form.TntListView1->setPalette(palette);
    form.setGridLines(s.flag(QStringLiteral("View"), QStringLiteral("grd")));
    // A stored width or height below 50 opens as 50, while 300 stays 300.
    form.resize(std::max(50, s.number(window, widthKey)), std::max(50, s.number(window, heightKey)));
    form.centre();
    form.setSelectedRow(options.selectedRow);
    form.setCtrlEnterEnabled(options.ctrlEnter);
    form.onDeleteRow = options.onDeleteRow;
    form.onDeleteAll = options.onDeleteAll;
    form.setHelpKey(w.helpKey());
    form.onHelp = [&w](int topic) { w.showHelp(topic); };
    form.exec();

    // Stored whether or not a row was chosen.
    s.setNumber(window, widthKey, form.width());
    s.setNumber(window, heightKey, form.height());
    return {form.chosenRow(), form.chosenName(), form.chosenWithMark()};
}

} // namespace folivo
