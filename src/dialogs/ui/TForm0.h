#pragma once
// The shared dialog window: message, question, input, wait box and about box.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace folivo {

class TForm0 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm0(int kind, const QString &text, const QString &defaultText, QWidget *parent = nullptr);

    // Shows a modal dialog of kinds 1..10 and returns the answer text; kind 0
    // opens the wait box (one at a time) and returns "".
    static QString run(int kind, const QString &text, const QString &defaultText);
    static void closeWaitBox();
    static TForm0 *waitBox();

    QString answer() const;

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;

private:
    int m_kind = 0;
    int m_result = 0;
};

} // namespace folivo
