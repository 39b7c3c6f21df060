// A test-only driver for tests of the installed program: with the offscreen
// platform and TARVIX_TEST_ACTIONS naming a file, the program carries out the
// file's lines once its start-up is over (bookmark, link, wait-file, report,
// quit; show, close, focus, press, key and touch visit windows), answers every
// message with its first button (except a window "show" opened) and hands
// recitations to nobody. With TARVIX_TEST_ACTIONS_ON_DISPLAY=1 as well it
// runs on a display too. In any other run it does nothing.
#pragma once

class TTarvixProgram;

void StartTestActions(TTarvixProgram& Program);
