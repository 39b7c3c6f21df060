// How a page's HTML becomes the page view's document. The rich-text engine
// leaves out parts of what the page's markup asks for (cell heights, the
// width of a table inside a table, ...); these are put back as formats of the
// document. The page text itself is never changed.
#pragma once

#include <QtGlobal>

class QString;
class QTextDocument;

// The HTML handed to the rich-text engine for Page: empty named anchors keep a
// zero-width character (the engine drops empty ones), and every table cell
// that asks for a height carries it as the user state of its first block.
// AsksCellHeights tells whether any cell does.
QString ViewHtml(const QString& Page, bool* AsksCellHeights = nullptr);

// Html (from ViewHtml) with the content of the one-cell table of the page's
// full width that ends a page (the page templates hold a page's hadiths in
// one) taken out into the page itself, marked; AdjustPageFormats then sets it
// in as the cell did. The engine lays a table out whole, however long, and
// the rest of a page lazily, a screenful first. Html itself when it ends in
// no such table.
QString TakeOutBody(const QString& Html);

// The top of such a page: Html as TakeOutBody makes it, with the body cut
// at the first tag outside every table after BodyChars characters of it.
// Empty when the body is not that long or the page has no such table.
QString TopOfPage(const QString& Html, qsizetype BodyChars);

// Adjustments of formats only; made before the document is laid out, so that
// a long page is not laid out up to every place they touch:
// - a body taken out of its table (see TakeOutBody) is set in as in the cell;
// - a fixed-width table inside a table cell keeps its width;
// - a one-column table of automatic width inside a table cell, whose cells
//   all ask for right or centred text, is placed that way, in line with the
//   text it belongs to (a hadith's narrator line above its text);
// - a paragraph that holds only left-to-right text reads left to right even
//   where it inherits a right-to-left direction;
// - a cell or paragraph whose first line carries Qur'anic annotation marks
//   gets the room above it that those marks reach into;
// - line breaks take the height a browser gives them: one that ends a line of
//   text is as high as that text, one that ends a paragraph adds no line.
void AdjustPageFormats(QTextDocument& Doc);

// Cells that ask for a height (see ViewHtml) get at least that height, their
// content placed as their vertical alignment asks. Needs the layout.
void ApplyCellHeights(QTextDocument& Doc);

// Lays Doc out at Percent of its size, lengths, pictures and fonts alike, as
// a browser zooms: the layout measures on a device of that many times the
// screen's resolution. 100 gives back the screen's own layout. Formats keep
// the page's own units whatever the zoom.
void SetDocumentZoom(QTextDocument& Doc, int Percent);
// The same for a screen of Dpi dots an inch (to be read on the window's thread).
void SetDocumentZoom(QTextDocument& Doc, int Percent, double Dpi);
double ScreenDpi();
// Layout pixels per page pixel of Doc: 1 unless zoomed.
double LayoutScale(const QTextDocument& Doc);
// Background pictures of Doc's tables and cells drawn Factor times their size
// (a zoomed page's pictures grow with it). For the view only: the formats
// then carry the scaled pictures.
void ScaleBackgroundPictures(QTextDocument& Doc, double Factor);
