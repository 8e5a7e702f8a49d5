/*
 * Edits a copy of the rows it is given and leaves it to the caller to read `rows()` afterwards;
 * nothing is stored or applied here. Tree item i always shows `m_rows[i]`, so an index found in
 * one is used in the other. Return or a double click in the list moves the focus to the key field,
 * the event filter then switches the buttons, and `Button5Click` writes the field into the
 * selected row. Every change of a shortcut goes through `setShortcut`, which keeps list and rows
 * alike.
 */
#include "hotkeys/ui/TForm10.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace folivo {

TForm10::TForm10(const QList<HotkeyRow> &rows, QWidget *parent) : QDialog(parent), m_rows(rows)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(tr("Hotkeys"));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(3);
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setUniformRowHeights(true);
    ListView1->setColumnWidth(0, 275);
    ListView1->setColumnWidth(1, 18);
    ListView1->setColumnWidth(2, 115);
    for (const HotkeyRow &row : std::as_const(m_rows)) {
        auto *item = new QTreeWidgetItem(ListView1);
        item->setText(0, row.caption);
        // A heading without a caption stays an empty line, so it gets no colon.
        item->setText(1, row.heading && !row.caption.isEmpty() ? QStringLiteral(":") : QString());
        item->setText(2, row.heading ? QString() : row.shortcut);
    }
    ListView1->installEventFilter(this);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { HotKey1->setFocus(); });

    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default otherwise, and Return could then press one of
        // them.
        b->setAutoDefault(false);
        return b;
    };
    Button6 = button("Button6", tr("Help"));
    Button4 = button("Button4", tr("Default"));
    Button3 = button("Button3", tr("Cancel"));
    HotKey1 = new QKeySequenceEdit(this);
    HotKey1->setObjectName(QStringLiteral("HotKey1"));
    HotKey1->installEventFilter(this);
    // The key field hands its focus to an inner editor, so the focus events arrive there and not
    // at `HotKey1` itself.
    if (QWidget *editor = HotKey1->focusProxy())
        editor->installEventFilter(this);
    Button5 = button("Button5", tr("OK"));
    Button1 = button("Button1", tr("OK"));
    Button2 = button("Button2", tr("Cancel"));
    Button3->setEnabled(false);
    Button5->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button6);
    buttons->addWidget(Button4);
    buttons->addStretch();
    buttons->addWidget(Button3);
    buttons->addWidget(HotKey1);
    buttons->addWidget(Button5);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addLayout(buttons);
    resize(560, 520);

    // a shortcut is one key combination: the field keeps the first
    connect(HotKey1, &QKeySequenceEdit::keySequenceChanged, this, [this](const QKeySequence &sequence) {
        // Setting the shortened sequence emits this signal again, now with a count of 1, so it
        // stops there. "Ctrl+K, Ctrl+C" becomes "Ctrl+K".
        if (sequence.count() > 1)
            HotKey1->setKeySequence(QKeySequence(sequence[0]));
    });
    connect(Button6, &QPushButton::clicked, this, [this] {
        // Looked up at the click, so `onHelp` may be set after construction; while it is empty the
        // button does nothing.
        if (onHelp)
            onHelp();
    });
    connect(Button4, &QPushButton::clicked, this, &TForm10::Button4Click);
    connect(Button3, &QPushButton::clicked, this, &TForm10::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TForm10::Button5Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    if (QTreeWidgetItem *third = ListView1->topLevelItem(2))
        ListView1->setCurrentItem(third);
    ListView1->setFocus();
}

int TForm10::selectedCommandRow() const
{
    // Without a current item the index is -1. Headings give -1 too, so callers need only test for
    // `row >= 0`.
    const int row = ListView1->indexOfTopLevelItem(ListView1->currentItem());
    return row >= 0 && row < m_rows.size() && !m_rows.at(row).heading ? row : -1;
}

void TForm10::setShortcut(int row, const QString &text)
{
    const QString command = m_rows.at(row).command;
    for (int i = 0; i < m_rows.size(); ++i) {
        // Headings are passed over even when their command text equals the one sought.
        if (m_rows.at(i).heading || m_rows.at(i).command != command)
            continue;
        m_rows[i].shortcut = text;
        ListView1->topLevelItem(i)->setText(2, text);
    }
}

void TForm10::setFieldButtons(bool fieldFocused)
{
    // Losing the focus does not disable the two small buttons: a click on one of them takes the
    // focus from the field first, and the button must still be enabled to receive it.
    // `Button3Click` disables them.
    if (fieldFocused) {
        Button3->setEnabled(true);
        Button5->setEnabled(true);
    }
    Button4->setEnabled(!fieldFocused);
    Button1->setEnabled(!fieldFocused);
}

void TForm10::Button5Click()
{
    const int row = selectedCommandRow();
    // The field is read before `Button3Click` clears it. An empty field gives an empty text and so
    // removes the shortcut. PortableText does not depend on the user's language.
    if (row >= 0)
        setShortcut(row, HotKey1->keySequence().toString(QKeySequence::PortableText));
    Button3Click();
    ListView1->setFocus();
}

void TForm10::Button3Click()
{
    HotKey1->clear();
    Button3->setEnabled(false);
    Button5->setEnabled(false);
}

void TForm10::Button4Click()
{
    const int row = selectedCommandRow();
    // The default of the selected row goes to every row with the same command.
    if (row >= 0)
        setShortcut(row, m_rows.at(row).defaultShortcut);
}

void TForm10::deleteShortcut()
{
    const int row = selectedCommandRow();
    if (row >= 0)
        setShortcut(row, QString());
}

bool TForm10::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == HotKey1 || (watched && watched == HotKey1->focusProxy())) {
        // Focus events are only observed and passed on below, so the field still handles them
        // itself.
        if (event->type() == QEvent::FocusIn)
            setFieldButtons(true);
        else if (event->type() == QEvent::FocusOut)
            setFieldButtons(false);
    } else if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the number pad carries KeypadModifier. With Ctrl, Shift or Alt held the key
        // goes on to the list.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                HotKey1->setFocus();
                // Consumed here, so that the key acts neither on the list nor on the dialog.
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                deleteShortcut();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace folivo
