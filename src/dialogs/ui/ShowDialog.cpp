/*
 * Routes each message, question and file choice through one DialogProvider: the installed one if
 * there is one, otherwise a built-in provider made of TForm0 and QFileDialog. The free functions
 * at the end look the provider up anew on each call, so a replacement takes effect with the next
 * dialog. The file and folder choosers run modally and hand back an empty text when the user
 * cancels.
 */
#include "dialogs/ui/ShowDialog.h"

#include "dialogs/ui/TForm0.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include <tuple>

namespace folivo {

namespace {

// "Caption|*.a;*.b|Caption 2|*.c" into Qt's "Caption (*.a *.b);;Caption 2 (*.c)".
QString qtFilter(const QString &filter)
{
    // Parts pair up as caption and patterns; a last caption without patterns is dropped. A caption
    // that already holds a "(", such as "Folivo stack (*.fvs)", is passed on unchanged, since Qt
    // reads the patterns from the brackets.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString caption = parts[i];
        if (!caption.contains(QLatin1Char('(')))
            caption += QStringLiteral(" (") + patterns + QLatin1Char(')');
        out << caption;
    }
    return out.join(QStringLiteral(";;"));
}

class RealDialogs final : public DialogProvider {
public:
    QString showDialog(int kind, const QString &text, const QString &defaultText) override
    {
        return TForm0::run(kind, text, defaultText);
    }
    void closeWaitBox() override { TForm0::closeWaitBox(); }
    QString openFileName(const FileChoice &c) override
    {
        QFileDialog dialog(nullptr, c.title, QFileInfo(c.initialPath).path(), qtFilter(c.filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(c.defaultSuffix);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().constFirst() : QString();
    }
    QString saveFileName(const FileChoice &c) override
    {
        QFileDialog dialog(nullptr, c.title, QFileInfo(c.initialPath).path(), qtFilter(c.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(c.defaultSuffix);
        // We ask about overwriting ourselves, with the program's own text.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().constFirst() : QString();
    }
    QString folderName(const QString &title, const QString &initialFolder, const QString &headline) override
    {
        QFileDialog dialog(nullptr, title, initialFolder);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (!headline.isEmpty()) {
            // the question stands above the folders; a desktop's own chooser has no room for it
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
                auto *label = new QLabel(QString(headline).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), &dialog);
                label->setObjectName(QStringLiteral("headline"));
                label->setWordWrap(true);
                // everything moves one row down to make room at the top
                QList<std::tuple<QLayoutItem *, int, int, int, int>> items;
                while (grid->count() > 0) {
                    int row = 0, column = 0, rows = 0, columns = 0;
                    // Positions are looked up by index, so the cell is read before takeAt removes
                    // the item; the next item then moves up to index 0.
                    grid->getItemPosition(0, &row, &column, &rows, &columns);
                    items.append({grid->takeAt(0), row, column, rows, columns});
                }
                // A column span of -1 stretches the label to the right edge of the grid, however
                // many columns there are.
                grid->addWidget(label, 0, 0, 1, -1);
                for (const auto &[item, row, column, rows, columns] : items)
                    grid->addItem(item, row + 1, column, rows, columns);
            }
        }
        QString dir = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                          ? dialog.selectedFiles().constFirst() : QString();
        // Callers get a folder that ends in a slash and can append a file name directly; the empty
        // text still means cancelled and stays empty.
        if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
            dir += QLatin1Char('/');
        return dir;
    }
};

RealDialogs &realDialogs()
{
    static RealDialogs real;
    return real;
}

// Not owned: whoever installs a provider must keep it alive until another one or nullptr replaces
// it.
DialogProvider *installed = nullptr; // the dialog hook: the one global we allow

} // namespace

DialogProvider &CurrentDialogProvider() { return installed ? *installed : realDialogs(); }
void SetDialogProvider(DialogProvider *provider) { installed = provider; }

QString ShowDialog(int kind, const QString &text, const QString &defaultText)
{
    return CurrentDialogProvider().showDialog(kind, text, defaultText);
}
void CloseWaitBox() { CurrentDialogProvider().closeWaitBox(); }
QString ChooseOpenFile(const FileChoice &choice) { return CurrentDialogProvider().openFileName(choice); }
QString ChooseSaveFile(const FileChoice &choice) { return CurrentDialogProvider().saveFileName(choice); }
QString ChooseFolder(const QString &title, const QString &initialFolder, const QString &headline)
{
    return CurrentDialogProvider().folderName(title, initialFolder, headline);
}

QString FormatMessage(QString text, const QStringList &args)
{
    int from = 0;
    for (const QString &arg : args) {
        // The search resumes behind the inserted argument, so a "%s" inside an argument stays
        // text: "%s to %s" with "a%s" and "b" gives "a%s to b". Surplus arguments are ignored and
        // surplus placeholders stay.
        const int at = text.indexOf(QStringLiteral("%s"), from);
        if (at < 0)
            break;
        text.replace(at, 2, arg);
        from = at + arg.size();
    }
    return text;
}

} // namespace folivo
