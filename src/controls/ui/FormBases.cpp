/*
 * Defines the three global window pointers, each starting as null.
 */
#include "controls/ui/FormBases.h"

TfrmMainBase* MainWindow = nullptr;
TfrmInitBase* InitWindow = nullptr;
TfrmBookmarksBase* BookmarksWindow = nullptr;
