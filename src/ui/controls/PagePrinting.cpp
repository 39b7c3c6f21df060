/*
 * Asks the user where to write a PDF or how to print, then draws a page's document through a
 * QPrinter. The questions go through a replaceable pair of functions held by PageOutputDialogs, so
 * tests can answer them in place of the dialogs. RunPageOutput picks export or print and turns a
 * Failed result into an error message box. WritePdf writes into a part file beside the target,
 * checks that it has a PDF header and end marker, and only then renames it over the target,
 * removing the part file when a step after its creation fails. Both paths scale background
 * pictures to the printer's resolution before drawing.
 */
#include "ui/controls/PagePrinting.h"

#include "base/MsgDlgTypes.h"
#include "base/Shell.h"
#include "ui/controls/PageDocument.h"
#include "ui/controls/QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The file chooser behind ChoosePdfFile: a save dialog offering Suggested, with the pdf suffix
// added to a name typed without one; empty when the user cancels or picks nothing.
QString AskPdfFile(QWidget* Parent, const QString& Suggested) {
    QFileDialog Dialog(Parent, QCoreApplication::translate("TPagePrinting", "Export to PDF"));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setNameFilter(QCoreApplication::translate("TPagePrinting", "PDF files (*.pdf)"));
    Dialog.setDefaultSuffix("pdf");
    Dialog.selectFile(Suggested);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return QString();
    return Dialog.selectedFiles().first();
}

// The print dialog behind SetUpPrinter: the user's choices are written into Printer itself, so the
// caller prints with them.
bool AskPrinter(QWidget* Parent, QPrinter& Printer) {
    QPrintDialog Dialog(&Printer, Parent);
    return Dialog.exec() == QDialog::Accepted;
}

// A complete PDF starts with its header and ends with its end marker.
bool IsCompletePdf(const QString& FileName) {
    QFile File(FileName);
    // An unreadable file, or one under 16 bytes, never counts as complete.
    if (!File.open(QIODevice::ReadOnly) || File.size() < 16)
        return false;
    const QByteArray Head = File.read(5);
    // Only the last 32 bytes are searched for the end marker (from offset 0 when the file is
    // shorter), so it is found even with a line end or a few bytes after it.
    File.seek(std::max<qint64>(0, File.size() - 32));
    const QByteArray Tail = File.readAll();
    return Head == "%PDF-" && Tail.contains("%%EOF");
}

// Background pictures are drawn in the printer's pixels: they are brought
// to the size they have on the screen first.
void PrintDocument(QTextDocument& Doc, QPrinter& Printer) {
    // Factor is printer dots per screen pixel at 96 dpi: at the 300 dpi used for PDFs a picture is
    // drawn 300 / 96 = 3.125 times its pixel size, so it covers the same length on paper as on
    // such a screen.
    ScaleBackgroundPictures(Doc, Printer.logicalDpiY() / 96.0);
    Doc.print(&Printer);
}

} // namespace

TPageOutputDialogs& PageOutputDialogs() {
    // Built once with the real dialogs; tests replace its members through the returned reference,
    // and every later call sees the replacement.
    static TPageOutputDialogs Dialogs{AskPdfFile, AskPrinter};
    return Dialogs;
}

bool WritePdf(QTextDocument& Doc, const QString& FileName, const QString& Title,
              QString& Error) {
    const QFileInfo Target(FileName);
    // A folder as target is refused before any part file is made.
    if (Target.isDir()) {
        Error = (QCoreApplication::translate("TPagePrinting", "\"%1\" is a folder."))
                    .arg(QDir::toNativeSeparators(FileName));
        return false;
    }
    QString Part;
    {
        // The part file sits in the target's own folder, so the final rename stays within one file
        // system. Auto-remove is off because the file must outlive this QTemporaryFile, which is
        // closed at the end of the block so the printer can write to the same path.
        QTemporaryFile Temp(Target.absoluteDir().filePath(Target.fileName() + ".XXXXXX.part"));
        Temp.setAutoRemove(false);
        if (!Temp.open()) {
            Error = (QCoreApplication::translate("TPagePrinting",
                                                 "The file \"%1\" could not be written: %2"))
                        .arg(QDir::toNativeSeparators(FileName), Temp.errorString());
            return false;
        }
        Part = Temp.fileName();
    }
    {
        // Scoped so the printer is gone before the file is checked and renamed.
        QPrinter Printer(QPrinter::HighResolution);
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(Part);
        // Fine enough for print, and the page's pictures stay small.
        Printer.setResolution(300);
        Printer.setDocName(Title);
        Printer.setCreator("Tarvix");
        PrintDocument(Doc, Printer);
    }
    std::error_code Ec;
    // Doc.print returns nothing, so the file's own header and end marker decide success; an
    // incomplete part file is deleted and any existing target is left as it was.
    if (!IsCompletePdf(Part)) {
        QFile::remove(Part);
        Error =
            (QCoreApplication::translate("TPagePrinting", "The file \"%1\" could not be written."))
                .arg(QDir::toNativeSeparators(FileName));
        return false;
    }
    // std::filesystem::rename replaces an existing target; encodeName gives both paths in the
    // local file system's encoding.
    std::filesystem::rename(QFile::encodeName(Part).toStdString(),
                            QFile::encodeName(Target.absoluteFilePath()).toStdString(), Ec);
    if (Ec) {
        QFile::remove(Part);
        Error = (QCoreApplication::translate("TPagePrinting",
                                             "The file \"%1\" could not be written: %2"))
                    .arg(QDir::toNativeSeparators(FileName), QString::fromStdString(Ec.message()));
        return false;
    }
    return true;
}

TOutputResult ExportToPdf(QWidget* Parent, QTextDocument& Doc, const QString& Title,
                          const QString& SuggestedName, QString& Error) {
    // The page's title as a file name: characters no file name may hold go.
    static const QRegularExpression Unsafe(R"([/\\:*?"<>|\x00-\x1F]+)");
    // Each run of unsafe characters becomes a single dash, then spaces are trimmed: "Book 1/2:
    // Prayer" becomes "Book 1-2- Prayer".
    QString Suggested = QString(SuggestedName).replace(Unsafe, "-").trimmed();
    // A name left empty, or starting with a dot, gets the translated word for Page in front: ""
    // becomes "Page" and ".x" becomes "Page.x".
    if (Suggested.isEmpty() || Suggested.startsWith('.'))
        Suggested.prepend(QCoreApplication::translate("TPagePrinting", "Page"));
    Suggested += ".pdf";
    const auto& Ask = PageOutputDialogs().ChoosePdfFile;
    // With no chooser set, the export counts as cancelled.
    const QString File = Ask ? Ask(Parent, Suggested) : QString();
    if (File.isEmpty())
        return TOutputResult::Cancelled;
    return WritePdf(Doc, File, Title, Error) ? TOutputResult::Done : TOutputResult::Failed;
}

TOutputResult PrintPage(QWidget* Parent, QTextDocument& Doc, const QString& Title,
                        QString& Error) {
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(Title);
    Printer.setCreator("Tarvix");
    const auto& Ask = PageOutputDialogs().SetUpPrinter;
    // Without a printer dialog, or when the user cancels it, nothing is printed.
    if (!Ask || !Ask(Parent, Printer))
        return TOutputResult::Cancelled;
    PrintDocument(Doc, Printer);
    // The printer's state after drawing is the only failure signal checked here.
    if (Printer.printerState() == QPrinter::Error) {
        Error = QCoreApplication::translate("TPagePrinting", "The page could not be printed.");
        return TOutputResult::Failed;
    }
    return TOutputResult::Done;
}

TOutputResult RunPageOutput(QWidget* Parent, QTextDocument& Doc, bool ToPdf,
                            const QString& Title, const QString& SuggestedName) {
    QString Error;
    const TOutputResult Result = ToPdf ? ExportToPdf(Parent, Doc, Title, SuggestedName, Error)
                                       : PrintPage(Parent, Doc, Title, Error);
    // Cancelled and Done show nothing; only Failed puts Error in a message box whose title names
    // the command.
    if (Result == TOutputResult::Failed)
        ShowMsgDlg(
            mkError, MsgHeightMedium, true,
            ToPdf ? ToStdString(QCoreApplication::translate("TPagePrinting", "Export Failed!"))
                  : ToStdString(QCoreApplication::translate("TPagePrinting", "Printing Failed!")),
            Error.toStdString(), mbsOK);
    return Result;
}
