/*
 * Keeps one running instance per user through a local socket. The caller tries
 * activateRunningInstance first, and calls listen when nobody answered; a "show" that arrives
 * later comes out as activationRequested.
 */
#include "app/ui/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace folivo {

SingleInstance::SingleInstance(QString name, QObject *parent) : QObject(parent), m_name(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

// The user id keeps the users of one machine apart: uid 1000 gives "Folivo-1000".
QString SingleInstance::defaultName() { return QStringLiteral("Folivo-%1").arg(::getuid()); }

bool SingleInstance::activateRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(500))
        return false;
    socket.write("show\n");
    socket.flush();
    // Waits up to half a second for the bytes to leave, since this process may end right after.
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    // Must be set before listen, which creates the socket with these access rights.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A socket nobody answers on was left behind by an instance that
        // crashed; one that answers belongs to a running instance and stays.
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(500))
            return false;
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().startsWith("show"))
                    emit activationRequested();
                peer->deleteLater();
            });
            // A peer that hangs up without sending anything is freed here.
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        }
    });
    return true;
}

} // namespace folivo
