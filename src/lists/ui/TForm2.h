#pragma once
// The small name-and-comment window: a new or edited stack or headline, a tag.
// "OK" (Enter) confirms, "Cancel" (Esc) does not. The caller places it.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace folivo {

class TForm2 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(const QString &title, QWidget *parent = nullptr);

    QString name() const;
    QString comment() const;
    void setName(const QString &text);
    void setComment(const QString &text);
    // The name field can be locked while the comment stays editable.
    void setNameEditable(bool editable);
    // "OK" was chosen.
    bool confirmed() const { return m_confirmed; }

    // The top-left corner that puts the window offsetX px right of the owner's
    // left edge with its bottom edge offsetBottom px above the owner's bottom edge.
    static QPoint placeAboveBottomLeft(const QRect &ownerFrame, const QSize &ownSize, int offsetX, int offsetBottom);

    QLabel *Label1 = nullptr;
    QLineEdit *TntEdit1 = nullptr; // name
    QLabel *Label2 = nullptr;
    QLineEdit *TnTEdit2 = nullptr; // comment
    QPushButton *Button1 = nullptr; // OK
    QPushButton *Button2 = nullptr; // Cancel

private:
    bool m_confirmed = false;
};

} // namespace folivo
