#include "ui/app/SingleInstance.h"
#include "ui/controls/SlotGuard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <memory>

namespace {
// One request a connection: the file name and a line break; the answer "OK".
constexpr char Answer[] = "OK\n";
} // namespace

TSingleInstance::TSingleInstance(const QString& Folder) : FFolder(Folder) {
    QDir().mkpath(FFolder);
    FLock = std::make_unique<QLockFile>(QDir(FFolder).filePath(QStringLiteral("tarvix.lock")));
    // Held for the whole run: a lock left by a program that died is taken over.
    FLock->setStaleLockTime(0);
    connect(&FServer, &QLocalServer::newConnection, this, Guarded(this, &TSingleInstance::Accept));
}

TSingleInstance::~TSingleInstance() {
    FServer.close();
}

QString TSingleInstance::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString TSingleInstance::SocketName() const {
    return QDir(FFolder).filePath(QStringLiteral("tarvix.socket"));
}

TSingleInstance::TStart TSingleInstance::Start(const QString& File, int TimeoutMs) {
    if (FLock->tryLock(0)) {
        // A socket left by a program that died would refuse the listen.
        QLocalServer::removeServer(SocketName());
        FServer.setSocketOptions(QLocalServer::UserAccessOption);
        // Without a socket the program runs alone all the same; later starts
        // find no answer and say so.
        FServer.listen(SocketName());
        return stFirst;
    }
    return HandOver(File, TimeoutMs) ? stHandedOver : stNoAnswer;
}

bool TSingleInstance::HandOver(const QString& File, int TimeoutMs) {
    // The running program may still be starting and not yet listening.
    QDeadlineTimer Deadline(TimeoutMs);
    while (!Deadline.hasExpired()) {
        QLocalSocket Socket;
        Socket.connectToServer(SocketName());
        if (Socket.waitForConnected(500)) {
            Socket.write(File.toUtf8() + '\n');
            if (!Socket.waitForBytesWritten(2000))
                return false;
            QByteArray Reply;
            while (!Reply.endsWith('\n') &&
                   Socket.waitForReadyRead(static_cast<int>(Deadline.remainingTime())))
                Reply += Socket.readAll();
            return Reply == Answer;
        }
        QThread::msleep(100);
    }
    return false;
}

void TSingleInstance::Accept() {
    while (QLocalSocket* Socket = FServer.nextPendingConnection()) {
        connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
        auto Received = std::make_shared<QByteArray>();
        connect(Socket, &QLocalSocket::readyRead, this, Guarded([this, Socket, Received] {
                    Received->append(Socket->readAll());
                    const int End = Received->indexOf('\n');
                    if (End < 0) {
                        // A name is a path; anything longer is not a request.
                        if (Received->size() > 65536)
                            Socket->abort();
                        return;
                    }
                    const QString File = QString::fromUtf8(Received->left(End));
                    Received->clear();
                    Socket->write(Answer);
                    Socket->flush();
                    Socket->disconnectFromServer();
                    Deliver(File);
                }));
    }
}

void TSingleInstance::SetOnRequest(std::function<void(const QString& File)> Handler) {
    FOnRequest = std::move(Handler);
    while (FOnRequest && !FPending.isEmpty())
        FOnRequest(FPending.takeFirst());
}

void TSingleInstance::Deliver(const QString& File) {
    // A start while the program is still being built waits for the handler.
    if (FOnRequest)
        FOnRequest(File);
    else
        FPending << File;
}
