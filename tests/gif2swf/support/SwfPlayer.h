#pragma once
// Plays a bitmap movie the way a player would, for tests: reads every tag
// the converter writes, checks the structure on the way (FileLength,
// FrameCount, padding, premultiplied colours, fill style) and renders the
// display list at every ShowFrame onto a transparent stage.

#include <cstdint>
#include <string>
#include <vector>

namespace gif2swf::test {

struct PlayedMovie {
    std::string signature;  // FWS or CWS
    int version = 0;
    std::uint32_t fileLength = 0;
    int stageWidth = 0;   // pixels
    int stageHeight = 0;
    std::uint16_t rate88 = 0;
    std::uint16_t frameCount = 0;
    std::vector<std::vector<std::uint32_t>> frames;  // straight 0xAARRGGBB, stage size
    int bitmaps = 0;
    int indexedBitmaps = 0;
    int smoothedShapes = 0;  // fill 0x41 (drawn here unsmoothed all the same)
    std::vector<std::vector<std::uint8_t>> jpegs;  // DefineBitsJPEG2 data, in file order
    std::vector<std::uint8_t> actions;  // DoAction bodies, concatenated
    int actionFrame = -1;               // 0-based frame of the DoAction
    std::vector<std::string> problems;  // empty for a sound movie
};

PlayedMovie PlayMovie(const std::vector<std::uint8_t>& file);

}  // namespace gif2swf::test
