#pragma once
// The slide size of a many-to-one movie: the choices the options panel
// offers, in the order of its list (the stored index), and what each asks
// of the converter.

#include <QString>
#include <QStringList>

namespace gp {

// 0 x 0: the stage of the largest landscape picture, every picture
// centred on it (portraits taller than it shrunk to fit: the converter's
// --fit largest).
struct SlideSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const SlideSize&, const SlideSize&) = default;
};

// The choices in list order; the first is the largest picture.
const QList<SlideSize>& SlideSizeChoices();

// The list's caption: "Largest picture" or "1280 x 720".
QString SlideSizeCaption(const SlideSize& size);

// The choice at a stored index; the first for an index outside the list.
SlideSize SlideSizeAt(int index);

// The converter's options that place pictures on such a slide.
QStringList SlideSizeArguments(const SlideSize& size);

}  // namespace gp
