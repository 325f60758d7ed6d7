// The drawing calls of a frame, kept until the frame is shown, and the parts of the frame where they
// differ from the calls of the frame shown before: only those parts are drawn again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/software_canvas.h"

using SharedPicture = std::shared_ptr<const Picture>;

// Turning of a picture: the pivot is a point of the scaled picture relative to the (x, y) the
// caller gave; the angle is in radians, counterclockwise on the screen as the game turns.
struct PictureTurn {
  float PivotX = 0;
  float PivotY = 0;
  float Angle = 0;
};

// Where a drawing call lands on the frame and every frame pixel it may change.
struct CallPlacement {
  std::variant<WholePlacement, Placement> Where;
  FrameRect Covers;
};

// A cell of a picture placed on whole pixels as the device has always placed pictures: the scaled
// size and the near corner (x + width for a cell mirrored by a negative width) are each cut towards
// zero each way, and the cell is stretched over the pixels that remain. Nothing when no whole pixel
// remains or the cell lies beyond any frame. A turned cell may reach anywhere on `frame`. The
// numbers must be finite and the cell not empty.
std::optional<CallPlacement> PlaceCall(float x, float y, float width, float height, const PictureCell& cell,
                                       const PictureTurn* turn, uint32_t colour, const FrameRect& frame);

// Narrows what a call placed at a whole scale reaches to the frame pixels its cell's drawn part
// covers, the clear margins left out; a cell stretched otherwise or turned keeps its reach. False
// when the cell holds no pixel that is not clear: the call draws nothing.
bool NarrowToDrawn(const Picture& picture, CallPlacement& placed);

// A drawing call of the frame being built. It holds its picture, so a picture freed after it was
// drawn still shows in that frame, and a call of the last frame is the same call only when it draws
// the same picture the same way.
struct KeptCall {
  SharedPicture Source;
  std::variant<WholePlacement, Placement> Where;
  FrameRect Covers;  // every frame pixel the call may change

  bool operator==(const KeptCall& other) const { return Source == other.Source && Where == other.Where; }
};

// The calls of the frame being built and of the frame shown last, which a canvas shows.
class KeptCalls {
 public:
  // The canvas shows a black frame of no calls.
  KeptCalls() = default;

  // Keeps the call narrowed to what its picture draws; a call that draws nothing is not kept.
  void Keep(const SharedPicture& picture, const CallPlacement& placed);
  // A new frame starts with no calls.
  void BeginFrame() { calls_.clear(); }
  // Draws on `frame`, which shows the calls shown last, where the kept calls differ from those,
  // so that it shows the kept calls; they become the calls shown. The parts drawn again.
  const std::vector<FrameRect>& Show(Canvas& frame);
  // The canvas was drawn without keeping its calls: the next frame is drawn whole.
  void ForgetShown();
  // Back to a black frame of no calls.
  void Reset();

 private:
  // Where the frame being built differs from the one shown, into changed_.
  void FindChangedParts(const FrameRect& whole);
  void Redraw(Canvas& frame, const FrameRect& part) const;

  std::vector<KeptCall> calls_;       // the frame being built
  std::vector<KeptCall> shownCalls_;  // the frame shown last
  bool shownCallsKept_ = true;
  // The parts drawn again by the last Show, kept so that a frame allocates nothing.
  std::vector<FrameRect> changed_;
};
