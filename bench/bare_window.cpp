// The yardstick of bench/startup.sh: a frameless 816x568 window holding N widgets in all (a score
// table of 18x3, then plain labels and push buttons with short texts), built from Qt alone so that
// it starts as fast as any Qt window of that size can.
//
// Usage: bench_bare_window N
// Prints "bare widgets=N style=NAME" on stderr once shown, to check the count matches.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {
// With YAMS_START_MARKS set, the same marks as the game's, for the split of a start.
QElapsedTimer g_clock;
void mark(const char *label)
{
    if (qEnvironmentVariableIsSet("YAMS_START_MARKS"))
        std::fprintf(stderr, "bare start: %s %.1f ms\n", label, double(g_clock.nsecsElapsed()) / 1e6);
}
} // namespace

int main(int argc, char **argv)
{
    g_clock.start();
    QApplication app(argc, argv);
    mark("application");
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 0;
    if (wanted < 1) {
        std::fprintf(stderr, "usage: bench_bare_window N (N widgets in the window, N >= 1)\n");
        return 2;
    }

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setFixedSize(816, 568);
    window.setWindowTitle(QStringLiteral("bare"));

    // The table brings its own viewport, headers and scroll bars; it only goes in if they fit.
    auto *table = new QTableWidget(18, 3, &window);
    table->setGeometry(673, 29, 137, 470);
    for (int row = 0; row < 18; ++row)
        for (int col = 0; col < 3; ++col)
            table->setItem(row, col, new QTableWidgetItem(QString::number(row * 3 + col)));
    if (window.findChildren<QWidget *>().size() > wanted)
        delete table;

    // Labels and buttons alternate, in a grid over the rest of the window.
    for (int i = 0; window.findChildren<QWidget *>().size() < wanted; ++i) {
        const QRect cell(8 + (i % 8) * 82, 8 + (i / 8) * 30, 76, 24);
        QWidget *w = i % 2 ? static_cast<QWidget *>(new QPushButton(QStringLiteral("B%1").arg(i), &window))
                           : new QLabel(QStringLiteral("L%1").arg(i), &window);
        w->setGeometry(cell);
    }

    mark("window_built");
    window.show();
    mark("window_shown");
    QTimer::singleShot(0, &window, [] { mark("event_loop"); });
    QTimer::singleShot(0, &window, [&] {
        std::fprintf(stderr, "bare widgets=%lld style=%s\n",
                     static_cast<long long>(window.findChildren<QWidget *>().size()),
                     qPrintable(window.style()->name()));
    });
    return app.exec();
}
