// Closing the window: the widgets that show the queue go before the queue.
#include "Form1Harness.h"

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

}  // namespace
}  // namespace gp
