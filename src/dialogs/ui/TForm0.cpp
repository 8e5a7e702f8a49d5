#include "dialogs/ui/TForm0.h"

#include "dialogs/ui/ShowDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace folivo {

namespace {
QPointer<TForm0> theWaitBox;
}

// First cut: the layout and sizing rules of the shared dialog come next.
TForm0::TForm0(int kind, const QString &text, const QString &defaultText, QWidget *parent)
    : QDialog(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("TForm0"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(text, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    Edit1 = new QLineEdit(defaultText, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setVisible(kind == kInput);
    layout->addWidget(Edit1);
    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(kind == kConfirmation || kind == kWarningYesNo ? tr("&Yes") : tr("OK"), this);
    Button2 = new QPushButton(kind == kInput ? tr("Cancel") : tr("&No"), this);
    Button3 = new QPushButton(tr("OK"), this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    const bool twoButtons = kind == kConfirmation || kind == kWarningYesNo || kind == kInput;
    Button1->setVisible(twoButtons);
    Button2->setVisible(twoButtons);
    Button3->setVisible(!twoButtons && kind != kWaitBox);
    connect(Button1, &QPushButton::clicked, this, [this] { m_result = 1; accept(); });
    connect(Button3, &QPushButton::clicked, this, [this] { m_result = 1; accept(); });
    connect(Button2, &QPushButton::clicked, this, [this] { m_result = 2; reject(); });
}

QString TForm0::answer() const
{
    if (m_kind == kInput)
        return m_result == 1 ? Edit1->text() : kCancelledInput;
    return QString::number(m_result);
}

QString TForm0::run(int kind, const QString &text, const QString &defaultText)
{
    if (kind == kWaitBox) {
        closeWaitBox();
        theWaitBox = new TForm0(kind, text, defaultText);
        theWaitBox->show();
        QApplication::processEvents();
        return QString();
    }
    TForm0 dialog(kind, text, defaultText);
    dialog.exec();
    return dialog.answer();
}

void TForm0::closeWaitBox()
{
    delete theWaitBox.data();
    QApplication::processEvents();
}

TForm0 *TForm0::waitBox() { return theWaitBox.data(); }

} // namespace folivo
