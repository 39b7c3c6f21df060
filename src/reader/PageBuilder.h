// The pages of the main window, built in memory as HTML: the shared page
// head with its header table, the welcome page, a main document, the Active
// View's hadiths of one category and the page of one hadith. Every page is a
// list of lines, each followed by CR LF.
#pragma once

#include "base/PageFrame.h"

#include <string>

std::string BuildWelcomePage();
// Index: position in MainDocManager; ETxError outside the registry.
std::string BuildMainDocPage(int Index);
// Category: the path of captions joined by ">" (a blank one lists every
// hadith). ETxError when there is no Active View.
std::string BuildCategoryPage(const std::string& Category);
// N: hadith number of the Active View. ETxError when there is no Active
// View or N is not one of its hadiths.
std::string BuildHadithPage(int N);

// Back to the start state (tests).
void ResetPageBuilderState();
