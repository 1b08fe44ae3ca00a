#include "conversion/SlideSize.h"

#include <QCoreApplication>

namespace gp {

const QList<SlideSize>& SlideSizeChoices()
{
    // Sizes of common screens and projectors, 4:3 and 16:9.
    static const QList<SlideSize> choices{{0, 0}, {640, 480}, {800, 600}, {1280, 720}, {1920, 1080}};
    return choices;
}

QString SlideSizeCaption(const SlideSize& size)
{
    if (size.width == 0)
        //: A slide size: the size of the largest picture of the movie.
        return QCoreApplication::translate("Options", "Largest picture");
    //: A slide size in pixels: width x height.
    return QCoreApplication::translate("Options", "%1 x %2").arg(size.width).arg(size.height);
}

SlideSize SlideSizeAt(int index)
{
    const auto& choices = SlideSizeChoices();
    return index >= 0 && index < choices.size() ? choices[index] : choices.front();
}

QStringList SlideSizeArguments(const SlideSize& size)
{
    if (size.width == 0)
        return {QStringLiteral("--fit"), QStringLiteral("largest")};
    return {QStringLiteral("--fit"), QStringLiteral("%1x%2").arg(size.width).arg(size.height)};
}

}  // namespace gp
