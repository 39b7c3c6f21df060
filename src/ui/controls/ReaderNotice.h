// Says something to a screen reader without moving the keyboard focus: the
// number of hits at the end of a search, the page a category opened. A reader
// speaks a notification as it shows; this is one, kept out of sight in the
// window the reader is in.
#pragma once

#include <QWidget>

class TReaderNotice : public QWidget {
    Q_OBJECT
public:
    explicit TReaderNotice(QWidget* Window);
};

// Tells Text through the notice of Control's window (made on first use).
void AnnounceToReader(QWidget* Control, const QString& Text);
