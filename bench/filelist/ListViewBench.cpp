// Figures for the file queue seen through ListView1: appending, clearing
// the selected entries, moving one to the bottom with Alt+End and
// scrolling, at 100,000 entries. Prints a table;
// nothing here passes or fails.
#include "filelist/FileList.h"
#include "filelist/ListView.h"
#include "filelist/ListViewReorder.h"
#include "filelist/Reorder.h"
#include "platform/PointerState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace gp;

namespace {

// Queue size; the labels in main spell out 100,000 and 50,000 as text, so they must change along
// with it.
constexpr int kEntries = 100000;
// Rounds per case; Median takes the middle of the sorted times, which with 3 rounds is the second
// fastest.
constexpr int kRounds = 3;

// One queue and its shown view per round; view is declared after list, so it is built after the
// list it takes and destroyed before it.
struct Bench {
    FileList list;
    ListView view{list};
    Bench()
    {
        view.resize(560, 400);
        view.SetColumnWidthTwips(7405);
        view.show();
        QApplication::processEvents();
    }
    void Fill()
    {
        // Numbers start at 1 and are zero-padded to six digits, e.g. frame-000042.gif for i = 42,
        // so every path has the same length.
        for (int i = 1; i <= kEntries; ++i)
            list.Append(QStringLiteral("/home/user/Pictures/animations/frame-%1.gif").arg(i, 6, 10, QChar(u'0')));
    }
    // Selects through the view, in one selection as a user's range would.
    void SelectEvery(int step, int count)
    {
        // All rows go into one QItemSelection passed to a single select call; with step 2 and
        // count 50,000 the rows are 0, 2, ..., 99,998.
        QItemSelection selection;
        for (int row = 0, n = 0; n < count; row += step, ++n)
            selection.select(view.model()->index(row, 0), view.model()->index(row, 0));
        view.selectionModel()->select(selection, QItemSelectionModel::Select);
    }
};

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    QApplication::processEvents();  // the view's own updates count too
    return clock.nsecsElapsed() / 1e6;
}

// Median of kRounds runs; `setup` runs untimed before each.
double Median(const std::function<void(Bench&)>& setup, const std::function<void(Bench&)>& work)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        Bench bench;
        setup(bench);
        times.push_back(Milliseconds([&] { work(bench); }));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Row(const char* what, double ms) { std::printf("%-58s %10.1f ms\n", what, ms); }

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("ListView1 over FileList, %d entries, median of %d runs (%s platform)\n\n", kEntries, kRounds,
                qPrintable(QApplication::platformName()));

    const auto none = [](Bench&) {};
    const auto filled = [](Bench& b) { b.Fill(); };
    Row("append 100,000 through the adapter, view shown", Median(none, [](Bench& b) { b.Fill(); }));
    Row("select 50,000 of 100,000 (every other) through the view",
        Median(filled, [](Bench& b) { b.SelectEvery(2, kEntries / 2); }));
    // SetSelected goes to the list on odd rows 1, 3, ..., 2n-1, and the view follows each change;
    // for n = 4000 the last is row 7,999.
    for (int n : {1000, 4000}) {
        char what[80];
        std::snprintf(what, sizeof what, "SetSelected on %d entries (every other), view follows", n);
        Row(what, Median(filled, [n](Bench& b) { for (int i = 0; i < n; ++i) b.list.SetSelected(2 * i + 1, true); }));
    }
    Row("ClearSelected, 50,000 of 100,000 selected (every other)",
        Median([](Bench& b) { b.Fill(), b.SelectEvery(2, kEntries / 2); }, [](Bench& b) { b.list.ClearSelected(); }));
    // Same count as the case above, but as one contiguous block, rows 0 to 49,999, against the
    // scattered every-other layout.
    Row("ClearSelected, 50,000 of 100,000 selected (first half)",
        Median([](Bench& b) { b.Fill(), b.SelectEvery(1, kEntries / 2); }, [](Bench& b) { b.list.ClearSelected(); }));
    Row("ClearSelected, 8 runs of 6,250 selected",
        Median([](Bench& b) { b.Fill(); for (int r = 0; r < 8; ++r) {
                   // Block r spans r*12500 to r*12500+6249, e.g. block 1 is rows 12,500 to 18,749,
                   // so half the queue is selected in eight separate ranges.
                   QItemSelection s(b.view.model()->index(r * 12500, 0), b.view.model()->index(r * 12500 + 6249, 0));
                   b.view.selectionModel()->select(s, QItemSelectionModel::Select); } },
               [](Bench& b) { b.list.ClearSelected(); }));

    Row("Alt+End: the first of 100,000 to the bottom, row by row", Median(filled, [](Bench& b) {
            // The adapter and ListReorder are built inside the timed work, so their setup counts
            // too; position 1 is made current before Alt+End is sent.
            PointerState pointer;
            ListViewReorder view(b.view, QString());
            ListReorder reorder(b.list, view, pointer);
            b.view.SetCurrentPosition(1);
            reorder.ListView1_KeyDown(Qt::Key_End, Qt::AltModifier);
        }));

    int pages = 0;
    const double scroll = Median(filled, [&pages](Bench& b) {
        QScrollBar* bar = b.view.verticalScrollBar();
        pages = 0;
        // pages counts steps from 0 by pageStep while not past maximum, e.g. maximum 1000 with
        // pageStep 300 visits 0, 300, 600 and 900, four pages.
        for (int value = 0; value <= bar->maximum(); value += bar->pageStep(), ++pages) {
            bar->setValue(value);
            // repaint paints at once, so each page's painting falls inside the timed work instead
            // of being merged later by the event loop.
            b.view.viewport()->repaint();
        }
    });
    char label[80];
    std::snprintf(label, sizeof label, "scroll top to bottom, page by page (%d pages, painted)", pages);
    Row(label, scroll);
    Row("  per page", scroll / std::max(1, pages));
    return 0;
}
