/* A program of its own that loads the utility library with dlopen and calls it as any
 * C program would: a serial port on a pseudo-terminal, the window functions (this
 * program has no window of the household manager) and the version functions.
 * Usage: utlib_from_c LIBRARY MAJOR MINOR PATCH TWEAK */
#define _XOPEN_SOURCE 700
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

/* Binds the exports by name into function pointers, then exercises them in three groups and counts
   the expectations that do not hold. The serial group comes first, because it creates the
   temporary LRD.INI that maps COM2 to the pseudo-terminal and that main deletes at the end. A
   failed check only raises the counter, so later checks still run, while a setup step that fails
   ends the program with status 2. Status 1 means at least one check failed, and 0 means none did. */
static int failures = 0;

/* The do/while(0) wrapper makes the macro a single statement, and the condition is evaluated
   exactly once, so calls with side effects such as NewPort may stand inside it. */
#define CHECK(cond)                                                     \
  do {                                                                  \
    if (!(cond)) {                                                      \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                       \
    }                                                                   \
  } while (0)

static void* library;

/* Ends the program on a missing symbol, so no pointer filled through BIND is ever called while
   null. */
static void* Find(const char* name) {
  void* f = dlsym(library, name);
  if (!f) {
    fprintf(stderr, "the library exports no %s\n", name);
    exit(2);
  }
  return f;
}

/* A function pointer from dlsym, the way POSIX allows it. */
#define BIND(var, name) (*(void**)(&(var)) = Find(name))

/* dlsym carries no type information, so nothing verifies these signatures: each must match the
   library's export in parameter widths and return type. */
static int32_t (*NewPort)(int32_t, int32_t, int32_t, const char*);
static int32_t (*SetHandShake)(int32_t, int32_t);
static int32_t (*ReadPort)(int32_t, char*, uint32_t, int32_t);
static int32_t (*WritePort)(int32_t, const char*, uint32_t, int32_t);
static void (*KillAllPorts)(void);
static const char* (*ErrorPort)(int32_t);
static void (*WinBringToFront)(void);
static void (*WinOnTop)(void);
static void (*WinNotOnTop)(void);
static int32_t (*WinTaskbarAddIcon)(uint8_t, const char*, const char*);
static void (*WinTaskbarRemoveIcon)(uint16_t, uint8_t);
static void (*WinAlert)(int32_t, uint8_t, int32_t, uint8_t, uint8_t, int32_t);
static int32_t (*WinEvent)(void);
static uint32_t (*WinControl)(void);
static int32_t (*WindowsVersion)(void);
static int32_t (*WindowsRelease)(void);
static int32_t (*DosRelease)(void);
static int32_t (*DosVersion)(void);

/* Up to `want` bytes the port wrote to the near end of the pseudo-terminal. */
static size_t Receive(int master, char* got, size_t want) {
  size_t n = 0;
  while (n < want) {
    /* The 5000 ms limit applies to each wait, not to the whole transfer. Bytes may arrive in
       pieces: with want 5, reads of 3 and 2 take n from 0 to 3 to 5. A timeout, error or hang-up
       returns the shorter count, which the caller compares. */
    struct pollfd p = {master, POLLIN, 0};
    if (poll(&p, 1, 5000) <= 0) break;
    const ssize_t r = read(master, got + n, want - n);
    if (r <= 0) break;
    n += (size_t)r;
  }
  return n;
}

/* Reads the terminal settings through the near end, so the test sees what the library set on the
   port without opening the slave itself. */
static tcflag_t InputFlags(int master) {
  struct termios t;
  if (tcgetattr(master, &t) != 0) return 0;
  return t.c_iflag;
}

/* A writable array rather than a pointer to a literal, because mkdtemp replaces the six X
   characters in place; main later removes the directory by this same name. */
static char iniDir[] = "/tmp/larido-utlib-XXXXXX";
static char iniPath[64];

static void WriteIni(const char* slave) {
  if (!mkdtemp(iniDir)) exit(2);
  /* Must be set before the first NewPort call, which looks up its COM name in this directory's
     LRD.INI. */
  setenv("LRD_INI_DIR", iniDir, 1);
  snprintf(iniPath, sizeof iniPath, "%s/LRD.INI", iniDir);
  FILE* f = fopen(iniPath, "w");
  if (!f) exit(2);
  fprintf(f, "[Ports]\nCOM2=%s\n", slave);
  fclose(f);
}

static void SerialPort(void) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) exit(2);
  const char* slave = ptsname(master);
  /* Opened once, so the near end sees no hang-up before the port opens. */
  close(open(slave, O_RDWR | O_NOCTTY));
  WriteIni(slave);

  CHECK(strcmp(ErrorPort(-6), "code -6") == 0);
  CHECK(strcmp(ErrorPort(-2), "Port is already open") == 0);
  /* COM5 has no entry in the [Ports] section just written, so opening it is expected to give -1. */
  CHECK(NewPort(64, 0, 0, "COM5:9600,N,8,1") == -1);

  const int32_t h = NewPort(64, 0, 0, "COM2:9600,N,8,1");
  CHECK(h > 0);
  CHECK(NewPort(64, 0, 0, "COM2:9600,N,8,1") == -2);

  /* Eight bytes go in and five are expected out: with a last argument of 0 the three trailing
     blanks are not sent. */
  CHECK(WritePort(h, "Hallo   ", 8, 0) == 5);
  char got[8] = {0};
  CHECK(Receive(master, got, 5) == 5 && memcmp(got, "Hallo", 5) == 0);

  CHECK(write(master, "ok", 2) == 2);
  /* Prefilled with x so the later comparison proves that ReadPort itself blanks the unused rest:
     two bytes arrive and the buffer must read "ok" plus two blanks. */
  char buffer[4] = {'x', 'x', 'x', 'x'};
  int32_t arrived = 0;
  /* A read may come back with 0 before the bytes have crossed the pseudo-terminal, so it is
     repeated up to 100 times with 10 ms pauses, about one second in all. */
  for (int tries = 0; tries < 100 && arrived == 0; ++tries) {
    arrived = ReadPort(h, buffer, sizeof buffer, 0);
    if (arrived == 0) poll(NULL, 0, 10);
  }
  CHECK(arrived == 2 && memcmp(buffer, "ok  ", 4) == 0);

  /* Every software-handshake bit follows the mode, whatever was set before. */
  CHECK(SetHandShake(h, 1) == 1);
  CHECK((InputFlags(master) & (IXON | IXOFF)) == (IXON | IXOFF));
  CHECK(SetHandShake(h, 2) == 1);
  CHECK((InputFlags(master) & (IXON | IXOFF)) == 0);
  /* Turns the bits on again so that mode 0 has something to clear; after mode 2 they would already
     be off. */
  CHECK(SetHandShake(h, 1) == 1);
  CHECK(SetHandShake(h, 0) == 1);
  CHECK((InputFlags(master) & (IXON | IXOFF)) == 0);
  CHECK(SetHandShake(h + 1000, 1) == -3);

  KillAllPorts();
  /* The handle was valid until KillAllPorts, so -3 here shows that the ports were really closed;
     it is the same answer an unknown handle gets above. */
  CHECK(WritePort(h, "x", 1, 1) == -3);
  close(master);
}

static void WindowFunctions(void) {
  /* Without a window of the household manager these change nothing and answer 0. */
  WinBringToFront();
  WinOnTop();
  WinNotOnTop();
  WinAlert(16, 0, 16, 1, 1, 0);
  CHECK(WinEvent() == 0);
  CHECK(WinControl() == 0);
  CHECK(WinTaskbarAddIcon(0, "icon.svg", "Tip") == 0);
  WinTaskbarRemoveIcon(1, 1);
}

/* Expects MAJOR, MINOR, PATCH and TWEAK in that order, so WindowsRelease is held against MINOR and
   DosRelease against PATCH. */
static void Versions(char** expected) {
  CHECK(WindowsVersion() == atoi(expected[0]));
  CHECK(WindowsRelease() == atoi(expected[1]));
  CHECK(DosRelease() == atoi(expected[2]));
  CHECK(DosVersion() == atoi(expected[3]));
}

int main(int argc, char** argv) {
  if (argc != 6) {
    fprintf(stderr, "usage: %s LIBRARY MAJOR MINOR PATCH TWEAK\n", argv[0]);
    return 2;
  }
  library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  BIND(NewPort, "NewPort");
  BIND(SetHandShake, "SetHandShake");
  BIND(ReadPort, "ReadPort");
  BIND(WritePort, "WritePort");
  BIND(KillAllPorts, "KillAllPorts");
  BIND(ErrorPort, "ErrorPort");
  BIND(WinBringToFront, "WinBringToFront");
  BIND(WinOnTop, "WinOnTop");
  BIND(WinNotOnTop, "WinNotOnTop");
  BIND(WinTaskbarAddIcon, "WinTaskbarAddIcon");
  BIND(WinTaskbarRemoveIcon, "WinTaskbarRemoveIcon");
  BIND(WinAlert, "WinAlert");
  BIND(WinEvent, "WinEvent");
  BIND(WinControl, "WinControl");
  BIND(WindowsVersion, "WindowsVersion");
  BIND(WindowsRelease, "WindowsRelease");
  BIND(DosRelease, "DosRelease");
  BIND(DosVersion, "DosVersion");

  SerialPort();
  WindowFunctions();
  Versions(argv + 2);
  /* The file goes first, since rmdir removes only an empty directory. */
  unlink(iniPath);
  rmdir(iniDir);
  if (failures) fprintf(stderr, "%d checks failed\n", failures);
  return failures ? 1 : 0;
}
