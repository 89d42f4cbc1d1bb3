/* Start-up measure for bench/startup.sh: starts a program on $DISPLAY (an X server without a window
 * manager), waits for its top-level window, the one whose _NET_WM_PID is the program's pid, to be
 * mapped, then watches that window's damage and the process for a settling time (5 s).
 *
 * Usage: xmeasure LABEL PROGRAM [ARGS...]
 *
 * Prints one line on stdout, LABEL then tab-separated key=value fields, times in ms from the fork:
 *   map_ms         the MapNotify of the window
 *   dmg1_ms        its first damage after the map (-1: none)
 *   dmgLast_ms     its last damage within the settling time (-1: none)
 *   ndmg           damage events seen (raw rectangles)
 *   hwm_map_kB     VmHWM of the process at the map
 *   hwm_5s_kB      VmHWM at the end of the settling time
 *   rss_5s_kB      VmRSS at the end of the settling time
 *   cpu_at_map_ms  user + system CPU of the process at the map
 *   cpu_idle5s_ms  CPU it used during the settling time
 * Maps of other windows are noted on stderr, with "ignored". The program is then sent SIGTERM, and
 * SIGKILL 2 s later if it is still there. Exit status 0 only when the window was mapped and the
 * program lived through the settling time; 3 when no window came within 30 s, 4 when the program
 * ended first, 2 on a usage or X error. Linux only: it reads /proc. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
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

enum { SETTLE_MS = 5000, MAP_TIMEOUT_MS = 30000, TERM_GRACE_MS = 2000 };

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
    /* The command name, in parentheses, may hold spaces and parentheses: the fields start after
       the last ')'. From there: state, ppid, pgrp, session, tty_nr, tpgid, flags, minflt, cminflt,
       majflt, cmajflt, then utime and stime in clock ticks. */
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
        pid = (long)*(unsigned long *)data; /* format 32 comes back as longs */
    if (data)
        XFree(data);
    return pid;
}

/* A window may be destroyed between its MapNotify and our property request: that is no reason to
   stop measuring. */
static int ignore_x_error(Display *dpy, XErrorEvent *e)
{
    (void)dpy;
    (void)e;
    return 0;
}

/* Has the child ended? Reaps it if so. */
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

struct measure {
    double map, dmg_first, dmg_last, cpu_map, cpu_end;
    long ndmg, hwm_map, hwm_end, rss_end;
};

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: xmeasure LABEL PROGRAM [ARGS...]\n");
        return 2;
    }
    const char *label = argv[1];

    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xmeasure: cannot open the display \"%s\"\n", XDisplayName(NULL));
        return 2;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
        fprintf(stderr, "xmeasure: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignore_x_error);
    const Atom net_wm_pid = XInternAtom(dpy, "_NET_WM_PID", False);
    const int xfd = ConnectionNumber(dpy);
    fcntl(xfd, F_SETFD, FD_CLOEXEC); /* the program opens its own connection */

    /* Listening to the root's children before the fork, so that no map can come before we look. */
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    fflush(NULL);
    const double start = clock_ms();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("xmeasure: fork");
        return 2;
    }
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO); /* our stdout carries the report alone */
        execvp(argv[2], argv + 2);
        fprintf(stderr, "xmeasure: cannot start %s: %s\n", argv[2], strerror(errno));
        _exit(127);
    }

    struct measure m = {-1, -1, -1, -1, -1, 0, -1, -1, -1};
    Window target = None;
    int status = 0;
    for (;;) {
        const double now = clock_ms();
        const double deadline = target == None ? start + MAP_TIMEOUT_MS : m.map + SETTLE_MS;
        if (now >= deadline) {
            if (target == None) {
                fprintf(stderr, "xmeasure: no window with _NET_WM_PID %d mapped within %d s\n", (int)pid,
                        MAP_TIMEOUT_MS / 1000);
                status = 3;
            }
            break;
        }
        if (child_ended(pid)) {
            fprintf(stderr, "xmeasure: %s ended %s\n", argv[2],
                    target == None ? "before its window was mapped" : "within the settling time");
            status = 4;
            break;
        }

        /* Each event is stamped when it is read: the wait below wakes as soon as one arrives. */
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            const double at = clock_ms();
            if (ev.type == MapNotify && target == None) {
                if (ev.xmap.override_redirect)
                    continue; /* menus and tooltips are not the window */
                const long owner = window_pid(dpy, ev.xmap.window, net_wm_pid);
                if (owner != (long)pid) {
                    fprintf(stderr, "xmeasure: map of window 0x%lx with _NET_WM_PID %ld ignored\n", ev.xmap.window,
                            owner);
                    continue;
                }
                target = ev.xmap.window;
                m.map = at;
                m.hwm_map = proc_status_kb(pid, "VmHWM");
                m.cpu_map = proc_cpu_ms(pid);
                XDamageCreate(dpy, target, XDamageReportRawRectangles);
                XFlush(dpy);
            } else if (ev.type == damage_event + XDamageNotify && target != None && at < m.map + SETTLE_MS) {
                if (m.dmg_first < 0)
                    m.dmg_first = at;
                m.dmg_last = at;
                ++m.ndmg;
            }
        }

        /* Short enough to notice the program's end quickly; the X connection wakes it earlier. */
        const double left = deadline - clock_ms();
        struct pollfd pfd = {xfd, POLLIN, 0};
        poll(&pfd, 1, left <= 0 ? 0 : left < 10 ? (int)left + 1 : 10);
    }

    if (status != 4) {
        m.cpu_end = proc_cpu_ms(pid);
        m.hwm_end = proc_status_kb(pid, "VmHWM");
        m.rss_end = proc_status_kb(pid, "VmRSS");
        stop_child(pid);
    }

    const double rel_map = m.map < 0 ? -1 : m.map - start;
    const double rel_first = m.dmg_first < 0 ? -1 : m.dmg_first - start;
    const double rel_last = m.dmg_last < 0 ? -1 : m.dmg_last - start;
    const double cpu_idle = m.cpu_map >= 0 && m.cpu_end >= 0 ? m.cpu_end - m.cpu_map : -1;
    printf("%s\tmap_ms=%.1f\tdmg1_ms=%.1f\tdmgLast_ms=%.1f\tndmg=%ld\thwm_map_kB=%ld\thwm_5s_kB=%ld\trss_5s_kB=%ld"
           "\tcpu_at_map_ms=%.0f\tcpu_idle5s_ms=%.0f\n",
           label, rel_map, rel_first, rel_last, m.ndmg, m.hwm_map, m.hwm_end, m.rss_end, m.cpu_map, cpu_idle);
    XCloseDisplay(dpy);
    return status;
}
