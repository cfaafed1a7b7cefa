// ncursesw without its function-like macros (clear(), erase(), move() ...),
// which would otherwise rewrite ordinary C++ member calls of the same names.
#pragma once

#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#include <curses.h>
