// The names of the files the program itself keeps in its folder, so that a
// file brought in from outside (an installed collection) never takes one.
#pragma once

#include "data/TextUtils.h"

#include <string>

// Every such file name: the program, its content files, the bookmarks and
// their backup, the settings file.
TStringList ProgramFileNames();
// True when Name (a bare file name) is one of them, in any letter case.
bool IsProgramFileName(const std::string& Name);
