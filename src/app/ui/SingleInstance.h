#pragma once
// One running instance per user: the first start listens on a local socket
// named "Folivo"; a second start finds it, asks it to come to the front and ends.

#include <QObject>
#include <QString>

class QLocalServer;

namespace folivo {

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString name = defaultName(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance answered; it has been asked to show itself.
    bool activateRunningInstance();
    // Starts listening; false when the socket could not be made (the program then
    // runs as if no other instance ran).
    bool listen();

    static QString defaultName();

signals:
    void activationRequested();

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace folivo
