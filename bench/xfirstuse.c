/* First-use measure for bench/firstuse.sh: starts a program on $DISPLAY (an X server without a
 * window manager), waits for its window (the one whose _NET_WM_PID is the program's pid) to be
 * mapped and its drawing to rest, then plays STEPS one after the other and times each, as a player
 * would see it.
 *
 * Usage: xfirstuse LABEL STEPS PROGRAM [ARGS...]
 *
 * STEPS is a comma-separated list of:
 *   key:KEYSYM     presses the key (XTest) and reports, in ms from the press, the first damage of
 *                  any of the program's windows ("KEYSYM_drawn_ms") and the last one before they
 *                  rest ("KEYSYM_settled_ms");
 *   turn:KEYSYM    presses the key and reports the first damage LATE_MS (250 ms) or more after the
 *                  press ("KEYSYM_turn_ms", -1 when none came): the computer's first move drawn,
 *                  once its pause (300 ms) is over and whatever it waits for is there;
 *   window:KEYSYM  presses the key and reports the map of a new window of the program
 *                  ("KEYSYM_window_ms") and its last damage before it rests ("KEYSYM_settled_ms");
 *   press:KEYSYM   presses the key and waits for the drawing to rest, reporting nothing;
 *   again          starts PROGRAM ARGS a second time and reports the time until it has ended
 *                  ("again_ms"), which must be with status 0 while the first still runs;
 *   wait:MS        waits MS ms (for work the program does out of sight, such as a cache written);
 *   mem            reports the program's peak and present memory now ("mem_hwm_kB", "mem_rss_kB":
 *                  VmHWM and VmRSS).
 * "Rests" means no damage for REST_MS (1.2 s: longer than the computer's pauses between its
 * moves), or WATCH_MS (10 s) after the step at the latest. XFIRSTUSE_TRACE set: each damage is said
 * on stderr, in ms from the step's start.
 * Prints one line on stdout: LABEL then tab-separated key=value fields, in the order of the steps.
 * Exit status 0 when every step was seen through; 1 when a step failed (said on stderr), 2 on a
 * usage or X error, 3 when no window came within 30 s. Linux only: it reads /proc. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { LATE_MS = 250, REST_MS = 1200, WATCH_MS = 10000, MAP_TIMEOUT_MS = 30000, TERM_GRACE_MS = 2000, MAX_WINDOWS = 16 };

static double clock_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1e6;
}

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

static int ignore_x_error(Display *dpy, XErrorEvent *e)
{
    (void)dpy;
    (void)e;
    return 0;
}

static pid_t start(char **argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO); /* our stdout carries the report alone */
        execvp(argv[0], argv);
        fprintf(stderr, "xfirstuse: cannot start %s: %s\n", argv[0], strerror(errno));
        _exit(127);
    }
    return pid;
}

static void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    const double until = clock_ms() + TERM_GRACE_MS;
    int status;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (clock_ms() >= until) {
            kill(pid, SIGKILL);
            waitpid(pid, NULL, 0);
            return;
        }
        usleep(10000);
    }
}

struct watch {
    Display *dpy;
    Atom net_wm_pid;
    int damage_event;
    pid_t pid;
    Window windows[MAX_WINDOWS];
    int nwindows;
    double last_damage; /* of any window of the program */
    double last_map;    /* of a window new to us */
    int trace;          /* XFIRSTUSE_TRACE set: each damage said on stderr */
    double step_start;
    double first_damage; /* since the step's start, -1: none yet */
    double first_late;   /* LATE_MS or more after it */
};

/* Reads the pending events: maps of the program's top-level windows (each then watched for damage)
   and their damage. */
static void drain(struct watch *w)
{
    while (XPending(w->dpy)) {
        XEvent ev;
        XNextEvent(w->dpy, &ev);
        const double t = clock_ms();
        if (ev.type == MapNotify && !ev.xmap.override_redirect
            && window_pid(w->dpy, ev.xmap.window, w->net_wm_pid) == (long)w->pid) {
            int known = 0;
            for (int i = 0; i < w->nwindows; ++i)
                known = known || w->windows[i] == ev.xmap.window;
            if (!known && w->nwindows < MAX_WINDOWS) {
                w->windows[w->nwindows++] = ev.xmap.window;
                XDamageCreate(w->dpy, ev.xmap.window, XDamageReportRawRectangles);
                w->last_map = t;
            }
        } else if (ev.type == w->damage_event + XDamageNotify) {
            if (w->trace)
                fprintf(stderr, "xfirstuse: damage at %.1f ms\n", t - w->step_start);
            w->last_damage = t;
            if (w->first_damage < 0)
                w->first_damage = t;
            if (w->first_late < 0 && t - w->step_start >= LATE_MS)
                w->first_late = t;
        }
    }
}

static void wait_events(struct watch *w, int ms)
{
    XFlush(w->dpy);
    struct pollfd p = {ConnectionNumber(w->dpy), POLLIN, 0};
    poll(&p, 1, ms);
    drain(w);
}

/* Waits until no damage has come for REST_MS, from `since` on; at most WATCH_MS. */
static void rest(struct watch *w, double since)
{
    if (w->last_damage < since)
        w->last_damage = since;
    while (clock_ms() - w->last_damage < REST_MS && clock_ms() - since < WATCH_MS)
        wait_events(w, 20);
}

static int press(struct watch *w, const char *name)
{
    const KeySym sym = XStringToKeysym(name);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(w->dpy, sym);
    if (!code) {
        fprintf(stderr, "xfirstuse: no key %s\n", name);
        return 0;
    }
    /* No window manager hands out the focus: the game's first window takes it. */
    XSetInputFocus(w->dpy, w->windows[0], RevertToParent, CurrentTime);
    XTestFakeKeyEvent(w->dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(w->dpy, code, False, CurrentTime);
    XFlush(w->dpy);
    return 1;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: xfirstuse LABEL STEPS PROGRAM [ARGS...]\n");
        return 2;
    }
    struct watch w = {0};
    w.dpy = XOpenDisplay(NULL);
    if (!w.dpy) {
        fprintf(stderr, "xfirstuse: cannot open the display \"%s\"\n", XDisplayName(NULL));
        return 2;
    }
    int error_base, event_base, major, minor;
    if (!XDamageQueryExtension(w.dpy, &w.damage_event, &error_base)
        || !XTestQueryExtension(w.dpy, &event_base, &error_base, &major, &minor)) {
        fprintf(stderr, "xfirstuse: the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    XSetErrorHandler(ignore_x_error);
    w.trace = getenv("XFIRSTUSE_TRACE") != NULL;
    w.net_wm_pid = XInternAtom(w.dpy, "_NET_WM_PID", False);
    XSelectInput(w.dpy, DefaultRootWindow(w.dpy), SubstructureNotifyMask);
    XSync(w.dpy, False);

    char **program = argv + 3;
    const double t0 = clock_ms();
    w.pid = start(program);
    while (w.nwindows == 0) {
        if (clock_ms() - t0 > MAP_TIMEOUT_MS || waitpid(w.pid, NULL, WNOHANG) == w.pid) {
            fprintf(stderr, "xfirstuse: no window of %s\n", program[0]);
            stop(w.pid);
            return 3;
        }
        wait_events(&w, 50);
    }
    rest(&w, clock_ms());

    char report[2048];
    int len = snprintf(report, sizeof report, "%s", argv[1]);
    int ok = 1;
    char *steps = strdup(argv[2]);
    for (char *step = strtok(steps, ","); step && ok; step = strtok(NULL, ",")) {
        char *arg = strchr(step, ':');
        if (arg)
            *arg++ = '\0';
        const int before = w.nwindows;
        const double t = clock_ms();
        w.step_start = t;
        if (strcmp(step, "again") == 0) {
            const pid_t second = start(program);
            int status = 0;
            while (waitpid(second, &status, 0) < 0 && errno == EINTR) {
            }
            const double took = clock_ms() - t;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || waitpid(w.pid, NULL, WNOHANG) == w.pid) {
                fprintf(stderr, "xfirstuse: the second start ended with status %d\n", status);
                ok = 0;
            }
            len += snprintf(report + len, sizeof report - (size_t)len, "\tagain_ms=%.1f", took);
            rest(&w, clock_ms());
            continue;
        }
        if (strcmp(step, "wait") == 0 && arg) {
            while (clock_ms() - t < atof(arg))
                wait_events(&w, 50);
            continue;
        }
        if (strcmp(step, "mem") == 0) {
            len += snprintf(report + len, sizeof report - (size_t)len, "\tmem_hwm_kB=%ld\tmem_rss_kB=%ld",
                            proc_status_kb(w.pid, "VmHWM"), proc_status_kb(w.pid, "VmRSS"));
            continue;
        }
        if (!arg || !press(&w, arg)) {
            fprintf(stderr, "xfirstuse: cannot play step %s\n", step);
            ok = 0;
            break;
        }
        w.last_damage = w.first_damage = w.first_late = -1;
        rest(&w, t);
        if (strcmp(step, "window") == 0) {
            if (w.nwindows == before) {
                fprintf(stderr, "xfirstuse: %s opened no window\n", arg);
                ok = 0;
            }
            len += snprintf(report + len, sizeof report - (size_t)len, "\t%s_window_ms=%.1f", arg, w.last_map - t);
        }
        if (strcmp(step, "key") == 0)
            len += snprintf(report + len, sizeof report - (size_t)len, "\t%s_drawn_ms=%.1f", arg,
                            w.first_damage >= t ? w.first_damage - t : -1.0);
        if (strcmp(step, "key") == 0 || strcmp(step, "window") == 0)
            len += snprintf(report + len, sizeof report - (size_t)len, "\t%s_settled_ms=%.1f", arg,
                            w.last_damage > t ? w.last_damage - t : -1.0);
        else if (strcmp(step, "turn") == 0)
            len += snprintf(report + len, sizeof report - (size_t)len, "\t%s_turn_ms=%.1f", arg,
                            w.first_late >= t ? w.first_late - t : -1.0);
        else if (strcmp(step, "press") != 0) {
            fprintf(stderr, "xfirstuse: no step %s\n", step);
            ok = 0;
        }
    }
    free(steps);
    if (waitpid(w.pid, NULL, WNOHANG) == w.pid) {
        fprintf(stderr, "xfirstuse: %s ended during the steps\n", program[0]);
        ok = 0;
    } else {
        stop(w.pid);
    }
    printf("%s\n", report);
    return ok ? 0 : 1;
}
