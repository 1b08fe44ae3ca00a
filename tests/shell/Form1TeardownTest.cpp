// Closing the window: the widgets that show the queue go before the queue.
#include "Form1Harness.h"
#include "filelist/ListView.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

// A row added just before the end leaves the list a relayout to do, which
// it would do while QWidget takes it down, reading the freed queue.
TEST(Form1Teardown, ARowNotYetLaidOutIsNotReadAfterTheQueueIsGone)
{
    auto h = std::make_unique<test::Harness>();
    Form1& form = h->Load();
    form.show();
    form.List().Append("/data/a.gif");
    h.reset();
    SUCCEED();
}

// ListView1's model detaches from the queue when it goes, so the queue must
// still be there then. (Before, it read a destroyed queue: a crash, or under
// UBSan "member call on an object that is no longer a Form1".)
TEST(Form1Teardown, ListViewModelGoesWhileTheQueueLives)
{
    test::Harness h;
    Form1* form = &h.Load();
    form->List().Append("/a.gif");
    QString seen;
    QObject::connect(form->ListView1()->model(), &QObject::destroyed, [&] { seen = form->List().PathAt(1); });
    h.form.reset();
    EXPECT_EQ(seen, "/a.gif");
}

}  // namespace
}  // namespace gp
