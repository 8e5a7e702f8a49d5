#pragma once
// The spell check window: the misspelt word in its line, the word to put in its
// place, the suggestions, and the buttons that decide. It is not modal: the
// note stays usable while it is open. It decides nothing itself; the buttons
// are reported as signals.

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace folivo {

class SpellCheckDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SpellCheckDialog(QWidget *parent = nullptr);

    // German captions when on.
    void setGerman(bool german);
    // Shows the word with the text before and after it on its line; the first
    // suggestion is offered as the replacement.
    void showWord(const QString &word, const QString &before, const QString &after, const QStringList &suggestions);

    QString word() const { return m_word; }
    QString replacement() const;
    QStringList suggestions() const;

    QLabel *context = nullptr;
    QLineEdit *changeTo = nullptr;
    QListWidget *suggestionList = nullptr;
    QPushButton *changeButton = nullptr;
    QPushButton *changeAllButton = nullptr;
    QPushButton *ignoreButton = nullptr;
    QPushButton *ignoreAllButton = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *cancelButton = nullptr;

signals:
    void changeClicked(const QString &replacement);
    void changeAllClicked(const QString &replacement);
    void ignoreClicked();
    void ignoreAllClicked();
    void addClicked();
    void cancelled();

protected:
    void reject() override;

private:
    QLabel *m_notFound = nullptr;
    QLabel *m_changeLabel = nullptr;
    QLabel *m_suggestLabel = nullptr;
    QString m_word;
};

} // namespace folivo
