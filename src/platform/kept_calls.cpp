// The drawing calls of a frame kept until it is shown, and the frame drawn again only where they
// differ from the last frame's.
#include "platform/kept_calls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numeric.h"

namespace {

// Beyond this many pixels from the frame nothing drawn could be a sensible picture.
constexpr float kFar = 16777216.0f;

// One axis of a placement on whole pixels: where the cell's near edge goes, and over how many
// pixels it stretches, negative when mirrored.
struct SnappedAxis {
  int Anchor = 0;
  int Pixels = 0;
};

// One axis of a placement put on whole pixels. False when no whole pixel remains, or when the cell
// lies beyond any frame.
bool SnapAxis(float at, float size, SnappedAxis& snapped) {
  const float corner = size < 0 ? at + size : at;
  const float extent = std::fabs(size);
  if (!(extent >= 1) || !(std::fabs(corner) < kFar) || !(extent < kFar)) return false;
  const int start = Trunc<int>(corner), pixels = Trunc<int>(extent);
  snapped = size < 0 ? SnappedAxis{start + pixels, -pixels} : SnappedAxis{start, pixels};
  return true;
}

// Whether `size` goes a whole number of times into `pixels`, and how many. A picture drawn at its
// own size, or a dot stretched, as most are, needs no division.
bool WholeMultiple(int pixels, int size, int& times) {
  if (size == 1 || pixels == size) {
    times = size == 1 ? pixels : 1;
    return true;
  }
  times = pixels / size;
  return pixels % size == 0;
}

// The frame pixels a placement snapped to whole pixels reaches: those whose centres lie on the
// stretched cell, which are exactly its whole pixels.
FrameRect Reached(const SnappedAxis& across, const SnappedAxis& down) {
  const auto low = [](const SnappedAxis& a) { return std::min(a.Anchor, a.Anchor + a.Pixels); };
  const auto high = [](const SnappedAxis& a) { return std::max(a.Anchor, a.Anchor + a.Pixels); };
  return FrameRect{low(across), low(down), high(across), high(down)};
}

// The frame pixels along one axis that the picture's pixels [lo, hi) cover when the cell, starting
// at picture pixel `first`, is placed at `anchor` with each pixel `scale` frame pixels (mirrored
// about the anchor when negative).
void Spread(int anchor, int scale, int first, int lo, int hi, int& low, int& high) {
  const int a = anchor + (lo - first) * scale, b = anchor + (hi - first) * scale;
  low = std::min(a, b);
  high = std::max(a, b);
}

// The frame pixels a whole placement can change: those its cell's drawn part covers, so that the
// clear margins round a caption or a sprite are not drawn again when only it changes.
FrameRect ReachedByDrawn(const WholePlacement& placed, const PictureCell& drawn) {
  FrameRect r;
  Spread(placed.X, placed.ScaleX, placed.Cell.X, drawn.X, drawn.X + drawn.Width, r.Left, r.Right);
  Spread(placed.Y, placed.ScaleY, placed.Cell.Y, drawn.Y, drawn.Y + drawn.Height, r.Top, r.Bottom);
  return r;
}

// Beyond this many separate changed parts a frame is drawn whole, and so it is when its changes
// cover half of it: each part costs a pass over every call.
constexpr size_t kMostChangedParts = 16;

// Adds a changed part, joining it with every part it overlaps or touches, so that no pixel is
// drawn twice.
void AddChangedPart(std::vector<FrameRect>& parts, FrameRect part) {
  if (part.Empty()) return;
  const auto touches = [](const FrameRect& a, const FrameRect& b) {
    return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
  };
  for (auto it = parts.begin(); it != parts.end();) {
    if (touches(*it, part)) {
      part = Union(part, *it);
      parts.erase(it);
      it = parts.begin();
    } else {
      ++it;
    }
  }
  parts.push_back(part);
}

// Whether the call lays an opaque pixel on every pixel of the part, so that nothing drawn there
// before it shows. Only an unmirrored whole placement under an opaque colour is looked at.
bool Hides(const KeptCall& call, const FrameRect& part) {
  const auto* placed = std::get_if<WholePlacement>(&call.Where);
  if (placed == nullptr || placed->ScaleX < 0 || placed->ScaleY < 0 || (placed->Colour >> 24) != 0xFF ||
      Union(call.Covers, part) != call.Covers)
    return false;
  // The picture pixels that the part's frame pixels show.
  const auto shown = [](int at, int anchor, int scale, int cell) { return cell + (at - anchor) / scale; };
  const int left = shown(part.Left, placed->X, placed->ScaleX, placed->Cell.X);
  const int top = shown(part.Top, placed->Y, placed->ScaleY, placed->Cell.Y);
  const int right = shown(part.Right - 1, placed->X, placed->ScaleX, placed->Cell.X) + 1;
  const int bottom = shown(part.Bottom - 1, placed->Y, placed->ScaleY, placed->Cell.Y) + 1;
  return OpaqueThroughout(*call.Source, PictureCell{left, top, right - left, bottom - top});
}

}  // namespace

std::optional<CallPlacement> PlaceCall(float x, float y, float width, float height, const PictureCell& cell,
                                       const PictureTurn* turn, uint32_t colour, const FrameRect& frame) {
  SnappedAxis across, down;
  if (!SnapAxis(x, width, across) || !SnapAxis(y, height, down)) return std::nullopt;
  // A turned picture may reach anywhere round its pivot.
  const FrameRect covers = turn != nullptr ? frame : Reached(across, down);
  // Nearly every picture is placed at its own size or a whole multiple of it.
  int timesAcross = 0, timesDown = 0;
  if (turn == nullptr && WholeMultiple(across.Pixels, cell.Width, timesAcross) &&
      WholeMultiple(down.Pixels, cell.Height, timesDown)) {
    return CallPlacement{WholePlacement{across.Anchor, down.Anchor, timesAcross, timesDown, cell, colour},
                         covers};
  }
  Placement placement;
  placement.Cell = cell;
  placement.X = across.Anchor;
  placement.Y = down.Anchor;
  placement.ScaleX = across.Pixels / static_cast<double>(cell.Width);
  placement.ScaleY = down.Pixels / static_cast<double>(cell.Height);
  if (turn != nullptr) {
    // The pivot stays where the caller put it, whatever the snapping moved.
    placement.PivotX = x + turn->PivotX - placement.X;
    placement.PivotY = y + turn->PivotY - placement.Y;
    // The game turns counterclockwise on the screen, the canvas clockwise.
    placement.Angle = -turn->Angle;
  }
  placement.Colour = colour;
  return CallPlacement{placement, covers};
}

bool NarrowToDrawn(const Picture& picture, CallPlacement& placed) {
  const PictureCell& cell =
      std::visit([](const auto& where) -> const PictureCell& { return where.Cell; }, placed.Where);
  PictureCell drawn;
  if (!DrawnPart(picture, cell, drawn)) return false;
  if (const auto* whole = std::get_if<WholePlacement>(&placed.Where))
    placed.Covers = ReachedByDrawn(*whole, drawn);
  return true;
}

void KeptCalls::Keep(const SharedPicture& picture, const CallPlacement& placed) {
  // The same call as the last frame's in the same place reaches what that one reached, found again
  // without looking at the picture.
  const size_t at = calls_.size();
  if (at < shownCalls_.size() && shownCalls_[at].Source == picture && shownCalls_[at].Where == placed.Where) {
    calls_.push_back(shownCalls_[at]);
    return;
  }
  CallPlacement narrowed = placed;
  if (NarrowToDrawn(*picture, narrowed)) calls_.push_back({picture, narrowed.Where, narrowed.Covers});
}

const std::vector<FrameRect>& KeptCalls::Show(Canvas& frame) {
  FindChangedParts(frame.Whole());
  for (const FrameRect& part : changed_) Redraw(frame, part);
  std::swap(calls_, shownCalls_);
  calls_.clear();
  shownCallsKept_ = true;
  return changed_;
}

void KeptCalls::ForgetShown() {
  shownCalls_.clear();
  shownCallsKept_ = false;
}

void KeptCalls::Reset() {
  calls_.clear();
  shownCalls_.clear();
  shownCallsKept_ = true;
}

// Where the frame being built differs from the one shown: the places of the calls that differ,
// call by call in order, both where they draw now and where they drew before.
void KeptCalls::FindChangedParts(const FrameRect& whole) {
  std::vector<FrameRect>& parts = changed_;
  parts.clear();
  if (!shownCallsKept_) {
    parts.push_back(whole);
    return;
  }
  for (size_t i = 0; i < std::max(calls_.size(), shownCalls_.size()); ++i) {
    const KeptCall* now = i < calls_.size() ? &calls_[i] : nullptr;
    const KeptCall* before = i < shownCalls_.size() ? &shownCalls_[i] : nullptr;
    if (now != nullptr && before != nullptr && *now == *before) continue;
    if (now != nullptr) AddChangedPart(parts, Intersection(now->Covers, whole));
    if (before != nullptr) AddChangedPart(parts, Intersection(before->Covers, whole));
    if (parts.size() > kMostChangedParts) break;
  }
  int64_t area = 0;
  for (const FrameRect& part : parts) area += part.Area();
  if (parts.size() > kMostChangedParts || area * 2 >= whole.Area()) parts.assign(1, whole);
}

// Draws one part of the frame afresh: black, then every call that reaches it, in order. What the
// last call that hides all of the part covers never shows, so drawing starts from that call.
void KeptCalls::Redraw(Canvas& frame, const FrameRect& part) const {
  frame.ClipTo(part);
  size_t from = calls_.size();
  while (from > 0 && !Hides(calls_[from - 1], part)) --from;
  if (from == 0) {
    frame.Clear();
  } else {
    --from;
  }
  for (size_t i = from; i < calls_.size(); ++i) {
    const KeptCall& call = calls_[i];
    if (Intersection(call.Covers, part).Empty()) continue;
    std::visit([&](const auto& where) { frame.Draw(*call.Source, where); }, call.Where);
  }
  frame.Unclip();
}
