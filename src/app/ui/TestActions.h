// A test-only driver for tests of the installed program: with the offscreen
// platform and TARVIX_TEST_ACTIONS naming a file, the program carries out the
// file's lines once its start-up is over (bookmark, link, wait-file, report,
// quit), answers every message with its first button and hands recitations
// to nobody. In any other run it does nothing.
#pragma once

class TTarvixProgram;

void StartTestActions(TTarvixProgram& Program);
