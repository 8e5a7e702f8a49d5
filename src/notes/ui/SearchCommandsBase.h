#pragma once
// What the search in the stack and the global search share: the keys of their
// fields, the fields' history lists, the "not found" report, the markers and
// the splitting of texts into terms, the terms of a search link and of the
// editor's selection.

#include "notes/SearchText.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QWidget;

namespace folivo {

class Workbench;

inline const QString kTooManyTerms = QStringLiteral("Not more then 20 terms !");
inline const QString kDeleteSearchHistory = QStringLiteral("Delete search history really ?");

// Converts everything typed or set into a search field to lower case.
void MakeLowerCaseField(QComboBox *field);

class SearchCommandsBase : public QObject {
    Q_OBJECT
public:
    explicit SearchCommandsBase(Workbench &workbench);

    // The marker settings the splitting into terms leaves out.
    SearchMarkers markers() const;
    // The link delimiter, which joins the terms of a search.
    QString linkDelimiter() const;
    // The text as terms joined by the link delimiter.
    QString SplitIntoTerms(const QString &text) const;

protected:
    // Enter searches, Ctrl+Enter adds an AND term, Ctrl+Backspace removes the
    // last one, Esc goes to the notes list, a double click clears the field.
    void installFieldKeys(QComboBox *field, std::function<void()> search, std::function<void()> andSearch,
                          std::function<void()> removeLast, std::function<void()> clear);
    // The drop-down list of a field; the text in the field stays.
    static void setFieldItems(QComboBox *field, const QStringList &items);
    // The term to the top of a history list, shown in the field's list and text.
    static void pushHistory(QComboBox *field, QStringList &history, const QString &term);
    // "Clear search history": asks, then empties the list of the field.
    void clearFieldHistory(QComboBox *field, QStringList &history);
    // A search found nothing: the main window comes to the front, message is
    // shown unless quiet or "Message: Search not found" is off, and the field's
    // text is selected for typing over.
    void reportNotFound(QComboBox *field, const QString &message, bool quiet);

    // The terms of a search link ("\\" + stack or "?", then each term after a
    // link delimiter; the blank marker stands for a blank), empty ones left out.
    QStringList linkTerms(const QString &link) const;
    // The editor's selection searched through field: the first term by
    // runFirst, every further one by runAnd. With "Text search exactly" the
    // selection is one term, else it is split into terms (at most 20). A
    // bookmark mark at the start of the note is no part of it. Nothing without
    // a selection in the focused editor.
    void searchSelection(QComboBox *field, const std::function<void()> &runFirst, const std::function<void()> &runAnd);

    // The control of the main window that has the focus: one of its lists,
    // fields or the editor; nullptr for any other.
    QWidget *focusedControl() const;
    // A check mark of the "View" settings.
    bool viewOption(const char *key) const;

    Workbench &f;
};

} // namespace folivo
