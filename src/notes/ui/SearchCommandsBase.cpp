/*
 * Turns editor selections and search links into terms and keeps the search fields and their lists
 * in step, while the searching itself is left to callbacks. Keys pressed in a field pass an event
 * filter that calls the functions handed over at installation. A selection goes into the field one
 * term at a time with a callback run after each, so those callbacks have to read the field when
 * they are called. Markers and options are read from the settings at each use, so a changed
 * setting counts from the next call on.
 */
#include "notes/ui/SearchCommandsBase.h"

#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/SearchEngine.h"
#include "notes/SearchHistory.h"
#include "workbench/Workbench.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTextCursor>
#include <QTreeWidget>
#include <QValidator>

namespace folivo {

namespace {

const QString kGlobal = QStringLiteral("Global");

// Lower-cases what is typed and what is set: QLineEdit runs its validator on
// both, and takes the text the validator gives back.
class LowerCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Accepts whatever comes, so no typing is refused; the change travels back through the
    // reference, "Red" becoming "red".
    State validate(QString &input, int &) const override
    {
        input = input.toLower();
        return Acceptable;
    }
};

class FieldKeys final : public QObject {
public:
    FieldKeys(QObject *parent, std::function<void()> search, std::function<void()> andSearch,
              std::function<void()> removeLast, std::function<void()> escape, std::function<void()> clear)
        : QObject(parent), m_search(std::move(search)), m_and(std::move(andSearch)),
          m_removeLast(std::move(removeLast)), m_escape(std::move(escape)), m_clear(std::move(clear))
    {
    }

protected:
    // Runs before the field sees the event. Returning true keeps the event from the field, and
    // whatever is not handled here goes on to normal editing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_clear();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ctrl ? m_and() : m_search();
            return true;
        case Qt::Key_Backspace:
            // Plain Backspace leaves the switch and edits as usual. With Ctrl it is consumed, or
            // the line edit would delete a word as well.
            if (!ctrl)
                break;
            m_removeLast();
            return true;
        case Qt::Key_Escape:
            m_escape();
            return true;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_search, m_and, m_removeLast, m_escape, m_clear;
};

} // namespace

void MakeLowerCaseField(QComboBox *field)
{
    // The field must already be editable: a combo box without a line edit has nothing to put the
    // validator on.
    field->setValidator(new LowerCaseValidator(field));
    // Keeps Enter from adding the typed text to the list by itself; the list is filled by
    // setFieldItems.
    field->setInsertPolicy(QComboBox::NoInsert);
}

SearchCommandsBase::SearchCommandsBase(Workbench &workbench) : f(workbench) { }

SearchMarkers SearchCommandsBase::markers() const
{
    const Settings &s = f.settings;
    SearchMarkers m;
    m.lnk = s.text(kGlobal, QStringLiteral("lnk"));
    m.fld = s.text(kGlobal, QStringLiteral("fld"));
    m.tag = s.text(kGlobal, QStringLiteral("tag"));
    m.spa = s.text(kGlobal, QStringLiteral("spa"));
    m.id1 = s.text(kGlobal, QStringLiteral("id1"));
    m.id2 = s.text(kGlobal, QStringLiteral("id2"));
    m.tik = s.text(kGlobal, QStringLiteral("tik"));
    m.upd = s.text(kGlobal, QStringLiteral("upd"));
    m.bmk = s.text(kGlobal, QStringLiteral("bmk"));
    m.dlm = s.text(kGlobal, QStringLiteral("dlm"));
    m.spl = s.text(kGlobal, QStringLiteral("spl"));
    return m;
}

QString SearchCommandsBase::linkDelimiter() const { return QString(markers().linkDelimiter()); }

QString SearchCommandsBase::SplitIntoTerms(const QString &text) const
{
    // The namespace is needed here: the bare name would find this one-argument member and not the
    // free function.
    return folivo::SplitIntoTerms(text, markers());
}

bool SearchCommandsBase::viewOption(const char *key) const
{
    return f.settings.flag(QStringLiteral("View"), QString::fromLatin1(key));
}

void SearchCommandsBase::installFieldKeys(QComboBox *field, std::function<void()> search,
                                          std::function<void()> andSearch, std::function<void()> removeLast,
                                          std::function<void()> clear)
{
    // Owned by this object and not by the field, since the Esc callback uses this object's f.
    auto *keys = new FieldKeys(
        this, std::move(search), std::move(andSearch), std::move(removeLast), [this] { f.VST1->setFocus(); },
        std::move(clear));
    // The line edit covers the text area of the combo box and gets the double clicks made there,
    // so the filter has to sit on both widgets.
    field->installEventFilter(keys);
    if (field->lineEdit())
        field->lineEdit()->installEventFilter(keys);
}

void SearchCommandsBase::setFieldItems(QComboBox *field, const QStringList &items)
{
    // Kept because clear() also empties the text being edited.
    const QString text = field->currentText();
    const QSignalBlocker block(field);
    field->clear();
    field->addItems(items);
    // Adding items to an empty combo box selects the first one and copies it into the text. No
    // selection plus the saved text undoes that, and the blocker hides these steps from listeners
    // of the field.
    field->setCurrentIndex(-1);
    field->setEditText(text);
}

void SearchCommandsBase::pushHistory(QComboBox *field, QStringList &history, const QString &term)
{
    PushHistoryItem(history, term);
    setFieldItems(field, history);
    // setFieldItems has put the previous text back, so the term is set after it, this time with
    // the field's signals on.
    field->setEditText(term);
}

void SearchCommandsBase::clearFieldHistory(QComboBox *field, QStringList &history)
{
    if (ShowDialog(kConfirmation, kDeleteSearchHistory, QStringLiteral("1")) != QStringLiteral("1"))
        return;
    history.clear();
    setFieldItems(field, {});
}

void SearchCommandsBase::reportNotFound(QComboBox *field, const QString &message, bool quiet)
{
    f.raise();
    f.activateWindow();
    if (!quiet && viewOption("nsm"))
        ShowDialog(kInformation, message);
    if (field->lineEdit())
        field->lineEdit()->selectAll();
}

QStringList SearchCommandsBase::linkTerms(const QString &link) const
{
    const QString blank = f.settings.text(kGlobal, QStringLiteral("spa"));
    // With "|" as delimiter and "_" as blank marker, "\\Cars|red_car||blue" splits into four
    // parts; the first is dropped, the empty one is skipped, and "red car" and "blue" remain.
    // Split keeps empty parts, so even an empty link has a first part to remove.
    QStringList parts = link.split(linkDelimiter());
    parts.removeFirst(); // the stack, or "?" for all stacks
    QStringList terms;
    for (QString part : parts) {
        // Replacing an empty string would put a blank around each character.
        if (!blank.isEmpty())
            part.replace(blank, QStringLiteral(" "));
        if (!part.isEmpty())
            terms << part;
    }
    return terms;
}

void SearchCommandsBase::searchSelection(QComboBox *field, const std::function<void()> &runFirst,
                                         const std::function<void()> &runAnd)
{
    TTnTRichEditURL *editor = f.TnTRichEditURL1;
    const QTextCursor cursor = editor->textCursor();
    if (!editor->hasFocus() || !cursor.hasSelection())
        return;
    QString selection = cursor.selectedText();
    // Qt separates the paragraphs of a selection with U+2029; the terms are searched with ordinary
    // line feeds.
    selection.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const QString bmk = f.settings.text(kGlobal, QStringLiteral("bmk"));
    // Each string starts with an empty one, so without the isEmpty test an unset marker would cost
    // the selection its first character.
    if (cursor.selectionStart() == 0 && !bmk.isEmpty() && selection.startsWith(bmk))
        selection.remove(0, 1);
    if (viewOption("txs")) {
        field->setEditText(selection);
        runFirst();
    } else {
        const QStringList terms = SplitIntoTerms(selection).split(linkDelimiter(), Qt::SkipEmptyParts);
        // Terms past the limit are dropped without a message. The field is set before each call,
        // because the callbacks take no argument.
        for (qsizetype i = 0; i < terms.size() && i < kMaxSearchTerms; ++i) {
            field->setEditText(terms.at(i));
            i == 0 ? runFirst() : runAnd();
        }
    }
    editor->setFocus();
}

QWidget *SearchCommandsBase::focusedControl() const
{
    QWidget *focus = QApplication::focusWidget();
    for (QWidget *w : std::initializer_list<QWidget *>{f.TnTRichEditURL1, f.TntListView3, f.TnTComboBox1,
                                                       f.TntComboBox2, f.VST1, f.TntListView4, f.TntListView2}) {
        // The focus often lies on an inner widget, such as the line edit of a combo box, so
        // descendants count as their control.
        if (focus && (focus == w || w->isAncestorOf(focus)))
            return w;
    }
    return nullptr;
}

} // namespace folivo
