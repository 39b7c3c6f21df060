// The accessibility events a screen reader would be told: switches Qt's
// accessibility on (the offscreen platform has no screen reader to do so) and
// records what the program's event handling passes on to the platform.
#pragma once

#include "ui/controls/PageViewAccessible.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <string>
#include <vector>

struct TToldEvent {
    QAccessible::Event Type = QAccessible::InvalidEvent;
    QPointer<QObject> Object;
    QAccessible::Role Role = QAccessible::NoRole;
    QString Name;
    // The object's window had been shown when the event was told.
    bool WindowMade = true;
};

class TReaderEventLog {
public:
    TReaderEventLog() {
        Log() = &Events;
        SetActive(true);
        // Below the program's own handling, where the platform would be.
        QAccessible::installUpdateHandler(Record);
        InstallAccessibility();
    }
    ~TReaderEventLog() {
        Log() = nullptr;
        SetActive(false);
    }
    TReaderEventLog(const TReaderEventLog&) = delete;
    TReaderEventLog& operator=(const TReaderEventLog&) = delete;

    std::vector<TToldEvent> Events;

    std::vector<TToldEvent> OfType(QAccessible::Event Type) const {
        std::vector<TToldEvent> Out;
        for (const TToldEvent& E : Events)
            if (E.Type == Type)
                Out.push_back(E);
        return Out;
    }

private:
    static std::vector<TToldEvent>*& Log() {
        static std::vector<TToldEvent>* Current = nullptr;
        return Current;
    }
    static void SetActive(bool Active) {
        if (QPlatformIntegration* P = QGuiApplicationPrivate::platformIntegration())
            if (QPlatformAccessibility* A = P->accessibility())
                A->setActive(Active);
    }
    static void Record(QAccessibleEvent* Event) {
        if (!Log())
            return;
        TToldEvent E;
        E.Type = Event->type();
        E.Object = Event->object();
        if (QAccessibleInterface* I = Event->accessibleInterface()) {
            E.Role = I->role();
            E.Name = I->text(QAccessible::Name);
        }
        if (auto* W = qobject_cast<QWidget*>(Event->object()))
            E.WindowMade = W->window()->windowHandle() != nullptr;
        Log()->push_back(E);
    }
};
