#pragma once
// The Huffman tables the JPEG standard gives as its example (T.81, Annex
// K.3). Motion-JPEG frames (webcams, IP cameras, video tools) leave them
// out and rely on every decoder knowing them; players decode only what a
// file defines, so a kept frame gets them written in.

#include <cstdint>
#include <span>

namespace gif2swf {

// The part of a DHT segment that defines standard table `index` (0: the
// luminance one, 1: chrominance) of `kind` (0: DC, 1: AC): its class and
// number, the counts of codes of each length 1 to 16, the values.
std::span<const std::uint8_t> StandardHuffmanTable(int kind, int index);

}  // namespace gif2swf
