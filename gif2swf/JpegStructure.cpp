/*
 * Walks a JPEG file marker by marker without decoding pixels, checking that the header and every
 * scan hold together and recording what decoding and keeping the file need. ReadHeader must run
 * first: it reads the segments up to the first SOS marker, fills in the frame (size, coding,
 * components, EXIF orientation, colour model) and stops on that marker. ReadScans then checks each
 * scan header and skips its entropy-coded data while counting restart markers, and for progressive
 * files it tracks which bits of each coefficient the scans have delivered. Errors are thrown as
 * InputError, worded by whether the walk has reached the scans. Standard Huffman tables that
 * sequential scans use without defining them are collected, so that StandardTablesSegment can
 * write them back as one DHT segment.
 */
#include "gif2swf/JpegStructure.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gif2swf/JpegStandardTables.h"

namespace gif2swf {

namespace {

namespace marker {
// Each code is the byte after an 0xFF; kTem stands alone with no length field, as ReadOtherSegment
// treats it.
constexpr std::uint8_t kSof0 = 0xC0, kDht = 0xC4, kJpg = 0xC8, kDac = 0xCC;
constexpr std::uint8_t kRst0 = 0xD0, kRst7 = 0xD7, kSoi = 0xD8, kEoi = 0xD9, kSos = 0xDA;
constexpr std::uint8_t kDqt = 0xDB, kDnl = 0xDC, kDri = 0xDD, kApp0 = 0xE0, kApp15 = 0xEF;
constexpr std::uint8_t kCom = 0xFE, kTem = 0x01;
}  // namespace marker

// Rounds a positive quotient up: Ceil(17, 8) is (17 + 7) / 8 = 3. The result is narrowed to int,
// which picture-sized values fit.
int Ceil(long a, long b) { return static_cast<int>((a + b - 1) / b); }

// Formats a byte for messages, 0xC4 as "0xC4"; a byte needs five chars with the terminator, well
// within eight.
std::string Hex(int v)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", v);
    return text;
}

// Every JPEG segment field is big-endian: the bytes 0x01 0x2C give 300.
std::uint32_t Big16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] << 8 | p[1]); }

// Compares exactly n bytes, embedded zeros included, so "JFIF\0" with n 5 also requires the zero
// after the name.
bool StartsWith(std::span<const std::uint8_t> s, const char* text, std::size_t n)
{
    return s.size() >= n && std::memcmp(s.data(), text, n) == 0;
}

// The Orientation tag (0x0112) of IFD0 in an APP1 "Exif" payload; 1 when
// it is missing, out of range or the data does not hold together.
Orientation ExifOrientation(std::span<const std::uint8_t> s)
{
    // The TIFF header follows the six-byte identifier; fewer than eight bytes past it cannot hold
    // the byte-order mark, the magic 42 and the IFD0 offset.
    constexpr std::size_t kTiff = 6;  // after "Exif\0\0"
    if (s.size() < kTiff + 8)
        return Orientation::kAsStored;
    const std::uint8_t* t = s.data() + kTiff;
    const std::size_t size = s.size() - kTiff;
    // "II" marks little-endian TIFF data and "MM" big-endian; any other pair leaves the picture as
    // stored.
    const bool little = t[0] == 'I' && t[1] == 'I';
    if (!little && !(t[0] == 'M' && t[1] == 'M'))
        return Orientation::kAsStored;
    auto u16 = [&](std::size_t at) -> std::uint32_t {
        return little ? static_cast<std::uint32_t>(t[at] | t[at + 1] << 8) : Big16(t + at);
    };
    auto u32 = [&](std::size_t at) -> std::uint32_t {
        // Offsets handed to u16 and u32 count from t, the start of the TIFF header, as TIFF
        // offsets do.
        return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
    };
    const std::size_t ifd = u32(4);
    // IFD0 must leave room for its two-byte entry count; size - 2 cannot wrap, since size is at
    // least 8 here.
    if (u16(2) != 42 || ifd > size - 2)
        return Orientation::kAsStored;
    const std::size_t entries = u16(ifd);
    for (std::size_t i = 0; i < entries; ++i) {
        // Each IFD entry is 12 bytes (tag, type, count, value); an entry that would run past the
        // payload ends the search with the default.
        const std::size_t e = ifd + 2 + 12 * i;
        if (e + 12 > size)
            break;
        // A SHORT whose one value sits at the start of the value field.
        if (u16(e) == 0x0112 && u16(e + 2) == 3 && u32(e + 4) == 1) {
            const std::uint32_t value = u16(e + 8);
            // Values 1 to 8 map straight onto Orientation, so 6 stays 6; 0 or 9 and above give
            // kAsStored.
            return value >= 1 && value <= 8 ? static_cast<Orientation>(value) : Orientation::kAsStored;
        }
    }
    return Orientation::kAsStored;
}

}  // namespace

// Both helpers throw. The prefix follows inScans_: a bad length met before ReadScans reads
// "corrupt header: segment length 1".
void JpegStructure::Corrupt(const std::string& what) const
{
    throw InputError((inScans_ ? "corrupt image data: " : "corrupt header: ") + what);
}

void JpegStructure::Truncated() const
{
    throw InputError(inScans_ ? "truncated in the image data" : "truncated before the image data");
}

// Returns the next marker's code with pos_ just past it. Trace from pos_ 0 over "12 FF FF D9": the
// first loop stops on the FF at 1, the second moves to the FF at 2, D9 is no zero so the search
// ends; fill walks back to 1, one stray byte is counted, pos_ becomes 4 and D9 is returned.
std::uint8_t JpegStructure::NextMarker()
{
    const std::size_t from = pos_;
    // Anything but a marker between segments is skipped, as decoders do;
    // "FF 00" is not a marker.
    for (;;) {
        while (pos_ < file_.size() && file_[pos_] != 0xFF)
            ++pos_;
        // A run of FF collapses onto its last byte, so pos_ sits on the FF right before the code
        // byte.
        while (pos_ + 1 < file_.size() && file_[pos_ + 1] == 0xFF)
            ++pos_;
        // An FF as the last byte, or no FF at all, means the marker never arrives.
        if (pos_ + 1 >= file_.size())
            Truncated();
        if (file_[pos_ + 1] != 0)
            break;
        // FF 00 is passed over whole and the search goes on; since from stays put, these bytes
        // count as stray too.
        pos_ += 2;
    }
    // Fill bytes right before a marker are allowed; other bytes are stray.
    std::size_t fill = pos_;
    while (fill > from && file_[fill - 1] == 0xFF)
        --fill;
    strayBytes_ += fill - from;
    pos_ += 2;
    return file_[pos_ - 1];
}

// Reads the two-byte length at pos_, which counts itself but not the marker, and returns the rest
// as payload: length 0x0010 gives 14 bytes. pos_ ends just past the segment.
std::span<const std::uint8_t> JpegStructure::Segment()
{
    if (pos_ + 2 > file_.size())
        Truncated();
    const std::size_t length = Big16(&file_[pos_]);
    // A length of 0 or 1 would leave a negative payload.
    if (length < 2)
        Corrupt("segment length " + std::to_string(length));
    if (pos_ + length > file_.size())
        Truncated();
    const std::span<const std::uint8_t> payload = file_.subspan(pos_ + 2, length - 2);
    pos_ += length;
    return payload;
}

// at is the offset of the segment's FF, and pos_ is already past the segment, so each EXIF range
// spans the whole segment and can be cut out of the stream as one piece.
void JpegStructure::ReadApp(std::uint8_t code, std::size_t at, std::span<const std::uint8_t> s)
{
    if (code == marker::kApp0 && StartsWith(s, "JFIF\0", 5)) {
        jfif_ = true;
    } else if (code == marker::kApp0 + 1 && StartsWith(s, "Exif\0\0", 6)) {
        // Only the first EXIF segment sets the orientation; later ones are recorded as ranges all
        // the same.
        if (exif_.empty())
            frame_.orientation = ExifOrientation(s);
        exif_.emplace_back(at, pos_);
    } else if (code == marker::kApp0 + 14 && StartsWith(s, "Adobe", 5) && s.size() >= 12) {
        adobeTransform_ = s[11];
    }
}

// The payload holds precision, height, width, component count, then three bytes per component: id,
// sampling factors, quantisation table.
void JpegStructure::ReadFrame(std::uint8_t code, std::span<const std::uint8_t> s)
{
    if (sofCode_ >= 0)
        Corrupt("two frame headers");
    if (s.size() < 6)
        Corrupt("frame header of " + std::to_string(s.size() + 2) + " bytes");
    const int height = static_cast<int>(Big16(&s[1]));
    const int width = static_cast<int>(Big16(&s[3]));
    // Before anything else: a small file must not make us work on a huge picture.
    CheckCanvasSize(width, height);
    sofCode_ = code;
    // The low nibble of SOFn picks the process: 0 and 1 sequential, 2 progressive, 9 and 10 their
    // arithmetic forms; 3, 7, 11, 15 are lossless and 5, 6, 13, 14 hierarchical. 4, 8 and 12 never
    // get here, as IsFrameMarker shows.
    const int type = code & 0x0F;
    if (type == 3 || type == 7 || type == 11 || type == 15)
        throw InputError("lossless JPEG is not supported");
    if (type >= 5 && type != 9 && type != 10)
        throw InputError("hierarchical JPEG is not supported");
    if (s[0] != 8)
        throw InputError(std::to_string(s[0]) + "-bit JPEG is not supported (8 bits only)");
    frame_.progressive = type == 2 || type == 10;
    // Of the codes that pass the checks above, only 9 and 10 are 9 or more.
    frame_.arithmetic = type >= 9;
    frame_.width = width;
    frame_.height = height;
    // A zero height with a nonzero width means a DNL segment after the first scan would define it.
    if (height == 0 && width != 0)
        throw InputError("picture height left to a DNL marker (not supported)");
    if (width == 0 || height == 0)
        throw InputError("empty picture of " + std::to_string(width) + "\u00d7" + std::to_string(height) + " pixels");
    const int count = s[5];
    if (count != 1 && count != 3 && count != 4)
        throw InputError(std::to_string(count) + " colour components are not supported");
    if (s.size() != 6 + 3 * static_cast<std::size_t>(count))
        Corrupt("frame header of " + std::to_string(s.size() + 2) + " bytes");
    frame_.components = count;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* c = &s[6 + 3 * static_cast<std::size_t>(i)];
        Component k;
        k.id = c[0];
        // High nibble horizontal, low vertical: 0x21 is 2×1.
        k.h = c[1] >> 4;
        k.v = c[1] & 15;
        k.table = c[2];
        // bits[k] of -1 means no scan has touched coefficient k yet; CheckProgression stores there
        // the low bit of the last scan that did.
        std::fill(std::begin(k.bits), std::end(k.bits), std::int8_t{-1});
        if (k.h < 1 || k.h > 4 || k.v < 1 || k.v > 4 || k.table > 3)
            Corrupt("component " + std::to_string(k.id) + " with sampling " + std::to_string(k.h) + "\u00d7"
                    + std::to_string(k.v) + " and table " + std::to_string(k.table));
        for (const Component& other : components_)
            if (other.id == k.id)
                Corrupt("component " + std::to_string(k.id) + " defined twice");
        components_.push_back(k);
        // The largest factors fix the size of an interleaved MCU and the scaling of each
        // component's own block grid.
        hMax_ = std::max(hMax_, k.h);
        vMax_ = std::max(vMax_, k.v);
    }
    // Each factor must divide the largest: 1, 2 and 4 with a largest of 4 pass, 3 with a largest
    // of 4 does not.
    for (const Component& k : components_)
        if (hMax_ % k.h != 0 || vMax_ % k.v != 0)
            throw InputError("sampling factors that do not divide each other are not supported");
}

// A DHT segment may hold several tables, each a class and index byte, sixteen counts of codes by
// length, then the values.
void JpegStructure::ReadHuffmanTables(std::span<const std::uint8_t> s)
{
    std::size_t at = 0;
    while (at < s.size()) {
        if (at + 17 > s.size())
            Corrupt("Huffman table segment of " + std::to_string(s.size() + 2) + " bytes");
        const int kind = s[at] >> 4;
        const int index = s[at] & 15;
        if (kind > 1 || index > 3)
            Corrupt("Huffman table " + Hex(s[at]));
        // The code of each length follows the last one; a table may not
        // use the code of all ones nor run out of codes.
        int codes = 0;
        // next is the first free code at the current length. One code of length 1 leaves next 1,
        // below 2, then 2 at length 2; two codes of length 1 give 2, not below 2, and are
        // rejected, since the code 1 would be all ones.
        std::uint32_t next = 0;
        for (int length = 1; length <= 16; ++length) {
            const int n = s[at + static_cast<std::size_t>(length)];
            codes += n;
            next += static_cast<std::uint32_t>(n);
            if (n > 0 && next >= (1u << length))
                Corrupt("Huffman table " + std::to_string(index) + " has more codes than fit");
            next <<= 1;
        }
        at += 17;
        // At most 256 values exist, one per byte value, and they must fit in the segment.
        if (codes > 256 || at + static_cast<std::size_t>(codes) > s.size())
            Corrupt("Huffman table segment of " + std::to_string(s.size() + 2) + " bytes");
        HuffmanTable& t = huffman_[kind][index];
        // A table defined again replaces the earlier one.
        t = HuffmanTable{true, codes, 0};
        bool seen[256] = {};
        for (int i = 0; i < codes; ++i) {
            const std::uint8_t value = s[at + static_cast<std::size_t>(i)];
            // Fuzzed and damaged tables list a value twice; encoders never do.
            if (seen[value])
                Corrupt("Huffman table " + std::to_string(index) + " lists a value twice");
            seen[value] = true;
            // DC values are bit counts of differences; AC values hold a zero run in the high
            // nibble and a bit count in the low one, so only the low nibble is compared.
            t.largest = std::max(t.largest, kind == 0 ? value : value & 15);
        }
        at += static_cast<std::size_t>(codes);
    }
}

// Precision 0 means 64 one-byte entries and 1 means 64 two-byte entries: byte 0x10 starts a
// 129-byte table 0. Only which indices are present is kept.
void JpegStructure::ReadQuantTables(std::span<const std::uint8_t> s)
{
    std::size_t at = 0;
    while (at < s.size()) {
        const int precision = s[at] >> 4;
        const int index = s[at] & 15;
        if (precision > 1 || index > 3)
            Corrupt("quantisation table " + Hex(s[at]));
        at += 1 + 64 * static_cast<std::size_t>(precision + 1);
        if (at > s.size())
            Corrupt("quantisation table segment of " + std::to_string(s.size() + 2) + " bytes");
        quant_[index] = true;
    }
}

// index comes from a four-bit field of the scan header, so it can reach 15.
void JpegStructure::CheckHuffmanTable(int kind, int index)
{
    const std::string name = std::string(kind == 0 ? "DC" : "AC") + " Huffman table " + std::to_string(index);
    if (index > 3)
        Corrupt(name + " named (tables 0 to 3 exist)");
    const HuffmanTable& t = huffman_[kind][index];
    // Decoders give a sequential scan the standard table it names and the
    // file leaves out (as libjpeg-turbo does: not for progressive scans).
    if (!t.defined && index <= 1 && !frame_.progressive) {
        const std::span<const std::uint8_t> table = StandardHuffmanTable(kind, index);
        ReadHuffmanTables(table);
        standardTables_.insert(standardTables_.end(), table.begin(), table.end());
    }
    if (!t.defined)
        Corrupt(name + " used before it is defined");
    // 8-bit samples: DC differences take at most 11 bits, AC values 10.
    if (t.codes == 0 || t.largest > (kind == 0 ? 11 : 10))
        Corrupt(name + " does not fit 8-bit samples");
}

// A DC scan must cover coefficient 0 alone; an AC scan covers ss to se within 1 to 63 for one
// component; a refinement lowers al by exactly one. A first DC scan with al 1 stores 1, a
// refinement with ah 1 and al 0 matches it and stores 0, and a further refinement with ah 1 then
// contradicts the stored 0.
void JpegStructure::CheckProgression(const std::vector<Component*>& in, int ss, int se, int ah, int al)
{
    const bool dc = ss == 0;
    if ((dc && se != 0) || (!dc && (se < ss || se > 63 || in.size() != 1)) || (ah != 0 && al != ah - 1) || al > 13)
        Corrupt("progressive scan of coefficients " + std::to_string(ss) + " to " + std::to_string(se) + " and bits "
                + std::to_string(ah) + "/" + std::to_string(al));
    for (Component* c : in) {
        // AC data for a component whose DC coefficient no scan has delivered yet; such a file is
        // decoded rather than kept.
        if (!dc && c->bits[0] < 0)
            frame_.acBeforeDc = true;
        for (int k = ss; k <= se; ++k) {
            // A first scan of each coefficient, then refinements one bit
            // at a time. A scan missing from that sequence leaves its bits
            // 0, as libjpeg-turbo shows them (an AC scan before the DC one,
            // a refinement without a first scan); one that contradicts the
            // scans before it is damage.
            const int last = c->bits[k];
            if (last >= 0 && ah != last)
                Corrupt("scans of component " + std::to_string(c->id) + " out of order");
            c->bits[k] = static_cast<std::int8_t>(al);
        }
    }
}

// The scan header is a count, an id and table byte per component, then Ss, Se and the Ah/Al byte:
// 4 + 2 × count bytes.
void JpegStructure::ReadScan(std::span<const std::uint8_t> s)
{
    if (sofCode_ < 0)
        Corrupt("scan before the frame header");
    const std::size_t count = s.empty() ? 0 : s[0];
    if (count < 1 || count > 4 || s.size() != 4 + 2 * count)
        Corrupt("scan header of " + std::to_string(s.size() + 2) + " bytes");
    std::vector<Component*> in;
    int blocksPerMcu = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int id = s[1 + 2 * i];
        auto c = std::find_if(components_.begin(), components_.end(), [id](const Component& k) { return k.id == id; });
        // Every id must name a frame component and appear once in the scan.
        if (c == components_.end() || std::find(in.begin(), in.end(), &*c) != in.end())
            Corrupt("scan of component " + std::to_string(id) + ", which the frame does not hold once");
        in.push_back(&*c);
        blocksPerMcu += c->h * c->v;
    }
    // An interleaved MCU holds at most 10 blocks: 2×2 luminance with two 1×1 chroma components
    // makes 6.
    if (count > 1 && blocksPerMcu > 10)
        Corrupt("sampling factors too large for an interleaved scan");
    const int ss = s[1 + 2 * count], se = s[2 + 2 * count];
    const int ah = s[3 + 2 * count] >> 4, al = s[3 + 2 * count] & 15;
    if (frame_.progressive) {
        CheckProgression(in, ss, se, ah, al);
    } else {
        // Sequential scans cover all 64 coefficients at full precision, and each component in only
        // one scan.
        if (ss != 0 || se != 63 || ah != 0 || al != 0)
            Corrupt("sequential scan with progressive parameters");
        for (Component* c : in)
            if (c->scanned)
                Corrupt("component " + std::to_string(c->id) + " scanned twice");
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *in[i];
        // c.table is the quantisation table index from the frame header, which a DQT segment must
        // have defined before this scan.
        if (!quant_[c.table])
            Corrupt("quantisation table " + std::to_string(c.table) + " used before it is defined");
        const int tables = s[2 + 2 * i];
        // The DC and AC conditioning indices, high and low nibble, must each be 0 to 3; DAC
        // segments are skipped, so only the indices are checked.
        if (frame_.arithmetic) {
            if ((tables >> 4) > 3 || (tables & 15) > 3)
                Corrupt("arithmetic coding table " + Hex(tables));
        } else {
            // Refinement scans of the DC coefficient read raw bits.
            if (ss == 0 && ah == 0)
                CheckHuffmanTable(0, tables >> 4);
            // An AC table is needed only when the scan reaches past coefficient 0.
            if (se > 0)
                CheckHuffmanTable(1, tables & 15);
        }
        c.scanned = true;
    }
    // One restart marker between each two intervals of MCUs.
    long mcus = 0;
    // A one-component scan is not interleaved: its MCU is a single block, counted over the
    // component's own grid. A 100-pixel width with h 1 and hMax_ 2 gives Ceil(100, 2) = 50
    // samples, Ceil(50, 8) = 7 blocks across.
    if (count == 1) {
        const Component& c = *in[0];
        mcus = static_cast<long>(Ceil(Ceil(static_cast<long>(frame_.width) * c.h, hMax_), 8))
            * Ceil(Ceil(static_cast<long>(frame_.height) * c.v, vMax_), 8);
    } else {
        // Interleaved MCUs cover 8·hMax_ by 8·vMax_ pixels: 100×60 with a largest factor of 2 each
        // way gives 7 × 4 = 28 MCUs.
        mcus = static_cast<long>(Ceil(frame_.width, 8L * hMax_)) * Ceil(frame_.height, 8L * vMax_);
    }
    // An interval of 10 over 28 MCUs makes three intervals and so two markers; an interval of 0
    // means none.
    const long wanted = restartInterval_ == 0 ? 0 : Ceil(mcus, restartInterval_) - 1;
    const std::size_t dataStart = pos_;
    const unsigned found = SkipScanData();
    // Data that ran out inside this scan, with nothing read or fewer markers than due, counts as
    // truncation, not damage.
    if (lacksEnd_ && (pos_ == dataStart || static_cast<long>(found) < wanted))
        Truncated();
    // An arithmetic-coded scan may have no data bytes at all.
    if (!frame_.arithmetic && pos_ == dataStart)
        Corrupt("scan without data");
    if (static_cast<long>(found) != wanted)
        Corrupt(std::to_string(found) + " restart markers where " + std::to_string(wanted) + " belong");
}

// Moves pos_ over entropy-coded data, counting restart markers, and returns the count. It stops
// with pos_ on the FF of the next segment's marker, or at the end of the data with lacksEnd_ set.
unsigned JpegStructure::SkipScanData()
{
    unsigned restarts = 0;
    const std::uint8_t* data = file_.data();
    const std::size_t size = file_.size();
    for (;;) {
        const void* ff = pos_ < size ? std::memchr(data + pos_, 0xFF, size - pos_) : nullptr;
        // pos_ lands on the byte after the FF, which tells stuffing, a restart marker or a real
        // marker apart.
        pos_ = ff == nullptr ? size : static_cast<std::size_t>(static_cast<const std::uint8_t*>(ff) - data) + 1;
        if (pos_ >= size) {
            // Data never ends in FF: trailing ones began a marker.
            pos_ = size;
            while (pos_ > 0 && data[pos_ - 1] == 0xFF)
                --pos_;
            lacksEnd_ = true;
            return restarts;
        }
        const std::uint8_t next = data[pos_];
        if (next == 0) {
            ++pos_;  // a stuffed zero: FF in the data
        } else if (next >= marker::kRst0 && next <= marker::kRst7) {
            // Restart markers cycle RST0 to RST7: the ninth must be RST0 again, as restarts & 7 is
            // then 0.
            if (next != marker::kRst0 + (restarts & 7))
                Corrupt("restart markers out of sequence");
            ++restarts;
            ++pos_;
        } else if (next != 0xFF) {
            --pos_;  // the next segment's marker
            return restarts;
        }
    }
}

// For three components a JFIF segment means YCbCr, otherwise an Adobe transform of 0 means RGB and
// any other value YCbCr, and without either the ids 'R', 'G', 'B' mean RGB. agreed is false when
// JFIF says YCbCr but the Adobe transform or the ids say RGB; such a file is then decoded, not
// kept.
void JpegStructure::DecideColours()
{
    switch (frame_.components) {
    case 1: frame_.colours = JpegColours::kGrey; break;
    case 3: {
        const bool rgbIds = components_[0].id == 'R' && components_[1].id == 'G' && components_[2].id == 'B';
        if (jfif_)
            frame_.colours = JpegColours::kYCbCr;
        else if (adobeTransform_ >= 0)
            frame_.colours = adobeTransform_ == 0 ? JpegColours::kRgb : JpegColours::kYCbCr;
        else
            frame_.colours = rgbIds ? JpegColours::kRgb : JpegColours::kYCbCr;
        frame_.agreed = !(jfif_ && (adobeTransform_ == 0 || rgbIds));
        break;
    }
    // Four components: an Adobe transform above 0 means YCCK, anything else (no Adobe segment
    // included) CMYK.
    default: frame_.colours = adobeTransform_ > 0 ? JpegColours::kYcck : JpegColours::kCmyk; break;
    }
}

// Handles the segments allowed both before and between scans and returns false for every other
// code (SOF, SOS, SOI, EOI, RST, unknown), leaving those to the caller.
bool JpegStructure::ReadOtherSegment(std::uint8_t code)
{
    switch (code) {
    case marker::kDht: ReadHuffmanTables(Segment()); return true;
    case marker::kDqt: ReadQuantTables(Segment()); return true;
    case marker::kDri: {
        const auto s = Segment();
        if (s.size() != 2)
            Corrupt("restart interval segment of " + std::to_string(s.size() + 2) + " bytes");
        // 0 turns restart markers off; a DRI between scans applies to the scans after it.
        restartInterval_ = Big16(s.data());
        return true;
    }
    case marker::kDac:
    case marker::kDnl:
    case marker::kCom: Segment(); return true;
    case marker::kTem: return true;
    default:
        if (code < marker::kApp0 || code > marker::kApp15)
            return false;
        // NextMarker left pos_ just past the two marker bytes.
        const std::size_t start = pos_ - 2;
        const auto s = Segment();
        // What follows the first scan no longer counts.
        if (!inScans_)
            ReadApp(code, start, s);
        return true;
    }
}

// SOF0 to SOF15 occupy 0xC0 to 0xCF, less DHT, JPG and DAC, which share that range.
bool JpegStructure::IsFrameMarker(std::uint8_t code)
{
    return code >= marker::kSof0 && code <= 0xCF && code != marker::kDht && code != marker::kJpg
        && code != marker::kDac;
}

const JpegFrame& JpegStructure::ReadHeader()
{
    if (file_.size() < 3 || file_[0] != 0xFF || file_[1] != marker::kSoi)
        throw InputError("not a JPEG file");
    pos_ = 2;
    for (;;) {
        const std::uint8_t code = NextMarker();
        if (code == marker::kSos) {
            if (sofCode_ < 0)
                Corrupt("scan before the frame header");
            // Stepping back puts pos_ on the SOS marker, so ReadScans meets it through NextMarker;
            // firstScan_ is where standard tables get inserted before the first scan.
            pos_ -= 2;  // ReadScans starts at this marker
            firstScan_ = pos_;
            DecideColours();
            return frame_;
        }
        if (code == marker::kEoi)
            throw InputError(sofCode_ < 0 ? "contains no image" : "no image data");
        if (code == marker::kSoi)
            Corrupt("a second start marker");
        if (ReadOtherSegment(code))
            continue;
        if (IsFrameMarker(code))
            ReadFrame(code, Segment());
        else if (code < marker::kRst0 || code > marker::kRst7)  // a restart marker here carries nothing
            Corrupt("unknown marker " + Hex(code));
    }
}

// Returns the file up to and including the end marker, or up to where the scan data stopped; bytes
// after either are left out.
std::span<const std::uint8_t> JpegStructure::ReadScans()
{
    inScans_ = true;
    for (;;) {
        // After a whole segment, nothing left but fill bytes.
        if (std::all_of(file_.begin() + static_cast<long>(pos_), file_.end(), [](std::uint8_t b) { return b == 0xFF; }))
            lacksEnd_ = true;
        if (lacksEnd_) {
            FinishWithoutEndMarker();
            // pos_ is where the data stopped, trailing FF bytes excluded, so the returned stream
            // can take an end marker straight after it.
            return file_.first(pos_);
        }
        const std::uint8_t code = NextMarker();
        if (code == marker::kEoi) {
            Finish();
            return file_.first(pos_);
        }
        if (code == marker::kSos)
            ReadScan(Segment());
        else if (ReadOtherSegment(code))
            continue;
        else if (IsFrameMarker(code))
            Corrupt("two frame headers");
        else if (code >= marker::kRst0 && code <= marker::kRst7)
            Corrupt("restart marker between scans");
        else
            Corrupt("unknown marker " + Hex(code));
    }
}

// Builds FF C4, a big-endian length that counts itself, then the collected table bytes: 29 table
// bytes give the length 31, written 00 1F. Empty when no standard table was used.
std::vector<std::uint8_t> JpegStructure::StandardTablesSegment() const
{
    if (standardTables_.empty())
        return {};
    const std::size_t length = standardTables_.size() + 2;
    std::vector<std::uint8_t> segment = {0xFF, marker::kDht, static_cast<std::uint8_t>(length >> 8),
                                         static_cast<std::uint8_t>(length & 0xFF)};
    segment.insert(segment.end(), standardTables_.begin(), standardTables_.end());
    return segment;
}

void JpegStructure::FinishWithoutEndMarker()
{
    // Arithmetic-coded data never shows that it ran out: decoders read
    // zeros past its end.
    if (frame_.arithmetic)
        Truncated();
    // Each component must have been scanned, and in a progressive file every one of its 64
    // coefficients must have reached bit 0; otherwise pixels are missing and the file counts as
    // truncated.
    for (const Component& c : components_) {
        const bool everyBit = std::all_of(std::begin(c.bits), std::end(c.bits), [](std::int8_t al) { return al == 0; });
        if (!c.scanned || (frame_.progressive && !everyBit))
            Truncated();
    }
    Finish();
    warnings_.push_back("truncated after the last frame's pixels; converted");
}

// Each component needs at least one scan; the stray bytes NextMarker counted become one warning.
void JpegStructure::Finish()
{
    for (const Component& c : components_)
        if (!c.scanned)
            Corrupt("component " + std::to_string(c.id) + " has no scan");
    if (strayBytes_ > 0)
        warnings_.push_back(std::to_string(strayBytes_) + " stray bytes between segments, left as they are");
}

}  // namespace gif2swf
