// One program at a time: a later start hands its file to the running one.
// The later start blocks while it waits, so it runs on a thread of its own
// and the running one answers on the test's thread.
#include "ui/app/SingleInstance.h"

#include "support/TempDir.h"

#include <QFile>
#include <QLockFile>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Start() of a second program on the folder, seen from the test's thread.
TSingleInstance::TStart StartElsewhere(const QString& Folder, const QString& File,
                                       int TimeoutMs = 5000) {
    std::atomic<int> Result{-1};
    std::thread Later([&] {
        TSingleInstance Second(Folder);
        Result = Second.Start(File, TimeoutMs);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return Result >= 0; }, TimeoutMs + 5000));
    Later.join();
    return static_cast<TSingleInstance::TStart>(Result.load());
}

TEST(SingleInstanceTest, ALaterStartHandsItsFileToTheRunningProgram) {
    TTempDir Dir;
    const QString Folder = QString::fromStdString(Dir.Path());
    TSingleInstance First(Folder);
    ASSERT_EQ(First.Start(QString()), TSingleInstance::stFirst);

    // A start while the program is still being built is kept for it.
    const QString Name = QString::fromUtf8("/home/someone/Downloads/Sunan \xd8\xa7.dbh");
    EXPECT_EQ(StartElsewhere(Folder, Name), TSingleInstance::stHandedOver);
    QStringList Requests;
    First.SetOnRequest([&](const QString& File) { Requests << File; });
    EXPECT_EQ(Requests, QStringList{Name});
    EXPECT_EQ(StartElsewhere(Folder, QString()), TSingleInstance::stHandedOver);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Requests.size() == 2; }, 2000));
    EXPECT_EQ(Requests, (QStringList{Name, QString()}));
}

TEST(SingleInstanceTest, LeftoversOfAProgramThatDiedDoNotStopTheNextStart) {
    TTempDir Dir;
    const QString Folder = QString::fromStdString(Dir.Path());
    {
        // The lock of an ended program is free; its socket file is stale.
        TSingleInstance Ended(Folder);
        ASSERT_EQ(Ended.Start(QString()), TSingleInstance::stFirst);
    }
    QFile Stale(QString::fromStdString(Dir.File("tarvix.socket")));
    ASSERT_TRUE(Stale.open(QIODevice::WriteOnly));
    Stale.close();

    TSingleInstance Next(Folder);
    bool Asked = false;
    Next.SetOnRequest([&](const QString&) { Asked = true; });
    ASSERT_EQ(Next.Start(QString()), TSingleInstance::stFirst);
    EXPECT_EQ(StartElsewhere(Folder, QString()), TSingleInstance::stHandedOver);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Asked; }, 2000));
}

TEST(SingleInstanceTest, ARunningProgramThatDoesNotAnswerIsReported) {
    TTempDir Dir;
    const QString Folder = QString::fromStdString(Dir.Path());
    QLockFile Held(Folder + "/tarvix.lock");
    ASSERT_TRUE(Held.tryLock(0));
    EXPECT_EQ(StartElsewhere(Folder, QString(), 300), TSingleInstance::stNoAnswer);
}

} // namespace
