// Printing a page view's page, and writing it to a PDF file, through Qt's
// printing. The page keeps its layout and its right-to-left text; the zoom
// of the view does not reach the paper.
#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QTextDocument;
class QWidget;

// The questions printing asks the user. The program asks through the file
// chooser and the print dialog; tests put answers in their place.
struct TPageOutputDialogs {
    // The PDF file to write (Suggested offered first); empty when cancelled.
    std::function<QString(QWidget* Parent, const QString& Suggested)> ChoosePdfFile;
    // Lets the user set up Printer; false when cancelled.
    std::function<bool(QWidget* Parent, QPrinter& Printer)> SetUpPrinter;
};
TPageOutputDialogs& PageOutputDialogs();

enum class TOutputResult { Cancelled, Done, Failed };

// Writes Doc to FileName as a PDF titled Title. The file is written beside
// its target under another name and takes the target's name only once it is
// complete, so a failure leaves an existing file as it was. Error says why
// nothing was written.
bool WritePdf(QTextDocument& Doc, const QString& FileName, const QString& Title,
              QString& Error);

// The File menu commands: ask, then print or write. Error holds the message
// when the result is Failed.
TOutputResult ExportToPdf(QWidget* Parent, QTextDocument& Doc, const QString& Title,
                          const QString& SuggestedName, QString& Error);
TOutputResult PrintPage(QWidget* Parent, QTextDocument& Doc, const QString& Title,
                        QString& Error);
// Print... (ToPdf false) or Export to PDF... (true) of a window's page, a
// failure told in a message.
TOutputResult RunPageOutput(QWidget* Parent, QTextDocument& Doc, bool ToPdf,
                            const QString& Title, const QString& SuggestedName);
