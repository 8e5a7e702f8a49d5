#pragma once
// The "Editors" menu: each command opens one list file in the list editor
// TForm7 in the mode of that list; the owners of the lists learn of the edit by
// the signals below. `EditList` is the one way any controller opens a list file
// in the list editor (the picker and the templates open theirs through it).

#include "lists/ui/TForm7.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

class Workbench;

class ListEditorCommands final : public QObject {
    Q_OBJECT
public:
    explicit ListEditorCommands(Workbench &workbench);

    void registerCommands();

    void EditQuickLinks1Click();
    void EditQuickFilters1Click();
    void Macros1Click();
    void Editusermenu1Click();
    void EditbatchClick();
    void Editopenwith1Click();
    void Replacefileeditor1Click();
    void Editautocorrection1Click();
    void Editanniversary1Click();

    // Opens the list editor on a file, with the font and colour of the main
    // editor and the stored size, and stores the size when it closes. Returns
    // true when the text was written; false also when the file could not be read
    // (the error was shown).
    bool EditList(TForm7::Mode mode, const QString &title, const QString &path,
                  const std::function<void(TForm7 &)> &prepare = {});

    // The menu-bar entry of the files waiting in the batch list and "Start
    // batch", for a batch list of count lines (0: none).
    void showBatchCount(int count);

signals:
    // Before the Links (true) or Filters list opens: a changed list is written first.
    void quickListOpening(bool links);
    // After it closed: its menu is built again.
    void quickListEdited(bool links);
    void macrosEdited(); // the Macros menu is cleared or built again
    void userMenuEdited(); // the User menu is built again
    void openWithEdited(); // the open-with list is read again
    void autoCorrectionEdited(); // the auto correction rules are read again
    // The batch list now holds count lines (0: the file was deleted).
    void batchListEdited(int count);

private:
    QString listPath(const QString &placeKey, const QString &fileName) const;
    void enableReplaceFromFile();

    Workbench &f;
};

} // namespace folivo
