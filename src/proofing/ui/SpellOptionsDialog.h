#pragma once
// The options of the spell check: the language, whether words in capitals and
// words with digits are checked, and the user's own words, which can be
// deleted here. Modal; it returns what the user chose.

#include "proofing/SpellChecker.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace folivo {

class SpellOptionsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SpellOptionsDialog(QWidget *parent = nullptr);

    void setGerman(bool german);
    void setOptions(const SpellOptions &options, const QStringList &ownWords);
    SpellOptions options() const;
    // The own words the user kept.
    QStringList ownWords() const;

    QComboBox *language = nullptr;
    QCheckBox *ignoreCapitals = nullptr;
    QCheckBox *ignoreDigits = nullptr;
    QListWidget *words = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

private:
    QLabel *m_languageLabel = nullptr;
};

} // namespace folivo
