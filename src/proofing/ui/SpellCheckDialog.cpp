/*
 * Builds a window around one misspelt word and turns its buttons into signals. The owner fills it
 * with showWord and waits; the suggestion list feeds the text field, and the two change signals
 * carry the replacement with them. The other signals carry no text, so the receiver asks word()
 * which word was meant.
 */
#include "proofing/ui/SpellCheckDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace folivo {

SpellCheckDialog::SpellCheckDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SpellCheckDialog"));
    // The note can be edited while the window is open, so the word shown may be gone when a button
    // is pressed; the receiver has to check that.
    setModal(false);
    m_notFound = new QLabel(this);
    context = new QLabel(this);
    context->setObjectName(QStringLiteral("context"));
    context->setTextFormat(Qt::RichText);
    context->setWordWrap(true);
    context->setFrameShape(QFrame::StyledPanel);
    context->setMinimumHeight(48);
    m_changeLabel = new QLabel(this);
    changeTo = new QLineEdit(this);
    changeTo->setObjectName(QStringLiteral("changeTo"));
    m_changeLabel->setBuddy(changeTo);
    m_suggestLabel = new QLabel(this);
    suggestionList = new QListWidget(this);
    suggestionList->setObjectName(QStringLiteral("suggestions"));
    m_suggestLabel->setBuddy(suggestionList);

    const auto button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default, and the one with the focus would take over
        // Enter. With this off, Enter stays with the Change button.
        b->setAutoDefault(false);
        return b;
    };
    changeButton = button("change");
    changeAllButton = button("changeAll");
    ignoreButton = button("ignore");
    ignoreAllButton = button("ignoreAll");
    addButton = button("add");
    cancelButton = button("cancel");
    changeButton->setDefault(true);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_notFound, 0, 0);
    grid->addWidget(context, 1, 0, 1, 2);
    grid->addWidget(m_changeLabel, 2, 0);
    grid->addWidget(changeTo, 3, 0);
    grid->addWidget(m_suggestLabel, 4, 0);
    // The list covers rows 5 to 10 and the button column rows 2 to 10, so both end on the same
    // row.
    grid->addWidget(suggestionList, 5, 0, 6, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {ignoreButton, ignoreAllButton, addButton, changeButton, changeAllButton, cancelButton})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1, 9, 1);
    resize(460, 340);

    // Picking a suggestion overwrites what was typed in the field.
    connect(suggestionList, &QListWidget::currentTextChanged, changeTo, &QLineEdit::setText);
    connect(suggestionList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit changeClicked(item->text()); });
    connect(changeButton, &QPushButton::clicked, this, [this] { emit changeClicked(replacement()); });
    connect(changeAllButton, &QPushButton::clicked, this, [this] { emit changeAllClicked(replacement()); });
    connect(ignoreButton, &QPushButton::clicked, this, &SpellCheckDialog::ignoreClicked);
    connect(ignoreAllButton, &QPushButton::clicked, this, &SpellCheckDialog::ignoreAllClicked);
    connect(addButton, &QPushButton::clicked, this, &SpellCheckDialog::addClicked);
    // Goes through reject, as Esc does, so both ways out emit cancelled.
    connect(cancelButton, &QPushButton::clicked, this, &SpellCheckDialog::reject);
    setGerman(false);
}

// Only changes the texts of existing widgets, so the language can be switched before each check
// without building the window again.
void SpellCheckDialog::setGerman(bool german)
{
    setWindowTitle(german ? QStringLiteral("Rechtschreibprüfung") : QStringLiteral("Spell check"));
    m_notFound->setText(german ? QStringLiteral("Nicht im Wörterbuch:") : QStringLiteral("Not in dictionary:"));
    m_changeLabel->setText(german ? QStringLiteral("Ä&ndern in:") : QStringLiteral("Change &to:"));
    m_suggestLabel->setText(german ? QStringLiteral("&Vorschläge:") : QStringLiteral("&Suggestions:"));
    changeButton->setText(german ? QStringLiteral("Ä&ndern") : QStringLiteral("&Change"));
    changeAllButton->setText(german ? QStringLiteral("&Alle ändern") : QStringLiteral("Change &all"));
    ignoreButton->setText(german ? QStringLiteral("&Ignorieren") : QStringLiteral("&Ignore"));
    ignoreAllButton->setText(german ? QStringLiteral("Alle i&gnorieren") : QStringLiteral("I&gnore all"));
    addButton->setText(german ? QStringLiteral("Zum &Wörterbuch hinzufügen") : QStringLiteral("A&dd to dictionary"));
    cancelButton->setText(german ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
}

void SpellCheckDialog::showWord(const QString &word, const QString &before, const QString &after,
                                const QStringList &suggestions)
{
    m_word = word;
    // The label reads rich text, so the pieces are escaped one by one; a "<" in the note would
    // otherwise start a tag and swallow text.
    context->setText(before.toHtmlEscaped() + QStringLiteral("<b><font color=\"#cc0000\">") + word.toHtmlEscaped()
                     + QStringLiteral("</font></b>") + after.toHtmlEscaped());
    suggestionList->clear();
    suggestionList->addItems(suggestions);
    if (!suggestions.isEmpty())
        suggestionList->setCurrentRow(0);
    // Without suggestions the word itself is offered. Pressing Change then returns the same word,
    // which SpellCommands::change passes over without an edit.
    changeTo->setText(suggestions.isEmpty() ? word : suggestions.first());
    changeTo->setFocus();
    changeTo->selectAll();
}

QString SpellCheckDialog::replacement() const { return changeTo->text(); }

QStringList SpellCheckDialog::suggestions() const
{
    QStringList out;
    for (int i = 0; i < suggestionList->count(); ++i)
        out << suggestionList->item(i)->text();
    return out;
}

void SpellCheckDialog::reject()
{
    // The window is closed before the signal goes out. The owner's own hide() does not come
    // through here, so a check that ends normally emits no cancelled.
    QDialog::reject();
    emit cancelled();
}

} // namespace folivo
