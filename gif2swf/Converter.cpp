/*
 * Turns the inputs, in order, into one movie. AddInput opens a picture reader, resampled when
 * slides are fitted, and Add hands each picture to the MovieBuilder with its placement and delay.
 * Add then records the stage size, the first input's loop count, warnings and detail lines.
 * SetUnscaledStage, called before the first input when NeedsStage says so, fixes the stage and the
 * scale that every input shares. Reader failures become a ConvertError naming the file, and the
 * builder drops the failed input.
 */
#include "gif2swf/Converter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "gif2swf/OutOfMemory.h"
#include "gif2swf/Output.h"
#include "gif2swf/PictureReader.h"
#include "gif2swf/ResampledReader.h"
#include "gif2swf/Slide.h"
#include "gif2swf/Timing.h"

namespace gif2swf {

namespace {

// Static pictures last one second when no rate is forced.
constexpr Delay kStaticDelay{1, 1};

std::string FpsText(std::uint16_t rate88)
{
    char text[32];
    // %g prints the 8.8 fixed-point rate as a plain decimal: 3072 / 256 gives "12" and 6400 / 256
    // gives "25".
    std::snprintf(text, sizeof text, "%g", rate88 / 256.0);
    return text;
}

std::string PlaysText(std::optional<std::uint32_t> plays)
{
    if (!plays)
        return "no loop count";
    return *plays == 0 ? "loops forever" : "plays " + std::to_string(*plays) + " times";
}

// Runs `read`, turning what it throws into a ConvertError naming `name`
// (OutOfMemory when memory ran out). A movie limit is the movie's fault,
// not the input's.
template <typename Read> void NamingErrors(const std::string& name, const Read& read)
{
    try {
        NamingMemory(name, read);
    } catch (const InputError& e) {
        throw ConvertError(name, e.what());
    } catch (const LimitError& e) {
        // A limit error is built with inputAtFault false, because leaving this input out would not
        // make the movie fit.
        throw ConvertError(name, e.what(), false);
    }
}

}  // namespace

Converter::Converter(const ConvertSettings& settings)
    : settings_(settings), pool_(std::make_unique<WorkPool>(settings.jobs)),
      movie_(std::make_unique<MovieBuilder>(settings.movie, pool_.get()))
{}

bool Converter::NeedsStage() const
{
    const ConvertSettings& o = settings_;
    // With -X or -Y the scale depends on the largest canvas, and centring without --fit centres on
    // it, so both need the stage first.
    return o.width != 0 || o.height != 0 || (o.center && o.fitWidth == 0);
}

void Converter::SetUnscaledStage(int width, int height)
{
    // A zero or negative canvas leaves the stage unforced, so Add grows it from the pictures
    // instead.
    if (width <= 0 || height <= 0)
        return;
    const ConvertSettings& o = settings_;
    double sx = 1, sy = 1;
    if (o.width == 0 && o.height == 0) {
        stageWidth_ = width;
        stageHeight_ = height;
    } else if (o.width != 0 && o.height != 0) {
        sx = static_cast<double>(o.width) / width;
        sy = static_cast<double>(o.height) / height;
        stageWidth_ = o.width;
        stageHeight_ = o.height;
    } else if (o.width != 0) {
        sx = sy = static_cast<double>(o.width) / width;
        stageWidth_ = o.width;
        // For a 400×300 canvas with -X 800, sx = sy = 2 and the stage becomes 800×600; the clamp
        // keeps the derived side within 1 to 65535.
        stageHeight_ = std::clamp(static_cast<int>(std::lround(height * sy)), 1, 65535);
    } else {
        sx = sy = static_cast<double>(o.height) / height;
        stageHeight_ = o.height;
        stageWidth_ = std::clamp(static_cast<int>(std::lround(width * sx)), 1, 65535);
    }
    // Scales are stored as 16.16 fixed point, so a scale of 2 becomes 131072.
    placement_.scaleX = static_cast<std::int32_t>(std::lround(sx * 65536));
    placement_.scaleY = static_cast<std::int32_t>(std::lround(sy * 65536));
    stageForced_ = true;
}

Placement Converter::PlaceInput(const Picture& first) const
{
    const ConvertSettings& o = settings_;
    // A slide size takes precedence over centring and gives each input its own fitted scale and
    // offset.
    if (o.fitWidth != 0)
        return Fitted(first.Shown(), {o.fitWidth, o.fitHeight}, o.enlarge, IsPixelArt(first));
    if (o.center && stageForced_)
        return Centred(placement_, first.Shown(), {stageWidth_, stageHeight_});
    return placement_;
}

std::unique_ptr<PictureReader> Converter::Prepared(std::unique_ptr<PictureReader> reader) const
{
    const ConvertSettings& o = settings_;
    // With no slide size, or with originals kept for the player to shrink, the reader is used
    // unchanged.
    if (o.fitWidth == 0 || o.keepOriginals)
        return reader;
    return std::make_unique<ResampledReader>(std::move(reader), Size{o.fitWidth, o.fitHeight}, o.jpegQuality);
}

void Converter::AddInput(const std::string& name, std::span<const std::uint8_t> file)
{
    // BeginInput comes before the try so that DropInput can remove whatever pictures were added
    // before the failure.
    movie_->BeginInput(placement_);
    try {
        NamingErrors(name, [&] { Add(name, *Prepared(OpenPicture(file)), false); });
    } catch (const ConvertError&) {
        movie_->DropInput();
        throw;
    }
}

void Converter::AddInput(const std::string& name, PictureReader& pictures, bool final)
{
    movie_->BeginInput(placement_);
    try {
        NamingErrors(name, [&] { Add(name, pictures, final); });
    } catch (const ConvertError&) {
        movie_->DropInput();
        throw;
    }
}

void Converter::CheckInput(const std::string& name, std::span<const std::uint8_t> file)
{
    NamingErrors(name, [&] { CheckInput(name, *OpenPicture(file)); });
}

void Converter::CheckInput(const std::string& name, PictureReader& pictures)
{
    NamingErrors(name, [&pictures] {
        Picture picture;
        // Every picture is decoded and discarded, so any error in the input still surfaces as a
        // ConvertError.
        while (pictures.Next(picture)) {}
    });
}

void Converter::Add(const std::string& name, PictureReader& reader, bool final)
{
    Picture picture;
    int count = 0;
    int width = 0, height = 0;
    while (reader.Next(picture)) {
        // Only the first picture decides the placement; later pictures of the same input share it.
        if (count == 0)
            movie_->SetPlacement(PlaceInput(picture));
        movie_->AddPicture(picture, EffectiveDelay(picture.delay));
        width = picture.Shown().width;
        height = picture.Shown().height;
        ++count;
    }
    movie_->EndInput(picture, final);
    // An input with exactly one picture is a still, and its own delay is replaced by the still
    // time, or by 1 s if none is set.
    if (count == 1)
        movie_->SetLastDelay(settings_.still ? settings_.still->delay : kStaticDelay);
    // This stays true only while every input had exactly one picture; an input with no pictures
    // makes it false.
    allStills_ = allStills_ && count == 1;
    if (settings_.fitWidth != 0) {
        stageWidth_ = settings_.fitWidth;
        stageHeight_ = settings_.fitHeight;
    } else if (!stageForced_) {
        stageWidth_ = std::max(stageWidth_, width);
        stageHeight_ = std::max(stageHeight_, height);
    }
    // The first input's loop count.
    const std::optional<std::uint32_t> plays = reader.Plays();
    // Only the first input's count is kept; if that input has none, plays_ stays 0, which means
    // loop forever.
    if (inputs_ == 0 && plays)
        plays_ = *plays;
    ++inputs_;
    for (const std::string& w : reader.Warnings())
        warnings_.push_back(name + ": warning: " + w);
    // Only -v 2 shows them; a long queue should not hold a line per input.
    if (settings_.details)
        details_.push_back(name + ": " + std::to_string(width) + "\u00d7" + std::to_string(height) + ", "
                           + std::to_string(count) + (count == 1 ? " frame" : " frames") + ", " + PlaysText(plays));
}

void Converter::Finish(const std::string& output,
                       const std::function<void(const std::uint8_t*, std::size_t)>& sink)
{
    if (inputs_ == 0)
        throw ConvertError(output, "no input");
    // The -l setting overrides the first input's loop count.
    const std::uint32_t plays = settings_.plays ? *settings_.plays : plays_;
    // Stills alone play exactly as -r 1/SECONDS would make them, where -r
    // can say it.
    if (settings_.still && allStills_ && settings_.still->seconds <= 256)
        movie_->ForceRate(RateToFixed88(1 / settings_.still->seconds));
    // Limit and output errors name the output file, since no single input caused them.
    try {
        NamingMemory(output, [&] { movie_->Finish(stageWidth_, stageHeight_, plays, sink); });
    } catch (const LimitError& e) {
        throw ConvertError(output, e.what());
    } catch (const OutputError& e) {
        throw ConvertError(output, e.what());
    }
    // The stats are read after Finish, so they describe the movie as it was written.
    const MovieStats& s = movie_->Stats();
    details_.push_back(output + ": " + std::to_string(s.width) + "\u00d7" + std::to_string(s.height) + " stage, "
                       + std::to_string(s.frames) + " frames at " + FpsText(s.rate88) + " fps, "
                       + std::to_string(s.pictures) + " pictures, " + std::to_string(s.bitmaps) + " bitmaps ("
                       + std::to_string(s.fullBitmaps) + " full, " + std::to_string(s.indexedBitmaps)
                       + " colour-mapped), " + PlaysText(plays) + ", " + std::to_string(s.bytes) + " bytes");
    details_.push_back(output + ": " + Summary());
}

std::string Converter::Summary() const { return SummaryLine(movie_->Stats(), inputs_); }

}  // namespace gif2swf
