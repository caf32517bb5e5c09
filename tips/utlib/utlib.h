/* The household manager's utility library for other programs (liblarido_utlib.so):
 * window alerts, window, taskbar and version functions, and serial ports. The
 * program itself links this library, so its windows and ports are the ones these
 * functions see when they are called inside the program.
 *
 * "The current window" is the window the calling program thread opened last; a
 * thread that is none of the program's has no current window, and the window
 * functions do nothing there. Called from such a thread (a program that loaded the
 * library), the boxes and windows the library would show are not waited for: a box
 * takes its answer that goes on (Ignore, else OK) and VIEWDCB closes at once.
 *
 * Texts are UTF-8 and end with a zero byte. */
#ifndef LARIDO_UTLIB_H
#define LARIDO_UTLIB_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Window alerts. */
void WinAlert(int32_t first, uint8_t remove, int32_t last, uint8_t single, uint8_t standard, int32_t action);
int32_t WinEvent(void);
int32_t WinParam1(void);
int32_t WinParam2(void);
uint32_t WinControl(void);
void WinChangeUserEvent(int32_t event);
void JustTiplex(void);

/* Window, taskbar and version functions. */
void WinBringToFront(void);
void WinOnTop(void);
void WinNotOnTop(void);
void WinNotOnTaskbar(void);
int32_t WinTaskbarAddIcon(uint8_t noTip, const char* iconFile, const char* tip);
void WinTaskbarChangeIcon(uint16_t id, const char* iconFile, const char* tip);
void WinTaskbarRemoveIcon(uint16_t id, uint8_t all);
int32_t WindowsVersion(void);
int32_t WindowsRelease(void);
int32_t DosRelease(void);
int32_t DosVersion(void);

/* Serial ports COM1..COM4 (their device paths are set in section "Ports" of the
 * program's LRD.INI). Negative results are the codes ErrorPort turns into texts. */
int32_t NewPort(int32_t queueSize, int32_t unused, int32_t value, const char* definition);
int32_t ReSetPort(const char* definition);
int32_t SetHandShake(int32_t handle, int32_t mode);
/* buffer holds size bytes; it is blanked, then up to count bytes (0: size) are read
 * into it. Nothing ends the bytes read with a zero. */
int32_t ReadPort(int32_t handle, char* buffer, uint32_t size, int32_t count);
/* Up to count bytes (0: the size bytes without trailing blanks) of buffer. */
int32_t WritePort(int32_t handle, const char* buffer, uint32_t size, int32_t count);
void KillAllPorts(void);
/* The code's text; it stays valid until the calling thread's next ErrorPort. */
const char* ErrorPort(int32_t code);

#ifdef __cplusplus
}
#endif

#endif
