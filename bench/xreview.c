/* The review's opening for bench/review.sh: starts the game on $DISPLAY (an X server without a
 * window manager), waits for its window, the one whose _NET_WM_PID is the program's pid, to be
 * mapped and its drawing to settle, gives it the focus, presses V through XTest, then watches the
 * second window the program maps (the review) and its damage for a settling time (3 s).
 *
 * Usage: xreview LABEL PROGRAM [ARGS...]
 *
 * Prints one line on stdout, LABEL then tab-separated key=value fields, times in ms from the key:
 *   map_ms         the MapNotify of the review window
 *   dmg1_ms        its first damage after the map (-1: none)
 *   drawn_ms       its last damage within the settling time: the window drawn
 *   ndmg           damage events seen on it (raw rectangles)
 *   hwm_before_kB  VmHWM of the process just before the key
 *   rss_before_kB  VmRSS then
 *   hwm_after_kB   VmHWM at the end of the settling time
 *   rss_after_kB   VmRSS then
 *   cpu_ms         user + system CPU of the process from the key to the end of the settling time
 * Other maps are noted on stderr with "ignored". The program is then sent SIGTERM, and SIGKILL 2 s
 * later. Exit status 0 only when both windows were mapped and the program lived through the
 * settling time; 3 when a window did not come within 30 s, 4 when the program ended first, 2 on
 * a usage or X error. Linux only: it reads /proc. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* The game's own window settles when it has been drawn and nothing was drawn for QUIET_MS. */
enum { SETTLE_MS = 3000, QUIET_MS = 400, MAIN_SETTLE_MAX_MS = 10000, MAP_TIMEOUT_MS = 30000, FOCUS_MS = 300,
       TERM_GRACE_MS = 2000 };

static double clock_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1e6;
}

/* A "Key:   N kB" line of /proc/PID/status, in kB; -1 when the process or the line is gone. */
static long proc_status_kb(pid_t pid, const char *key)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    const size_t len = strlen(key);
    long kb = -1;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, key, len) == 0 && line[len] == ':') {
            kb = strtol(line + len + 1, NULL, 10);
            break;
        }
    }
    fclose(f);
    return kb;
}

/* User + system CPU of the process, all threads, in ms; -1 when it is gone. */
static double proc_cpu_ms(pid_t pid)
{
    char path[64], buf[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    const size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = '\0';
    /* The fields after the command name (in parentheses, which may hold anything): state, ppid,
       pgrp, session, tty_nr, tpgid, flags, minflt, cminflt, majflt, cmajflt, utime, stime. */
    const char *rest = strrchr(buf, ')');
    unsigned long utime, stime;
    if (!rest || sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return (double)(utime + stime) * 1000.0 / (double)sysconf(_SC_CLK_TCK);
}

/* The window's _NET_WM_PID, or -1 when it has none. */
static long window_pid(Display *dpy, Window w, Atom net_wm_pid)
{
    Atom type;
    int format;
    unsigned long count, left;
    unsigned char *data = NULL;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left, &data)
            == Success
        && data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = (long)*(unsigned long *)data;
    if (data)
        XFree(data);
    return pid;
}

static int ignore_x_error(Display *dpy, XErrorEvent *e)
{
    (void)dpy;
    (void)e;
    return 0;
}

static int child_ended(pid_t pid)
{
    int status;
    return waitpid(pid, &status, WNOHANG) == pid;
}

static void stop_child(pid_t pid)
{
    kill(pid, SIGTERM);
    const double until = clock_ms() + TERM_GRACE_MS;
    while (!child_ended(pid)) {
        if (clock_ms() >= until) {
            kill(pid, SIGKILL);
            waitpid(pid, NULL, 0);
            return;
        }
        usleep(10000);
    }
}

/* What the watch of one window saw. */
struct watch {
    Window window;
    double map, dmg_first, dmg_last;
    long ndmg;
};

static Display *dpy;
static int damage_event;
static Atom net_wm_pid;
static pid_t child;

/* Reads the events that came, stamping each as it is read: the first top-level map of the child's
   other than `skip` goes into *w (when w->window is None), and damage to w->window counts. */
static void read_events(struct watch *w, Window skip)
{
    while (XPending(dpy)) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        const double at = clock_ms();
        if (ev.type == MapNotify && w->window == None) {
            if (ev.xmap.override_redirect || ev.xmap.window == skip)
                continue;
            const long owner = window_pid(dpy, ev.xmap.window, net_wm_pid);
            if (owner != (long)child) {
                fprintf(stderr, "xreview: map of window 0x%lx with _NET_WM_PID %ld ignored\n", ev.xmap.window, owner);
                continue;
            }
            w->window = ev.xmap.window;
            w->map = at;
            XDamageCreate(dpy, w->window, XDamageReportRawRectangles);
            XFlush(dpy);
        } else if (ev.type == damage_event + XDamageNotify && w->window != None
                   && ((XDamageNotifyEvent *)&ev)->drawable == w->window) {
            if (w->dmg_first < 0)
                w->dmg_first = at;
            w->dmg_last = at;
            ++w->ndmg;
        }
    }
}

/* Waits for events until `until` (ms on clock_ms), or less when `done` says so; 4 when the
   child ended, else 0. */
static int wait_events(struct watch *w, Window skip, double until, int (*done)(const struct watch *, double))
{
    const int xfd = ConnectionNumber(dpy);
    for (;;) {
        read_events(w, skip);
        const double now = clock_ms();
        if (now >= until || (done && done(w, now)))
            return 0;
        if (child_ended(child))
            return 4;
        const double left = until - now;
        struct pollfd pfd = {xfd, POLLIN, 0};
        poll(&pfd, 1, left < 10 ? (int)left + 1 : 10);
    }
}

static int mapped(const struct watch *w, double now)
{
    (void)now;
    return w->window != None;
}

/* The game's window drawn, then nothing for QUIET_MS. */
static int settled(const struct watch *w, double now)
{
    return w->dmg_last >= 0 && now - w->dmg_last >= QUIET_MS;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: xreview LABEL PROGRAM [ARGS...]\n");
        return 2;
    }
    const char *label = argv[1];
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xreview: cannot open the display \"%s\"\n", XDisplayName(NULL));
        return 2;
    }
    int damage_error, xtest_event, xtest_error, major, minor;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
        fprintf(stderr, "xreview: the X server has no DAMAGE extension\n");
        return 2;
    }
    if (!XTestQueryExtension(dpy, &xtest_event, &xtest_error, &major, &minor)) {
        fprintf(stderr, "xreview: the X server has no XTEST extension\n");
        return 2;
    }
    XSetErrorHandler(ignore_x_error);
    net_wm_pid = XInternAtom(dpy, "_NET_WM_PID", False);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    const KeyCode v = XKeysymToKeycode(dpy, XK_v);
    if (v == 0) {
        fprintf(stderr, "xreview: no key for V\n");
        return 2;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    fflush(NULL);
    const double start = clock_ms();
    child = fork();
    if (child < 0) {
        perror("xreview: fork");
        return 2;
    }
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[2], argv + 2);
        fprintf(stderr, "xreview: cannot start %s: %s\n", argv[2], strerror(errno));
        _exit(127);
    }

    int status = 0;
    struct watch game = {None, -1, -1, -1, 0}, review = {None, -1, -1, -1, 0};
    double key = -1, cpu_key = -1, cpu_end = -1;
    long hwm_before = -1, rss_before = -1, hwm_after = -1, rss_after = -1;
    /* The game's window, drawn and quiet. */
    if ((status = wait_events(&game, None, start + MAP_TIMEOUT_MS, mapped)) != 0)
        goto end;
    if (game.window == None) {
        fprintf(stderr, "xreview: no window of pid %d mapped within %d s\n", (int)child, MAP_TIMEOUT_MS / 1000);
        status = 3;
        goto end;
    }
    if ((status = wait_events(&game, None, game.map + MAIN_SETTLE_MAX_MS, settled)) != 0)
        goto end;
    XSetInputFocus(dpy, game.window, RevertToParent, CurrentTime);
    XSync(dpy, False);
    if ((status = wait_events(&game, None, clock_ms() + FOCUS_MS, NULL)) != 0)
        goto end;

    hwm_before = proc_status_kb(child, "VmHWM");
    rss_before = proc_status_kb(child, "VmRSS");
    cpu_key = proc_cpu_ms(child);
    key = clock_ms();
    XTestFakeKeyEvent(dpy, v, True, CurrentTime);
    XTestFakeKeyEvent(dpy, v, False, CurrentTime);
    XFlush(dpy);
    if ((status = wait_events(&review, game.window, key + MAP_TIMEOUT_MS, mapped)) != 0)
        goto end;
    if (review.window == None) {
        fprintf(stderr, "xreview: V mapped no other window within %d s\n", MAP_TIMEOUT_MS / 1000);
        status = 3;
        goto end;
    }
    if ((status = wait_events(&review, game.window, review.map + SETTLE_MS, NULL)) != 0)
        goto end;
    cpu_end = proc_cpu_ms(child);
    hwm_after = proc_status_kb(child, "VmHWM");
    rss_after = proc_status_kb(child, "VmRSS");

end:
    if (status == 4)
        fprintf(stderr, "xreview: %s ended before the measure did\n", argv[2]);
    else
        stop_child(child);
    if (status == 0)
        printf("%s\tmap_ms=%.1f\tdmg1_ms=%.1f\tdrawn_ms=%.1f\tndmg=%ld\thwm_before_kB=%ld\trss_before_kB=%ld"
               "\thwm_after_kB=%ld\trss_after_kB=%ld\tcpu_ms=%.0f\n",
               label, review.map - key, review.dmg_first < 0 ? -1 : review.dmg_first - key,
               review.dmg_last < 0 ? -1 : review.dmg_last - key, review.ndmg, hwm_before, rss_before, hwm_after,
               rss_after, cpu_end - cpu_key);
    XCloseDisplay(dpy);
    return status;
}
