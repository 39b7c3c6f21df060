// What a screen reader meets in a page view (a read-only HTML text browser):
// a document named by the page's title whose text holds the page's words
// only: table and frame markers become line breaks and a picture speaks its
// alternative text or nothing. Each link of the page is a child of role link,
// and a link reached with Tab takes the screen reader's focus.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class QTextBrowser;
class QTextDocument;

class TPageViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TPageViewAccessible(QTextBrowser* View);
    ~TPageViewAccessible() override;

    QTextBrowser* View() const;

    // The widget's accessible name, else the document's title, else the window's.
    QString text(QAccessible::Text T) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType T) override;

    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;

    // Text interface; offsets count the spoken text.
    void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override;
    int selectionCount() const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint& Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;
    QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;

    // A link of the page: its place in the document and what it says.
    struct TLink {
        int Start = 0; // document positions
        int End = 0;
        QString Text;
        QUrl Target;
    };
    const std::vector<TLink>& Links() const;
    // Index of the link the keyboard selection covers exactly, or -1.
    int SelectedLink() const;

    // The text view under this interface tells its changes, caret and
    // selection in document positions and with the document's raw text; this
    // is the same news in spoken offsets and spoken text (nullptr: nothing to
    // tell, the spoken text did not change). Other events come back as null too.
    std::unique_ptr<QAccessibleEvent> SpokenEvent(const QAccessibleEvent& Event);

    // The spoken text of a document and, for each of its characters, the
    // document position it stands for.
    static QString SpokenText(const QTextDocument& Document, std::vector<int>* Positions = nullptr);

private:
    struct TCache;
    void Refresh() const;
    int ToDocument(int Offset) const;
    int FromDocument(int Position) const;
    void SelectionChanged();

    std::unique_ptr<TCache> FCache;
    std::vector<QAccessibleInterface*> FLinkIfaces;
    QMetaObject::Connection FSelectionWatch;
    QMetaObject::Connection FTextWatch;
    QPointer<QObject> FKeyWatch;
    int FAnnouncedLink = -1;
};

// Installs the program's accessibility: page views as above (their events
// passed on in spoken offsets), and the program's top-level windows exposed as
// windows.
void InstallAccessibility();
