#include "conversion/DescribedOptions.h"

#include "conversion/SlideSize.h"

#include <QCoreApplication>

namespace gp {

namespace {

QString Translated(const char* text) { return QCoreApplication::translate("Options", text); }

}  // namespace

// clang-format off
// What a run does with an output name a file holds already.
const OptionDescription kIfOutputExists{
    .key = QLatin1String("Combo1"), .control = "Combo1",
    .caption = QT_TRANSLATE_NOOP("Options", "If an output file exists:"),
    .place = {2880, 4050, 2400, 390},
    .choices = [] {
        //: What to do with an output file that exists already; "Keep both" saves the new movie under a new name.
        return QStringList{Translated(QT_TRANSLATE_NOOP("Options", "Replace it")),
                           Translated(QT_TRANSLATE_NOOP("Options", "Keep both")),
                           Translated(QT_TRANSLATE_NOOP("Options", "Skip the file"))};
    },
    .label = "Label2", .labelPlace = {240, 4110, 2535, 270},
};

// The stage of a many-to-one movie.
const OptionDescription kSlideSize{
    .key = QLatin1String("Combo2"), .control = "Combo2",
    .caption = QT_TRANSLATE_NOOP("Options", "Slide size (many to one):"),
    .place = {2880, 4530, 2400, 390},
    .choices = [] {
        QStringList captions;
        for (const SlideSize& size : SlideSizeChoices())
            captions << SlideSizeCaption(size);
        return captions;
    },
    .label = "Label3", .labelPlace = {240, 4590, 2535, 270},
    .mode = ConversionMode::ManyToOne,
    .arguments = [](int value) { return SlideSizeArguments(SlideSizeAt(value)); },
};

namespace {

// A slideshow that stops on its last slide instead of starting over.
const OptionDescription kPlayOnce{
    .key = QLatin1String("Check2"), .control = "Check2",
    //: A check box: the movie of many pictures stops on its last picture instead of starting over.
    .caption = QT_TRANSLATE_NOOP("Options", "Play the slideshow once, then stop (many to one)"),
    .place = {240, 5040, 7065, 300},
    .mode = ConversionMode::ManyToOne,
    .arguments = [](int value) { return value ? QStringList{QStringLiteral("-l"), QStringLiteral("1")} : QStringList{}; },
};

}  // namespace
// clang-format on

std::span<const OptionDescription* const> DescribedOptions()
{
    static const OptionDescription* const options[] = {&kIfOutputExists, &kSlideSize, &kPlayOnce};
    return options;
}

QString CaptionOf(const OptionDescription& option) { return Translated(option.caption); }

QStringList ConverterOptions(const RunOptions& options, ConversionMode mode)
{
    QStringList arguments;
    for (const OptionDescription* option : DescribedOptions())
        if (option->mode == mode && option->arguments)
            arguments << option->arguments(options.Value(*option));
    return arguments;
}

ExistingOutput IfOutputExists(const RunOptions& options)
{
    return static_cast<ExistingOutput>(options.Value(kIfOutputExists));
}

}  // namespace gp
