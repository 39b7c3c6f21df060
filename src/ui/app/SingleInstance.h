// One program at a time per user: the first start holds a lock and listens
// on a local socket; a later start hands its collection file (or nothing)
// to the running program, which raises its window, and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // Folder: where the lock and the socket live (private to the user).
    explicit TSingleInstance(const QString& Folder = DefaultFolder());
    ~TSingleInstance() override;

    enum TStart { stFirst, stHandedOver, stNoAnswer };
    // Becomes the running program, or hands File (absolute, may be empty) to
    // the one that runs. stNoAnswer: another program holds the lock but took
    // nothing within TimeoutMs.
    TStart Start(const QString& File, int TimeoutMs = 10000);

    // Called in the running program for every later start, with its file;
    // requests that came before it was set are passed on at once.
    void SetOnRequest(std::function<void(const QString& File)> Handler);

    QString SocketName() const;
    // The user's runtime folder.
    static QString DefaultFolder();

private:
    bool HandOver(const QString& File, int TimeoutMs);
    void Accept();

    void Deliver(const QString& File);

    std::function<void(const QString& File)> FOnRequest;
    QStringList FPending;
    QString FFolder;
    std::unique_ptr<QLockFile> FLock;
    QLocalServer FServer;
};
