// Prints how many widgets the game's window holds once shown, so that bench/startup.sh gives its
// bare window the same number without a figure written down that goes stale with the layout.
//
// Usage: bench_widgetcount   (offscreen is enough: the count does not depend on the platform)
// Output: "widgets=N" on stdout; the count before show() and per class on stderr.
#include <QApplication>
#include <QMap>
#include <cstdio>

#include "app/Unit1.h"
#include "widgets/controls.h"
#include "bench/benchsupport.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TempWorkDir dir(kHeaderOnly);

    TForm1 f;
    const qsizetype beforeShow = f.findChildren<QWidget *>().size();
    f.show();
    QCoreApplication::processEvents();
    const QList<QWidget *> widgets = f.findChildren<QWidget *>();

    QMap<QByteArray, int> byClass;
    for (const QWidget *w : widgets)
        ++byClass[w->metaObject()->className()];
    std::fprintf(stderr, "before show: %lld; shown:", static_cast<long long>(beforeShow));
    for (auto it = byClass.cbegin(); it != byClass.cend(); ++it)
        std::fprintf(stderr, " %s=%d", it.key().constData(), it.value());
    std::fprintf(stderr, "\n");
    std::printf("widgets=%lld\n", static_cast<long long>(widgets.size()));
    return 0;
}
