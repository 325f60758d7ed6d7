// Drawing on the CPU: pictures and the frame are plain ARGB pixel arrays, and every blit (scaled,
// mirrored, stretched, turned, tinted) samples the nearest source pixel and blends in integers.
#pragma once

#include <cstdint>
#include <vector>

// Pixels are kept premultiplied (each colour byte already times alpha / 255): drawing one over the
// frame then costs one multiply per frame byte and none for the picture, a tint folds its alpha
// into its colour factors, and every transparent pixel is the word 0 whatever colour it had. The
// sampling never mixes neighbours, so premultiplying loses nothing but colour precision in pixels
// so transparent that they hardly change the frame anyway.
struct Picture {
  // A stretch of a row that holds every pixel of it that is not fully transparent between First and
  // End, and whether all of them are opaque, so that a blit can copy them instead of blending. A row
  // keeps several: its margins and any wide transparent hole (a colour-keyed window) lie in none,
  // and its wide opaque stretches are spans of their own, so only the edges around them blend.
  // A span of one colour throughout (a tile, a stroke, a scaled dot) is tinted once and then set or
  // blended without reading the picture.
  struct Span {
    int First = 0;
    int End = 0;
    bool Opaque = false;
    bool Uniform = false;
  };
  // A row's spans, [Begin, End) of Spans; neighbouring rows alike share one range.
  struct RowSpans {
    int Begin = 0;
    int End = 0;
  };

  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // row by row
  std::vector<Span> Spans;
  std::vector<RowSpans> Rows;
  // Where each row differs from the one below, a bit per column, ChangeWords words a row: the rows
  // of a tile, or of one symbol on a sheet of many, are found alike from the cell's columns alone.
  int ChangeWords = 0;
  std::vector<uint64_t> Changes;
  // At least one pixel, and every pixel the same (a dot, a solid block): drawn whole, it fills a
  // rectangle.
  bool OneColour = false;

  // A rectangle of the picture, [Left, Right) by [Top, Bottom), every pixel of it Colour.
  struct Fill {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    uint32_t Colour = 0;
  };
  // A region holding every drawn pixel (u, v) of a cell, every pixel that is not clear: columns
  // [ULo, UHi), rows [VLo, VHi), u + v in [SumLo, SumHi] and u - v in [DifferenceLo, DifferenceHi].
  // A turned cell draws only inside it, so the clear corners of a round picture are never read.
  struct Octagon {
    int ULo = 0, UHi = 0, VLo = 0, VHi = 0;
    int SumLo = 0, SumHi = 0, DifferenceLo = 0, DifferenceHi = 0;
  };
  // What is noted of a cell the first time it is drawn in a way that asks, in a slot the cell
  // chooses: a picture never changes once made.
  // - Whether its pixels, clear ones aside, are one rectangle of one colour (a tile on a sheet of
  //   symbols): drawn whole, it then fills that rectangle, and a clear cell draws nothing.
  // - The octagon round its drawn pixels, for drawing it turned and for the frame pixels a call
  //   of it can change; a clear cell has none.
  struct CellNotes {
    int ULo = 0, UHi = 0, VLo = 0, VHi = 0;  // the cell cut to the picture; an unused slot's is empty
    bool SolidNoted = false, Solid = false;
    Fill Filled;  // empty for a clear cell
    bool OctagonNoted = false, Drawn = false;
    Octagon DrawnIn;
  };
  mutable std::vector<CellNotes> Notes;
};

// A picture from straight (not premultiplied) ARGB pixels, `pitch` pixels apart row to row.
// When keyed, pixels exactly equal to the key, alpha included, become transparent.
Picture MakePicture(int width, int height, const uint32_t* argb, int pitch, bool keyed, uint32_t key);

// A picture of that size whose Pixels are to be written as straight ARGB rows (by a decoder,
// straight into their storage) before FinishPicture makes it drawable.
Picture BlankPicture(int width, int height);

// Makes the straight pixels of a blank picture transparent where keyed and premultiplied, and
// notes its spans, its changes and whether it is one colour, in one pass over its rows.
void FinishPicture(Picture& picture, bool keyed, uint32_t key);

// A rectangle of a picture in its own pixels; it may reach past the picture, whose missing pixels
// then draw nothing.
struct PictureCell {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const PictureCell&) const = default;
};

// The least part of the cell, cut to the picture, that holds every pixel of it that is not clear;
// false for a cell with none. Noted the first time the cell asks, as a picture never changes.
bool DrawnPart(const Picture& picture, const PictureCell& cell, PictureCell& drawn);

// Whether every pixel of the part of the picture is opaque; false when the part reaches past it.
bool OpaqueThroughout(const Picture& picture, const PictureCell& part);

// Where and how one cell of a picture lands on the frame. The cell's top-left corner goes to the
// anchor (X, Y); each of its pixels covers ScaleX by ScaleY frame pixels, a negative scale
// mirroring it about the anchor so that it extends left or up. The placed cell is then turned by
// Angle (radians, clockwise on the screen) about the pivot, a point given relative to the anchor.
// Colour multiplies each channel (0 to 255 meaning 0 to 1), its alpha included.
struct Placement {
  double X = 0;
  double Y = 0;
  double ScaleX = 1;
  double ScaleY = 1;
  PictureCell Cell;
  double PivotX = 0;
  double PivotY = 0;
  double Angle = 0;
  uint32_t Colour = 0xFFFFFFFF;

  bool operator==(const Placement&) const = default;
};

// A placement at whole pixels with a whole scale each way, unturned, as nearly every one is: the
// cell's top-left corner at (X, Y), each of its pixels covering ScaleX by ScaleY frame pixels, a
// negative scale mirroring it about the anchor.
struct WholePlacement {
  int X = 0;
  int Y = 0;
  int ScaleX = 1;
  int ScaleY = 1;
  PictureCell Cell;
  uint32_t Colour = 0xFFFFFFFF;

  bool operator==(const WholePlacement&) const = default;
};

// A rectangle of frame pixels, [Left, Right) by [Top, Bottom); empty when either is.
struct FrameRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;

  bool Empty() const { return Left >= Right || Top >= Bottom; }
  int64_t Area() const { return Empty() ? 0 : int64_t{Right - Left} * (Bottom - Top); }
  bool operator==(const FrameRect&) const = default;
};

FrameRect Intersection(const FrameRect& a, const FrameRect& b);
// The least rectangle holding both; an empty one adds nothing.
FrameRect Union(const FrameRect& a, const FrameRect& b);

// An opaque frame. A frame pixel is drawn when its centre, mapped back through the placement,
// falls on a pixel of the cell (cut to the picture); that pixel is the one it shows, blended
// "over" by its alpha. So a picture at whole positions and scales covers exactly its scaled
// rectangle, and fractional ones cover the pixels whose centres they contain.
class Canvas {
 public:
  // Wider frames would let the fixed-point source coordinates overflow.
  static constexpr int kMaxSide = 4096;

  Canvas() = default;
  // 1 to kMaxSide pixels each way.
  Canvas(int width, int height);

  // Drawing and clearing change only the pixels inside the clip, the whole frame unless told
  // otherwise; a pixel inside it ends exactly as it would unclipped.
  void ClipTo(const FrameRect& clip);
  void Unclip() { clip_ = Whole(); }
  FrameRect Whole() const { return FrameRect{0, 0, width_, height_}; }

  // Opaque black.
  void Clear();
  // The caller checks the placement's numbers are finite; anything else is drawn or clipped.
  void Draw(const Picture& picture, const Placement& placement);
  // The same as Draw with the placement in doubles, for a caller that knows it is whole.
  void Draw(const Picture& picture, const WholePlacement& placement) {
    DrawWholeAt(picture, placement.Cell, placement.X, placement.Y, placement.ScaleX, placement.ScaleY,
                placement.Colour);
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Row by row, alpha always 255.
  const std::vector<uint32_t>& Pixels() const { return pixels_; }

 private:
  // A whole placement in its parts: handed over whole, it would be read back right after the caller
  // wrote it, in pieces other than those written, and wait for the writes to settle.
  void DrawWholeAt(const Picture& picture, PictureCell cell, int x, int y, int scaleX, int scaleY,
                   uint32_t colour);

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  FrameRect clip_;
};

// Turned pictures, picture rows read pixel by pixel and blocks of one colour are drawn with the
// processor's widest vector instructions; the tests narrow the choice to prove that every set of
// loops draws the same frames.
enum class WideDrawing { Baseline, Avx2, Avx512 };
void LimitWideDrawing(WideDrawing widest);
