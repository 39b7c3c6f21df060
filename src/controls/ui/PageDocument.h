// How a page's HTML becomes the page view's document. The rich-text engine
// leaves out parts of what the page's markup asks for (cell heights, the
// width of a table inside a table, ...); these are put back as formats of the
// document. The page text itself is never changed.
#pragma once

class QString;
class QTextDocument;

// The HTML handed to the rich-text engine for Page: empty named anchors keep a
// zero-width character (the engine drops empty ones), and every table cell
// that asks for a height carries it as the user state of its first block.
// AsksCellHeights tells whether any cell does.
QString ViewHtml(const QString& Page, bool* AsksCellHeights = nullptr);

// Adjustments of formats only; made before the document is laid out, so that
// a long page is not laid out up to every place they touch:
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
