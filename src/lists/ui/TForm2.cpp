/*
 * Builds a small modal dialog with a name and a comment field and keeps whether it was confirmed.
 * The caller fills the fields, places and runs the window, then reads confirmed() and the texts
 * from the same object.
 */
#include "lists/ui/TForm2.h"

#include "dialogs/ui/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace folivo {

TForm2::TForm2(const QString &title, QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(title);
    KeepTitleVisible(this);
    setModal(true);
    // Closing must not destroy the object, because the caller reads its fields afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *grid = new QGridLayout(this);
    Label1 = new QLabel(tr("Name:"), this);
    TntEdit1 = new QLineEdit(this);
    TntEdit1->setObjectName(QStringLiteral("TntEdit1"));
    Label1->setBuddy(TntEdit1);
    Label2 = new QLabel(tr("Comment:"), this);
    TnTEdit2 = new QLineEdit(this);
    TnTEdit2->setObjectName(QStringLiteral("TnTEdit2"));
    TnTEdit2->setMinimumWidth(260);
    Label2->setBuddy(TnTEdit2);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(TntEdit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(TnTEdit2, 1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(Button1, &QPushButton::clicked, this, [this] {
        // Set before accept(), which ends the dialog. Cancel and Esc leave it false.
        m_confirmed = true;
        accept();
    });
    // Esc rejects through QDialog itself
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
}

QString TForm2::name() const { return TntEdit1->text(); }
QString TForm2::comment() const { return TnTEdit2->text(); }
void TForm2::setName(const QString &text) { TntEdit1->setText(text); }
void TForm2::setComment(const QString &text) { TnTEdit2->setText(text); }

// Without a focus policy the locked field is also skipped by Tab and mouse clicks; the focus moves
// to the comment, the field still open for typing.
void TForm2::setNameEditable(bool editable)
{
    TntEdit1->setReadOnly(!editable);
    TntEdit1->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    (editable ? TntEdit1 : TnTEdit2)->setFocus();
}

// Uses top + height because QRect::bottom() is one less. With the owner's top at 100, height 600,
// offsetBottom 20 and an own height of 120, y is 100 + 600 - 20 - 120 = 560.
QPoint TForm2::placeAboveBottomLeft(const QRect &ownerFrame, const QSize &ownSize, int offsetX, int offsetBottom)
{
    return {ownerFrame.left() + offsetX, ownerFrame.top() + ownerFrame.height() - offsetBottom - ownSize.height()};
}

} // namespace folivo
