// What a later start of the program asks of the running one: its window
// raised and, when a file came with it, the collection installed once the
// start-up is over.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class TTarvixProgram;

class TProgramRequests : public QObject {
    Q_OBJECT
public:
    explicit TProgramRequests(TTarvixProgram& Program);

    // File: absolute, or empty for a plain start.
    void Add(const QString& File);

private:
    void Flush();

    TTarvixProgram& FProgram;
    QStringList FPending;
    QTimer FRetry;
};
