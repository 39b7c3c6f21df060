/*
 * Shows an unexpected exception in the error message box and lets the program go on.
 * ReportCurrentException rethrows the exception in flight to read its message. ReportSoftwareError
 * then runs the hook and shows the translated box. The hook is a function-local static, which a
 * base-layer state reset registered during static initialisation clears again.
 */
#include "base/ErrorReport.h"

#include "base/MsgDlgTypes.h"
#include "base/ProgramState.h"
#include "base/Shell.h"
#include "base/Translate.h"

#include <exception>

namespace {
[[maybe_unused]] const bool ErrorReportRegistered = RegisterStateReset(
    TStateLayer::Base, "BeforeSoftwareErrorReport", [] { BeforeSoftwareErrorReport() = nullptr; });
} // namespace

std::function<void()>& BeforeSoftwareErrorReport() {
    static std::function<void()> Hook;
    return Hook;
}

std::string SoftwareErrorText(const std::string& Message) {
    return "The following Software error has occured: - \r\n\r\n\"" + Message +
           "\"\r\n\r\n\r\n\r\nIf this problem persists, please report it.";
}

void ReportSoftwareError(const std::string& Message) {
    if (BeforeSoftwareErrorReport())
        BeforeSoftwareErrorReport()();
    ShowMsgDlg(mkError, MsgHeightMedium, true,
               TxTranslate("TErrorReport", "A Software Error has occured!"),
               SoftwareErrorText(Message), mbsOK);
}

void ReportCurrentException() {
    try {
        // A bare "throw;" rethrows the exception being handled. With none in flight, the language
        // calls std::terminate.
        throw;
    } catch (const std::exception& E) {
        ReportSoftwareError(E.what());
    } catch (...) {
        ReportSoftwareError("Unknown error");
    }
}
