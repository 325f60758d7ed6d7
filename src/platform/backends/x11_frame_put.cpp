#include "platform/backends/x11_frame_put.h"

#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_syswm.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstring>

namespace {

// A change of more pixels goes through SDL alone: it is copied into the window's surface anyway,
// and copying a large one a second time costs more than the round trip it spares.
constexpr int64_t kMostPixels = 65536;

template <class Function>
bool Load(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

// Set when the server refuses the segment (a server on another machine cannot reach it).
bool attachRefused = false;

int NoteRefusal(Display*, XErrorEvent*) {
  attachRefused = true;
  return 0;
}

}  // namespace

// The window's connection, the segment the server reads the puts from, and the calls of libX11
// and libXext the puts need: the libraries SDL loads when it chooses X, as the game links neither.
struct X11FramePut::Connection {
  void* X11 = nullptr;
  void* Xext = nullptr;
  Display* Server = nullptr;
  ::Window Target = 0;
  GC Context = nullptr;
  XShmSegmentInfo Segment{.shmseg = 0, .shmid = -1, .shmaddr = nullptr, .readOnly = False};
  XImage* Image = nullptr;
  bool Attached = false;
  int (*Flush)(Display*) = nullptr;
  int (*Sync)(Display*, Bool) = nullptr;
  int (*FreeGC)(Display*, GC) = nullptr;
  int (*Free)(void*) = nullptr;
  Bool (*ShmDetach)(Display*, XShmSegmentInfo*) = nullptr;
  Bool (*ShmPutImage)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned,
                      Bool) = nullptr;

  ~Connection() {
    // The server lets the segment go before its memory does.
    if (Attached) {
      ShmDetach(Server, &Segment);
      Sync(Server, False);
    }
    if (Segment.shmaddr != nullptr) shmdt(Segment.shmaddr);
    if (Image != nullptr) {
      // The pixels are the segment's and the segment is not the image's to free.
      Image->data = nullptr;
      Image->obdata = nullptr;
      Free(Image);
    }
    if (Context != nullptr) FreeGC(Server, Context);
    SDL_UnloadObject(Xext);
    SDL_UnloadObject(X11);
  }

  // Opens on the window's connection; false when it cannot put there.
  bool Open(SDL_Window* window, int width, int height) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return false;
    Server = system.info.x11.display;
    Target = system.info.x11.window;
    X11 = SDL_LoadObject("libX11.so.6");
    Xext = X11 != nullptr ? SDL_LoadObject("libXext.so.6") : nullptr;
    Status (*getAttributes)(Display*, ::Window, XWindowAttributes*) = nullptr;
    GC (*createGC)(Display*, Drawable, unsigned long, XGCValues*) = nullptr;
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;
    Bool (*shmQuery)(Display*) = nullptr;
    XImage* (*shmCreateImage)(Display*, Visual*, unsigned, int, char*, XShmSegmentInfo*, unsigned, unsigned) =
        nullptr;
    Bool (*shmAttach)(Display*, XShmSegmentInfo*) = nullptr;
    if (Xext == nullptr || !Load(X11, "XGetWindowAttributes", getAttributes) ||
        !Load(X11, "XCreateGC", createGC) || !Load(X11, "XSetErrorHandler", setErrorHandler) ||
        !Load(X11, "XFlush", Flush) || !Load(X11, "XSync", Sync) || !Load(X11, "XFreeGC", FreeGC) ||
        !Load(X11, "XFree", Free) || !Load(Xext, "XShmQueryExtension", shmQuery) ||
        !Load(Xext, "XShmCreateImage", shmCreateImage) || !Load(Xext, "XShmAttach", shmAttach) ||
        !Load(Xext, "XShmDetach", ShmDetach) || !Load(Xext, "XShmPutImage", ShmPutImage) || !shmQuery(Server))
      return false;
    XWindowAttributes attributes;
    if (getAttributes(Server, Target, &attributes) == 0 ||
        (attributes.depth != 24 && attributes.depth != 32) || attributes.visual->red_mask != 0xFF0000 ||
        attributes.visual->green_mask != 0xFF00 || attributes.visual->blue_mask != 0xFF)
      return false;
    Image = shmCreateImage(Server, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                           nullptr, &Segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // The surface's words go in as they are: 32 bits a pixel, blue in the low byte.
    if (Image == nullptr || Image->bits_per_pixel != 32 || Image->byte_order != LSBFirst) return false;
    Segment.shmid =
        shmget(IPC_PRIVATE, static_cast<size_t>(Image->bytes_per_line) * static_cast<size_t>(height),
               IPC_CREAT | 0600);
    if (Segment.shmid < 0) return false;
    void* memory = shmat(Segment.shmid, nullptr, 0);
    if (memory != reinterpret_cast<void*>(-1)) Segment.shmaddr = Image->data = static_cast<char*>(memory);
    if (Segment.shmaddr != nullptr) {
      Sync(Server, False);
      attachRefused = false;
      const XErrorHandler kept = setErrorHandler(NoteRefusal);
      Attached = shmAttach(Server, &Segment) != 0;
      Sync(Server, False);
      setErrorHandler(kept);
      Attached = Attached && !attachRefused;
    }
    // Gone from the system once both sides let go of it, whatever ends the process.
    shmctl(Segment.shmid, IPC_RMID, nullptr);
    if (!Attached) return false;
    Context = createGC(Server, Target, 0, nullptr);
    return Context != nullptr;
  }
};

X11FramePut::X11FramePut(SDL_Window* window, int width, int height) : x_(std::make_unique<Connection>()) {
  if (!x_->Open(window, width, height)) x_.reset();
}

X11FramePut::~X11FramePut() = default;

// Nothing waits for the server to have read the segment. A part is written again only at a later
// frame, before that frame's own request for it; a request the server reads late then finds the
// later frame's pixels, and where those differ the later request (the server takes them in order)
// shows them anyway. Pixels that did not change read the same whenever they are read.
bool X11FramePut::Put(const SDL_Surface& surface, std::span<const SDL_Rect> rects) {
  if (x_ == nullptr || surface.w != x_->Image->width || surface.h != x_->Image->height) return false;
  int64_t pixels = 0;
  for (const SDL_Rect& r : rects) pixels += static_cast<int64_t>(r.w) * r.h;
  if (pixels > kMostPixels) return false;
  const XImage& image = *x_->Image;
  for (const SDL_Rect& r : rects) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      std::memcpy(
          image.data + static_cast<ptrdiff_t>(y) * image.bytes_per_line + static_cast<ptrdiff_t>(r.x) * 4,
          static_cast<const char*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch +
              static_cast<ptrdiff_t>(r.x) * 4,
          static_cast<size_t>(r.w) * 4);
    }
    x_->ShmPutImage(x_->Server, x_->Target, x_->Context, x_->Image, r.x, r.y, r.x, r.y,
                    static_cast<unsigned>(r.w), static_cast<unsigned>(r.h), False);
  }
  x_->Flush(x_->Server);
  return true;
}
