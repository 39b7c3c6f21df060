#include "controls/ui/OrvWebBrowser.h"

#include "controls/ui/PageDocument.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

TOrvWebBrowser::TOrvWebBrowser(QWidget* Parent) : QTextBrowser(Parent) {
    // Link handling is turned off, so a click only raises anchorClicked.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& Url) {
        // Percent-decoding hands the owner the target as written in the page, so "%20" arrives as
        // a space.
        emit LinkClicked(QUrl::fromPercentEncoding(Url.toEncoded()));
    });
}

void TOrvWebBrowser::LoadHtml(const std::string& Html) {
    // Writing stays true while the page is being replaced.
    Writing = true;
    FHtml = Html;
    bool AsksCellHeights = false;
    const QString Page = ViewHtml(
        QString::fromUtf8(Html.data(), static_cast<qsizetype>(Html.size())), &AsksCellHeights);
    // No layout while the page is put together: each format adjustment would
    // otherwise lay a long page out up to the place it touches.
    QTextDocument* Doc = document();
    const QSizeF PageSize = Doc->pageSize();
    Doc->setPageSize(QSizeF(0, 0));
    setHtml(Page);
    AdjustPageFormats(*Doc);
    // The view's page size is put back before cell heights are applied, so that step runs at the
    // view's own size.
    Doc->setPageSize(PageSize);
    if (AsksCellHeights)
        ApplyCellHeights(*Doc);
    Writing = false;
}

QString TOrvWebBrowser::ResourcePath(const QString& Address) {
    if (!Address.startsWith("res://", Qt::CaseInsensitive))
        return {};
    const QStringList Parts = Address.split('/', Qt::SkipEmptyParts);
    if (Parts.size() < 3)
        return {};
    return ":/" + Parts[Parts.size() - 2].toUpper() + "/" + Parts.last().toUpper();
}

QVariant TOrvWebBrowser::loadResource(int Type, const QUrl& Name) {
    const QString Path = ResourcePath(QUrl::fromPercentEncoding(Name.toEncoded()));
    if (!Path.isEmpty()) {
        if (Type == QTextDocument::ImageResource) {
            QImage Picture(Path);
            if (!Picture.isNull())
                return Picture;
        }
        // A resource address that is not an image, or is an image that does not load, gets an
        // empty result.
        return {};
    }
    // Nothing else is fetched: pages are self-contained.
    return {};
}

void TOrvWebBrowser::mouseDoubleClickEvent(QMouseEvent* Event) {
    QTextBrowser::mouseDoubleClickEvent(Event);
    QTextCursor Cursor = textCursor();
    // If the base handler left no selection, the word under the pointer is selected by hand. The
    // emitted text can still be empty.
    if (!Cursor.hasSelection()) {
        Cursor = cursorForPosition(Event->position().toPoint());
        Cursor.select(QTextCursor::WordUnderCursor);
        setTextCursor(Cursor);
    }
    emit WordDoubleClicked(Cursor.selectedText());
}

std::vector<TOrvWebBrowser::TAnchor> TOrvWebBrowser::Anchors() const {
    std::vector<TAnchor> Out;
    for (QTextBlock Block = document()->begin(); Block.isValid(); Block = Block.next()) {
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Fragment = It.fragment();
            if (!Fragment.isValid())
                continue;
            for (const QString& Name : Fragment.charFormat().anchorNames()) {
                // An entry equal in both name and position to the one just added is skipped.
                if (Out.empty() || Out.back().Name != Name.toStdString() ||
                    Out.back().Position != Fragment.position())
                    Out.push_back({Name.toStdString(), Fragment.position()});
            }
        }
    }
    return Out;
}

std::vector<std::string> TOrvWebBrowser::AnchorNames() const {
    std::vector<std::string> Names;
    for (const auto& A : Anchors())
        Names.push_back(A.Name);
    return Names;
}

void TOrvWebBrowser::ScrollAnchorIntoView(int Index) {
    const auto List = Anchors();
    if (Index < 0 || Index >= static_cast<int>(List.size()))
        return;
    QTextCursor Cursor(document());
    Cursor.setPosition(List[static_cast<size_t>(Index)].Position);
    const QRect R = cursorRect(Cursor);
    // Adds the anchor's offset from the top of the view, which brings the anchor to the top.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + R.top());
}

void TOrvWebBrowser::ScrollToAnchor(const std::string& Text) {
    const auto List = Anchors();
    for (size_t i = 0; i < List.size(); ++i)
        if (List[i].Name.find(Text) != std::string::npos)
            ScrollAnchorIntoView(static_cast<int>(i));
}

std::string TOrvWebBrowser::GetSelectedText() const {
    QString Text = textCursor().selectedText();
    // Qt marks paragraph breaks in a selection with U+2029; they are turned into newlines.
    Text.replace(QChar::ParagraphSeparator, '\n');
    return Text.toStdString();
}
