#include "commands/CommandBars.h"

#include <QImage>

#include <gtest/gtest.h>

namespace gp {
namespace {

// On a screen scaled by 2 Qt takes name@2x.png beside each icon; without
// one the 16 and 48 px pictures are blown up and blurred.
void ExpectBothScales(int id, int size)
{
    const QString base = QStringLiteral(":/icons/%1/%2").arg(size).arg(id);
    EXPECT_EQ(QImage(base + ".png").size(), QSize(size, size)) << id;
    EXPECT_EQ(QImage(base + "@2x.png").size(), QSize(2 * size, 2 * size)) << id;
}

TEST(CommandIcons, EveryMenuItemAndButtonHasA2xPicture)
{
    for (const MenuItemSpec& item : MenuItems())
        ExpectBothScales(item.id, 16);
    for (const ToolButtonSpec& button : ToolButtons())
        ExpectBothScales(button.id, 48);
}

}  // namespace
}  // namespace gp
