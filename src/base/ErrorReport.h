// The program's one handler of a software error: an exception that nothing
// below expected is reported to the user in the error message box, and the
// program goes on.
#pragma once

#include <functional>
#include <string>

// The report of one exception's message.
void ReportSoftwareError(const std::string& Message);

// Reports the exception in flight; call only inside a catch block.
void ReportCurrentException();

// Runs before each report (the start-up window hides itself).
std::function<void()>& BeforeSoftwareErrorReport();

// The text of the report for an exception's message.
std::string SoftwareErrorText(const std::string& Message);
