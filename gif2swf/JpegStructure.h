#pragma once
// The structure of a JPEG file, read marker by marker without decoding any
// image data. A JPEG kept as it is reaches the players undecoded, so this
// walk is what tells a whole file from a broken one: every segment must be
// well formed and in its place, every table a scan uses defined and sound,
// the scans of a progressive file in a possible order, restart markers in
// sequence and as many as the frame has intervals, and the file must end
// with its end marker. It finds a cut-off file and broken headers and
// tables, not damage inside the entropy-coded data (a player shows that
// as it decodes); telling that apart would take a decode of every
// coefficient, for which a photo's conversion has no time. Only a file
// that lacks its end marker is decoded (JpegReader), to tell whether its
// last scan is whole.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gif2swf/Picture.h"

namespace gif2swf {

enum class JpegColours { kGrey, kYCbCr, kRgb, kCmyk, kYcck };

struct JpegFrame {
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
    bool arithmetic = false;
    // As libjpeg-turbo reads them (JFIF, then the Adobe transform, then the
    // component ids); `agreed` is false where other decoders may read the
    // same file otherwise (an Adobe or RGB tell beside a JFIF segment).
    JpegColours colours = JpegColours::kYCbCr;
    bool agreed = true;
    Orientation orientation = Orientation::kAsStored;  // the first EXIF segment's
    // Progressive: an AC scan of a component came before its DC scan (or
    // without one). Its DC stays 0, as libjpeg-turbo shows it; browsers
    // refuse such a file. Known once the scans are walked.
    bool acBeforeDc = false;
};

class JpegStructure {
public:
    // `file` must outlive the walk.
    explicit JpegStructure(std::span<const std::uint8_t> file) : file_(file) {}

    // Reads every segment before the first scan. A frame over the pixel
    // limit is refused as soon as its header is read; so are processes and
    // precisions gif2swf does not read (12-bit, lossless, hierarchical).
    // Throws InputError.
    const JpegFrame& ReadHeader();
    // Walks the scans to the end marker; returns the stream from the start
    // to the end marker, which leaves out whatever follows it. A file that
    // ends inside or after a scan is returned to its end (LacksEndMarker)
    // when nothing but the end marker can be missing: every component
    // scanned, and every coefficient to its last bit. After ReadHeader.
    // Throws InputError.
    std::span<const std::uint8_t> ReadScans();
    // Whether the file ends without its end marker; after ReadScans.
    bool LacksEndMarker() const { return lacksEnd_; }
    // A DHT segment of the standard tables that sequential scans use
    // without the file defining them (a Motion-JPEG frame), to go before
    // the first scan; empty when no scan needs one. After ReadScans.
    std::vector<std::uint8_t> StandardTablesSegment() const;
    // Where the first scan's marker lies; after ReadHeader.
    std::size_t FirstScan() const { return firstScan_; }
    // What ReadHeader read, and after ReadScans what the scans tell.
    const JpegFrame& Frame() const { return frame_; }
    // Repairs and oddities met ("stray bytes between segments").
    const std::vector<std::string>& Warnings() const { return warnings_; }
    // Where the EXIF segments before the first scan lie: [first, second)
    // from their marker on.
    const std::vector<std::pair<std::size_t, std::size_t>>& ExifSegments() const { return exif_; }

private:
    struct Component {
        int id = 0, h = 1, v = 1, table = 0;
        bool scanned = false;
        std::int8_t bits[64];  // progressive: the last Al per coefficient, -1 before its first scan
    };
    struct HuffmanTable {
        bool defined = false;
        int codes = 0;
        int largest = 0;  // value (DC) or low nibble (AC)
    };

    std::span<const std::uint8_t> file_;
    std::size_t pos_ = 0;
    bool inScans_ = false;
    int sofCode_ = -1;
    JpegFrame frame_;
    std::vector<Component> components_;
    int hMax_ = 1, vMax_ = 1;
    bool quant_[4] = {};
    HuffmanTable huffman_[2][4];
    unsigned restartInterval_ = 0;
    bool jfif_ = false;
    int adobeTransform_ = -1;
    std::vector<std::pair<std::size_t, std::size_t>> exif_;
    std::size_t strayBytes_ = 0;
    std::vector<std::string> warnings_;
    std::size_t firstScan_ = 0;
    std::vector<std::uint8_t> standardTables_;  // DHT payload
    bool lacksEnd_ = false;

    [[noreturn]] void Corrupt(const std::string& what) const;
    [[noreturn]] void Truncated() const;
    // The next marker's code, after any stray bytes and fill bytes.
    std::uint8_t NextMarker();
    // The payload of the segment that starts at pos_ (its length field).
    std::span<const std::uint8_t> Segment();
    // Tables, restart interval, comments, APPn: allowed before and between
    // scans. False for other markers.
    bool ReadOtherSegment(std::uint8_t marker);
    static bool IsFrameMarker(std::uint8_t marker);
    void ReadApp(std::uint8_t marker, std::size_t at, std::span<const std::uint8_t> s);
    void ReadFrame(std::uint8_t marker, std::span<const std::uint8_t> s);
    void ReadHuffmanTables(std::span<const std::uint8_t> s);
    void ReadQuantTables(std::span<const std::uint8_t> s);
    void ReadScan(std::span<const std::uint8_t> s);
    void CheckProgression(const std::vector<Component*>& in, int ss, int se, int ah, int al);
    void CheckHuffmanTable(int kind, int index);
    // Steps over entropy-coded data; returns the restart markers in it.
    // Data that runs to the end of the file ends the file.
    unsigned SkipScanData();
    void DecideColours();
    // Throws unless every component has been scanned.
    void Finish();
    // Throws unless only the end marker can be missing.
    void FinishWithoutEndMarker();
};

}  // namespace gif2swf
