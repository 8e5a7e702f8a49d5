/*
 * Carries spell check settings into a form and back out again. The constructor creates the widgets
 * without captions, wires the buttons and then calls setGerman, which supplies the texts and fills
 * the language list. setOptions loads the widgets, the user edits them, and options and ownWords
 * read them directly, so the widgets are the sole store of the values. Call setGerman before
 * setOptions, because it rebuilds the list from its three fixed entries.
 */
#include "proofing/ui/SpellOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace folivo {

SpellOptionsDialog::SpellOptionsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SpellOptionsDialog"));
    language = new QComboBox(this);
    language->setObjectName(QStringLiteral("language"));
    ignoreCapitals = new QCheckBox(this);
    ignoreCapitals->setObjectName(QStringLiteral("ignoreCapitals"));
    ignoreDigits = new QCheckBox(this);
    ignoreDigits->setObjectName(QStringLiteral("ignoreDigits"));
    words = new QListWidget(this);
    words->setObjectName(QStringLiteral("words"));
    words->setSelectionMode(QAbstractItemView::ExtendedSelection);
    deleteButton = new QPushButton(this);
    deleteButton->setObjectName(QStringLiteral("delete"));
    // Push buttons in a dialog are auto-default unless told otherwise, so without this Enter could
    // delete words instead of confirming the dialog.
    deleteButton->setAutoDefault(false);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = box->button(QDialogButtonBox::Ok);
    cancelButton = box->button(QDialogButtonBox::Cancel);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_languageLabel = new QLabel(this);
    m_languageLabel->setBuddy(language);
    form->addRow(m_languageLabel, language);
    layout->addLayout(form);
    layout->addWidget(ignoreCapitals);
    layout->addWidget(ignoreDigits);
    auto *own = new QHBoxLayout;
    own->addWidget(words, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(deleteButton);
    side->addStretch();
    own->addLayout(side);
    layout->addLayout(own, 1);
    layout->addWidget(box);
    resize(400, 360);

    // selectedItems returns a separate list, and a QListWidgetItem takes itself out of its widget
    // when it is destroyed, so deleting the items is enough to remove the rows. The change lives
    // in the widget alone until ownWords is read.
    connect(deleteButton, &QPushButton::clicked, this, [this] { qDeleteAll(words->selectedItems()); });
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setGerman(false);
}

void SpellOptionsDialog::setGerman(bool german)
{
    // The choice is remembered by its language code, not by its text or row, because clear drops
    // the selection and the captions differ between the two interface languages.
    const QVariant chosen = language->currentData();
    language->clear();
    language->addItem(german ? QStringLiteral("Sprache des Programms") : QStringLiteral("Language of the program"),
                      QString());
    language->addItem(german ? QStringLiteral("Englisch (USA)") : QStringLiteral("English (US)"),
                      QStringLiteral("en_US"));
    language->addItem(german ? QStringLiteral("Deutsch") : QStringLiteral("German"), QStringLiteral("de_DE"));
    // findData gives -1 when the remembered code is not among the rebuilt entries; qMax turns that
    // into row 0, so some entry is always selected.
    language->setCurrentIndex(qMax(0, language->findData(chosen)));
    m_languageLabel->setText(german ? QStringLiteral("&Sprache:") : QStringLiteral("&Language:"));
    setWindowTitle(german ? QStringLiteral("Optionen der Rechtschreibprüfung") : QStringLiteral("Spell check options"));
    ignoreCapitals->setText(german ? QStringLiteral("Wörter in &Großbuchstaben ignorieren")
                                   : QStringLiteral("Ignore words in &capitals"));
    ignoreDigits->setText(german ? QStringLiteral("Wörter mit &Ziffern ignorieren")
                                 : QStringLiteral("Ignore words with &digits"));
    deleteButton->setText(german ? QStringLiteral("&Löschen") : QStringLiteral("&Delete"));
    words->setToolTip(german ? QStringLiteral("Eigene Wörter") : QStringLiteral("Your own words"));
}

void SpellOptionsDialog::setOptions(const SpellOptions &options, const QStringList &ownWords)
{
    const int at = language->findData(options.language);
    // A code outside the fixed entries is added with the code as its own caption, so the setting
    // survives a round trip: with "fr_FR" the list gains a fourth row and options returns "fr_FR"
    // again.
    if (at < 0)
        language->addItem(options.language, options.language);
    language->setCurrentIndex(language->findData(options.language));
    ignoreCapitals->setChecked(options.ignoreCapitals);
    ignoreDigits->setChecked(options.ignoreDigits);
    words->clear();
    words->addItems(ownWords);
}

SpellOptions SpellOptionsDialog::options() const
{
    // The values follow the member order of SpellOptions, and the language is the entry's code
    // rather than its visible caption.
    return {language->currentData().toString(), ignoreCapitals->isChecked(), ignoreDigits->isChecked()};
}

QStringList SpellOptionsDialog::ownWords() const
{
    QStringList out;
    for (int i = 0; i < words->count(); ++i)
        out << words->item(i)->text();
    return out;
}

} // namespace folivo
