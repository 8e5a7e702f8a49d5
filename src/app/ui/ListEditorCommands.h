#pragma once
// The "Editors" menu: each command opens one list file in the list editor
// TForm7 in the mode of that list, and afterwards lets the owners of the list
// take up the edited file.

#include "lists/ui/TForm7.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

class TForm1;

class ListEditorCommands final : public QObject {
    Q_OBJECT
public:
    explicit ListEditorCommands(TForm1 &form);

    void registerCommands();

    void miEditPickClick();
    // The templates editor ("Templates" of this menu belongs to the templates,
    // which rebuild their menu afterwards).
    void openTemplatesEditor(const QString &title, const QString &path);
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

    // Calls into the owners of the lists. Each does what its owner needs before
    // the editor opens or after it closed, and nothing while that owner does not
    // exist yet.
    std::function<void()> saveQuickLinksIfChanged;   // before "Links" opens
    std::function<void()> saveQuickFiltersIfChanged; // before "Filters" opens
    std::function<void()> quickLinksEdited;      // rebuild the Links menu
    std::function<void()> quickFiltersEdited;    // rebuild the Filters menu
    std::function<void()> macrosEdited;          // clear the Macros menu; rebuild it when the key sender is there
    std::function<void()> userMenuEdited;        // rebuild the User menu
    std::function<void()> openWithEdited;        // read the open-with list again
    std::function<void()> autoCorrectionEdited;  // read the auto correction rules again
    // The batch list was saved with this many lines (0: the file was deleted).
    std::function<void(int count)> batchListEdited;

private:
    QString listPath(const QString &placeKey, const QString &fileName) const;
    void writePickerWhenChanged();
    void reloadPicker(const QStringList &entries);
    void enableReplaceFromFile();
    static void call(const std::function<void()> &hook)
    {
        if (hook)
            hook();
    }

    TForm1 &f;
};

} // namespace folivo
