// The one owner of the program-wide state. Every file that defines a global
// registers, beside the definition, how to put it back to its start value;
// ResetProgramState() runs them all, so a test resets everything with one
// call and a new global cannot be forgotten by a list kept elsewhere.
#pragma once

#include <string>
#include <vector>

// Where a global lives; resets run from the top layer down, so windows let go
// of the registries before those are emptied.
enum class TStateLayer { Base, Data, Content, Services, Reader, Controls, Windows, Program };

// Registers Reset for the globals named in Names (comma separated, for the
// list ProgramStateNames gives). Returns true, so that a file can register
// from the initialiser of a namespace-scope constant.
bool RegisterStateReset(TStateLayer Layer, const char* Names, void (*Reset)());

// Back to the values at program start: every registered global.
void ResetProgramState();

// The names of every registered global, bottom layer first.
std::vector<std::string> ProgramStateNames();
