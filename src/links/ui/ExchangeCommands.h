#pragma once
// Notes to and from text files, and on paper: the three exports (Unicode, ANSI,
// ASCII), the imports of text files split at separator lines and of data files
// one note per line, printing with a preview and the printer setup. Under the
// Group option export and print take every listed note.

#include "links/TextExchange.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace folivo {

class VisitsCommands;
class Workbench;

class ExchangeCommands final : public QObject {
    Q_OBJECT
public:
    ExchangeCommands(Workbench &workbench, VisitsCommands &visits);
    ~ExchangeCommands() override;

    void registerCommands();

    void exportClick(ExportEncoding encoding);
    void importClick(bool dataFile, bool oem);
    void miDruckenClick();
    void miPrintSetupClick();

    // Shows the printout before it is printed and lets the user choose the
    // printer; paint draws it on whatever printer it is given. False when the
    // user cancelled. The preview and the print dialog by default; a test may
    // replace it.
    std::function<bool(QPrinter &printer, const std::function<void(QPrinter *)> &paint)> previewAndPrint;

    // The printer of this run (kept between printouts, set up by "Printer setup").
    QPrinter &printer();

private:
    // The folder of a setting ("exp", "imp"), the program folder when it is gone.
    QString folderOf(const QString &key) const;
    void storeFolder(const QString &key, const QString &filePath);
    // The notes of the listed rows, first to last.
    QStringList listedNotes() const;
    // The editor's text as a note (line breaks as U+007F).
    QString editorNote() const;
    Workbench &f;
    VisitsCommands &m_visits;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace folivo
