#pragma once
/* The window device built as a module of its own (velmoraati-window.so), and the C
   interface between it and the program. The module uses the shared C++ runtime and
   the program carries a static one, so only plain data and function pointers cross:
   no C++ type and no exception (every entry catches what it may throw and returns a
   status), and neither side frees what the other allocated. */
#include <stddef.h>
#include <stdint.h>

#define VELMO_WINDOW_MODULE_NAME "velmoraati-window.so"
/* The symbols the program looks up in the module. */
#define VELMO_WINDOW_OPEN "velmo_window_open"
#define VELMO_WINDOW_CLEANUP "velmo_window_remove_temporary_files"
/* Changes with every change of what follows; the module refuses another version. */
#define VELMO_WINDOW_INTERFACE_VERSION 2

#define VELMO_WINDOW_OK 0
#define VELMO_WINDOW_FAILED 1 /* the message: error() */

#ifdef __cplusplus
extern "C" {
#endif

/* The program's picture, read only during the call it is handed to. */
struct velmo_window_picture {
  /* The text screen, when graphics is null: 80x25 cells row by row, two bytes each
     (CP437 character, attribute), and the cursor (column and row from 1). */
  const uint8_t* cells;
  int cursor_column, cursor_row;
  int cursor_shown;
  /* The graphics frame: width * height palette indices, row by row; or null. */
  const uint8_t* graphics;
  int width, height;
  int monochrome; /* shown as black (0) and white (any other index) */
};

/* What the window received: a key code, or a click of the mouse. */
struct velmo_window_input {
  int is_click;
  uint8_t key;
  uint16_t word;   /* a click: the kit's mouse word */
  int column, row; /* the text cell under the pointer, from 1 */
  int x, y;        /* the graphics pixel under the pointer */
};

/* An open window: its calls, each given self. Every call but close returns a status. */
struct velmo_window {
  void* self;
  /* At every poll: moves up to capacity inputs received into inputs, *count of them. */
  int (*pump)(void* self, struct velmo_window_input* inputs, int capacity, int* count);
  /* When the program polls after drawing. */
  int (*present)(void* self, const struct velmo_window_picture* picture);
  /* When the program is idle, with picture on the screen: waits for input, up to the
     cursor's next blink or 1000 ms. */
  int (*idle)(void* self, const struct velmo_window_picture* picture);
  /* The program waits ms with picture on the screen. */
  int (*delay_ms)(void* self, int ms, const struct velmo_window_picture* picture);
  int (*tone)(void* self, int hz);
  int (*tone_off)(void* self);
  /* *closed: 1 once the user closed the window (the program ends with status 0). */
  int (*closed)(void* self, int* closed);
  /* The window's title from now on, ASCII, copied. */
  int (*set_title)(void* self, const char* title);
  /* What the last failed call says, until the next call. */
  const char* (*error)(void* self);
  /* Closes the window; self is gone after. */
  void (*close)(void* self);
};

/* Opens the window into *window; VELMO_WINDOW_FAILED with a message in error (at most
   error_size bytes with its NUL) when it cannot. version: VELMO_WINDOW_INTERFACE_VERSION. */
typedef int (*velmo_window_open_fn)(int version, struct velmo_window* window, char* error, size_t error_size);
/* Removes the temporary files the module is writing (a screenshot): async-signal-safe,
   for the program's signal handler, as the module keeps a list of its own. */
typedef void (*velmo_window_cleanup_fn)(void);

#ifdef __cplusplus
}
#endif
